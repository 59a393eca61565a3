#include <gtest/gtest.h>

#include "engine/desktop/SdlBackend.h"
#include "engine/platform/Log.h"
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

class TextRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!text_.available(kFontRegular) || !text_.available(kFontBold)) {
      GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
    }
  }
  TextRenderer text_{8};
};

TEST_F(TextRendererTest, RendersAccentedLatinAndCyrillic) {
  for (const char* s : {"Привет", "Grüße", "¡Hola!", "Ёжик"}) {
    for (FontId font : {kFontRegular, kFontBold}) {
      SCOPED_TRACE(s);
      const SpritePtr run = text_.RenderRun(s, font, 32);
      ASSERT_TRUE(run);
      EXPECT_GT(VisiblePixels(run->image()), 50);
      EXPECT_NEAR(run->image().height(), 38, 6);
    }
  }
}

TEST_F(TextRendererTest, LongerTextMeasuresWiderAndBoldWiderStill) {
  const float shortWidth = text_.Measure("Привет", kFontRegular, 32).x;
  EXPECT_GT(shortWidth, 60);
  EXPECT_GT(text_.Measure("Привет, мир", kFontRegular, 32).x, shortWidth + 40);
  EXPECT_GT(text_.Measure("Привет", kFontBold, 32).x, shortWidth);
  EXPECT_NEAR(text_.Measure("Привет", kFontRegular, 64).x, 2 * shortWidth, 4);
  EXPECT_GT(text_.LineHeight(kFontRegular, 32), 32);
}

TEST_F(TextRendererTest, WrapBreaksAtSpacesAndNewlines) {
  const float width = text_.Measure("Grüße aus", kFontRegular, 32).x + 1;
  EXPECT_EQ(text_.Wrap("Grüße aus Köln und Sevilla", kFontRegular, 32, width),
            (std::vector<std::string>{"Grüße aus", "Köln und", "Sevilla"}));
  EXPECT_EQ(text_.Wrap("eins\nzwei drei", kFontRegular, 32, 0),
            (std::vector<std::string>{"eins", "zwei drei"}));
  // A word wider than the box keeps a line of its own.
  EXPECT_EQ(text_.Wrap("Donaudampfschiff ab", kFontRegular, 32, 50),
            (std::vector<std::string>{"Donaudampfschiff", "ab"}));
}

TEST_F(TextRendererTest, QuadsAreAlignedInTheBoxAtTheDisplayScale) {
  const Rect box{100, 200, 400, 300};
  for (float scale : {1.0f, 2.5f}) {
    for (const auto& [h, v] :
         {std::pair{HAlign::Left, VAlign::Top}, std::pair{HAlign::Center, VAlign::Middle},
          std::pair{HAlign::Right, VAlign::Bottom}}) {
      std::vector<QuadCommand> quads;
      TextStyle style{.size = 30, .hAlign = h, .vAlign = v};
      text_.AppendQuads({"¡Hola!", box, style, {1, 0, 0, 1}}, scale, quads);
      ASSERT_EQ(quads.size(), 1u);
      const QuadCommand& q = quads[0];
      // Real pixels at the display scale, logical size about the same at any scale.
      EXPECT_NEAR(q.sprite->image().height(), 35 * scale, 4 * scale);
      EXPECT_NEAR(q.dest.w, text_.Measure("¡Hola!", kFontRegular, 30).x, 3);
      const float lineHeight = text_.LineHeight(kFontRegular, 30);
      const float left = h == HAlign::Left     ? box.x
                         : h == HAlign::Center ? box.x + (box.w - q.dest.w) / 2
                                               : box.x + box.w - q.dest.w;
      const float top = v == VAlign::Top      ? box.y
                        : v == VAlign::Middle ? box.y + (box.h - lineHeight) / 2
                                              : box.y + box.h - lineHeight;
      EXPECT_NEAR(q.dest.x, left, 0.01f);
      EXPECT_NEAR(q.dest.y, top, 0.01f);
      EXPECT_EQ(q.tint, (Color{1, 0, 0, 1}));
    }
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
  EXPECT_FLOAT_EQ(shadow.tint.a, 0.25f);
  EXPECT_NEAR(outline.dest.x, fill.dest.x - 2, 0.01f);
  EXPECT_NEAR(outline.dest.w, fill.dest.w + 4, 1);
  EXPECT_EQ(outline.tint, (Color{0, 0, 0, 0.5f}));
  EXPECT_EQ(shadow.sprite, fill.sprite);
}

TEST_F(TextRendererTest, RunsAreCachedAndTheLeastRecentlyUsedGoFirst) {
  const SpritePtr first = text_.RenderRun("0", kFontRegular, 20);
  EXPECT_EQ(text_.RenderRun("0", kFontRegular, 20), first);
  EXPECT_NE(text_.RenderRun("0", kFontRegular, 21), first);
  EXPECT_NE(text_.RenderRun("0", kFontBold, 20), first);
  for (int i = 1; i < 8; ++i) {
    text_.RenderRun(std::to_string(i), kFontRegular, 20);
    text_.RenderRun("0", kFontRegular, 20);  // kept fresh
  }
  EXPECT_EQ(text_.cachedRuns(), 8u);
  EXPECT_EQ(text_.RenderRun("0", kFontRegular, 20), first);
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
      const bool bright = frame.PixelAt(x, y)[0] > 128;
      (y >= 100 && y < 180 ? lit : outside) += bright;
    }
  }
  EXPECT_GT(lit, 500);
  EXPECT_EQ(outside, 0);
}

TEST(TextRendererMissingFontTest, AMissingFontIsLoggedMeasuredRoughlyAndDrawsNothing) {
  std::vector<std::string> lines;
  Log::SetReceiver(
      [&](const std::string& text, const std::string&, LogKind) { lines.push_back(text); });
  Log::SetEchoToStderr(false);
  TextRenderer text;
  const FontId missing = text.AddFont("Missing", "/nonexistent/Font.ttf");
  const FontId unknown = text.FindFont("NoSuchName");
  Log::SetEchoToStderr(true);
  Log::SetReceiver({});
  EXPECT_FALSE(text.available(missing));
  EXPECT_EQ(unknown, kFontRegular);
  EXPECT_GE(lines.size(), 2u);
  EXPECT_NE(lines[0].find("/nonexistent/Font.ttf"), std::string::npos);
  EXPECT_FALSE(text.RenderRun("Hallo", missing, 20));
  EXPECT_GT(text.Measure("Hallo", missing, 20).x, 0);
  std::vector<QuadCommand> quads;
  text.AppendQuads({"Hallo", {0, 0, 100, 100}, {.font = missing}, {}}, 1, quads);
  EXPECT_TRUE(quads.empty());
}

}  // namespace
}  // namespace engine
