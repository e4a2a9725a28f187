/*
 * Assembles a small match state in memory for a test to read and alter. The constructor creates
 * the map, settings, game info, turn and phase, and the other methods write into that one shared
 * state. Order matters: a player comes before its cities and units, a unit's level is read when
 * the unit is added, and only a capital that already exists gets the unit attached. Setters return
 * the builder for chaining, while the Add methods return the new record.
 */
#include "model/testing/TestStateBuilder.h"

#include <algorithm>

#include "data_keepers/Guid.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameRulesEntity.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CommonsEntity::Testing {

using namespace CoreGame;
using CoreGameEnums::BuildingTypeEnum;
using CoreGameEnums::UnitTypeEnum;

namespace {

// The reference points into the map itself, so writing through it changes the state. The tile must
// lie on the map, because the cell pointer is followed without a test.
Map::Cell& CellAt(ServerGameState& state, const Tile& tile) { return *state.Map->MapCells.Get(tile); }

}  // namespace

TestStateBuilder::TestStateBuilder(std::int32_t width, std::int32_t height, Map::TerrainTypeEnum terrain)
    : state_(std::make_shared<ServerGameState>()) {
  auto& s = *state_;
  s.IdBattle = Common::Guid::NewGuid();

  s.Map = std::make_shared<Map::MapData>();
  s.Map->Width = width;
  s.Map->Height = height;
  // Must run before the loops below, since CellAt needs the cells to exist.
  s.Map->MapCells.Init(width, height);
  for (std::int32_t x = 0; x < width; ++x) {
    for (std::int32_t y = 0; y < height; ++y) CellAt(s, Tile(x, y)).TerrainTypeCell = terrain;
  }

  s.GameSettings = std::make_shared<GameSettings::GameStateSettings>();
  auto& core = *s.GameSettings->Core;
  // These tables are created empty here because later code, such as BuildingKind, follows them
  // without testing for their presence.
  core.BuildingAttributes.emplace();
  core.TechnologySettingsList.emplace();
  core.Scores = std::make_shared<GameSettings::Core::ScoreSettings>();
  core.GameRules.emplace();
  // One rules record goes to both the Sandbox row of the settings and GameInfo, so a test that
  // changes it in one place sees the change in the other.
  auto rules = std::make_shared<GameRulesEntity>();
  core.GameRules->Add(Enums::GameTypeEnum::Sandbox, rules);

  s.GameInfo = std::make_shared<GameInfoEntity>();
  s.GameInfo->TypeGame = Enums::GameTypeEnum::Sandbox;
  s.GameInfo->MaxPlayers = 4;
  s.GameInfo->MaxCountStep = 30;
  s.GameInfo->Rules = rules;
  s.TurnInfo = std::make_shared<TurnInfoEntity>();
  s.TurnInfo->TurnNumber = 1;
  s.PhaseData = std::make_shared<PhaseDataEntity>();
  s.PhaseData->Phase = PhaseBattleEnum::Planning;
}

TestStateBuilder::~TestStateBuilder() = default;

GameSettings::GameStateSettings& TestStateBuilder::Settings() const { return *state_->GameSettings; }

TestStateBuilder& TestStateBuilder::Terrain(const Tile& tile, Map::TerrainTypeEnum terrain) {
  CellAt(*state_, tile).TerrainTypeCell = terrain;
  return *this;
}

TestStateBuilder& TestStateBuilder::Terrain(const Tile& from, const Tile& to, Map::TerrainTypeEnum terrain) {
  // The min and max let the corners come in any order: from (3, 5) to (1, 5) covers x 1 to 3.
  // Nothing is clipped, so the whole rectangle must lie on the map.
  for (std::int32_t x = std::min(from.X, to.X); x <= std::max(from.X, to.X); ++x) {
    for (std::int32_t y = std::min(from.Y, to.Y); y <= std::max(from.Y, to.Y); ++y) Terrain(Tile(x, y), terrain);
  }
  return *this;
}

TestStateBuilder& TestStateBuilder::Resource(const Tile& tile, Map::ResourceTypeEnum resource) {
  CellAt(*state_, tile).ResourceType = resource;
  return *this;
}

TestStateBuilder& TestStateBuilder::EnvResource(const Tile& tile, Map::EnviromentResourceTypeEnum resource) {
  CellAt(*state_, tile).EnviromentResourceType = resource;
  return *this;
}

TestStateBuilder& TestStateBuilder::UnitKind(UnitTypeEnum type, const UnitStats& stats) {
  auto kind = std::make_shared<GameSettings::Units::UnitSettings>();
  kind->MetaSettings->Group = stats.Group;
  kind->MetaSettings->AvailablePlayer = true;
  kind->MetaSettings->AvailableAI = true;
  auto row = std::make_shared<GameSettings::Units::UnitLevelSettings>();
  auto& c = *row->Core;
  c.Health = stats.Health;
  c.Speed = stats.Speed;
  c.Cost = stats.Cost;
  c.StrikeCount = stats.StrikeCount;
  c.MeleeDamage = stats.MeleeDamage;
  c.RangedManualDamage = stats.RangedDamage;
  c.Explore = stats.Explore;
  c.TypePath = stats.Path;
  kind->InitSettings.push_back(row);
  // Set replaces an earlier kind of the same type. Units already added keep the attribute copies
  // they were given.
  Settings().Units->Settings.Set(type, kind);
  return *this;
}

