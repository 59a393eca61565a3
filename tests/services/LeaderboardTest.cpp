#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LeaderboardScreen.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "scene/ui/UiKit.h"
#include "services/GPGSIds.h"
#include "services/GPGSManager.h"
#include "services/LeaderboardController.h"
#include "services/LeaderboardView.h"
#include "services/ServicesTestSupport.h"
#include "services/StandInSocialService.h"
#include "ui/PopupMotion.h"

namespace {

using Strings = std::vector<std::string>;

// Preference key of the flag that ShowLeaderboard sets to 1 once its sign-in succeeds; SaveRecord
// posts nothing while it is absent.
constexpr const char* kFirst = "first";
constexpr const char* kRecord = "cur_record";
constexpr double kFrame = 0.01;

// The social object of the scene: the stand-in service, the manager over it
// and the leaderboard controller, with sign-in answering by `signinMode`.
class SocialWorld {
 public:
  // Passing no `leaderboardId` leaves that setting without an override, which is a different case
  // from overriding it with an empty text.
  explicit SocialWorld(const char* signinMode = "ok", const char* leaderboardId = nullptr) {
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    engine::Settings settings;
    settings.Override(StandInSocialService::kModeSetting, signinMode);
    if (leaderboardId) settings.Override(GPGSManager::kLeaderboardIdSetting, leaderboardId);
    engine::Platform::SetSettings(std::move(settings));

    engine::Scene::BuildScope scope(scene);
    auto holder = scene.CreateObject("Social");
    auto& s = holder->AddComponent<StandInSocialService>();
    s.view = services_testing::BuildLeaderboardScreen(scene);
    auto& m = holder->AddComponent<GPGSManager>();
    m.social = s.ref<StandInSocialService>();
    service = s.ref<StandInSocialService>();
    manager = m.ref<GPGSManager>();
    board = holder->AddComponent<LeaderboardController>().ref<LeaderboardController>();
    log.lines.clear();  // the settings' own lines
  }

  // Adding 0.5 before the cast rounds to the nearest frame count, so a quotient just under a whole
  // number does not lose a frame: 0.25 / 0.01 gives 25 frames.
  void Advance(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) scene.Frame(kFrame);
  }
  // Signs in as an earlier part of the run would have, and forgets its log lines.
  void SignInBeforehand() {
    manager->SignIn({});
    Advance(0.5);
    ASSERT_TRUE(manager->isLogined());
    log.lines.clear();
  }
  // Signs in beforehand and posts `score`, when there is one, as a run's end would.
  void SignInAndPost(std::optional<int64_t> score) {
    SignInBeforehand();
    if (!score) return;
    manager->PostScoreToLeaders(*score);
    Advance(0.5);
  }
  std::optional<int64_t> Posted() const {
    return StandInSocialService::BestScore(manager->leaderBoardId());
  }
  // Stays true while the closing board eases out, so a test must let PopupMotion::kOutTime pass
  // before it expects false.
  bool BoardShown() const { return service->view->isOpen(); }
  LeaderboardView& View() const { return *service->view; }

  // Declared before the scene, so it is constructed first, catches lines logged while the scene is
  // built, and is destroyed after the scene.
  services_testing::LogLines log;
  engine::Scene scene;
  engine::Ref<StandInSocialService> service;
  engine::Ref<GPGSManager> manager;
  engine::Ref<LeaderboardController> board;
};

TEST(GPGSIdsTest, EveryIdHasTheConsolesFormAndTheLeaderboardIsTheShippedSetting) {
  for (const char* id :
       {GPGSIds::leaderboard_best_shooter, GPGSIds::achievement_1, GPGSIds::achievement_2,
        GPGSIds::achievement_3, GPGSIds::achievement_4, GPGSIds::achievement_5}) {
    EXPECT_EQ(std::string(id).size(), 18u) << id;
  }
  EXPECT_EQ(engine::Settings::LoadResource().Get(GPGSManager::kLeaderboardIdSetting),
            GPGSIds::leaderboard_best_shooter);
}

