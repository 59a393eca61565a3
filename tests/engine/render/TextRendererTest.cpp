/*
 * Checks text from measuring and wrapping to the quads that reach a frame, using the installed
 * DejaVu fonts. Measure, Wrap and the boxes work in logical units, whereas RenderRun takes a size
 * in display pixels, so tests multiply by the pixel scale on the way in and divide by it on the
 * way back. AppendQuads joins the two: it places cached runs in a box and adds quads for shadow,
 * outline and fill. The counters in stats() show whether work was repeated, and the last test
 * covers fonts that cannot be loaded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/desktop/SdlBackend.h"
#include "engine/platform/Log.h"
#include "engine/render/FontFiles.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

int VisiblePixels(const Image& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.PixelAt(x, y)[3] > 0;
  return n;
}

// Columns and rows, in display pixels, where a quad's art is at least half covered.
struct Ink {
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
};
// Takes one image pixel as one display pixel, so only the quad's position is scaled. Right and
// bottom use x + 1 and y + 1, the far edge of the pixel. With no covered pixel the start values
// remain and left stays greater than right.
Ink InkOf(const QuadCommand& quad, float pixelScale) {
  Ink ink;
  const Image& image = quad.sprite->image();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.PixelAt(x, y)[3] < 128) continue;
      ink.left = std::min(ink.left, quad.dest.x * pixelScale + float(x));
      ink.right = std::max(ink.right, quad.dest.x * pixelScale + float(x + 1));
      ink.top = std::min(ink.top, quad.dest.y * pixelScale + float(y));
      ink.bottom = std::max(ink.bottom, quad.dest.y * pixelScale + float(y + 1));
    }
  }
  return ink;
}

bool Whole(float v) {
  return std::fabs(v - std::round(v)) < 1e-3f;
}

class TextRendererTest : public ::testing::Test {
 protected:
  // Skips the fixture's tests on a machine without the fonts, as their widths and pixel counts
  // hold for these typefaces.
  void SetUp() override {
    if (!text_.available(kFontRegular) || !text_.available(kFontBold)) {
      GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    }
  }
  // The run cache holds 8 entries, few enough for the eviction test to overflow it.
  TextRenderer text_{8};
};

TEST_F(TextRendererTest, RendersAccentedLatinAndCyrillic) {
  for (const char* s : {"Привет", "Grüße", "¡Hola!", "Ёжик"}) {
    for (FontId font : {kFontRegular, kFontBold}) {
      SCOPED_TRACE(s);
      const TextRun run = text_.RenderRun(s, font, 32);
      ASSERT_TRUE(run);
      EXPECT_GT(VisiblePixels(run.sprite->image()), 50);
      EXPECT_NEAR(run.sprite->height(), 38, 6);
      // The advance of a drawn run has to agree with Measure, or text aligned by its measured
      // width would sit off its place.
      EXPECT_NEAR(run.advance, text_.Measure(s, font, 32).x, 0.01f);
    }
  }
}

TEST_F(TextRendererTest, WidthsScaleWithTheSizeAndCountKerning) {
  const float shortWidth = text_.Measure("Привет", kFontRegular, 32).x;
  EXPECT_GT(shortWidth, 60);
  EXPECT_GT(text_.Measure("Привет, мир", kFontRegular, 32).x, shortWidth + 40);
  EXPECT_GT(text_.Measure("Привет", kFontBold, 32).x, shortWidth);
  // Doubling the size doubles the width exactly, which holds only if glyph advances are not
  // rounded to whole pixels at each size.
  EXPECT_FLOAT_EQ(text_.Measure("Привет", kFontRegular, 64).x, 2 * shortWidth);
  EXPECT_GT(text_.LineHeight(kFontRegular, 32), 32);
  // DejaVu Sans pulls "AV" together.
  EXPECT_LT(text_.Measure("AV", kFontRegular, 32).x,
            text_.Measure("A", kFontRegular, 32).x + text_.Measure("V", kFontRegular, 32).x - 1);
}

TEST_F(TextRendererTest, ALineIsMeasuredOnceForEverySizeUntilItsFontIsReplaced) {
  const uint64_t before = text_.stats().widthsWorkedOut;
  const float at20 = text_.Measure("Weiter spielen", kFontRegular, 20).x;
  // The width is kept independent of size and scaled on request: 30 / 20 = 1.5. Hence the counter
  // below rises by one for two sizes.
  EXPECT_FLOAT_EQ(text_.Measure("Weiter spielen", kFontRegular, 30).x, at20 * 1.5f);
  EXPECT_EQ(text_.stats().widthsWorkedOut, before + 1);

  const float bold = text_.Measure("Weiter spielen", kFontBold, 20).x;
  ASSERT_NE(bold, at20);
  // Adding data under the name of an existing font replaces it behind the same id. The width kept
  // for this line belongs to the old font and must be dropped, so the next measurement gives the
  // bold width.
  text_.AddFontData("Regular", ReadFontFile(FindFontFile("DejaVuSans-Bold.ttf")), "a test");
  EXPECT_FLOAT_EQ(text_.Measure("Weiter spielen", kFontRegular, 20).x, bold);
}

TEST_F(TextRendererTest, MalformedUtf8DrawsReplacementMarks) {
  for (const char* s : {"\xff", "ab\xd0", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\x80\x80"}) {
    SCOPED_TRACE(s);
    // A broken sequence must still take up room and yield a picture, so damaged text shows as
    // marks instead of vanishing.
    EXPECT_GT(text_.Measure(s, kFontRegular, 20).x, 0);
    EXPECT_TRUE(text_.RenderRun(s, kFontRegular, 20));
  }
}

TEST_F(TextRendererTest, WrapBreaksAtSpacesAndNewlines) {
  // One unit of slack keeps the first two words on a line in spite of rounding, yet is far too
  // little for the third.
  const float width = text_.Measure("Grüße aus", kFontRegular, 32).x + 1;
  EXPECT_EQ(text_.Wrap("Grüße aus Köln und Sevilla", kFontRegular, 32, width),
            (std::vector<std::string>{"Grüße aus", "Köln und", "Sevilla"}));
  // A width of 0 turns wrapping off, leaving the newline as the only break.
  EXPECT_EQ(text_.Wrap("eins\nzwei drei", kFontRegular, 32, 0),
            (std::vector<std::string>{"eins", "zwei drei"}));
  // A word wider than the box keeps a line of its own.
  EXPECT_EQ(text_.Wrap("Donaudampfschiff ab", kFontRegular, 32, 50),
            (std::vector<std::string>{"Donaudampfschiff", "ab"}));
}

TEST_F(TextRendererTest, RunsAreAlignedInTheBoxOnWholeDisplayPixels) {
  const Rect box{100, 200, 400, 300};
  const float lineHeight = text_.LineHeight(kFontRegular, 30);
  for (float scale : {1.0f, 1.5f, 2.5f}) {
    SCOPED_TRACE(scale);
    // Drawn at display size, 75 pixels for size 30 at scale 2.5, so glyphs are not stretched.
    // Dividing the advance by the scale gives logical units again.
    const TextRun run = text_.RenderRun("¡Hola!", kFontRegular, 30 * scale);
    const float width = run.advance / scale;
    EXPECT_NEAR(width, text_.Measure("¡Hola!", kFontRegular, 30).x, 0.01f);
    std::vector<Vec2> pens;
    for (const auto& [h, v] :
         {std::pair{HAlign::Left, VAlign::Top}, std::pair{HAlign::Center, VAlign::Middle},
          std::pair{HAlign::Right, VAlign::Bottom}}) {
      std::vector<QuadCommand> quads;
      TextStyle style{.size = 30, .hAlign = h, .vAlign = v};
      text_.AppendQuads({"¡Hola!", box, style, {1, 0, 0, 1}}, scale, quads);
      ASSERT_EQ(quads.size(), 1u);
      const QuadCommand& q = quads[0];
      EXPECT_EQ(q.sprite, run.sprite) << "the run is drawn once and kept";
      EXPECT_FLOAT_EQ(q.dest.w * scale, float(run.sprite->width()));
      // The origin is the pen's place inside the run's image, so adding it to the quad's corner in
      // display pixels gives the pen. The pen must be whole, or the glyphs would be resampled
      // between pixels and blur.
      const Vec2 pen{q.dest.x * scale + run.origin.x, q.dest.y * scale + run.origin.y};
      EXPECT_TRUE(Whole(pen.x) && Whole(pen.y)) << pen.x << ", " << pen.y;
      const float left = h == HAlign::Left     ? box.x
                         : h == HAlign::Center ? box.x + (box.w - width) / 2
                                               : box.x + box.w - width;
      // Rounding to the nearest display pixel moves the pen by at most half of one, which is 0.2
      // logical units at scale 2.5.
      EXPECT_NEAR(pen.x / scale, left, 0.5f / scale);
      EXPECT_EQ(q.tint, (Color{1, 0, 0, 1}));
      pens.push_back(pen * (1 / scale));
    }
    // Baselines: the top line's sits an ascent below the box's top, the others follow.
    EXPECT_NEAR(pens[0].y - box.y, 0.93f * 30, 1);
    // Both baselines are rounded, each by up to half a display pixel, so their distance may be off
    // by a whole one.
    EXPECT_NEAR(pens[1].y - pens[0].y, (box.h - lineHeight) / 2, 1 / scale);
    EXPECT_NEAR(pens[2].y - pens[0].y, box.h - lineHeight, 1 / scale);
  }
}

TEST_F(TextRendererTest, OutlineAndShadowDrawUnderTheFill) {
  std::vector<QuadCommand> quads;
  TextStyle style{.font = kFontBold,
                  .size = 40,
                  .outlineWidth = 2,
                  .outlineColor = {0, 0, 0, 1},
                  .shadowOffset = {0, 3},
                  .shadowColor = {0, 0, 0, 0.5f}};
  text_.AppendQuads({"Ура", {0, 0, 300, 60}, style, {1, 1, 1, 0.5f}}, 2, quads);
  ASSERT_EQ(quads.size(), 3u);
  const QuadCommand &shadow = quads[0], &outline = quads[1], &fill = quads[2];
  EXPECT_FLOAT_EQ(shadow.dest.y, fill.dest.y + 3);
  // The text's own alpha fades every layer: 0.5 of the shadow times 0.5 of the fill gives 0.25,
  // and the opaque outline comes to 0.5.
  EXPECT_FLOAT_EQ(shadow.tint.a, 0.25f);
  EXPECT_EQ(outline.tint, (Color{0, 0, 0, 0.5f}));
  // The shadow is the fill's run with another tint and offset, so it needs no picture of its own.
  EXPECT_EQ(shadow.sprite, fill.sprite);
  // The outline's ink reaches 2 logical (4 display) pixels past the fill's on every side.
  const Ink inner = InkOf(fill, 2), outer = InkOf(outline, 2);
  // Edges are smoothed and counted from half coverage, so each side may be a pixel off the
  // expected 4.
  EXPECT_NEAR(inner.left - outer.left, 4, 1);
  EXPECT_NEAR(outer.right - inner.right, 4, 1);
  EXPECT_NEAR(inner.top - outer.top, 4, 1);
  EXPECT_NEAR(outer.bottom - inner.bottom, 4, 1);
}

TEST_F(TextRendererTest, RunsAreCachedAndTheLeastRecentlyUsedGoFirst) {
  const SpritePtr first = text_.RenderRun("0", kFontRegular, 20).sprite;
  EXPECT_EQ(text_.RenderRun("0", kFontRegular, 20).sprite, first);
  EXPECT_NE(text_.RenderRun("0", kFontRegular, 21).sprite, first);
  EXPECT_NE(text_.RenderRun("0", kFontBold, 20).sprite, first);
  // With the three runs above, the loop brings the total to ten different runs for eight places.
  // Reading "0" after each new one keeps it recent, so the two older variants, size 21 and bold,
  // are the ones to go.
  for (int i = 1; i < 8; ++i) {
    text_.RenderRun(std::to_string(i), kFontRegular, 20);
    text_.RenderRun("0", kFontRegular, 20);  // kept fresh
  }
  EXPECT_EQ(text_.cachedRuns(), 8u);
  EXPECT_EQ(text_.RenderRun("0", kFontRegular, 20).sprite, first);
}

TEST_F(TextRendererTest, AnUnchangedTextIsNotComposedAgain) {
  const TextCommand command{"Stage 3", {0, 0, 300, 60}, {.size = 28, .outlineWidth = 2}, {}};
  std::vector<QuadCommand> quads;
  text_.AppendQuads(command, 1.5f, quads);
  const TextStats before = text_.stats();
  // The first call above has filled the caches, so these three frames must leave the counters as
  // they were.
  for (int frame = 0; frame < 3; ++frame) text_.AppendQuads(command, 1.5f, quads);
  EXPECT_EQ(text_.stats().runsComposed, before.runsComposed);
  EXPECT_EQ(text_.stats().linesMeasured, before.linesMeasured);
  EXPECT_EQ(text_.stats().glyphSizesOpened, before.glyphSizesOpened);
  text_.AppendQuads({"Stage 4", command.box, command.style, {}}, 1.5f, quads);
  EXPECT_EQ(text_.stats().runsComposed, before.runsComposed + 2) << "its fill and its outline";
  EXPECT_EQ(text_.stats().glyphSizesOpened, before.glyphSizesOpened)
      << "the size's glyphs are kept";
}

TEST_F(TextRendererTest, TextDrawsIntoASoftwareFrame) {
  Scene scene;
  test::AddCamera(scene);
  struct Label : Component, Drawable {
    DrawOrder drawOrder() const override { return {DrawSpace::Screen}; }
    void Draw(DrawList& list) const override {
      list.Text("Grüße, Привет", {0, 100, 720, 80},
                {.font = kFontBold, .size = 48, .hAlign = HAlign::Center}, {1, 1, 1, 1});
    }
  };
  scene.CreateObject("Label")->AddComponent<Label>();
  const Image frame = SdlBackend::RenderToImage(scene);
  int lit = 0, outside = 0;
  for (int y = 0; y < 1280; ++y) {
    for (int x = 0; x < 720; ++x) {
      // The scene's background is black, so a bright red channel can come only from the white
      // text. The bool counts as 0 or 1 in the sum for rows 100 to 179 or in the one for the rest.
      const bool bright = frame.PixelAt(x, y)[0] > 128;
      (y >= 100 && y < 180 ? lit : outside) += bright;
    }
  }
  EXPECT_GT(lit, 500);
  EXPECT_EQ(outside, 0);
}

TEST_F(TextRendererTest, AFontFromBytesMeasuresAsTheSameFile) {
  const std::string path = FindFontFile("DejaVuSans.ttf");
  const FontId fromBytes = text_.AddFontData("Packaged", ReadFontFile(path), "memory");
  ASSERT_TRUE(text_.available(fromBytes));
  EXPECT_EQ(text_.FindFont("Packaged"), fromBytes);
  // Compared exactly: the same font bytes must give the same width, whether they come from memory
  // or from a path.
  EXPECT_EQ(text_.Measure("Schöne Grüße", fromBytes, 27).x,
            text_.Measure("Schöne Grüße", kFontRegular, 27).x);
}

TEST(TextRendererMissingFontTest, AMissingOrDamagedFontIsLoggedMeasuredRoughlyAndDrawsNothing) {
  std::vector<std::string> lines;
  // The receiver holds a reference to the local list, so it has to be taken off again before the
  // test returns.
  Log::SetReceiver(
      [&](const std::string& text, const std::string&, LogKind) { lines.push_back(text); });
  Log::SetEchoToStderr(false);
  TextRenderer text;
  const uint64_t version = text.fontsVersion();
  std::vector<uint8_t> cutShort = ReadFontFile(FindFontFile("DejaVuSans.ttf"));
  // Cuts the file to 3000 bytes at most. The min keeps a shorter or empty read from being padded
  // with zeros.
  cutShort.resize(std::min<size_t>(cutShort.size(), 3000));
  const FontId fonts[] = {
      text.AddFont("Missing", "/nonexistent/Font.ttf"),
      text.AddFontData("NotAFont", {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o'}, "a test"),
      text.AddFontData("TooShort", {0, 1}, "two bytes"),
      text.AddFontData("CutShort", cutShort, "a cut-off file"),
  };
  const FontId unknown = text.FindFont("NoSuchName");
  Log::SetEchoToStderr(true);
  Log::SetReceiver({});
  EXPECT_GT(text.fontsVersion(), version);
  EXPECT_EQ(unknown, kFontRegular);
  // Four fonts that fail to load and one unknown name make five lines. Braced initialisers run
  // from left to right, so the line numbers below follow the order of the array.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_NE(lines[0].find("/nonexistent/Font.ttf"), std::string::npos);
  EXPECT_NE(lines[1].find("a test"), std::string::npos);
  EXPECT_NE(lines[3].find("a cut-off file"), std::string::npos);
  for (FontId font : fonts) {
    EXPECT_FALSE(text.available(font));
    EXPECT_FALSE(text.RenderRun("Hallo", font, 20));
    // A failed font still gives a rough width and line height, so a layout keeps its room although
    // no quads are drawn.
    EXPECT_GT(text.Measure("Hallo", font, 20).x, 0);
    EXPECT_GT(text.LineHeight(font, 20), 20);
    std::vector<QuadCommand> quads;
    text.AppendQuads({"Hallo", {0, 0, 100, 100}, {.font = font}, {}}, 1, quads);
    EXPECT_TRUE(quads.empty());
  }
}

}  // namespace
}  // namespace engine
