#pragma once
// The four corners of a textured quad on a backend's output, for backends
// that draw quads as triangles: each position turned clockwise on screen
// (y down) about the pivot, each texture coordinate on whole texels of the
// source, flipped as asked. Every such backend turns and flips alike.
#include <array>

#include "engine/render/Letterbox.h"
#include "engine/render/RenderBackend.h"

namespace engine {

struct QuadCorner {
  Vec2 position;  // output pixels
  Vec2 uv;        // 0..1 across the texture
};

// Whole texels of a source rectangle, at least one each way, as a copy takes them.
Rect SourceTexels(Rect source);

// Top-left, top-right, bottom-right, bottom-left of the quad's destination.
std::array<QuadCorner, 4> QuadCorners(const TexturedQuad& quad, const Letterbox& box,
                                      Vec2 textureSize);

}  // namespace engine
