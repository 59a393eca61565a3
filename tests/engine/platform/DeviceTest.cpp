#include "engine/platform/HeadlessDevice.h"

#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "TestDevice.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::LogRecorder;
using testing::ScopedEnv;

// The part before the first separator counts, in lower case, and it must be exactly two letters:
// "PT_br" gives "pt", while "C", "POSIX", the three-letter "fil" and "1x" all fall back to "en".
TEST(LanguageFromLocaleTest, TakesTheTwoLetterLanguageCode) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "de"}, {"ru_RU", "ru"},   {"es_ES@euro", "es"}, {"uk_UA.UTF-8", "uk"},
      {"en_US.UTF-8", "en"}, {"fr", "fr"},      {"PT_br", "pt"},      {"de-AT", "de"},
      {"C", "en"},           {"C.UTF-8", "en"}, {"POSIX", "en"},      {"", "en"},
      {"fil_PH", "en"},      {"1x_YY", "en"},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
  }
}

class HeadlessDeviceTest : public ::testing::Test {
 protected:
  // Declared before the device, so it is destroyed after it and records whatever the device logs
  // during its life.
  LogRecorder log;
  std::vector<std::string> launched;
  // Answering true stands for a successful launch, which OpenUrl passes on as its own result.
  HeadlessDevice device{[this](const std::string& url) {
    launched.push_back(url);
    return true;
  }};
};

TEST_F(HeadlessDeviceTest, LanguageComesFromTheOverrideElseTheLocale) {
  // LC_ALL outranks the other two variables, so one set on the machine running the tests would
  // spoil the first check.
  ScopedEnv all("LC_ALL", std::nullopt);
  ScopedEnv messages("LC_MESSAGES", "es_ES.UTF-8");
  ScopedEnv lang("LANG", "de_DE.UTF-8");
  // LC_MESSAGES is asked before LANG, hence "es" and not "de".
  EXPECT_EQ(device.SystemLanguage(), "es");
  {
    ScopedEnv overriding("LC_ALL", "ru_RU.UTF-8");
    EXPECT_EQ(device.SystemLanguage(), "ru");
  }
  // The override beats the environment and is lower-cased on the way in; setting it to the empty
  // string takes it off again.
  device.SetLanguageOverride("UK");
  EXPECT_EQ(device.SystemLanguage(), "uk");
  device.SetLanguageOverride("");
  EXPECT_EQ(device.SystemLanguage(), "es");
}

TEST_F(HeadlessDeviceTest, OpensOnlyWebAddresses) {
  const std::string web[] = {"https://spinbolt.example/privacy", "http://a.example/?q=1&b=2"};
  for (const std::string& url : web) EXPECT_TRUE(device.OpenUrl(url)) << url;
  EXPECT_EQ(launched, std::vector<std::string>(std::begin(web), std::end(web)));

  // The scheme has to be http or https and stand at the very start, so an address behind a leading
  // dash is refused like a foreign scheme.
  for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "market://details?id=x",
                          "-https://a.example", ""}) {
    EXPECT_FALSE(device.OpenUrl(url)) << url;
  }
  // Still the two from the loop above: a refused address never reaches the launcher.
  EXPECT_EQ(launched.size(), 2u);
  EXPECT_TRUE(log.Contains(LogKind::Warning, "file:///etc/passwd"));
}

TEST_F(HeadlessDeviceTest, FailedLaunchIsReported) {
  HeadlessDevice failing([](const std::string&) { return false; });
  EXPECT_FALSE(failing.OpenUrl("https://a.example"));
}

