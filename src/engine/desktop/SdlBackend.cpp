/*
 * Draws quads and triangles given in logical pixels through an SDL_Renderer, into a window or a
 * surface in memory. BeginFrame and OpenLayer store the current fit of the logical screen in
 * `box_`, and the drawing and clipping methods map through it, so one of the two must run first
 * after the output changes size. A frame goes straight to the output, or into a kept layer between
 * OpenLayer and ShowLayer, which copies it to the output. Callers name textures by ids that are
 * looked up in `textures_`.
 */
#include "engine/desktop/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/QuadCorners.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

SDL_Rect PixelRect(Rect r) {
  const int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
  return {x0, y0, int(std::ceil(r.x + r.w)) - x0, int(std::ceil(r.y + r.h)) - y0};
}

// A quad's source as whole texels, as SDL copies them.
SDL_Rect ToSdl(Rect texels) {
  return {int(texels.x), int(texels.y), int(texels.w), int(texels.h)};
}

void SetDrawColor(SDL_Renderer* renderer, Color c) {
  const SDL_Color s = ToSdl(c);
  SDL_SetRenderDrawColor(renderer, s.r, s.g, s.b, s.a);
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::ForWindow(SDL_Window* window) {
  if (!window) {
    Log::Error("Render: no window to draw into");
    return nullptr;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // SDL reads this hint when it creates the renderer, so it has to be set before.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    Log::Warning(std::string("Render: no accelerated renderer (") + SDL_GetError() +
                 "); using the software one");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log::Error(std::string("Render: cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  // The constructor is public for make_unique, but its Private tag keeps outsiders from calling
  // it.
  return std::make_unique<SdlBackend>(Private{}, window, renderer, nullptr);
}

std::unique_ptr<SdlBackend> SdlBackend::Offscreen(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(std::string("Render: cannot create an offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::Error(std::string("Render: cannot create a software renderer: ") + SDL_GetError());
    // No backend exists yet to own the surface, so it is freed here.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::make_unique<SdlBackend>(Private{}, nullptr, renderer, surface);
}

Image SdlBackend::RenderToImage(Scene& scene, int width, int height) {
  auto backend = Offscreen(width, height);
  if (!backend) return {};
  FrameRenderer renderer(std::move(backend));
  return renderer.Capture(scene);
}

SdlBackend::SdlBackend(Private, SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface)
    : window_(window), renderer_(renderer), surface_(surface) {
  box_ = CurrentLetterbox();
  SDL_RendererInfo info;
  // A renderer that cannot be queried counts as software, which makes DrawQuads copy quads one by
  // one.
  software_ = SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
}

// Textures belong to the renderer and must go before it; the surface it draws into goes last.
SdlBackend::~SdlBackend() {
  for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
  if (layer_) SDL_DestroyTexture(layer_);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

Vec2 SdlBackend::OutputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {float(w), float(h)};
}

Letterbox SdlBackend::CurrentLetterbox() const {
  return Letterbox::Fit(OutputSize(), kLogicalScreen);
}

// Mouse positions come in window units, drawing is in pixels. A 360 x 640 window with a 720 x 1280
// output has a factor of 2, so (180, 320) becomes pixel (360, 640) before the fit is undone.
// Offscreen, or with a window of no size, the factor stays 1.
Vec2 SdlBackend::ScreenToLogical(Vec2 windowPoint) const {
  const Vec2 output = OutputSize();
  Vec2 dpi{1, 1};
  if (window_) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w > 0 && h > 0) dpi = {output.x / w, output.y / h};
  }
  return CurrentLetterbox().ToLogical(Vec2{windowPoint.x * dpi.x, windowPoint.y * dpi.y});
}

SDL_Texture* SdlBackend::Find(TextureId texture) const {
  auto it = textures_.find(texture);
  return it == textures_.end() ? nullptr : it->second;
}

// Returns 0 on an empty image or a failure; real ids start at 1, so 0 can stand for no texture.
TextureId SdlBackend::CreateTexture(const Image& image) {
  if (image.empty()) return 0;
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
  if (!texture || SDL_UpdateTexture(texture, nullptr, image.data(), image.pitch()) != 0) {
    Log::Error(std::string("Render: cannot create a texture: ") + SDL_GetError());
    if (texture) SDL_DestroyTexture(texture);
    return 0;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Ids count up and are not given out again after DestroyTexture, so an old id finds nothing
  // instead of a newer texture.
  const TextureId id = nextTexture_++;
  textures_[id] = texture;
  return id;
}

void SdlBackend::UpdateTexture(TextureId id, int x, int y, const Image& image) {
  SDL_Texture* texture = Find(id);
  if (!texture || image.empty()) return;
  const SDL_Rect area{x, y, image.width(), image.height()};
  if (SDL_UpdateTexture(texture, &area, image.data(), image.pitch()) != 0) {
    Log::Error(std::string("Render: cannot update a texture: ") + SDL_GetError());
  }
}

void SdlBackend::DestroyTexture(TextureId texture) {
  auto it = textures_.find(texture);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second);
  textures_.erase(it);
}

void SdlBackend::BeginFrame(const Background& background) {
  // Taken first, because SetClip and DrawGradient below use it.
  box_ = CurrentLetterbox();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // A plain background is painted by the clear itself. Under a gradient, or when the background is
  // covered, the clear uses the bar colour instead.
  SetDrawColor(renderer_, background.plain() && !background.covered ? background.top : barColor);
  SDL_RenderClear(renderer_);
  SetClip(std::nullopt);
  if (!background.covered && !background.plain()) DrawGradient(background);
}

// Unlike the clear in BeginFrame, this respects the clip, so it can repaint just a part of the
// layer. Blending is off so that the old pixels are replaced, not mixed in.
void SdlBackend::FillBackground(const Background& background) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (!background.plain()) {
    DrawGradient(background);
    return;
  }
  SetDrawColor(renderer_, background.top);
  SDL_RenderFillRect(renderer_, nullptr);
}

void SdlBackend::DrawGradient(const Background& background) {
  // The background reaches past the play field to every edge of the screen.
  const Rect area = box_.outputArea();
  const SDL_Color top = ToSdl(background.top), bottom = ToSdl(background.bottom);
  const SDL_Vertex corners[4] = {{{area.x, area.y}, top, {0, 0}},
                                 {{area.x + area.w, area.y}, top, {0, 0}},
                                 {{area.x + area.w, area.y + area.h}, bottom, {0, 0}},
                                 {{area.x, area.y + area.h}, bottom, {0, 0}}};
  // Two triangles sharing the diagonal from top left to bottom right; SDL blends the corner
  // colours between them.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, corners, 4, indices, 6);
}

// Kept means the last frame's pixels are still there to draw over. Lost means a new texture with
// undefined contents, which must be painted in full. After None the render target is unchanged,
// and keepsLayer() is false from then on.
SdlBackend::LayerPixels SdlBackend::OpenLayer() {
  box_ = CurrentLetterbox();
  const Vec2 size = OutputSize();
  const bool kept = layer_ && layerSize_ == size;
  if (!kept) {
    if (layer_) SDL_DestroyTexture(layer_);
    layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                               static_cast<int>(size.x), static_cast<int>(size.y));
    if (!layer_) {
      Log::Warning(std::string("Render: no layer kept between frames (") + SDL_GetError() + ")");
      layerFailed_ = true;
      return LayerPixels::None;
    }
    // The layer has the output's size and replaces what is there, so it is copied pixel for pixel,
    // without blending or filtering.
    SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(layer_, SDL_ScaleModeNearest);
    layerSize_ = size;
  }
  SDL_SetRenderTarget(renderer_, layer_);
  return kept ? LayerPixels::Kept : LayerPixels::Lost;
}

// Needs a layer opened by OpenLayer. The target goes back to the output first, since a texture
// cannot be copied onto itself, and the clip is lifted so that the whole layer is shown.
void SdlBackend::ShowLayer() {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
}

void SdlBackend::CopyQuad(SDL_Texture* texture, const TexturedQuad& quad) {
  const SDL_Color tint = ToSdl(quad.tint);
  // The tint stays on the texture after the copy, so it is set anew for each quad.
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  const Rect dest = box_.ToOutput(quad.dest);
  const SDL_FRect dst{dest.x, dest.y, dest.w, dest.h};
  // SDL wants the pivot in pixels from the destination's top left corner: a width of 80 with pivot
  // 0.5 gives 40.
  const SDL_FPoint center{dest.w * quad.pivot.x, dest.h * quad.pivot.y};
  const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
  const SDL_Rect src = ToSdl(SourceTexels(quad.source));
  SDL_RenderCopyExF(renderer_, texture, &src, &dst, quad.rotation, &center,
                    static_cast<SDL_RendererFlip>(flip));
}

void SdlBackend::DrawQuads(TextureId id, const std::vector<TexturedQuad>& quads) {
  SDL_Texture* texture = Find(id);
  if (!texture || quads.empty()) return;
  // The software renderer filters copies but samples triangles at the nearest
  // texel: it draws each quad as a copy.
  if (software_) {
    for (const TexturedQuad& quad : quads) CopyQuad(texture, quad);
    return;
  }
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  // The sizes stay 0 if the query fails; the minimum of 1 keeps a zero from reaching QuadCorners.
  const float w = static_cast<float>(std::max(1, width)),
              h = static_cast<float>(std::max(1, height));
  // Clearing keeps the memory, so later batches reuse it.
  quadVertices_.clear();
  quadIndices_.clear();
  for (const TexturedQuad& quad : quads) {
    const int first = static_cast<int>(quadVertices_.size());
    for (const QuadCorner& c : QuadCorners(quad, box_, {w, h})) {
      quadVertices_.push_back({{c.position.x, c.position.y}, ToSdl(quad.tint), {c.uv.x, c.uv.y}});
    }
    // Indices count from the quad's own first vertex: the second quad starts at 4 and adds 4, 5,
    // 6, 4, 6, 7.
    for (const int k : {0, 1, 2, 0, 2, 3}) quadIndices_.push_back(first + k);
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer_, texture, quadVertices_.data(), int(quadVertices_.size()),
                     quadIndices_.data(), int(quadIndices_.size()));
}

void SdlBackend::DrawGeometry(TextureId texture, const std::vector<Vertex>& vertices,
                              const std::vector<int>& indices) {
  std::vector<SDL_Vertex> out;
  out.reserve(vertices.size());
  for (const Vertex& v : vertices) {
    const Vec2 p = box_.ToOutput(v.position);
    out.push_back({{p.x, p.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
  }
  SDL_Texture* sdlTexture = texture ? Find(texture) : nullptr;
  // Id 0 draws plain coloured triangles, but an unknown id draws nothing.
  if (texture && !sdlTexture) return;
  if (sdlTexture) {
    // Undoes a tint that CopyQuad may have left on the texture; here the colour comes from the
    // vertices.
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
  }
  SDL_RenderGeometry(renderer_, sdlTexture, out.data(), int(out.size()), indices.data(),
                     int(indices.size()));
}

// Limits the clip to the output: on a 720 pixel wide output, a clip from 700 to 750 keeps 20
// pixels.
void SdlBackend::SetClip(std::optional<Rect> clip) {
  // The whole output is screen: the widest clip.
  const SDL_Rect area = PixelRect(box_.outputArea());
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, &area);
    return;
  }
  SDL_Rect wanted = PixelRect(box_.ToOutput(*clip)), result;
  // Without overlap, a clip of no size is set, so nothing is drawn; passing null would turn
  // clipping off instead.
  if (!SDL_IntersectRect(&area, &wanted, &result)) result = {area.x, area.y, 0, 0};
  SDL_RenderSetClipRect(renderer_, &result);
}

// Has to run before Present, after which SDL no longer guarantees the frame's pixels. Gives an
// empty image on failure.
Image SdlBackend::ReadPixels() {
  const Vec2 size = OutputSize();
  Image image(int(size.x), int(size.y));
  if (image.empty()) return image;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(),
                           image.pitch()) != 0) {
    Log::Error(std::string("Render: cannot read the frame back: ") + SDL_GetError());
    return {};
  }
  // Alpha is the fourth byte of a pixel, hence the start at 3 and steps of 4. Setting it to 255
  // makes the picture opaque, whatever blending left there.
  for (int i = 3; i < image.pitch() * image.height(); i += 4) image.data()[i] = 255;
  return image;
}

// The back buffer's contents are undefined afterwards, so the next frame must start from
// BeginFrame's clear or a full copy of the layer.
void SdlBackend::Present() {
  SDL_RenderPresent(renderer_);
}

}  // namespace engine
