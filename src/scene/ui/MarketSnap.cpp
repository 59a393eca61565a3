// The snap scroller of a market row: the content glides to the nearest panel
// after a drag, the step buttons at the row's ends move one panel, a dot under
// the row marks the panel in the middle, and for the arrows a mark in the
// card's corner tells a granted arrow from one bought for coins.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "scene/ui/MarketBuild.h"
#include "ui/SnapScroling.h"

namespace market {

using namespace ui_kit;

namespace {

constexpr float kSnapSpeed = 8;  // per second: a step closes most of the way in a fifth of a second
constexpr float kDot = 10;
constexpr float kDotGap = 8;

Ref<engine::Object> StepButton(const Ref<engine::Object>& card, const std::string& name,
                               art::IconKind icon, float dx, float centreY) {
  engine::Button& button = IconButton(card, name, kStepButton, icon, art::ButtonColor::Blue);
  AtRow(button.object(), {kStepButton, kStepButton}, centreY, dx);
  return button.object().ref();
}

// Dim dots in a row, each with a bright one on it that the scroller lights.
std::vector<Ref<engine::Object>> PageDots(const Ref<engine::Object>& card,
                                          const std::string& prefix, size_t count, float centreY) {
  const float width = static_cast<float>(count) * (kDot + kDotGap) - kDotGap;
  engine::RectTransform& row = engine::CreateRect(card, prefix + "PageDots");
  AtRow(row.object(), {width, kDot}, centreY);
  std::vector<Ref<engine::Object>> lit;
  for (size_t k = 0; k < count; ++k) {
    const std::string id = std::to_string(k);
    engine::UIImage& dot =
        engine::CreateImage(row.object().ref(), prefix + "Dot" + id, Color::Rgb(0xffffff, 0.25f));
    dot.sprite = ui_art::Disc(kDot);
    dot.raycastTarget = false;
    engine::RectOf(dot.object())
        ->Anchor({0, 0.5f}, {kDot, kDot}, {static_cast<float>(k) * (kDot + kDotGap), 0});
    engine::UIImage& on =
        engine::CreateImage(dot.object().ref(), prefix + "DotLit" + id, colors::kGold);
    on.sprite = ui_art::Disc(kDot);
    on.raycastTarget = false;
    on.rectTransform()->Stretch();
    lit.push_back(on.object().ref());
  }
  return lit;
}

Ref<engine::Object> CornerMark(const Ref<engine::Object>& card, const std::string& name,
                               art::IconKind icon) {
  engine::UIImage& mark = IconImage(card, name, icon, 46);
  engine::RectOf(mark.object())->Anchor({0, 0}, {46, 46}, {28, 24});
  return mark.object().ref();
}

}  // namespace

void AddSnapScroller(const Ref<engine::Object>& card, const std::string& prefix,
                     engine::ScrollRect& row, const std::vector<Ref<engine::Object>>& panels,
                     const std::vector<PurchaseElement>& list, bool crossbows, RowLayout layout) {
  auto& snap = row.content->object().AddComponent<SnapScroling>();
  snap.typeScroll = crossbows ? TypeScroll::Crossbows : TypeScroll::Arrows;
  snap.panCount = static_cast<int>(panels.size());
  snap.instPan = panels;
  if (!panels.empty()) snap.PanPref = panels.front();
  snap.panOffset = static_cast<int>(layout.gap);
  snap.scrollRect = row.ref<engine::ScrollRect>();
  snap.snapSpeed = kSnapSpeed;

  const float centreY = layout.top + layout.height / 2;
  const float stepDx = layout.width / 2 - kStepButton / 2 - kStepButtonMargin;
  const std::string plural = crossbows ? "Crossbows" : "Arrows";
  snap.Left =
      StepButton(card, plural + "LeftButton", art::IconKind::PlayBackward, -stepDx, centreY);
  snap.Right = StepButton(card, plural + "RightButton", art::IconKind::Play, stepDx, centreY);
  const auto snapRef = snap.ref<SnapScroling>();
  snap.Left->GetComponent<engine::Button>()->onClick.AddListener(snapRef,
                                                                 &SnapScroling::SelectMinus);
  snap.Right->GetComponent<engine::Button>()->onClick.AddListener(snapRef,
                                                                  &SnapScroling::SelectPlus);
  snap.dots = PageDots(card, prefix, panels.size(), layout.top + layout.height + 12);

  row.onBeginDrag.AddListener(snapRef, [](SnapScroling& s) {
    s.Scrolling(true);
    s.Sensor(true);
  });
  row.onEndDrag.AddListener(snapRef, [](SnapScroling& s) { s.Scrolling(false); });

  // Granted arrows are one run of the catalogue; the rest are bought.
  const auto granted = [](const PurchaseElement& e) { return e.kind == PurchaseType::PaydArrow; };
  const auto first = std::find_if(list.begin(), list.end(), granted);
  if (crossbows || first == list.end()) return;
  const auto last = std::find_if(list.rbegin(), list.rend(), granted);
  snap.firstGrantPanel = static_cast<int>(first - list.begin());
  snap.lastGrantPanel = static_cast<int>(list.rend() - last - 1);
  snap.ForGrant = CornerMark(card, prefix + "GrantedMark", art::IconKind::Gift);
  snap.ForCoins = CornerMark(card, prefix + "ForCoinsMark", art::IconKind::Coin);
}

}  // namespace market
