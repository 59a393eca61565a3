#pragma once
// The pieces of the market's builder; Market.cpp puts them together.
//
// A catalogue page is a card: the selected item's large preview on a glow
// with its position ("3/12") in the corner, an info row, an action row (the
// price on the left, the button the item's state allows on the right), and
// the row of list buttons at the bottom.
#include <string>
#include <vector>

#include "progress/Detail.h"
#include "progress/PurchaseElement.h"
#include "scene/ui/InterfacePages.h"
#include "scene/ui/UiKit.h"
#include "ui/LangTextUIPrefs.h"

class ShopController;
class DetailPanelController;
class NotEnoughtCoinBanner;

namespace market {

using engine::Ref;
using engine::Vec2;

inline constexpr Vec2 kCardSize{680, 690};
inline constexpr float kCardTop = 320;
inline constexpr float kPreviewCentre = 170;  // from the card's top
inline constexpr float kInfoRowCentre = 362;
inline constexpr float kActionRowCentre = 455;
inline constexpr float kItemRowTop = 525;
inline constexpr float kColumn = 170;  // the left and right columns' distance from the middle

// Hangs `object` by its centre `centreY` below the parent's top, `dx` off its middle.
void AtRow(engine::Object& object, Vec2 size, float centreY, float dx = 0);

// The page card under `parent`, inactive until its tab shows it.
Ref<engine::Object> MakePageCard(const Ref<engine::Object>& parent, const std::string& name);
// The preview's glow and the "3/12" label; returns the label.
engine::UIText& PreviewBackdrop(const Ref<engine::Object>& card, const std::string& prefix);
// A pill button of the action or info rows.
engine::Button& RowButton(TextBook& book, const std::string& key, const Ref<engine::Object>& card,
                          const std::string& name, Vec2 size, float centreY, float dx,
                          art::ButtonColor color);
// The disabled "in use" marker of the action row.
engine::Button& InUseMarker(TextBook& book, const std::string& key, const Ref<engine::Object>& card,
                            const std::string& name);
// A price number in the action row's left column.
engine::UIText& PriceLabel(const Ref<engine::Object>& card, const std::string& name);
// The scrolling row of list buttons, one panel per element ("<prefix>Panel<i>"
// holding the button "<prefix>Item<i>"); sets each element's `preference`.
void BuildItemRow(const Ref<engine::Object>& card, const std::string& prefix,
                  std::vector<PurchaseElement>& list, bool crossbows);
// Where the row stands on the card and how its panels are spaced.
// The row's strip: its top in the card, its size, the gap between panels.
struct RowLayout {
  float top, width, height, gap;
};
// The step buttons stand at the strip's ends, beside the scrolling view.
inline constexpr float kStepButton = 84;
inline constexpr float kStepButtonMargin = 8;
// Makes `row` snap to its panels, with step buttons, page dots and, for the
// arrows, the granted-or-bought mark in the card's corner.
void AddSnapScroller(const Ref<engine::Object>& card, const std::string& prefix,
                     engine::ScrollRect& row, const std::vector<Ref<engine::Object>>& panels,
                     const std::vector<PurchaseElement>& list, bool crossbows, RowLayout layout);

void BuildCrossbowPage(PageContext& context, const Ref<engine::Object>& card, ShopController& shop);
void BuildArrowPage(PageContext& context, const Ref<engine::Object>& card, ShopController& shop);

DetailPanelController& BuildDetailPanel(PageContext& context, const Ref<engine::Object>& page);
struct BannerParts {
  NotEnoughtCoinBanner& banner;
  Ref<engine::Object> buttons;
};
BannerParts BuildBanner(PageContext& context, const Ref<engine::Object>& canvas,
                        std::vector<LangTextUIPrefs> texts);

}  // namespace market
