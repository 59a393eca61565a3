// The settings: the sound switch and the language; the player's name is
// added below the card with the services.
#include "common/Languages.h"
#include "engine/core/Object.h"
#include "scene/ui/InterfacePages.h"
#include "scene/ui/UiKit.h"
#include "ui/LangTextUI.h"
#include "ui/SoundController.h"
#include "ui/SpeakerIcon.h"
#include "ui/SwitchControll.h"
#include "ui/SwitchLabelLanguage.h"
#include "ui/UIControllerHelper.h"
#include "ui/UIManagerLang.h"

using engine::Ref;
using engine::Vec2;
using namespace ui_kit;

namespace {

// The rows stack from the card's top: the switch from 44 to 128, the divider at 168, the language
// caption from 196 to 246, the chooser from 262 to 358 and the hint from 374 to 414. A change of
// height in one has to be carried through those below.
constexpr Vec2 kCard{620, 476};
constexpr Vec2 kSwitch{160, 84};
constexpr float kKnobInset = 7;
constexpr Vec2 kSwitchLabel{300, 84};
constexpr float kSoundRowTop = 44;
constexpr float kSpeaker = 60;

TextLook CardText(float size) {
  TextLook look;
  look.size = size;
  look.color = colors::kInk;
  look.align = engine::TextAlign::MiddleLeft;
  return look;
}

// A 0/1 slider drawn as an on/off switch. A press anywhere on it flips it
// (the slider's own dragging is switched off).
engine::Slider& BuildSwitch(PageContext& context, const Ref<engine::Object>& card) {
  engine::Slider& slider = engine::CreateSlider(card, "SoundSwitch", engine::Color::Rgb(0xc9c1da),
                                                colors::kSwitchOn, engine::Color::Rgb(0xffffff));
  slider.wholeNumbers = true;
  engine::RectOf(slider.object())->Anchor({1, 0}, kSwitch, {-40, kSoundRowTop});
  auto* track = slider.object().GetComponent<engine::UIImage>();
  track->sprite = ui_art::Flat(kSwitch, kSwitch.y / 2);
  // Takes the slider's second child for the area the handle slides in. This rests on the order in
  // which CreateSlider makes its children.
  const Ref<engine::Object> slideArea = slider.object().transform().children()[1];
  auto* fill = slider.fillRect->object().GetComponent<engine::UIImage>();
  fill->sprite = ui_art::Flat(kSwitch, kSwitch.y / 2);
  fill->raycastTarget = false;
  // 84 less an inset of 7 on both sides gives a knob of 70.
  const float knob = kSwitch.y - 2 * kKnobInset;
  // The ends are drawn in by the inset plus half a knob, 7 + 35 = 42, so the knob's centre travels
  // from 42 to 118 of the 160 and its rim stays 7 from the edge at either end.
  engine::RectOf(*slideArea)
      ->Stretch(kKnobInset + knob / 2, kKnobInset, kKnobInset + knob / 2, kKnobInset);
  slider.handleRect->sizeDelta = {knob, 0};
  auto* handle = slider.handleRect->object().GetComponent<engine::UIImage>();
  handle->sprite = ui_art::Disc(knob);
  // The slider still holds the value and draws it; the button added below takes the press, and
  // SwitchControll is given the slider to flip.
  slider.SetEnabled(false);

  auto& press = slider.object().AddComponent<engine::Button>();
  press.targetGraphic = track->ref<engine::Graphic>();
  auto& label = slider.object().AddComponent<SwitchControll>();
  const Ref<engine::Slider> switchRef = slider.ref<engine::Slider>();
  press.onClick.AddListener(label.ref<SwitchControll>(), [switchRef](SwitchControll& control) {
    if (auto s = switchRef) control.OnClickSwitch(*s);
  });
  // BuildSoundRow reads the label back from these parts right after this call, so they must be
  // filled before returning.
  context.parts.soundSwitch = switchRef;
  context.parts.soundLabel = label.ref<SwitchControll>();
  return slider;
}

// One of the switch's captions, hidden, in the box the label shows it in.
Ref<engine::UIText> SwitchCaption(PageContext& context, const Ref<engine::Object>& holder,
                                  const std::string& key) {
  engine::UIText& caption = Translated(context.texts, key, holder, key + "Caption", CardText(38));
  caption.rectTransform()->SetSize(kSwitchLabel);
  return caption.ref<engine::UIText>();
}

void BuildSoundRow(PageContext& context, const Ref<engine::Object>& card) {
  engine::UIImage& speaker =
      IconImage(card, "SoundIcon", art::IconKind::SpeakerOn, kSpeaker, colors::kInk);
  // Centres the speaker on the switch's height: 44 + (84 - 60) / 2 = 56.
  engine::RectOf(speaker.object())
      ->Anchor({0, 0}, {kSpeaker, kSpeaker}, {40, kSoundRowTop + (kSwitch.y - kSpeaker) / 2});
  engine::Slider& slider = BuildSwitch(context, card);
  auto& icon = speaker.object().AddComponent<SpeakerIcon>();
  icon.slider = slider.ref<engine::Slider>();
  icon.image = speaker.ref<engine::UIImage>();
  // The icon already drawn serves as the "on" picture; the "off" one is made in the same size and
  // ink, so that changing them does not shift or recolour the icon.
  icon.on = speaker.sprite;
  icon.off = art::Icon(art::IconKind::SpeakerOff, kSpeaker, colors::kInk);
  // Added after the listener in BuildSwitch that flips the value, because the icon has to be
  // refreshed from the new value and not the old one.
  slider.object().GetComponent<engine::Button>()->onClick.AddListener(icon.ref<SpeakerIcon>(),
                                                                      &SpeakerIcon::Refresh);
  SwitchControll& control = *context.parts.soundLabel.get();
  engine::UIText& shown = Label(card, "SoundSwitchLabel", CardText(38));
  // The label starts 16 past the speaker, which ends at 100, and runs to 416. The switch begins at
  // 620 - 40 - 160 = 420, so a wider label would run under it.
  engine::RectOf(shown.object())->Anchor({0, 0}, kSwitchLabel, {116, kSoundRowTop});
  control.Label = shown.ref<engine::UIText>();

  // Both captions come from the language table; the switch label copies one.
  engine::RectTransform& captions = engine::CreateRect(card, "SoundCaptions");
  // Kept on the card because BuildLanguageRow looks it up there to tell it of a new language.
  auto& language = card->AddComponent<SwitchLabelLanguage>();
  language.control = context.parts.soundLabel;
  language.slider = slider.ref<engine::Slider>();
  // Off is registered before on. The text book numbers its texts in the order they are added, and
  // a table of unnamed records is read by that number, so swapping these lines would swap the
  // words.
  language.offCaption = SwitchCaption(context, captions.object().ref(), "SoundOff");
  language.onCaption = SwitchCaption(context, captions.object().ref(), "SoundOn");
  // Hidden as a group; the captions are there only to be read from.
  captions.object().SetActive(false);
  shown.text = language.onCaption->text;
  // The variants are indexed like the slider's values: 0 is off, 1 is on.
  control.LabelVariants = {language.offCaption->text, language.onCaption->text};

  // Without a sound controller the row is still built, but the switch is not tied to the sound.
  if (auto sound = context.links.sound) {
    sound->switchSound = slider.ref<engine::Slider>();
    sound->controll = context.parts.soundLabel;
  }
}

void BuildLanguageRow(PageContext& context, const Ref<engine::Object>& card) {
  engine::UIImage& line =
      engine::CreateImage(card, "SettingsDivider", colors::kInk.WithAlpha(0.1f));
  line.raycastTarget = false;
  Place(line.object(), {540, 3}, 168);
  Place(
      Translated(context.texts, "LanguageCaption", card, "LanguageCaption", CardText(34)).object(),
      {540, 50}, 196);

  constexpr Vec2 kBox{540, 96};
  std::vector<std::string> names;
  // The options keep the order of Languages(), so an option's index is also the language's place
  // in that list.
  for (const Language& language : Languages()) names.push_back(language.name);
  engine::Dropdown& drop =
      engine::CreateDropdown(card, "LanguageDropdown", names, engine::Color::Rgb(0xece5f7), 38);
  drop.object().GetComponent<engine::UIImage>()->sprite = ui_art::Flat(kBox, 24);
  Place(drop.object(), kBox, 262);
  if (auto caption = drop.captionText) {
    caption->color = colors::kInk;
    caption->font = engine::kFontBold;
    caption->alignment = engine::TextAlign::MiddleLeft;
    caption->rectTransform()->Stretch(28, 4, 80, 4);
  }
  engine::UIImage& chevron =
      engine::CreateImage(drop.object().ref(), "LanguageChevron", colors::kInkSoft);
  chevron.sprite = ui_art::Chevron(44);
  // Lets a tap on the arrow through to the chooser beneath it.
  chevron.raycastTarget = false;
  engine::RectOf(chevron.object())->Anchor({1, 0.5f}, {44, 44}, {-24, 0});
  // The open list is a card of its own with rounded options in the caption's
  // bold letters, the chosen one marked.
  drop.itemHeight = 88;
  drop.itemGap = 8;
  drop.listPadding = 10;
  drop.listFont = engine::kFontBold;
  drop.itemAlignment = engine::TextAlign::MiddleLeft;
  drop.itemTextInset = 28;
  // Three languages give 88 * 3 + 2 * 10 = 284. The card is painted once at this height, so the
  // options must all be present by now, and the item height and padding must be set first.
  const float listHeight =
      drop.itemHeight * static_cast<float>(drop.options.size()) + 2 * drop.listPadding;
  drop.listSprite =
      art::Panel(kBox.x, listHeight, 28, colors::kPanel, colors::kPanelShade, colors::kPanelRim);
  // White leaves the painted card's own colours as they are, since the tint multiplies them.
  drop.listColor = engine::Color::Rgb(0xffffff);
  // The padding on both sides and the gap are taken off the box: 540 - 20 - 8 = 512 wide, and 88 -
  // 8 = 80 high.
  drop.itemSprite = ui_art::Flat(
      {kBox.x - 2 * drop.listPadding - drop.itemGap, drop.itemHeight - drop.itemGap}, 20);
  drop.itemColor = engine::Color::Rgb(0xece5f7);
  drop.selectedItemColor = engine::Color::Rgb(0xcdbdf2);
  drop.itemTextColor = colors::kInk;
  drop.checkSprite = art::Icon(art::IconKind::Check, 40);  // white, tinted by the text colour

  const Ref<engine::Dropdown> dropRef = drop.ref<engine::Dropdown>();
  if (auto lang = context.links.lang) {
    // The listener reads the chooser back through the manager, so a manager without `drop` would
    // ignore every choice.
    lang->drop = dropRef;
    drop.onValueChanged.AddListener(context.links.lang, [](UIManagerLang& manager, int) {
      if (auto chosen = manager.drop) manager.GetValue(*chosen);
    });
  }
  // Found only if BuildSoundRow has already run on this card. Its listener follows the manager's,
  // so the switch's captions are dealt with after the manager has been given the choice.
  if (auto* language = card->GetComponent<SwitchLabelLanguage>()) {
    drop.onValueChanged.AddListener(language->ref<SwitchLabelLanguage>(),
                                    &SwitchLabelLanguage::OnLanguageChosen);
  }
  context.parts.languageDropdown = dropRef;
}

// Under the chooser, in the device's own language whatever the game's: a
// player who picked a language they cannot read still finds the way back.
void BuildWayBackHint(const Ref<engine::Object>& card) {
  TextLook look = CardText(26);
  look.color = colors::kInkSoft;
  engine::UIText& hint = Label(card, "LanguageHint", look);
  Place(hint.object(), {540, 40}, 374);
  auto& byDevice = hint.object().AddComponent<LangTextUI>();
  for (const Language& language : Languages())
    byDevice.langs.push_back({language.code, language.hint});
  // The first language's hint stands in until the component sets another; with no languages the
  // label keeps its empty text.
  if (!byDevice.langs.empty()) hint.text = byDevice.langs[0].text;
}

}  // namespace

ScreenBase& BuildSettings(PageContext& context, const Ref<engine::Object>& canvas) {
  ScreenBase& screen = MakeScreen(canvas, "SettingsScreen", ScreenBase::ScreenType::SETTINGS);
  const Ref<engine::Object> page = screen.object().ref();
  Background(page, "SettingsBackground");
  PageTitle(context, page, "SettingsTitle", 120);
  engine::UIImage& card = Card(page, "SettingsCard", kCard);
  Place(card.object(), kCard, 290);
  // The sound row goes first: the language row looks for a component it leaves on the card, and
  // both register their texts in this order.
  BuildSoundRow(context, card.object().ref());
  BuildLanguageRow(context, card.object().ref());
  BuildWayBackHint(card.object().ref());

  engine::Button& back = PillButton(context.texts, "SettingsBack", page, "SettingsBackButton",
                                    {380, 116}, art::ButtonColor::Grey);
  // Below the card and the row with the player's name (see LeaderboardViews).
  Place(back.object(), {380, 116}, 906);
  back.onClick.AddListener(context.helper, &UIControllerHelper::ShowMainMenu);
  return screen;
}
