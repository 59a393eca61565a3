#include "scene/ui/AdViews.h"

#include "common/TextArgument.h"
#include "engine/core/Object.h"
#include "engine/ui/BackKeyTarget.h"
#include "scene/ui/UiKit.h"
#include "services/StandInAdView.h"

namespace ad_views {

namespace {

using engine::Color;
using engine::Ref;
using engine::Vec2;
using ui_kit::TextLook;
namespace colors = ui_kit::colors;

constexpr Color kBannerTop = Color::Rgb(0xfffdf6);
constexpr Color kBannerBottom = Color::Rgb(0xf0e8ff);
constexpr Color kAdCardTop = Color::Rgb(0x3a2a78);
constexpr Color kAdCardBottom = Color::Rgb(0x5a2e6e);
constexpr Color kBackdrop = Color::Rgb(0x0c0818, 0.94f);
constexpr Vec2 kCardSize{600, 880};
constexpr Color kCardInk = Color::Rgb(0xeadffb);

// What the advertisements say, each as it shows.
const TextSlot kBadge{"AdBadge", {.size = 22, .color = colors::kInk}, {118, 26}};
const TextSlot kHeadline{
    "AdHeadline",
    {.size = 30, .color = colors::kInk, .align = engine::TextAlign::MiddleLeft},
    {390, 38}};
const TextSlot kByline{
    "AdByline",
    {.size = 22, .color = colors::kInkSoft, .align = engine::TextAlign::MiddleLeft},
    {390, 30}};
const TextSlot kAction{"AdAction", {.size = 26, .outline = true}, {130, 66}};
const TextSlot kBrand{"AdBrand", {.size = 40, .color = colors::kGold, .outline = true}, {520, 50}};
// Three lines of headline in every language.
const TextSlot kFullScreenHeadline{
    "AdRewardedHeadline", {.size = 46, .shadow = true, .wrap = true}, {520, 170}};
const TextSlot kBody{
    "AdInterstitialBody", {.size = 30, .color = kCardInk, .wrap = true}, {500, 150}};
const TextSlot kCountdown{
    "AdCountdown", {.size = 40, .color = colors::kGold, .outline = true}, {500, 52}};
const TextSlot kEarlyCloseHint{
    "AdEarlyCloseHint", {.size = 24, .color = kCardInk.WithAlpha(0.8f), .wrap = true}, {500, 60}};

// A decoration or text that lets presses through to what lies under it.
template <class G>
G& Quiet(G& graphic) {
  // Returns the graphic it was given, so the call can be wrapped round a creation in one
  // expression.
  graphic.raycastTarget = false;
  return graphic;
}

// A text of the advertisement that follows the player's language; `look`
// replaces the slot's where the same words show in another place.
engine::UIText& Text(const Ref<engine::Object>& parent, const std::string& name,
                     const TextSlot& slot, const TextLook* look = nullptr) {
  engine::UIText& text = ui_kit::Label(parent, name, look ? *look : slot.look);
  TextSources::Follow(text, slot.key);
  return text;
}

// The small gold tag that marks an advertisement, its top-left corner at `at`.
void Badge(const Ref<engine::Object>& parent, Vec2 at) {
  constexpr Vec2 kInset{6, 1};
  const Vec2 size{kBadge.box.x + 2 * kInset.x, kBadge.box.y + 2 * kInset.y};
  engine::UIImage& tag = Quiet(engine::CreateImage(parent, "AdBadge", colors::kGold));
  tag.sprite = ui_art::Flat(size, 7);
  engine::RectOf(tag.object())->Anchor({0, 0}, size, at);
  Text(tag.object().ref(), "AdBadgeText", kBadge)
      .rectTransform()
      ->Stretch(kInset.x, kInset.y, kInset.x, kInset.y);
}

// A round grey button with a cross in the top-right corner of the screen.
engine::Button& CloseButton(const Ref<engine::Object>& parent) {
  constexpr float kSize = 84;
  engine::UIImage& face = engine::CreateImage(parent, "AdCloseButton");
  face.sprite = art::RoundButton(kSize, art::ButtonColor::Grey);
  engine::RectOf(face.object())->Anchor({1, 0}, {kSize, kSize}, {-24, 24});
  TextLook cross{56};
  cross.outline = true;
  engine::UIText& mark = ui_kit::Label(face.object().ref(), "AdCloseCross", cross);
  mark.text = "\u00d7";
  mark.rectTransform()->Stretch(0, 0, 0, 8);
  engine::Button& button = face.object().AddComponent<engine::Button>();
  button.targetGraphic = face.ref<engine::Graphic>();
  return button;
}

// The dark cover, the card and the close button every full-screen ad shares.
struct FullScreen {
  Ref<engine::Object> root;
  Ref<engine::Object> card;
  // Does not own the view, which is a component of root; the builders use it only before they
  // return.
  StandInAdView* view;
};

FullScreen BuildFullScreen(engine::Scene& scene, const std::string& name,
                           const TextSlot& headline) {
  engine::Canvas& canvas = engine::CreateCanvas(scene, name, kFullScreenCanvasOrder);
  const Ref<engine::Object> root = canvas.object().ref();
  // Takes every press: nothing under a full-screen ad can be reached.
  engine::RectTransform& backdrop =
      *engine::CreateImage(root, "AdBackdrop", kBackdrop).rectTransform();
  backdrop.Stretch();
  backdrop.fillsScreen = true;

  engine::UIImage& card = Quiet(engine::CreateImage(root, "AdCard"));
  card.sprite =
      art::Panel(kCardSize.x, kCardSize.y, 36, kAdCardTop, kAdCardBottom, Color::Rgb(0x1a1030));
  ui_kit::PlaceCentered(card.object(), kCardSize, {0, 30});
  const Ref<engine::Object> face = card.object().ref();
  Badge(face, {28, 28});

  engine::UIImage& emblem = Quiet(engine::CreateImage(face, "AdEmblem"));
  emblem.sprite = ui_art::Emblem(280);
  ui_kit::Place(emblem.object(), {280, 280}, 90);
  ui_kit::Place(Text(face, "AdBrand", kBrand).object(), kBrand.box, 400);
  ui_kit::Place(Text(face, "AdHeadline", headline, &kFullScreenHeadline.look).object(),
                kFullScreenHeadline.box, 465);

  engine::Button& close = CloseButton(root);
  close.object().SetActive(false);  // the view shows it after a moment

  auto& view = root->AddComponent<StandInAdView>();
  view.closeButton = close.ref<engine::Button>();
  // The back key closes it as its close button does, once that has come.
  root->AddComponent<engine::BackKeyTarget>().button = close.ref<engine::Button>();
  return {root, face, &view};
}

}  // namespace

const std::vector<TextSlot>& TextSlots() {
  static const std::vector<TextSlot> slots{kBadge,  kHeadline,  kByline,
                                           kAction, kBrand,     kFullScreenHeadline,
                                           kBody,   kCountdown, kEarlyCloseHint};
  return slots;
}

Ref<engine::Object> BuildBanner(engine::Scene& scene) {
  engine::Canvas& canvas = engine::CreateCanvas(scene, "AdBannerCanvas", kBannerCanvasOrder);
  // The strip takes the presses that land on it, as a real banner would.
  engine::UIImage& strip = engine::CreateImage(canvas.object().ref(), "AdBanner");
  strip.sprite = ui_art::Gradient(kBannerTop, kBannerBottom);
  strip.rectTransform()->StretchHorizontally(1, kBannerHeight);
  const Ref<engine::Object> face = strip.object().ref();
  Quiet(engine::CreateImage(face, "AdBannerRule", colors::kPanelRim))
      .rectTransform()
      ->StretchHorizontally(0, 3);

  // The emblem with the advertisement's tag tucked under it, then the two lines.
  engine::UIImage& emblem = Quiet(engine::CreateImage(face, "AdBannerEmblem"));
  emblem.sprite = ui_art::Emblem(64);
  engine::RectOf(emblem.object())->Anchor({0, 0}, {64, 64}, {37, 4});
  Badge(face, {4, 64});

  engine::RectOf(Text(face, "AdBannerHeadline", kHeadline).object())
      ->Anchor({0, 0}, kHeadline.box, {140, 14});
  engine::RectOf(Text(face, "AdBannerByline", kByline).object())
      ->Anchor({0, 0}, kByline.box, {140, 60});

  // A finger's size, as if the banner's action were its own button; its
  // label leaves the pill's rounded ends and lip free.
  const Vec2 pill{kAction.box.x + 40, kAction.box.y + 14};
  engine::UIImage& action = Quiet(engine::CreateImage(face, "AdBannerAction"));
  action.sprite = art::PillButton(pill.x, pill.y, art::ButtonColor::Blue);
  engine::RectOf(action.object())->Anchor({1, 0.5f}, pill, {-16, 2});
  Text(action.object().ref(), "AdBannerActionLabel", kAction)
      .rectTransform()
      ->Stretch(20, 4, 20, 10);
  return canvas.object().ref();
}

Ref<engine::Object> BuildInterstitial(engine::Scene& scene) {
  FullScreen ad = BuildFullScreen(scene, "AdInterstitialCanvas", kHeadline);
  ui_kit::Place(Text(ad.card, "AdBody", kBody).object(), kBody.box, 650);
  return ad.root;
}

Ref<engine::Object> BuildRewarded(engine::Scene& scene) {
  FullScreen ad = BuildFullScreen(scene, "AdRewardedCanvas", kFullScreenHeadline);
  // The view writes the countdown, from the words of the player's language.
  engine::UIText& countdown = ui_kit::Label(ad.card, "AdCountdown", kCountdown.look);
  ui_kit::Place(countdown.object(), kCountdown.box, 660);

  constexpr Vec2 kTrack{460, 22};
  engine::UIImage& track =
      Quiet(engine::CreateImage(ad.card, "AdProgressTrack", Color::Rgb(0xffffff, 0.18f)));
  track.sprite = ui_art::Flat(kTrack, 11);
  ui_kit::Place(track.object(), kTrack, 726);
  engine::UIImage& fill =
      Quiet(engine::CreateImage(track.object().ref(), "AdProgressFill", colors::kGold));
  fill.sprite = ui_art::Flat(kTrack, 11);
  fill.fillMethod = engine::FillMethod::Horizontal;
  fill.fillAmount = 0;
  fill.rectTransform()->Stretch();

  ui_kit::Place(Text(ad.card, "AdEarlyCloseHint", kEarlyCloseHint).object(), kEarlyCloseHint.box,
                776);

  ad.view->countdownText = countdown.ref<engine::UIText>();
  ad.view->progressFill = fill.ref<engine::UIImage>();
  ad.view->countdownLabel = [format = TextSources::Reader(scene, kCountdown.key)](int left) {
    return WithArgument(format(), std::to_string(left));
  };
  return ad.root;
}

}  // namespace ad_views
