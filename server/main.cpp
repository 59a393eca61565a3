// spinbolt-server: the game's page, its remote configuration, sign-in and
// the leaderboard, on an SQLite store in a folder or on PostgreSQL, with the
// workers that replay the reported runs (or, with --worker, the workers
// alone). Stops cleanly on SIGINT and SIGTERM.
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <iostream>
#include <thread>

#include "server/LanAddresses.h"
#include "server/ReplayProcess.h"
#include "server/ServerOptions.h"

namespace {

std::string StoreName(const server::StoreAddress& store) {
  return store.databaseUrl.empty() ? "the SQLite store in " + store.dataDir.string()
                                   : std::string("a PostgreSQL store");
}

// Workers beside the servers: the store's reports replayed, nothing served.
int ReplayOnly(const server::ServerSetup& setup, const sigset_t& stopSignals) {
  try {
    const auto store = server::OpenStore(setup.store, server::SystemClock());
    server::Settlements settlements(std::chrono::milliseconds(0), 1);
    server::ReplayWorkers workers(*store, settlements, setup.replays, server::SystemClock);
    std::cout << "spinbolt-server: " << setup.replays.workers << " replay workers on "
              << StoreName(setup.store) << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
  } catch (const std::exception& e) {
    std::cerr << "spinbolt-server: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  server::ServerOptions options;
  if (auto exit = server::ParseServerOptions(argc, argv, options)) return *exit;
  if (options.replayChild) return server::ReplayProcess::Serve(STDIN_FILENO, STDOUT_FILENO);
  std::error_code error;
  options.setup.replays.program = std::filesystem::read_symlink("/proc/self/exe", error);

  // Every thread leaves these to the one that waits for them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  if (options.worker) return ReplayOnly(options.setup, stopSignals);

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
            << StoreName(store) << std::endl;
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
