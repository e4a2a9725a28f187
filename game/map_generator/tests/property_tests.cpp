// Properties of finished maps over many seeds, every size, every fractal type and every preset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>
#include <set>
#include <string>

#include "map_generator/BaseGeometryGenerator.h"
#include "map_generator/PlaceUtils.h"
#include "map_generator/SeededMap.h"
#include "map_generator/tests/MapTestSupport.h"
#include "model/state/map/MapQueries.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic {
namespace {

using CommonsEntity::CoreGame::Tile;
using CommonsEntity::GameSettings::Map::MapSizeEnum;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CommonsEntity::Map::FractalMapType;
using CommonsEntity::Map::FractalMapUiType;
using CommonsEntity::Map::ResourceTypeEnum;
using CommonsEntity::Map::TerrainTypeEnum;

using Testing::Chebyshev;

// An ASSERT that fails leaves only this function, so the caller goes on with the next map. The
// label is added to the messages because one test runs many maps.
void CheckMap(const SeededMap& made, const std::string& label) {
  const auto& map = *made.Map;
  const auto& p = made.Params;
  const bool fractal = p.FractalMap != FractalMapType::Irregular;

  // Capitals: one per player, apart (copies of one site sit exactly at the distance across a
  // seam), inside their edge window.
  ASSERT_EQ(map.CapitalPositions.size(), static_cast<std::size_t>(p.PlayersCount)) << label;
  for (std::size_t i = 0; i < map.CapitalPositions.size(); ++i) {
    const Tile& c = map.CapitalPositions[i];
    // Distance to the nearest border, counted from 0 on the border itself: on a map 16 wide, x = 3
    // gives min(3, 12) = 3 for that axis.
    const std::int32_t edge = std::min({c.X, c.Y, map.Width - 1 - c.X, map.Height - 1 - c.Y});
    EXPECT_GE(edge, p.MinimumDistanceBetweenCapitalsAndEdge) << label;
    EXPECT_LE(edge, p.MaximumDistanceBetweenCapitalsAndEdge) << label;
    // Each pair is compared once, with j always ahead of i.
    for (std::size_t j = i + 1; j < map.CapitalPositions.size(); ++j) {
      const std::int32_t d = Chebyshev(c, map.CapitalPositions[j]);
      // With a minimum of 5, capitals on an irregular map must be at least 6 apart, while on a
      // fractal map 5 is enough.
      EXPECT_GE(d, p.MinimumDistanceBetweenCapitals + (fractal ? 0 : 1)) << label;
    }
  }

  // Territories: one entry per city, no tile in two of them.
  std::set<std::pair<std::int32_t, std::int32_t>> claimed;
  // Counts every territory entry, repeats included, while claimed keeps each coordinate once. The
  // two agree only if no tile is listed twice: two cities of 9 tiles sharing one would give 18
  // against 17.
  std::size_t total = 0;
  for (const auto* list : {&map.CapitalPositions, &map.CityPositions}) {
    for (const Tile& c : *list) {
      // A city without an entry gives null, and the ASSERT stops the check before the pointer is
      // followed.
      const auto* entry = map.AllCityTerritoryData.Find(c);
      ASSERT_NE(entry, nullptr) << label;
      for (const auto* set : {&(*entry)->BaseTerritory, &(*entry)->ExtendedTerritory}) {
        for (const Tile& t : *set) claimed.emplace(t.X, t.Y);
        total += static_cast<std::size_t>(set->Count());
      }
      EXPECT_TRUE((*entry)->BaseTerritory.Contains(c)) << label;
      EXPECT_TRUE(map.MapCells.Get(c.X, c.Y)->HaveRoad) << label;
    }
  }
  // Compared only after capitals and cities have both been gathered, so an overlap between a
  // capital and an ordinary city shows as well.
  EXPECT_EQ(claimed.size(), total) << label;

  for (std::int32_t x = 0; x < map.Width; ++x) {
    for (std::int32_t y = 0; y < map.Height; ++y) {
      const auto& cell = *map.MapCells.Get(x, y);
      if (cell.ResourceType == ResourceTypeEnum::Ruins) {
        EXPECT_NE(cell.TerrainTypeCell, TerrainTypeEnum::ShallowWater) << label << " ruin at " << x << "," << y;
      }
      const bool water = CommonsEntity::Map::TerrainExtensions::IsWater(cell.TerrainTypeCell);
      // Reefs need water and every other feature needs land. A cell without a feature passes
      // either way.
      if (cell.EnviromentResourceType == EnviromentResourceTypeEnum::Reefs) {
        EXPECT_TRUE(water) << label;
      } else if (cell.EnviromentResourceType != EnviromentResourceTypeEnum::None) {
        EXPECT_FALSE(water) << label;
      }
    }
  }
  // The first player (Persians) is bound first, so its capital's whole zone is its desert.
  for (const Tile& t : PlaceUtils::GetSurroundTiles(map.CapitalPositions[0], map.Width, map.Height, 3, true)) {
    const auto terrain = map.MapCells.Get(t.X, t.Y)->TerrainTypeCell;
    // Water tiles inside the zone are exempt, so a capital by the coast does not fail the desert
    // check.
    if (!CommonsEntity::Map::TerrainExtensions::IsWater(terrain)) {
      EXPECT_EQ(terrain, TerrainTypeEnum::Desert) << label;
    }
  }
  for (const Tile& t : map.PathTiles) {
    // Only these two features are ruled out on a path; a forest or a hill on a path tile passes.
    const auto env = map.MapCells.Get(t.X, t.Y)->EnviromentResourceType;
    EXPECT_TRUE(env != EnviromentResourceTypeEnum::Mountain && env != EnviromentResourceTypeEnum::GreatTree)
        << label << " blocked path tile " << t.ToString();
  }

  // Land: the continents hold no more than the planned land, each enough for a capital.
  std::int32_t continentTiles = 0;
  // The continents come from the generator's working structure, not from the map, so the SeededMap
  // must still hold its generator here.
  for (const Continent& c : made.Generator->Structure().Continents) {
    EXPECT_GE(c.Tileset.Count(), p.MinimumContinentSizeForCapital) << label;
    continentTiles += c.Tileset.Count();
  }
  // The planned land is an upper limit, so a map that came out with less still passes.
  EXPECT_LE(continentTiles, BaseGeometryGenerator::LandTiles(p)) << label;
  // Without this, a structure with no continents would skip the loop above and pass the upper
  // limit with a sum of 0.
  EXPECT_GT(continentTiles, 0) << label;
}

TEST(MapPropertyTest, FinishedMapsHoldTheirInvariants) {
  const auto& settings = Testing::ShippedMapSettings();
  const std::string presets[] = {"Default", "Continents", "Pangaea", "Archipelago"};
  // The sizes offered for each players count.
  const std::map<std::int32_t, std::vector<MapSizeEnum>> sizes{
      {2, {MapSizeEnum::S, MapSizeEnum::M}}, {3, {MapSizeEnum::M, MapSizeEnum::L}}, {4, {MapSizeEnum::L, MapSizeEnum::XL}}};
  const FractalMapUiType kinds[] = {FractalMapUiType::Irregular, FractalMapUiType::Symmetry, FractalMapUiType::Mirror};
  int made = 0;
  int expected = 0;
  // Three player counts with two sizes each, three kinds and eight seeds make 3 x 2 x 3 x 8 = 144
  // maps.
  for (const auto& [players, offered] : sizes) {
    for (MapSizeEnum size : offered) {
      for (FractalMapUiType kind : kinds) {
        for (std::int32_t seed = 1; seed <= 8; ++seed) {
          // The preset follows the seed, which avoids another loop: seed 1 takes Continents, 2
          // Pangaea, 3 Archipelago and 4 Default, so eight seeds use each preset twice for every
          // size and kind.
          const std::string& preset = presets[static_cast<std::size_t>(seed) % 4];
          // Raised before the map is made, so a throw leaves made behind expected.
          ++expected;
          const std::string label = "size " + std::to_string(static_cast<int>(size)) + " kind " +
                                    std::to_string(static_cast<int>(kind)) + " players " + std::to_string(players) +
                                    " seed " + std::to_string(seed) + " " + preset;
          try {
            CheckMap(SeededMap::Make(settings, seed, size, preset, kind, players), label);
            // Counts maps that were generated without an exception; a failed expectation inside
            // CheckMap does not lower it.
            ++made;
          } catch (const std::exception& e) {
            // Reporting the exception here, with its label, lets the remaining combinations run
            // instead of ending the test at the first one.
            ADD_FAILURE() << label << ": " << e.what();
          }
        }
      }
    }
  }
  EXPECT_EQ(made, expected);
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic

namespace Torvane::CoreGameLogic::MapGeneratorLogic {
namespace {

// A building fits a tile when the tile is water exactly for water buildings and its resource
// and environment resource are admitted by the building's lists (an empty list admits none).
template <class E>
bool Admits(const std::vector<E>& list, E value) {
  // An empty list matches only a bare tile. A filled list matches None only if None is in it, so a
  // list holding just Fruits refuses a tile without a resource.
  return (list.empty() && value == E::None) || std::find(list.begin(), list.end(), value) != list.end();
}

TEST(MapPropertyTest, EveryDefaultBuildingFitsSomeTileOfATypicalMap) {
  const auto& core = *Testing::ShippedSettings().DefaultCoreSettings();
  // The attributes are dereferenced in the loop below, so a missing table has to end the test
  // here.
  ASSERT_TRUE(core.BuildingAttributes);
  for (std::int32_t seed = 1; seed <= 3; ++seed) {
    const auto made = SeededMap::Make(Testing::ShippedMapSettings(), seed, MapSizeEnum::M, "Default",
                                      FractalMapUiType::Irregular, 2);
    const auto& map = *made.Map;
    // Capitals and ordinary cities are kept in separate lists, and a tile in either one cannot
    // take a building.
    auto isCity = [&](const Tile& t) {
      for (const auto* list : {&map.CapitalPositions, &map.CityPositions}) {
        if (std::find(list->begin(), list->end(), t) != list->end()) return true;
      }
      return false;
    };
    for (const auto& [type, building] : *core.BuildingAttributes) {
      // Entries for the None type and entries without data describe nothing that could be placed.
      if (type == CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum::None || !building) continue;
      // The generator places no mine resource, so a building that needs one only fits later.
      const auto& needs = building->RequredResourceOnTile;
      // The emptiness test is needed because all_of is true for an empty list, which would skip
      // every building that asks for no resource. A list with Mine and something else is still
      // checked, since the other resource may be on the map.
      if (!needs.empty() && std::all_of(needs.begin(), needs.end(), [](ResourceTypeEnum r) { return r == ResourceTypeEnum::Mine; })) {
        continue;
      }
      bool fits = false;
      // Both loop conditions test fits, so the search ends at the first suitable tile.
      for (std::int32_t x = 0; x < map.Width && !fits; ++x) {
        for (std::int32_t y = 0; y < map.Height && !fits; ++y) {
          const auto& cell = *map.MapCells.Get(x, y);
          // All conditions must hold on the same tile. The water comparison works both ways: a
          // water building is refused on land and a land building on water.
          fits = !isCity(Tile(x, y)) &&
                 CommonsEntity::Map::TerrainExtensions::IsWater(cell.TerrainTypeCell) == building->IsWaterBuilding &&
                 Admits(needs, cell.ResourceType) && Admits(building->RequredEnvResourceOnTile, cell.EnviromentResourceType);
        }
      }
      // Checked per seed, so a building that fits on two of the three maps still fails for the
      // third.
      EXPECT_TRUE(fits) << "building " << static_cast<int>(type) << " seed " << seed;
    }
  }
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
