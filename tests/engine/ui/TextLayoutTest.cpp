#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextLayout.h"

namespace engine::test {
namespace {

// Every code point is half the font size wide; lines are the font size apart.
class HalfEmMeasure : public TextMeasure {
 public:
  float Width(std::string_view text, FontId, float size) const override {
    size_t codePoints = 0;
    for (size_t i = 0; i < text.size();
         i += Utf8SequenceLength(static_cast<unsigned char>(text[i]))) {
      ++codePoints;
    }
    return static_cast<float>(codePoints) * size / 2;
  }
  float LineHeight(FontId, float size) const override { return size; }
};

TextLayoutRequest Request(std::string_view text, float size) {
  TextLayoutRequest r;
  r.text = text;
  r.fontSize = size;
  return r;
}

std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const auto& l : layout.lines) lines.push_back(l.text);
  return lines;
}

TEST(TextLayoutTest, WrapsAtSpacesAndNewlinesAndBreaksWordsTooLongForTheBox) {
  const HalfEmMeasure m;
  TextLayoutRequest r = Request("Tap to shoot\nthe target", 20);
  // 10 px a code point: a 100 px box holds ten.
  EXPECT_EQ(Lines(LayoutText(r, {100, 500}, m)),
            (std::vector<std::string>{"Tap to", "shoot", "the target"}));
  r.wrap = false;
  EXPECT_EQ(Lines(LayoutText(r, {100, 500}, m)),
            (std::vector<std::string>{"Tap to shoot", "the target"}));

  r = Request("Geschwindigkeitsbegrenzung", 20);
  EXPECT_EQ(Lines(LayoutText(r, {100, 500}, m)),
            (std::vector<std::string>{"Geschwindi", "gkeitsbegr", "enzung"}));
  r.text = "Скорострельность";  // Cyrillic: two bytes a letter, never split inside one
  EXPECT_EQ(Lines(LayoutText(r, {100, 500}, m)),
            (std::vector<std::string>{"Скорострел", "ьность"}));
}

TEST(TextLayoutTest, BestFitTakesTheLargestSizeThatFitsTheBox) {
  const HalfEmMeasure m;
  TextLayoutRequest r = Request("Weiter spielen", 32);
  r.bestFit = true;
  r.minSize = 10;
  r.maxSize = 60;
  // One line of 14 code points fits 200 px at 28 px; two lines need 40 px of height each.
  const TextLayout oneLine = LayoutText(r, {200, 50}, m);
  EXPECT_EQ(oneLine.fontSize, 28);
  EXPECT_EQ(oneLine.lines.size(), 1u);
  const TextLayout twoLines = LayoutText(r, {200, 200}, m);
  EXPECT_EQ(twoLines.fontSize, 57) << "\"spielen\" is 199.5 px wide at 57 px; larger sizes cut it";
  EXPECT_EQ(Lines(twoLines), (std::vector<std::string>{"Weiter", "spielen"}));
  EXPECT_EQ(LayoutText(r, {20, 5}, m).fontSize, 10) << "nothing fits: the smallest size";
  EXPECT_EQ(LayoutText(r, {2000, 2000}, m).fontSize, 60);
}

class UITextTest : public UIFixture {};

TEST_F(UITextTest, AlignmentPlacesEachLineAndDrawingEmitsOneCommandALine) {
  UIText& title = CreateText(root(), "Title", "Ab\nCdef", 20, Color::Rgb(0xffcc00));
  Place(title.object(), {100, 100, 200, 100});
  title.alignment = TextAlign::LowerRight;
  const HalfEmMeasure m;
  const auto at = title.LinePositions(title.Layout(m));
  ASSERT_EQ(at.size(), 2u);
  EXPECT_EQ(at[0], (Vec2{280, 160}));  // 20 px wide, bottom line 40 px up
  EXPECT_EQ(at[1], (Vec2{260, 180}));

  title.outline = true;
  DrawList list;
  title.DrawWith(list, m);
  ASSERT_EQ(list.commands().size(), 2u);
  const auto& second = std::get<TextCommand>(list.commands()[1]);
  EXPECT_EQ(second.text, "Cdef");
  EXPECT_EQ(second.box, (Rect{100, 180, 200, 20}));
  EXPECT_EQ(second.style.hAlign, HAlign::Right);
  EXPECT_EQ(second.style.outlineWidth, title.outlineWidth);
  EXPECT_EQ(second.color, Color::Rgb(0xffcc00));

  title.color.a = 0;
  DrawList none;
  title.DrawWith(none, m);
  EXPECT_TRUE(none.commands().empty());
}

TEST_F(UITextTest, ImagesFillFromTheirSideAndKeepTheSpritesProportions) {
  UIImage& bar = CreateImage(root(), "TimerBar", Color::Rgb(0x33aa55));
  Place(bar.object(), {0, 0, 400, 40});
  bar.fillAmount = 0.25f;
  DrawList list;
  bar.Draw(list);
  bar.fillMethod = FillMethod::Vertical;
  bar.Draw(list);
  ASSERT_EQ(list.commands().size(), 2u);
  EXPECT_EQ(std::get<RectCommand>(list.commands()[0]).rect, (Rect{0, 0, 100, 40}));
  EXPECT_EQ(std::get<RectCommand>(list.commands()[1]).rect, (Rect{0, 30, 400, 10}));

  UIImage& icon = CreateImage(root(), "Icon");
  Place(icon.object(), {0, 0, 300, 100});
  icon.sprite = Sprite::Make(Image(100, 200), 100, {0.5f, 0.5f}, 2);  // 50 x 100 logical
  icon.preserveAspect = true;
  EXPECT_EQ(icon.DrawRect(), (Rect{125, 0, 50, 100}));

  // A press darkens the drawn colour, not the image's own.
  Button& button = CreateButton(root(), "Play", "Play", Color::Rgb(0x22cc44));
  Place(button.object(), {0, 500, 300, 100});
  Down({150, 550});
  auto* background = button.object().GetComponent<UIImage>();
  EXPECT_EQ(background->color, Color::Rgb(0x22cc44));
  EXPECT_EQ(background->drawColor(), Color::Rgb(0x22cc44) * button.colors.pressed);
  Up({150, 550});
}

}  // namespace
}  // namespace engine::test
