/*
 * Writes a player's old rating, new rating and change into labels that a template may leave out,
 * so each is checked for null before use.
 */
#include "match_hud/BattleRanksView.h"

#include "match_hud/Footer.h"
#include "app/LangIds.h"
#include "match_client/CameraCinematic.h"
#include "match_client/InspirationController.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/Selection.h"
#include "model/enums/TechnologyEnum.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/combat/RangeAttackReasonBlock.h"
#include "rules/combat/RangeAttackRules.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Quarn::Game::Ui {

void BattleRanksView::OnBind() {
  const RankResult& r = Model();
  if (oldScore != nullptr) oldScore->SetText(std::to_string(r.StartELO));
  if (newScore != nullptr) newScore->SetText(std::to_string(r.ResultELO));
  if (incScore != nullptr) {
    // Only a gain needs a sign added, as a loss brings its own minus: 12 gives "+12" in the
    // positive colour, -8 gives "-8" in the negative one. Zero gives a plain "0" in the negative
    // colour, because that test starts at 1.
    incScore->SetText((r.IncELO > 0 ? "+" : "") + std::to_string(r.IncELO));
    incScore->SetColor(r.IncELO >= 1 ? positiveTxtColor : negativeTxtColor);
  }
}

}  // namespace Torvane::Quarn::Game::Ui
