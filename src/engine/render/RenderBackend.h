#pragma once
// What the frame renderer needs from a video backend. Every coordinate is in
// logical pixels of the 720 x 1280 play field; the backend maps them onto
// its real output (scaled to fit and centred, the output around the field
// still screen: see ScreenShape). Three backends: the SDL
// window, the offscreen software surface (headless screenshots) and the
// recording one for tests.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ScreenShape.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

using TextureId = uint32_t;  // 0 = no texture
inline constexpr Vec2 kLogicalScreen{720, 1280};

// The frame's clear: a vertical gradient (top == bottom for one colour).
struct Background {
  Color top{0, 0, 0, 1};
  Color bottom{0, 0, 0, 1};
  // An opaque picture covers the whole screen: nothing else needs clearing.
  bool covered = false;
  // One colour: the clear alone draws it (a full-screen gradient costs a
  // software rasterizer a shaded pass).
  bool plain() const { return top == bottom; }
};

// A rectangle of a texture drawn into a rectangle of the screen.
struct TexturedQuad {
  Rect source{};  // texture pixels
  Rect dest{};    // logical pixels before rotation
  float rotation = 0;
  Vec2 pivot{0.5f, 0.5f};
  Color tint{};
  bool flipX = false;
  bool flipY = false;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;

  // A texture with the image's pixels, filtered linearly; 0 (and a log line) on failure.
  virtual TextureId CreateTexture(const Image& image) = 0;
  // Writes the image's pixels into the texture with their top-left corner at
  // (x, y): a new picture on an atlas page.
  virtual void UpdateTexture(TextureId texture, int x, int y, const Image& image) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;

  // Real output pixels a logical pixel (text renders at size x this).
  virtual float pixelScale() const = 0;
  // The shape of the output as it stands, in logical pixels (the frame
  // renderer lays the scene out in it before drawing).
  virtual ScreenShape screenShape() { return {}; }
  // False while the backend cannot draw at all (a phone took the browser's
  // WebGL context away): frames are not drawn until it can again.
  virtual bool canDraw() const { return true; }
  // Changes whenever every texture the backend made is gone (the context
  // came back empty): the textures are made again from the art.
  virtual int texturesGeneration() const { return 0; }

  virtual void BeginFrame(const Background& background) = 0;
  // The background alone, inside the current clip (part of a kept layer drawn again).
  virtual void FillBackground(const Background& /*background*/) {}

  // A layer kept between frames at the output's size: the frame renderer
  // draws into it only what changed (KeptLayer), then shows it whole.
  virtual bool keepsLayer() const { return false; }
  enum class LayerPixels { None, Lost, Kept };
  // Later drawing goes into the layer, until ShowLayer. Kept: it still holds
  // the last frame drawn into it; Lost: it is new (or the output changed
  // size); None: no layer can be made, drawing stays on the screen.
  virtual LayerPixels OpenLayer() { return LayerPixels::None; }
  // Drawing goes to the screen again, which gets the whole layer, opaque.
  virtual void ShowLayer() {}
  // Quads that all sample `texture`, in order: one geometry call where the
  // renderer can take one (the frame renderer gathers sprites of one atlas
  // page into a batch).
  virtual void DrawQuads(TextureId texture, const std::vector<TexturedQuad>& quads) = 0;
  // Triangles textured by `texture` (0: vertex colours only), uv across the whole texture.
  virtual void DrawGeometry(TextureId texture, const std::vector<Vertex>& vertices,
                            const std::vector<int>& indices) = 0;
  // Later drawing stays inside `clip` (logical pixels); nullopt: the whole screen.
  virtual void SetClip(std::optional<Rect> clip) = 0;
  // The frame drawn so far at the output's real size, opaque; empty when the
  // backend has no pixels. Read before Present.
  virtual Image ReadPixels() = 0;
  virtual void Present() = 0;
};

}  // namespace engine
