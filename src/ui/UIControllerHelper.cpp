/*
 * Carries out interface requests, called directly or by name, by switching screens and popups
 * through UIController and writing numbers into text elements. Controllers are looked up afresh at
 * each call; where one is absent, the step that needs it is skipped or a default is used. The coin
 * counter works in two halves: UpdateCoinUI raises a flag and FixedUpdate moves the number until
 * it meets the stored total. Two more values outlive a call: fromGamePlay, which decides where the
 * market's back key leads, and delayedLevelNumber, which waits for a timed showSecond.
 */
#include "ui/UIControllerHelper.h"

#include <cmath>
#include <cstdlib>

#include "common/RunStages.h"
#include "common/Show.h"
#include "common/SingletonObj.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/BackKeyTarget.h"
#include "engine/ui/UIText.h"
#include "game/GameController.h"
#include "progress/PlayerStats.h"
#include "progress/SaveProgressController.h"
#include "progress/SecondChanceTimer.h"
#include "progress/ShopController.h"
#include "services/AdController.h"
#include "services/ServerDataLoader.h"
#include "ui/UIController.h"
#include "ui/dotController.h"

namespace {
// May be null, so each caller tests it before use.
GameController* Game() {
  return SingletonObj<GameController>::Instance();
}

void ShowPopup(PopupBase::PopupType type) {
  if (auto ui = UIController::instance) ui->ShowPopup(type);
}

// Shows the screen at once, which also cancels settings still waiting from ShowSetting.
void ShowScreen(ScreenBase::ScreenType type) {
  if (auto ui = UIController::instance) ui->ShowScreen(type);
}

// An empty element reference drops the value, so a text the scene does not assign needs no test at
// the call.
void Write(const engine::Ref<engine::UIText>& text, const std::string& value) {
  if (auto t = text) t->text = value;
}

// Without player stats the total counts as 0.
int StoredCoins() {
  PlayerStats* stats = SingletonObj<PlayerStats>::Instance();
  return stats ? stats->GetCurCoinsAmount() : 0;
}

void RequestBanner() {
  if (auto ads = AdController::Instance) ads->RequestBanner();
}

void DestroyBanner() {
  if (auto ads = AdController::Instance) ads->DestroyBanner();
}
}  // namespace

void UIControllerHelper::Start() {
  AnimateBattonShop();
  SetCountCoinsForAds();
  SetUpButtonPlay();
  // The timed call finds ShowBanner by its name in Operations().
  if (ServerDataLoader::LobbyAdBanner()) Invoke("ShowBanner", 0.1f);
}

// The back key closes what is open over the page first, on every page; it
// quits only from the bare menu. The market's back key leads to the menu in
// the same frame: only a back key pressed while the menu was already up quits.
void UIControllerHelper::Update() {
  auto ui = UIController::instance;
  const bool onMenu = ui && ui->IsCurrentScreen(ScreenBase::ScreenType::MAIN_MENU);
  // TakeBackKey stands first so that it is asked in every frame; placed after onMenu, it would be
  // skipped on the other pages and what is open there would not get the key.
  if (!engine::BackKeyTarget::TakeBackKey(scene()) && onMenu && menuBeforeThisFrame &&
      scene().input().BackKeyDown()) {
    engine::Platform::device().Quit();
  }
  // Stored after the test, which needs the previous frame's answer. Set before it, the flag would
  // equal onMenu and hold nothing back.
  menuBeforeThisFrame = onMenu;
}

// Jumps to the stored total without counting. f is set along with the text, so that the next
// UpdateCoinUI counts on from the number shown and not from where an earlier count stopped.
void UIControllerHelper::SpeedUpdateCoinsUI() {
  coins = StoredCoins();
  Write(CoinAmount, std::to_string(StoredCoins()));
  updateCoin = false;
  coinsOld = f = coins;
}

// Starts the count only; FixedUpdate does the steps. The shop button is judged anew at once,
// without waiting for the counter to arrive.
void UIControllerHelper::UpdateCoinUI() {
  AnimateBattonShop();
  updateCoin = true;
}

