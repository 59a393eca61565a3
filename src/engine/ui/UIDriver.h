#pragma once
// What the script driver does with the interface. Every action goes through
// the pointer and the same routing as a player's finger, one frame per step
// (`runFrame` advances the scene by one frame): a disabled button does not
// fire and a covered one cannot be reached. Before acting, each checks the
// widget and returns a one-line reason when it is missing, inactive, not
// interactable, or covered at the point it would press; an empty string means
// the action was carried out.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace engine {

using FrameRunner = std::function<void()>;

// The active, interactable button whose object is named `name`, or empty
// (with the reason in `error` when given).
Ref<Button> FindButton(Scene& scene, std::string_view name, std::string* error = nullptr);

// `press NAME`: pointer down and up (two frames) at the centre of the
// button's visible part.
std::string PressButton(Scene& scene, std::string_view name, const FrameRunner& runFrame);
// `hold NAME S`: pointer down on the widget's centre, held for `seconds` of
// unscaled game time, then released.
std::string HoldWidget(Scene& scene, std::string_view name, float seconds,
                       const FrameRunner& runFrame);
// `drag NAME DX`: pointer down on the scroll view, moved by `dx` pixels
// across a few frames, released.
std::string DragScrollView(Scene& scene, std::string_view name, float dx,
                           const FrameRunner& runFrame);
// `select NAME I`: opens the dropdown with a click and clicks option `index`.
std::string SelectOption(Scene& scene, std::string_view name, int index,
                         const FrameRunner& runFrame);

// `buttons`: names of every active, interactable button, in drawing order.
std::vector<std::string> ButtonNames(Scene& scene);
struct TextEntry {
  std::string name;
  std::string text;
};
// `texts`: every active text widget, in drawing order.
std::vector<TextEntry> TextContents(Scene& scene);

}  // namespace engine
