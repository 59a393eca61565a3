/*
 * Keeps three things in step: the content's position, the selected panel and the shop's selected
 * item. Awake lays out the panels and records where the content rests for each, which
 * SetupSnapScroll needs to open the row. Each FixedUpdate then picks the nearest panel while the
 * sensor is on, settles the selection with the shop, updates the marks, and glides once the
 * content is slow and not dragged. Stepping, or choosing an item by its button, turns the sensor
 * off so that the glide can leave the nearest panel.
 */
#include "ui/SnapScroling.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/Show.h"
#include "common/SingletonObj.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progress/PlayerStats.h"
#include "progress/ShopBTNElem.h"
#include "progress/ShopController.h"

void SnapScroling::Awake() {
  contentRect = object().GetRef<engine::RectTransform>();
  if (!contentRect)
    engine::Log::Warning("SnapScroling: \"" + object().name + "\" has no rectangle");
  if (panCount < 0 || static_cast<size_t>(panCount) > instPan.size()) {
    engine::Log::Warning("SnapScroling: \"" + object().name + "\" has " +
                         std::to_string(instPan.size()) + " panels for " +
                         std::to_string(panCount));
    // A count of 5 with 3 panels becomes 3, so every index into pansPos is also valid in instPan.
    panCount = std::clamp(panCount, 0, static_cast<int>(instPan.size()));
  }
  pansPos.assign(static_cast<size_t>(panCount), {0, 0});
  const engine::RectTransform* panRect = PanPref ? engine::RectOf(*PanPref) : nullptr;
  if (!panRect) engine::Log::Warning("SnapScroling: no panel template; the panels touch");
  const float width = panRect ? panRect->width() : 0;
  // Panel 0 stays where the scene put it, and rests at (0, 0).
  for (size_t i = 1; i < pansPos.size(); ++i) {
    engine::Object* previous = instPan[i - 1].get();
    engine::Object* panel = instPan[i].get();
    if (!previous || !panel) continue;
    engine::Vec3& at = panel->transform().localPosition;
    // Each panel is placed from the one before, which has already been moved. With a width of 300,
    // an offset of 10 and panel 0 at x 0, the panels stand at 310 and 620, and the content rests
    // at -310 and -620, since it moves the opposite way.
    at.x = previous->transform().localPosition.x + width + static_cast<float>(panOffset);
    pansPos[i] = {-at.x, -at.y};
  }
}

void SnapScroling::SetupSnapScroll() {
  ShopController* shop = SingletonObj<ShopController>::Instance();
  if (!shop) return;
  const bool arrows = typeScroll == TypeScroll::Arrows;
  PlayerStats* stats = SingletonObj<PlayerStats>::Instance();
  const int index = arrows ? 0 : (stats ? stats->GetCurCross() : 0);
  const auto& catalogue = arrows ? shop->Arrows : shop->CrossBows;
  // An index outside the catalogue leaves the row and the shop's selection as they were.
  if (index < 0 || static_cast<size_t>(index) >= catalogue.size()) return;
  ShopBTNElem* button = catalogue[static_cast<size_t>(index)].preference.get();
  if (!button) return;
  button->getGo();
  const engine::Ref<engine::Object> holder =
      button->thisObj ? button->thisObj->transform().parent() : engine::Ref<engine::Object>();
  shop->ChangeSelection(index, button->purchase);
  if (!holder) return;
  for (size_t k = 0; k < pansPos.size(); ++k) {
    if (!(instPan[k] == holder)) continue;
    if (auto content = contentRect) content->SetAnchoredPosition(pansPos[k]);
    // Both ids are set together, so FollowSelection does not take the opening position for a new
    // choice.
    selectedPanId = shownPanId_ = static_cast<int>(k);
    return;
  }
}

namespace {

const std::vector<PurchaseElement>* Catalogue(const ShopController& shop, TypeScroll type) {
  return type == TypeScroll::Arrows ? &shop.Arrows : &shop.CrossBows;
}

}  // namespace

