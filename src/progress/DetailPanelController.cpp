/*
 * Fills one shared set of labels from the arrow or the crossbow list, shows the icon of that kind
 * and then activates the container. Texts are picked for the current language each time an item is
 * filled in, so a language change shows the next time that happens.
 */
#include "progress/DetailPanelController.h"

#include "common/LanguageService.h"
#include "common/Show.h"
#include "common/SingletonObj.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace {

// A language with no text falls back on the first one, and an empty list gives the static empty
// string, so a reference can be returned in each case.
const std::string& InLanguage(const std::vector<std::string>& texts, int language) {
  static const std::string kNone;
  if (language >= 0 && static_cast<size_t>(language) < texts.size()) {
    return texts[static_cast<size_t>(language)];
  }
  if (!texts.empty()) return texts.front();
  return kNone;
}

}  // namespace

void DetailPanelController::ShowDetail(int ind, PurchaseType type) {
  if (type != PurchaseType::Arrow) {
    const bool arrow = type == PurchaseType::PaydArrow;
    const auto& list = arrow ? DetailListArrow : DetailListCrossbow;
    if (ind < 0 || static_cast<size_t>(ind) >= list.size()) {
      engine::Log::Warning("DetailPanelController: no detail " + std::to_string(ind) +
                           (arrow ? " of the arrows" : " of the crossbows"));
      // Leaves before the container is activated, so a closed panel does not open with the
      // previous item's texts.
      return;
    }
    const Detail& detail = list[static_cast<size_t>(ind)];
    const int language = CurrentLanguage();
    Show(IconRnRArr, arrow);
    Show(IconRnRCross, !arrow);
    if (auto name = NameLBL) name->text = InLanguage(detail.Name, language);
    if (auto description = DescriptionLBL) {
      description->text = InLanguage(detail.Description, language);
    }
    if (auto icon = arrow ? IconRnRArr : IconRnRCross) icon->sprite = detail.Icon;
  }
  if (auto container = animContainer) container->object().SetActive(true);
}

void DetailPanelController::CloseDetail() {
  if (auto container = animContainer) container->Play("Out");
}

const engine::OperationTable& DetailPanelController::Operations() const {
  static const engine::OperationTable table = engine::OperationTable::Of<DetailPanelController>(
      {{"CloseDetail", engine::Op(&DetailPanelController::CloseDetail)}}, &Component::Operations());
  return table;
}
