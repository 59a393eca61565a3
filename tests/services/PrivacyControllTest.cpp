/*
 * Plays starts of the game against the consent panel and its policy link, with in-memory
 * preferences, a fixed policy address in the settings and a device that records opened addresses.
 * The fixture installs these three, and a PrivacyWorld then builds the panel and the gate on top,
 * so stored consent carries over from one world to the next within a test. The gated path runs
 * from the link to the gate, through a full hold to EndTimerEvent, and on to OpenPolycy, which
 * opens the address.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/HeadlessDevice.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TestDevice.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIDriver.h"
#include "services/GateHoldHandler.h"
#include "services/ParentalGateController.h"
#include "services/PrivacyControll.h"

namespace {

constexpr double kFrame = 0.01;
constexpr const char* kAccepted = "plPref_AcceptPrivacy";
// Has to equal the address in the fixture's settings text.
constexpr const char* kPolicy = "https://spinbolt.example/privacy";

// The consent panel with its policy link, and the parental gate it opens,
// wired as the scene wires them. Each world is one start of the game; the
// preferences last from one to the next.
class PrivacyWorld {
 public:
  // With no argument the address comes from the setting, which has filled PrivacyURL by the time
  // the constructor ends, before a frame has run.
  explicit PrivacyWorld(std::string sceneUrl = {}) {
    engine::Scene::BuildScope scope(scene);
    auto canvas = engine::CreateCanvas(scene, "PrivacyCanvas").object().ref();
    auto& panel = engine::CreateImage(canvas, "PrivacyPanel");
    auto& gatePanel = engine::CreateImage(canvas, "ParentalGate");
    gatePanel.rectTransform()->Stretch();
    auto& button = engine::CreateImage(gatePanel.object().ref(), "GateHoldButton");
    auto& g = gatePanel.object().AddComponent<ParentalGateController>();
    button.object().AddComponent<GateHoldHandler>().gate = g.ref<ParentalGateController>();
    // The gate starts hidden, so a test that finds it active knows ShowURLWithGate opened it.
    gatePanel.object().SetActive(false);

    auto& p = panel.object().AddComponent<PrivacyControll>();
    p.Gate = gatePanel.object().ref();
    p.PrivacyURL = std::move(sceneUrl);
    g.EndTimerEvent.AddListener(p.ref<PrivacyControll>(), &PrivacyControll::OpenPolycy);
    privacy = p.ref<PrivacyControll>();
    gate = gatePanel.object().ref();
  }

  void Advance(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) scene.Frame(kFrame);
  }
  bool PanelShown() const { return privacy->object().activeSelf(); }

  engine::Scene scene;
  engine::Ref<PrivacyControll> privacy;
  engine::Ref<engine::Object> gate;
};

class PrivacyControllTest : public ::testing::Test {
 protected:
  PrivacyControllTest() {
    engine::Platform::SetPrefs(engine::Preferences::OpenInMemory());
    engine::Settings settings;
    settings.LoadText(R"({"privacy_policy_url": "https://spinbolt.example/privacy"})", "test");
    engine::Platform::SetSettings(std::move(settings));
    engine::Platform::SetDevice(std::make_unique<engine::testing::TestDevice>());
  }
  // Puts a headless device back, so the recording one and its list do not reach later tests.
  ~PrivacyControllTest() override {
    engine::Platform::SetDevice(std::make_unique<engine::HeadlessDevice>());
  }
  // The cast is unchecked and relies on the fixture's constructor having installed a TestDevice.
  static const std::vector<std::string>& Opened() {
    return static_cast<engine::testing::TestDevice&>(engine::Platform::device()).openedUrls;
  }
};

// Consent counts when it is exactly 1; 0 and 7 show the panel just as an absent key does.
TEST_F(PrivacyControllTest, ThePanelShowsAtStartUnlessTheStoredConsentIsOne) {
  struct Case {
    std::optional<int> stored;
    bool shown;
  };
  for (const Case& c : {Case{std::nullopt, true}, Case{1, false}, Case{0, true}, Case{7, true}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    // The cases share the fixture's preferences, so a value left by the previous one has to go
    // first.
    engine::Platform::prefs().DeleteAll();
    if (c.stored) engine::Platform::prefs().SetInt(kAccepted, *c.stored);
    PrivacyWorld world;
    world.Advance(kFrame);
    EXPECT_EQ(world.PanelShown(), c.shown);
  }
}

TEST_F(PrivacyControllTest, AcceptingStoresTheConsentAndHidesThePanelAtEveryLaterStart) {
  {
    // The inner scope ends this world before the second starts, so the consent reaches the later
    // one through the preferences.
    PrivacyWorld first;
    first.Advance(kFrame);
    first.privacy->AcceptPrivacy();
    EXPECT_EQ(engine::Platform::prefs().GetInt(kAccepted), 1);
    EXPECT_FALSE(first.PanelShown());
  }
  PrivacyWorld later;
  later.Advance(kFrame);
  EXPECT_FALSE(later.PanelShown());
}

TEST_F(PrivacyControllTest, WithoutTheGateThePolicyLinkOpensTheAddressAtOnce) {
  PrivacyWorld world;
  world.Advance(kFrame);
  world.privacy->NeedGate = false;
  world.privacy->ShowURLWithGate();
  EXPECT_EQ(Opened(), (std::vector<std::string>{kPolicy}));
  EXPECT_FALSE(world.gate->activeSelf());
}

TEST_F(PrivacyControllTest, ThePolicyLinkOpensTheGateAndAFullHoldOpensThePolicyOnce) {
  PrivacyWorld world;
  world.Advance(kFrame);
  world.privacy->ShowURLWithGate();
  EXPECT_TRUE(world.gate->activeSelf());
  EXPECT_TRUE(Opened().empty());
  auto frame = [&] { world.scene.Frame(kFrame); };
  // Released at 4.9 seconds, the hold opens nothing. The second one lasts 8 seconds, past the
  // point where the gate ends its timer, and the address is still opened just once.
  ASSERT_EQ(engine::HoldWidget(world.scene, "GateHoldButton", 4.9f, frame), "");
  EXPECT_TRUE(Opened().empty());
  ASSERT_EQ(engine::HoldWidget(world.scene, "GateHoldButton", 8, frame), "");
  EXPECT_EQ(Opened(), (std::vector<std::string>{kPolicy}));
}

TEST_F(PrivacyControllTest, TheSceneAddressWinsOverTheSetting) {
  PrivacyWorld fromSetting;
  EXPECT_EQ(fromSetting.privacy->PrivacyURL, kPolicy);
  PrivacyWorld fromScene("https://example.org/policy");
  EXPECT_EQ(fromScene.privacy->PrivacyURL, "https://example.org/policy");
}

}  // namespace