// Finds the item by comparing each button's parent with the panel, so catalogue order need not
// match panel order. The button must be a direct child of its panel.
int SnapScroling::ItemAt(int panel) const {
  ShopController* shop = SingletonObj<ShopController>::Instance();
  if (!shop || panel < 0 || static_cast<size_t>(panel) >= instPan.size()) return -1;
  const auto& items = *Catalogue(*shop, typeScroll);
  for (size_t i = 0; i < items.size(); ++i) {
    const ShopBTNElem* button = items[i].preference.get();
    if (button && button->object().transform().parent() == instPan[static_cast<size_t>(panel)]) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int SnapScroling::PanelOf(int item) const {
  for (int k = 0; k < panCount; ++k) {
    if (ItemAt(k) == item) return k;
  }
  return -1;
}

void SnapScroling::FollowSelection() {
  ShopController* shop = SingletonObj<ShopController>::Instance();
  if (!shop) return;
  const int shown = typeScroll == TypeScroll::Arrows ? shop->selectedArrow : shop->selectedCrossbow;
  // The shop's side is checked first: if its item is no longer the one on the shown panel, that
  // choice wins over a panel change in the same step. If no panel holds the item, the row stays
  // put.
  if (shownPanId_ >= 0 && shown != ItemAt(shownPanId_)) {
    // An item's own button chose it: its panel glides to the middle.
    if (const int panel = PanelOf(shown); panel >= 0) {
      selectedPanId = shownPanId_ = panel;
      // Otherwise the next step would select the panel nearest the content's old position and undo
      // the choice.
      sensor = false;
    }
    return;
  }
  if (selectedPanId == shownPanId_) return;
  const int item = ItemAt(selectedPanId);
  if (item < 0) return;
  shownPanId_ = selectedPanId;
  // ItemAt returns only indexes whose button exists, so the pointer is not null here.
  const ShopBTNElem* button =
      Catalogue(*shop, typeScroll)->at(static_cast<size_t>(item)).preference.get();
  shop->ChangeSelection(item, button->purchase);
}

void SnapScroling::FixedUpdate() {
  engine::ScrollRect* scroll = scrollRect.get();
  const engine::RectTransform* content = contentRect.get();
  const float speed = scroll ? std::abs(scroll->velocity.x) : 0;
  // With inertia off the scroll view stops coasting against the glide; the next drag turns it on
  // again.
  if (scroll && speed < kGlideSpeed && !isScrolling) scroll->inertia = false;
  const float x = content ? content->anchoredPosition().x : 0;
  if (sensor && !pansPos.empty()) {
    // Rest positions run from the first panel down to the last. With 0, -310 and -620, a content x
    // of 5 or -630 is past an end, and the fling stops there.
    const bool pastAnEnd = x >= pansPos.front().x || x <= pansPos.back().x;
    if (scroll && !isScrolling && pastAnEnd) scroll->inertia = false;
    SelectNearestPanel(x);
  }
  // Runs before the marks are drawn because it may change selectedPanId.
  FollowSelection();
  ShowPageMarks();
  ShowGrantOrCoins();
  if (speed > kGlideSpeed || isScrolling) return;
  Glide(x);
}

void SnapScroling::ShowPageMarks() {
  // Each dot is set once, so the lit one is not switched off and on every step.
  for (size_t k = 0; k < dots.size(); ++k) Show(dots[k], static_cast<int>(k) == selectedPanId);
  Show(Left, selectedPanId != 0);
  // Each arrow hides at its end of the row: of 4 panels, Right is hidden on panel 3.
  Show(Right, selectedPanId + 1 != panCount);
}

void SnapScroling::SelectNearestPanel(float contentX) {
  size_t nearest = 0;
  float nearestDistance = std::abs(contentX - pansPos[0].x);
  for (size_t i = 1; i < pansPos.size(); ++i) {
    const float distance = std::abs(contentX - pansPos[i].x);
    if (distance < nearestDistance) {  // on a tie the lower index stays
      nearest = i;
      nearestDistance = distance;
    }
  }
  selectedPanId = static_cast<int>(nearest);
}

void SnapScroling::ShowGrantOrCoins() {
  if (!ForGrant || !ForCoins) return;
  // Both bounds are included: 1 and 3 mark panels 1, 2 and 3 as granted.
  const bool granted = selectedPanId >= firstGrantPanel && selectedPanId <= lastGrantPanel;
  Show(ForGrant, granted);
  Show(ForCoins, !granted);
}

void SnapScroling::Glide(float contentX) {
  engine::RectTransform* content = contentRect.get();
  if (!content || selectedPanId < 0 || static_cast<size_t>(selectedPanId) >= pansPos.size()) return;
  const float target = pansPos[static_cast<size_t>(selectedPanId)].x;
  const float t = engine::Clamp01(snapSpeed * scene().time().deltaTime);
  // Smoothstep of the step's progress, applied to the distance left, so the glide slows as it
  // nears the panel. A snapSpeed of 10 and a step of 0.02 s give t 0.2 and a share of 0.104, about
  // 32 of a 310 gap. At t 1 it arrives at once.
  const float share = t * t * (3 - 2 * t);
  contentVector = {contentX + (target - contentX) * share, 0};
  content->SetAnchoredPosition(contentVector);
}

void SnapScroling::SelectPlus() {
  if (selectedPanId < panCount - 1) ++selectedPanId;
  // With the search still on, the next FixedUpdate would return to the panel nearest the content,
  // which has not moved yet.
  sensor = false;
}

void SnapScroling::SelectMinus() {
  if (selectedPanId > 0) --selectedPanId;
  sensor = false;
}

void SnapScroling::Scrolling(bool scroll) {
  isScrolling = scroll;
  // Only the start of a drag touches inertia; its end leaves it on, so a fling can run until
  // FixedUpdate stops it.
  if (auto view = scrollRect; view && scroll) view->inertia = true;
}

void SnapScroling::Sensor(bool Sens) {
  // This is what turns the search back on after a step or an item's button has turned it off.
  sensor = Sens;
}

const engine::OperationTable& SnapScroling::Operations() const {
  using engine::Op;
  static const engine::OperationTable table = engine::OperationTable::Of<SnapScroling>(
      {{"SelectPlus", Op(&SnapScroling::SelectPlus)},
       {"SelectMinus", Op(&SnapScroling::SelectMinus)},
       {"Scrolling", Op(&SnapScroling::Scrolling)},
       {"Sensor", Op(&SnapScroling::Sensor)},
       {"SetupSnapScroll", Op(&SnapScroling::SetupSnapScroll)}},
      &Component::Operations());
  return table;
}
