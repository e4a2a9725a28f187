/*
 * Answers questions about a match by walking the table of players and, below it, their cities,
 * buildings or units. City and building lookups by tile first ask a TileLookupScope, if one covers
 * this state, and otherwise walk. ClearDeadUnits is the one method here that takes the state as
 * changeable. A miss is reported as nullptr by some methods and as a None() object by others, so a
 * caller has to know which one to test for.
 */
#include "model/queries/GameStateExtention.h"

#include <stdexcept>
#include <string>

#include "data_keepers/CheckedBuild.h"
#include "model/queries/PlayerExtention.h"
#include "model/queries/TileLookupScope.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CommonsEntity::CoreGame {

namespace {

// With skipDestroyed a destroyed city does not end the search: if a standing one follows it on the
// same tile, that one is returned. Without the flag the first of the two wins.
std::shared_ptr<City> FirstCityOnTile(const Player& player, const Tile& tile, bool skipDestroyed) {
  for (const auto& [id, city] : player.Cities) {
    if (city->Position == tile && !(skipDestroyed && city->IsDestroy.Get())) return city;
  }
  return nullptr;
}

// The owner of the first unit of another player on the tile (null when none); `unit` receives
// that unit or Unit::None().
const Player* FindEnemyUnit(const GameState& gs, const PlayerId& mePlayerId, const Tile& tile,
                            bool isMovedUnitTakeTile, std::shared_ptr<Unit>& unit) {
  for (const auto& [pid, player] : gs.Players) {
    if (player->Id == mePlayerId) continue;
    // The callback returns true to accept a unit and end the search, false to go on. When
    // isMovedUnitTakeTile is false, units that have already moved are passed over as if they were
    // not there.
    const bool found = player->UnitIndex.Find(player->Units, tile, [&](const std::shared_ptr<Unit>& candidate) {
      if (!isMovedUnitTakeTile && candidate->RoundData->IsMoved) return false;
      unit = candidate;
      return true;
    });
    // A plain pointer to a player that the state owns, so it must not be kept beyond the state's
    // own hold on it.
    if (found) return player.get();
  }
  // Overwrites whatever the caller passed in, so an old unit cannot be mistaken for a hit.
  unit = Unit::None();
  return nullptr;
}

// When true, each answer from a scope is compared with a fresh walk; when false, the test stops
// before the walk and costs nothing.
constexpr bool kCheckScopedLookups = Common::kCheckedBuild;

// The first city on the tile over the players in table order.
std::shared_ptr<City> WalkCityInTile(const GameState& gs, const Tile& tile, bool skipDestroyed) {
  for (const auto& [id, player] : gs.Players) {
    if (auto city = FirstCityOnTile(*player, tile, skipDestroyed)) return city;
  }
  return nullptr;
}

// FindCity has two kinds of answer: false means the scope cannot tell and the walk decides, while
// true with a null `found` means there is no city.
std::shared_ptr<City> CityInTile(const GameState& gs, const Tile& tile, bool skipDestroyed) {
  const std::shared_ptr<City>* found = nullptr;
  if (const auto* scope = TileLookupScope::Over(gs); scope != nullptr && scope->FindCity(tile, skipDestroyed, found)) {
    std::shared_ptr<City> city = found ? *found : nullptr;
    // Compares the pointers, not the contents: a different City object on the tile counts as a
    // change even if its fields are equal.
    if (kCheckScopedLookups && city != WalkCityInTile(gs, tile, skipDestroyed)) {
      throw std::logic_error("a city changed on " + tile.ToString() + " while the tile lookups were kept");
    }
    return city;
  }
  return WalkCityInTile(gs, tile, skipDestroyed);
}

// Searches players, then cities, then buildings, and sets `player` on both outcomes. Buildings of
// destroyed cities are found too, since the city's state is not looked at.
std::shared_ptr<Building> WalkBuildingInTile(const GameState& gs, const Tile& tile, std::shared_ptr<Player>& player) {
  for (const auto& [pid, p] : gs.Players) {
    for (const auto& [cid, city] : p->Cities) {
      for (const auto& [bid, building] : city->Buildings) {
        if (building->Position == tile) {
          player = p;
          return building;
        }
      }
    }
  }
  player = Player::None();
  return nullptr;
}

}  // namespace

// Returns a reference to the table's own entry, not a copy, so it is good only while that entry
// stays in place. An unknown id throws, with the known ids joined by commas in the message.
const std::shared_ptr<Player>& GameStateExtention::GetPlayer(const GameState& gameState, const PlayerId& playerId) {
  if (const auto* player = gameState.Players.Find(playerId)) return *player;
  std::string message = "can't find player " + playerId.ToString() + " in ";
  bool first = true;
  for (const auto& [id, player] : gameState.Players) {
    if (!first) message += ",";
    message += id.ToString();
    first = false;
  }
  throw std::out_of_range(message);
}

