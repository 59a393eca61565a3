/*
 * Builds the interface in one pass and ties it to the game. BuildInterface makes the two canvases
 * and the controller objects, then passes a single PageContext through the builders of pages,
 * popups, market, offers and service panels. Along the way the translated texts collect in a
 * shared TextBook, which goes to the language manager at the end. Listeners on the game and the
 * player's stats are added last. The order matters: boss names go to widgets that must already
 * exist, the offers need the market's parts, and the language wiring needs the filled book.
 */
#include "scene/ui/Interface.h"

#include "common/Languages.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/ui/UIBuild.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "progress/PlayerStats.h"
#include "scene/ui/AdViews.h"
#include "scene/ui/CoinFlight.h"
#include "scene/ui/CrossbowOffer.h"
#include "scene/ui/InterfacePages.h"
#include "scene/ui/Market.h"
#include "scene/ui/SecondChanceOffer.h"
#include "scene/ui/ServicePanels.h"
#include "scene/ui/TapHint.h"
#include "scene/ui/UiKit.h"
#include "ui/CurrentBossName.h"
#include "ui/UIController.h"
#include "ui/UIControllerHelper.h"
#include "ui/UIManagerLang.h"

namespace {

constexpr int kScreenCanvasOrder = 10;
// The higher order lies on top, so a popup covers whichever page is open. The leaderboard's canvas
// uses 30 to lie above both.
constexpr int kPopupCanvasOrder = 20;

// Hidden texts holding the bosses' names in the player's language.
std::vector<engine::Ref<engine::UIText>> BuildBossNames(PageContext& context,
                                                        const engine::Ref<engine::Object>& parent) {
  engine::RectTransform& holder = engine::CreateRect(parent, "BossNames");
  // One entry per stage, in stage order: index 0 holds the text of key "BossName1". The count
  // follows levelsPerStage, not the list of given names, which may be shorter.
  std::vector<engine::Ref<engine::UIText>> names;
  const auto& given = context.links.bossNames;
  for (size_t s = 0; s < context.links.levelsPerStage.size(); ++s) {
    const std::string key = "BossName" + std::to_string(s + 1);
    engine::UIText& name = ui_kit::Translated(context.texts, key, holder.object().ref(), key,
                                              ui_kit::TextLook{kHudBossNameSize});
    name.rectTransform()->SetSize(kHudBossNameBox);
    // A mismatch is only logged; the text from the language table is still the one shown. A stage
    // without a given name skips the check, and the size test keeps given[s] in range.
    if (s < given.size() && given[s] != context.texts.English(key)) {
      engine::Log::Warning("Interface: boss " + std::to_string(s + 1) + " is called \"" + given[s] +
                           "\" but the language table knows \"" + context.texts.English(key) +
                           "\"");
    }
    names.push_back(name.ref<engine::UIText>());
  }
  // Switching off the holder hides all the names at once while their text objects stay available
  // to the widgets that refer to them.
  holder.object().SetActive(false);
  return names;
}

void BuildScreens(PageContext& context, const engine::Ref<engine::Object>& canvas) {
  auto& screens = context.ui->allScreens;
  screens.push_back(BuildMainMenu(context, canvas).ref<ScreenBase>());
  screens.push_back(BuildHud(context, canvas).ref<ScreenBase>());
  // The game-over page is a bare root with nothing built on it; it is listed so that the
  // controller has a screen of this type.
  screens.push_back(
      MakeScreen(canvas, "GameOverScreen", ScreenBase::ScreenType::GAME_OVER).ref<ScreenBase>());
  screens.push_back(BuildSettings(context, canvas).ref<ScreenBase>());
  screens.push_back(BuildMarket(context, canvas).ref<ScreenBase>());
}

void BuildPopups(PageContext& context, const engine::Ref<engine::Object>& canvas) {
  auto& popups = context.ui->allPopups;
  popups.push_back(BuildPausePopup(context, canvas).ref<PopupBase>());
  popups.push_back(BuildLostPopup(context, canvas).ref<PopupBase>());
  popups.push_back(BuildBossIntroPopup(context, canvas).ref<PopupBase>());
  popups.push_back(BuildBossDefeatedPopup(context, canvas).ref<PopupBase>());
  popups.push_back(BuildSavePopup(context, canvas).ref<PopupBase>());
  popups.push_back(BuildEndGamePopup(context, canvas).ref<PopupBase>());
}

// The words of what is made later or changes by itself, last in the table.
void BuildTextSources(PageContext& context) {
  // This is a copy, so the tap hint's slots can be appended after those of the advertisement views
  // without changing either source list.
  std::vector<TextSlot> slots = ad_views::TextSlots();
  const auto& hint = ui_kit::TapHint::TextSlots();
  slots.insert(slots.end(), hint.begin(), hint.end());
  TextSources::Build(context.texts, context.parts.screenCanvas, slots);
}

void WireLanguage(const InterfaceLinks& links, const TextBook& texts) {
  auto lang = links.lang;
  if (!lang) {
    engine::Log::Warning("Interface: no language manager; the texts stay in English");
    return;
  }
  // The fonts are appended in the order of Languages(), so an entry left over from before would
  // shift them against the languages.
  lang->fonts.clear();
  for (const Language& language : Languages()) lang->fonts.push_back(language.font);
  // The entries are taken once, here. A text added to the book after this call would not reach the
  // manager, so the builders that translate anything have to run first.
  lang->translateList = texts.entries();
}

}  // namespace

