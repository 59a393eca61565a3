// The attention animation of a button until its first use, remembered in the
// preferences store across restarts.
#include "ui/HoverButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/ui/UIBuild.h"

namespace {

const char* const kKey = "hover_shop";

class HoverWorld : public ::testing::Test {
 protected:
  // A new store for each test; within a test it outlives the scenes, as it would outlive a
  // restart.
  HoverWorld() { engine::Platform::SetPrefs(engine::Preferences::OpenInMemory()); }

  // The program starts (again): a shop button whose pulse the scene enabled or not.
  void Start(bool sceneEnabled = true) {
    // The old scene goes first, so only the store links one start to the next. The raw pointers
    // below belong to the current scene and are set anew by each Start, so do not keep copies of
    // them across a call.
    scene.reset();
    scene = std::make_unique<engine::Scene>(1);
    {
      engine::Scene::BuildScope build(*scene);
      auto canvas = engine::CreateCanvas(*scene, "Menu").object().ref();
      button = &engine::CreateButton(canvas, "ShopButton", "Shop");
      pulse = &button->object().AddComponent<engine::Animator>();
      pulse->AddState(engine::Clip("Pulse", 1).Loop());
      pulse->SetDefaultState("Pulse");
      // Plays the part of the scene's saved setting, which HoverButton may then override in the
      // first frame.
      pulse->SetEnabled(sceneEnabled);
      hover = &button->object().AddComponent<HoverButton>();
      hover->PlPref = kKey;
      hover->anim = pulse->ref<engine::Animator>();
      // The press reaches HoverButton only through this listener.
      button->onClick.AddListener(hover->ref<HoverButton>(), &HoverButton::DisableAnim);
    }
    scene->Frame(0.01);
  }
  // An absent key is not the same as a stored 0: the first start finds no key and must leave a 0
  // behind.
  std::optional<int> Stored() const {
    auto& store = engine::Platform::prefs();
    if (!store.HasKey(kKey)) return std::nullopt;
    return store.GetInt(kKey);
  }

  std::unique_ptr<engine::Scene> scene;
  engine::Button* button = nullptr;
  engine::Animator* pulse = nullptr;
  HoverButton* hover = nullptr;
};

TEST_F(HoverWorld, TheStoredValueDecidesThePulseAtStart) {
  struct Case {
    std::optional<int> stored;
    bool sceneEnabled;
    bool animating;
    int storedAfter;
  };
  // The scene's choice counts only when a value other than 1 is stored: 0 keeps an enabled pulse
  // on and a disabled one off, while 1 turns off even an enabled one.
  const Case cases[] = {
      {std::nullopt, false, true, 0},  // first time: on, whatever the scene said
      {std::nullopt, true, true, 0},
      {1, true, false, 1},
      {0, true, true, 0},  // other values leave the scene's choice
      {0, false, false, 0},
      {2, false, false, 2},
  };
  for (const Case& c : cases) {
    // The trace shows -1 for an absent value.
    SCOPED_TRACE(c.stored ? *c.stored : -1);
    engine::Platform::prefs().DeleteAll();
    if (c.stored) engine::Platform::prefs().SetInt(kKey, *c.stored);
    Start(c.sceneEnabled);
    EXPECT_EQ(pulse->enabled(), c.animating);
    EXPECT_EQ(Stored(), c.storedAfter);
  }
}

TEST_F(HoverWorld, AfterThePressTheButtonStaysStillOnEveryLaterStart) {
  Start();
  ASSERT_TRUE(pulse->enabled());
  ASSERT_TRUE(pulse->IsPlaying());
  ASSERT_TRUE(button->Click());
  EXPECT_FALSE(pulse->enabled());
  EXPECT_FALSE(pulse->IsPlaying());
  EXPECT_EQ(Stored(), 1);

  for (int restart = 0; restart < 2; ++restart) {
    // The scene enables the pulse each time, so only the stored 1 can be keeping it off.
    Start(true);
    EXPECT_FALSE(pulse->enabled()) << restart;
    EXPECT_EQ(Stored(), 1);
  }
}

}  // namespace
