#pragma once
// The builders of the single pages and popups, and what they share.
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "scene/ui/Interface.h"
#include "scene/ui/TextBook.h"
#include "ui/PopupBase.h"
#include "ui/ScreenBase.h"

struct PageContext {
  engine::Scene& scene;
  const InterfaceLinks& links;
  TextBook& texts;
  engine::Ref<UIController> ui;
  engine::Ref<UIControllerHelper> helper;
  InterfaceParts& parts;
};

// Where the heads-up display shows a boss's name: the smallest box a name
// must fit, so the hidden name texts are laid out in it too.
inline constexpr engine::Vec2 kHudBossNameBox{380, 44};
inline constexpr float kHudBossNameSize = 34;
// The square a finger finds the heads-up display's pause button over.
inline constexpr float kHudButtonReach = 100;

// A page root covering the canvas, carrying its ScreenBase.
ScreenBase& MakeScreen(const engine::Ref<engine::Object>& canvas, const std::string& name,
                       ScreenBase::ScreenType type);
// A page's big translated title, its top `top` pixels below the page's top.
void PageTitle(PageContext& context, const engine::Ref<engine::Object>& page,
               const std::string& key, float top);

ScreenBase& BuildMainMenu(PageContext& context, const engine::Ref<engine::Object>& canvas);
ScreenBase& BuildHud(PageContext& context, const engine::Ref<engine::Object>& canvas);
ScreenBase& BuildSettings(PageContext& context, const engine::Ref<engine::Object>& canvas);
ScreenBase& BuildMarket(PageContext& context, const engine::Ref<engine::Object>& canvas);

PopupBase& BuildPausePopup(PageContext& context, const engine::Ref<engine::Object>& canvas);
PopupBase& BuildLostPopup(PageContext& context, const engine::Ref<engine::Object>& canvas);
PopupBase& BuildBossIntroPopup(PageContext& context, const engine::Ref<engine::Object>& canvas);
PopupBase& BuildBossDefeatedPopup(PageContext& context, const engine::Ref<engine::Object>& canvas);
PopupBase& BuildSavePopup(PageContext& context, const engine::Ref<engine::Object>& canvas);
PopupBase& BuildEndGamePopup(PageContext& context, const engine::Ref<engine::Object>& canvas);
