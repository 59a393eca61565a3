// A world-space push button pressed through the pointer: a sprite's collider
// under the main camera, and a target object that answers by name.
#include "ui/SimpleButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "game/GameFixture.h"

namespace {

// The three coordinates differ and none is zero, so a button put back at the origin or shifted on
// the wrong axis fails the comparison.
constexpr engine::Vec3 kRest{1, 2, 0.5f};

// Answers "Pressed" with or without the sender's object.
struct Receiver : engine::Component {
  int calls = 0;
  std::weak_ptr<engine::Object> sender;
  void Pressed(std::weak_ptr<engine::Object> from) {
    ++calls;
    sender = std::move(from);
  }
  // The table is built once and chained to the one of Component, so "Pressed" is added to the
  // inherited operations instead of replacing them.
  const engine::OperationTable& Operations() const override {
    static const engine::OperationTable table = engine::OperationTable::Of<Receiver>(
        {{"Pressed", engine::Op(&Receiver::Pressed)}}, &Component::Operations());
    return table;
  }
};

// A button and its receiver share one scene. Tests drive them through Press(), Pointer() and
// Release(), which each run a frame, so results can be read right after the call.
class SimpleButtonWorld : public ::testing::Test {
 protected:
  SimpleButtonWorld() {
    // The flag is static and outlives a test, so a press remembered from the previous one has to
    // be cleared here.
    SimpleButton::isSimpleButtonPressed = false;
    camera = &scene.CreateObject("Camera")->AddComponent<engine::Camera>();
    auto object = scene.CreateObject("SoundButton");
    object->transform().localPosition = kRest;
    object->AddComponent<engine::BoxCollider2D>().SetSize({1, 1});
    button = &object->AddComponent<SimpleButton>();
    button->ClickEvent.AddListener([this] { ++clicks; });
    receiver = &scene.CreateObject("Target")->AddComponent<Receiver>();
    button->messageTarget = receiver->object().ref();
    button->message = "Pressed";
    scene.Frame(0.01);
  }

  // Pressed and released are raised only when the held state changes. A second call with down
  // still true is therefore a drag, not another press. The frame at the end lets the button react
  // before the call returns.
  void Pointer(engine::Vec2 world, bool down) {
    auto& input = scene.input();
    input.pointerPosition = camera->WorldToScreen(world);
    if (down && !input.pointerHeld) input.pointerPressed = true;
    if (!down && input.pointerHeld) input.pointerReleased = true;
    input.pointerHeld = down;
    scene.Frame(0.01);
  }
  void Press() { Pointer(kRest.xy(), true); }
  void Release(engine::Vec2 at = kRest.xy()) { Pointer(at, false); }
  engine::Vec3 Position() const { return button->transform().localPosition; }

  engine::Scene scene{2};
  engine::Camera* camera = nullptr;
  SimpleButton* button = nullptr;
  Receiver* receiver = nullptr;
  int clicks = 0;
};

TEST_F(SimpleButtonWorld, APressSinksTheButtonAndTheReleaseRestoresItExactly) {
  Press();
  EXPECT_FLOAT_EQ(Position().x, kRest.x);
  // The button sinks by 0.1, here from y = 2 to 1.9, which needs a float tolerance. After the
  // release the comparison is exact, so a rounding error from adding the offset back would fail.
  EXPECT_FLOAT_EQ(Position().y, kRest.y - 0.1f);
  EXPECT_EQ(Position().z, kRest.z);
  EXPECT_TRUE(SimpleButton::isSimpleButtonPressed);

  Release();
  EXPECT_EQ(Position(), kRest);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(receiver->calls, 1);
}

TEST_F(SimpleButtonWorld, ATurnedButtonSinksAlongItsOwnDownAxis) {
  // Turned by 90 degrees, the button's down axis is +x, so it sinks from (1, 2) to (1.1, 2)
  // instead of lowering y.
  button->transform().localRotation = 90;  // its up points to -x
  Press();
  EXPECT_NEAR(Position().x, kRest.x + 0.1f, 1e-6f);
  EXPECT_NEAR(Position().y, kRest.y, 1e-6f);
  Release();
  EXPECT_EQ(Position(), kRest);
}

TEST_F(SimpleButtonWorld, ThePressIsRememberedForAShortTailAfterTheRelease) {
  // A locked button must set the flag too, since the pointer was still used on it. Release() runs
  // a frame itself, so the flag outlasts that frame and one more, and is gone two frames later.
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked);
    button->isLocked = locked;
    Press();
    Release();
    EXPECT_TRUE(SimpleButton::isSimpleButtonPressed);
    scene.Frame(0.01);
    EXPECT_TRUE(SimpleButton::isSimpleButtonPressed);
    scene.Frame(0.01);
    scene.Frame(0.01);
    EXPECT_FALSE(SimpleButton::isSimpleButtonPressed);
  }
}

