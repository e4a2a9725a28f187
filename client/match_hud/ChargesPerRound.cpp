#include "match_hud/ChargesPerRound.h"

#include "match_hud/TopBar.h"
#include "match_client/PhaseSequencer.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/end_game/PlayerResultGame.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Quarn::Game::Ui {

void ChargesPerRound::OnBind() {
  if (!Live()) return;
  if (effectsRoot != nullptr) {
    auto& t = effectsRoot->GetTransform();
    for (int i = t.ChildCount() - 1; i >= 0; --i) Host().Destroy(t.GetChild(i).Object());
  }
  CoinIndicatorAnchor::Register(Play(), indicatorObject);
}

// Made and destroyed here, not inline in the header: the hud's record source makes every view,
// and an inline constructor compiled the view's bindable bases and members there.
ChargesPerRound::ChargesPerRound() = default;
ChargesPerRound::~ChargesPerRound() = default;

}  // namespace Torvane::Quarn::Game::Ui
