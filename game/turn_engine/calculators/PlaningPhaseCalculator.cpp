/*
 * Accepts every intent kind except the three named below, so a kind newly added to the enum is
 * performed in Planning by default.
 */
#include "turn_engine/calculators/PlaningPhaseCalculator.h"

#include "model/intents/IIntent.h"

namespace Torvane::CoreGameLogic::CoreRules {

bool PlaningPhaseCalculator::IsPerformedIntent(const CommonsEntity::Intents::IIntent& intent) {
  using CommonsEntity::Intents::IntentEnum;
  const IntentEnum kind = intent.GetType();
  return kind != IntentEnum::None && kind != IntentEnum::ChangeType && kind != IntentEnum::RangeAttack;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
