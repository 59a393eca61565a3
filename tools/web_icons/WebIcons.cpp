// Draws the browser build's icons with the game's own art: the plain log
// with arrows stuck in it, over the first stage's sky. The sky fills the
// square (maskable icons are cut to any shape); the log and its arrows keep
// inside the middle circle of 80 % of the side that every shape leaves
// whole, and the tool fails when they do not.
//   web_icons DIR   writes DIR/icon-192.png and DIR/icon-512.png
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/render/Painter.h"
#include "scene/art/Arrows.h"
#include "scene/art/Stages.h"
#include "scene/art/Targets.h"

namespace {

// The design is in the game's logical pixels, where the log is 115 across
// its radius and an arrow 120 from tip to tail, shrunk to fit the circle.
constexpr float kDesign = 400;
constexpr float kSafeRadius = 0.4f * kDesign;
constexpr float kSubjectScale = 0.86f;
constexpr engine::Vec2 kTargetCentre{200, 200};
constexpr float kTargetRadius = art::kTargetRadius * 100;
constexpr float kArrowDepth = 60;  // how far a tip goes into the log
constexpr int kArrowType = 6;      // the starting arrow
constexpr float kArrowAngles[] = {0, 130, -130};

void DrawSubject(engine::Painter& p) {
  p.Translate(kTargetCentre);
  p.Scale({kSubjectScale, kSubjectScale});
  p.Shadow(engine::Shape::Circle({0, 0}, kTargetRadius), {0, 10}, 12, {0, 0, 0, 0.4f});
  for (const float angle : kArrowAngles) {
    // Turned clockwise from straight below, the tip inside the log.
    p.Save();
    p.Rotate(angle);
    p.Translate({0, kTargetRadius + 60 - kArrowDepth});
    art::DrawArrow(p, kArrowType);
    p.Restore();
  }
  art::DrawTargetFace(p, 0, kTargetRadius);
}

engine::Image DrawIcon(int size, bool withSky) {
  engine::Image image(size, size);
  engine::Painter p(image);
  p.Scale({size / kDesign, size / kDesign});
  if (withSky) {
    const art::StageLook stage = art::MakeStage(0);
    p.Fill(engine::Shape::Box({0, 0, kDesign, kDesign}),
           engine::Paint::Linear({0, 0}, {0, kDesign}, stage.top, stage.bottom));
  }
  DrawSubject(p);
  return image;
}

// The distance from the middle of the farthest pixel the subject touches,
// as a share of the side.
float Reach(const engine::Image& subject) {
  float farthest = 0;
  const float middle = subject.width() / 2.0f;
  for (int y = 0; y < subject.height(); ++y) {
    for (int x = 0; x < subject.width(); ++x) {
      if (subject.PixelAt(x, y)[3] < 8) continue;  // the shadow's faint edge is no matter
      farthest = std::max(farthest, std::hypot(x + 0.5f - middle, y + 0.5f - middle));
    }
  }
  return farthest / subject.width();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: web_icons DIR\n");
    return 2;
  }
  for (const int size : {192, 512}) {
    const float reach = Reach(DrawIcon(size, false));
    if (reach > kSafeRadius / kDesign) {
      std::fprintf(
          stderr,
          "web_icons: the %d px icon's picture reaches %.1f %% of its side from the middle, "
          "past the %.0f %% that a round mask keeps\n",
          size, 100 * reach, 100 * kSafeRadius / kDesign);
      return 1;
    }
    const std::string file = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
    if (!DrawIcon(size, true).SavePng(file)) return 1;
  }
  return 0;
}
