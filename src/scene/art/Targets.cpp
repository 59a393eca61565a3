/*
 * Turns a look's index into a disc's art: a face sprite, a soft shadow and the pieces it breaks
 * into. Constant tables pair each face-drawing function with its colour, and the Make functions
 * pass a row to MakeDisc, which gives one face closure to both the sprite and the piece cutter.
 * Cutting is a job that starts at most once per TargetPieces; its state is set up under the mutex.
 */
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
  uint32_t material;
};

// A row's position is its index, which also goes into the disc's name and cutting seed, so
// inserting a row shifts both for the rows after it.
constexpr Look kTargets[] = {{looks::WoodLog, 6, 0xE0A862},   {looks::Orange, 5, 0xFB8C00},
                             {looks::Cheese, 6, 0xFFD65A},    {looks::Tyre, 7, 0x3A3A3A},
                             {looks::Dartboard, 8, 0xF1E4C3}, {looks::Watermelon, 5, 0xE8343A},
                             {looks::Cog, 6, 0xB0B8C0},       {looks::RoundShield, 4, 0x2F6FD0},
                             {looks::Cookie, 7, 0xD99A52},    {looks::Planet, 6, 0x9C7BD8},
                             {looks::Donut, 6, 0xFF8FC0}};

constexpr Look kPlains[] = {{looks::WoodLog, 6, 0xE0A862},    {looks::BirchLog, 6, 0xF0DDB8},
                            {looks::CherryLog, 7, 0xC8643E},  {looks::MossyStone, 5, 0x8A9094},
                            {looks::CharredLog, 7, 0x5A3520}, {looks::FrostedLog, 6, 0xF1CF96},
                            {looks::HayBale, 6, 0xE8C25E},    {looks::SandDollar, 5, 0xE6D2B0},
                            {looks::Sandstone, 6, 0xD98A4E},  {looks::Toadstool, 5, 0xD32F2F},
                            {looks::Basalt, 7, 0x34302F},     {looks::FrozenPond, 6, 0x9FD8F2}};

// Has no piece count because MakeBoss passes 8 for every boss.
struct BossLook {
  DrawFace draw;
  const char* name;
  uint32_t material;
};

constexpr BossLook kBosses[] = {
    {looks::AngryFace, "Red Rage", 0xD32F2F},     {looks::SpikedBall, "Iron Urchin", 0x4A4E55},
    {looks::DragonEye, "Dragon's Eye", 0x2E7D32}, {looks::LavaPlanet, "Magma Moon", 0xFF7A1F},
    {looks::IceCrystal, "Frost Heart", 0xBFE6FF}, {looks::CrownShield, "Crown Warden", 0xD4A017}};

// A table shorter than its count would leave looks undrawn: the build says which.
static_assert(std::size(kTargets) == kTargetLookCount, "kTargets needs kTargetLookCount looks");
static_assert(std::size(kPlains) == kPlainLookCount, "kPlains needs kPlainLookCount looks");
static_assert(std::size(kBosses) == kBossLookCount, "kBosses needs kBossLookCount looks");

// Callers must index with the returned value: with a count of 11, 10 comes back unchanged, while
// -1 and 11 are logged and become 0.
int Checked(int index, int count, const char* what) {
  if (index >= 0 && index < count) return index;
  engine::Log::Warning(std::string("Art: no ") + what + " look " + std::to_string(index) +
                       "; drawing look 0");
  return 0;
}

// A soft shadow a little below the disc, shared by every disc of that size.
SpritePtr DiscShadow(float radiusPx) {
  // The circle below reaches 9 + radiusPx - 2 = radiusPx + 7 along y, which leaves 15 pixels for
  // its soft edge.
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

TargetArt MakeDisc(std::string name, float radius, DrawFace draw, int pieces, uint32_t material,
                   uint32_t seed, SpritePtr shadow) {
  const float px = radius * kLogicalPerUnit;
  const float half = px + 1;
  TargetArt art;
  art.name = std::move(name);
  art.radius = radius;
  art.material = Hex(material);
  art.shadow = std::move(shadow);
  const Extent extent = Extent::Around(half, half);
  // Captures by value, since the pieces keep this closure after MakeDisc has returned.
  const DrawFn face = [=](Painter& p) { draw(p, px); };
  art.sprite = PaintSprite(extent, face);
  // Needs art.sprite to be set already: the pieces take its width and height, and repaint with the
  // same extent and face, so that they line up with the disc.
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
  // The job's lambda shares ownership of the cutter, so the cutter outlives this object if that is
  // destroyed in mid-cut.
  cut_ = engine::JobSystem::Shared().RunSteps([cutter = cutter_] { return cutter->Step(); });
}

// False until CutSoon or Get has started the cut; asking does not start it.
bool TargetPieces::ready() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return cutter_ && cut_.done();
}

const std::vector<TargetPiece>& TargetPieces::Get() const {
  CutSoon();
  engine::Job cut;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Copies the job handle so that the wait below runs without the mutex; holding it would block
    // ready() and CutSoon() for the whole cut.
    cut = cut_;
  }
  cut.Wait();
  // Reading cutter_ without the lock is fine here: CutSoon has set it by now, and it is not
  // replaced afterwards.
  return cutter_->pieces();  // kept as long as this object
}

void PaintAhead(const TargetArt& look) {
  PaintAhead(look.sprite);
  PaintAhead(look.shadow);
  // When painting ahead is off, the cut is left to a later CutSoon or Get.
  if (look.pieces && PaintingAhead()) look.pieces->CutSoon();
}

void DrawTargetFace(Painter& p, int index, float radius) {
  kTargets[Checked(index, kTargetLookCount, "target")].draw(p, radius);
}

void DrawPlainFace(Painter& p, int index, float radius) {
  kPlains[Checked(index, kPlainLookCount, "plain target")].draw(p, radius);
}

void DrawBossFace(Painter& p, int index, float radius) {
  kBosses[Checked(index, kBossLookCount, "boss")].draw(p, radius);
}

const char* BossName(int index) {
  return kBosses[Checked(index, kBossLookCount, "boss")].name;
}

TargetArt MakeTarget(int index) {
  // Corrected before use so that picture, name and seed agree: index 99 gives "target 0" with seed
  // 101.
  index = Checked(index, kTargetLookCount, "target");
  const Look& look = kTargets[index];
  return MakeDisc("target " + std::to_string(index), kTargetRadius, look.draw, look.pieces,
                  look.material, 101 + index, TargetShadow());
}

TargetArt MakePlainTarget(int index) {
  index = Checked(index, kPlainLookCount, "plain target");
  // Row 0 draws the same log as MakeTarget(0), but its seed is 301 instead of 101.
  const Look& look = kPlains[index];
  return MakeDisc("plain target " + std::to_string(index), kTargetRadius, look.draw, look.pieces,
                  look.material, 301 + index, TargetShadow());
}

TargetArt MakeBoss(int index) {
  // Bosses share a shadow of their own, painted on the first call, because their radius is larger
  // than kTargetRadius.
  static const SpritePtr shadow = DiscShadow(kBossRadius * kLogicalPerUnit);
  index = Checked(index, kBossLookCount, "boss");
  const BossLook& look = kBosses[index];
  return MakeDisc(look.name, kBossRadius, look.draw, 8, look.material, 201 + index, shadow);
}

}  // namespace art
