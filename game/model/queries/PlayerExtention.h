#pragma once
// Lookups over one player's cities, buildings and units, the coin income of roads and ports,
// the bookkeeping of a kill (statistics and summon tokens) and the player's score sheet.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {

class Building;
class City;
class GameState;
class Player;
class Unit;
namespace EndGame {
class PlayerScores;
}

class PlayerExtention {
 public:
  PlayerExtention() = delete;

  // The reinforcement unit kinds of each of the player's tribes, in tribe order; repeats stay.
  static std::vector<CoreGameEnums::UnitTypeEnum> GetAvailableReinforcementUnits(const Player& player);
  // The player's first city holding the building; null when none.
  static std::shared_ptr<City> GetCityForBuilding(const Player& player, const Common::Guid& idBuilding);
  // One coin per port next to (or on) its city and per road that ends at a port or links two
  // of the player's cities (counted at the city where it starts).
  static std::int32_t GetCoinsPerRoads(const Player& player);
  // The player's first city whose Territory holds the tile; City::None() when none.
  static std::shared_ptr<City> GetCityForTile(const Player& player, const Tile& tile);
  // The buildings of all the player's cities, city by city.
  static std::vector<std::shared_ptr<Building>> GetAllBuilding(const Player& player);
  // Removes (and records as lost) every unit whose live Health is below 1.
  static void DeleteAllDeadUnits(Player& player);
  // Records the kill once per unit id and advances the summon counter, turning a full counter
  // into a summon token. std::out_of_range when the unit's owner is not in the state.
  static void OnKilledEnemy(Player& player, const Unit& killedUnit, const GameState& state);
  // A new score sheet of the player from its statistics, cities, technologies and territory.
  static std::shared_ptr<EndGame::PlayerScores> GetScores(const Player& player, const GameState& state);
};

}  // namespace Torvane::CommonsEntity::CoreGame
