#pragma once
// The aggressive units of a bot defending its land in a raid: guards go to the threatened cities
// (beside a city that is about to recruit, so the recruit finds its tile free), every other unit
// goes after a random unit of the land's owner it can reach.
#include "ai/units/AggressiveUnitBehaviour.h"

namespace Torvane::CoreGameLogic::AILogic::CreatingUnits {
class AiRecrutingAgenda;
}

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

class AggressiveUnitRaidsBehaviour : public AggressiveUnitBehaviour {
 public:
  using Player = CommonsEntity::CoreGame::Player;

  AggressiveUnitRaidsBehaviour(CommonsEntity::CoreGame::GameState& gameState, AiPlayer& player,
                               Core::IntentList& intents, const CreatingUnits::AiRecrutingAgenda& aiRecrutingAgenda)
      : AggressiveUnitBehaviour(gameState, player, intents), aiRecrutingAgenda(aiRecrutingAgenda) {}

  void Action(Units& aggressiveUnits) override;
  void DoAttackingActions(Units& aggressiveUnits);
  void DoAttackingActions(Unit& unit);
  // The first other player of the table who is not a city bot; std::runtime_error when none.
  std::shared_ptr<Player> getLandOwnerPlayer() const;

 private:
  void DoColonyGuardsWithPlan(Units& aggressiveUnits);
  void MoveIntoOrNearCityWithPlan(Unit& unit, const City& city);

  const CreatingUnits::AiRecrutingAgenda& aiRecrutingAgenda;
};

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
