/*
 * Turns clicks on the cheat buttons into cheat intents for the running match. OnBind ties each
 * coin button to its amount from CoinButtons, and SendCheat packs the type and amount into an
 * intent sent through the match's interaction. The counts label is written once, at binding.
 */
#include "match_popups/CheatsGamePopupView.h"

#include <memory>

#include "match_client/CorePlay.h"
#include "match_client/UserInteraction.h"
#include "match_popups/PopupHelpers.h"
#include "model/intents/items/CoreCheatIntent.h"
#include "model/state/player/Player.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::Quarn::View::Popups {

namespace {

using CommonsEntity::Intents::Items::CoreCheatIntent;
using CommonsEntity::Intents::Items::CoreCheatTypeEnum;

// Uses play.Interaction unchecked; OnBind binds the cheat buttons only after testing it. The
// amount travels as decimal text, so 100 is sent as "100".
void SendCheat(MatchClient::CorePlay& play, CoreCheatTypeEnum type, int amount) {
  auto intent = std::make_shared<CoreCheatIntent>();
  intent->CheatType = type;
  intent->Value = std::to_string(amount);
  play.Interaction->SendIntent(intent);
}

}  // namespace

CheatsGamePopupView::CheatsGamePopupView() = default;
CheatsGamePopupView::~CheatsGamePopupView() = default;

// With 12 coins and 3 tokens this gives "Current coins count is: 12 Current tokens count is: 3".
std::string CheatsGamePopupView::CountsText(int coins, int tokens) {
  return "Current coins count is: " + std::to_string(coins) + " Current tokens count is: " + std::to_string(tokens);
}

// The array size must match the list: with an entry missing, the last pair would be a null button
// with amount 0.
std::array<std::pair<Platform::UI::Button*, int>, 13> CheatsGamePopupView::CoinButtons() const {
  return {{{coins1CheatButton, 1},
           {coins2CheatButton, 2},
           {coins3CheatButton, 3},
           {coins4CheatButton, 4},
           {coins5CheatButton, 5},
           {coins6CheatButton, 6},
           {coins7CheatButton, 7},
           {coins8CheatButton, 8},
           {coins9CheatButton, 9},
           {coins10CheatButton, 10},
           {coins11CheatButton, 11},
           {coins12CheatButton, 12},
           {coins100CheatButton, 100}}};
}

void CheatsGamePopupView::OnBind() {
  BindClick(closeButton, [] { HidePopup(Core::View::ViewType::Popup_CheatsGamePopup); });
  auto* play = LiveMatch();
  if (play == nullptr || play->Interaction == nullptr) return;
  for (const auto& [button, amount] : CoinButtons()) {
    // `amount = amount` makes a copy, because C++17 lambdas cannot capture a structured binding by
    // name. `play` is kept as a plain pointer, so the match must outlive these clicks.
    BindClick(button, [play, amount = amount] {
      SendCheat(*play, CoreCheatTypeEnum::Coins, amount);
      // Coins are also added to the local player at once; the summon button below only sends its
      // intent.
      play->UserPlayer().Coins.Add(amount);
    });
  }
  BindClick(summpnTockenButton, [play] { SendCheat(*play, CoreCheatTypeEnum::Summon, kSummonTokens); });
  // The counts as they are now; the label is not refreshed while the popup stays open.
  const auto& player = play->UserPlayer();
  if (currentCoinsValueLabel != nullptr) currentCoinsValueLabel->SetText(CountsText(player.Coins.GetValue(), player.SummonToken.Get()));
}

}  // namespace Torvane::Quarn::View::Popups
