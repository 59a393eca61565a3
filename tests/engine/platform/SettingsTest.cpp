/*
 * Checks the key and value settings: loading them from JSON text, overriding single keys, and the
 * form of the shipped file. All values are kept as text, whatever scalar the JSON held. Values
 * must stay out of the log, so the tests put the marker "VALUE-" into them and then search the
 * recorded lines for it.
 */
#include "engine/platform/Settings.h"

#include <gtest/gtest.h>

#include <regex>

#include "PlatformTestSupport.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

using testing::LogRecorder;

TEST(SettingsTest, ReadsAFlatObjectAndSkipsWhatIsNotText) {
  LogRecorder log;
  Settings settings;
  // Numbers and bools turn into text, 4 into "4" and true into "true"; objects and lists are
  // skipped with a warning that names the key. The load as a whole still succeeds, and keys nobody
  // knows are kept.
  ASSERT_TRUE(settings.LoadText(
      R"({"config_host": "https://a.example", "gift_hours": 4, "debug": true,
          "nested": {"k": "VALUE-nested"}, "list": ["VALUE-list"], "unknown_key": "kept"})",
      "test"));
  EXPECT_EQ(settings.Get("config_host"), "https://a.example");
  EXPECT_EQ(settings.Get("gift_hours"), "4");
  EXPECT_EQ(settings.Get("debug"), "true");
  EXPECT_EQ(settings.Get("unknown_key"), "kept");
  EXPECT_FALSE(settings.Has("nested"));
  EXPECT_FALSE(settings.Has("list"));
  EXPECT_EQ(settings.Get("absent", "fallback"), "fallback");
  EXPECT_TRUE(log.Contains(LogKind::Warning, "'nested'"));
  EXPECT_FALSE(log.AnyContains("VALUE-"));
}

TEST(SettingsTest, DamagedTextIsLoggedAndLeavesDefaults) {
  // In turn: an object cut off in the middle, good JSON that is not an object, and no text at all.
  for (const char* text : {R"({"config_host": "VALUE-cut)", R"(["VALUE-array"])", ""}) {
    LogRecorder log;
    Settings settings;
    EXPECT_FALSE(settings.LoadText(text, "settings.json")) << text;
    EXPECT_EQ(settings.Get("config_host", "default"), "default");
    // The error names the source passed to LoadText, yet must not quote the text, as the next
    // check makes sure.
    EXPECT_TRUE(log.Contains(LogKind::Error, "settings.json")) << text;
    EXPECT_FALSE(log.AnyContains("VALUE-"));
  }
}

TEST(SettingsTest, OverrideWinsAndLogsOnlyTheKey) {
  LogRecorder log;
  Settings settings;
  settings.LoadText(R"({"config_host": "https://file.example"})", "test");
  // An override replaces a loaded value and can also add a key the file does not have; the log may
  // tell the key but not the value.
  settings.Override("config_host", "https://VALUE-command-line.example");
  settings.Override("new_key", "VALUE-new");
  EXPECT_EQ(settings.Get("config_host"), "https://VALUE-command-line.example");
  EXPECT_EQ(settings.Get("new_key"), "VALUE-new");
  EXPECT_TRUE(log.AnyContains("config_host"));
  EXPECT_FALSE(log.AnyContains("VALUE-"));
}

TEST(SettingsTest, SecretKeysAreRecognisedByName) {
  // The telling word counts at the end of a key: "session_token" is secret, "token_count" is not.
  for (const char* secret : {"api_secret", "session_token", "store_password"}) {
    EXPECT_TRUE(IsSecretKey(secret)) << secret;
  }
  for (const char* plain : {"ads_app_id", "config_host", "secret_level", "token_count"}) {
    EXPECT_FALSE(IsSecretKey(plain)) << plain;
  }
}

// The shipped file: every identifier the services need, each in its documented form.
TEST(SettingsTest, ShippedSettingsHaveEveryIdentifierInItsForm) {
  // Points the resource lookup at the source tree, so the test reads the real file; the setting is
  // global and is undone right after the load.
  SetAssetsDir(SPINBOLT_SOURCE_ASSETS);
  LogRecorder log;
  const Settings settings = Settings::LoadResource();
  SetAssetsDir({});
  // The shipped file must load without a single log line, not even a warning about a skipped
  // value.
  EXPECT_TRUE(log.lines.empty());

  // An app id and a unit id differ in the separator alone, "~" against "/", so a swapped pair is
  // caught.
  const std::regex appId(R"(ca-app-pub-\d{16}~\d{10})");
  const std::regex unitId(R"(ca-app-pub-\d{16}/\d{10})");
  const std::regex webAddress(R"(https://[a-z0-9.-]+(/\S*)?)");
  const std::pair<const char*, const std::regex*> expected[] = {
      {"ads_app_id", &appId},
      {"ads_banner_id", &unitId},
      {"ads_interstitial_id", &unitId},
      {"ads_rewarded_id", &unitId},
      {"privacy_policy_url", &webAddress},
      {"store_url_prefix", &webAddress},
  };
  for (const auto& [key, form] : expected) {
    EXPECT_TRUE(std::regex_match(settings.Get(key), *form)) << key << " = " << settings.Get(key);
  }
  // At least two dotted parts in lower-case letters.
  EXPECT_TRUE(std::regex_match(settings.Get("package_id"), std::regex(R"([a-z]+(\.[a-z]+)+)")));
  EXPECT_TRUE(std::regex_match(settings.Get("leaderboard_id"), std::regex(R"([A-Za-z0-9]{18})")));
  // The package id is appended directly to this prefix, so it has to end where the query value
  // begins.
  EXPECT_TRUE(settings.Get("store_url_prefix").ends_with("="));
  // No server of the game's unless one is given: the stand-in signs the player in.
  EXPECT_TRUE(settings.Has("server_url"));
  EXPECT_EQ(settings.Get("server_url"), "");
}

}  // namespace
}  // namespace engine
