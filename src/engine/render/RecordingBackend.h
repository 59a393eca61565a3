#pragma once
// A backend with no pixels for tests: it records every call of a frame and
// keeps track of the textures that are alive.
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

class RecordingBackend final : public RenderBackend {
 public:
  struct Begin {
    Background background;
  };
  struct Quads {
    TextureId texture;
    std::vector<TexturedQuad> quads;
  };
  struct Triangles {
    TextureId texture;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };
  struct Clip {
    std::optional<Rect> rect;
  };
  struct Presented {};
  using Call = std::variant<Begin, Quads, Triangles, Clip, Presented>;

  explicit RecordingBackend(float pixelScale = 1) : pixelScale_(pixelScale) {}

  // The calls since the last BeginFrame (BeginFrame included).
  const std::vector<Call>& calls() const { return calls_; }
  // Image sizes of the live textures, by id.
  const std::unordered_map<TextureId, Vec2>& liveTextures() const { return live_; }
  int texturesCreated() const { return created_; }
  int framesBegun() const { return frames_; }
  // Pictures sent to the backend: new textures and updates of atlas pages.
  int uploads() const { return uploads_; }
  void SetPixelScale(float scale) { pixelScale_ = scale; }
  // As a browser takes its WebGL context away and gives it back empty.
  void LoseContext() { lost_ = true; }
  void RestoreContext() {
    lost_ = false;
    live_.clear();
    ++generation_;
  }

  TextureId CreateTexture(const Image& image) override;
  void DestroyTexture(TextureId texture) override;
  float pixelScale() const override { return pixelScale_; }
  bool canDraw() const override { return !lost_; }
  int texturesGeneration() const override { return generation_; }
  void BeginFrame(const Background& background) override;
  void UpdateTexture(TextureId texture, int x, int y, const Image& image) override;
  void DrawQuads(TextureId texture, const std::vector<TexturedQuad>& quads) override {
    calls_.push_back(Quads{texture, quads});
  }
  void DrawGeometry(TextureId texture, const std::vector<Vertex>& vertices,
                    const std::vector<int>& indices) override {
    calls_.push_back(Triangles{texture, vertices, indices});
  }
  void SetClip(std::optional<Rect> clip) override { calls_.push_back(Clip{clip}); }
  Image ReadPixels() override { return {}; }
  void Present() override { calls_.push_back(Presented{}); }

 private:
  float pixelScale_;
  bool lost_ = false;
  int generation_ = 0;
  std::vector<Call> calls_;
  std::unordered_map<TextureId, Vec2> live_;
  TextureId next_ = 1;
  int created_ = 0;
  int frames_ = 0;
  int uploads_ = 0;
};

}  // namespace engine
