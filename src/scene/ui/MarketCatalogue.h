#pragma once
// The shop's texts in assets/catalogue.json: each item's name and
// description, and the coin shortfall banner's text, by language code in the
// order of the language index (common/Languages.h); the first language's text
// stands in for a missing other.
#include <string>
#include <vector>

#include "progress/Detail.h"
#include "ui/LangTextUIPrefs.h"

namespace market {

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
