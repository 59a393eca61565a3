// Two screens chosen in quick succession on the main menu: the settings come
// half a second after their button, the game's page 0.2 s after Play. The
// later choice is the one the player gets; the same choice twice is one.
#include <functional>

#include "scene/ui/InterfaceFixture.h"

namespace interface_test {
namespace {

using Screen = ScreenBase::ScreenType;

struct QuickChoice {
  const char* first;
  const char* second;
  Screen shown;
  bool playing;  // whether a level plays behind what is shown
  const char* scenario;
};

void PrintTo(const QuickChoice& c, std::ostream* os) {
  *os << c.scenario;
}

class ScreenChoice : public InterfaceWorld, public ::testing::WithParamInterface<QuickChoice> {
 protected:
  ScreenChoice() {
    Build();
    Frame();
  }
};

TEST_P(ScreenChoice, TheLaterChoiceCancelsTheOnePending) {
  const QuickChoice c = GetParam();
  Press(c.first);
  Run(0.1);
  Press(c.second);
  Run(2);
  EXPECT_TRUE(parts.ui->IsCurrentScreen(c.shown));
  EXPECT_EQ(game->IsPlaing, c.playing);
  Run(10);
  EXPECT_TRUE(parts.ui->IsCurrentScreen(c.shown)) << "and it stays";
}

INSTANTIATE_TEST_SUITE_P(
    OnTheMenu, ScreenChoice,
    ::testing::Values(
        QuickChoice{"SettingsButton", "PlayButton", Screen::GAME_PLAY, true, "SettingsThenPlay"},
        QuickChoice{"SettingsButton", "ShopButton", Screen::MARKET, false, "SettingsThenShop"},
        QuickChoice{"PlayButton", "SettingsButton", Screen::SETTINGS, false, "PlayThenSettings"},
        QuickChoice{"PlayButton", "PlayButton", Screen::GAME_PLAY, true, "PlayTwice"}),
    [](const auto& info) { return std::string(info.param.scenario); });

}  // namespace
}  // namespace interface_test