InterfaceParts BuildInterface(engine::Scene& scene, const InterfaceLinks& links) {
  InterfaceParts parts;
  engine::Canvas& screenCanvas = engine::CreateCanvas(scene, "InterfaceCanvas", kScreenCanvasOrder);
  engine::Canvas& popupCanvas = engine::CreateCanvas(scene, "PopupCanvas", kPopupCanvasOrder);
  parts.screenCanvas = screenCanvas.object().ref();
  parts.popupCanvas = popupCanvas.object().ref();

  auto manager = scene.CreateObject("UIController", parts.screenCanvas);
  parts.ui = manager->AddComponent<UIController>().ref<UIController>();
  parts.helper = manager->AddComponent<UIControllerHelper>().ref<UIControllerHelper>();

  TextBook texts;
  // The context copies the ui and helper refs, so both must be set before this line. It only
  // refers to texts and parts: what a builder writes to context.parts ends up in the returned
  // struct, and the context must not be kept beyond this function.
  PageContext context{scene, links, texts, parts.ui, parts.helper, parts};
  BuildScreens(context, parts.screenCanvas);
  BuildPopups(context, parts.popupCanvas);
  const auto bossNames = BuildBossNames(context, parts.screenCanvas);
  // Runs after the pages and popups because it fills the CurrentBossName components they made. The
  // search includes inactive objects: the heads-up display's boss marker, which holds one, is
  // already switched off.
  for (const auto& canvas : {parts.screenCanvas, parts.popupCanvas}) {
    for (const auto& shown : canvas->GetComponentsInChildren<CurrentBossName>(true)) {
      shown->names = bossNames;
    }
  }
  // The market comes first because both offers below are built from its parts.
  const market::MarketParts shop = market::BuildMarket(context);
  FinishSecondChance(context, shop);
  BuildCrossbowOffer(context, shop);
  BuildServicePanels(context);
  BuildTextSources(context);
  WireLanguage(links, texts);

  if (auto game = links.game) game->uiHelper = parts.helper;
  if (auto stats = links.stats) {
    // The counter rolls with every change, but the coins of a level in play fly in once it is won.
    if (auto flight = scene.FindObjectOfType<CoinFlight>(true)) {
      // The flight takes the place of the helper's UpdateCoinUI as listener, so a coin event never
      // reaches the counter by both ways.
      stats->CoinEvent.AddListener(flight, &CoinFlight::CoinsChanged);
      if (auto game = links.game) {
        game->OnGameStart.AddListener(flight, &CoinFlight::LevelStarted);
        // OnGameOver passes an int that LetHeldCoinsIn does not take, hence the lambda. Both this
        // event and OnRunOver release coins still held back.
        game->OnGameOver.AddListener(flight, [](CoinFlight& f, int) { f.LetHeldCoinsIn(); });
        game->OnRunOver.AddListener(flight, &CoinFlight::LetHeldCoinsIn);
      }
    } else {
      stats->CoinEvent.AddListener(parts.helper, &UIControllerHelper::UpdateCoinUI);
    }
    // The market can change both while a level waits behind the second chance.
    stats->ChangeCrossbowEvent.AddListener(links.game, [](GameController& game) {
      // With no level present there is nothing to update, and the event passes without effect.
      if (auto level = game.level) level->UseCrossbowInUse();
    });
    stats->ChangeArrowEvent.AddListener(links.game, [](GameController& game) {
      if (auto level = game.level) level->UseArrowInUse();
    });
  }
  return parts;
}
