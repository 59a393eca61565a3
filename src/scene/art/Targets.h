#pragma once
// The discs the player shoots at: the special looks (and the log), the plain
// looks the stages fill their levels with, and six bosses, each with a drop
// shadow and the pieces it breaks into. Which stage shows which is the
// scene's choice (scene/StageLooks.h).
//
// Sprites are centred on the disc (pivot at its centre); the picture stays
// inside `radius` (the collider), so an arrow stuck at the radius touches
// the art. The shadow is a separate sprite, drawn beneath at the same
// position (its offset is part of the picture).
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/JobSystem.h"
#include "scene/art/ArtKit.h"

namespace art {

inline constexpr float kTargetRadius = 1.15f;  // world units
inline constexpr float kBossRadius = 1.35f;
inline constexpr int kTargetLookCount = 11;  // 0 is the plain wooden log, the rest special
inline constexpr int kPlainLookCount = 12;   // 0 is the log
inline constexpr int kBossLookCount = 6;

struct TargetPiece {
  SpritePtr sprite;  // cut from the disc's own picture; pivot at the disc's centre
  Vec2 centroid;     // world units from the disc's centre, y up
  float radius = 0;  // a small collider that fits the piece (world units)
};

// Paints the given rows of a picture, as its sprite has them.
using RowPainter = std::function<void(engine::Image&, engine::PixelRows)>;

class PieceCutter;

// The pieces a disc breaks into, cut from its picture as a job in steps (when
// its art is painted ahead, and at the latest when its level begins, long
// before its target breaks) and kept. Thread-safe.
class TargetPieces {
 public:
  TargetPieces(int width, int height, RowPainter paint, int count, uint32_t seed)
      : width_(width), height_(height), paint_(std::move(paint)), count_(count), seed_(seed) {}
  void CutSoon() const;
  // Whether the pieces are cut (Get would not wait).
  bool ready() const;
  // Waits for a cut under way (or makes it now): 4 to 8 pieces.
  const std::vector<TargetPiece>& Get() const;

 private:
  int width_, height_;
  RowPainter paint_;
  int count_;
  uint32_t seed_;
  mutable std::mutex mutex_;
  mutable std::shared_ptr<PieceCutter> cutter_;  // worked by the job
  mutable engine::Job cut_;
};

struct TargetArt {
  std::string name;  // bosses: the name shown to the player
  float radius = 0;  // world units
  Color material;    // its main colour: what the chips a hit knocks off look like
  SpritePtr sprite;
  SpritePtr shadow;
  std::shared_ptr<const TargetPieces> pieces;
};

// index 0..kTargetLookCount-1 (out of range: the log, with a log line).
TargetArt MakeTarget(int index);
// index 0..kBossLookCount-1 (out of range: the first boss, with a log line).
TargetArt MakeBoss(int index);
// index 0..kPlainLookCount-1 (out of range: the log, with a log line); 0 is
// the log that MakeTarget(0) draws too.
TargetArt MakePlainTarget(int index);

// Paints the disc and its shadow ahead of their first showing, a band of
// rows a step as jobs beside the frames, and cuts its pieces after them; a
// look already painted and cut costs nothing.
void PaintAhead(const TargetArt& look);

// The faces alone, drawn centred at the origin in logical pixels: previews reuse them.
void DrawTargetFace(Painter& p, int index, float radius);
void DrawPlainFace(Painter& p, int index, float radius);
void DrawBossFace(Painter& p, int index, float radius);
const char* BossName(int index);

}  // namespace art
