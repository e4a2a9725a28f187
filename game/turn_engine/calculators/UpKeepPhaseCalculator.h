#pragma once
// The last calculation of a turn: the actions prepared in planning (captures, terraforming,
// building destruction), the end of the match, the bonuses and scripted behaviour, automatic
// roads, the emptying of the intent queue and the end of the turn, with heal and seen-tiles
// events per player.
#include "turn_engine/calculators/PhaseCalculator.h"

namespace Torvane::CoreGameLogic::CoreRules {

class UpKeepPhaseCalculator final : public PhaseCalculator {
 public:
  using PhaseCalculator::PhaseCalculator;

 protected:
  PhaseEventList AfterIntents() override;
  PhaseEventList PlayerAfterIntents(CommonsEntity::CoreGame::Player& player) override {
    return RunStep(PhaseStep::UpkeepSeenTilesEvent, player);
  }
  PhaseEventList PerformOnStartPhaseActions(CommonsEntity::CoreGame::Player& player) override {
    return RunStep(PhaseStep::UpkeepSeenTilesStart, player);
  }
  bool IsPerformedIntent(const CommonsEntity::Intents::IIntent&) override { return false; }
  PhaseEventList PerformOnFinishPhaseActions(CommonsEntity::CoreGame::Player& player) override {
    return RunStep(PhaseStep::UpkeepHeal, player);
  }
};

}  // namespace Torvane::CoreGameLogic::CoreRules
