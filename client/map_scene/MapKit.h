#pragma once
// The map's models, made by this program rather than an editor: low-poly shapes coloured from
// one small palette texture, written as mesh files the window reads. Every model a map layer can
// ask for has a name here; `Write` makes all of them, so no layer meets a missing model.
//
// The look: flat-shaded slabs and prisms; land in warm, saturated colours with darker sides,
// water in blues standing a little lower; forests as green cones, hills as rounded mounds,
// mountains as grey peaks with snow; buildings as small houses in wood and stone with a roof
// colour telling their family; borders as raised strips in the owner's colour.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/enums/TerrainTypeEnum.h"
#include "model/enums/TribesEnum.h"
#include "platform/Color.h"

namespace Torvane::Quarn::Game::MapRender {

enum class TerrainFamily : std::int32_t { Desert = 0, Frozen = 1, Grassland = 2, Rocky = 3, Tundra = 4 };
enum class EnvSet : std::int32_t { Forests = 0, ForestWithBuildingTiles = 1, Hills = 2, Mountains = 3 };
enum class RoadPiece : std::int32_t {
  Center,
  Line,
  Diagonal,
  Sign,
  HillLine,
  HillDiagonal,
  WaterCenter,
  WaterLine,
  WaterDiagonal,
};
enum class BorderPiece : std::int32_t { Line = 1, Corner = 2, ThreeLine = 3, InnerCorner = 4 };
enum class MarkerKind : std::int32_t {
  SelectedTile,
  MoveTarget,
  PathDot,
  ActionMarker,
  BattleLock,
  Highlight,
  ResourceHighlight,
  RuinsGlow,
  Terraforming,
  // The area a shot reaches around the shooter: exactly one tile away, exactly two, one to two.
  RangeAreaOneOne,
  RangeAreaTwoTwo,
  RangeAreaOneTwo,
};
inline constexpr int MarkerKinds = 12;

class MapKit {
 public:
  static constexpr std::string_view Palette = "map_kit_palette";
  // The same colours darker: models on explored tiles out of sight.
  static constexpr std::string_view DarkPalette = "map_kit_palette_dark";
  static constexpr float kDarkScale = 0.55f;
  static constexpr int Families = 5;
  static constexpr int DecorationsPerFamily = 7;
  // Border colour sets: one per player index, then the neutral one.
  static constexpr int PlayerColours = 8;
  static constexpr int NeutralBorders = PlayerColours;

  // Writes every model below `meshFolder` ("kit/...", and the towns' meshes, "cities/...") and
  // the palette into `textureFolder`; answers how many kit models were written. Files already written by this build are rewritten
  // only when their text differs.
  static int Write(const std::filesystem::path& meshFolder, const std::filesystem::path& textureFolder);
  // Every model name `Write` makes, each once.
  static std::vector<std::string> AllModels();

  // Model names; "" where the kind has no model (Void terrain, resource None).
  // With `grid`, the tile carries the grid lines on its top.
  static std::string Terrain(CommonsEntity::Map::TerrainTypeEnum terrain, bool grid = false);
  static std::string WaterSide(bool deep);
  // A tile's side from its top one unit down, on its -z edge (soil, or the water's side).
  static constexpr float SlabDepth = 2.4f;
  static std::string SlabSide(bool water);
  static std::string Resource(CommonsEntity::Map::ResourceTypeEnum resource);
  // Variants of an environment set of a family.
  static int Variants(EnvSet set);
  static std::string Env(TerrainFamily family, EnvSet set, int variant);
  static std::string GreatTree();
  static std::string Reefs();
  // Decoration `index` (0-based) of a family.
  static std::string Decoration(TerrainFamily family, int index);
  static std::string Road(RoadPiece piece);
  // `colourSet`: a player index in [0, PlayerColours) or NeutralBorders.
  static std::string Border(BorderPiece piece, int colourSet);
  static std::string Cloud();
  static std::string Building(CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum type);
  // A city's houses, walls and centre tower by tribe (Non: the neutral look).
  static std::string CityHouse(CommonsEntity::CoreGame::TribesEnum tribe);
  static std::string CityTower(CommonsEntity::CoreGame::TribesEnum tribe);
  static std::string CityWall();
  static std::string CityFlag();
  // The banner over a city being captured.
  static std::string WarBanner();
  // The two buildings whose look depends on what stands on their tile.
  static std::string CabinOnTree();
  static std::string MineOnMountain();
  static std::string Marker(MarkerKind kind);

  // The colour of a player index on the map (borders, banners); the neutral grey outside.
  static Platform::Color PlayerColour(int index);
};

}  // namespace Torvane::Quarn::Game::MapRender
