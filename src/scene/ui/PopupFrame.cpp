/*
 * Assembles a popup from a dim backdrop, a card, a PopupBase and a PopupMotion under one root
 * object, and fills the card with translated titles, paragraphs and buttons. MakePopup has to run
 * first: the PopupFrame it returns carries the card that the other functions use as parent, and
 * the panel size from which the texts take their width. Heights and distances from the card's top
 * come from the caller or from constants.
 */
#include "scene/ui/PopupFrame.h"

#include "engine/core/Object.h"

using namespace ui_kit;

PopupFrame MakePopup(const engine::Ref<engine::Object>& canvas, const std::string& name,
                     PopupBase::PopupType type, const PopupLook& look) {
  engine::RectTransform& root = engine::CreateRect(canvas, name);
  root.Stretch();
  // "Dim" and "Panel" are the names by which PopupMotion's clips find these children, so they must
  // match. The dim is made first: it is drawn under the card, and BuildEndGamePopup relies on it
  // being the root's first child.
  engine::UIImage& dim = engine::CreateImage(root.object().ref(), "Dim", colors::kDim);
  dim.rectTransform()->Stretch();
  dim.rectTransform()->fillsScreen = true;
  engine::UIImage& card = Card(root.object().ref(), "Panel", look.panelSize, look.panelColor);
  PlaceCentered(card.object(), look.panelSize, {0, -20});
  PopupBase& popup = root.object().AddComponent<PopupBase>();
  popup.popupType = type;
  PopupMotion& motion = PopupMotion::Attach(root.object(), colors::kDim, look.stay);
  const auto motionRef = motion.ref<PopupMotion>();
  // The callbacks keep a Ref and test it on each call, so a call after the motion has gone does
  // nothing.
  popup.easeOut = [motionRef] {
    if (auto m = motionRef) m->Close();
  };
  popup.easeBackIn = [motionRef] {
    if (auto m = motionRef) m->Reopen();
  };
  // The root is hidden only after its components and callbacks are in place; showing it later is
  // what starts the entrance.
  root.object().SetActive(false);
  return {popup, motion, card.object().ref(), look.panelSize};
}

namespace {

engine::UIText& Title(TextBook& book, const std::string& key, const PopupFrame& frame, float top,
                      const TextLook& look, engine::Vec2 box) {
  engine::UIText& title = Translated(book, key, frame.panel, key, look);
  Place(title.object(), box, top);
  return title;
}

}  // namespace

// The box is 60 narrower than the card: a 620 card gives a title width of 560.
engine::UIText& PopupTitle(TextBook& book, const std::string& key, const PopupFrame& frame,
                           float top, engine::Color color) {
  TextLook look;
  look.size = 64;
  look.color = color;
  return Title(book, key, frame, top, look, {frame.panelSize.x - 60, 80});
}

// Only 40 is taken off the width here, so a 620 card leaves 580 for the long words this title is
// meant for.
engine::UIText& PopupTallTitle(TextBook& book, const std::string& key, const PopupFrame& frame,
                               float top) {
  TextLook look;
  look.size = 56;
  look.color = colors::kInk;
  look.wrap = true;
  return Title(book, key, frame, top, look, {frame.panelSize.x - 40, kTallTitleHeight});
}

// The caller picks the height, which has to hold the wrapped lines; the width is the card's less
// 70, so 550 on a 620 card.
engine::UIText& PopupText(TextBook& book, const std::string& key, const PopupFrame& frame,
                          float top, float height) {
  TextLook look;
  look.size = 32;
  look.color = colors::kInkSoft;
  look.wrap = true;
  engine::UIText& text = Translated(book, key, frame.panel, key, look);
  Place(text.object(), {frame.panelSize.x - 70, height}, top);
  return text;
}

// One size serves both the pill and its placement, so the two cannot drift apart.
engine::Button& PopupButton(TextBook& book, const PopupFrame& frame, const std::string& key,
                            const std::string& name, engine::Vec2 size, float top,
                            art::ButtonColor color) {
  engine::Button& button = PillButton(book, key, frame.panel, name, size, color);
  Place(button.object(), size, top);
  return button;
}
