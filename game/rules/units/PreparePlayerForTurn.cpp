/*
 * Resets the round data of a player, then of its units and cities, and records where and as what
 * each unit starts the next round.
 */
#include "rules/units/PreparePlayerForTurn.h"

#include <memory>

#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity::CoreGame;

void PreparePlayerForTurn::PreparePlayer(const GameState& gameState, Player& player) {
  player.RoundData->Clear();
  for (const auto& [id, unit] : player.Units) PrepareUnit(gameState, *unit);
  for (const auto& [id, city] : player.Cities) {
    // Only a city may arrive without round data; the player and its units must already have
    // theirs.
    if (!city->RoundData) city->RoundData = std::make_shared<CityRoundData>();
    city->RoundData->Clear();
  }
}

void PreparePlayerForTurn::PrepareUnit(const GameState&, Unit& unit) {
  unit.RoundData->Clear();
  // Written after the clearing so that it cannot wipe them; MoveUnitRules measures the arrival
  // side from this tile.
  unit.RoundData->StartRoundPosition = unit.Position;
  unit.RoundData->StartRoundTypeUnit = unit.UnitType;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