// A run without a window: the address is noted and said, and nothing starts.
TEST_F(HeadlessDeviceTest, WithoutALauncherAnAddressIsNotedAndNothingIsLaunched) {
  HeadlessDevice windowless;
  EXPECT_EQ(windowless.lastOpenedUrl(), "");
  EXPECT_FALSE(windowless.OpenUrl("https://spinbolt.example/privacy"));
  EXPECT_EQ(windowless.lastOpenedUrl(), "https://spinbolt.example/privacy");
  EXPECT_TRUE(log.Contains(LogKind::Log, "would open https://spinbolt.example/privacy"));
  EXPECT_FALSE(windowless.OpenUrl("file:///etc/passwd"));
  EXPECT_EQ(windowless.lastOpenedUrl(), "https://spinbolt.example/privacy") << "refused, not noted";

  EXPECT_TRUE(device.OpenUrl("https://a.example"));
  EXPECT_EQ(device.lastOpenedUrl(), "https://a.example") << "with a launcher too";
}

TEST_F(HeadlessDeviceTest, StorePageIsThePrefixSettingAndThePackageId) {
  Settings settings;
  settings.Override("store_url_prefix", "https://store.example/app?id=");
  // The prefix is read from the global settings at the time of each call, so swapping them changes
  // the next page opened.
  Platform::SetSettings(std::move(settings));
  device.OpenStorePage("com.spinbolt.game");
  // A package id with a character that could add a query parameter is refused with an error, and
  // so is an empty one; of the four calls here two launch.
  device.OpenStorePage("com.spinbolt.game&x=1");
  device.OpenStorePage("");
  // Empty settings hold no prefix, which brings in kDefaultStoreUrlPrefix.
  Platform::SetSettings(Settings());
  device.OpenStorePage("com.spinbolt.game");
  // Platform outlives this test, so the shipped settings are put back for the tests that follow.
  Platform::SetSettings(Settings::LoadResource());

  EXPECT_EQ(launched,
            (std::vector<std::string>{"https://store.example/app?id=com.spinbolt.game",
                                      std::string(kDefaultStoreUrlPrefix) + "com.spinbolt.game"}));
  EXPECT_TRUE(log.Contains(LogKind::Error, "com.spinbolt.game&x=1"));
}

TEST_F(HeadlessDeviceTest, VibrationIsCountedAndReachesTheHook) {
  int shakes = 0;
  // Shaken before a hook is set: it still counts, which is why the device ends at 2 and the hook
  // at 1.
  device.Vibrate();
  device.SetVibrationHook([&shakes] { ++shakes; });
  device.Vibrate();
  EXPECT_EQ(device.vibrations(), 2);
  EXPECT_EQ(shakes, 1);
  EXPECT_TRUE(log.Contains(LogKind::Log, "Vibrate"));
}

TEST_F(HeadlessDeviceTest, ReachabilityAndQuit) {
  EXPECT_TRUE(device.InternetReachable());
  device.SetOffline(true);
  EXPECT_FALSE(device.InternetReachable());
  EXPECT_FALSE(device.QuitRequested());
  device.Quit();
  EXPECT_TRUE(device.QuitRequested());
}

TEST(PlatformTest, ServicesCanBeReplacedAndComeBackAsDefaults) {
  auto device = std::make_unique<testing::TestDevice>();
  // Kept because ownership moves into Platform on the next line; it is good until the device is
  // replaced again.
  auto* recorded = device.get();
  Platform::SetDevice(std::move(device));
  Platform::device().OpenStorePage("com.spinbolt.game");
  // TestDevice does not override OpenStorePage, so the page reaches the record through the base
  // class and OpenUrl.
  EXPECT_EQ(recorded->openedUrls.size(), 1u);
  Platform::SetDevice(nullptr);
  EXPECT_NE(dynamic_cast<HeadlessDevice*>(&Platform::device()), nullptr);

  Platform::prefs().SetInt("coins", 3);
  auto prefs = Preferences::OpenInMemory();
  prefs->SetInt("coins", 8);
  Platform::SetPrefs(std::move(prefs));
  EXPECT_EQ(Platform::prefs().GetInt("coins"), 8);
  // Null brings a new in-memory store, so neither the 3 written to the first store nor the 8 in
  // the second is found.
  Platform::SetPrefs(nullptr);
  EXPECT_TRUE(Platform::prefs().inMemory());
  EXPECT_FALSE(Platform::prefs().HasKey("coins"));
}

}  // namespace
}  // namespace engine
