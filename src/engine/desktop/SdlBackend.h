#pragma once
// The SDL_Renderer backend, for a real window or an offscreen software surface.
//
// Window: the app layer owns SDL_Init, the window (create it with
// SDL_WINDOW_ALLOW_HIGHDPI) and its events, and keeps the window alive
// longer than this backend. The renderer is accelerated when available, else
// software, without vsync. Drawing happens at the window's real pixel size:
// the logical screen is scaled uniformly (any factor, linear filtering),
// centred, and the window around it is screen too (ScreenShape).
//
// Offscreen: a software renderer into a surface of the given size, needing
// no display (the headless `shot` command).
//
// A window keeps a layer between frames (a target texture at the output's
// size) for the frame renderer to draw only what changed. Offscreen keeps
// none: the software renderer samples a clipped, scaled copy from other
// texels than the whole copy, so a part drawn again would not match.
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlBackend final : public RenderBackend {
  struct Private {};

 public:
  // Null (and a log line) when no renderer can be made.
  static std::unique_ptr<SdlBackend> ForWindow(SDL_Window* window);
  static std::unique_ptr<SdlBackend> Offscreen(int width = 720, int height = 1280);
  // One frame of `scene` through a fresh offscreen backend; empty when none can be made.
  static Image RenderToImage(Scene& scene, int width = 720, int height = 1280);

  SdlBackend(Private, SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Window coordinates (as in SDL mouse and touch events, scaled to window
  // size for touch) -> logical pixels, through DPI scale and the fit.
  // Points around the play field map outside 0..720 x 0..1280.
  Vec2 ScreenToLogical(Vec2 windowPoint) const;
  Color barColor{0.04f, 0.04f, 0.06f, 1};

  TextureId CreateTexture(const Image& image) override;
  void DestroyTexture(TextureId texture) override;
  float pixelScale() const override { return CurrentLetterbox().scale; }
  ScreenShape screenShape() override { return CurrentLetterbox().shape(); }
  void BeginFrame(const Background& background) override;
  void FillBackground(const Background& background) override;
  bool keepsLayer() const override { return window_ && !layerFailed_; }
  LayerPixels OpenLayer() override;
  void ShowLayer() override;
  void UpdateTexture(TextureId texture, int x, int y, const Image& image) override;
  void DrawQuads(TextureId texture, const std::vector<TexturedQuad>& quads) override;
  void DrawGeometry(TextureId texture, const std::vector<Vertex>& vertices,
                    const std::vector<int>& indices) override;
  void SetClip(std::optional<Rect> clip) override;
  Image ReadPixels() override;
  void Present() override;

 private:
  Letterbox CurrentLetterbox() const;
  Vec2 OutputSize() const;
  SDL_Texture* Find(TextureId texture) const;
  void CopyQuad(SDL_Texture* texture, const TexturedQuad& quad);
  void DrawGradient(const Background& background);

  SDL_Window* window_;  // not owned; null offscreen
  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // owned; null for a window
  bool software_ = false;
  std::vector<SDL_Vertex> quadVertices_;
  std::vector<int> quadIndices_;
  Letterbox box_;
  std::unordered_map<TextureId, SDL_Texture*> textures_;
  SDL_Texture* layer_ = nullptr;  // the kept layer, at layerSize_
  Vec2 layerSize_;
  bool layerFailed_ = false;
  TextureId nextTexture_ = 1;
};

}  // namespace engine
