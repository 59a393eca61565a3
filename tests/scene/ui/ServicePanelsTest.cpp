// The services as a player meets them in the interface: the privacy consent
// and its parental gate, the leaderboard button and the records of runs, the
// rate prompt a few days after the first start, and the on-screen log.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "engine/platform/Log.h"
#include "engine/platform/WallClock.h"
#include "scene/ServiceScene.h"
#include "services/AdController.h"
#include "services/GPGSManager.h"
#include "services/StandInAdNetwork.h"
#include "services/StandInSocialService.h"

namespace interface_test {
namespace {

using engine::WallClock;

// The interface with the services the main scene adds, on a device that
// records the addresses it is asked to open.
class ServicePanels : public InterfaceWorld {
 protected:
  ServicePanels() {
    auto* device = new engine::HeadlessDevice([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    engine::Platform::SetDevice(std::unique_ptr<engine::Device>(device));
    engine::Platform::prefs().DeleteKey("plPref_AcceptPrivacy");  // a first start
    engine::Platform::http().SetOffline(true);
    WallClock::SetOffsetSeconds(0);
  }
  ~ServicePanels() override {
    engine::Platform::http().SetOffline(false);
    WallClock::SetOffsetSeconds(0);
  }

  void Start() {
    Build();
    {
      engine::Scene::BuildScope scope(scene);
      BuildServices(scene, game);
    }
    Frame();
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) Frame();
  }
  bool Shown(const std::string& name) const {
    auto object = scene.Find(name, true);
    return object && object->activeInHierarchy();
  }
  void Hold(const std::string& name, float seconds) {
    ASSERT_EQ(engine::HoldWidget(scene, name, seconds, Runner()), "") << name;
  }
  int Pref(const std::string& key) const { return engine::Platform::prefs().GetInt(key); }

  std::vector<std::string> opened;
};

TEST_F(ServicePanels, TheConsentGreetsAFirstStartAndGoesOnceAccepted) {
  Start();
  EXPECT_TRUE(Shown("PrivacyPanel"));
  Press("AcceptPrivacyButton");
  Settle();
  EXPECT_EQ(Pref("plPref_AcceptPrivacy"), 1);
  EXPECT_FALSE(Shown("PrivacyPanel"));
}

// Nothing is asked of the advertising network until the player has accepted;
// then the menu gets the banner it asked for and the offers their advertisement.
TEST_F(ServicePanels, NoAdvertisementIsRequestedBeforeTheConsent) {
  Start();
  Run(2);
  auto network = scene.FindObjectOfType<StandInAdNetwork>();
  auto ads = AdController::Instance;
  ASSERT_TRUE(network && ads);
  EXPECT_FALSE(network->initialized());
  EXPECT_FALSE(Shown("AdBanner"));
  EXPECT_FALSE(ads->IsRewardedAdReady());

  Press("AcceptPrivacyButton");
  Settle();
  Run(1);
  EXPECT_TRUE(network->initialized());
  EXPECT_TRUE(Shown("AdBanner"));
  EXPECT_TRUE(ads->IsRewardedAdReady());
}

TEST_F(ServicePanels, ALaterStartShowsTheConsentOnlyUntilItWasAccepted) {
  struct Case {
    int stored;
    bool shown;
  };
  for (const Case c : {Case{1, false}, Case{0, true}}) {
    engine::Platform::prefs().SetInt("plPref_AcceptPrivacy", c.stored);
    engine::Scene next{4};
    {
      engine::Scene::BuildScope scope(next);
      BuildInterface(next, InterfaceLinks{});
    }
    next.Frame(0.01);
    auto panel = next.Find("PrivacyPanel", true);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->activeInHierarchy(), c.shown) << "stored " << c.stored;
  }
}

TEST_F(ServicePanels, ThePolicyOpensAfterAFiveSecondHoldOfTheGateOnly) {
  Start();
  Press("PrivacyPolicyButton");
  EXPECT_TRUE(Shown("ParentalGatePanel"));
  EXPECT_TRUE(opened.empty()) << "the link goes through the gate";

  Hold("GateHoldButton", 4.9f);
  Run(0.1);
  EXPECT_TRUE(opened.empty());
  Run(2);  // the released gate drains
  Hold("GateHoldButton", 5.1f);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], engine::Platform::settings().Get("privacy_policy_url"));
  Settle();
  EXPECT_FALSE(Shown("ParentalGatePanel"));

