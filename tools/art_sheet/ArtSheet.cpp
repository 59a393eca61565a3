// Writes a contact sheet of every sprite of the game, to judge the art by eye:
//   art_sheet OUT.png
// and prints how long drawing the whole set took.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Sheet.h"
#include "scene/art/GameArt.h"

namespace {

constexpr float kUnit = art::kPixelsPerUnit;  // sheet pixels per world unit

// Places a sprite whose pivot sits at `offset` world units (y up) from (x, y).
void At(tools::Sheet& sheet, const engine::SpritePtr& s, float x, float y,
        engine::Vec2 offset = {}) {
  sheet.Place(s, x + offset.x * kUnit, y - offset.y * kUnit);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : "art_sheet.png";
  const auto start = std::chrono::steady_clock::now();
  // Sprites are drawn when the sheet first needs their pixels.
  const art::GameArt art = art::GameArt::Make();

  constexpr int kWidth = 3900, kCell = 640;
  // The discs: the targets, the plain targets after the log, the bosses.
  std::vector<const art::TargetArt*> discs;
  for (const art::TargetArt& t : art.targets) discs.push_back(&t);
  for (int i = 1; i < art::kPlainLookCount; ++i) discs.push_back(&art.plainTargets[i]);
  for (const art::TargetArt& t : art.bosses) discs.push_back(&t);
  // Rows of discs past the three the sheet was laid out for push the rest down.
  const float shift = (static_cast<float>((discs.size() + 5) / 6) - 3) * 560;
  tools::Sheet sheet(kWidth, 6300 + static_cast<int>(shift), art::Hex(0x20252E));
  for (int s = 0; s < art::kStageLookCount; ++s) {
    sheet.Band(s * 1050, 1050, art.stages[s].top, art.stages[s].bottom);
  }
  // Targets, then bosses, each over its shadow.
  for (size_t i = 0; i < discs.size(); ++i) {
    const float x = kCell / 2 + (i % 6) * kCell, y = 290 + (i / 6) * 560.0f;
    At(sheet, discs[i]->shadow, x, y);
    At(sheet, discs[i]->sprite, x, y);
  }
  // Broken pieces pushed out along their centroids.
  float y = 1990 + shift;
  for (int i = 0; i < 6; ++i) {
    const art::TargetArt& t = i < 4 ? art.targets[i * 3] : art.bosses[(i - 4) * 3 + 1];
    for (const art::TargetPiece& piece : t.pieces->Get()) {
      At(sheet, piece.sprite, kCell / 2 + i * kCell, y, piece.centroid * 0.35f);
    }
  }
  // Arrows: front and rear halves together, then the broken front.
  y = 2470 + shift;
  for (int i = 0; i < art::kArrowTypeCount; ++i) {
    const float x = 140 + i * 310.0f;
    At(sheet, art.arrows[i].single, x, y);
    At(sheet, art.arrows[i].down, x, y);
    At(sheet, art.arrows[i].up, x + 90, y);
  }
  At(sheet, art.arrowIcon, 3850, y);
  // Crossbows from their parts, an arrow resting on each.
  for (int i = 0; i < art::kCrossbowCount; ++i) {
    const art::CrossbowArt& c = art.crossbows[i];
    const float x = 230 + (i % 6) * kCell, cy = 2950 + shift + (i / 6) * 420.0f;
    At(sheet, c.left, x, cy, c.leftOffset);
    At(sheet, c.right, x, cy, c.rightOffset);
    At(sheet, c.string, x, cy, c.stringOffset);
    At(sheet, c.center, x, cy);
    At(sheet, art.arrows[i].single, x, cy, art::kArrowRest);
    At(sheet, art.arrows[i].down, x, cy, art::kArrowRest);
  }
  // Shop previews.
  for (int i = 0; i < art::kCrossbowCount; ++i) {
    At(sheet, art.crossbowPreviews[i], 170 + (i % 12) * 315.0f, 3880 + shift);
    At(sheet, art.arrowPreviews[i], 170 + (i % 12) * 315.0f, 4190 + shift);
  }
  // Coins, sparks, interface.
  y = 4480 + shift;
  for (int i = 0; i < art::kCoinLookCount; ++i) At(sheet, art.coins[i], 100 + i * 110.0f, y);
  for (size_t i = 0; i < art.sparks.size(); ++i) At(sheet, art.sparks[i], 450 + i * 70.0f, y);
  for (size_t i = 0; i < art.stages[0].decorations.size(); ++i) {
    At(sheet, art.stages[0].decorations[i], 900 + i * 300.0f, y + 50);
  }
  for (int i = 0; i < art::kIconKindCount; ++i) {
    At(sheet, art::Icon(art::IconKind(i), 64), 130 + i * 240.0f, 4720 + shift);
    At(sheet, art::RoundButton(96, art::ButtonColor(i % 5)), 130 + i * 240.0f, 4940 + shift);
    At(sheet, art::Icon(art::IconKind(i), 56), 130 + i * 240.0f, 4934 + shift);
  }
  for (int i = 0; i < 5; ++i)
    At(sheet, art::PillButton(300, 100, art::ButtonColor(i)), 400 + i * 740.0f, 5180 + shift);
  At(sheet, art::Panel(600, 360, 36, art::Hex(0x3E4C7A), art::Hex(0x27304F), art::Hex(0x141A2E)),
     700, 5750 + shift);
  At(sheet, art::Panel(500, 300, 24, art::Hex(0xFFF6E5), art::Hex(0xF2DDB8), art::Hex(0x8A6A3A)),
     1950, 5750 + shift);
  At(sheet, art::LogoBadge(640, 200, art.stages[0].accent), 3200, 5750 + shift);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("drawing the whole set: %.1f ms\n", ms);
  // The whole sheet, and its bands one by one at full size.
  bool ok = sheet.Save(out);
  const std::string stem = out.substr(0, out.rfind('.'));
  const int down = static_cast<int>(shift);
  const int bands[][2] = {{0, 1150}, {1100, 1100 + down}, {2200 + down, 1550}, {3700 + down, 2600}};
  for (int i = 0; i < 4; ++i) {
    ok &= sheet.SaveRows(stem + "_" + std::to_string(i + 1) + ".png", bands[i][0], bands[i][1]);
  }
  return ok ? 0 : 1;
}