// Each physics step closes 1/(TimeCountSeconds x 10) of the gap between the
// shown number and the stored total.
void UIControllerHelper::FixedUpdate() {
  if (!updateCoin) return;
  auto counter = CoinAmount;
  if (!counter) return;
  coins = StoredCoins();
  // The gap is measured from the number on screen, while f keeps the unrounded value between
  // steps. Adding to the rounded number instead would stall: with a gap of 14 a step is 0.47,
  // which rounds away each time.
  coinsOld = std::strtod(counter->text.c_str(), nullptr);
  // Both numbers are whole, so a difference below 1 means they are equal. The step that follows
  // then adds 0 and is the last one.
  if (std::abs(coins - coinsOld) < 1) updateCoin = false;
  // With the default 3 this is 30. Counting from 0 to 300, the first step adds 10 and the second
  // 290/30, so the counter shows 10, then 20, and slows as it nears the total. TimeCountSeconds is
  // a divisor here and must stay above 0.
  const double n = TimeCountSeconds * 10;
  if (coins > coinsOld) {
    f += (coins - coinsOld) / n;
  } else {
    f -= (coinsOld - coins) / n;
  }
  counter->text = std::to_string(std::llround(f));
}

// Shows exactly one of the two buttons. A saved level of 0 means nothing is saved, and so do
// absent stats: both give Play.
void UIControllerHelper::SetUpButtonPlay() {
  PlayerStats* stats = SingletonObj<PlayerStats>::Instance();
  const bool saved = stats && stats->GetCurStateSaveLevel() != 0;
  Show(playContinue, saved);
  Show(play, !saved);
}

// Without a shop the button stays idle.
void UIControllerHelper::AnimateBattonShop() {
  auto animator = ShopBtnAnim;
  if (!animator) return;
  ShopController* shop = SingletonObj<ShopController>::Instance();
  const bool affordable = shop && shop->ReturnFirstLockedArrowPrice();
  animator->Play(affordable ? "Indicate" : "Idle");
}

// Puts the offer back to minCoins, 10 unless the scene sets another number, and shows it.
void UIControllerHelper::SetCountCoinsForAds() {
  curCoinsForAds = minCoins;
  Write(coinsAmmount, std::to_string(curCoinsForAds));
}

void UIControllerHelper::ShowBanner() {
  RequestBanner();
}

// The coin mark lasts as long as the advertisement it was set for: one closed
// without its reward leaves the next reward to the offer that starts it.
void UIControllerHelper::RewardCoin() {
  GameController* game = Game();
  if (!game) return;
  game->SetIsCoinAd(true);
  // Drops the connection of an earlier call first, so that asking twice does not leave two
  // listeners.
  coinAdClosed.Remove();
  if (auto ads = AdController::Instance) {
    coinAdClosed = ads->OnRewardedAdClosed.AddListener(ref<UIControllerHelper>(),
                                                       [](UIControllerHelper& helper) {
                                                         // The listener removes itself on the first closing,
                                                         // so advertisements shown later for other offers do
                                                         // not touch the mark.
                                                         helper.coinAdClosed.Remove();
                                                         if (GameController* g = Game())
                                                           g->SetIsCoinAd(false);
                                                       });
  }
}

// Pays out the offer. The coins are added before the event is raised, so its listeners find the
// reward already in the total.
void UIControllerHelper::GetCoins() {
  curCoinsForAds = minCoins;
  if (PlayerStats* stats = SingletonObj<PlayerStats>::Instance()) stats->AddCoin(curCoinsForAds);
  Write(coinsAmmount, std::to_string(curCoinsForAds));
  getCoinForAdsEv.Invoke();
}

void UIControllerHelper::ShowMainMenu() {
  ShowScreen(ScreenBase::ScreenType::MAIN_MENU);
  // The saved level may have changed since the menu was last up, so the choice between Play and
  // Continue is made again.
  SetUpButtonPlay();
  if (ServerDataLoader::LobbyAdBanner()) {
    RequestBanner();
  } else {
    DestroyBanner();
  }
}

// Marks the market visit as one made during play, whatever the argument says. BackFromMarket reads
// the mark and clears it.
void UIControllerHelper::transitionMarket(bool /*fromGame*/) {
  // Only the second chance leads to the market during play.
  fromGamePlay = true;
}

// Finds the popup by its type, whereas BackFromMarket takes whichever popup is current. Each
// missing link, from the controller to the timer, gives an empty reference.
engine::Ref<SecondChanceTimer> UIControllerHelper::SecondChance() const {
  auto ui = UIController::instance;
  auto popup =
      ui ? ui->ReturnPopUp(PopupBase::PopupType::SECONDCHANCE) : engine::Ref<engine::Object>();
  return popup ? popup->GetRef<SecondChanceTimer>() : engine::Ref<SecondChanceTimer>();
}