// Gives the lowest index no player holds: with MaxPlayers 4 and indexes 0, 1 and 3 taken, it
// returns 2. It also returns 0 when all are taken or GameInfo is null, so 0 alone does not prove a
// free place.
std::int32_t GameStateExtention::GetFreePlayerIndex(const GameState& gs) {
  const std::int32_t maxPlayers = gs.GameInfo ? gs.GameInfo->MaxPlayers : 0;
  for (std::int32_t i = 0; i < maxPlayers; ++i) {
    bool taken = false;
    for (const auto& [id, player] : gs.Players) {
      if (player->Index == i) {
        taken = true;
        break;
      }
    }
    if (!taken) return i;
  }
  return 0;
}

void GameStateExtention::ClearDeadUnits(GameState& gs) {
  for (const auto& [id, player] : gs.Players) PlayerExtention::DeleteAllDeadUnits(*player);
}

// Skips destroyed cities and returns nullptr on a miss, unlike the next method, which returns
// City::None().
std::shared_ptr<City> GameStateExtention::GetCityInTileForAI(const GameState& gs, const Tile& tile) {
  return CityInTile(gs, tile, true);
}

std::shared_ptr<City> GameStateExtention::GetPlayerCityInTileForAI(const Player& player, const Tile& tile) {
  auto city = FirstCityOnTile(player, tile, true);
  return city ? city : City::None();
}

// Counts destroyed cities as well; HasCityOnTile builds on this and so is true for them too.
std::shared_ptr<City> GameStateExtention::GetCityInTile(const GameState& gs, const Tile& tile) {
  return CityInTile(gs, tile, false);
}

std::shared_ptr<City> GameStateExtention::GetPlayerCityInTile(const Player& player, const Tile& tile) {
  auto city = FirstCityOnTile(player, tile, false);
  return city ? city : City::None();
}

// Ids are looked up in each player's table in turn, whether or not the city is destroyed; nullptr
// means that no player has it.
std::shared_ptr<City> GameStateExtention::GetCityForId(const GameState& gs, const Common::Guid& cityId) {
  for (const auto& [id, player] : gs.Players) {
    std::shared_ptr<City> city;
    if (player->Cities.TryGetValue(cityId, city)) return city;
  }
  return nullptr;
}

bool GameStateExtention::HasCityOnTile(const GameState& gs, const Tile& tile) {
  return GetCityInTile(gs, tile) != nullptr;
}

std::shared_ptr<City> GameStateExtention::GetCityByCityTerritoryTile(const GameState& gs, const PlayerId& playerId,
                                                                     const Tile& tile) {
  // The player has to be in the table, as the entry is dereferenced at once. Only this player's
  // cities are searched, so a tile in another player's territory gives City::None().
  const Player& player = *gs.Players.At(playerId);
  for (const auto& [id, city] : player.Cities) {
    if (city->Territory.Contains(tile)) return city;
  }
  return City::None();
}

std::vector<std::shared_ptr<Unit>> GameStateExtention::GetAllUnits(const GameState& gs) {
  std::vector<std::shared_ptr<Unit>> units;
  for (const auto& [pid, player] : gs.Players) {
    for (const auto& [id, unit] : player->Units) {
      // Units without attributes or with health below 1 are left out, so dead units not yet
      // cleared do not appear.
      if (unit->RealAttribute && unit->RealAttribute->Health >= 1) units.push_back(unit);
    }
  }
  return units;
}

std::shared_ptr<Player> GameStateExtention::GetPlayerByOwnerTerritory(const GameState& gameState,
                                                                      const Tile& ownerTile) {
  for (const auto& [id, player] : gameState.Players) {
    if (player->OwnedTerritory.Contains(ownerTile)) return player;
  }
  return Player::None();
}

bool GameStateExtention::IsCellHaveEnvResourceType(const GameState& gs, const Tile& tile,
                                                   Map::EnviromentResourceTypeEnum targetType) {
  // Needs a map that is set and has a cell at the tile, because both pointers are followed without
  // a test.
  return gs.Map->MapCells.Get(tile)->EnviromentResourceType == targetType;
}

std::vector<std::shared_ptr<Unit>> GameStateExtention::GetUnitsInTile(const GameState& gs, const Tile& tile) {
  std::vector<std::shared_ptr<Unit>> units;
  for (const auto& [pid, player] : gs.Players) {
    player->UnitIndex.Find(player->Units, tile, [&](const std::shared_ptr<Unit>& unit) {
      units.push_back(unit);
      // Returning false keeps the search going, so every unit on the tile is collected; true would
      // stop at each player's first.
      return false;
    });
  }
  return units;
}

