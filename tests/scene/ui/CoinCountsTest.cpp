// Coin counts are shown exactly, however large, at once and after rolling:
// the heads-up counter and the menu's balance.
#include "InterfaceFixture.h"

namespace interface_test {
namespace {

class CoinCounts : public InterfaceWorld, public ::testing::WithParamInterface<int> {
 protected:
  CoinCounts() {
    Build();
    Frame();
  }
};

TEST_P(CoinCounts, AreShownExactlyAtOnceAndAfterRolling) {
  const int total = GetParam();
  stats->AddCoin(total);
  ASSERT_EQ(stats->GetCurCoinsAmount(), total);
  Run(12);  // both counters roll up from 0
  const std::string exact = std::to_string(total);
  EXPECT_EQ(parts.helper->CoinAmount->text, exact) << "the heads-up counter, rolled";
  EXPECT_EQ(TextOf("CoinBalanceAmount"), exact) << "the menu's balance, rolled";
  parts.helper->SpeedUpdateCoinsUI();
  EXPECT_EQ(parts.helper->CoinAmount->text, exact) << "set at once";
}

// Past what a float holds exactly (16,777,216), up to the most a player can hold.
INSTANTIATE_TEST_SUITE_P(LargeCounts, CoinCounts,
                         ::testing::Values(16'777'217, 99'999'990, PlayerStats::kMaxCoins));

}  // namespace
}  // namespace interface_test
