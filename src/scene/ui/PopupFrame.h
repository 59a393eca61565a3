#pragma once
// What every popup shares: a full-screen dim backdrop that takes every press,
// a card in the middle that eases in and out, and its PopupBase. The popup
// starts inactive; the screen manager shows it.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "scene/ui/UiKit.h"
#include "ui/PopupBase.h"
#include "ui/PopupMotion.h"

struct PopupFrame {
  PopupBase& popup;
  PopupMotion& motion;
  engine::Ref<engine::Object> panel;  // the card: the popup's content goes here
  engine::Vec2 panelSize;
};

struct PopupLook {
  engine::Vec2 panelSize{600, 600};
  engine::Color panelColor = ui_kit::colors::kPanel;
  float stay = 0;  // seconds before it closes by itself; 0: it waits for a button
};

PopupFrame MakePopup(const engine::Ref<engine::Object>& canvas, const std::string& name,
                     PopupBase::PopupType type, const PopupLook& look);

// A popup title across the card, `top` pixels below its top edge; `key`
// names both the text object and its language record.
engine::UIText& PopupTitle(TextBook& book, const std::string& key, const PopupFrame& frame,
                           float top, engine::Color color = ui_kit::colors::kInk);
// A title that takes two lines where one would shrink it (long words in
// German and Russian), a little smaller than PopupTitle's; kTallTitleHeight tall.
inline constexpr float kTallTitleHeight = 136;
engine::UIText& PopupTallTitle(TextBook& book, const std::string& key, const PopupFrame& frame,
                               float top);
// A wrapped paragraph in the secondary ink.
engine::UIText& PopupText(TextBook& book, const std::string& key, const PopupFrame& frame,
                          float top, float height);
// A pill button on the card, `top` pixels below its top edge.
engine::Button& PopupButton(TextBook& book, const PopupFrame& frame, const std::string& key,
                            const std::string& name, engine::Vec2 size, float top,
                            art::ButtonColor color);
