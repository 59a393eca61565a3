/*
 * Polls the social service every frame to show or hide the row, its name and its button, and asks
 * for another name on a press, one request at a time through `drawing_`.
 */
#include "services/PlayerNameRow.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "services/GPGSManager.h"

namespace {

SocialService* Service() {
  GPGSManager* manager = GPGSManager::instance.get();
  return manager ? manager->social.get() : nullptr;
}

}  // namespace

void PlayerNameRow::Awake() {
  if (auto button = drawButton)
    button->onClick.AddListener(ref<PlayerNameRow>(), &PlayerNameRow::Draw);
}

void PlayerNameRow::Update() {
  SocialService* service = Service();
  const bool offered = service && service->OffersNames();
  if (auto shown = row; shown && shown->activeSelf() != offered) shown->SetActive(offered);
  if (!offered) return;
  const std::string current = service->PlayerName();
  if (auto label = name) label->text = current.empty() && noName ? noName->text : current;
  if (auto button = drawButton) button->SetInteractable(!current.empty() && !drawing_);
}

void PlayerNameRow::Draw() {
  SocialService* service = Service();
  if (!service || drawing_) return;
  // Set before the call, so that an answer arriving at once is not overwritten.
  drawing_ = true;
  // The result is ignored: success or failure frees the button, and Update picks up whatever name
  // results.
  service->DrawAnotherName([self = ref<PlayerNameRow>()](bool) {
    if (auto* shown = self.get()) shown->drawing_ = false;
  });
}
