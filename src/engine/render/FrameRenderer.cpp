#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <tuple>
#include <unordered_set>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListPlayer.h"
#include "engine/render/Drawable.h"

namespace engine {

namespace {

struct DrawEntry {
  std::shared_ptr<Component> keep;  // the drawable stays alive through the frame
  const Drawable* drawable;
  DrawOrder key;
  size_t created;     // place in the scene's list: object creation, then component
  size_t preorder;    // the object's place in a depth-first walk
  size_t subtreeEnd;  // one past the last descendant's preorder
};

// The drawables of live objects (enabled components only), from the scene's
// list of them: no walk of the scene.
class DrawableCollector {
 public:
  explicit DrawableCollector(Scene& scene) {
    scene.NumberHierarchy();
    const auto& drawables = scene.Drawables();
    entries_.reserve(drawables.size());
    for (size_t i = 0; i < drawables.size(); ++i) {
      const std::shared_ptr<Component>& c = drawables[i];
      if (!c->isActiveAndEnabled()) continue;
      const Drawable* drawable = c->drawable();
      const Object& o = c->object();
      entries_.push_back({c, drawable, drawable->drawOrder(), i, o.preorder(), o.subtreeEnd()});
    }
  }
  std::vector<DrawEntry>& entries() { return entries_; }

