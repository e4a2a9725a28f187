#pragma once
// The unit operations the match set-up takes from the unit rules, in one place: a unit made for
// a player (and listed by a city when one is given), a unit recruited in a city as recruitment
// makes it (paid and counted), and the boat form of a unit on water.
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
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

struct SetupUnits {
  using City = CommonsEntity::CoreGame::City;
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using Tile = CommonsEntity::CoreGame::Tile;
  using Unit = CommonsEntity::CoreGame::Unit;
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

  // A unit of the type at the player's level on the tile, added to the player, and listed by
  // `city` when it is not null.
  static std::shared_ptr<Unit> GenerateUnit(UnitTypeEnum type, Player& player, const Tile& position,
                                            const Common::Guid& unitId, City* city,
                                            const CommonsEntity::GameSettings::GameStateSettings& settings);
  // A unit recruited in the city: on its tile, paid from the player's coins, counted in the
  // player's statistics, born this round.
  static std::shared_ptr<Unit> CreateUnit(GameState& gameState, Player& player, City& city, UnitTypeEnum type,
                                          const Common::Guid& unitId);
  // Turns a unit standing on water into its boat form.
  static void ChangeTypeAfterMove(const GameState& gameState, Unit& unit);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