std::shared_ptr<Building> GameStateExtention::GetBuildingInTile(const GameState& gs, const Tile& tile) {
  std::shared_ptr<Player> owner;
  return GetBuildingInTile(gs, tile, owner);
}

// Sets `player` on every normal return: to the owner on a hit, to Player::None() on a miss.
std::shared_ptr<Building> GameStateExtention::GetBuildingInTile(const GameState& gs, const Tile& tile,
                                                                std::shared_ptr<Player>& player) {
  const std::shared_ptr<Building>* found = nullptr;
  const std::shared_ptr<Player>* owner = nullptr;
  if (const auto* scope = TileLookupScope::Over(gs); scope != nullptr && scope->FindBuilding(tile, found, owner)) {
    std::shared_ptr<Building> building = found ? *found : nullptr;
    // The owner is read only after a hit, since it may still be null otherwise.
    player = found ? *owner : Player::None();
    if (kCheckScopedLookups) {
      std::shared_ptr<Player> walkedOwner;
      // The owner is compared as well, which catches a building that changed hands while staying
      // the same object.
      if (WalkBuildingInTile(gs, tile, walkedOwner) != building || walkedOwner != player) {
        throw std::logic_error("a building changed on " + tile.ToString() + " while the tile lookups were kept");
      }
    }
    return building;
  }
  return WalkBuildingInTile(gs, tile, player);
}

std::shared_ptr<Building> GameStateExtention::GetBuilding(const GameState& gs, const Common::Guid& buildingId,
                                                          std::shared_ptr<Player>& player) {
  for (const auto& [pid, p] : gs.Players) {
    for (const auto& [cid, city] : p->Cities) {
      std::shared_ptr<Building> building;
      if (city->Buildings.TryGetValue(buildingId, building)) {
        player = p;
        return building;
      }
    }
  }
  player = Player::None();
  return nullptr;
}

// Gives None for a tile without a building, so callers need no null test.
CoreGameEnums::BuildingTypeEnum GameStateExtention::GetBuildingTypeInTile(const GameState& gs, const Tile& tile) {
  auto building = GetBuildingInTile(gs, tile);
  return building ? building->TypeBuilding : CoreGameEnums::BuildingTypeEnum::None;
}

// True when another player's unit shares the unit's tile, moved or not; the enemy found is
// discarded.
bool GameStateExtention::IsUnitOnMeleeBattle(const GameState& gs, const Unit& unit) {
  std::shared_ptr<Unit> enemy;
  return HasEnemyUnitOnTile(gs, unit.PlayerId, unit.Position, enemy, true);
}

bool GameStateExtention::HasEnemyUnitOnTile(const GameState& gs, const PlayerId& mePlayerId, const Tile& tile,
                                            std::shared_ptr<Unit>& enemyUnit, bool isMovedUnitTakeTile) {
  return FindEnemyUnit(gs, mePlayerId, tile, isMovedUnitTakeTile, enemyUnit) != nullptr;
}

bool GameStateExtention::HasEnemyUnitOnTileExcludeCityBot(const GameState& gs, const PlayerId& mePlayerId,
                                                          const Tile& tile, std::shared_ptr<Unit>& enemyUnit) {
  const Player* owner = FindEnemyUnit(gs, mePlayerId, tile, true, enemyUnit);
  // The first enemy found decides. When it belongs to a CityBot the result is false, yet enemyUnit
  // still holds that unit.
  return owner != nullptr && owner->TypePlayer != TypePlayerEnum::CityBot;
}

bool GameStateExtention::HasFriendlyUnitOnTile(const GameState& gs, const PlayerId& myPlayerId, const Tile& tile) {
  const Player& player = *gs.Players.At(myPlayerId);
  return player.UnitIndex.Find(player.Units, tile, [](const std::shared_ptr<Unit>&) { return true; });
}

bool GameStateExtention::HasUnitOnTile(const GameState& gs, const Tile& tile, std::shared_ptr<Unit>& unit) {
  // Passing the empty id as the own player means that no one is skipped except a player with that
  // very id, so units of all others count.
  return HasEnemyUnitOnTile(gs, PlayerId::Empty(), tile, unit, true);
}

// The first player whose territory holds the tile decides; a tile that nobody owns is neutral and
// gives true.
bool GameStateExtention::IsMeOrNeutralTile(const GameState& gs, const PlayerId& mePlayer, const Tile& tile) {
  for (const auto& [id, player] : gs.Players) {
    if (player->OwnedTerritory.Contains(tile)) return player->Id == mePlayer;
  }
  return true;
}

bool GameStateExtention::IsMeOrNeutralTile(const GameState& gs, const Player& mePlayer, const Tile& tile) {
  return IsMeOrNeutralTile(gs, mePlayer.Id, tile);
}

}  // namespace Torvane::CommonsEntity::CoreGame
