#pragma once
// A push button made of a sprite and a collider in the world: it sinks a
// little while pressed, springs back on release, and a completed click calls
// an operation by name on a target object and raises ClickEvent (and tells
// the scene's UIClicks, as every button's click does).
#include <string>

#include "common/SceneEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

class SimpleButton : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr const char* kTypeName = "SimpleButton";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kSink = 0.1f;          // world units down while pressed
  static constexpr float kPressedTail = 0.03f;  // seconds the press is remembered

  engine::Ref<engine::Object> messageTarget;  // optional
  std::string message;                        // operation on messageTarget; empty sends none
  // True from a press on any simple button until shortly after its release.
  static inline bool isSimpleButtonPressed = false;
  bool isLocked = false;       // a locked button neither moves nor sends
  bool includeSender = false;  // the message carries this button's object
  SceneEvent<> ClickEvent;

  void Awake() override;
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;
  void OnPointerClick(const engine::PointerEvent&) override;

  const engine::OperationTable& Operations() const override;

 private:
  void ClearState();
  void Unfreez();
  void Restore();

  engine::Vec3 prevY;
  bool sunk_ = false;  // moved down by a press and not yet back
};