// The second chance stayed open, paused, while the player was in the market.
void UIControllerHelper::BackFromMarket() {
  // Goes straight to the screen and not through ShowMainMenu, so the Play button and the banner
  // stay as they were.
  if (!fromGamePlay) {
    ShowScreen(ScreenBase::ScreenType::MAIN_MENU);
    return;
  }
  // The game screen comes back before the countdown resumes, so no time runs out behind the
  // market.
  ShowScreen(ScreenBase::ScreenType::GAME_PLAY);
  auto ui = UIController::instance;
  auto popup = ui ? ui->curPopup : engine::Ref<PopupBase>();
  auto timer =
      popup ? popup->object().GetRef<SecondChanceTimer>() : engine::Ref<SecondChanceTimer>();
  if (timer) {
    timer->UnPauseTimer();
    timer->UpdateCoinButton();
  } else {
    engine::Log::Warning("BackFromMarket: the second chance is not the open popup");
  }
  // Cleared once used; left set, the next visit from the menu would lead back into the game.
  fromGamePlay = false;
}

// The settings come half a second later through the "Setting" entry of Operations(), unless
// another screen is chosen first.
void UIControllerHelper::ShowSetting() {
  if (auto ui = UIController::instance) ui->ShowScreenLater(*this, "Setting", 0.5f);
}

void UIControllerHelper::Setting() {
  ShowScreen(ScreenBase::ScreenType::SETTINGS);
}
void UIControllerHelper::ShowMarket() {
  ShowScreen(ScreenBase::ScreenType::MARKET);
}

void UIControllerHelper::showEnd() {
  ShowPopup(PopupBase::PopupType::PAUSE);
  engine::Log::Info("end");
}

// Shows i as it is given; dalaySecond has already added the 1 that turns a count from 0 into a
// level number.
void UIControllerHelper::showSecond(int i) {
  ShowPopup(PopupBase::PopupType::SECONDCHANCE);
  PlayerStats* stats = SingletonObj<PlayerStats>::Instance();
  Write(MainPoints, std::to_string(stats ? stats->CurPoints : 0));
  Write(MainStage, std::to_string(i));
  if (ServerDataLoader::GameAdBanner()) DestroyBanner();
}

// The timed call passes on only a name, so the number is kept in a field: with countLevel at 4,
// the popup will show 5. There is room for one number, and a second call before the first has
// fired replaces it.
void UIControllerHelper::dalaySecond(float time) {
  GameController* game = Game();
  delayedLevelNumber = game ? game->countLevel + 1 : 1;
  Invoke("showSecond", time);
}

void UIControllerHelper::hidePopUp() {
  ShowPopup(PopupBase::PopupType::NONE);
}

// Takes the stage index from 0 and shows it from 1: index 0 of 6 stages reads "1/6". It also
// undoes InitBoss by bringing the simple display back.
void UIControllerHelper::UpdateStageUI(int i) {
  Show(bossStage, false);
  Show(simpleStage, true);
  GameController* game = Game();
  const int stages = game ? game->StageCount() : 0;
  Write(StageNumber, std::to_string(i + 1) + "/" + std::to_string(stages));
}

void UIControllerHelper::InitBoss() {
  Show(bossStage, true);
  Show(simpleStage, false);
  ShowPopup(PopupBase::PopupType::BOSSLEVEL);
}

void UIControllerHelper::ShowEndGamePopUp() {
  ShowPopup(PopupBase::PopupType::ENDGAME);
}

void UIControllerHelper::ShowSavePopUp() {
  GameController* game = Game();
  PlayerStats* stats = SingletonObj<PlayerStats>::Instance();
  if (!game || !stats) return;
  // The run has already moved on, so the stage beaten is the one before the current. At index 3
  // that is 2: a saved level of 2 still brings the offer, a saved level of 3 does not. At index 0
  // it is -1, and a saved level of 0 ends the call here.
  const int beaten = game->curStageIndex - 1;
  if (beaten < stats->GetCurStateSaveLevel()) return;
  ShowPopup(PopupBase::PopupType::SAVELEVEL);
  auto ui = UIController::instance;
  auto popup =
      ui ? ui->ReturnPopUp(PopupBase::PopupType::SAVELEVEL) : engine::Ref<engine::Object>();
  if (auto* save = popup ? popup->GetComponent<SaveProgressController>() : nullptr) {
    save->showIcons(beaten);
  }
}

