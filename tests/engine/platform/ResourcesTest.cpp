/*
 * Checks how asset files are named, found, read and written, working in a scratch folder. The
 * fixture points the process-wide assets directory at its own folder before a test and clears that
 * choice after it, so the test of the default search clears it early. Failures are judged twice,
 * by the returned value and by the recorded log line.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "PlatformTestSupport.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::LogRecorder;
using testing::ScopedEnv;
using testing::ScratchDir;

// Every test here chooses the assets directory; the default search comes back after.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(assets);
    SetAssetsDir(assets);
  }
  void TearDown() override { SetAssetsDir({}); }

  void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }

  // Members are initialised in declaration order: assets is built from dir, so dir must stay above
  // it.
  ScratchDir dir;
  fs::path assets = dir / "assets";
  LogRecorder log;
};

TEST_F(ResourcesTest, ResourceNamesAreSingleFileNames) {
  for (const char* good : {"Lang", "settings.json", "stages", "catalogue_v2", "a.b"}) {
    EXPECT_TRUE(IsValidResourceName(good)) << good;
  }
  for (const char* bad :
       {"", ".", "..", "../Lang", "x..y", "sub/Lang", "/etc/passwd", "sub\\Lang", "Lang/"}) {
    EXPECT_FALSE(IsValidResourceName(bad)) << bad;
  }
  // The length is passed because a plain literal would end at the NUL and test the valid name
  // "Lang" instead.
  EXPECT_FALSE(IsValidResourceName(std::string_view("Lang\0.txt", 9)));
}

TEST_F(ResourcesTest, LoadsJsonByNameAndOtherFilesByExactName) {
  Write(assets / "Lang.json", R"({"en": "Play"})");
  Write(assets / "notes.txt", "plain text");
  EXPECT_EQ(LoadTextResource("Lang"), R"({"en": "Play"})");
  EXPECT_EQ(LoadTextResource("Lang.json"), R"({"en": "Play"})");
  EXPECT_EQ(LoadTextResource("notes.txt"), "plain text");
}

TEST_F(ResourcesTest, MissingOrRefusedResourceIsLoggedAndEmpty) {
  Write(dir / "outside.json", "must not be read");
  fs::create_directories(assets / "folder.json");
  for (const char* name : {"absent", "../outside", "folder.json"}) {
    // Cleared for each name, so an earlier failure's line cannot satisfy the check.
    log.lines.clear();
    EXPECT_FALSE(LoadTextResource(name)) << name;
    EXPECT_TRUE(log.Contains(LogKind::Error, name)) << name;
  }
}

TEST_F(ResourcesTest, DefaultSearchHonoursTheEnvironmentThenFindsTheShippedAssets) {
  {
    ScopedEnv env("SPINBOLT_ASSETS", dir.path().string());
    SetAssetsDir({});
    EXPECT_EQ(AssetsDir(), dir.path().lexically_normal());
  }
  // The variable names a folder that does not exist, so the search must warn and go on to a folder
  // holding settings.json.
  ScopedEnv env("SPINBOLT_ASSETS", (dir / "no-such-dir").string());
  SetAssetsDir({});
  EXPECT_TRUE(fs::exists(AssetsDir() / "settings.json")) << AssetsDir();
  EXPECT_TRUE(log.Contains(LogKind::Warning, "SPINBOLT_ASSETS"));
}

TEST_F(ResourcesTest, WriteTextFileReplacesWholeAndMakesFolders) {
  const fs::path file = dir / "out" / "deep" / "report.json";
  // The longer text goes first: overwriting it without truncating would leave "second longer
  // text".
  ASSERT_TRUE(WriteTextFile(file, "first, longer text"));
  ASSERT_TRUE(WriteTextFile(file, "second"));
  EXPECT_EQ(ReadTextFile(file), "second");
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1)
      << "no temporary file is left behind";
}

TEST_F(ResourcesTest, WriteTextFileFailureIsLogged) {
  Write(dir / "blocker", "a file where a folder should be");
  // The parent is an ordinary file, so no folder can be made there.
  EXPECT_FALSE(WriteTextFile(dir / "blocker" / "report.json", "x"));
  EXPECT_TRUE(log.Contains(LogKind::Error, "report.json"));
}

}  // namespace
}  // namespace engine
