/*
 * Checks text from line breaking to the commands that draw it. LayoutText splits a string into
 * lines and picks a size, using a measure passed in; the pure layout tests pass a simple one whose
 * widths can be worked out by hand. The widget tests use the fixture and the shared text renderer,
 * whose running counters show whether work was repeated. The last ones check the positions and
 * drawing of labels and the rectangles of images.
 */
#include <gtest/gtest.h>

#include <functional>

#include "UITestSupport.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/TextLayout.h"

namespace engine::test {
namespace {

// Every code point is half the font size wide; lines are the font size apart.
class HalfEmMeasure : public TextMeasure {
 public:
  // Steps from one lead byte to the next, so a two-byte letter counts once. At size 20 the string
  // "Ab" is 2 * 20 / 2 = 20 px wide, whatever the font.
  float Width(std::string_view text, FontId, float size) const override {
    size_t codePoints = 0;
    for (size_t i = 0; i < text.size();
         i += Utf8SequenceLength(static_cast<unsigned char>(text[i]))) {
      // The cast above matters where char is signed: bytes from 0x80 up would otherwise be passed
      // on as negative numbers.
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

// Keeps only the text of the lines, so an expected result can be written as a plain list.
std::vector<std::string> Lines(const TextLayout& layout) {
  std::vector<std::string> lines;
  for (const auto& l : layout.lines) lines.push_back(l.text);
  return lines;
}

// "Tap to shoot" needs 120 px and is split at a space, while "the target" fills its 100 px exactly
// and stays whole. Switching wrapping off keeps the break at the newline.
TEST(TextLayoutTest, WrapsAtSpacesAndNewlinesAndBreaksWordsTooLongForTheBox) {
  const HalfEmMeasure m;
  TextLayoutRequest r = Request("Tap to shoot\nthe target", 20);
  // 10 px a code point: a 100 px box holds ten.
  EXPECT_EQ(Lines(LayoutText(r, {100, 500}, m)),
            (std::vector<std::string>{"Tap to", "shoot", "the target"}));
  r.wrap = false;
  EXPECT_EQ(Lines(LayoutText(r, {100, 500}, m)),
            (std::vector<std::string>{"Tap to shoot", "the target"}));

  // A single word of 26 letters has no space to break at, so it is cut into 10, 10 and 6.
  r = Request("Geschwindigkeitsbegrenzung", 20);
  EXPECT_EQ(Lines(LayoutText(r, {100, 500}, m)),
            (std::vector<std::string>{"Geschwindi", "gkeitsbegr", "enzung"}));
  r.text = "Скорострельность";  // Cyrillic: two bytes a letter, never split inside one
  EXPECT_EQ(Lines(LayoutText(r, {100, 500}, m)),
            (std::vector<std::string>{"Скорострел", "ьность"}));
}

// The four boxes cover a fit on one line, a better fit on two, no fit at all and room to spare,
// where the largest allowed size is the limit.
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

uint64_t LinesMeasured() {
  // The renderer is shared and its counter is never reset here, so only the difference between two
  // readings says anything.
  return TextRenderer::Shared().stats().linesMeasured;
}

class UITextTest : public UIFixture {};

// Applies the changes one after another to the same label. Those that affect the line breaks must
// measure text again, the purely visual ones must not, and the kept layout has to equal a freshly
// computed one either way.
TEST_F(UITextTest, TheDrawnLayoutIsKeptUntilWhatShapesItChanges) {
  UIText& label = CreateText(root(), "Label", "Weiter spielen mit Freunden", 30);
  Place(label.object(), {0, 0, 220, 90});
  label.bestFit = true;
  label.minSize = 12;
  label.maxSize = 40;
  struct Change {
    const char* what;
    std::function<void(UIText&)> apply;
    bool relayout;
  };
  // The order matters: the size limits are changed while best fit is still on, and the font size
  // only after it was switched off, so each value is tested while it is in use.
  const Change changes[] = {
      {"text", [](UIText& t) { t.text = "Продолжить игру с друзьями"; }, true},
      {"font", [](UIText& t) { t.font = kFontBold; }, true},
      {"largest size", [](UIText& t) { t.maxSize = 24; }, true},
      {"smallest size", [](UIText& t) { t.minSize = 20; }, true},
      {"best fit", [](UIText& t) { t.bestFit = false; }, true},
      {"font size", [](UIText& t) { t.fontSize = 22; }, true},
      {"wrapping", [](UIText& t) { t.wrap = false; }, true},
      {"line spacing", [](UIText& t) { t.lineSpacing = 1.3f; }, true},
      {"box",
       [](UIText& t) {
         RectOf(t.object())->sizeDelta = {300, 90};
       },
       true},
      {"colour", [](UIText& t) { t.color = Color::Rgb(0x3366ff); }, false},
      {"alignment", [](UIText& t) { t.alignment = TextAlign::UpperLeft; }, false},
      {"outline", [](UIText& t) { t.outline = true; }, false},
  };
  DrawList list;
  // The first draw works out the layout, so the first row already starts with one that can be
  // kept.
  label.Draw(list);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    const uint64_t before = LinesMeasured();
    label.Draw(list);
    EXPECT_EQ(LinesMeasured(), before) << "nothing changed";
    change.apply(label);
    const TextLayout& kept = label.Layout();
    EXPECT_EQ(LinesMeasured() > before, change.relayout);
    // Computed after the counter was compared, so measuring done for this check is not taken for
    // work by the kept layout.
    const TextLayout fresh = label.Layout(SharedTextMeasure());
    EXPECT_EQ(kept.fontSize, fresh.fontSize);
    // Stops before the loop below could index lines that the other layout does not have.
    ASSERT_EQ(kept.lines.size(), fresh.lines.size());
    for (size_t i = 0; i < kept.lines.size(); ++i)
      EXPECT_EQ(kept.lines[i].text, fresh.lines[i].text);
  }
}

TEST_F(UITextTest, AFrameWhereNothingChangedLaysOutAndRastersNothing) {
  std::vector<Ref<UIText>> texts;
  for (int i = 0; i < 6; ++i) {
    UIText& t = CreateText(root(), "T" + std::to_string(i), "Stufe " + std::to_string(i), 28);
    Place(t.object(), {20, 20 + 60.0f * float(i), 300, 50});
    // Labels 0, 2 and 4 use best fit, and labels 0 and 3 have an outline, so the idle frames cover
    // the two settings alone, together and absent.
    t.bestFit = i % 2 == 0;
    t.outline = i % 3 == 0;
    texts.push_back(t.ref<UIText>());
  }
  auto backend = std::make_unique<RecordingBackend>(1.5f);
  // Taken before the pointer is moved into the renderer, which owns the backend from then on. The
  // reference stays valid as long as the renderer lives.
  RecordingBackend& recording = *backend;
  FrameRenderer renderer(std::move(backend));
  Frame();
  renderer.Render(scene);
  const TextRenderer& text = TextRenderer::Shared();
  // A copy, because the renderer's own numbers go on changing with the frames below.
  const TextStats first = text.stats();
  const int uploads = recording.uploads();
  for (int i = 0; i < 3; ++i) {
    Frame();
    renderer.Render(scene);
  }
  EXPECT_EQ(text.stats().linesMeasured, first.linesMeasured);
  EXPECT_EQ(text.stats().runsComposed, first.runsComposed);
  EXPECT_EQ(recording.uploads(), uploads);

  // Exactly two more runs and two more uploads show that the other five labels were left alone.
  texts[3]->text = "Stufe 30";  // outlined: a fill and an outline run
  Frame();
  renderer.Render(scene);
  EXPECT_GT(text.stats().linesMeasured, first.linesMeasured);
  EXPECT_EQ(text.stats().runsComposed, first.runsComposed + 2);
  EXPECT_EQ(recording.uploads(), uploads + 2);
}

// Two lines of 20 px sit at the bottom of a box that ends at (300, 200), so they start at y 160
// and 180. Their widths of 20 and 40 px set the left edges.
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
  // Still two commands with the outline on: it travels in the command's style and is not a command
  // of its own.
  ASSERT_EQ(list.commands().size(), 2u);
  const auto& second = std::get<TextCommand>(list.commands()[1]);
  EXPECT_EQ(second.text, "Cdef");
  // The command's box keeps the full width of the label, and the alignment in the style places the
  // text inside it.
  EXPECT_EQ(second.box, (Rect{100, 180, 200, 20}));
  EXPECT_EQ(second.style.hAlign, HAlign::Right);
  EXPECT_EQ(second.style.outlineWidth, title.outlineWidth);
  EXPECT_EQ(second.color, Color::Rgb(0xffcc00));

  // A fully transparent label emits nothing at all, not even invisible commands.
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
  // Both draws go into the same list, so the first command is the horizontal fill and the second
  // the vertical one. A quarter gives 100 px from the left, then 10 px from the bottom, starting
  // at y 30.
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
  // At 50 x 100 the sprite already has the full height of the box, so it is only centred: (300 -
  // 50) / 2 = 125.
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
