/*
 * Turns enabling into activating the popup's object, and disabling into PopupMotion's Close.
 */
#include "ui/PopupWhileActive.h"

#include "engine/core/Object.h"
#include "ui/PopupMotion.h"

void PopupWhileActive::OnEnable() {
  if (auto p = popup) p->object().SetActive(true);
}

void PopupWhileActive::OnDisable() {
  if (auto p = popup) p->Close();
}
