#pragma once
// Builders for the scene's interface objects. Each makes a named object with
// a RectTransform under `parent` (centred, 100 x 100 until placed) and returns
// its main component; place it through RectOf(object) or the returned
// component's rectTransform():
//
//   Canvas& hud = CreateCanvas(scene, "HudCanvas", 10);
//   UIImage& panel = CreateImage(hud.object().ref(), "Panel", Color::Rgb(0x202840));
//   RectOf(panel.object())->Stretch(40, 200, 40, 200);
//   Button& play = CreateButton(panel.object().ref(), "PlayButton", "Play", Color::Rgb(0x3cb371));
//   RectOf(play.object())->Anchor({0.5f, 1}, {360, 120}, {0, -60});
//   play.onClick.AddListener(menuRef, &Menu::StartGame);
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace engine {

// A full-screen root; also makes sure the scene routes the pointer (UISystem).
Canvas& CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0,
                     const Ref<Object>& parent = {});
// An empty interface object with a RectTransform.
RectTransform& CreateRect(const Ref<Object>& parent, std::string name);
UIImage& CreateImage(const Ref<Object>& parent, std::string name, Color color = {});
UIText& CreateText(const Ref<Object>& parent, std::string name, std::string text,
                   float fontSize = 32, Color color = {});
// A coloured button with a stretched "Label" text child.
Button& CreateButton(const Ref<Object>& parent, std::string name, std::string label,
                     Color color = {}, float fontSize = 36);
// A track with "Fill Area/Fill" and "Handle Slide Area/Handle" children.
Slider& CreateSlider(const Ref<Object>& parent, std::string name, Color track, Color fill,
                     Color handle);
// A box with a "Checkmark" child shown while on.
Toggle& CreateToggle(const Ref<Object>& parent, std::string name, Color box, Color check);
// A box with a "Label" caption; the option list opens on top of everything.
Dropdown& CreateDropdown(const Ref<Object>& parent, std::string name,
                         std::vector<std::string> options, Color color = {}, float fontSize = 32);
// A scroll view with a masked "Viewport" (stretched) and its "Content"
// (anchored at the start of the scroll direction, to be sized by the caller).
ScrollRect& CreateScrollView(const Ref<Object>& parent, std::string name, bool horizontal,
                             bool vertical);

}  // namespace engine
