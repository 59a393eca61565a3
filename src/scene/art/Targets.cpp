#include "scene/art/Targets.h"

#include <string>

#include "engine/platform/Log.h"
#include "scene/art/PieceCutter.h"
#include "scene/art/TargetLooks.h"

namespace art {
namespace {

using DrawFace = void (*)(Painter&, float);

struct Look {
  DrawFace draw;
  int pieces;
};

constexpr Look kTargets[kTargetLookCount] = {
    {looks::WoodLog, 6},   {looks::Orange, 5},     {looks::Cheese, 6}, {looks::Tyre, 7},
    {looks::Dartboard, 8}, {looks::Watermelon, 5}, {looks::Cog, 6},    {looks::RoundShield, 4},
    {looks::Cookie, 7},    {looks::Planet, 6}};

constexpr Look kPlains[kPlainLookCount] = {{looks::WoodLog, 6},    {looks::BirchLog, 6},
                                           {looks::CherryLog, 7},  {looks::MossyStone, 5},
                                           {looks::CharredLog, 7}, {looks::FrostedLog, 6}};

struct BossLook {
  DrawFace draw;
  const char* name;
};

constexpr BossLook kBosses[kBossLookCount] = {
    {looks::AngryFace, "Red Rage"},     {looks::SpikedBall, "Iron Urchin"},
    {looks::DragonEye, "Dragon's Eye"}, {looks::LavaPlanet, "Magma Moon"},
    {looks::IceCrystal, "Frost Heart"}, {looks::CrownShield, "Crown Warden"}};

int Checked(int index, int count, const char* what) {
  if (index >= 0 && index < count) return index;
  engine::Log::Warning(std::string("Art: no ") + what + " look " + std::to_string(index) +
                       "; drawing look 0");
  return 0;
}

// A soft shadow a little below the disc, shared by every disc of that size.
SpritePtr DiscShadow(float radiusPx) {
  const float reach = radiusPx + 22;
  return PaintSoftSprite(Extent::Around(reach, reach), 0.5f, [=](Painter& p) {
    p.Shadow(Shape::Circle({3, 9}, radiusPx - 2), {}, 12, Hex(0x000000, 0.3f));
  });
}

// Every ordinary disc has the same size, and so the same shadow.
const SpritePtr& TargetShadow() {
  static const SpritePtr shadow = DiscShadow(kTargetRadius * kLogicalPerUnit);
  return shadow;
}

TargetArt MakeDisc(std::string name, float radius, DrawFace draw, int pieces, uint32_t seed,
                   SpritePtr shadow) {
  const float px = radius * kLogicalPerUnit;
  const float half = px + 1;
  TargetArt art;
  art.name = std::move(name);
  art.radius = radius;
  art.shadow = std::move(shadow);
  const Extent extent = Extent::Around(half, half);
  const DrawFn face = [=](Painter& p) { draw(p, px); };
  art.sprite = PaintSprite(extent, face);
  art.pieces = std::make_shared<const TargetPieces>(
      art.sprite->width(), art.sprite->height(),
      [extent, face](engine::Image& image, engine::PixelRows rows) {
        PaintRows(image, extent, kArtScale, face, rows);
      },
      pieces, seed);
  return art;
}

}  // namespace

void TargetPieces::CutSoon() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (cutter_) return;
  // The cutter paints its own copy of the picture: the renderer may let the
  // disc's pixels go meanwhile.
  cutter_ = std::make_shared<PieceCutter>(width_, height_, paint_, count_, seed_);
  cut_ = engine::JobSystem::Shared().RunSteps([cutter = cutter_] { return cutter->Step(); });
}

bool TargetPieces::ready() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return cutter_ && cut_.done();
}

const std::vector<TargetPiece>& TargetPieces::Get() const {
  CutSoon();
  engine::Job cut;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    cut = cut_;
  }
  cut.Wait();
  return cutter_->pieces();  // kept as long as this object
}

void PaintAhead(const TargetArt& look) {
  PaintAhead(look.sprite);
  PaintAhead(look.shadow);
  if (look.pieces && PaintingAhead()) look.pieces->CutSoon();
}

void DrawTargetFace(Painter& p, int index, float radius) {
  kTargets[Checked(index, kTargetLookCount, "target")].draw(p, radius);
}

void DrawPlainFace(Painter& p, int stage, float radius) {
  kPlains[Checked(stage, kPlainLookCount, "plain target")].draw(p, radius);
}

void DrawBossFace(Painter& p, int index, float radius) {
  kBosses[Checked(index, kBossLookCount, "boss")].draw(p, radius);
}

const char* BossName(int index) {
  return kBosses[Checked(index, kBossLookCount, "boss")].name;
}

TargetArt MakeTarget(int index) {
  index = Checked(index, kTargetLookCount, "target");
  return MakeDisc("target " + std::to_string(index), kTargetRadius, kTargets[index].draw,
                  kTargets[index].pieces, 101 + index, TargetShadow());
}

TargetArt MakePlainTarget(int stage) {
  stage = Checked(stage, kPlainLookCount, "plain target");
  return MakeDisc("plain target " + std::to_string(stage), kTargetRadius, kPlains[stage].draw,
                  kPlains[stage].pieces, 301 + stage, TargetShadow());
}

TargetArt MakeBoss(int index) {
  static const SpritePtr shadow = DiscShadow(kBossRadius * kLogicalPerUnit);
  index = Checked(index, kBossLookCount, "boss");
  return MakeDisc(kBosses[index].name, kBossRadius, kBosses[index].draw, 8, 201 + index, shadow);
}

}  // namespace art
