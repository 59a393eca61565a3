#include "scene/ui/ServicePanels.h"

#include <functional>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "game/GameController.h"
#include "progress/PlayerStats.h"
#include "scene/ui/LeaderboardViews.h"
#include "scene/ui/PopupWiring.h"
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

// A run's points become a record where the player sees them at the end of a
// run: the second chance (a continue only adds to them, and giving up keeps
// them) and the end of the game; leaving from the pause keeps them too (its
// menu button).
void WireRunRecords(PageContext& context) {
  const Ref<PlayerStats> stats = context.links.stats;
  for (const auto& popup : context.ui->allPopups) {
    if (!popup) continue;
    const auto type = popup->popupType;
    if (type != PopupBase::PopupType::ENDGAME && type != PopupBase::PopupType::SECONDCHANCE) {
      continue;
    }
    auto& shown = popup->object().AddComponent<OnEnableEvent>();
    shown.OnEnableEv.AddListener(stats, &KeepRunRecord);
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
  BuildLeaderboardScreen(context);
  BuildPlayerNameRow(context);
  BuildLeaderboardButton(context);
  WireRunRecords(context);
}
