#pragma once
// Lookups over one match state: players, cities, buildings and units by id or by tile, and the
// questions the rules ask all the time (an enemy on this tile, the owner of this tile). Each
// lookup walks the players in their order, then the player's collection in its order, and the
// first match wins; the questions about units on a tile ask each player's index of units by tile
// (Player::UnitIndex) instead of walking its units, with the same answers in the same order.
// Only ClearDeadUnits changes the state.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {

class Building;
class City;
class GameState;
class Player;
class Unit;

class GameStateExtention {
 public:
  GameStateExtention() = delete;

  // The player stored under the id; std::out_of_range "can't find player <id> in <ids joined
  // by ','>" when there is none.
  static const std::shared_ptr<Player>& GetPlayer(const GameState& gameState, const PlayerId& playerId);
  // The smallest index below GameInfo.MaxPlayers that no player holds; 0 when all are taken.
  static std::int32_t GetFreePlayerIndex(const GameState& gs);
  // Removes every player's dead units (PlayerExtention::DeleteAllDeadUnits).
  static void ClearDeadUnits(GameState& gs);

  // The first city on the tile that is not destroyed, over all players; null when none.
  static std::shared_ptr<City> GetCityInTileForAI(const GameState& gs, const Tile& tile);
  // The player's first city on the tile that is not destroyed; City::None() when none.
  static std::shared_ptr<City> GetPlayerCityInTileForAI(const Player& player, const Tile& tile);
  // The first city on the tile, destroyed or not, over all players; null when none.
  static std::shared_ptr<City> GetCityInTile(const GameState& gs, const Tile& tile);
  // The player's first city on the tile, destroyed or not; City::None() when none.
  static std::shared_ptr<City> GetPlayerCityInTile(const Player& player, const Tile& tile);
  // The city with the id in the first player that has it; null when none.
  static std::shared_ptr<City> GetCityForId(const GameState& gs, const Common::Guid& cityId);
  // Whether any city, destroyed ones included, stands on the tile.
  static bool HasCityOnTile(const GameState& gs, const Tile& tile);
  // The given player's first city whose Territory holds the tile; City::None() when none;
  // std::out_of_range when the player is not in Players.
  static std::shared_ptr<City> GetCityByCityTerritoryTile(const GameState& gs, const PlayerId& playerId,
                                                          const Tile& tile);
  // Every unit of every player with at least 1 health, in walk order.
  static std::vector<std::shared_ptr<Unit>> GetAllUnits(const GameState& gs);
  // The first player whose OwnedTerritory holds the tile; Player::None() when none.
  static std::shared_ptr<Player> GetPlayerByOwnerTerritory(const GameState& gameState, const Tile& ownerTile);
  // Whether the map cell at the tile has that environment resource.
  static bool IsCellHaveEnvResourceType(const GameState& gs, const Tile& tile,
                                        Map::EnviromentResourceTypeEnum targetType);
  // Every unit of every player on the tile, dead or alive, in walk order.
  static std::vector<std::shared_ptr<Unit>> GetUnitsInTile(const GameState& gs, const Tile& tile);

  // The first building on the tile (players, then their cities, then the cities' buildings);
  // null when none. `player` receives the owner, or Player::None().
  static std::shared_ptr<Building> GetBuildingInTile(const GameState& gs, const Tile& tile);
  static std::shared_ptr<Building> GetBuildingInTile(const GameState& gs, const Tile& tile,
                                                     std::shared_ptr<Player>& player);
  // The building with the id in the first city holding it; null and Player::None() when none.
  static std::shared_ptr<Building> GetBuilding(const GameState& gs, const Common::Guid& buildingId,
                                               std::shared_ptr<Player>& player);
  // The kind of the building on the tile; None when there is none.
  static CoreGameEnums::BuildingTypeEnum GetBuildingTypeInTile(const GameState& gs, const Tile& tile);

  // Whether an enemy of the unit's owner stands on the unit's tile (moved units count).
  static bool IsUnitOnMeleeBattle(const GameState& gs, const Unit& unit);
  // Whether a unit of another player stands on the tile. With isMovedUnitTakeTile false a unit
  // that moved this round does not hold its tile; dead units still on the tile count.
  // `enemyUnit` receives the first such unit, or Unit::None().
  static bool HasEnemyUnitOnTile(const GameState& gs, const PlayerId& mePlayerId, const Tile& tile,
                                 std::shared_ptr<Unit>& enemyUnit, bool isMovedUnitTakeTile);
  // HasEnemyUnitOnTile with moved units counting, and false when the unit found belongs to a
  // city bot.
  static bool HasEnemyUnitOnTileExcludeCityBot(const GameState& gs, const PlayerId& mePlayerId, const Tile& tile,
                                               std::shared_ptr<Unit>& enemyUnit);
  // Whether a unit of the given player stands on the tile; std::out_of_range when the player
  // is not in Players.
  static bool HasFriendlyUnitOnTile(const GameState& gs, const PlayerId& myPlayerId, const Tile& tile);
  // Whether any unit stands on the tile; `unit` receives the first, or Unit::None().
  static bool HasUnitOnTile(const GameState& gs, const Tile& tile, std::shared_ptr<Unit>& unit);
  // True when nobody owns the tile, else whether its first owner is the given player.
  static bool IsMeOrNeutralTile(const GameState& gs, const PlayerId& mePlayer, const Tile& tile);
  static bool IsMeOrNeutralTile(const GameState& gs, const Player& mePlayer, const Tile& tile);
};

}  // namespace Torvane::CommonsEntity::CoreGame
