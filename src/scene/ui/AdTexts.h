#pragma once
// What the stand-in advertisements say, one record a language (the language
// index: 0 English, 1 German, 2 Spanish, 3 Russian).
#include <string>

namespace ad_views {

struct AdTexts {
  const char* badge;     // marks every advertisement as one
  const char* headline;  // the house advertisement's offer
  const char* byline;
  const char* action;  // the banner's call to action
  const char* interstitialBody;
  const char* rewardedHeadline;
  const char* countdown;  // "%d" is the seconds left
  const char* earlyCloseHint;
};

// The record of language `index`; English for an unknown index.
const AdTexts& TextsFor(int index);
// The countdown line with its seconds filled in.
std::string CountdownText(const AdTexts& texts, int secondsLeft);

}  // namespace ad_views