TEST(GPGSManagerTest, ScoresGoToTheLeaderboardOfTheSettingOrElseTheBuiltInOne) {
  struct Case {
    const char* setting;  // nullptr: not set
    const char* expected;
  };
  const Case cases[] = {{nullptr, GPGSIds::leaderboard_best_shooter},
                        {"", GPGSIds::leaderboard_best_shooter},
                        {"CgkIotherBoard0042", "CgkIotherBoard0042"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting ? c.setting : "not set");
    SocialWorld world("ok", c.setting);
    EXPECT_EQ(GPGSManager::instance, world.manager);
    world.SignInBeforehand();
    world.manager->PostScoreToLeaders(77);
    world.Advance(0.5);
    // Asks for the expected id directly instead of through Posted(), which would use the manager's
    // own id and could not reveal a wrong choice.
    EXPECT_EQ(StandInSocialService::BestScore(c.expected), 77);
    EXPECT_EQ(world.log.lines, (Strings{"Stand-in social: score 77 sent", "Posted"}));
  }
}

// One row is the state before SaveRecord(value) and the results a second later. `log` leaves out a
// sign-in made beforehand, since SignInBeforehand clears its lines.
struct SaveCase {
  const char* name;
  int first;   // stored before; 0: absent
  int record;  // stored before; 0: absent
  bool signedIn;
  const char* signinMode;
  int value;
  int recordAfter;
  std::optional<int64_t> posted;
  Strings log;
};

