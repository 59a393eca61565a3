// spinbolt-server: the game's page, its remote configuration, sign-in and
// the leaderboard, on an SQLite store in a folder or on PostgreSQL. Stops
// cleanly on SIGINT and SIGTERM.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <iostream>
#include <thread>

#include "server/LanAddresses.h"
#include "server/ServerOptions.h"

int main(int argc, char** argv) {
  server::ServerOptions options;
  if (auto exit = server::ParseServerOptions(argc, argv, options)) return *exit;

  // Every thread leaves these to the one that waits for them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  std::unique_ptr<server::SpinboltServer> spinbolt;
  try {
    spinbolt = std::make_unique<server::SpinboltServer>(options.setup);
  } catch (const std::exception& e) {
    std::cerr << "spinbolt-server: " << e.what() << "\n";
    return 1;
  }
  const int port = spinbolt->Bind(options.host, options.port);
  if (port < 0) {
    std::cerr << "spinbolt-server: cannot listen on " << options.host << ":" << options.port
              << "\n";
    return 1;
  }
  const std::string scheme = spinbolt->tls() ? "https" : "http";
  const auto& store = options.setup.store;
  std::cout << "spinbolt-server: listening on " << scheme << "://"
            << (options.lan ? "0.0.0.0" : options.host) << ":" << port << "/ with "
            << (store.databaseUrl.empty() ? "the SQLite store in " + store.dataDir.string()
                                          : std::string("a PostgreSQL store"))
            << std::endl;
  if (options.lan) {
    for (const std::string& address : server::LanAddresses()) {
      std::cout << "spinbolt-server: on a phone in this network, open " << scheme << "://"
                << address << ":" << port << "/" << std::endl;
    }
    if (!spinbolt->tls()) {
      std::cout << "spinbolt-server: without --tls-cert a phone plays the page but does not "
                   "install it or keep it offline"
                << std::endl;
    }
  }

  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    spinbolt->Stop();
  });
  spinbolt->Run();
  kill(getpid(), SIGTERM);  // the stopper's wait ends, whatever ended the run
  stopper.join();
  return 0;
}
