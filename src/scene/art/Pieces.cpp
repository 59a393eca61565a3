/*
 * Splits the visible pixels of a disc picture among wedges whose sides are zigzag cuts from the
 * centre to the rim. The cuts are laid out first; then one pass records in a per-pixel table which
 * piece owns each pixel and how much of it goes across the nearer cut. A second pass measures each
 * piece's box and weight from that table, and a third copies the pixels into images of those
 * sizes. The order matters, since each pass reads what the earlier ones filled in.
 */
#include "scene/art/Pieces.h"

#include <algorithm>
#include <cmath>

#include "scene/art/ArtKit.h"

namespace art {
namespace {

constexpr float kTwoPi = 2 * engine::kPi;

// One cut from the centre to the rim: a base angle plus a zigzag sideways
// offset, tabulated per pixel of radius.
struct Cut {
  std::vector<float> angleAt;  // radians, by whole pixels of radius

  Cut(float angle, float radius, float maxOffset, Scatter& rng) {
    constexpr int kKnots = 7;
    float lateral[kKnots + 1] = {0};
    for (int i = 1; i <= kKnots; ++i) lateral[i] = rng.Range(-0.09f, 0.09f) * radius;
    // Knot 0 stays at zero so that the cut starts at the centre, knot 6 falls on the rim, and knot
    // 7 serves radii just past it.
    const float step = radius / (kKnots - 1);
    for (int r = 0; r <= int(radius) + 2; ++r) {
      const float f = std::min(r / step, float(kKnots) - 0.001f);
      const int i = int(f);
      const float side = Lerp(lateral[i], lateral[i + 1], f - i);
      // A sideways shift of s pixels at radius r is an angle of s / r, which grows large near the
      // centre, hence the limit. The max avoids a division by zero at r = 0.
      angleAt.push_back(angle + std::clamp(side / std::max(float(r), 1.0f), -maxOffset, maxOffset));
    }
  }
  float AngleAt(float r) const { return angleAt[std::min(size_t(r), angleAt.size() - 1)]; }
};

// How far `a` lies past `from`, counter-clockwise, in [0, 2pi).
float Past(float a, float from) {
  float d = a - from;
  while (d < 0) d += kTwoPi;
  while (d >= kTwoPi) d -= kTwoPi;
  return d;
}

struct Assignment {
  uint8_t piece = 0, neighbour = 0;
  float share = 1;  // of the pixel that goes to `piece`
  bool nearCut = false;
};

}  // namespace

std::vector<TargetPiece> CutIntoPieces(const engine::Image& disc, Vec2 centerPx, int count,
                                       uint32_t seed) {
  count = std::clamp(count, 2, 12);
  Scatter rng(seed);
  const float span = kTwoPi / count;
  const float radius = std::max(centerPx.x, centerPx.y);
  std::vector<Cut> cuts;
  const float start = rng.Range(0, span);
  for (int k = 0; k < count; ++k) {
    // The base angle strays at most 0.2 of a span and the zigzag at most 0.3, so neighbouring cuts
    // can touch halfway but not cross. With 6 pieces that is 12 + 18 = 30 degrees out of 60.
    cuts.emplace_back(start + span * (k + rng.Range(-0.2f, 0.2f)), radius, span * 0.3f, rng);
  }

  // Which piece owns a point, which one lies across the nearer cut, and how far that cut is.
  auto classify = [&](float px, float py, float& toCut) {
    const float dx = px - centerPx.x, dy = py - centerPx.y;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float a = FastAtan2(dy, dx);
    // The cut just passed (counter-clockwise order of angles) owns the point.
    int k = 0;
    float best = kTwoPi;
    for (int i = 0; i < count; ++i) {
      const float d = Past(a, cuts[i].AngleAt(r));
      if (d < best) best = d, k = i;
    }
    const int next = (k + 1) % count;
    const float toStart = r * best;
    const float toEnd = r * Past(cuts[next].AngleAt(r), a);
    toCut = std::min(toStart, toEnd);
    Assignment as;
    as.piece = uint8_t(k);
    as.neighbour = uint8_t(toStart < toEnd ? (k + count - 1) % count : next);
    // A pixel centre 0.2 pixels from the cut keeps 0.7 and leaves 0.3 to the neighbour; from half
    // a pixel on, it keeps everything.
    as.share = Clamp01(toCut + 0.5f);
    as.nearCut = toCut < 2.5f;
    return as;
  };

  // Blocks whose corners all lie in one piece, well away from every cut, are
  // that piece throughout: only the blocks along the cuts are done pixel by pixel.
  constexpr int kBlock = 4;
  const int w = disc.width(), h = disc.height();
  std::vector<Assignment> owner(size_t(w) * h);
  for (int by = 0; by < h; by += kBlock) {
    for (int bx = 0; bx < w; bx += kBlock) {
      const int x1 = std::min(bx + kBlock, w), y1 = std::min(by + kBlock, h);
      bool uniform = true;
      int piece = -1;
      for (int corner = 0; corner < 4 && uniform; ++corner) {
        const float cx = float(corner % 2 ? x1 : bx), cy = float(corner / 2 ? y1 : by);
        float toCut = 0;
        const Assignment as = classify(cx, cy, toCut);
        const bool farFromCentre = std::hypot(cx - centerPx.x, cy - centerPx.y) > 3 * kBlock;
        // One failing corner ends the loop, and the piece number is then ignored. Near the centre
        // the cuts crowd together, so the corners alone could miss one.
        uniform = farFromCentre && toCut > 2 * kBlock && (piece < 0 || piece == as.piece);
        piece = as.piece;
      }
      for (int y = by; y < y1; ++y) {
        for (int x = bx; x < x1; ++x) {
          if (disc.PixelAt(x, y)[3] == 0) continue;
          Assignment& as = owner[size_t(y) * w + x];
          float toCut = 0;
          if (uniform) {
            as.piece = as.neighbour = uint8_t(piece);
          } else {
            as = classify(x + 0.5f, y + 0.5f, toCut);
          }
        }
      }
    }
  }

  struct Box {
    // Starts inside out, so that the first pixel sets all four sides and an empty box can be told
    // by x1 < x0.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    double sx = 0, sy = 0, weight = 0;
  };
  std::vector<Box> boxes(count);
  auto grow = [&](int piece, int x, int y, float weight) {
    if (weight <= 0) return;
    Box& b = boxes[piece];
    b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
    b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
    b.sx += (x + 0.5) * weight, b.sy += (y + 0.5) * weight, b.weight += weight;
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float alpha = disc.PixelAt(x, y)[3] / 255.0f;
      if (alpha == 0) continue;
      const Assignment& as = owner[size_t(y) * w + x];
      grow(as.piece, x, y, alpha * as.share);
      grow(as.neighbour, x, y, alpha * (1 - as.share));
    }
  }

