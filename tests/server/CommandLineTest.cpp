// The server's command line as an operator meets it.
#include "ServerTestSupport.h"

namespace server_testing {
namespace {

// Looks for each option as a plain substring of one captured output, so the wording, order and
// layout of the help can change without touching this test.
TEST(CommandLineTest, HelpListsEveryOption) {
  std::string output;
  EXPECT_EQ(RunServerProgram({"--help"}, &output), 0);
  for (const char* option : {"--listen",
                             "--data",
                             "--database",
                             "--read-database",
                             "--site",
                             "--config",
                             "--tls-cert",
                             "--tls-key",
                             "--lan",
                             "--threads",
                             "--db-connections",
                             "--trusted-proxy",
                             "--address-rate",
                             "--players-per-hour",
                             "--reports-per-hour",
                             "--top-rows-ms",
                             "--replay-workers",
                             "--replay-queue",
                             "--verify-wait-ms",
                             "--worker",
                             "--help",
                             "--version"}) {
    EXPECT_NE(output.find(option), std::string::npos) << option;
  }
  EXPECT_NE(output.find("127.0.0.1:8080"), std::string::npos) << "the default address";
  EXPECT_NE(output.find("server-data"), std::string::npos) << "the default store";
}

// Each case pairs a bad command line with a fragment its message has to contain: the option at
// fault, the form expected or the word that explains a clash. Status 2 marks a command line that
// was refused, while a store that fails to open ends with 1 in the next test.
TEST(CommandLineTest, ABadCommandLineExitsWithStatusTwoAndSaysWhy) {
  struct Case {
    std::vector<std::string> arguments;
    const char* saying;
  };
  // Port 99999 has the right shape but lies above 65535, the highest TCP port, while 8080 alone
  // lacks the host. A certificate without a key has to name the option that is missing, not the
  // one given.
  const Case cases[] = {
      {{"--nonsense"}, "--nonsense"},
      {{"--listen", "8080"}, "HOST:PORT"},
      {{"--listen", "127.0.0.1:99999"}, "HOST:PORT"},
      {{"--database", "mysql://somewhere/db"}, "postgresql://"},
      {{"--data", "/tmp", "--database", "postgresql://127.0.0.1/db"}, "excludes"},
      {{"--tls-cert", "/etc/hostname"}, "--tls-key"},
      {{"--site", "/no/such/folder"}, "--site"},
      {{"--threads", "0"}, "--threads"},
      {{"--replay-workers", "-1"}, "--replay-workers"},
      {{"--replay-queue", "0"}, "--replay-queue"},
  };
  for (const Case& c : cases) {
    std::string output;
    // The first argument labels a failure, so a case needs at least one argument.
    EXPECT_EQ(RunServerProgram(c.arguments, &output), 2) << c.arguments[0];
    EXPECT_NE(output.find(c.saying), std::string::npos) << output;
  }
}

TEST(CommandLineTest, AStoreThatCannotBeOpenedStopsTheStartWithAMessage) {
  TempDir dir;
  // A regular file stands where the data folder should go. This blocks the store even for root,
  // whom a folder without write permission would not stop.
  const auto blocked = dir.path() / "a-file";
  std::ofstream(blocked) << "not a folder";
  std::string output;
  EXPECT_EQ(RunServerProgram({"--data", blocked.string()}, &output), 1);
  EXPECT_NE(output.find("a-file"), std::string::npos) << output;
  // Normally nothing listens on port 1 of the loopback address, so the connection is refused at
  // once instead of running into a timeout.
  EXPECT_EQ(RunServerProgram({"--database", "postgresql://nobody@127.0.0.1:1/none"}, &output), 1);
  EXPECT_NE(output.find("cannot reach the database"), std::string::npos) << output;
}

TEST(CommandLineTest, ItStartsOnTheDefaultStoreAndStopsCleanlyOnSigterm) {
  TempDir dir;
  // TempDir makes only the parent folder: "store" does not exist yet, and the server has to create
  // it before the last check can find the database file in it.
  ServerProcess process({"--data", (dir.path() / "store").string()});
  auto client = process.Client();
  const auto health = client.Get("/v1/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  // Zero means that the process ended by its own exit. A death by signal shows as 128 plus the
  // signal's number, as the SIGKILL test in DurabilityTest.cpp expects.
  EXPECT_EQ(process.Stop(SIGTERM), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "store" / "spinbolt.sqlite"));
}

}  // namespace
}  // namespace server_testing
