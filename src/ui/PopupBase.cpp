/*
 * Turns a popup type into its enumerator's name as text. The results are string literals, so a
 * caller may keep the pointer and must not free it.
 */
#include "ui/PopupBase.h"

const char* PopupTypeName(PopupBase::PopupType type) {
  switch (type) {
    case PopupBase::PopupType::NONE:
      return "NONE";
    case PopupBase::PopupType::PAUSE:
      return "PAUSE";
    case PopupBase::PopupType::SECONDCHANCE:
      return "SECONDCHANCE";
    case PopupBase::PopupType::BOSSLEVEL:
      return "BOSSLEVEL";
    case PopupBase::PopupType::BOSSDEFEATED:
      return "BOSSDEFEATED";
    case PopupBase::PopupType::SAVELEVEL:
      return "SAVELEVEL";
    case PopupBase::PopupType::ENDGAME:
      return "ENDGAME";
  }
  // Reached only by a value outside the enumerators, such as a number cast to PopupType.
  return "UNKNOWN";
}
