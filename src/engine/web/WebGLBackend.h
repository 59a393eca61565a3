#pragma once
// The browser's video backend: WebGL 1 on a page's canvas. The canvas's
// drawing buffer follows its size on the page times the device's pixel
// ratio, so that art and text stay crisp, up to twice the logical screen's
// pixels (1280 x 720 x 2): past that a phone only spends its frames filling
// more, so the page scales the canvas up and text is drawn sharp at the
// buffer's size. The logical screen is scaled uniformly into the page's
// safe area (clear of a notch), centred; the screen around it is drawn too
// (see ScreenShape). Quads and triangles go into one vertex stream, drawn
// whenever the texture or the clip changes and at the end of the frame. A
// phone may take the context away (the page in the background, memory
// short): nothing is drawn until the browser gives it back, then the
// program and buffer are made again, and every texture is gone (see
// texturesGeneration).
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Letterbox.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class WebGLBackend final : public RenderBackend {
  struct Private {};

 public:
  // Null (and a log line) when the canvas (a CSS selector) has no WebGL.
  static std::unique_ptr<WebGLBackend> ForCanvas(const std::string& selector);

  WebGLBackend(Private, std::string selector, int context);
  ~WebGLBackend() override;
  WebGLBackend(const WebGLBackend&) = delete;
  WebGLBackend& operator=(const WebGLBackend&) = delete;

  // A point of the drawing buffer -> logical pixels; points around the play
  // field map outside 0..720 x 0..1280.
  Vec2 OutputToLogical(Vec2 outputPoint) const { return box_.ToLogical(outputPoint); }
  Color barColor{0.04f, 0.04f, 0.06f, 1};

  TextureId CreateTexture(const Image& image) override;
  void DestroyTexture(TextureId texture) override;
  float pixelScale() const override { return box_.scale; }
  ScreenShape screenShape() override;
  bool canDraw() const override { return ready_; }
  int texturesGeneration() const override { return generation_; }
  void BeginFrame(const Background& background) override;
  void UpdateTexture(TextureId texture, int x, int y, const Image& image) override;
  void DrawQuads(TextureId texture, const std::vector<TexturedQuad>& quads) override;
  void DrawGeometry(TextureId texture, const std::vector<Vertex>& vertices,
                    const std::vector<int>& indices) override;
  void SetClip(std::optional<Rect> clip) override;
  Image ReadPixels() override;
  void Present() override;

 private:
  struct GlVertex {
    float x, y, u, v;
    uint8_t r, g, b, a;
  };
  struct Texture {
    unsigned handle;
    int width, height;
  };

  bool SetUp();
  // The browser's webglcontextlost and webglcontextrestored events.
  void ListenForContextLoss();
  void OnContextLost();
  void OnContextRestored();
  // Follows the canvas's size on the page; the drawing buffer's size.
  Vec2 FitCanvas();
  // Later vertices sample `texture` (the white texture for plain colours).
  void Use(unsigned texture);
  void Push(Vec2 outputPoint, Vec2 uv, Color color);
  void Flush();

  std::string selector_;
  int context_;
  bool ready_ = false;
  int generation_ = 0;
  unsigned program_ = 0;
  unsigned buffer_ = 0;
  unsigned white_ = 0;
  int viewportLocation_ = -1;
  int maxTextureSize_ = 2048;
  Vec2 output_{0, 0};
  Letterbox box_;
  unsigned current_ = 0;
  std::vector<GlVertex> vertices_;
  std::unordered_map<TextureId, Texture> textures_;
  TextureId nextTexture_ = 1;
};

}  // namespace engine