  // A second visit needs a full hold again, and gets its policy too.
  Run(0.1);
  Press("PrivacyPolicyButton");
  Hold("GateHoldButton", 2);
  EXPECT_EQ(opened.size(), 1u);
  Hold("GateHoldButton", 5.1f);
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(ServicePanels, TheGateCloseButtonLeavesWithoutThePolicy) {
  Start();
  Press("PrivacyPolicyButton");
  Run(0.4);  // the gate eases in before its buttons answer
  Press("GateCloseButton");
  Run(0.5);
  EXPECT_FALSE(Shown("ParentalGatePanel"));
  EXPECT_TRUE(Shown("PrivacyPanel"));
  EXPECT_TRUE(opened.empty());
}

TEST_F(ServicePanels, TheLeaderboardButtonSignsInAndShowsTheBoard) {
  Start();
  Press("AcceptPrivacyButton");
  Settle();
  Press("LeaderboardButton");
  Run(1);
  EXPECT_EQ(Pref("first"), 1);
  auto social = scene.FindObjectOfType<StandInSocialService>();
  ASSERT_TRUE(social);
  EXPECT_TRUE(social->IsAuthenticated());
  ASSERT_TRUE(social->view);
  EXPECT_TRUE(social->view->isOpen());
}

TEST_F(ServicePanels, ARunsPointsBecomeTheRecordWhereTheRunEnds) {
  Start();
  Press("AcceptPrivacyButton");
  Settle();
  Press("LeaderboardButton");  // signed in: records are posted too
  Run(1);
  Press("LeaderboardCloseButton");
  Settle();
  const std::string board = GPGSManager::instance->leaderBoardId();
  struct Moment {
    const char* what;
    int points;
    std::function<void()> end;
    int record;
  };
  const Moment moments[] = {
      {"a loss", 42, [this] { game->GameOver(); }, 42},
      {"leaving from the pause", 57,
       [this] {
         parts.helper->showEnd();
         Run(0.5);
         Press("PauseMenuButton");
       },
       57},
      {"a lower loss", 12, [this] { game->GameOver(); }, 57},
      {"the end of the game", 80, [this] { parts.helper->ShowEndGamePopUp(); }, 80},
  };
  for (const Moment& m : moments) {
    stats->CurPoints = m.points;
    m.end();
    Run(2);
    EXPECT_EQ(Pref("cur_record"), m.record) << m.what;
    EXPECT_EQ(StandInSocialService::BestScore(board).value_or(-1), m.record) << m.what;
    parts.helper->hidePopUp();
    Run(0.5);
  }
}

// Arrows in flight at a loss may still land and score before the popup.
TEST_F(ServicePanels, TheRecordIsTheScoreTheSecondChanceShows) {
  Start();
  Press("AcceptPrivacyButton");
  Settle();
  stats->CurPoints = 30;
  game->GameOver();
  Run(0.2);
  stats->CurPoints = 31;  // an arrow in flight at the loss lands
  Run(2);
  EXPECT_EQ(TextOf("MainPoints"), "31");
  EXPECT_EQ(Pref("cur_record"), 31);
}

// Posting: only a new best, and never from the pause opening (which also
// opens by itself when the window loses focus). The player signed in through
// the leaderboard button, in this run or at an earlier start.
class RecordPosts : public ServicePanels, public ::testing::WithParamInterface<bool> {
 protected:
  size_t Logged(const std::string& line) const {
    return static_cast<size_t>(std::count(log->lines.begin(), log->lines.end(), line));
  }
  std::optional<testing_world::LogCapture> log;  // after the on-screen log took the receiver
};

TEST_P(RecordPosts, OnlyANewBestIsPostedAndThePauseSignsNobodyIn) {
  const bool signedInThisRun = GetParam();
  engine::Platform::prefs().SetInt("first", 1);
  Start();
  log.emplace();
  Press("AcceptPrivacyButton");
  Settle();
  if (signedInThisRun) {
    Press("LeaderboardButton");
    Run(1);
    Press("LeaderboardCloseButton");
    Settle();
  }
  const size_t signIns = Logged("Logined");
  stats->CurPoints = 57;
  for (int i = 0; i < 3; ++i) {
    parts.helper->showEnd();
    Run(1);
    parts.helper->hidePopUp();
    Run(0.5);
  }
  EXPECT_EQ(Logged("Stand-in social: score 57 sent"), 0u);
  EXPECT_EQ(Logged("Logined"), signIns) << "the pause started a sign-in";

  for (int i = 0; i < 2; ++i) {
    game->GameOver();  // lost twice with the same points: a continue added nothing
    Run(2);
    parts.helper->hidePopUp();
  }
  Run(1);
  EXPECT_EQ(Logged("Stand-in social: score 57 sent"), 1u);
  EXPECT_EQ(Pref("cur_record"), 57);
}

INSTANTIATE_TEST_SUITE_P(SignedInNowOrBefore, RecordPosts, ::testing::Bool());

TEST_F(ServicePanels, TheRatePromptShowsAtTheStartThreeDaysAfterTheFirst) {
  struct Case {
    double later;
    bool shown;
  };
  for (const Case c : {Case{259200, true}, Case{259200 - 3600, false}, Case{0, false}}) {
    engine::Platform::prefs().SetString("plPref_FStart", std::to_string(WallClock::NowTicks()));
    WallClock::SetOffsetSeconds(c.later);
    engine::Scene next{5};
    {
      engine::Scene::BuildScope scope(next);
      BuildInterface(next, InterfaceLinks{});
    }
    next.Frame(0.01);
    auto prompt = next.Find("RatePrompt", true);
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->activeInHierarchy(), c.shown) << c.later << " s after the first start";
    WallClock::SetOffsetSeconds(0);
  }
}

