#pragma once
// A scene with one canvas and a finger that presses, moves and lifts, one frame per step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UISystem.h"

namespace engine::test {

// Counts the gameplay taps the game would see in Update.
struct TapProbe : Component {
  int taps = 0;
  void Update() override { taps += scene().input().TapThisFrame(); }
};

class UIFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.01f;

  Scene scene;
  Canvas& canvas = CreateCanvas(scene, "Canvas");
  TapProbe& probe = scene.CreateObject("Probe")->AddComponent<TapProbe>();

  Ref<Object> root() { return canvas.object().ref(); }

  Button& MakeButton(const std::string& name, Rect at, const Ref<Object>& parent = {}) {
    Button& b = CreateButton(parent ? parent : root(), name, name);
    Place(b.object(), at);
    return b;
  }
  static void Place(Object& o, Rect at) { RectOf(o)->Anchor({0, 0}, {at.w, at.h}, {at.x, at.y}); }

  void Frame() { scene.Frame(kFrame); }
  void Down(Vec2 p) {
    scene.input().pointerPosition = p;
    scene.input().pointerPressed = scene.input().pointerHeld = true;
    Frame();
  }
  void Move(Vec2 p) {
    scene.input().pointerPosition = p;
    Frame();
  }
  void Up(Vec2 p) {
    scene.input().pointerPosition = p;
    scene.input().pointerHeld = false;
    scene.input().pointerReleased = true;
    Frame();
  }
  void Tap(Vec2 p) {
    Down(p);
    Up(p);
  }
};

// Counts the clicks of a button.
inline std::shared_ptr<int> CountClicks(Button& button) {
  auto count = std::make_shared<int>(0);
  button.onClick.AddListener([count] { ++*count; });
  return count;
}

}  // namespace engine::test
