/*
 * Holds the advertisements' wording in a fixed table by language and fills the seconds into a
 * countdown line.
 */
#include "scene/ui/AdTexts.h"

#include <array>

namespace ad_views {

namespace {

// Rows follow the language index and strings follow the field order of AdTexts. All fields are
// plain strings, so two swapped ones would still compile.
constexpr std::array<AdTexts, 4> kTexts{{
    {"Ad", "Your game here", "Spinbolt Ads — advertise with us", "Open",
     "A test advertisement from Spinbolt Ads. The game goes on as soon as you close it.",
     "Watch to the end to get your reward", "Reward in %d s", "Close now and you get no reward"},
    {"Anzeige", "Hier könnte Ihr Spiel stehen", "Spinbolt Ads — werben Sie bei uns", "Öffnen",
     "Eine Testanzeige von Spinbolt Ads. Sobald du sie schließt, geht das Spiel weiter.",
     "Schau bis zum Ende, dann gibt es deine Belohnung", "Belohnung in %d s",
     "Wenn du jetzt schließt, gibt es keine Belohnung"},
    {"Anuncio", "Tu juego aquí", "Spinbolt Ads — anúnciate con nosotros", "Abrir",
     "Un anuncio de prueba de Spinbolt Ads. El juego sigue en cuanto lo cierres.",
     "Míralo hasta el final para conseguir tu recompensa", "Recompensa en %d s",
     "Si lo cierras ahora, te quedas sin recompensa"},
    {"Реклама", "Здесь могла быть ваша игра", "Spinbolt Ads — размещайте рекламу у нас", "Открыть",
     "Тестовая реклама от Spinbolt Ads. Игра продолжится, как только ты её закроешь.",
     "Досмотри до конца, чтобы получить награду", "Награда через %d с",
     "Закроешь сейчас — награды не будет"},
}};

}  // namespace

// The record lives as long as the program, so callers may keep the reference.
const AdTexts& TextsFor(int index) {
  if (index < 0 || index >= static_cast<int>(kTexts.size())) return kTexts[0];
  return kTexts[static_cast<size_t>(index)];
}

// Replaces the first "%d" as plain text, without printf formatting: "Reward in %d s" with 5
// becomes "Reward in 5 s". A line without the mark comes back unchanged.
std::string CountdownText(const AdTexts& texts, int secondsLeft) {
  std::string line = texts.countdown;
  if (const auto at = line.find("%d"); at != std::string::npos) {
    line.replace(at, 2, std::to_string(secondsLeft));
  }
  return line;
}

}  // namespace ad_views
