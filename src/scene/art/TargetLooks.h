/*
 * Declares one painting function for each target face, all with the same signature, so that code
 * choosing a target can treat them alike. The caller supplies the painter and the radius `r` of
 * the disc; nothing is returned, since the result is what lands in `p`. Details scale with `r` or
 * sit at fixed pixel distances from the rim.
 */
#pragma once
// The face of each target, centred at the origin, in logical pixels.
#include "scene/art/ArtKit.h"

namespace art::looks {

void WoodLog(Painter& p, float r);
void BirchLog(Painter& p, float r);
void CherryLog(Painter& p, float r);
void MossyStone(Painter& p, float r);
void CharredLog(Painter& p, float r);
void FrostedLog(Painter& p, float r);
void HayBale(Painter& p, float r);
void SandDollar(Painter& p, float r);
void Sandstone(Painter& p, float r);
void Toadstool(Painter& p, float r);
void Basalt(Painter& p, float r);
void FrozenPond(Painter& p, float r);
void Orange(Painter& p, float r);
void Cheese(Painter& p, float r);
void Tyre(Painter& p, float r);
void Dartboard(Painter& p, float r);
void Watermelon(Painter& p, float r);
void Cog(Painter& p, float r);
void RoundShield(Painter& p, float r);
void Cookie(Painter& p, float r);
void Planet(Painter& p, float r);
void Donut(Painter& p, float r);

void AngryFace(Painter& p, float r);
void SpikedBall(Painter& p, float r);
void DragonEye(Painter& p, float r);
void LavaPlanet(Painter& p, float r);
void IceCrystal(Painter& p, float r);
void CrownShield(Painter& p, float r);

}  // namespace art::looks
