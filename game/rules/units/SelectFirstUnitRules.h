#pragma once
// Outside multiplayer matches, a player without any unit takes a first unit of a chosen kind in
// one of its cities; it may act at once.
#include <memory>

#include "data_keepers/Guid.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
class Player;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class SelectFirstUnitRules {
 public:
  using City = CommonsEntity::CoreGame::City;
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using Tile = CommonsEntity::CoreGame::Tile;
  using Unit = CommonsEntity::CoreGame::Unit;
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

  SelectFirstUnitRules() = delete;

  // Not a multiplayer match, and the player has no unit.
  static bool IsValid(const GameState& gameState, const Player& player, const City& city, UnitTypeEnum type);
  // Where a first unit may be placed: the city's own tile, or a tile of the city's territory
  // that ground units can stand on and that no unit holds.
  static bool IsValidPosition(const GameState& gameState, const City& city, const Tile& position);
  // Recruits the kind in the city (charged like any recruitment), lets it act this round and
  // places it on `position`, which becomes its round-start tile. Trusts IsValid.
  static std::shared_ptr<Unit> SelectFirstUnit(GameState& gameState, Player& player, City& city, const Tile& position,
                                               UnitTypeEnum type, const Common::Guid& unitId);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
