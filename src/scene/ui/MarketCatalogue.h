#pragma once
// The shop's texts in assets/catalogue.json: each item's name and
// description, and the coin shortfall banner's text, in the four languages.
#include <string>
#include <vector>

#include "progress/Detail.h"
#include "ui/LangTextUIPrefs.h"

namespace market {

// The languages of the texts, in the order of the language index; the first
// stands in for a missing other.
inline const std::vector<std::string> kTextLanguages = {"en", "de", "es", "ru"};

struct CatalogueTexts {
  std::vector<Detail> crossbows;  // no icons yet: the builder adds the pictures
  std::vector<Detail> arrows;
  std::vector<LangTextUIPrefs> notEnoughCoins;  // by language index; "{0}" is the number
};

// Empty lists (and a log line) when the file cannot be read.
CatalogueTexts LoadCatalogueTexts();
// The same from a JSON text (tests).
CatalogueTexts ParseCatalogueTexts(std::string_view json);

}  // namespace market
