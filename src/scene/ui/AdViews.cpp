#include "scene/ui/AdViews.h"

#include "engine/core/Object.h"
#include "scene/ui/AdTexts.h"
#include "scene/ui/UiKit.h"
#include "services/StandInAdView.h"
#include "ui/UIManagerLang.h"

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

const AdTexts& PlayerTexts(engine::Scene& scene) {
  auto lang = scene.FindObjectOfType<UIManagerLang>(true);
  return TextsFor(lang ? lang->GetCurLang() : 0);
}

// A decoration or text that lets presses through to what lies under it.
template <class G>
G& Quiet(G& graphic) {
  graphic.raycastTarget = false;
  return graphic;
}

engine::UIText& Text(const Ref<engine::Object>& parent, const std::string& name,
                     const std::string& content, const TextLook& look) {
  engine::UIText& text = ui_kit::Label(parent, name, look);
  text.text = content;
  return text;
}

// The small gold tag that marks an advertisement, its top-left corner at `at`.
void Badge(const Ref<engine::Object>& parent, const AdTexts& texts, Vec2 at) {
  constexpr Vec2 kSize{96, 24};
  engine::UIImage& tag = Quiet(engine::CreateImage(parent, "AdBadge", colors::kGold));
  tag.sprite = ui_art::Flat(kSize, 7);
  engine::RectOf(tag.object())->Anchor({0, 0}, kSize, at);
  TextLook look{17, colors::kInk};
  Text(tag.object().ref(), "AdBadgeText", texts.badge, look).rectTransform()->Stretch(6, 1, 6, 1);
}

// A round grey button with a cross in the top-right corner of the screen.
engine::Button& CloseButton(const Ref<engine::Object>& parent) {
  constexpr float kSize = 84;
  engine::UIImage& face = engine::CreateImage(parent, "AdCloseButton");
  face.sprite = art::RoundButton(kSize, art::ButtonColor::Grey);
  engine::RectOf(face.object())->Anchor({1, 0}, {kSize, kSize}, {-24, 24});
  TextLook cross{56};
  cross.outline = true;
  Text(face.object().ref(), "AdCloseCross", "\u00d7", cross).rectTransform()->Stretch(0, 0, 0, 8);
  engine::Button& button = face.object().AddComponent<engine::Button>();
  button.targetGraphic = face.ref<engine::Graphic>();
  return button;
}

// The dark cover, the card and the close button every full-screen ad shares.
struct FullScreen {
  Ref<engine::Object> root;
  Ref<engine::Object> card;
  StandInAdView* view;
};

FullScreen BuildFullScreen(engine::Scene& scene, const std::string& name, const AdTexts& texts,
                           const std::string& headline) {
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
  Badge(face, texts, {28, 28});

  engine::UIImage& emblem = Quiet(engine::CreateImage(face, "AdEmblem"));
  emblem.sprite = ui_art::Emblem(280);
  ui_kit::Place(emblem.object(), {280, 280}, 90);
  TextLook brand{40, colors::kGold};
  brand.outline = true;
  ui_kit::Place(Text(face, "AdBrand", "SPINBOLT ADS", brand).object(), {520, 50}, 400);
  // Three lines of headline in every language.
  TextLook title{46};
  title.wrap = true;
  title.shadow = true;
  ui_kit::Place(Text(face, "AdHeadline", headline, title).object(), {520, 170}, 465);

  engine::Button& close = CloseButton(root);
  close.object().SetActive(false);  // the view shows it after a moment

  auto& view = root->AddComponent<StandInAdView>();
  view.closeButton = close.ref<engine::Button>();
  return {root, face, &view};
}

}  // namespace

Ref<engine::Object> BuildBanner(engine::Scene& scene) {
  const AdTexts& texts = PlayerTexts(scene);
  engine::Canvas& canvas = engine::CreateCanvas(scene, "AdBannerCanvas", kBannerCanvasOrder);
  // The strip takes the presses that land on it, as a real banner would.
  engine::UIImage& strip = engine::CreateImage(canvas.object().ref(), "AdBanner");
  strip.sprite = ui_art::Gradient(kBannerTop, kBannerBottom);
  strip.rectTransform()->StretchHorizontally(1, kBannerHeight);
  const Ref<engine::Object> face = strip.object().ref();
  Quiet(engine::CreateImage(face, "AdBannerRule", colors::kPanelRim))
      .rectTransform()
      ->StretchHorizontally(0, 3);

  engine::UIImage& emblem = Quiet(engine::CreateImage(face, "AdBannerEmblem"));
  emblem.sprite = ui_art::Emblem(76);
  engine::RectOf(emblem.object())->Anchor({0, 0.5f}, {76, 76}, {14, 2});
  Badge(face, texts, {104, 10});

  TextLook headline{30, colors::kInk};
  headline.align = engine::TextAlign::MiddleLeft;
  engine::RectOf(Text(face, "AdBannerHeadline", texts.headline, headline).object())
      ->Anchor({0, 0}, {410, 36}, {104, 36});
  TextLook byline{19, colors::kInkSoft};
  byline.align = engine::TextAlign::MiddleLeft;
  engine::RectOf(Text(face, "AdBannerByline", texts.byline, byline).object())
      ->Anchor({0, 0}, {410, 24}, {104, 70});

  constexpr Vec2 kAction{170,
                         80};  // a finger's size, as if the banner's action were its own button
  engine::UIImage& action = Quiet(engine::CreateImage(face, "AdBannerAction"));
  action.sprite = art::PillButton(kAction.x, kAction.y, art::ButtonColor::Blue);
  engine::RectOf(action.object())->Anchor({1, 0.5f}, kAction, {-16, 2});
  TextLook label{26};
  label.outline = true;
  Text(action.object().ref(), "AdBannerActionLabel", texts.action, label)
      .rectTransform()
      ->Stretch(20, 4, 20, 10);
  return canvas.object().ref();
}

Ref<engine::Object> BuildInterstitial(engine::Scene& scene) {
  const AdTexts& texts = PlayerTexts(scene);
  FullScreen ad = BuildFullScreen(scene, "AdInterstitialCanvas", texts, texts.headline);
  TextLook body{30, Color::Rgb(0xeadffb)};
  body.wrap = true;
  ui_kit::Place(Text(ad.card, "AdBody", texts.interstitialBody, body).object(), {500, 150}, 650);
  return ad.root;
}

Ref<engine::Object> BuildRewarded(engine::Scene& scene) {
  const AdTexts& texts = PlayerTexts(scene);
  FullScreen ad = BuildFullScreen(scene, "AdRewardedCanvas", texts, texts.rewardedHeadline);
  TextLook count{40, colors::kGold};
  count.outline = true;
  engine::UIText& countdown = Text(ad.card, "AdCountdown", "", count);
  ui_kit::Place(countdown.object(), {500, 52}, 660);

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

  TextLook hint{24, Color::Rgb(0xeadffb, 0.8f)};
  hint.wrap = true;
  ui_kit::Place(Text(ad.card, "AdEarlyCloseHint", texts.earlyCloseHint, hint).object(), {500, 60},
                776);

  ad.view->countdownText = countdown.ref<engine::UIText>();
  ad.view->progressFill = fill.ref<engine::UIImage>();
  ad.view->countdownLabel = [&texts](int left) { return CountdownText(texts, left); };
  return ad.root;
}

}  // namespace ad_views
