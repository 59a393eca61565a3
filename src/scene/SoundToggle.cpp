/*
 * Builds a round button on the play field and keeps its speaker picture in step with the sound
 * setting. A click goes through the settings' own label and slider, not to the sound controller
 * directly. The icon component then reads the controller's state on each update and picks the
 * picture, so the click handler never touches the sprite.
 */
#include "scene/SoundToggle.h"

#include "common/SingletonObj.h"
#include "engine/core/Object.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "scene/art/Interface.h"
#include "scene/ui/Interface.h"
#include "ui/SimpleButton.h"
#include "ui/SoundController.h"
#include "ui/SwitchControll.h"

void SoundToggleIcon::Update() {
  SoundController* sound = SingletonObj<SoundController>::Instance();
  // Without a sound controller the speaker shows as on.
  const bool heard = !sound || sound->EnableSound;
  if (auto shown = icon) shown->sprite = heard ? on : off;
}

namespace scene {

namespace {
constexpr int kLayer = 5;  // above the level's art, like its other overlays
constexpr float kIconPx = 44;
}  // namespace

void BuildSoundToggle(engine::Scene& scene, const InterfaceParts& parts) {
  auto toggle = scene.CreateObject("SoundToggle");
  toggle->transform().localPosition = {kSoundTogglePosition.x, kSoundTogglePosition.y, 0};
  auto& plate = toggle->AddComponent<engine::SpriteRenderer>();
  plate.sprite = art::RoundButton(kSoundTogglePlate, art::ButtonColor::Blue);
  plate.sortingLayer = kLayer;
  // A sensor: what flies about the field passes through it.
  auto& area = toggle->AddComponent<engine::CircleCollider2D>();
  area.SetRadius(kSoundToggleRadius);
  area.SetTrigger(true);

  auto speaker = scene.CreateObject("SoundToggleSpeaker", toggle);
  speaker->transform().localPosition = {0, 0.03f, 0};
  auto& icon = speaker->AddComponent<engine::SpriteRenderer>();
  icon.sortingLayer = kLayer;
  // Same layer as the plate, so this order keeps the speaker in front of it.
  icon.orderInLayer = 1;
  auto& look = toggle->AddComponent<SoundToggleIcon>();
  look.icon = icon.ref<engine::SpriteRenderer>();
  look.on = art::Icon(art::IconKind::SpeakerOn, kIconPx);
  look.off = art::Icon(art::IconKind::SpeakerOff, kIconPx);
  // Gives the speaker a picture before its first Update, which then corrects it if the sound is
  // off.
  icon.sprite = look.on;

  // Its click sounds as every button's does (UIClicks).
  auto& button = toggle->AddComponent<SimpleButton>();
  // Copied so that the listener holds its own reference: `parts` is only borrowed for this call,
  // while the clicks come later. The check inside skips the click if the slider is gone.
  const auto slider = parts.soundSwitch;
  button.ClickEvent.AddListener(parts.soundLabel, [slider](SwitchControll& label) {
    if (auto s = slider) label.OnClickSwitch(*s);
  });
}

}  // namespace scene
