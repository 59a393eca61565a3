#include "scene/art/Stages.h"

#include <string>

#include "engine/platform/Log.h"

namespace art {
namespace {

struct StageColors {
  uint32_t top, bottom, accent;
};

// Dusk meadow, deep sea, desert sunset, emerald forest, volcano night, frozen aurora.
constexpr StageColors kColors[] = {{0x4B6CB7, 0x182848, 0xFFC93C}, {0x1A8FA8, 0x0B2A4A, 0x4DF0D0},
                                   {0xF2994A, 0x6A2C70, 0xFFE66D}, {0x3E9E6A, 0x0F3D3E, 0xB6F36B},
                                   {0x5A1E2E, 0x14080F, 0xFF7A3D}, {0x6A85D8, 0x1D1B4F, 0x9BE7FF}};
static_assert(std::size(kColors) == kStageLookCount, "kColors needs one entry a stage look");

// The background is a smooth gradient: a small image filtered up to the screen is enough.
SpritePtr Gradient(Color top, Color bottom) {
  constexpr int kW = 72, kH = 128;  // a tenth of the screen's logical size
  return engine::Sprite::Deferred(
      kW, kH, kW / 7.2f, {0.5f, 0.5f}, kW / 720.0f, [top, bottom](engine::Image& image) {
        for (int y = 0; y < kH; ++y) {
          const Color c = Lerp(top, bottom, Smooth(0, 1, (y + 0.5f) / kH));
          for (int x = 0; x < kW; ++x) image.Set(x, y, c);
        }
      });
}

// The same soft shapes serve every stage, tinted by its accent.
std::vector<SpritePtr> Decorations() {
  std::vector<SpritePtr> out;
  // A big soft glow (about 2.4 units) and a small one.
  for (float radius : {100.0f, 45.0f}) {
    out.push_back(
        PaintSoftSprite(Extent::Around(radius * 1.2f, radius * 1.2f), 0.5f, [=](Painter& p) {
          p.Shadow(Shape::Circle({}, radius * 0.6f), {}, radius * 0.55f, Hex(0xFFFFFF, 0.35f));
        }));
  }
  out.push_back(PaintSprite(Extent::Around(9, 9), [](Painter& p) {
    p.Shadow(Star({}, 7, 1.8f, 4), {}, 2, Hex(0xFFFFFF, 0.5f));
    p.Fill(Star({}, 8, 1.6f, 4), Hex(0xFFFFFF, 0.9f));
  }));
  return out;
}

}  // namespace

StageLook MakeStage(int index) {
  if (index < 0 || index >= kStageLookCount) {
    engine::Log::Warning("Art: no stage " + std::to_string(index) + "; using stage 0");
    index = 0;
  }
  const StageColors& c = kColors[index];
  StageLook look{Hex(c.top), Hex(c.bottom), Hex(c.accent), Gradient(Hex(c.top), Hex(c.bottom)), {}};
  static const std::vector<SpritePtr> decorations = Decorations();
  look.decorations = decorations;
  return look;
}

}  // namespace art
