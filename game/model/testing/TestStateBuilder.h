#pragma once
// Builds small match states for tests: a map of a given size and terrain, a settings snapshot
// with simple unit kinds, and players with cities, buildings and units placed by tile.
//
//   TestStateBuilder b(8, 8);                      // 8 x 8 grassland
//   b.Terrain({0, 0}, {7, 1}, TerrainTypeEnum::ShallowWater);
//   b.UnitKind(UnitTypeEnum::Archer, {.Health = 8, .RangedDamage = 3});
//   auto red = b.AddPlayer("A");
//   auto capital = b.AddCity(*red, {3, 3});       // first city: the capital, 3 x 3 territory
//   auto archer = b.AddUnit(*red, UnitTypeEnum::Archer, {3, 4});
//   auto blue = b.AddPlayer("B", TypePlayerEnum::Bot);
//   b.AddUnit(*blue, UnitTypeEnum::Warrior, {4, 4});
//   GameState& state = b.State();
//
// Every record is made at once and answered, so a test can change it further. Unit kinds that
// were not defined get the default stats of UnitStats on first use.
#include <cstdint>
#include <memory>

#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/enums/TerrainTypeEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/TypePlayerEnum.h"
#include "model/enums/UnitGroupEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/settings/UnitPathTypeEnum.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::CommonsEntity::CoreGame {
class Building;
class BuildingAttribute;
class City;
class Player;
class ServerGameState;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CommonsEntity::Testing {

// The stats of a unit kind's single level row.
struct UnitStats {
  std::int32_t Health = 10;
  std::int32_t Speed = 1;
  std::int32_t Cost = 3;
  std::int32_t StrikeCount = 1;
  std::int32_t MeleeDamage = 2;
  std::int32_t RangedDamage = 0;
  std::int32_t Explore = 1;
  CoreGame::CoreGameEnums::UnitGroupEnum Group = CoreGame::CoreGameEnums::UnitGroupEnum::Common;
  CoreGame::UnitPathTypeEnum Path = CoreGame::UnitPathTypeEnum::Land;
};

class TestStateBuilder {
 public:
  // A width x height map whose every cell has `terrain`; 4 seats, 30 turns, turn 1, planning.
  explicit TestStateBuilder(std::int32_t width, std::int32_t height,
                            Map::TerrainTypeEnum terrain = Map::TerrainTypeEnum::Grassland);
  ~TestStateBuilder();
  TestStateBuilder(const TestStateBuilder&) = delete;
  TestStateBuilder& operator=(const TestStateBuilder&) = delete;

  // The terrain of one tile, or of every tile of the rectangle from `from` to `to` (inclusive).
  TestStateBuilder& Terrain(const CoreGame::Tile& tile, Map::TerrainTypeEnum terrain);
  TestStateBuilder& Terrain(const CoreGame::Tile& from, const CoreGame::Tile& to, Map::TerrainTypeEnum terrain);
  TestStateBuilder& Resource(const CoreGame::Tile& tile, Map::ResourceTypeEnum resource);
  TestStateBuilder& EnvResource(const CoreGame::Tile& tile, Map::EnviromentResourceTypeEnum resource);

  // Defines (or redefines) a unit kind with one level row of these stats.
  TestStateBuilder& UnitKind(CoreGame::CoreGameEnums::UnitTypeEnum type, const UnitStats& stats = {});
  // The building kind's row of the core settings, added empty on first use.
  CoreGame::BuildingAttribute& BuildingKind(CoreGame::CoreGameEnums::BuildingTypeEnum type);

  // A player seated at the next index, named by its id, of one tribe, with an empty profile.
  std::shared_ptr<CoreGame::Player> AddPlayer(const CoreGame::PlayerId& id,
                                              CoreGame::TypePlayerEnum type = CoreGame::TypePlayerEnum::User,
                                              CoreGame::TribesEnum tribe = CoreGame::TribesEnum::Europeans);
  // A city on the tile whose territory is every map tile within `radius` (in both directions),
  // added to the owner's territory; a player's first city becomes its capital.
  std::shared_ptr<CoreGame::City> AddCity(CoreGame::Player& owner, const CoreGame::Tile& tile,
                                          std::int32_t radius = 1);
  // A unit of the kind on the tile, with its own copies of the kind's attributes at the owner's
  // level, supported by the owner's capital when it has one.
  std::shared_ptr<CoreGame::Unit> AddUnit(CoreGame::Player& owner, CoreGame::CoreGameEnums::UnitTypeEnum type,
                                          const CoreGame::Tile& tile);
  // A building of the kind on the tile, owned by the city's owner.
  std::shared_ptr<CoreGame::Building> AddBuilding(CoreGame::City& city, CoreGame::CoreGameEnums::BuildingTypeEnum type,
                                                  const CoreGame::Tile& tile);
  // Sets the owner's level of a unit kind (units added later get that level's stats).
  TestStateBuilder& UnitLevel(CoreGame::Player& owner, CoreGame::CoreGameEnums::UnitTypeEnum type,
                              std::int32_t level);

  CoreGame::ServerGameState& State() const { return *state_; }
  const std::shared_ptr<CoreGame::ServerGameState>& StatePtr() const { return state_; }
  GameSettings::GameStateSettings& Settings() const;

 private:
  std::shared_ptr<CoreGame::ServerGameState> state_;
};

}  // namespace Torvane::CommonsEntity::Testing
