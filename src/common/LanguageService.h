#pragma once
// What the game's lower folders ask of the language manager: the language
// chosen now, and to fill one of its texts again. The manager (ui/) is one;
// the rest reach it through this base, never by its own header.
#include "engine/core/Component.h"

class LanguageService : public engine::Component {
 public:
  // The language index in use now.
  virtual int CurrentLanguage() const = 0;
  // The stored language index; decided (and stored) on the first ask.
  virtual int StoredLanguage() = 0;
  // Fills text element `i` again in the language in use.
  virtual bool SetText(int i) = 0;

  // The scene's service, or nothing in a scene without one.
  static LanguageService* InScene();
};

// The language in use, and the stored choice, as the scene's service knows
// them; without one, both are the stored choice (the device's language when
// none is stored or it is out of range).
int CurrentLanguage();
int StoredLanguage();
