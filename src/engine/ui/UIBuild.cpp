/*
 * Assembles ready-to-use widgets from objects, graphics and components. The builders stack:
 * CreateRect makes the object, CreateImage and CreateText add a graphic to it, and the widget
 * builders put their component on a background image and hang the parts below it. A widget's
 * references to its parts are assigned after the parts exist, and its first value is applied last
 * so that the parts show it.
 */
#include "engine/ui/UIBuild.h"

#include "engine/core/Object.h"
#include "engine/ui/UISystem.h"

namespace engine {

Canvas& CreateCanvas(Scene& scene, std::string name, int sortingOrder, const Ref<Object>& parent) {
  auto object = scene.CreateObject(std::move(name), parent);
  object->AddComponent<RectTransform>().Stretch();
  Canvas& canvas = object->AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  // Called for its effect on the scene; the returned system is not needed here.
  scene.System<UISystem>();
  return canvas;
}

RectTransform& CreateRect(const Ref<Object>& parent, std::string name) {
  // Without a parent the object goes into the current scene, which must exist because the pointer
  // is dereferenced.
  Scene& scene = parent ? parent->scene() : *Scene::Current();
  return scene.CreateObject(std::move(name), parent)->AddComponent<RectTransform>();
}

UIImage& CreateImage(const Ref<Object>& parent, std::string name, Color color) {
  UIImage& image = CreateRect(parent, std::move(name)).object().AddComponent<UIImage>();
  image.color = color;
  return image;
}

UIText& CreateText(const Ref<Object>& parent, std::string name, std::string text, float fontSize,
                   Color color) {
  UIText& label = CreateRect(parent, std::move(name)).object().AddComponent<UIText>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

Button& CreateButton(const Ref<Object>& parent, std::string name, std::string label, Color color,
                     float fontSize) {
  UIImage& background = CreateImage(parent, std::move(name), color);
  Object& object = background.object();
  UIText& text = CreateText(object.ref(), "Label", std::move(label), fontSize);
  RectOf(text.object())->Stretch(8, 4, 8, 4);
  text.bestFit = true;
  text.maxSize = fontSize;
  // The lower limit never exceeds the upper: a font size of 36 allows 14 to 36, while a size of 12
  // allows just 12.
  text.minSize = std::min(fontSize, 14.0f);
  Button& button = object.AddComponent<Button>();
  // The background is tinted on hover and press, while the label keeps its own colour.
  button.targetGraphic = background.ref<Graphic>();
  return button;
}

Slider& CreateSlider(const Ref<Object>& parent, std::string name, Color track, Color fill,
                     Color handle) {
  UIImage& background = CreateImage(parent, std::move(name), track);
  Object& object = background.object();
  RectTransform& fillArea = CreateRect(object.ref(), "Fill Area");
  fillArea.Stretch();
  UIImage& fillImage = CreateImage(fillArea.object().ref(), "Fill", fill);
  RectTransform& fillRect = *fillImage.rectTransform();
  fillRect.anchorMin = {0, 0};
  // Both horizontal anchors start at 0, so the fill begins with no width. Slider::UpdateVisuals
  // later moves anchorMax.x, and the zero sizeDelta makes the anchors alone decide the size.
  fillRect.anchorMax = {0, 1};
  fillRect.pivot = {0, 0.5f};
  fillRect.sizeDelta = {0, 0};
  RectTransform& slideArea = CreateRect(object.ref(), "Handle Slide Area");
  slideArea.Stretch();
  UIImage& handleImage = CreateImage(slideArea.object().ref(), "Handle", handle);
  RectTransform& handleRect = *handleImage.rectTransform();
  handleRect.anchorMin = {0, 0};
  handleRect.anchorMax = {0, 1};
  // Makes the handle as wide as the track is high. The height is read once, here, so resizing the
  // slider later leaves the handle's width as it was.
  handleRect.sizeDelta = {background.rectTransform()->height(), 0};
  Slider& slider = object.AddComponent<Slider>();
  slider.targetGraphic = handleImage.ref<Graphic>();
  slider.fillRect = fillRect.ref<RectTransform>();
  slider.handleRect = handleRect.ref<RectTransform>();
  // Setting the value it already has runs UpdateVisuals now that the fill and handle are assigned,
  // without calling listeners.
  slider.SetValueWithoutNotify(slider.value());
  return slider;
}

Toggle& CreateToggle(const Ref<Object>& parent, std::string name, Color box, Color check) {
  UIImage& background = CreateImage(parent, std::move(name), box);
  UIImage& mark = CreateImage(background.object().ref(), "Checkmark", check);
  mark.rectTransform()->Stretch(12, 12, 12, 12);
  // The mark lies over the box; leaving it out of raycasts lets a press there land on the
  // background.
  mark.raycastTarget = false;
  Toggle& toggle = background.object().AddComponent<Toggle>();
  toggle.targetGraphic = background.ref<Graphic>();
  toggle.graphic = mark.ref<Graphic>();
  // Applies the current state again once the check mark is assigned, without notifying.
  toggle.SetIsOnWithoutNotify(toggle.isOn());
  return toggle;
}

Dropdown& CreateDropdown(const Ref<Object>& parent, std::string name,
                         std::vector<std::string> options, Color color, float fontSize) {
  UIImage& background = CreateImage(parent, std::move(name), color);
  UIText& caption = CreateText(background.object().ref(), "Label", {}, fontSize);
  caption.rectTransform()->Stretch(16, 4, 16, 4);
  Dropdown& dropdown = background.object().AddComponent<Dropdown>();
  dropdown.targetGraphic = background.ref<Graphic>();
  dropdown.captionText = caption.ref<UIText>();
  dropdown.options = std::move(options);
  // Comes after the caption and options are in place, since the first selection concerns both.
  dropdown.SetValueWithoutNotify(0);
  return dropdown;
}

ScrollRect& CreateScrollView(const Ref<Object>& parent, std::string name, bool horizontal,
                             bool vertical) {
  RectTransform& root = CreateRect(parent, std::move(name));
  // The image has a fully transparent colour: it gives the viewport a graphic to carry the Mask
  // without painting a background.
  UIImage& viewport = CreateImage(root.object().ref(), "Viewport", Color{1, 1, 1, 0});
  viewport.rectTransform()->Stretch();
  viewport.object().AddComponent<Mask>();
  RectTransform& content = CreateRect(viewport.object().ref(), "Content");
  // Horizontal wins when both directions are on: the content is pinned to the left edge at full
  // height and starts as wide as the root. Otherwise it spans the width and starts as high as the
  // root. Both sizes are read once, so a caller that places the view afterwards must size the
  // content too.
  if (horizontal) {
    content.anchorMin = {0, 0};
    content.anchorMax = {0, 1};
    content.pivot = {0, 0.5f};
    content.sizeDelta = {root.width(), 0};
  } else {
    content.StretchHorizontally(0, root.height());
  }
  // The ScrollRect sits on the root, above the masked viewport, and reaches the viewport and
  // content through references.
  ScrollRect& scroll = root.object().AddComponent<ScrollRect>();
  scroll.horizontal = horizontal;
  scroll.vertical = vertical;
  scroll.viewport = viewport.rectTransform()->ref<RectTransform>();
  scroll.content = content.ref<RectTransform>();
  return scroll;
}

}  // namespace engine