TEST_F(SimpleButtonWorld, AClickSendsTheMessageAndRaisesTheEventUnlessLocked) {
  struct Case {
    bool locked;
    std::string message;
    bool includeSender;
    bool target;
    int messages;
    bool senderIsButton;
    int events;
    bool moved;
  };
  // Movement and ClickEvent depend on the lock alone: the four unlocked rows move and raise one
  // event whether or not a message arrives. A missing target drops just the message, and the
  // locked row does nothing at all.
  const Case cases[] = {
      {false, "Pressed", false, true, 1, false, 1, true},
      {false, "Pressed", true, true, 1, true, 1, true},
      {false, "", true, true, 0, false, 1, true},
      {false, "Pressed", false, false, 0, false, 1, true},
      {true, "Pressed", true, true, 0, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.locked ? "locked " : "") + "'" + c.message + "'");
    // The cases share one fixture, so counts and sender left by the previous row have to be
    // cleared first.
    clicks = receiver->calls = 0;
    receiver->sender.reset();
    button->isLocked = c.locked;
    button->message = c.message;
    button->includeSender = c.includeSender;
    button->messageTarget = c.target ? receiver->object().ref() : engine::Ref<engine::Object>();
    Press();
    EXPECT_EQ(Position() != kRest, c.moved);
    Release();
    EXPECT_EQ(Position(), kRest);
    EXPECT_EQ(receiver->calls, c.messages);
    // A sender that was not passed leaves the weak pointer empty, and lock() then gives null.
    EXPECT_EQ(receiver->sender.lock().get(), c.senderIsButton ? &button->object() : nullptr);
    EXPECT_EQ(clicks, c.events);
  }
}

TEST_F(SimpleButtonWorld, DraggingOffTheColliderRestoresWithoutAClick) {
  Press();
  // The pointer goes to x = 3, two units from the centre of a collider one unit wide, while still
  // held. The release then happens off the button, which puts it back but counts as no click.
  Pointer({kRest.x + 2, kRest.y}, true);
  Release({kRest.x + 2, kRest.y});
  EXPECT_EQ(Position(), kRest);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(receiver->calls, 0);
}

TEST_F(SimpleButtonWorld, UnfreezByNameUnlocksTheButton) {
  testing_world::LogCapture log;
  button->isLocked = true;
  button->object().SendMessage("Unfreez");
  EXPECT_FALSE(button->isLocked);
  EXPECT_TRUE(log.Has("Unfreez"));

  button->isLocked = true;
  // The delayed call is due after 0.05 s. One frame of 0.01 s leaves the button locked, and five
  // more bring the total to 0.06 s, past the delay.
  button->Invoke("Unfreez", 0.05f);
  scene.Frame(0.01);
  EXPECT_TRUE(button->isLocked);
  for (int i = 0; i < 5; ++i) scene.Frame(0.01);
  EXPECT_FALSE(button->isLocked);
  Press();
  Release();
  EXPECT_EQ(clicks, 1);
}

// Unlocked while held down, the button comes back to its rest on release
// instead of jumping to a position it never stored.
TEST_F(SimpleButtonWorld, ALockChangedDuringAPressNeverLeavesItOutOfPlace) {
  // The lock at the press decides whether the button sinks, and the lock at the release decides
  // whether it clicks. Here nothing sank, so there is nothing to restore, yet the click counts.
  button->isLocked = true;
  Press();
  button->isLocked = false;
  Release();
  EXPECT_EQ(Position(), kRest);
  EXPECT_EQ(clicks, 1) << "unlocked by the time of the click";

  Press();
  // The reverse order: the button has already sunk, so it must be restored although the lock now
  // suppresses the click and the count stays at 1.
  button->isLocked = true;
  Release();
  EXPECT_EQ(Position(), kRest);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
