/*
 * Splits text into measured lines for a box and, when best fit is asked for, searches for the size
 * to use. LayoutText calls LayoutAt once for a fixed size or once per size tried; each call runs a
 * new LineBreaker over the whole text. FitsBox then judges the result against the box's width and
 * height.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rounding slack, so that a line exactly as wide as its box still fits.
constexpr float kFitSlack = 0.5f;

// Serves one layout: Break moves the collected lines out, and the request and measure are held by
// reference, so both must outlive the breaker.
class LineBreaker {
 public:
  LineBreaker(const TextLayoutRequest& r, float size, float maxWidth, const TextMeasure& m)
      : request_(r), size_(size), maxWidth_(maxWidth), measure_(m) {}

  // Each newline ends a paragraph, and an empty paragraph still gives a line: "a\n" yields two
  // lines and an empty text yields one.
  std::vector<TextLine> Break() {
    std::string_view rest = request_.text;
    while (true) {
      const size_t newline = rest.find('\n');
      BreakParagraph(rest.substr(0, newline));
      if (newline == std::string_view::npos) break;
      rest.remove_prefix(newline + 1);
    }
    return std::move(lines_);
  }
  bool brokeWord() const { return brokeWord_; }

 private:
  float Width(std::string_view s) const { return measure_.Width(s, request_.font, size_); }
  bool Fits(std::string_view s) const { return Width(s) <= maxWidth_ + kFitSlack; }

  void Emit(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    // Measured after the trailing spaces are gone, so they do not widen the line.
    lines_.push_back({text, Width(text)});
  }

  void BreakParagraph(std::string_view paragraph) {
    if (!request_.wrap) {
      Emit(std::string(paragraph));
      return;
    }
    std::string line;
    size_t start = 0;
    while (start <= paragraph.size()) {
      size_t end = paragraph.find(' ', start);
      // The last word has no space after it; ending it at the paragraph's size puts start past the
      // end and stops the loop.
      if (end == std::string_view::npos) end = paragraph.size();
      const std::string_view word = paragraph.substr(start, end - start);
      const std::string candidate =
          line.empty() ? std::string(word) : line + " " + std::string(word);
      if (Fits(candidate)) {
        line = candidate;
      } else {
        if (!line.empty()) Emit(line);
        // A word that fits on a line of its own comes back whole. Otherwise its last piece becomes
        // the current line, and the following words may continue on it.
        line = BreakLongWord(word);
      }
      start = end + 1;
    }
    Emit(line);
  }

  // Emits the pieces of a word wider than the box; returns the last piece.
  std::string BreakLongWord(std::string_view word) {
    std::string piece;
    for (size_t i = 0; i < word.size();) {
      // Steps by whole UTF-8 sequences so that a character is not split between lines; the minimum
      // keeps a sequence cut short at the end inside the word.
      const size_t n =
          std::min(Utf8SequenceLength(static_cast<unsigned char>(word[i])), word.size() - i);
      std::string longer = piece + std::string(word.substr(i, n));
      // A piece's first character is accepted even when it is too wide, so a box narrower than one
      // character gets one character per line instead of empty lines.
      if (!piece.empty() && !Fits(longer)) {
        brokeWord_ = true;
        Emit(piece);
        longer = std::string(word.substr(i, n));
      }
      piece = std::move(longer);
      i += n;
    }
    return piece;
  }

  const TextLayoutRequest& request_;
  float size_;
  float maxWidth_;
  const TextMeasure& measure_;
  std::vector<TextLine> lines_;
  bool brokeWord_ = false;
};

TextLayout LayoutAt(const TextLayoutRequest& request, float size, Vec2 box, const TextMeasure& m) {
  TextLayout layout;
  layout.fontSize = size;
  layout.lineHeight = m.LineHeight(request.font, size) * request.lineSpacing;
  LineBreaker breaker(request, size, box.x, m);
  layout.lines = breaker.Break();
  layout.brokeWord = breaker.brokeWord();
  return layout;
}

// Cutting a word only counts as fitting when even the smallest size needs it.
bool FitsBox(const TextLayout& layout, Vec2 box) {
  return !layout.brokeWord && layout.width() <= box.x + kFitSlack &&
         layout.height() <= box.y + kFitSlack;
}

}  // namespace

float TextLayout::width() const {
  float widest = 0;
  for (const auto& line : lines) widest = std::max(widest, line.width);
  return widest;
}

TextLayout LayoutText(const TextLayoutRequest& request, Vec2 box, const TextMeasure& measure) {
  if (!request.bestFit) return LayoutAt(request, request.fontSize, box, measure);
  // Whole pixel sizes, largest first that fits; the smallest when none does.
  int lo = static_cast<int>(std::ceil(std::min(request.minSize, request.maxSize)));
  int hi = static_cast<int>(std::floor(std::max(request.minSize, request.maxSize)));
  lo = std::max(lo, 1);
  hi = std::max(hi, lo);
  // The smallest size is laid out without a fit test, as the answer when no larger size fits.
  TextLayout best = LayoutAt(request, static_cast<float>(lo), box, measure);
  while (lo < hi) {
    // Rounds up so that the range shrinks at each step: with lo 10 and hi 11, mid is 11, whereas
    // rounding down would give 10 again and never end if it fits. For 10 to 40 the first size
    // tried is 25. The search relies on smaller sizes fitting whenever a larger one does.
    const int mid = (lo + hi + 1) / 2;
    TextLayout candidate = LayoutAt(request, static_cast<float>(mid), box, measure);
    if (FitsBox(candidate, box)) {
      best = std::move(candidate);
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

}  // namespace engine
