/*
 * Checks when three relay components raise their scene events: at once, after a delay, or only
 * under a stored sound switch. RelayWorld holds a scene and a list of names, and each listener
 * added by Record appends its name to that list. A test attaches its listeners, activates an
 * object or calls the relay, runs frames with Advance and compares what Take returns. Take also
 * empties the list, so each check sees only the events raised since the previous one.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "services/CustomEvent.h"
#include "services/EventController.h"
#include "services/OnEnableEvent.h"
#include "ui/SoundController.h"

namespace {

using Strings = std::vector<std::string>;

constexpr double kFrame = 0.01;

// A scene and the names of the events raised in it, in order.
class RelayWorld {
 public:
  RelayWorld() { engine::Platform::SetPrefs(engine::Preferences::OpenInMemory()); }

  void Advance(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame count; a quotient such as 0.48 / 0.01
    // could otherwise fall just under 48 and lose a frame.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) scene.Frame(kFrame);
  }
  void Record(SceneEvent<>& event, std::string name) {
    event.AddListener([this, name = std::move(name)] { raised.push_back(name); });
  }
  Strings Take() { return std::exchange(raised, {}); }
  // An inactive object carrying a T.
  template <class T>
  T& MakeInactive(const std::string& name) {
    auto object = scene.CreateObject(name);
    // Deactivated before the component is added, so the first activation comes from the test
    // itself, after its listeners are attached.
    object->SetActive(false);
    return object->AddComponent<T>();
  }

  Strings raised;  // outlives the scene that raises into it
  engine::Scene scene;
};

TEST(EventControllerTest, ActivationRaisesOnEnabledAtOnceOrAfterItsDelay) {
  struct Case {
    float delay;
    bool atOnce;
  };
  // Zero and negative delays both raise within SetActive, before any frame runs. With 0.5 s
  // nothing has come after 0.48 s, and the event is there by 0.51 s.
  for (const Case& c : {Case{0.5f, false}, Case{0, true}, Case{-1, true}}) {
    SCOPED_TRACE(c.delay);
    RelayWorld world;
    auto& relay = world.MakeInactive<EventController>("Relay");
    world.Record(relay.OnEnabled.Events, "OnEnabled");
    relay.OnEnabled.delay = c.delay;
    relay.object().SetActive(true);
    EXPECT_EQ(world.Take().size(), c.atOnce ? 1u : 0u);
    world.Advance(0.48);
    EXPECT_TRUE(world.Take().empty());
    world.Advance(0.03);
    EXPECT_EQ(world.Take().size(), c.atOnce ? 0u : 1u);

    // Every activation raises it again.
    relay.object().SetActive(false);
    relay.object().SetActive(true);
    world.Advance(0.51);
    EXPECT_EQ(world.Take(), (Strings{"OnEnabled"}));
  }
}

TEST(EventControllerTest, EachCustomRequestWithinTheDelayRaisesTheEventOnce) {
  RelayWorld world;
  auto& relay = world.scene.CreateObject("Relay")->AddComponent<EventController>();
  world.Record(relay.OnCustomEvent.Events, "Custom");
  relay.OnCustomEvent.delay = 0.5f;
  // The requests fall at 0, 0.1 and 0.2 s, so they come due at 0.5, 0.6 and 0.7 s. The loop ends
  // at 0.3 s; the next 0.21 s reaches 0.51 and brings one event, and 0.2 s more reaches 0.71 and
  // brings the other two. A later request neither replaces nor postpones an earlier one.
  for (int i = 0; i < 3; ++i) {
    relay.InvokeCustomEvent();
    world.Advance(0.1);
  }
  EXPECT_TRUE(relay.IsInvoking("OnDelayedStartCustom"));
  EXPECT_TRUE(world.Take().empty());
  world.Advance(0.21);
  EXPECT_EQ(world.Take().size(), 1u);
  world.Advance(0.2);
  EXPECT_EQ(world.Take().size(), 2u);
  EXPECT_FALSE(relay.IsInvoking("OnDelayedStartCustom"));

  relay.OnCustomEvent.delay = 0;
  relay.InvokeCustomEvent();
  EXPECT_EQ(world.Take(), (Strings{"Custom"}));
}

class CustomEventTest : public ::testing::Test, public RelayWorld {
 protected:
  // The sound manager with its stored switch, and an inactive CustomEvent.
  CustomEvent& Make(int soundStored) {
    // Stored before the controller is added, so the value is in place whenever the controller
    // first reads it.
    engine::Platform::prefs().SetInt("PlayerPrefs_SoundsEnable", soundStored);
    sound = scene.CreateObject("Sound")->AddComponent<SoundController>().ref<SoundController>();
    auto& relay = MakeInactive<CustomEvent>("Relay");
    Record(relay.events, "events");
    Record(relay.OnEnableEvents, "OnEnableEvents");
    Record(relay.OnDisableEvents, "OnDisableEvents");
    Record(relay.StartEvent, "StartEvent");
    Record(relay.StartDependedSoundEvent, "StartDependedSoundEvent");
    return relay;
  }
  engine::Ref<SoundController> sound;
};

TEST_F(CustomEventTest, TheStartRaisesTheSoundEventOnlyWhileSoundIsOn) {
  for (int stored : {1, 0}) {
    SCOPED_TRACE(stored);
    CustomEvent& relay = Make(stored);
    relay.object().SetActive(true);
    Advance(kFrame);
    Strings expected{"OnEnableEvents", "StartEvent"};
    if (stored) expected.push_back("StartDependedSoundEvent");
    EXPECT_EQ(Take(), expected);
    // Both objects go before the next pass, so the second relay meets only the sound controller
    // built from its own stored value. The last Take drops whatever the teardown raised.
    scene.Destroy(relay.object().ref());
    scene.Destroy(sound->object().ref());
    Advance(kFrame);
    Take();
  }
}

TEST_F(CustomEventTest,
       LaterActivationsRaiseOnlyTheirOwnEventsAndSoundTurnedOnLaterChangesNothing) {
  CustomEvent& relay = Make(0);
  relay.object().SetActive(true);
  Advance(kFrame);
  Take();
  // Sound was off at the start, so the sound event was skipped then. Switching it on and
  // reactivating does not make up for it, because the start events are not raised a second time.
  sound->SwitchSound(1);
  relay.object().SetActive(false);
  relay.object().SetActive(true);
  Advance(0.1);
  relay.doEvent();
  EXPECT_EQ(Take(), (Strings{"OnDisableEvents", "OnEnableEvents", "events"}));
}

TEST(OnEnableEventTest, EveryActivationRaisesTheEvent) {
  RelayWorld world;
  auto& relay = world.MakeInactive<OnEnableEvent>("Relay");
  world.Record(relay.OnEnableEv, "OnEnableEv");
  for (int i = 0; i < 2; ++i) {
    relay.object().SetActive(true);
    world.Advance(kFrame);
    relay.object().SetActive(false);
  }
  EXPECT_EQ(world.Take(), (Strings{"OnEnableEv", "OnEnableEv"}));
}

}  // namespace
