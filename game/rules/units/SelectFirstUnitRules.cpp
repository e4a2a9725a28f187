/*
 * Lets a player without units take a starting one. One check covers the match, the player and the
 * chosen kind, another covers the tile, and both should pass before the selection, which tests
 * neither. The selection builds on ordinary recruitment and then adjusts the new unit's round data
 * and position.
 */
#include "rules/units/SelectFirstUnitRules.h"

#include "model/enums/GameTypeEnum.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/units/CreateUnitRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity::CoreGame;

bool SelectFirstUnitRules::IsValid(const GameState& gameState, const Player& player, const City&, UnitTypeEnum type) {
  // A kind the settings do not describe (None among them) would make a unit without attributes.
  return gameState.GameInfo->TypeGame != Enums::GameTypeEnum::Multiplayer && player.Units.Count() == 0 &&
         gameState.GameSettings->Units->HasUnitSettings(type);
}

bool SelectFirstUnitRules::IsValidPosition(const GameState& gameState, const City& city, const Tile& position) {
  // Accepted before the other tests, so a unit already standing in the city does not rule it out
  // here.
  if (position == city.Position) return true;
  if (!city.Territory.Contains(position)) return false;
  const auto& map = *gameState.Map;
  // Bounds come before the cell lookup, whose result is dereferenced at once.
  if (position.X < 0 || position.Y < 0 || position.X >= map.Width || position.Y >= map.Height) return false;
  if (!CellExtention::IsAvailableForGroundMove(*map.MapCells.Get(position))) return false;
  std::shared_ptr<Unit> standing;
  return !GameStateExtention::HasUnitOnTile(gameState, position, standing);
}

std::shared_ptr<Unit> SelectFirstUnitRules::SelectFirstUnit(GameState& gameState, Player& player, City& city,
                                                            const Tile& position, UnitTypeEnum type,
                                                            const Common::Guid& unitId) {
  // No building is given, so the unit first appears on the city's tile and is moved below.
  auto unit = CreateUnitRules::CreateUnit(gameState, player, city, std::nullopt, type, unitId);
  // While this mark is set, MoveUnitRules refuses a walk with UnitIsBorn.
  unit->RoundData->IsBorn = false;
  unit->Position = position;
  // Keeps the round start equal to the position; otherwise a later walk would take its arrival
  // side from the city's tile.
  unit->RoundData->StartRoundPosition = position;
  return unit;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
