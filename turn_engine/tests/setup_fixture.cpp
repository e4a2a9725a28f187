/*
 * Supplies the set-up tests with settings, small maps, player profiles and a replacement for the
 * unit operations. UnitStandIn installs its own hooks in SetupUnits while it lives and counts the
 * calls. Its generate and recruit hooks both build units through MakeUnit.
 */
#include "SetupFixture.h"

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/state/city/City.h"
#include "model/state/map/MapCityTerritoryData.h"
#include "model/state/player/PlayerStatisticsManager.h"

namespace SetupTests {

std::shared_ptr<GameStateSettings> FreshSettings() {
  // The defaults are fetched once and each call returns a new copy, so a test can change its
  // settings without affecting the next one.
  static const auto snapshot = Shipped().GetDefaultGameSettings();
  return Torvane::Utils::Serializable::BinarySerialization::GetCopy(snapshot);
}

std::shared_ptr<Map::MapData> SmallMap(std::int32_t width, std::int32_t height, std::vector<Tile> capitals,
                                       std::vector<Tile> cities, bool withTerritories) {
  auto map = std::make_shared<Map::MapData>();
  map->Width = width;
  map->Height = height;
  map->MaxPlayerCount = static_cast<std::int32_t>(capitals.size());
  map->MapCells.Init(width, height);
  for (std::int32_t x = 0; x < width; ++x) {
    for (std::int32_t y = 0; y < height; ++y) map->MapCells.Get(Tile(x, y))->TerrainTypeCell = Map::TerrainTypeEnum::Grassland;
  }
  map->CapitalPositions = capitals;
  map->CityPositions = cities;
  if (withTerritories) {
    std::vector<Tile> all = capitals;
    all.insert(all.end(), cities.begin(), cities.end());
    for (const Tile& c : all) {
      auto data = std::make_shared<Map::MapCityTerritoryData>();
      // The territory is the 3 x 3 block around the city, cut at the map's edge: nine tiles inside
      // the map, four for a city at (0, 0).
      for (std::int32_t x = c.X - 1; x <= c.X + 1; ++x) {
        for (std::int32_t y = c.Y - 1; y <= c.Y + 1; ++y) {
          if (x >= 0 && y >= 0 && x < width && y < height) data->BaseTerritory.Add(Tile(x, y));
        }
      }
      map->AllCityTerritoryData.Add(c, data);
    }
  }
  return map;
}

namespace {

std::shared_ptr<Unit> MakeUnit(UnitTypeEnum type, Player& player, const Tile& tile, const ::Common::Guid& id, City* city,
                               const GameStateSettings& settings) {
  const auto& units = *settings.Units;
  // A player without start data gets level 0.
  const std::int32_t level = player.PlayerStartData ? player.PlayerStartData->UnitsLevels->GetLevelUnit(type) : 0;
  auto unit = std::make_shared<Unit>();
  unit->Id = id;
  unit->PlayerId = player.Id;
  unit->Position = tile;
  unit->UnitType = type;
  unit->OriginType = type;
  unit->Attribute = units.GetUnitAttributeCopyObject(type, level);
  unit->RealAttribute = units.GetUnitAttributeCopyObject(type, level);
  unit->OriginTypeRealAttribute = units.GetUnitAttributeCopyObject(type, level);
  unit->RealAttribute->Health = unit->Attribute->Health;
  // Without a city, the unit still joins the player but has no CityId and is in no city's list.
  if (city != nullptr) {
    unit->CityId = city->Id();
    city->Units.Add(unit->Id);
  }
  PlayersUnitsManagment::AddUnit(player, unit);
  return unit;
}

}  // namespace

UnitStandIn::UnitStandIn() {
  // The hooks capture this, so they may only stay installed while this object exists; the
  // destructor takes them out.
  SetupUnits::Hooks hooks;
  hooks.GenerateUnit = [this](UnitTypeEnum type, Player& player, const Tile& tile, const ::Common::Guid& id, City* city,
                              const GameStateSettings& settings) {
    ++Generated;
    return MakeUnit(type, player, tile, id, city, settings);
  };
  // Unlike GenerateUnit, recruiting places the unit on the city's tile, records it in the
  // statistics, marks it as born this round and charges its cost.
  hooks.CreateUnit = [this](GameState& state, Player& player, City& city, UnitTypeEnum type, const ::Common::Guid& id) {
    ++Recruited;
    auto unit = MakeUnit(type, player, city.Position, id, &city, *state.GameSettings);
    player.StatisticsManager->OnCreateUnit(*unit);
    unit->RoundData->IsBorn = true;
    player.Coins.Add(-unit->RealAttribute->Cost);
    return unit;
  };
  hooks.ChangeTypeAfterMove = [this](const GameState&, Unit& unit) {
    ++Boats;
    // Only UnitType changes; OriginType still names the kind the unit was made as.
    unit.UnitType = UnitTypeEnum::Boat;
  };
  previous_ = SetupUnits::Install(std::move(hooks));
}

UnitStandIn::~UnitStandIn() { SetupUnits::Install(std::move(previous_)); }

std::shared_ptr<MetaGame::PlayerMeta> Profile(const char* id, const char* name) {
  auto meta = std::make_shared<MetaGame::PlayerMeta>();
  meta->Id = id;
  meta->Name = name;
  return meta;
}

}  // namespace SetupTests
