// Draws the browser build's icons with the game's own art: the plain log
// with arrows stuck in it, over the first stage's sky. The picture fills the
// square (maskable icons are cut to any shape) and keeps its subject inside
// the middle circle that every shape leaves whole.
//   web_icons DIR   writes DIR/icon-192.png and DIR/icon-512.png
#include <cstdio>
#include <string>

#include "engine/render/Painter.h"
#include "scene/art/Arrows.h"
#include "scene/art/Stages.h"
#include "scene/art/Targets.h"

namespace {

// The design is in the game's logical pixels, where the log is 115 across
// its radius and an arrow 120 from tip to tail.
constexpr float kDesign = 400;
constexpr engine::Vec2 kTargetCentre{200, 178};
constexpr float kTargetRadius = art::kTargetRadius * 100;
constexpr float kArrowDepth = 10;  // how far a tip goes into the log
constexpr int kArrowType = 6;      // the starting arrow
constexpr float kArrowAngles[] = {0, 130, -130};

engine::Image DrawIcon(int size) {
  engine::Image image(size, size);
  engine::Painter p(image);
  p.Scale({size / kDesign, size / kDesign});
  const art::StageLook stage = art::MakeStage(0);
  p.Fill(engine::Shape::Box({0, 0, kDesign, kDesign}),
         engine::Paint::Linear({0, 0}, {0, kDesign}, stage.top, stage.bottom));
  p.Translate(kTargetCentre);
  p.Shadow(engine::Shape::Circle({0, 0}, kTargetRadius), {0, 10}, 12, {0, 0, 0, 0.4f});
  for (const float angle : kArrowAngles) {
    // Turned clockwise from straight below, the tip a little inside the log.
    p.Save();
    p.Rotate(angle);
    p.Translate({0, kTargetRadius + 60 - kArrowDepth});
    art::DrawArrow(p, kArrowType);
    p.Restore();
  }
  art::DrawTargetFace(p, 0, kTargetRadius);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: web_icons DIR\n");
    return 2;
  }
  for (const int size : {192, 512}) {
    const std::string file = std::string(argv[1]) + "/icon-" + std::to_string(size) + ".png";
    if (!DrawIcon(size).SavePng(file)) return 1;
  }
  return 0;
}
