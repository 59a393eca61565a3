#pragma once
// Coins that sit on the target (radius 0.2 units, pivot at the centre) and
// the sparks of the collection effect (small, light, meant to be tinted).
#include <vector>

#include "scene/art/ArtKit.h"

namespace art {

inline constexpr float kCoinRadius = 0.2f;
enum class CoinLook { StarGold, BoltGold, GemSilver };
inline constexpr int kCoinLookCount = 3;

SpritePtr MakeCoin(CoinLook look);
// A four-point twinkle, a five-point star, a soft dot and a ring.
std::vector<SpritePtr> MakeSparks();
// Small white flakes, tinted with a target's colour: what a hit knocks off it.
std::vector<SpritePtr> MakeChips();

// The coin face centred at the origin, logical pixels (icons reuse it).
void DrawCoin(Painter& p, CoinLook look, float radius);

}  // namespace art
