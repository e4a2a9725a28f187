// The developers' in-match cheat popup through the window: the counts it opened with, each coin
// button's intent and the client's coins raised at once, the summon tokens asked of the engine
// alone, and the close; the capture mode's toggles running their actions and recolouring.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "match_popups/CheatsGamePopupView.h"
#include "match_popups/DebugControlsUIPopupView.h"
#include "platform/SceneObject.h"
#include "platform_ui/Image.h"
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

using Torvane::Quarn::View::Popups::DebugControlsUIActions;
using Torvane::Quarn::View::Popups::DebugControlsUIPopupView;

bool Green(const Platform::UI::Button* button) {
  const auto& c = button->Object().GetComponent<Platform::UI::Image>()->GetColor();
  if (c.r == 0 && c.g == 1 && c.b == 0 && c.a == 1) return true;
  EXPECT_TRUE(c.r == 1 && c.g == 0 && c.b == 0 && c.a == 1) << button->Object().Name() << " is neither green nor red";
  return false;
}

TEST(DebugControlsUIPopup, EachToggleRunsItsActionFlipsItsFlagAndRecolours) {
  PopupBench m;
  m.Start();
  std::vector<std::string> ran;
  const auto note = [&ran](const char* name) { return [&ran, name] { ran.emplace_back(name); }; };
  auto model = std::make_shared<DebugControlsUIActions>(true, true, false, true, true, false, note("camera"), note("ui"), note("hp"),
                                                        note("cities"), note("borders"), note("tiles"));
  m.Show(ViewType::Popup_DebugControlsUIPopup, model);
  m.Frames(2);
  auto* popup = m.Top<DebugControlsUIPopupView>();
  ASSERT_NE(popup, nullptr);
  const auto colours = [&] {
    return std::vector<bool>{Green(popup->cameraTracking), Green(popup->ui), Green(popup->hpBars),
                             Green(popup->cityMarkres), Green(popup->borders), Green(popup->unitMoveTiles)};
  };
  EXPECT_EQ(colours(), (std::vector<bool>{true, true, false, true, true, false}));
  m.ExpectMatchesStored("debug-controls");

  m.Press(popup->borders);
  m.Press(popup->hpBars);
  EXPECT_EQ(ran, (std::vector<std::string>{"borders", "hp"}));
  EXPECT_FALSE(model->IsChangeBorders);
  EXPECT_TRUE(model->IsChangeHpBars);
  EXPECT_EQ(colours(), (std::vector<bool>{true, true, true, true, false, false}));
  for (auto* button : {popup->cameraTracking, popup->ui, popup->cityMarkres, popup->unitMoveTiles}) m.Press(button);
  EXPECT_EQ(ran, (std::vector<std::string>{"borders", "hp", "camera", "ui", "cities", "tiles"}));
  EXPECT_EQ(colours(), (std::vector<bool>{false, false, true, false, false, true}));

  m.Press(popup->backButton);
  m.Frames(1);
  EXPECT_FALSE(m.IsShown(ViewType::Popup_DebugControlsUIPopup));
  // Opened again on the same snapshot: the toggles show its flags as the clicks left them.
  m.Show(ViewType::Popup_DebugControlsUIPopup, model);
  m.Frames(2);
  popup = m.Top<DebugControlsUIPopupView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(colours(), (std::vector<bool>{false, false, true, false, false, true}));
  EXPECT_EQ(ran.size(), 6u);
}

}  // namespace
}  // namespace MatchPopupsTests
