// Lines of a driver script, played against the game's scene. A frame is real
// for the first few hundred of an input and only counted after that, so that
// `wait 86400` costs little and every input ends.
//
// Building the game's scene costs most of an input: one scene plays a run of
// inputs in a row, as one long session, before a fresh one is built. A fault
// may then need the inputs before the one that shows it; the sanitizer's
// report names the fault either way, and an input replayed alone plays on a
// fresh scene.
#include <sstream>

#include "Harness.h"
#include "app/DriverHost.h"
#include "app/GameScene.h"
#include "app/ScriptDriver.h"
#include "engine/platform/WallClock.h"

namespace {

class CountingHost : public app::DriverHost {
 public:
  CountingHost() { Build(1); }
  engine::Scene& scene() override { return *scene_; }
  void RunFrame() override {
    if (++frames_ <= kRealFrames) scene_->Frame(0.01);
  }
  void NextInput() { frames_ = 0; }
  bool WriteShot(const std::string&, engine::Vec2, std::string& error) override {
    error = "no pictures here";
    return false;
  }
  bool MoveWallClock(double seconds) override { return engine::WallClock::MoveSeconds(seconds); }
  nlohmann::json State() override { return hooks_->State(*scene_); }
  bool SetAutoplay(bool) override { return true; }
  engine::Vec2 DefaultTapPoint() const override { return hooks_->DefaultTapPoint(); }
  void FocusLost() override { hooks_->OnFocusLost(*scene_); }
  void StartOver(uint64_t seed, const std::function<void()>& between) override {
    scene_.reset();
    if (between) between();
    hooks_ = std::make_unique<app::GameScene>(scene::Advertising::Replayed);
    Build(seed);
  }

 private:
  void Build(uint64_t seed) {
    scene_ = std::make_unique<engine::Scene>(seed);
    engine::Scene::BuildScope scope(*scene_);
    hooks_->Build(*scene_);
  }

  static constexpr long kRealFrames = 300;
  std::unique_ptr<app::GameScene> hooks_ = std::make_unique<app::GameScene>();
  std::unique_ptr<engine::Scene> scene_;
  long frames_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr int kInputsPerScene = 32;
  fuzz::QuietOnce();
  // Kept to the end of the process: a scene destroyed after the platform's
  // services would outlive them.
  static CountingHost* host = nullptr;
  static int played = 0;
  if (played++ % kInputsPerScene == 0) {
    delete host;
    engine::Platform::prefs().DeleteAll();
    engine::WallClock::SetOffsetSeconds(0);
    host = new CountingHost();
  }
  host->NextInput();
  std::ostringstream out;
  app::ScriptDriver driver(*host, out);
  std::istringstream script(fuzz::Text(data, size));
  driver.Run(script);
  return 0;
}