  std::vector<engine::Image> images;
  for (const Box& b : boxes) {
    // A piece without pixels still gets a 1 x 1 image, which keeps images and boxes on the same
    // index.
    images.emplace_back(b.x1 >= b.x0 ? b.x1 - b.x0 + 1 : 1, b.y1 >= b.y0 ? b.y1 - b.y0 + 1 : 1);
  }
  auto put = [&](int piece, int x, int y, const uint8_t* src, float share, bool nearCut) {
    if (share <= 0) return;
    const Box& b = boxes[piece];
    uint8_t* dst = images[piece].PixelAt(x - b.x0, y - b.y0);
    // The freshly broken edge reads a little darker, like a crack.
    const float shade = nearCut ? 0.82f : 1.0f;
    for (int c = 0; c < 3; ++c) dst[c] = uint8_t(src[c] * shade);
    dst[3] = engine::ToByte(src[3] / 255.0f * share);
  };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t* src = disc.PixelAt(x, y);
      if (src[3] == 0) continue;
      const Assignment& as = owner[size_t(y) * w + x];
      put(as.piece, x, y, src, as.share, as.nearCut);
      put(as.neighbour, x, y, src, 1 - as.share, as.nearCut);
    }
  }

  std::vector<TargetPiece> pieces;
  for (int k = 0; k < count; ++k) {
    const Box& b = boxes[k];
    if (b.weight <= 0) continue;
    TargetPiece piece;
    // The pivot is the disc's centre seen from the piece's own image and may lie outside it:
    // centre 128 with x0 = 140 gives -12. Pieces placed at one point thus form the disc again.
    const Vec2 pivot{centerPx.x - b.x0, centerPx.y - b.y0};
    piece.sprite = SpriteFromImage(std::move(images[k]), pivot);
    piece.centroid =
        Vec2{float(b.sx / b.weight - centerPx.x), float(centerPx.y - b.sy / b.weight)} *
        (1 / kPixelsPerUnit);
    piece.radius = float(std::sqrt(b.weight / engine::kPi)) / kPixelsPerUnit * 0.6f;
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace art
