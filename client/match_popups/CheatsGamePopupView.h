#pragma once
// The developers' in-match cheat popup (Popup_CheatsGamePopup), opened by the match HUD's cheat
// button: coins or summon tokens through the turn engine's cheat intent. A coins button also
// raises the coins of the client's copy at once; the authority applies the intent when it
// calculates the planning phase, and only in a room that takes developer actions. The label shows
// the player's coins and tokens as they were when the popup opened. Its model (a flag) is not read.
#include <array>
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class Button;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_CHEATS_GAME_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, closeButton)          \
  L(Platform::UI::Button, coins1CheatButton)    \
  L(Platform::UI::Button, coins2CheatButton)    \
  L(Platform::UI::Button, coins3CheatButton)    \
  L(Platform::UI::Button, coins4CheatButton)    \
  L(Platform::UI::Button, coins5CheatButton)    \
  L(Platform::UI::Button, coins6CheatButton)    \
  L(Platform::UI::Button, coins7CheatButton)    \
  L(Platform::UI::Button, coins8CheatButton)    \
  L(Platform::UI::Button, coins9CheatButton)    \
  L(Platform::UI::Button, coins10CheatButton)   \
  L(Platform::UI::Button, coins11CheatButton)   \
  L(Platform::UI::Button, coins12CheatButton)   \
  L(Platform::UI::Button, coins100CheatButton)  \
  L(Platform::UI::Button, summpnTockenButton)   \
  L(Platform::UI::Label, currentCoinsValueLabel)
class CheatsGamePopupView final : public Common::Quarn::Bind::BindableMono<bool> {
 public:
  // The summon tokens one press of the tokens button asks for.
  static constexpr int kSummonTokens = 5;

  CheatsGamePopupView();
  ~CheatsGamePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_CHEATS_GAME_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(true); }

  // "Current coins count is: <coins> Current tokens count is: <tokens>".
  static std::string CountsText(int coins, int tokens);
  // The coin buttons with the amount each gives, in order.
  std::array<std::pair<Platform::UI::Button*, int>, 13> CoinButtons() const;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {
TORVANE_LINK_RECORD(CheatsGamePopupViewData, CheatsGamePopupView, TORVANE_CHEATS_GAME_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.CheatsGamePopupViewData", "Torvane.Client");
}  // namespace Torvane::Quarn::View::Popups::Data
