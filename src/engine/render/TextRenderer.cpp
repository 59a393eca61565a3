#include "engine/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <list>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// Layout measures at twice the logical size: finer than whole pixels, and
// the same answer whatever the window's size.
constexpr float kMeasureScale = 2;
constexpr size_t kOpenSizesCap = 32;

std::string FindFontFile(const char* fileName) {
  std::vector<std::string> folders;
  if (const char* dir = std::getenv("SPINBOLT_FONT_DIR")) folders.emplace_back(dir);
  if (const char* data = std::getenv("XDG_DATA_HOME"))
    folders.push_back(std::string(data) + "/fonts");
  if (const char* home = std::getenv("HOME")) {
    folders.push_back(std::string(home) + "/.local/share/fonts");
    folders.push_back(std::string(home) + "/.fonts");
  }
  for (const char* dir :
       {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
        "/usr/share/fonts/truetype", "/usr/local/share/fonts", "/usr/share/fonts"}) {
    folders.emplace_back(dir);
  }
  for (const std::string& folder : folders) {
    const std::string path = folder + "/" + fileName;
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
      SDL_RWclose(file);
      return path;
    }
  }
  return std::string("/usr/share/fonts/truetype/dejavu/") + fileName;
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  size_t size = 0;
  void* data = SDL_LoadFile(path.c_str(), &size);
  if (!data) return {};
  std::vector<uint8_t> bytes(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  SDL_free(data);
  return bytes;
}

