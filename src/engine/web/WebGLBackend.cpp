/*
 * Draws the interface with WebGL as textured, coloured triangles through a single shader program.
 * A frame runs BeginFrame, then draw and clip calls, then Present. Vertices gather in one queue,
 * in output pixels, and Flush sends them whenever the bound texture or the clip is about to
 * change, so painting order is kept and neighbours sharing a texture go out in one draw. current_
 * must match the texture really bound. When the browser takes the context away all handles die,
 * and SetUp builds everything again on its return.
 */
#include "engine/web/WebGLBackend.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/QuadCorners.h"

extern "C" {
// SafeArea.js
void spinbolt_safe_insets(float* insets);
}

namespace engine {

namespace {

// Takes output pixels counted from the top left and turns y over for WebGL. On an 800 x 600
// output, (400, 150) becomes (0, 0.5).
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform vec2 viewport;
varying vec2 fragmentUv;
varying vec4 fragmentColor;
void main() {
  gl_Position = vec4(position.x / viewport.x * 2.0 - 1.0, 1.0 - position.y / viewport.y * 2.0,
                     0.0, 1.0);
  fragmentUv = uv;
  fragmentColor = color;
}
)";

// Texture times vertex colour: with the white texture bound this leaves the plain colour, so
// untextured shapes need no second program.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D image;
varying vec2 fragmentUv;
varying vec4 fragmentColor;
void main() {
  gl_FragColor = texture2D(image, fragmentUv) * fragmentColor;
}
)";

// Returns 0 on failure, which is never a valid shader, after logging the compiler's message.
unsigned Compile(unsigned type, const char* source) {
  const unsigned shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  int ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::Error(std::string("Render: a WebGL shader does not compile: ") + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// The most pixels the drawing buffer may have: twice those of the logical screen. FitCanvas lowers
// the resolution above it.
constexpr double kMostPixels = 2.0 * kLogicalScreen.x * kLogicalScreen.y;

// The same whole-pixel rectangle the desktop's clip takes.
Rect PixelRect(Rect r) {
  // Grows outward to whole pixels: x 10.4 and width 5.2 end at 15.6, giving x 10 and width 6, so
  // partly covered pixels stay inside.
  const float x0 = std::floor(r.x), y0 = std::floor(r.y);
  return {x0, y0, std::ceil(r.x + r.w) - x0, std::ceil(r.y + r.h) - y0};
}

}  // namespace

std::unique_ptr<WebGLBackend> WebGLBackend::ForCanvas(const std::string& selector) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  // An opaque canvas keeps the page from showing through. Depth and stencil are not needed, as
  // triangles cover each other in the order they are drawn.
  attributes.alpha = false;
  attributes.depth = false;
  attributes.stencil = false;
  attributes.antialias = false;
  attributes.premultipliedAlpha = false;
  attributes.majorVersion = 1;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(selector.c_str(), &attributes);
  if (context <= 0) {
    Log::Error("Render: this browser gives the page no WebGL");
    return nullptr;
  }
  emscripten_webgl_make_context_current(context);
  auto backend = std::make_unique<WebGLBackend>(Private{}, selector, static_cast<int>(context));
  // On failure the backend's destructor gives the context back.
  if (!backend->SetUp()) return nullptr;
  backend->ListenForContextLoss();
  return backend;
}

// The browser keeps the raw this pointer, so the backend must not move, and its destructor must
// take both callbacks away.
void WebGLBackend::ListenForContextLoss() {
  emscripten_set_webglcontextlost_callback(
      selector_.c_str(), this, EM_FALSE, [](int, const void*, void* self) -> EM_BOOL {
        static_cast<WebGLBackend*>(self)->OnContextLost();
        return EM_TRUE;  // the default would never give the context back
      });
  emscripten_set_webglcontextrestored_callback(
      selector_.c_str(), this, EM_FALSE, [](int, const void*, void* self) -> EM_BOOL {
        static_cast<WebGLBackend*>(self)->OnContextRestored();
        return EM_TRUE;
      });
}

void WebGLBackend::OnContextLost() {
  Log::Warning("Render: the browser took the WebGL context away; drawing stops until it is back");
  ready_ = false;
}

