// A run's first frames paint no picture of the play screen or of the first
// level: the menu has had the time to paint them beside its frames (in the
// browser, one frame's painting of them took up to 22 ms). Nor does a popup
// of play on its first showing.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <unordered_set>

#include "app/HeadlessGame.h"
#include "common/SingletonObj.h"
#include "engine/core/JobSystem.h"
#include "engine/core/Object.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"
#include "game/GameController.h"
#include "scene/LevelTemplates.h"
#include "scene/StageLooks.h"
#include "scene/art/Targets.h"
#include "ui/PopupBase.h"
#include "ui/UIController.h"

namespace {

// Notes the pictures of active images or sprite renderers shown for the first
// time, and the names of those whose pixels are not there yet.
template <class Drawer>
void Visit(engine::Scene& scene, std::unordered_set<uint64_t>& shown,
           std::vector<std::string>& unpainted) {
  for (const auto& object : scene.objects()) {
    if (!object->activeInHierarchy()) continue;
    const Drawer* drawer = object->GetComponent<Drawer>();
    if (!drawer || !drawer->sprite || !shown.insert(drawer->sprite->id()).second) continue;
    if (!drawer->sprite->hasPixels()) unpainted.push_back(object->name);
  }
}

class PaintedAhead : public ::testing::Test {
 protected:
  void Frame() {
    game.session().RunFrame();
    Visit<engine::UIImage>(game.scene(), shown, unpainted);
    Visit<engine::SpriteRenderer>(game.scene(), shown, unpainted);
    renderer.Render(game.scene());
  }
  // Frames until the painting beside them is through.
  void Settle() {
    for (int i = 0; i < 300; ++i) Frame();
    // Workers paint beside the frames; a slow machine may need more of them.
    for (int i = 0; i < 20000 && !engine::JobSystem::Shared().idle(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frame();
    }
  }

  // Play pressed once the menu has settled, and settled again.
  void SettleInPlay() {
    Settle();
    ASSERT_EQ(game.Press("PlayButton"), "");
    Settle();
  }

  app::HeadlessGame game{"en", 3, true};
  engine::FrameRenderer renderer{std::make_unique<engine::RecordingBackend>()};
  std::unordered_set<uint64_t> shown;
  std::vector<std::string> unpainted;
};

TEST_F(PaintedAhead, FirstFramesOfPlayPaintNoPicture) {
  Settle();
  unpainted.clear();  // the menu's own first showing paints its pictures

  ASSERT_EQ(game.Press("PlayButton"), "");
  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_TRUE(unpainted.empty()) << "painted on first showing: "
                                 << ::testing::PrintToString(unpainted);
}

// A boss's popups and the move to the next stage took 50-125 ms in the
// browser, their panels and buttons painted in the frame they first showed.
TEST_F(PaintedAhead, ThePopupsOfPlayArePaintedDuringTheLevelsBeforeThem) {
  ASSERT_NO_FATAL_FAILURE(SettleInPlay());
  unpainted.clear();
  for (const auto& popup : UIController::instance->allPopups) {
    UIController::instance->ShowPopup(popup->popupType);
    Frame();
    UIController::instance->ShowPopup(PopupBase::PopupType::NONE);
  }
  EXPECT_TRUE(unpainted.empty()) << "painted on first showing: "
                                 << ::testing::PrintToString(unpainted);
}

// A level's target broke before its pieces were cut at a quarter of the
// speed (365 ms frames): the levels ahead, the boss and the next stage's
// target are cut during the levels before them.
TEST_F(PaintedAhead, TheTargetsOfTheLevelsAheadAreCutBeforeThem) {
  ASSERT_NO_FATAL_FAILURE(SettleInPlay());
  const GameController& flow = *SingletonObj<GameController>::Instance();
  std::vector<std::string> uncut;
  auto check = [&](const art::TargetArt& look) {
    if (!look.pieces->ready()) uncut.push_back(look.name);
  };
  const auto plan = scene::PlanStageLooks(flow.curStageIndex, flow.sequence);
  for (size_t i = static_cast<size_t>(flow.curLevelIndex) + 1; i < plan.size(); ++i) {
    check(scene::ArtOf(plan[i]));
  }
  check(scene::BossArtOf(flow.curStageIndex));
  check(scene::ArtOf(scene::LookOfPosition(flow.curStageIndex + 1, {}, 0, 0)));
  EXPECT_TRUE(uncut.empty()) << "not cut ahead: " << ::testing::PrintToString(uncut);
}

}  // namespace