// Posting needs a value not below the stored best and the flag already at 1. With a best of 150, a
// value of 100 changes nothing, while 150 is sent again. When the player is not signed in,
// SaveRecord signs in first and posts from the continuation, which runs before "Logined" is
// logged; hence the order sent, Logined, Posted. A refused sign-in still leaves the new record
// stored locally.
TEST(LeaderboardControllerTest, SaveRecordKeepsABestThatIsNotLowerAndPostsItOnceSignedIn) {
  const SaveCase cases[] = {
      {"fresh install", 0, 0, false, "ok", 120, 120, std::nullopt, {}},
      {"signed in through the button",
       1,
       120,
       true,
       "ok",
       150,
       150,
       150,
       {"Stand-in social: score 150 sent", "Posted"}},
      {"lower than the best", 1, 150, true, "ok", 100, 150, std::nullopt, {}},
      {"equal to the best is posted again",
       1,
       150,
       true,
       "ok",
       150,
       150,
       150,
       {"Stand-in social: score 150 sent", "Posted"}},
      {"a new run signs in first",
       1,
       120,
       false,
       "ok",
       150,
       150,
       150,
       {"Stand-in social: score 150 sent", "Logined", "Posted"}},
      {"a new run whose sign-in is refused",
       1,
       120,
       false,
       "fail",
       150,
       150,
       std::nullopt,
       {"Login failed"}},
      {"signed in but never through the button", 0, 0, true, "ok", 120, 120, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SocialWorld world(c.signinMode);
    auto& prefs = engine::Platform::prefs();
    if (c.first) prefs.SetInt(kFirst, c.first);
    if (c.record) prefs.SetInt(kRecord, c.record);
    if (c.signedIn) world.SignInBeforehand();

    world.board->SaveRecord(c.value);
    world.Advance(1);
    EXPECT_EQ(world.board->CurRecord(), c.recordAfter);
    EXPECT_EQ(prefs.GetInt(kRecord), c.recordAfter);
    EXPECT_EQ(world.board->isFirst(), c.first);
    EXPECT_EQ(world.Posted(), c.posted);
    EXPECT_EQ(world.log.lines, c.log);
    EXPECT_FALSE(world.BoardShown());
  }
}

TEST(LeaderboardControllerTest, TheButtonSignsInMarksTheFlagAndOpensTheBoardButPostsNothing) {
  SocialWorld world;
  world.board->SaveRecord(120);
  world.board->ShowLeaderboard();
  // The answer never comes from inside the call, and it comes on unscaled time.
  EXPECT_TRUE(world.log.lines.empty());
  world.scene.time().timeScale = 0;
  world.Advance(0.25);
  EXPECT_FALSE(world.BoardShown());
  EXPECT_EQ(world.board->isFirst(), 0);
  world.Advance(0.1);
  EXPECT_EQ(world.board->isFirst(), 1);
  EXPECT_TRUE(world.BoardShown());
  EXPECT_EQ(world.log.lines, (Strings{"Logined"}));
  EXPECT_EQ(world.Posted(), std::nullopt);
  EXPECT_EQ(world.board->CurRecord(), 120);

  world.Advance(PopupMotion::kInTime);  // the board eases in before it takes a press
  ASSERT_EQ(engine::PressButton(world.scene, "LeaderboardCloseButton",
                                [&] { world.scene.Frame(kFrame); }),
            "");
  EXPECT_TRUE(world.BoardShown()) << "it eases out";
  world.Advance(PopupMotion::kOutTime + kFrame);
  EXPECT_FALSE(world.BoardShown());
  // Once signed in, the button opens the board at once.
  world.board->ShowLeaderboard();
  // No frame runs between the call and this check, so the board opened inside the call, and the
  // unchanged log shows that no second sign-in took place.
  EXPECT_TRUE(world.BoardShown());
  EXPECT_EQ(world.log.lines, (Strings{"Logined"}));
}

TEST(LeaderboardControllerTest, ARefusedSignInAtTheButtonOnlyLogs) {
  SocialWorld world("fail");
  world.board->ShowLeaderboard();
  world.Advance(1);
  EXPECT_EQ(world.log.lines, (Strings{"Login failed"}));
  EXPECT_EQ(world.board->isFirst(), 0);
  EXPECT_FALSE(engine::Platform::prefs().HasKey(kFirst));
  EXPECT_FALSE(world.BoardShown());
}

// Both calls start a sign-in before a frame has run, so two requests wait together. The first
// continuation sends the score and the second opens the board, each followed by its own "Logined";
// the answer to the post comes last. Losing a continuation would lose the post or the board.
TEST(LeaderboardControllerTest, TwoPendingSignInsEachRunTheirOwnContinuation) {
  SocialWorld world;
  engine::Platform::prefs().SetInt(kFirst, 1);
  world.board->SaveRecord(150);
  world.board->ShowLeaderboard();
  world.Advance(1);
  EXPECT_EQ(world.log.lines,
            (Strings{"Stand-in social: score 150 sent", "Logined", "Logined", "Posted"}));
  EXPECT_EQ(world.Posted(), 150);
  EXPECT_TRUE(world.BoardShown());
}

TEST(StandInSocialServiceTest, TheBoardKeepsTheBestReportedScoreAndStartsAfreshFromDamage) {
  SocialWorld world;
  // Damage shows up when the scores are read, so Posted() both reports no score and causes the log
  // line checked next.
  engine::Platform::prefs().SetString(StandInSocialService::kScoresKey, "{not json");
  EXPECT_EQ(world.Posted(), std::nullopt);
  EXPECT_TRUE(world.log.AnyContains("stored scores are damaged"));
  world.SignInBeforehand();
  // These go out before a frame runs. Each gets its own "Posted", although 60 does not replace
  // 140.
  for (int score : {90, 140, 60}) world.manager->PostScoreToLeaders(score);
  world.Advance(0.5);
  EXPECT_EQ(world.Posted(), 140);
  EXPECT_EQ(world.log.Count("Posted"), 3);
}

TEST(StandInSocialServiceTest, AScoreReportedBeforeSignInIsRefused) {
  SocialWorld world;
  world.manager->PostScoreToLeaders(90);
  world.Advance(0.5);
  EXPECT_EQ(world.Posted(), std::nullopt);
  EXPECT_EQ(world.log.lines, (Strings{"Stand-in social: score 90 sent", "Post failed"}));
}

struct BoardCase {
  const char* name;
  std::optional<int> posted;
  int playerRow;  // 1-based; 0: not on the board
  int64_t playerRank;
};

TEST(StandInSocialServiceTest, TheBoardListsTheBestScoresWithThePlayersRowMarked) {
  const BoardCase cases[] = {
      {"no score yet", std::nullopt, 0, 0},
      {"among the best", 150, 8, 8},
      {"on top", 900, 1, 1},
      {"last", 5, 12, 12},
      {"equal to a rival: above them, at their rank", 371, 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SocialWorld world;
    world.SignInAndPost(c.posted);
    LeaderboardView& view = world.View();
    // Set before the board opens, because the note is made from this hidden line: rank 8 among 12
    // players gives "#8 of 12".
    view.lines.rank->text = "#{rank} of {players}";  // as the language table has it
    world.manager->ShowLeaderboardUI();
    ASSERT_TRUE(world.BoardShown());
    EXPECT_FALSE(view.periods->activeSelf()) << "the stand-in has one board";
    const size_t players = c.posted ? 12 : 11;
    ASSERT_EQ(view.shownRows(), players);
    const std::string you = view.lines.you->text;
    EXPECT_EQ(view.note->text,
              c.posted ? "#" + std::to_string(c.playerRank) + " of 12" : view.lines.noScore->text);
    int previousScore = 1 << 30;
    for (size_t i = 0; i < view.shownRows(); ++i) {
      SCOPED_TRACE("row " + std::to_string(i + 1));
      const auto& row = view.rows()[i];
      const bool player = static_cast<int>(i) + 1 == c.playerRow;
      EXPECT_TRUE(row.root->activeSelf());
      // Compared with `player` rather than tested for true, so a rival's row that carries the
      // player's name or the gold back fails as well.
      EXPECT_EQ(row.name->text == you, player);
      EXPECT_EQ(row.back->color == ui_kit::colors::kGold, player);
      const int score = std::stoi(row.score->text);
      EXPECT_LE(score, previousScore);
      previousScore = score;
      if (player) {
        EXPECT_EQ(row.rank->text, std::to_string(c.playerRank));
        EXPECT_EQ(score, *c.posted);
      }
    }
  }
}

// The language manager fills the view's hidden lines again when the player
// picks another language: the note made from one of them follows at once,
// with the same numbers.
TEST(StandInSocialServiceTest, TheNoteFollowsAChangeOfLanguageWhileTheBoardShows) {
  struct NoteCase {
    const char* name;
    std::optional<int64_t> posted;
    engine::Ref<engine::UIText> LeaderboardView::Lines::*line;
    const char* translated;  // the line in the new language
    const char* note;        // what the note then says
  };
  const NoteCase cases[] = {
      {"the player's rank", 150, &LeaderboardView::Lines::rank, "Platz {rank} von {players}",
       "Platz 8 von 12"},
      {"no score yet", std::nullopt, &LeaderboardView::Lines::noScore, "Noch keine Punkte",
       "Noch keine Punkte"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SocialWorld world;
    world.SignInAndPost(c.posted);
    LeaderboardView& view = world.View();
    view.lines.rank->text = "#{rank} of {players}";
    world.manager->ShowLeaderboardUI();
    world.Advance(kFrame);
    ASSERT_TRUE(world.BoardShown());
    // Makes sure the note does not already read as the translation, or the last check would prove
    // nothing.
    ASSERT_NE(view.note->text, c.note);
    (view.lines.*c.line)->text = c.translated;
    // One frame is enough for the view to notice the new text and fill it again: "#8 of 12"
    // becomes "Platz 8 von 12".
    world.Advance(kFrame);
    EXPECT_EQ(view.note->text, c.note);
  }
}

}  // namespace