void WebGLBackend::OnContextRestored() {
  // Every handle of the old context is gone with it.
  textures_.clear();
  vertices_.clear();
  // TextureIds from before now find nothing and draw nothing. nextTexture_ is not reset, so an old
  // id cannot come to mean a new image.
  program_ = buffer_ = white_ = current_ = 0;
  ++generation_;
  emscripten_webgl_make_context_current(context_);
  // If SetUp fails, ready_ stays false.
  if (SetUp()) Log::Info("Render: the WebGL context is back; the art is uploaded again");
}

WebGLBackend::WebGLBackend(Private, std::string selector, int context)
    : selector_(std::move(selector)), context_(context) {}

WebGLBackend::~WebGLBackend() {
  // Callbacks go first, as they point at this object; the context goes last, as the deletions need
  // it.
  emscripten_set_webglcontextlost_callback(selector_.c_str(), nullptr, EM_FALSE, nullptr);
  emscripten_set_webglcontextrestored_callback(selector_.c_str(), nullptr, EM_FALSE, nullptr);
  for (auto& entry : textures_) glDeleteTextures(1, &entry.second.handle);
  if (white_) glDeleteTextures(1, &white_);
  if (buffer_) glDeleteBuffers(1, &buffer_);
  if (program_) glDeleteProgram(program_);
  emscripten_webgl_destroy_context(context_);
}

// Runs at the start and again for each restored context, so all GL state that lasts between frames
// belongs here.
bool WebGLBackend::SetUp() {
  const unsigned vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
  const unsigned fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vertex || !fragment) return false;
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  // Locations take effect at linking, so they are bound before it, and they must match the
  // attribute numbers used below.
  glBindAttribLocation(program_, 0, "position");
  glBindAttribLocation(program_, 1, "uv");
  glBindAttribLocation(program_, 2, "color");
  glLinkProgram(program_);
  // The linked program keeps what it needs; the shader objects go away with it.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  int linked = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    Log::Error("Render: the WebGL program does not link");
    return false;
  }
  glUseProgram(program_);
  viewportLocation_ = glGetUniformLocation(program_, "viewport");
  glUniform1i(glGetUniformLocation(program_, "image"), 0);

  glGenBuffers(1, &buffer_);
  // Stays bound from here on: Flush uploads and draws without binding the buffer, program or
  // attributes again.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto stride = static_cast<GLsizei>(sizeof(GlVertex));
  glEnableVertexAttribArray(0);
  // The offsets follow GlVertex: two floats of position at 0, two of uv at 8, four colour bytes at
  // 16. The bytes are normalised, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(16));

  // Straight alpha, as the desktop blends: colour by source alpha, alpha over.
  glEnable(GL_BLEND);
  // Alpha of 0.5 over an opaque pixel gives 0.5 + 1 * 0.5 = 1, so the buffer stays opaque.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Must be read before the first CreateTexture, which compares sizes with it.
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);

  const Image white(1, 1, {1, 1, 1, 1});
  const TextureId whiteId = CreateTexture(white);
  if (!whiteId) return false;
  white_ = textures_[whiteId].handle;
  // The handle leaves the table and lives in white_ alone, so DestroyTexture cannot reach it; the
  // destructor deletes it separately.
  textures_.erase(whiteId);
  FitCanvas();
  ready_ = true;
  return true;
}

