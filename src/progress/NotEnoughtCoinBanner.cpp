/*
 * Writes a number of coins into the text of the stored language and plays the container's "In"
 * animation, noting the screen that is current at that moment. Update compares that note with the
 * current screen and calls Close once they differ. Close drops the note before playing "Out", so
 * the comparison stops until the next showing.
 */
#include "progress/NotEnoughtCoinBanner.h"

#include "common/LanguageService.h"
#include "common/TextArgument.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/UIText.h"
#include "ui/UIController.h"

void NotEnoughtCoinBanner::ShowNotEnought(int count) {
  const int language = StoredLanguage();
  std::string format = "{0}";
  // A negative or too large index keeps the bare "{0}", so the number still shows without words.
  if (language >= 0 && static_cast<size_t>(language) < langs.size()) {
    format = langs[static_cast<size_t>(language)].text;
  } else {
    engine::Log::Warning("NotEnoughtCoinBanner: no text for language " + std::to_string(language));
  }
  if (auto text = nameTF) text->text = WithArgument(format, std::to_string(count));
  auto ui = UIController::instance;
  if (ui && ui->curScreen) openedOn_ = ui->curScreen->screenType;
  if (auto container = Container) {
    container->object().SetActive(true);
    container->Play("In");
  }
}

void NotEnoughtCoinBanner::Update() {
  auto ui = UIController::instance;
  if (openedOn_ && ui && !ui->IsCurrentScreen(*openedOn_)) Close();
}

void NotEnoughtCoinBanner::Close() {
  openedOn_.reset();
  if (auto container = Container) container->Play("Out");
}

const engine::OperationTable& NotEnoughtCoinBanner::Operations() const {
  // Built on the first call and shared by every banner.
  static const engine::OperationTable table = engine::OperationTable::Of<NotEnoughtCoinBanner>(
      {{"ShowNotEnought", engine::Op(&NotEnoughtCoinBanner::ShowNotEnought)},
       {"Close", engine::Op(&NotEnoughtCoinBanner::Close)}},
      &Component::Operations());
  return table;
}
