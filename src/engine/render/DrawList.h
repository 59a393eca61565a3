#pragma once
// The drawing commands of one frame, in logical pixels of the 720 x 1280
// screen (origin top-left, y down). Drawables append commands; the
// FrameRenderer replays them on a RenderBackend (textures, text runs and
// clips are resolved there, never by the drawables).
//
// Rotations are in degrees CLOCKWISE on screen (world rotations are
// counter-clockwise with y up, so a world drawable passes -rotation).
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

// How the main camera maps world units (y up) to logical pixels (y down).
struct ScreenView {
  Vec2 center{0, 0};           // world point at the screen's centre
  float pixelsPerUnit = 100;   // 1280 logical pixels show 12.8 units
  Vec2 screenSize{720, 1280};  // logical pixels
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
};

// A sprite (or a part of it) drawn into a rectangle, optionally rotated.
struct QuadCommand {
  SpritePtr sprite{};
  Rect source{};           // in the sprite's image pixels; w or h <= 0: the whole image
  Rect dest{};             // logical pixels, before rotation
  float rotation = 0;      // degrees clockwise on screen, about `pivot`
  Vec2 pivot{0.5f, 0.5f};  // rotation centre as a fraction of dest (0,0 = top-left)
  Color tint{};
  bool flipX = false;
  bool flipY = false;
};

struct RectCommand {
  Rect rect;
  Color color;
};

struct Vertex {
  Vec2 position;  // logical pixels
  Color color;
  Vec2 uv;  // 0..1 across the sprite's image
};

// Triangles, textured by `sprite` or plain coloured when it is null.
struct GeometryCommand {
  SpritePtr sprite{};
  std::vector<Vertex> vertices{};
  std::vector<int> indices{};  // three a triangle
};

// Text placed in `box` by style's alignment; sizes are logical, the backend
// picks the real pixel size so text stays crisp in a big window.
struct TextCommand {
  std::string text;  // UTF-8
  Rect box;
  TextStyle style;
  Color color;
};

// Clips every later command (until the matching PopClip) to `rect`,
// intersected with any enclosing clip.
struct PushClipCommand {
  Rect rect;
};
struct PopClipCommand {};

using DrawCommand = std::variant<QuadCommand, RectCommand, GeometryCommand, TextCommand,
                                 PushClipCommand, PopClipCommand>;

// The part of a sprite a fill amount shows, growing from the named side.
enum class FillFrom { Left, Right, Bottom, Top };

class DrawList {
 public:
  explicit DrawList(ScreenView view = {}) : view_(view) {}

  const ScreenView& view() const { return view_; }
  void SetView(const ScreenView& view) { view_ = view; }

  void Quad(QuadCommand quad);
  // The whole sprite stretched into `dest`.
  void DrawSprite(const SpritePtr& sprite, Rect dest, Color tint = {});
  // A horizontal or vertical fill: only `amount` (0..1) of the sprite shows,
  // growing from `from`, clipped through the source rectangle (not squashed).
  void DrawSpriteFilled(const SpritePtr& sprite, Rect dest, FillFrom from, float amount,
                        Color tint = {});
  // A radial fill: a pie of `amount` (0..1) of a full turn, clockwise from the
  // top, as a triangle fan. A null sprite gives a plain coloured pie.
  void DrawSpriteRadial(const SpritePtr& sprite, Rect dest, float amount, Color tint = {},
                        bool clockwise = true);
  void FillRect(Rect rect, Color color);
  void Geometry(GeometryCommand geometry);
  void Text(std::string_view text, Rect box, const TextStyle& style, Color color = {});
  void PushClip(Rect rect);
  void PopClip();

  const std::vector<DrawCommand>& commands() const { return commands_; }
  void Clear() { commands_.clear(); }

 private:
  ScreenView view_;
  std::vector<DrawCommand> commands_;
};

}  // namespace engine