// Matches the drawing buffer to the canvas's size on the page and recomputes box_, which maps
// logical coordinates to output pixels. Both can change at any time, with a resize, a zoom or a
// turned phone.
Vec2 WebGLBackend::FitCanvas() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight);
  double ratio = emscripten_get_device_pixel_ratio();
  const double pixels = cssWidth * cssHeight * ratio * ratio;
  // Pixels grow with the square of the ratio, hence the root: four times too many pixels halve the
  // ratio.
  if (pixels > kMostPixels) ratio *= std::sqrt(kMostPixels / pixels);
  const auto toPixels = [](double length) {
    // The small addend keeps a product such as 799.9999999 from losing a pixel, and the minimum of
    // 1 avoids dividing by zero later.
    return std::max(1, static_cast<int>(std::floor(length + 1e-6)));
  };
  const int width = toPixels(cssWidth * ratio), height = toPixels(cssHeight * ratio);
  // Setting a canvas's size clears it even when nothing changes, so it is done only for a new
  // size.
  if (width != static_cast<int>(output_.x) || height != static_cast<int>(output_.y)) {
    emscripten_set_canvas_element_size(selector_.c_str(), width, height);
    output_ = {static_cast<float>(width), static_cast<float>(height)};
  }
  // The safe area's insets, from CSS pixels to the drawing buffer's.
  float insets[4] = {};  // top, right, bottom, left
  spinbolt_safe_insets(insets);
  // A 400 wide canvas with an 800 wide buffer gives 2, so a 20 pixel inset becomes 40. The lower
  // bound of 1 covers a canvas with no size on the page.
  const float sx = output_.x / std::max(1.0, cssWidth), sy = output_.y / std::max(1.0, cssHeight);
  const Rect safe{insets[3] * sx, insets[0] * sy, output_.x - (insets[1] + insets[3]) * sx,
                  output_.y - (insets[0] + insets[2]) * sy};
  box_ = Letterbox::Fit(output_, kLogicalScreen, safe);
  return output_;
}

ScreenShape WebGLBackend::screenShape() {
  // Refits first, so the answer follows the page even before the next frame begins.
  FitCanvas();
  return box_.shape();
}

// Returns 0 for an empty or oversized image; DrawGeometry takes 0 to mean no texture.
TextureId WebGLBackend::CreateTexture(const Image& image) {
  if (image.empty()) return 0;
  // Checked beforehand: asking WebGL for its errors waits for the GPU each time.
  if (image.width() > maxTextureSize_ || image.height() > maxTextureSize_) {
    Log::Error("Render: a " + std::to_string(image.width()) + " x " +
               std::to_string(image.height()) + " texture is larger than WebGL's " +
               std::to_string(maxTextureSize_) + " pixels here");
    return 0;
  }
  unsigned handle = 0;
  glGenTextures(1, &handle);
  glBindTexture(GL_TEXTURE_2D, handle);
  // WebGL 1 samples textures whose sides are not powers of two only without mipmaps and with
  // clamped edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, image.data());
  // Puts the queue's texture back, so current_ stays true and queued vertices still draw with
  // their own image.
  glBindTexture(GL_TEXTURE_2D, current_);
  const TextureId id = nextTexture_++;
  textures_[id] = {handle, image.width(), image.height()};
  return id;
}

void WebGLBackend::UpdateTexture(TextureId id, int x, int y, const Image& image) {
  auto it = textures_.find(id);
  if (it == textures_.end() || image.empty()) return;
  // Quads already queued on the page drew what was there before.
  if (it->second.handle == current_) Flush();
  glBindTexture(GL_TEXTURE_2D, it->second.handle);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                  image.data());
  glBindTexture(GL_TEXTURE_2D, current_);
}

// Queued quads are drawn while their texture still exists. current_ is then zeroed because GL may
// give the same handle to a new texture, which Use would take for already bound.
void WebGLBackend::DestroyTexture(TextureId texture) {
  auto it = textures_.find(texture);
  if (it == textures_.end()) return;
  if (current_ == it->second.handle) {
    Flush();
    current_ = 0;
  }
  glDeleteTextures(1, &it->second.handle);
  textures_.erase(it);
}

void WebGLBackend::Use(unsigned texture) {
  if (texture == current_) return;
  // The queued vertices belong to the old texture, so they go out before the binding changes.
  Flush();
  glBindTexture(GL_TEXTURE_2D, texture);
  current_ = texture;
}

void WebGLBackend::Push(Vec2 at, Vec2 uv, Color c) {
  vertices_.push_back({at.x, at.y, uv.x, uv.y, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)});
}

void WebGLBackend::Flush() {
  if (vertices_.empty()) return;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GlVertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  vertices_.clear();
}

