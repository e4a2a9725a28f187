// The developers' in-match cheat popup through the window: the counts it opened with, each coin
// button's intent and the client's coins raised at once, the summon tokens asked of the engine
// alone, and the close.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "match_popups/CheatsGamePopupView.h"
#include "model/intents/items/CoreCheatIntent.h"
#include "model/state/player/Player.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace MatchPopupsTests {
namespace {

using Torvane::CommonsEntity::Intents::Items::CoreCheatIntent;
using Torvane::CommonsEntity::Intents::Items::CoreCheatTypeEnum;
using Torvane::Quarn::View::Popups::CheatsGamePopupView;

// The cheats sent so far, as "<type> <value>".
std::vector<std::string> Cheats(const PopupBench& m) {
  std::vector<std::string> sent;
  for (const auto& intent : m.transport->Sent) {
    const auto* cheat = dynamic_cast<const CoreCheatIntent*>(intent.get());
    if (cheat == nullptr) {
      sent.emplace_back("other");
      continue;
    }
    sent.push_back(std::string(cheat->CheatType == CoreCheatTypeEnum::Coins ? "Coins " : "Summon ") + cheat->Value);
  }
  return sent;
}

TEST(CheatsGamePopup, EachButtonSendsItsCheatAndTheCoinsRiseHereAtOnce) {
  PopupBench m;
  m.me->Coins.SetValue(7);
  m.me->SummonToken.Set(2);
  m.Start();
  m.Show(ViewType::Popup_CheatsGamePopup, Torvane::Core::View::ViewModel::Value(true));
  m.Frames(2);
  auto* popup = m.Top<CheatsGamePopupView>();
  ASSERT_NE(popup, nullptr);
  const std::string opened = "Current coins count is: 7 Current tokens count is: 2";
  EXPECT_EQ(popup->currentCoinsValueLabel->Text(), opened);
  m.ExpectMatchesStored("cheats-game");

  // Every coin button in turn, then the five twice: one intent each, the coins up at once.
  int coins = 7;
  std::vector<std::string> expected;
  for (const auto& [button, amount] : popup->CoinButtons()) {
    m.Press(button);
    coins += amount;
    expected.push_back("Coins " + std::to_string(amount));
    EXPECT_EQ(m.me->Coins.GetValue(), coins) << amount;
  }
  m.Press(popup->coins5CheatButton);
  m.Press(popup->coins5CheatButton);
  coins += 10;
  expected.insert(expected.end(), {"Coins 5", "Coins 5"});
  EXPECT_EQ(m.me->Coins.GetValue(), coins);
  // The tokens come from the engine only.
  m.Press(popup->summpnTockenButton);
  expected.emplace_back("Summon 5");
  EXPECT_EQ(m.me->SummonToken.Get(), 2);
  EXPECT_EQ(Cheats(m), expected);
  // The label keeps the counts of the opening.
  EXPECT_EQ(popup->currentCoinsValueLabel->Text(), opened);

  m.Press(popup->closeButton);
  m.Frames(1);
  EXPECT_FALSE(m.IsShown(ViewType::Popup_CheatsGamePopup));
  EXPECT_EQ(Cheats(m).size(), expected.size());
}

}  // namespace
}  // namespace MatchPopupsTests