// After the last savable stage there is nothing to save: play goes on.
// The run first moves on to the next stage if it has not yet, so that the
// offer is that of the stage just beaten however soon the popup is closed.
void UIControllerHelper::CloseBossDefeeatedPopUp() {
  GameController* game = Game();
  if (!game) return;
  // Must come before the index is read, both here and in ShowSavePopUp, which takes the stage
  // before the current one as beaten.
  game->StartNewLevelNow();
  if (game->curStageIndex > kLastSavableStage) {
    game->Playing(true);
  } else {
    ShowSavePopUp();
  }
}

void UIControllerHelper::HideDots() {
  for (const auto& row : dotsList) {
    if (auto r = row) r->object().SetActive(false);
  }
}

// Hides all rows before showing one, so the row of the previous stage cannot stay visible.
void UIControllerHelper::ShowDots() {
  HideDots();
  GameController* game = Game();
  const int stage = game ? game->curStageIndex : 0;
  // A stage without a row, such as index 6 in a list of six, leaves all rows hidden.
  if (stage >= 0 && static_cast<size_t>(stage) < dotsList.size()) {
    if (auto row = dotsList[static_cast<size_t>(stage)]) row->object().SetActive(true);
  }
  SetupDotLevel();
}

void UIControllerHelper::SetupDotLevel() {
  GameController* game = Game();
  if (!game || game->curStageIndex < 0 ||
      static_cast<size_t>(game->curStageIndex) >= dotsList.size()) {
    return;
  }
  if (auto row = dotsList[static_cast<size_t>(game->curStageIndex)]) {
    // Turns the index from 0 into a count: at level index 2, ShowLevel gets 3.
    row->ShowLevel(game->curLevelIndex + 1);
  }
}

// Maps names to methods for calls made by string, such as the Invoke and ShowScreenLater calls
// above. A renamed method must keep its string here, or change it in each place that uses it. The
// table is built on the first call, shared by all instances, and linked to the base component's
// table.
const engine::OperationTable& UIControllerHelper::Operations() const {
  using engine::Op;
  static const engine::OperationTable table = engine::OperationTable::Of<
      UIControllerHelper>({{"ShowMainMenu", Op(&UIControllerHelper::ShowMainMenu)},
                           {"SpeedUpdateCoinsUI", Op(&UIControllerHelper::SpeedUpdateCoinsUI)},
                           {"UpdateCoinUI", Op(&UIControllerHelper::UpdateCoinUI)},
                           {"BackFromMarket", Op(&UIControllerHelper::BackFromMarket)},
                           {"ShowSetting", Op(&UIControllerHelper::ShowSetting)},
                           {"Setting", Op(&UIControllerHelper::Setting)},
                           {"ShowMarket", Op(&UIControllerHelper::ShowMarket)},
                           {"showEnd", Op(&UIControllerHelper::showEnd)},
                           {"hidePopUp", Op(&UIControllerHelper::hidePopUp)},
                           {"InitBoss", Op(&UIControllerHelper::InitBoss)},
                           {"ShowEndGamePopUp", Op(&UIControllerHelper::ShowEndGamePopUp)},
                           {"ShowSavePopUp", Op(&UIControllerHelper::ShowSavePopUp)},
                           {"CloseBossDefeeatedPopUp",
                            Op(&UIControllerHelper::CloseBossDefeeatedPopUp)},
                           {"AnimateBattonShop", Op(&UIControllerHelper::AnimateBattonShop)},
                           {"SetCountCoinsForAds", Op(&UIControllerHelper::SetCountCoinsForAds)},
                           {"ShowBanner", Op(&UIControllerHelper::ShowBanner)},
                           {"RewardCoin", Op(&UIControllerHelper::RewardCoin)},
                           {"GetCoins", Op(&UIControllerHelper::GetCoins)},
                           {"SetUpButtonPlay", Op(&UIControllerHelper::SetUpButtonPlay)},
                           {"transitionMarket", Op(&UIControllerHelper::transitionMarket)},
                           {"dalaySecond", Op(&UIControllerHelper::dalaySecond)},
                           // By name the call carries no number: it shows what dalaySecond kept.
                           {
                               "showSecond",
                               [](UIControllerHelper& h, const engine::MessageArg& arg) {
                                 // get_if gives null unless the argument holds an int, and then
                                 // the kept number is used.
                                 const int* given = std::get_if<int>(&arg);
                                 h.showSecond(given ? *given : h.delayedLevelNumber);
                               }},
                           {"ShowDots", Op(&UIControllerHelper::ShowDots)},
                           {"HideDots", Op(&UIControllerHelper::HideDots)},
                           {"SetupDotLevel", Op(&UIControllerHelper::SetupDotLevel)}},
                          &Component::Operations());
  return table;
}
