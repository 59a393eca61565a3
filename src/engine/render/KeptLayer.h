#pragma once
// Decides, frame by frame, whether a frame is drawn straight onto the screen
// or into a layer the backend keeps between frames (then shown whole), and
// which parts of that layer must be drawn again: the places where this
// frame's commands differ from those of the frame the layer holds. A layer
// pays where the unchanged part of a frame costs more to draw again than
// showing the whole layer does: in a software rasterizer every pixel of a
// textured quad is shaded, so a full-screen backdrop under still buttons
// costs more each frame than one opaque copy of the screen.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextRenderer.h"

namespace engine {

class KeptLayer {
 public:
  enum class Draw { Screen, WholeLayer, LayerParts };
  struct Plan {
    Draw draw = Draw::Screen;
    std::vector<Rect> parts;  // logical pixels, for LayerParts (none: show the layer as it is)
  };
  // What a frame's look depends on besides its commands.
  struct Look {
    Background background;
    Rect screen;  // the visible screen, logical pixels
    float pixelScale = 1;
    uint64_t fonts = 0;
    int textures = 0;
  };

  // What the layer keeps of each command it holds.
  struct Entry {
    uint64_t fingerprint;
    Rect bounds;   // logical pixels the command may touch
    float weight;  // what a pixel of it costs, against a blended textured one
  };

  // The plan for the commands of `list` from `first` on; the layer is
  // assumed to hold what the plan draws from then on.
  Plan Next(const DrawList& list, size_t first, const Look& look, TextRenderer& text);
  // The layer's pixels are gone: it is drawn whole the next time it is used.
  void Forget() { holds_ = false; }

 private:
  std::vector<Entry> last_;
  uint64_t lastLook_ = 0;
  bool holds_ = false;  // the layer's pixels are those of last_
  bool using_ = false;
};

}  // namespace engine