BuildingAttribute& TestStateBuilder::BuildingKind(BuildingTypeEnum type) {
  auto& table = *Settings().Core->BuildingAttributes;
  // The reference returned is to the row held by the table, so a caller edits the settings in
  // place. The table's own share keeps a new row alive after the local pointer is gone.
  if (auto* row = table.Find(type)) return **row;
  auto row = std::make_shared<BuildingAttribute>();
  row->TypeBuilding = type;
  table.Add(type, row);
  return *row;
}

std::shared_ptr<Player> TestStateBuilder::AddPlayer(const PlayerId& id, TypePlayerEnum type, TribesEnum tribe) {
  auto player = std::make_shared<Player>();
  player->Id = id;
  // Taken before the player is added, so the first player gets index 0 and the second 1.
  player->Index = static_cast<std::int32_t>(state_->Players.size());
  player->PlayerName = id.ToString();
  player->TypePlayer = type;
  player->Tribe = tribe;
  MetaGame::PlayerMeta profile;
  profile.Id = id.ToString();
  profile.Name = id.ToString();
  profile.Tribes = {tribe};
  profile.DefaultTribe = tribe;
  // AddUnit and UnitLevel follow this start data and its UnitsLevels without a test, so a player
  // made by hand needs them too.
  player->PlayerStartData = std::make_shared<PlayerStartBattleData>(profile);
  state_->Players.Add(id, player);
  return player;
}

std::shared_ptr<City> TestStateBuilder::AddCity(Player& owner, const Tile& tile, std::int32_t radius) {
  auto city = std::make_shared<City>(tile);
  city->SetId(Common::Guid::NewGuid());
  for (std::int32_t x = tile.X - radius; x <= tile.X + radius; ++x) {
    for (std::int32_t y = tile.Y - radius; y <= tile.Y + radius; ++y) {
      // Clips the square to the map: radius 1 around (0, 0) spans -1 to 1 both ways, and 4 of the
      // 9 tiles remain.
      if (x < 0 || y < 0 || x >= state_->Map->Width || y >= state_->Map->Height) continue;
      city->Territory.Add(Tile(x, y));
      owner.OwnedTerritory.Add(Tile(x, y));
    }
  }
  // The count is read before the city joins the player, so it is 0 exactly for the first one.
  if (owner.Cities.Count() == 0) {
    PlayersCitiesManagment::AddCapital(owner, city);
  } else {
    PlayersCitiesManagment::AddCity(owner, city);
  }
  return city;
}

std::shared_ptr<Unit> TestStateBuilder::AddUnit(Player& owner, UnitTypeEnum type, const Tile& tile) {
  auto& units = *Settings().Units;
  if (!units.Settings.ContainsKey(type)) UnitKind(type);
  const std::int32_t level = owner.PlayerStartData->UnitsLevels->GetLevelUnit(type);

  auto unit = std::make_shared<Unit>();
  unit->Id = Common::Guid::NewGuid();
  unit->PlayerId = owner.Id;
  unit->Position = tile;
  unit->UnitType = type;
  unit->OriginType = type;
  // Three separate calls give three separate objects, so a test that lowers a value in
  // RealAttribute leaves the other two as they were.
  unit->Attribute = units.GetUnitAttributeCopyObject(type, level);
  unit->RealAttribute = units.GetUnitAttributeCopyObject(type, level);
  unit->OriginTypeRealAttribute = units.GetUnitAttributeCopyObject(type, level);
  auto capital = PlayersCitiesManagment::GetCapitalCity(owner);
  // Without a capital the unit is still added, but its CityId is left at its default and no city
  // lists it.
  if (!CityExtension::IsNull(capital)) {
    unit->CityId = capital->Id();
    capital->Units.Add(unit->Id);
  }
  // Comes last, so the unit enters the player's tables with its id, tile and attributes already
  // set.
  PlayersUnitsManagment::AddUnit(owner, unit);
  return unit;
}

std::shared_ptr<Building> TestStateBuilder::AddBuilding(City& city, BuildingTypeEnum type, const Tile& tile) {
  auto building = std::make_shared<Building>();
  building->Id = Common::Guid::NewGuid();
  building->Position = tile;
  building->TypeBuilding = type;
  building->PlayerId = city.PlayerId;
  CityBuildingExtension::AddBuilding(city, building);
  return building;
}

TestStateBuilder& TestStateBuilder::UnitLevel(Player& owner, UnitTypeEnum type, std::int32_t level) {
  owner.PlayerStartData->UnitsLevels->UnitsData.Set(type, level);
  return *this;
}

}  // namespace Torvane::CommonsEntity::Testing
