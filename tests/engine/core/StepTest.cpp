// The frame's steps: the physics world steps every physics step (one frame
// of 0.01 s), FixedUpdate runs every fixed step (0.02 s) after the physics
// step that ends it, and both keep to game seconds whatever the frames are.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
namespace {

// Stands for the physics world: logs each step it is given.
struct StepLog : SceneSystem {
  explicit StepLog(Scene&) {}
  void FixedStep(Scene&, float dt) override {
    ++steps;
    if (log) log->push_back("physics " + std::to_string(dt).substr(0, 4));
  }
  std::vector<std::string>* log = nullptr;
  int steps = 0;
};

struct FixedLog : Component {
  explicit FixedLog(std::vector<std::string>* log) : log_(log) {}
  void FixedUpdate() override {
    log_->push_back("fixed " + std::to_string(scene().time().deltaTime).substr(0, 4));
  }
  void Update() override { log_->push_back("update"); }
  std::vector<std::string>* log_;
};

TEST(StepTest, APhysicsStepEveryFrameAndFixedUpdateAfterEverySecond) {
  Scene scene;
  std::vector<std::string> log;
  scene.System<StepLog>().log = &log;
  scene.CreateObject("o")->AddComponent<FixedLog>(&log);
  for (int i = 0; i < 4; ++i) scene.Frame(0.01);
  EXPECT_EQ(log, (std::vector<std::string>{"physics 0.01", "update", "physics 0.01", "fixed 0.02",
                                           "update", "physics 0.01", "update", "physics 0.01",
                                           "fixed 0.02", "update"}));
}

TEST(StepTest, StepsKeepToGameSecondsWhateverTheFrames) {
  struct Case {
    double frame;
    int frames;
  };
  for (const Case c : {Case{0.01, 100}, Case{1.0 / 60, 60}, Case{0.004, 250}, Case{0.05, 20}}) {
    SCOPED_TRACE(c.frame);
    Scene scene;
    auto& steps = scene.System<StepLog>();
    std::vector<std::string> log;
    scene.CreateObject("o")->AddComponent<FixedLog>(&log);
    for (int i = 0; i < c.frames; ++i) scene.Frame(c.frame);
    EXPECT_EQ(steps.steps, 100);
    EXPECT_EQ(std::count(log.begin(), log.end(), "fixed 0.02"), 50);
  }
}

// Stands for the interface: notes where the frame stands when it takes the input.
struct InputLog : SceneSystem {
  explicit InputLog(Scene&) {}
  void OnInput(Scene& scene) override {
    log->push_back(scene.framePart() == Scene::FramePart::Early ? "input, early" : "input, ?");
  }
  std::vector<std::string>* log = nullptr;
};

struct PartLog : Component {
  explicit PartLog(std::vector<std::string>* log) : log_(log) {}
  void Update() override {
    log_->push_back(scene().framePart() == Scene::FramePart::Late ? "update, late" : "update, ?");
  }
  std::vector<std::string>* log_;
};

TEST(StepTest, AnActionAskedForBetweenFramesRunsOnceAfterTheNextFramesInput) {
  Scene scene;
  std::vector<std::string> log;
  scene.System<InputLog>().log = &log;
  scene.CreateObject("o")->AddComponent<PartLog>(&log);
  scene.Frame(0.01);
  EXPECT_EQ(scene.framePart(), Scene::FramePart::Between);
  scene.AtNextInput([&] {
    log.push_back("action at " + std::to_string(scene.time().time).substr(0, 4));
    scene.AtNextInput([&] { log.push_back("asked from an action"); });
  });
  log.clear();
  scene.Frame(0.01);
  scene.Frame(0.01);
  EXPECT_EQ(log,
            (std::vector<std::string>{"input, early", "action at 0.02", "update, late",
                                      "input, early", "asked from an action", "update, late"}));
}

}  // namespace
}  // namespace engine
