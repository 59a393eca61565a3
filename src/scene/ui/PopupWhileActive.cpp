/*
 * Ties a popup to this object: enabling shows it, disabling eases it out.
 */
#include "scene/ui/PopupWhileActive.h"

#include "engine/core/Object.h"
#include "scene/ui/PopupMotion.h"

void PopupWhileActive::OnEnable() {
  if (auto p = popup) p->object().SetActive(true);
}

void PopupWhileActive::OnDisable() {
  if (auto p = popup) p->Close();
}
