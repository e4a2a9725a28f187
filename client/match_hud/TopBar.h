#pragma once
// The top bar of the match screen and the banner that announces a turn: the coin anchor the
// coin flights aim at, the economy bar (shown coins that lag the gains and follow the losses,
// the next turn's "+N", the kill progress), the players list and the new-turn banner.
//
// Each view has its own header beside this one (EconomyParametersView.h, ChargesPerRound.h,
// PlayerStatusView.h, PlayersStatusListView.h, NewTurnPopup.h); this one keeps the coin anchor
// and the income figure they share.
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "data_keepers/ObsList.h"
#include "match_hud/HudView.h"
#include "platform/ObjectRef.h"
#include "platform_tween/Tween.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

namespace Torvane::Quarn::Game::Ui {

// Where the top bar's coin counter is for the running match: the charges view registers it at
// bind; the banner's coin copies fly to it.
class CoinIndicatorAnchor {
 public:
  static void Register(const CorePlay& play, Platform::SceneObject* indicator);
  // The registered counter, null when none is (or it is gone).
  static Platform::SceneObject* Get(const CorePlay& play);
};

// The turn's income: the coins the user's cities and roads bring at the start of a turn.
int CoinsPerTurn(const CorePlay& play);

}  // namespace Torvane::Quarn::Game::Ui
