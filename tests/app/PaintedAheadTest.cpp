// A run's first frames paint no picture of the play screen or of the first
// level: the menu has had the time to paint them beside its frames (in the
// browser, one frame's painting of them took up to 22 ms).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <unordered_set>

#include "app/HeadlessGame.h"
#include "engine/core/JobSystem.h"
#include "engine/core/Object.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIImage.h"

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

TEST(PaintedAhead, FirstFramesOfPlayPaintNoPicture) {
  app::HeadlessGame game("en", 3, true);
  engine::FrameRenderer renderer{std::make_unique<engine::RecordingBackend>()};
  std::unordered_set<uint64_t> shown;
  std::vector<std::string> unpainted;
  auto frame = [&] {
    game.session().RunFrame();
    Visit<engine::UIImage>(game.scene(), shown, unpainted);
    Visit<engine::SpriteRenderer>(game.scene(), shown, unpainted);
    renderer.Render(game.scene());
  };
  for (int i = 0; i < 300; ++i) frame();
  // Workers paint beside the frames; a slow machine may need more of them.
  for (int i = 0; i < 20000 && !engine::JobSystem::Shared().idle(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    frame();
  }
  unpainted.clear();  // the menu's own first showing paints its pictures

  ASSERT_EQ(game.Press("PlayButton"), "");
  for (int i = 0; i < 100; ++i) frame();
  EXPECT_TRUE(unpainted.empty()) << "painted on first showing: "
                                 << ::testing::PrintToString(unpainted);
}

}  // namespace