void WebGLBackend::BeginFrame(const Background& background) {
  // Leftovers must go before SetClip below, whose Flush would draw them into this frame.
  vertices_.clear();
  const Vec2 output = FitCanvas();
  glViewport(0, 0, static_cast<int>(output.x), static_cast<int>(output.y));
  glUniform2f(viewportLocation_, output.x, output.y);
  // glClear obeys the scissor, which the last SetClip left on, and would otherwise miss everything
  // outside that clip.
  glDisable(GL_SCISSOR_TEST);
  // A background of one colour is painted by the clear itself. A covered one, or one that runs
  // from top to bottom colour, clears to barColor.
  const Color clear = background.plain() && !background.covered ? background.top : barColor;
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SetClip(std::nullopt);
  if (background.covered || background.plain()) return;
  // The background reaches past the play field to every edge of the screen.
  const Rect area = box_.outputArea();
  const Vec2 uv{0.5f, 0.5f};
  const Vec2 topLeft{area.x, area.y}, topRight{area.x + area.w, area.y};
  const Vec2 bottomRight{area.x + area.w, area.y + area.h}, bottomLeft{area.x, area.y + area.h};
  // Two triangles with the top colour on the upper corners and the bottom colour on the lower
  // ones; the GPU blends between.
  Use(white_);
  Push(topLeft, uv, background.top);
  Push(topRight, uv, background.top);
  Push(bottomRight, uv, background.bottom);
  Push(topLeft, uv, background.top);
  Push(bottomRight, uv, background.bottom);
  Push(bottomLeft, uv, background.bottom);
}

void WebGLBackend::DrawQuads(TextureId id, const std::vector<TexturedQuad>& quads) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  const Texture& texture = it->second;
  Use(texture.handle);
  const Vec2 size{static_cast<float>(texture.width), static_cast<float>(texture.height)};
  for (const TexturedQuad& quad : quads) {
    const auto corners = QuadCorners(quad, box_, size);
    // Drawing is unindexed, so four corners become six vertices: two triangles sharing the
    // diagonal from 0 to 2.
    for (const int k : {0, 1, 2, 0, 2, 3}) Push(corners[k].position, corners[k].uv, quad.tint);
  }
}

void WebGLBackend::DrawGeometry(TextureId texture, const std::vector<Vertex>& vertices,
                                const std::vector<int>& indices) {
  // Without a texture the white one is used and the vertices' uv is ignored; an unknown id draws
  // nothing.
  unsigned handle = white_;
  if (texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    handle = it->second.handle;
  }
  Use(handle);
  const int count = static_cast<int>(vertices.size());
  // An incomplete last triple is left out: seven indices give triangles at 0 and 3.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // A triangle with an index out of range is skipped alone, and the rest are still drawn.
    if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) continue;
    for (const int index : {a, b, c}) {
      const Vertex& v = vertices[static_cast<size_t>(index)];
      Push(box_.ToOutput(v.position), texture ? v.uv : Vec2{0.5f, 0.5f}, v.color);
    }
  }
}

void WebGLBackend::SetClip(std::optional<Rect> clip) {
  // What is queued was meant for the old clip.
  Flush();
  // The whole output is screen: the widest clip.
  const Rect area = PixelRect(box_.outputArea());
  const Rect r = clip ? Intersect(area, PixelRect(box_.ToOutput(*clip))) : area;
  glEnable(GL_SCISSOR_TEST);
  // The scissor counts from the bottom: on a 600 high output, a clip at y 100 and 50 high starts
  // at 600 - 100 - 50 = 450.
  glScissor(static_cast<int>(r.x), static_cast<int>(output_.y - r.y - r.h), static_cast<int>(r.w),
            static_cast<int>(r.h));
}

// Call it in the same animation frame as the drawing, since the browser may clear the buffer after
// showing it.
Image WebGLBackend::ReadPixels() {
  Flush();
  const int width = static_cast<int>(output_.x), height = static_cast<int>(output_.y);
  Image upsideDown(width, height);
  if (upsideDown.empty()) return upsideDown;
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
  // WebGL's rows run bottom to top.
  Image image(width, height);
  // With three rows, row 0 takes row 2 and row 2 takes row 0.
  for (int y = 0; y < height; ++y) {
    std::copy_n(upsideDown.PixelAt(0, height - 1 - y), image.pitch(), image.PixelAt(0, y));
  }
  // Every fourth byte from 3 is an alpha, set so that the picture is fully opaque.
  for (int i = 3; i < image.pitch() * height; i += 4) image.data()[i] = 255;
  return image;
}

// The last batch has no later texture or clip change to send it, so it must go out here.
void WebGLBackend::Present() {
  // The browser shows the drawing buffer once the animation frame returns.
  Flush();
}

}  // namespace engine
