#pragma once
// One shop catalogue as a horizontal row of equal panels in a scroll view.
// Lives on the scroll view's content: lays the panels out side by side, opens
// the row on the item in use, and after a drag or fling lets the content glide
// to the nearest panel and settle there. Arrow buttons step one panel, page
// dots mark the selected one, and two objects switch by whether the selected
// panel's item is granted outright or bought for coins. The shop's card shows
// the selected panel's item, however the panel came to be selected, and a
// press on an item's button brings its panel to the middle.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

enum class TypeScroll : int32_t { Crossbows = 0, Arrows = 1 };

class SnapScroling : public engine::Component {
 public:
  static constexpr const char* kTypeName = "SnapScroling";
  std::string_view TypeName() const override { return kTypeName; }

  // Below this horizontal speed (units per second) a fling gives way to the glide.
  static constexpr float kGlideSpeed = 400;

  int panCount = 0;
  engine::Ref<engine::Object> PanPref;  // only its rectangle's width is read
  int panOffset = 10;
  engine::Ref<engine::ScrollRect> scrollRect;
  float snapSpeed = 0;
  std::vector<engine::Ref<engine::Object>> instPan;  // left to right
  std::vector<engine::Ref<engine::Object>> dots;     // optional, one per panel
  int selectedPanId = 0;
  engine::Ref<engine::Object> Left, Right;
  int firstGrantPanel = 0, lastGrantPanel = 0;
  engine::Ref<engine::Object> ForGrant, ForCoins;  // optional
  // The content's anchored position at which each panel rests in view.
  std::vector<engine::Vec2> pansPos;
  TypeScroll typeScroll = TypeScroll::Crossbows;
  bool isScrolling = false;

 private:
  engine::Ref<engine::RectTransform> contentRect;
  engine::Vec2 contentVector;
  int shownPanId_ = -1;  // the panel whose item the shop's card shows

 public:
  bool sensor = true;  // the nearest-panel search is on

  void Awake() override;
  void OnEnable() override { SetupSnapScroll(); }
  void FixedUpdate() override;

  void SelectPlus();
  void SelectMinus();
  // True while the player drags the content, false when the drag ends.
  void Scrolling(bool scroll);
  void Sensor(bool Sens);
  // Opens the row on the item in use (arrow 0 for the arrow row).
  void SetupSnapScroll();

  const engine::OperationTable& Operations() const override;

 private:
  void ShowPageMarks();
  void SelectNearestPanel(float contentX);
  // The shop's card and the selected panel show the same item.
  void FollowSelection();
  int ItemAt(int panel) const;  // -1 when the panel holds none of the catalogue
  int PanelOf(int item) const;  // -1 when no panel holds it
  void ShowGrantOrCoins();
  void Glide(float contentX);
};
