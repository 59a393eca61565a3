// The speaker on the play field: a press flips the sound as the settings'
// switch does, and is no shot.
#include "scene/SoundToggle.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/LevelController.h"
#include "scene/ui/InterfaceFixture.h"
#include "ui/SimpleButton.h"

namespace interface_test {
namespace {

// Adds a camera and the speaker to the interface world, then runs a frame before each test body.
// The camera is kept because taps need it to turn the speaker's world position into a screen
// point.
class SoundToggleWorld : public InterfaceWorld {
 protected:
  SoundToggleWorld() {
    {
      engine::Scene::BuildScope scope(scene);
      camera =
          scene.CreateObject("Main Camera")->AddComponent<engine::Camera>().ref<engine::Camera>();
    }
    Build();
    {
      engine::Scene::BuildScope scope(scene);
      scene::BuildSoundToggle(scene, parts);
    }
    Frame();
  }
  // One tap takes two frames, the pointer going down in the first and up in the second.
  void TapTheSpeaker() {
    auto& input = scene.input();
    input.pointerPosition = camera->WorldToScreen(scene::kSoundTogglePosition);
    input.pointerHeld = input.pointerPressed = true;
    Frame();
    input.pointerHeld = false;
    input.pointerReleased = true;
    Frame();
  }
  engine::SpritePtr Shown() const {
    auto speaker = scene.Find("SoundToggleSpeaker", true);
    return speaker->GetComponent<engine::SpriteRenderer>()->sprite;
  }

  engine::Ref<engine::Camera> camera;
};

TEST_F(SoundToggleWorld, APressFlipsTheSoundLikeTheSettingsSwitchAndFiresNoArrow) {
  Press("PlayButton");
  Run(1.5);
  game->Playing(true);
  ASSERT_TRUE(game->level);
  int shots = 0;
  // Attached once the level is running, so only shots from here on are counted.
  game->level->OnShotEvent.AddListener([&] { ++shots; });
  auto* look = scene.Find("SoundToggle", true)->GetComponent<SoundToggleIcon>();
  ASSERT_TRUE(look);
  EXPECT_EQ(Shown(), look->on);

  struct Step {
    bool heard;
    // A float to match the switch's value; the stored preference is an int, and 0 and 1 are exact
    // in both.
    float stored;
  };
  // The sound starts on, so the first tap must turn it off and the second on again. After each,
  // the controller, the stored preference, the settings' switch and the picture must agree.
  for (const Step step : {Step{false, 0}, Step{true, 1}}) {
    TapTheSpeaker();
    EXPECT_EQ(sound->EnableSound, step.heard);
    EXPECT_EQ(engine::Platform::prefs().GetInt("PlayerPrefs_SoundsEnable"), step.stored);
    EXPECT_FLOAT_EQ(parts.soundSwitch->value(), step.stored);
    EXPECT_EQ(Shown(), step.heard ? look->on : look->off);
  }
  EXPECT_EQ(shots, 0) << "a press on the speaker is no shot";
  Run(0.05);
  EXPECT_FALSE(SimpleButton::isSimpleButtonPressed) << "released";
}

// Changed in the settings, the speaker on the field follows.
TEST_F(SoundToggleWorld, TheSpeakerShowsASwitchMadeInTheSettings) {
  // Calls the settings' handler directly, without a pointer press. Since the sound starts on, one
  // switch must leave the off picture showing.
  parts.soundLabel->OnClickSwitch(*parts.soundSwitch);
  Frame();
  EXPECT_EQ(Shown(), scene.Find("SoundToggle", true)->GetComponent<SoundToggleIcon>()->off);
}

}  // namespace
}  // namespace interface_test
