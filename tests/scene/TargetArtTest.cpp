/*
 * Checks the painted targets: how each disc looks, the pieces it breaks into and the ways of
 * painting it step by step. AllDiscs gathers the looks from the shared GameArt, and the first
 * tests measure their sprites, shadows and pieces pixel by pixel. The later tests make fresh
 * discs: painted in bands or ahead of time, they must show the same pixels as when painted at
 * once, and a cut must go through its rows band by band. World positions have y upwards while
 * image rows run downwards, so conversions between them flip y and scale by kPixelsPerUnit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "scene/ArtProbe.h"
#include "scene/art/GameArt.h"
#include "scene/art/PieceCutter.h"

namespace {

using art_test::AlphaAt;
using engine::Vec2;

// The pointers lead into the shared art, so the caller owns nothing. No disc may be listed twice,
// because the test that compares the looks in pairs would find a colour distance of 0 between the
// copies.
std::vector<const art::TargetArt*> AllDiscs() {
  const art::GameArt& art = art::GameArt::Shared();
  std::vector<const art::TargetArt*> discs;
  for (const art::TargetArt& t : art.targets) discs.push_back(&t);
  // The first plain target is the log of targets[0].
  for (int i = 1; i < art::kPlainLookCount; ++i) discs.push_back(&art.plainTargets[i]);
  for (const art::TargetArt& t : art.bosses) discs.push_back(&t);
  return discs;
}

TEST(TargetArt, DiscsAreCentredOpaqueAndStayInsideTheirRadius) {
  for (const art::TargetArt* t : AllDiscs()) {
    SCOPED_TRACE(t->name);
    ASSERT_TRUE(t->sprite);
    ASSERT_TRUE(t->shadow);
    EXPECT_NEAR(t->sprite->worldSize().x, 2 * t->radius, 0.03f);
    EXPECT_NEAR(t->sprite->worldSize().y, 2 * t->radius, 0.03f);
    EXPECT_EQ(t->sprite->pivot(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(AlphaAt(*t->sprite, {0, 0}), 1.0f);
    EXPECT_EQ(AlphaAt(*t->sprite, {0.3f * t->radius, -0.2f * t->radius}), 1.0f);
    // Nothing reaches past the collider (two logical pixels of anti-aliasing allowed).
    const engine::Image& im = t->sprite->image();
    // Measured in image pixels: the 4 is the two logical pixels at two image pixels each.
    const float limit = t->radius * art::kPixelsPerUnit + 4;
    int outside = 0;
    for (int y = 0; y < im.height(); ++y) {
      for (int x = 0; x < im.width(); ++x) {
        // The halves move the measuring point from a pixel's corner to its middle, which keeps the
        // distance the same on opposite sides of the disc.
        const float d = std::hypot(x + 0.5f - im.width() / 2.0f, y + 0.5f - im.height() / 2.0f);
        if (d > limit && im.At(x, y).a > 0) ++outside;
      }
    }
    EXPECT_EQ(outside, 0);
    // The shadow falls below the disc and fades out before the edge of its sprite.
    EXPECT_GT(AlphaAt(*t->shadow, {0, -t->radius * 0.9f}),
              AlphaAt(*t->shadow, {0, t->radius * 1.05f}));
    EXPECT_GT(AlphaAt(*t->shadow, {0, 0}), 0.1f);
  }
}

TEST(TargetArt, EveryLookIsItsOwnAndBossesAreNamed) {
  const art::GameArt& art = art::GameArt::Shared();
  const std::vector<const art::TargetArt*> discs = AllDiscs();
  for (size_t i = 0; i < discs.size(); ++i) {
    for (size_t j = i + 1; j < discs.size(); ++j) {
      // Average colours are compared, not patterns, so two looks that merely arrange the same
      // colours differently count as alike.
      EXPECT_GT(art_test::ColorDistance(art_test::MeanColor(*discs[i]->sprite),
                                        art_test::MeanColor(*discs[j]->sprite)),
                0.04f)
          << discs[i]->name << " and " << discs[j]->name << " look alike";
    }
  }
  std::set<std::string> names;
  for (const art::TargetArt& boss : art.bosses) {
    EXPECT_FALSE(boss.name.empty());
    EXPECT_FLOAT_EQ(boss.radius, art::kBossRadius);
    names.insert(boss.name);
  }
  EXPECT_EQ(names.size(), size_t(art::kBossLookCount));
  EXPECT_GT(art::kBossRadius, art::kTargetRadius);
}

// Puts each piece back at the disc's centre and compares with the disc.
TEST(TargetArt, PiecesTogetherGiveBackTheDiscWithoutOverlapping) {
  for (const art::TargetArt* t : AllDiscs()) {
    SCOPED_TRACE(t->name);
    const std::vector<art::TargetPiece>& pieces = t->pieces->Get();
    ASSERT_GE(pieces.size(), 4u);
    ASSERT_LE(pieces.size(), 8u);
    const engine::Image& disc = t->sprite->image();
    const Vec2 center{disc.width() / 2.0f, disc.height() / 2.0f};
    // sum gathers the alpha that the pieces lay on each disc pixel, and owners counts the pieces
    // more than half opaque there. Where a cut runs through a pixel, shares of 0.4 and 0.6 add up
    // to 1 with a single owner, so a soft edge is no overlap.
    std::vector<float> sum(size_t(disc.width()) * disc.height(), 0);
    std::vector<int> owners(sum.size(), 0);
    int stray = 0;
    for (const art::TargetPiece& piece : pieces) {
      ASSERT_TRUE(piece.sprite);
      const engine::Image& im = piece.sprite->image();
      // The sprite stores its pivot as a fraction of its size; here it becomes a position in the
      // piece's own pixels.
      const Vec2 pivot{piece.sprite->pivot().x * im.width(), piece.sprite->pivot().y * im.height()};
      Vec2 mass{0, 0};
      float weight = 0;
      for (int y = 0; y < im.height(); ++y) {
        for (int x = 0; x < im.width(); ++x) {
          const float a = im.At(x, y).a;
          if (a <= 0) continue;
          // Moves the piece so that its pivot falls on the disc's centre: with the pivot at 30 and
          // the centre at 100, column 12 lands in column 82.
          const int dx = int(std::lround(x - pivot.x + center.x));
          const int dy = int(std::lround(y - pivot.y + center.y));
          // A visible pixel outside the disc's image has no place in sum, so it is counted as
          // stray and skipped before the index is worked out.
          if (dx < 0 || dy < 0 || dx >= disc.width() || dy >= disc.height()) {
            ++stray;
            continue;
          }
          sum[size_t(dy) * disc.width() + dx] += a;
          if (a > 0.5f) ++owners[size_t(dy) * disc.width() + dx];
          // Adds the offset of the pixel's middle from the disc's centre, weighted by alpha and
          // with y turned upwards. In a disc of 200 by 200 pixels, column 100 of row 99 gives
          // (0.5, 0.5).
          mass += Vec2{dx + 0.5f - center.x, center.y - dy - 0.5f} * a;
          weight += a;
        }
      }
      // Ends the test before the division below if the piece put no visible pixel on the disc.
      ASSERT_GT(weight, 0);
      // Dividing by the weight gives the mean offset in pixels, and dividing by kPixelsPerUnit
      // brings it to the world units of piece.centroid.
      const Vec2 centroid = mass * (1 / weight / art::kPixelsPerUnit);
      EXPECT_NEAR(piece.centroid.x, centroid.x, 0.02f);
      EXPECT_NEAR(piece.centroid.y, centroid.y, 0.02f);
      EXPECT_LT(piece.centroid.Length(), t->radius);
      EXPECT_GT(piece.radius, 0.05f);
      EXPECT_LT(piece.radius, t->radius);
    }
    EXPECT_EQ(stray, 0);
    int visible = 0, mismatched = 0, overlapping = 0;
    for (int y = 0; y < disc.height(); ++y) {
      for (int x = 0; x < disc.width(); ++x) {
        const size_t i = size_t(y) * disc.width() + x;
        const float a = disc.At(x, y).a;
        if (a > 0) ++visible;
        // The tolerance of 0.02 is about 5 steps of an 8-bit alpha, which leaves room for rounding
        // in each piece that shares the pixel.
        if (std::fabs(sum[i] - a) > 0.02f) ++mismatched;
        if (owners[i] > 1) ++overlapping;
      }
    }
    // Both limits grow with the disc, in whole numbers: with 100,000 visible pixels, at most 199
    // may mismatch and at most 19 may overlap.
    EXPECT_LT(mismatched, visible / 500);
    EXPECT_LT(overlapping, visible / 5000) << "pieces overlap";
  }
}

TEST(TargetArt, AnUnknownLookFallsBackToThePlainOne) {
  const art::TargetArt fallback = art::MakeTarget(42);
  ASSERT_TRUE(fallback.sprite);
  EXPECT_FLOAT_EQ(fallback.radius, art::kTargetRadius);
  EXPECT_STREQ(art::BossName(-1), art::BossName(0));
}

// The cut paints its own copy of a disc a band of rows at a time: every
// face comes out as its sprite's visible pixels.
TEST(TargetArt, DiscFacesPaintedInBandsAreTheirSprites) {
  using Face = void (*)(engine::Painter&, int, float);
  // Pairs the function that draws a face with the one that makes the finished disc, so that one
  // loop can compare them for each kind. The radius must be the one that make uses, or the two
  // images would not line up.
  struct Case {
    Face face;
    int count;
    float radius;
    art::TargetArt (*make)(int);
  };
  const Case cases[] = {
      {art::DrawTargetFace, art::kTargetLookCount, art::kTargetRadius, art::MakeTarget},
      {art::DrawPlainFace, art::kPlainLookCount, art::kTargetRadius, art::MakePlainTarget},
      {art::DrawBossFace, art::kBossLookCount, art::kBossRadius, art::MakeBoss}};
  for (const Case& c : cases) {
    for (int index = 0; index < c.count; ++index) {
      const art::TargetArt disc = c.make(index);
      SCOPED_TRACE(disc.name);
      const float px = c.radius * art::kLogicalPerUnit;
      const art::Extent extent = art::Extent::Around(px + 1, px + 1);
      // Holds references to c, index and px, so it must not be kept beyond this turn of the loop.
      const art::DrawFn draw = [&](engine::Painter& p) { c.face(p, index, px); };
      const engine::Image& whole = disc.sprite->image();
      engine::Image banded(whole.width(), whole.height());
      // When the height is no multiple of kRowsPerStep, the last band ends below the image, and
      // PaintRows has to cope with that.
      for (int first = 0; first < banded.height(); first += art::PieceCutter::kRowsPerStep) {
        art::PaintRows(banded, extent, art::kArtScale, draw,
                       {first, first + art::PieceCutter::kRowsPerStep});
      }
      int different = 0;
      for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
          const uint8_t* a = whole.PixelAt(x, y);
          const uint8_t* b = banded.PixelAt(x, y);
          // Colours under nothing visible are the sprite's own padding.
          different += a[3] != b[3] || (a[3] > 0 && !std::equal(a, a + 3, b));
        }
      }
      EXPECT_EQ(different, 0);
    }
  }
}

// A level's target is painted ahead of its first showing a band of rows a
// step, into the very pixels a look painted at once has.
TEST(TargetArt, LooksPaintedAheadInStepsAreTheLooksPaintedAtOnce) {
  // Every face painted in bands is its whole self (above): one look of each kind.
  for (const auto make : {art::MakeTarget, art::MakePlainTarget, art::MakeBoss}) {
    const art::TargetArt ahead = make(3), atOnce = make(3);
    SCOPED_TRACE(ahead.name);
    // Starts at 1 because the call that returns true ends the loop without reaching the increment.
    int steps = 1;
    while (!ahead.sprite->PaintAhead(8)) ++steps;
    // The height divided by 8 and rounded up: 100 rows would take (100 + 7) / 8 = 13 steps, the
    // last one for 4 rows.
    EXPECT_EQ(steps, (ahead.sprite->height() + 7) / 8);
    const engine::Image& a = ahead.sprite->image();
    const engine::Image& b = atOnce.sprite->image();
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    // Compares the raw data, including colours under clear pixels, so it is stricter than the
    // comparison of the faces above.
    EXPECT_TRUE(std::equal(a.data(), a.data() + a.pitch() * a.height(), b.data()));
  }
}

// Each step of a cut does a band of rows, so that a build without threads
// can give it a slice of a frame at a time.
TEST(TargetArt, ACutGoesABandOfRowsAStep) {
  constexpr int kSize = 100;
  std::vector<engine::PixelRows> painted;
  // The paint function notes the rows of each call, so that the bands can be checked once the cut
  // is done. The 5 is the number of pieces expected at the end.
  art::PieceCutter cutter(
      kSize, kSize,
      [&painted](engine::Image& image, engine::PixelRows rows) {
        painted.push_back(rows);
        engine::Painter p(image, {}, rows);
        p.Fill(engine::Shape::Circle({kSize / 2.0f, kSize / 2.0f}, kSize / 2.0f - 1),
               engine::Color{0.8f, 0.5f, 0.2f, 1});
      },
      5, 7);
  int steps = 1;
  while (!cutter.Step()) ++steps;
  ASSERT_FALSE(painted.empty());
  // Each band must start where the one before ended, and the last must end at row 100 exactly, so
  // no row is painted twice, left out or asked for beyond the image.
  int next = 0;
  for (const engine::PixelRows& rows : painted) {
    EXPECT_EQ(rows.first, next);
    EXPECT_LE(rows.end - rows.first, art::PieceCutter::kRowsPerStep);
    next = rows.end;
  }
  EXPECT_EQ(next, kSize);
  // Painting, sorting, measuring and copying each go band by band.
  EXPECT_EQ(steps, 4 * int(painted.size()));
  EXPECT_EQ(cutter.pieces().size(), 5u);
  EXPECT_TRUE(cutter.Step()) << "a finished cut stays finished";
  EXPECT_EQ(cutter.pieces().size(), 5u);
}

}  // namespace