size_t CountCodePoints(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

struct TextRenderer::Impl {
  struct FontFile {
    std::string name;
    std::string path;
    std::vector<uint8_t> bytes;  // TTF reads glyphs from here while a size is open
  };
  struct SizeKey {
    int font, size, outline;
    auto operator<=>(const SizeKey&) const = default;
  };
  struct Run {
    std::string key;
    SpritePtr sprite;
  };

  size_t capacity;
  bool ttfReady = false;
  std::vector<FontFile> fonts;
  std::map<SizeKey, TTF_Font*> open;
  std::list<Run> runs;  // most recently used first
  std::unordered_map<std::string, std::list<Run>::iterator> runIndex;

  ~Impl() {
    CloseSizes();
    runIndex.clear();
    runs.clear();
    if (ttfReady) TTF_Quit();
  }

  void CloseSizes() {
    for (auto& [key, font] : open) TTF_CloseFont(font);
    open.clear();
  }

  bool Has(FontId id) const {
    return id.index >= 0 && id.index < int(fonts.size()) && !fonts[id.index].bytes.empty();
  }

  TTF_Font* Open(FontId id, int size, int outline) {
    if (!ttfReady || !Has(id) || size <= 0) return nullptr;
    const SizeKey key{id.index, size, outline};
    if (auto it = open.find(key); it != open.end()) return it->second;
    if (open.size() >= kOpenSizesCap) CloseSizes();
    const FontFile& file = fonts[id.index];
    TTF_Font* font =
        TTF_OpenFontRW(SDL_RWFromConstMem(file.bytes.data(), int(file.bytes.size())), 1, size);
    if (!font) {
      Log::Error("Text: cannot open " + file.path + ": " + TTF_GetError());
      return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    open.emplace(key, font);
    return font;
  }

  TTF_Font* ForMeasure(FontId id, float size) {
    return Open(id, std::max(1, int(std::lround(size * kMeasureScale))), 0);
  }
};

TextRenderer::TextRenderer(size_t cacheCapacity) : impl_(std::make_unique<Impl>()) {
  impl_->capacity = std::max<size_t>(cacheCapacity, 1);
  impl_->ttfReady = TTF_Init() == 0;
  if (!impl_->ttfReady) Log::Error(std::string("Text: SDL_ttf did not start: ") + TTF_GetError());
  AddFont("Regular", FindFontFile("DejaVuSans.ttf"));
  AddFont("Bold", FindFontFile("DejaVuSans-Bold.ttf"));
}

TextRenderer::~TextRenderer() = default;

TextRenderer& TextRenderer::Shared() {
  static TextRenderer shared;
  return shared;
}

FontId TextRenderer::AddFont(std::string name, const std::string& path) {
  std::vector<uint8_t> bytes = ReadFile(path);
  if (bytes.empty()) {
    Log::Error("Text: font \"" + name + "\" not found at " + path +
               " (install fonts-dejavu-core); its text will not be drawn");
  }
  // Open sizes read the old bytes: close them before those go.
  impl_->CloseSizes();
  for (size_t i = 0; i < impl_->fonts.size(); ++i) {
    if (impl_->fonts[i].name == name) {
      impl_->fonts[i] = {std::move(name), path, std::move(bytes)};
      impl_->runIndex.clear();
      impl_->runs.clear();
      return FontId{int(i)};
    }
  }
  impl_->fonts.push_back({std::move(name), path, std::move(bytes)});
  return FontId{int(impl_->fonts.size()) - 1};
}

FontId TextRenderer::FindFont(std::string_view name) const {
  for (size_t i = 0; i < impl_->fonts.size(); ++i) {
    if (impl_->fonts[i].name == name) return FontId{int(i)};
  }
  Log::Warning("Text: unknown font \"" + std::string(name) + "\"; using Regular");
  return kFontRegular;
}

bool TextRenderer::available(FontId font) const {
  return impl_->ttfReady && impl_->Has(font);
}

Vec2 TextRenderer::Measure(std::string_view text, FontId font, float size) const {
  TTF_Font* ttf = impl_->ForMeasure(font, size);
  if (!ttf) return {0.55f * size * float(CountCodePoints(text)), 1.17f * size};
  int w = 0, h = 0;
  if (!text.empty()) TTF_SizeUTF8(ttf, std::string(text).c_str(), &w, &h);
  return {w / kMeasureScale, TTF_FontHeight(ttf) / kMeasureScale};
}

float TextRenderer::LineHeight(FontId font, float size) const {
  TTF_Font* ttf = impl_->ForMeasure(font, size);
  return ttf ? TTF_FontLineSkip(ttf) / kMeasureScale : 1.17f * size;
}

std::vector<std::string> TextRenderer::Wrap(std::string_view text, FontId font, float size,
                                            float maxWidth) const {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    const std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    std::string line;
    size_t pos = 0;
    while (pos <= paragraph.size()) {
      size_t space = paragraph.find(' ', pos);
      if (space == std::string_view::npos) space = paragraph.size();
      const std::string_view word = paragraph.substr(pos, space - pos);
      std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
      if (maxWidth > 0 && !line.empty() && Measure(candidate, font, size).x > maxWidth) {
        lines.push_back(std::move(line));
        line = std::string(word);
      } else {
        line = std::move(candidate);
      }
      pos = space + 1;
    }
    lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

Vec2 TextRenderer::MeasureBlock(std::string_view text, const TextStyle& style,
                                float maxWidth) const {
  const auto lines = Wrap(text, style.font, style.size, style.wrap ? maxWidth : 0);
  float width = 0;
  for (const std::string& line : lines)
    width = std::max(width, Measure(line, style.font, style.size).x);
  return {width, LineHeight(style.font, style.size) * style.lineSpacing * float(lines.size())};
}

SpritePtr TextRenderer::RenderRun(std::string_view text, FontId font, int pixelSize,
                                  int outlinePixels) {
  if (text.empty()) return nullptr;
  std::string key = std::to_string(font.index) + '|' + std::to_string(pixelSize) + '|' +
                    std::to_string(outlinePixels) + '|' + std::string(text);
  if (auto it = impl_->runIndex.find(key); it != impl_->runIndex.end()) {
    impl_->runs.splice(impl_->runs.begin(), impl_->runs, it->second);
    return it->second->sprite;
  }
  TTF_Font* ttf = impl_->Open(font, pixelSize, std::max(outlinePixels, 0));
  if (!ttf) return nullptr;
  SDL_Surface* rendered =
      TTF_RenderUTF8_Blended(ttf, std::string(text).c_str(), {255, 255, 255, 255});
  if (!rendered) {
    Log::Error(std::string("Text: cannot render a run: ") + TTF_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return nullptr;
  Image image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(image.PixelAt(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                size_t(image.pitch()));
  }
  SDL_FreeSurface(rgba);
  SpritePtr sprite = Sprite::Make(std::move(image), float(pixelSize), {0, 0});
  impl_->runs.push_front({key, sprite});
  impl_->runIndex[std::move(key)] = impl_->runs.begin();
  while (impl_->runs.size() > impl_->capacity) {
    impl_->runIndex.erase(impl_->runs.back().key);
    impl_->runs.pop_back();
  }
  return sprite;
}

void TextRenderer::AppendQuads(const TextCommand& text, float pixelScale,
                               std::vector<QuadCommand>& out) {
  const TextStyle& style = text.style;
  if (text.text.empty() || !available(style.font) || !(pixelScale > 0) || style.size <= 0) return;
  const int pixelSize = std::max(1, int(std::lround(style.size * pixelScale)));
  const int outlinePixels = int(std::lround(style.outlineWidth * pixelScale));
  const auto lines = Wrap(text.text, style.font, style.size, style.wrap ? text.box.w : 0);
  const float lineHeight = LineHeight(style.font, style.size) * style.lineSpacing;
  const float blockHeight = lineHeight * float(lines.size());
  float y = text.box.y;
  if (style.vAlign == VAlign::Middle) y += (text.box.h - blockHeight) / 2;
  if (style.vAlign == VAlign::Bottom) y += text.box.h - blockHeight;
  const bool shadow = style.shadowOffset.x != 0 || style.shadowOffset.y != 0;
  const float inv = 1 / pixelScale;

  for (const std::string& line : lines) {
    SpritePtr fill = RenderRun(line, style.font, pixelSize);
    if (fill) {
      const Vec2 size{fill->width() * inv, fill->height() * inv};
      float x = text.box.x;
      if (style.hAlign == HAlign::Center) x += (text.box.w - size.x) / 2;
      if (style.hAlign == HAlign::Right) x += text.box.w - size.x;
      const Rect at{x, y, size.x, size.y};
      if (shadow) {
        out.push_back({.sprite = fill,
                       .dest = {x + style.shadowOffset.x, y + style.shadowOffset.y, size.x, size.y},
                       .tint = style.shadowColor.WithAlpha(style.shadowColor.a * text.color.a)});
      }
      if (outlinePixels > 0) {
        if (SpritePtr outline = RenderRun(line, style.font, pixelSize, outlinePixels)) {
          const float grow = outlinePixels * inv;
          out.push_back(
              {.sprite = outline,
               .dest = {x - grow, y - grow, outline->width() * inv,
                        outline->height() * inv},
               .tint = style.outlineColor.WithAlpha(style.outlineColor.a * text.color.a)});
        }
      }
      out.push_back({.sprite = fill, .dest = at, .tint = text.color});
    }
    y += lineHeight;
  }
}

size_t TextRenderer::cachedRuns() const {
  return impl_->runs.size();
}

}  // namespace engine