TEST_F(ServicePanels, TheRatePromptsButtonsRateOrPutItOff) {
  engine::Platform::prefs().SetString("plPref_FStart", std::to_string(WallClock::NowTicks()));
  WallClock::SetOffsetSeconds(259200);
  Start();
  Press("AcceptPrivacyButton");
  Settle();
  ASSERT_TRUE(Shown("RatePrompt"));
  EXPECT_FALSE(Shown("RateButton")) << "the buttons come a moment later";
  Run(0.6);
  Press("RateLaterButton");
  Run(0.5);
  EXPECT_FALSE(Shown("RatePrompt"));
  const int64_t restarted = std::stoll(engine::Platform::prefs().GetString("plPref_FStart"));
  EXPECT_GE(restarted, WallClock::NowTicks() - WallClock::kTicksPerSecond);

  scene.Find("RatePrompt", true)->SetActive(true);
  Run(0.6);
  Press("RateButton");
  Run(0.5);
  EXPECT_EQ(Pref("plPref_BannerEnable"), 1);
  EXPECT_FALSE(Shown("RatePrompt"));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_NE(opened[0].find("details?id="), std::string::npos) << opened[0];
}

TEST_F(ServicePanels, TheLogPanelShowsTheLatestLinesWholeAndCloses) {
  Start();
  Press("AcceptPrivacyButton");
  Settle();
  engine::Log::Info("The quiver is full");  // before the panel opens
  Press("SettingsButton");
  Run(0.5);
  Press("ShowLogButton");
  Run(0.5);
  EXPECT_NE(TextOf("LogText").find("[Log] : The quiver is full"), std::string::npos)
      << TextOf("LogText");
  engine::Log::Error("A bolt went astray");
  Run(0.4);
  EXPECT_NE(TextOf("LogText").find("[Error] : A bolt went astray"), std::string::npos);
  // A long line wraps in the window, whole.
  const std::string along =
      "The remote settings came back with a stage list that names eight stages, two more than "
      "the game has, so the last two are left out";
  engine::Log::Info(along);
  Run(0.4);
  EXPECT_NE(TextOf("LogText").find(along), std::string::npos) << TextOf("LogText");
  Press("LogCloseButton");
  Run(0.5);
  EXPECT_FALSE(Shown("LogPanel"));
}

}  // namespace
}  // namespace interface_test
