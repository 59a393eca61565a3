#include "scene/ui/ServicePanels.h"

#include <functional>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "game/GameController.h"
#include "progress/PlayerStats.h"
#include "scene/ui/UiKit.h"
#include "services/LeaderboardController.h"
#include "services/OnEnableEvent.h"
#include "ui/UIController.h"
#include "ui/UIControllerHelper.h"

using engine::Ref;
using namespace ui_kit;

namespace {

// Above the pages, popups and the banner strip, below the leaderboard screen.
constexpr int kServiceCanvasOrder = 28;

// The leaderboard is one of the services, built after the interface: it is
// looked up when the player asks for it.
void WithLeaderboard(const engine::Scene& scene,
                     const std::function<void(LeaderboardController&)>& f) {
  if (auto board = scene.FindObjectOfType<LeaderboardController>(true)) {
    f(*board);
  } else {
    engine::Log::Warning("Interface: no leaderboard in the scene");
  }
}

void BuildLeaderboardButton(PageContext& context) {
  auto row = context.scene.Find("MenuButtonRow", true);
  if (!row) {
    engine::Log::Warning("Interface: no menu button row for the leaderboard button");
    return;
  }
  engine::Button& button =
      IconButton(row, "LeaderboardButton", 130, art::IconKind::Trophy, art::ButtonColor::Blue);
  engine::RectOf(button.object())->Anchor({1, 0.5f}, {130, 130}, {-20, 0});
  button.onClick.AddListener(context.helper, [](UIControllerHelper& helper) {
    WithLeaderboard(helper.scene(), [](LeaderboardController& b) { b.ShowLeaderboard(); });
  });
}

void KeepRecord(PlayerStats& stats) {
  WithLeaderboard(stats.scene(),
                  [&stats](LeaderboardController& b) { b.SaveRecord(stats.CurPoints); });
}

// A run's points become a record where the run ends for the player: at the
// loss (a continue only adds to them, and giving up keeps them), when all
// stages are beaten, and when the pause opens, since leaving from the pause
// ends the run and clears its points before anything else hears of it.
void WireRunRecords(PageContext& context) {
  const Ref<PlayerStats> stats = context.links.stats;
  if (auto game = context.links.game) {
    game->OnGameOver.AddListener(stats, [](PlayerStats& s, int) { KeepRecord(s); });
  }
  for (const auto& popup : context.ui->allPopups) {
    if (!popup) continue;
    const auto type = popup->popupType;
    if (type != PopupBase::PopupType::ENDGAME && type != PopupBase::PopupType::PAUSE) continue;
    auto& shown = popup->object().AddComponent<OnEnableEvent>();
    shown.OnEnableEv.AddListener(stats, &KeepRecord);
  }
}

}  // namespace

void BuildServicePanels(PageContext& context) {
  engine::Canvas& canvas =
      engine::CreateCanvas(context.scene, "ServiceCanvas", kServiceCanvasOrder);
  // The consent is drawn above a prompt that is due at the same start.
  BuildRatePrompt(context, canvas.object().ref());
  BuildPrivacyPanel(context, canvas.object().ref());
  BuildLogPanel(context);
  BuildLeaderboardButton(context);
  WireRunRecords(context);
}
