#pragma once
// Draws a Scene: clears with the main camera's background, collects the
// Drawables of active objects (enabled components only), draws the World
// ones sorted by (layer, order, creation), then the Screen ones sorted by
// (canvas order, order, hierarchy pre-order), and presents. With a backend
// that keeps a layer between frames, a frame where little moves draws only
// what changed into that layer and shows it (KeptLayer).
//
// The app layer makes one per backend, for example on the desktop:
//   window:   FrameRenderer r(SdlBackend::ForWindow(window));  ... r.Render(scene);
//   headless: FrameRenderer r(SdlBackend::Offscreen());  r.Capture(scene).SavePng(file);
// While backgrounded (a phone app sent away) nothing touches the backend.
#include <memory>

#include "engine/core/JobSystem.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/KeptLayer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Camera;

class FrameRenderer {
 public:
  // A null backend (it could not be made) gives a renderer that draws nothing.
  explicit FrameRenderer(std::unique_ptr<RenderBackend> backend,
                         TextRenderer& text = TextRenderer::Shared());
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Null when the backend could not be made.
  RenderBackend* backend() { return backend_.get(); }
  const TextureCache* textures() const { return textures_.get(); }

  // Draws and presents one frame.
  void Render(Scene& scene);
  // Draws one frame and reads it back without presenting; empty when
  // backgrounded or the backend has no pixels.
  Image Capture(Scene& scene);

  void SetBackgrounded(bool backgrounded) { backgrounded_ = backgrounded; }
  bool backgrounded() const { return backgrounded_; }

  // The commands of the last frame drawn (for tests and tools).
  const DrawList& lastFrame() const { return frame_; }

  // Starts jobs that draw the pixels of the art the scene shows now, so that
  // a renderer made meanwhile (a window opening) only has to upload them.
  static std::vector<Job> PaintAhead(Scene& scene);

 private:
  // The scene's drawing commands for this frame; returns the camera they are
  // seen through.
  static Ref<Camera> Collect(Scene& scene, DrawList& list);
  bool DrawFrame(Scene& scene);

  std::unique_ptr<RenderBackend> backend_;
  std::unique_ptr<TextureCache> textures_;  // released before the backend
  int texturesGeneration_ = 0;              // the backend's, when textures_ was made
  TextRenderer& text_;
  DrawList frame_;
  KeptLayer layer_;  // what the backend's kept layer holds, when it keeps one
  bool backgrounded_ = false;
};

}  // namespace engine
