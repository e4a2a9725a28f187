/*
 * Turns a map into text by walking it row by row and testing each tile as capital, then as neutral
 * city, then as plain terrain; the first match decides its three characters. Three lookups
 * translate the enums into letters, and the legend is a fixed string that repeats those letters by
 * hand, so a letter changed in a lookup has to be changed there too. The map is only read and
 * nothing is drawn at random.
 */
#include "map_generator/MapTextForm.h"

#include <vector>

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

using CommonsEntity::CoreGame::Tile;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CommonsEntity::Map::ResourceTypeEnum;
using CommonsEntity::Map::TerrainTypeEnum;

namespace {
char TerrainChar(TerrainTypeEnum t) {
  switch (t) {
    case TerrainTypeEnum::Void: return ' ';
    case TerrainTypeEnum::Winter: return 'w';
    case TerrainTypeEnum::Tundra: return 't';
    case TerrainTypeEnum::Grassland: return 'g';
    case TerrainTypeEnum::Desert: return 'd';
    case TerrainTypeEnum::Rocky: return 'r';
    case TerrainTypeEnum::ShallowWater: return '-';
    case TerrainTypeEnum::DeepWater: return '~';
    // A terrain without a case shows as '?' and so can't be mistaken for the blank of Void.
    default: return '?';
  }
}

char FeatureChar(EnviromentResourceTypeEnum e) {
  switch (e) {
    case EnviromentResourceTypeEnum::Forest: return 'F';
    case EnviromentResourceTypeEnum::GreatTree: return 'T';
    case EnviromentResourceTypeEnum::Hill: return 'H';
    case EnviromentResourceTypeEnum::Mountain: return 'M';
    case EnviromentResourceTypeEnum::Reefs: return 'E';
    // The blank also means "no feature" to Grid, which may then put a path mark in its place.
    default: return ' ';
  }
}

char ResourceChar(ResourceTypeEnum r) {
  switch (r) {
    case ResourceTypeEnum::Fruits: return 'f';
    case ResourceTypeEnum::Animals: return 'a';
    case ResourceTypeEnum::Fish: return 'i';
    case ResourceTypeEnum::Whale: return 'h';
    case ResourceTypeEnum::Crop: return 'c';
    case ResourceTypeEnum::Mine: return 'm';
    case ResourceTypeEnum::Ruins: return 'R';
    case ResourceTypeEnum::Spring: return 's';
    default: return ' ';
  }
}

// One character per index keeps the cell three wide: capital 9 prints '9', capital 10 and later
// print '+'.
char Digit(std::size_t i) { return i < 10 ? static_cast<char>('0' + i) : '+'; }
}  // namespace

std::string MapTextForm::Grid(const CommonsEntity::Map::MapData& map) {
  std::string out;
  // Three characters per tile and a newline per row: 16 by 12 tiles need 49 * 12 = 588 characters.
  out.reserve(static_cast<std::size_t>(map.Width * 3 + 1) * static_cast<std::size_t>(map.Height));
  for (std::int32_t y = 0; y < map.Height; ++y) {
    for (std::int32_t x = 0; x < map.Width; ++x) {
      const Tile t(x, y);
      const auto& cell = *map.MapCells.Get(x, y);
      const char road = cell.HaveRoad ? '=' : ' ';
      std::size_t k = 0;
      // Stops at the capital standing on this tile; k equals the list size when there is none.
      for (; k < map.CapitalPositions.size() && !(map.CapitalPositions[k] == t); ++k) {
      }
      if (k < map.CapitalPositions.size()) {
        out += {'@', Digit(k), road};
        continue;
      }
      std::size_t c = 0;
      for (; c < map.CityPositions.size() && !(map.CityPositions[c] == t); ++c) {
      }
      if (c < map.CityPositions.size()) {
        out += {'C', TerrainChar(cell.TerrainTypeCell), road};
        continue;
      }
      char feature = FeatureChar(cell.EnviromentResourceType);
      // A path mark gives way to a feature, so a forest on a path still prints 'F'.
      if (feature == ' ' && map.PathTiles.Contains(t)) feature = ':';
      out += {TerrainChar(cell.TerrainTypeCell), feature, ResourceChar(cell.ResourceType)};
    }
    out += '\n';
  }
  return out;
}

std::string MapTextForm::Legend() {
  return "Legend: each tile is three characters: terrain, feature, resource.\n"
         "  terrain:  ~ deep water  - shallow water  t tundra  g grassland  d desert  w winter  r rocky\n"
         "  feature:  F forest  T great tree  H hill  M mountain  E reefs  : path between cities (none)\n"
         "  resource: f fruits  a animals  i fish  h whale  c crop  m mine  s spring  R ruins\n"
         "  cities:   @k capital of player k, C neutral city (then its terrain); = road\n";
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
