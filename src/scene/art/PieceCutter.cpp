/*
 * Cuts a painted disc into wedge-shaped pieces with zigzag edges, spread over many short calls.
 * The constructor only fixes the cuts; each Step then handles one band of rows. Four passes run
 * over the image in a fixed order: paint it, assign each visible pixel to a piece, measure the
 * pieces, and copy their pixels into separate images. Each pass needs the complete result of the
 * one before. The last Step turns the images into sprites and drops the working buffers.
 */
#include "scene/art/PieceCutter.h"

#include <algorithm>
#include <cmath>

#include "scene/art/ArtKit.h"

namespace art {
namespace {

constexpr float kTwoPi = 2 * engine::kPi;
// Blocks whose corners all lie in one piece, well away from every cut, are
// that piece throughout: only the blocks along the cuts are done pixel by pixel.
constexpr int kBlock = 4;
// Otherwise a row of blocks could straddle two bands and be assigned twice.
static_assert(PieceCutter::kRowsPerStep % kBlock == 0, "a band holds whole blocks");

// How far `a` lies past `from`, counter-clockwise, in [0, 2pi).
float Past(float a, float from) {
  // For a = 0.1 and from = 6.2 the difference is -6.1, which wraps to about 0.18. The upper check
  // comes second because adding a turn to a tiny negative value can round to exactly a full turn.
  float d = a - from;
  while (d < 0) d += kTwoPi;
  while (d >= kTwoPi) d -= kTwoPi;
  return d;
}

std::vector<float> ZigzagAngles(float angle, float radius, float maxOffset, Scatter& rng) {
  constexpr int kKnots = 7;
  // Knot 0 stays at zero, so every cut starts at the centre. The others shift sideways by up to 9%
  // of the radius.
  float lateral[kKnots + 1] = {0};
  for (int i = 1; i <= kKnots; ++i) lateral[i] = rng.Range(-0.09f, 0.09f) * radius;
  const float step = radius / (kKnots - 1);
  std::vector<float> angles;
  for (int r = 0; r <= int(radius) + 2; ++r) {
    // Knot 6 falls on the radius and knot 7 beyond it. The limit just under 7 keeps i + 1 inside
    // the array for the extra entries past the rim. With radius 120 the knots are 20 apart, so r =
    // 50 gives f = 2.5, halfway between knots 2 and 3.
    const float f = std::min(r / step, float(kKnots) - 0.001f);
    const int i = int(f);
    const float side = Lerp(lateral[i], lateral[i + 1], f - i);
    // A sideways shift divided by the radius is roughly an angle in radians. Near the centre that
    // would grow very large, hence the clamp.
    angles.push_back(angle + std::clamp(side / std::max(float(r), 1.0f), -maxOffset, maxOffset));
  }
  return angles;
}

}  // namespace

// The initialisers read disc_ and count_, so the class must declare these two before the members
// computed from them: initialisation follows declaration order.
PieceCutter::PieceCutter(int width, int height, RowPainter paint, int count, uint32_t seed)
    : disc_(std::max(width, 0), std::max(height, 0)),
      paint_(std::move(paint)),
      center_{disc_.width() / 2.0f, disc_.height() / 2.0f},
      count_(std::clamp(count, 2, 12)),
      owner_(size_t(disc_.width()) * disc_.height()),
      boxes_(count_) {
  Scatter rng(seed);
  const float span = kTwoPi / count_;
  const float radius = std::max(center_.x, center_.y);
  const float start = rng.Range(0, span);
  for (int k = 0; k < count_; ++k) {
    // Each cut strays at most 0.2 of a span here and 0.3 more in its zigzag. Two neighbours can
    // thus close the gap of one span but not swap places, and Classify relies on that order.
    const float angle = start + span * (k + rng.Range(-0.2f, 0.2f));
    cuts_.push_back({ZigzagAngles(angle, radius, span * 0.3f, rng)});
  }
}

// Returns true once the pieces are ready, and further calls change nothing. A disc of n bands
// takes 4n calls.
bool PieceCutter::Step() {
  const int w = disc_.width(), h = disc_.height();
  const int end = std::min(row_ + kRowsPerStep, h);
  switch (stage_) {
    case Stage::kPaint:
      if (paint_) paint_(disc_, {row_, end});
      break;
    case Stage::kAssign:
      for (int by = row_; by < end; by += kBlock) AssignBlockRow(by);
      break;
    case Stage::kMeasure:
      for (int y = row_; y < end; ++y) {
        for (int x = 0; x < w; ++x) {
          const float alpha = disc_.PixelAt(x, y)[3] / 255.0f;
          // Transparent pixels were never assigned an owner, so this pass and the copy both skip
          // them.
          if (alpha == 0) continue;
          const Assignment& as = owner_[size_t(y) * w + x];
          Grow(as.piece, x, y, alpha * as.share);
          Grow(as.neighbour, x, y, alpha * (1 - as.share));
        }
      }
      break;
    case Stage::kCopy:
      for (int y = row_; y < end; ++y) {
        for (int x = 0; x < w; ++x) {
          const uint8_t* src = disc_.PixelAt(x, y);
          if (src[3] == 0) continue;
          const Assignment& as = owner_[size_t(y) * w + x];
          Put(as.piece, x, y, src, as.share, as.nearCut);
          Put(as.neighbour, x, y, src, 1 - as.share, as.nearCut);
        }
      }
      break;
    case Stage::kDone:
      return true;
  }
  row_ = end;
  if (row_ < h) return false;
  row_ = 0;
  switch (stage_) {
    case Stage::kPaint:
      stage_ = Stage::kAssign;
      break;
    case Stage::kAssign:
      stage_ = Stage::kMeasure;
      break;
    case Stage::kMeasure:
      // The boxes are final only after the last band has been measured, so the images cannot be
      // sized earlier.
      StartCopying();
      stage_ = Stage::kCopy;
      break;
    case Stage::kCopy:
    case Stage::kDone:
      MakePieces();
      stage_ = Stage::kDone;
      break;
  }
  return stage_ == Stage::kDone;
}

PieceCutter::Assignment PieceCutter::Classify(float px, float py, float& toCut) const {
  const float dx = px - center_.x, dy = py - center_.y;
  const float r = std::sqrt(dx * dx + dy * dy);
  const float a = FastAtan2(dy, dx);
  // The cut just passed (counter-clockwise order of angles) owns the point.
  int k = 0;
  // The owner is the cut with the smallest counter-clockwise distance behind the point, taking
  // each cut's angle at this very radius so that the zigzag is followed.
  float best = kTwoPi;
  for (int i = 0; i < count_; ++i) {
    const float d = Past(a, cuts_[i].AngleAt(r));
    if (d < best) best = d, k = i;
  }
  const int next = (k + 1) % count_;
  // Angle times radius gives the arc length, used as the distance to the cut in pixels.
  const float toStart = r * best;
  const float toEnd = r * Past(cuts_[next].AngleAt(r), a);
  toCut = std::min(toStart, toEnd);
  Assignment as;
  as.piece = uint8_t(k);
  // The neighbour lies across the nearer cut. Adding count_ before subtracting keeps the remainder
  // from going negative for piece 0.
  as.neighbour = uint8_t(toStart < toEnd ? (k + count_ - 1) % count_ : next);
  // Softens the edge: on the cut both sides get 0.5, at 0.2 pixels the owner gets 0.7 and the
  // neighbour 0.3, and from 0.5 on the owner has it all.
  as.share = Clamp01(toCut + 0.5f);
  as.nearCut = toCut < 2.5f;
  return as;
}

void PieceCutter::AssignBlockRow(int by) {
  const int w = disc_.width(), h = disc_.height();
  for (int bx = 0; bx < w; bx += kBlock) {
    const int x1 = std::min(bx + kBlock, w), y1 = std::min(by + kBlock, h);
    bool uniform = true;
    int piece = -1;
    for (int corner = 0; corner < 4 && uniform; ++corner) {
      const float cx = float(corner % 2 ? x1 : bx), cy = float(corner / 2 ? y1 : by);
      float toCut = 0;
      const Assignment as = Classify(cx, cy, toCut);
      const bool farFromCentre = std::hypot(cx - center_.x, cy - center_.y) > 3 * kBlock;
      // A block counts as uniform if all four corners agree, each more than 8 pixels from a cut
      // and more than 12 from the centre, where the pieces crowd together. A single failure ends
      // the test.
      uniform = farFromCentre && toCut > 2 * kBlock && (piece < 0 || piece == as.piece);
      piece = as.piece;
    }
    for (int y = by; y < y1; ++y) {
      for (int x = bx; x < x1; ++x) {
        if (disc_.PixelAt(x, y)[3] == 0) continue;
        Assignment& as = owner_[size_t(y) * w + x];
        if (uniform) {
          as.piece = as.neighbour = uint8_t(piece);
        } else {
          float toCut = 0;
          as = Classify(x + 0.5f, y + 0.5f, toCut);
        }
      }
    }
  }
}

void PieceCutter::Grow(int piece, int x, int y, float weight) {
  // A zero share must not stretch the box, or a piece would take in pixels it does not own.
  if (weight <= 0) return;
  Box& b = boxes_[piece];
  b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
  b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
  b.sx += (x + 0.5) * weight, b.sy += (y + 0.5) * weight, b.weight += weight;
}

void PieceCutter::StartCopying() {
  for (const Box& b : boxes_) {
    // The bounds are inclusive: x from 10 to 19 makes 10 columns. An empty piece still gets a 1 x
    // 1 image so that indices keep matching piece numbers.
    images_.emplace_back(b.x1 >= b.x0 ? b.x1 - b.x0 + 1 : 1, b.y1 >= b.y0 ? b.y1 - b.y0 + 1 : 1);
  }
}

void PieceCutter::Put(int piece, int x, int y, const uint8_t* src, float share, bool nearCut) {
  // Also keeps the write inside the image, as a pixel without a share was not counted in the box.
  if (share <= 0) return;
  const Box& b = boxes_[piece];
  uint8_t* dst = images_[piece].PixelAt(x - b.x0, y - b.y0);
  // The freshly broken edge reads a little darker, like a crack.
  const float shade = nearCut ? 0.82f : 1.0f;
  for (int c = 0; c < 3; ++c) dst[c] = uint8_t(src[c] * shade);
  dst[3] = engine::ToByte(src[3] / 255.0f * share);
}

void PieceCutter::MakePieces() {
  for (int k = 0; k < count_; ++k) {
    const Box& b = boxes_[k];
    // Empty pieces are dropped, so there may be fewer results than cuts.
    if (b.weight <= 0) continue;
    TargetPiece piece;
    // The pivot is the disc's centre seen from the piece's image, often outside it: centre 100 and
    // x0 = 120 give -20. Placing every piece at the disc's centre therefore rebuilds the disc.
    const Vec2 pivot{center_.x - b.x0, center_.y - b.y0};
    piece.sprite = SpriteFromImage(std::move(images_[k]), pivot);
    piece.centroid = Vec2{float(b.sx / b.weight - center_.x), float(center_.y - b.sy / b.weight)} *
                     (1 / kPixelsPerUnit);
    // The radius of a circle of equal area, reduced to 60%: about 31416 pixels of weight give 100
    // pixels, or 0.5 units at 200 a unit, and so 0.3.
    piece.radius = float(std::sqrt(b.weight / engine::kPi)) / kPixelsPerUnit * 0.6f;
    pieces_.push_back(std::move(piece));
  }
  // The disc's pixels and the sorting are not needed any more.
  disc_ = engine::Image();
  owner_ = {};
  images_ = {};
}

}  // namespace art