 private:
  std::vector<DrawEntry> entries_;
};

// A drawable that throws loses its drawing for this frame, never the frame.
void SafeDraw(const DrawEntry& e, DrawList& list, bool afterChildren) {
  try {
    afterChildren ? e.drawable->DrawAfterChildren(list) : e.drawable->Draw(list);
  } catch (const std::exception& error) {
    Log::Write(LogKind::Exception, std::string("Render: ") + std::string(e.keep->TypeName()) +
                                       " on " + e.keep->object().name + ": " + error.what());
  }
}

// The sprites of `list` with no texture in `cache` (when given) and no pixels yet, once each.
std::vector<SpritePtr> UnpaintedSprites(const DrawList& list, const TextureCache* cache) {
  std::vector<SpritePtr> found;
  std::unordered_set<uint64_t> seen;
  const auto consider = [&](const SpritePtr& sprite) {
    if (!sprite || (cache && cache->Has(*sprite)) || !seen.insert(sprite->id()).second) return;
    if (!sprite->hasPixels()) found.push_back(sprite);
  };
  for (const DrawCommand& command : list.commands()) {
    if (const auto* quad = std::get_if<QuadCommand>(&command)) consider(quad->sprite);
    if (const auto* geometry = std::get_if<GeometryCommand>(&command)) consider(geometry->sprite);
  }
  return found;
}

// The last opaque picture over the whole screen outside every clip (a
// backdrop): it hides the camera's background and everything drawn before
// it. 0 when there is none.
size_t FirstVisible(const DrawList& list, TextureCache& textures, const Rect& screen,
                    bool& covered) {
  covered = false;
  size_t first = 0;
  int clipDepth = 0;
  const auto& commands = list.commands();
  for (size_t i = 0; i < commands.size(); ++i) {
    if (std::holds_alternative<PushClipCommand>(commands[i])) ++clipDepth;
    if (std::holds_alternative<PopClipCommand>(commands[i])) clipDepth = std::max(0, clipDepth - 1);
    const auto* quad = std::get_if<QuadCommand>(&commands[i]);
    if (!quad || clipDepth > 0 || quad->tint.a < 1 || std::remainder(quad->rotation, 360.0f) != 0) {
      continue;
    }
    const Rect& d = quad->dest;
    if (d.x > screen.x || d.y > screen.y || d.x + d.w < screen.x + screen.w ||
        d.y + d.h < screen.y + screen.h) {
      continue;
    }
    if (quad->source.w > 0 || !textures.Get(quad->sprite).opaque) continue;
    first = i;
    covered = true;
  }
  return first;
}

bool SameGroup(const DrawEntry& a, const DrawEntry& b) {
  return a.key.layer == b.key.layer && a.key.order == b.key.order;
}

void DrawWorld(std::vector<DrawEntry> world, DrawList& list) {
  std::sort(world.begin(), world.end(), [](const DrawEntry& a, const DrawEntry& b) {
    return std::tie(a.key.layer, a.key.order, a.created) <
           std::tie(b.key.layer, b.key.order, b.created);
  });
  for (const DrawEntry& e : world) SafeDraw(e, list, false);
}

// Screen drawables in pre-order inside each group; DrawAfterChildren runs
// once the walk leaves the drawable's subtree or its group.
void DrawScreen(std::vector<DrawEntry> screen, DrawList& list) {
  std::sort(screen.begin(), screen.end(), [](const DrawEntry& a, const DrawEntry& b) {
    return std::tie(a.key.layer, a.key.order, a.preorder, a.created) <
           std::tie(b.key.layer, b.key.order, b.preorder, b.created);
  });
  std::vector<const DrawEntry*> open;
  auto closeUntil = [&](const DrawEntry* next) {
    while (!open.empty()) {
      const DrawEntry& top = *open.back();
      const bool inside = next && SameGroup(top, *next) && next->preorder > top.preorder &&
                          next->preorder < top.subtreeEnd;
      if (inside) return;
      SafeDraw(top, list, true);
      open.pop_back();
    }
  };
  for (const DrawEntry& e : screen) {
    closeUntil(&e);
    SafeDraw(e, list, false);
    open.push_back(&e);
  }
  closeUntil(nullptr);
}

}  // namespace

FrameRenderer::FrameRenderer(std::unique_ptr<RenderBackend> backend, TextRenderer& text)
    : backend_(std::move(backend)), text_(text) {
  if (!backend_) return;
  textures_ = std::make_unique<TextureCache>(*backend_);
  texturesGeneration_ = backend_->texturesGeneration();
}

FrameRenderer::~FrameRenderer() {
  textures_.reset();
}

Ref<Camera> FrameRenderer::Collect(Scene& scene, DrawList& list) {
  Ref<Camera> camera = Camera::Main(scene);
  list.SetView(camera ? camera->view() : ScreenView{});
  DrawableCollector collector(scene);
  std::vector<DrawEntry> world, screen;
  for (DrawEntry& e : collector.entries()) {
    (e.key.space == DrawSpace::World ? world : screen).push_back(std::move(e));
  }
  DrawWorld(std::move(world), list);
  DrawScreen(std::move(screen), list);
  return camera;
}

std::vector<Job> FrameRenderer::PaintAhead(Scene& scene) {
  DrawList list;
  Collect(scene, list);
  std::vector<Job> jobs;
  for (const SpritePtr& sprite : UnpaintedSprites(list, nullptr)) {
    jobs.push_back(JobSystem::Shared().Run([sprite] { sprite->image(); }));
  }
  return jobs;
}

bool FrameRenderer::DrawFrame(Scene& scene) {
  if (backgrounded_ || !backend_ || !backend_->canDraw()) return false;
  if (texturesGeneration_ != backend_->texturesGeneration()) {
    // Art draws its pixels again when asked, text runs keep theirs: every
    // texture is made anew as the frame meets it.
    textures_->Forget();
    texturesGeneration_ = backend_->texturesGeneration();
  }
  scene.SetScreen(backend_->screenShape());
  // The last frame's commands hold sprites: let them go before looking for dead ones.
  frame_.Clear();
  textures_->ReleaseDead();
  const Ref<Camera> camera = Collect(scene, frame_);
  // Art shown for the first time is drawn side by side before its upload.
  const auto unpainted = UnpaintedSprites(frame_, textures_.get());
  if (unpainted.size() > 1) {
    JobSystem::Shared().RunAll(unpainted.size(), [&](size_t i) { unpainted[i]->image(); });
  }

  Background background = camera ? camera->background : Background{};
  const size_t first = FirstVisible(frame_, *textures_, scene.screen().visible, background.covered);
  DrawListPlayer player(*backend_, *textures_, text_);
  KeptLayer::Plan plan;
  if (backend_->keepsLayer()) {
    const KeptLayer::Look look{background, scene.screen().visible, backend_->pixelScale(),
                               text_.fontsVersion(), backend_->texturesGeneration()};
    plan = layer_.Next(frame_, first, look, text_);
  }
  const auto pixels = plan.draw == KeptLayer::Draw::Screen ? RenderBackend::LayerPixels::None
                                                           : backend_->OpenLayer();
  if (pixels == RenderBackend::LayerPixels::None) layer_.Forget();
  if (pixels != RenderBackend::LayerPixels::Kept || plan.draw == KeptLayer::Draw::WholeLayer) {
    backend_->BeginFrame(background);
    player.Play(frame_, first);
  } else {
    for (const Rect& part : plan.parts) {
      backend_->SetClip(part);
      if (!background.covered) backend_->FillBackground(background);
      player.Play(frame_, first, part);
    }
  }
  if (pixels != RenderBackend::LayerPixels::None) backend_->ShowLayer();
  return true;
}

void FrameRenderer::Render(Scene& scene) {
  if (DrawFrame(scene)) backend_->Present();
}

Image FrameRenderer::Capture(Scene& scene) {
  if (!DrawFrame(scene)) return {};
  return backend_->ReadPixels();
}

}  // namespace engine
