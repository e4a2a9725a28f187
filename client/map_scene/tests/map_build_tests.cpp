// The per-tile layers' build and clearing, the loading bracket, the map geometry and the kit.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <utility>

#include "SceneFixture.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "app_base/RandomGenerator.h"
#include "match_client/InitCorePlayLogic.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"

namespace MapSceneTests {
namespace {

using Torvane::CommonsEntity::Map::EnviromentResourceTypeEnum;
using Torvane::CommonsEntity::Map::ResourceTypeEnum;
using Torvane::MatchClient::MapEventType;

// Four columns of three tiles take the dispatch plus three frames. The loading bracket must stay
// open until the last column is in, and the prepare report must follow exactly once. A report sent
// early would let the match go on over a half-built map.
TEST(MapBuild, OneColumnPerFrameInsideOneBracket) {
  HeadlessScene s(SmallState(4, 3));
  s.match.FireInit();
  // The first column is built inside the dispatch; then one column a frame.
  EXPECT_EQ(s.map.terrainView->BuiltColumns(), 1);
  EXPECT_EQ(HeadlessScene::Children(*s.map.terrainView, "Tile_"), 3);
  EXPECT_GT(s.Building(), 0);
  for (int frame = 1; frame < 4; ++frame) {
    // Checked before the frame runs, so on the last pass it still sees three of the four columns
    // and no report.
    EXPECT_EQ(s.match.PrepareReports(), 0) << "frame " << frame;
    s.Frames(1);
    EXPECT_EQ(s.map.terrainView->BuiltColumns(), frame + 1);
    EXPECT_EQ(HeadlessScene::Children(*s.map.terrainView, "Tile_"), 3 * (frame + 1));
  }
  EXPECT_EQ(s.Building(), 0);
  EXPECT_EQ(s.match.PrepareReports(), 1);
  // Rows in increasing order within a column.
  EXPECT_EQ(s.map.terrainView->MeshAt(2, 1)->Name(), "Tile_2_1");
}

// With no columns there is no later frame to close the bracket, so the counts are read straight
// after the init, without running one.
TEST(MapBuild, EmptyMapOpensAndClosesTheBracketInTheDispatch) {
  HeadlessScene s(SmallState(0, 0));
  s.match.FireInit();
  EXPECT_EQ(s.Building(), 0);
  EXPECT_EQ(s.match.PrepareReports(), 1);
}

// Runs an action in its object's next update: a call made inside a frame.
struct InUpdate : Platform::Component {
  std::function<void()> Action;
  void Update() override {
    // The exchange empties Action before the call, so it runs once only, and an action that sets a
    // new Action for the next update does not have it wiped. An empty Action is skipped.
    if (auto a = std::exchange(Action, nullptr)) a();
  }
};

// The 120 objects go in batches of 51: 120 - 51 = 69, 69 - 51 = 18, and the third frame takes the
// remaining 18.
TEST(MapBuild, ClearingDestroysAtMost51AFrame) {
  HeadlessScene s(SmallState(1, 1));
  auto& roads = *s.map.roadsView;
  for (int i = 0; i < 120; ++i) s.engine.NewObject("old", &roads.Root());
  auto& call = s.engine.CreateObject<InUpdate>("caller");
  // Clearing from inside an update puts the first batch in that same frame, which is why 69 are
  // left after one frame and not 120.
  call.Action = [&] { roads.Clear(); };
  s.Frames(1);
  EXPECT_EQ(roads.Root().ChildCount(), 69);
  s.Frames(1);
  EXPECT_EQ(roads.Root().ChildCount(), 18);
  s.Frames(1);
  EXPECT_EQ(roads.Root().ChildCount(), 0);
  EXPECT_EQ(roads.PendingClear(), 0);
}

// The second init comes when the first build has three of its six columns: one from the dispatch
// and two from the frames. Leftovers of the first build would push the counts above 6 * 2 = 12.
TEST(MapBuild, SecondInitDuringABuildReplacesIt) {
  HeadlessScene s(SmallState(6, 2));
  s.match.FireInit();
  s.Frames(2);
  s.match.FireInit();
  s.Frames(12);
  // One model per tile: the stopped build's models were cleared, its bracket closed once.
  EXPECT_EQ(HeadlessScene::Children(*s.map.terrainView, "Tile_"), 12);
  EXPECT_EQ(HeadlessScene::Children(*s.map.terrainView, "Grid_"), 12);
  EXPECT_EQ(s.Building(), 0);
  EXPECT_EQ(s.match.PrepareReports(), 1);
}

TEST(MapBuild, AFailingModelEndsTheBuildAndReportsIt) {
  auto state = SmallState(3, 2);
  // No decoration has the id 9, so asking for its model fails. The error must stay with the
  // decoration layer: the terrain layer's LastError is still empty at the end.
  state->Map->MapCells.Get(1, 0)->DecorationId = 9;
  HeadlessScene s(state);
  s.match.FireInit();
  s.Frames(4);
  EXPECT_EQ(s.map.decorationView->LastError(), "Can't find decor with Id9");
  EXPECT_FALSE(s.map.decorationView->Building());
  // The loading logic is not left waiting.
  EXPECT_EQ(s.Building(), 0);
  EXPECT_EQ(s.match.PrepareReports(), 1);
  EXPECT_EQ(s.map.terrainView->LastError(), "");
}

// Both streams start from seed 77, and only one is in force while the map is built. If a cosmetic
// choice drew from it, its next number would no longer be the first number of the untouched one.
TEST(MapBuild, CosmeticDrawsLeaveTheMatchStreamAlone) {
  auto state = SmallState(8, 8);
  auto& user = UserOf(*state);
  user.ExploredTerritory.Clear();
  for (int x = 0; x < 8; ++x) state->Map->MapCells.Get(x, 0)->EnviromentResourceType = EnviromentResourceTypeEnum::Forest;
  Torvane::Core::RandomExtension stream(77), untouched(77);
  {
    // Declared before the scene, so the scene is destroyed while the scope is still in force.
    Torvane::Core::MatchRandom::Scope scope(stream);
    HeadlessScene s(state);
    s.match.FireInit();
    s.Frames(10);
    // Shows that clouds were really built; without them the comparison below would prove little.
    EXPECT_GT(HeadlessScene::Children(*s.map.fogOfUnknownManager, "Cloud_"), 0);
    EXPECT_EQ(Torvane::Core::RandomGenerator::GetRandom(1 << 30), untouched.Range(0, 1 << 30));
  }
}

TEST(MapGeometry, HeightsPositionsAndTiles) {
  auto state = SmallState(4, 2);
  HeadlessScene s(state);
  // Height 2 gives 1.5 for both tiles, and only the hill lifts its content by 2 more, to 3.5. The
  // forest's content stays at ground height.
  s.Cell(1, 1).Height = 2;
  s.Cell(1, 1).EnviromentResourceType = EnviromentResourceTypeEnum::Hill;
  s.Cell(2, 1).Height = 2;
  s.Cell(2, 1).EnviromentResourceType = EnviromentResourceTypeEnum::Forest;
  const MapDimension& d = s.map.mapDimension;
  EXPECT_FLOAT_EQ(d.GetContentTileHeight(1, 1), 3.5f);
  EXPECT_FLOAT_EQ(d.GetContentTileHeight(2, 1), 1.5f);
  EXPECT_FLOAT_EQ(d.GetTileHeight(1, 1), 1.5f);
  EXPECT_FLOAT_EQ(d.GetTilePosX(0), -10);
  EXPECT_FLOAT_EQ(d.GetTilePosY(1), 0);
  EXPECT_EQ(d.GetMaxBounds(), (Vector3{10, 0, 5}));
  struct Case {
    float x, z;
    Tile tile;
  };
  // Positions are tile centres 5 apart, so tile 0 of the x axis, centred on -10, reaches from
  // -12.5 to -7.5, and tile 3 ends at 7.5. The pickable area is thus shifted by half a tile from
  // the bounds, whose maximum x is 10.
  const Case cases[] = {{-10, -5, {0, 0}}, {-12.4f, -5, {0, 0}}, {-12.6f, -5, Tile::None}, {7.4f, 2.4f, {3, 1}},
                        {7.6f, 0, Tile::None}, {0, 2.6f, Tile::None}};
  for (const Case& c : cases) EXPECT_EQ(d.TileAt(c.x, c.z), c.tile) << c.x << "," << c.z;

  PlayersColorHolder colours;
  colours.colors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
  EXPECT_EQ(colours.GetPlayerColor(1), (Platform::Color{0, 1, 0, 1}));
  // Indexes just below and just past the two colours fall back to the default.
  EXPECT_EQ(colours.GetPlayerColor(-1), colours.defaultColor);
  EXPECT_EQ(colours.GetPlayerColor(2), colours.defaultColor);
}

// Gathers the names the kit's functions return over their argument ranges, then looks each up in
// the written list and on disk. A new enum value or piece needs its loop bound raised here, or its
// model goes unchecked.
TEST(MapKitModels, EveryModelALayerCanAskForIsWritten) {
  EnsureKit();
  const auto all = MapKit::AllModels();
  const std::set<std::string> written(all.begin(), all.end());
  EXPECT_EQ(written.size(), all.size()) << "a model name is used twice";
  std::vector<std::string> asked;
  using Torvane::CommonsEntity::CoreGame::TribesEnum;
  using Torvane::CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
  for (int t = 0; t <= 8; ++t) {
    for (bool grid : {false, true}) {
      // An empty name means that this terrain value has no such model, so it is not asked for.
      if (auto name = MapKit::Terrain(static_cast<TerrainTypeEnum>(t), grid); !name.empty()) asked.push_back(name);
    }
  }
  asked.push_back(MapKit::WaterSide(true));
  asked.push_back(MapKit::WaterSide(false));
  for (bool water : {false, true}) asked.push_back(MapKit::SlabSide(water));
  for (int r = 1; r <= 8; ++r) asked.push_back(MapKit::Resource(static_cast<ResourceTypeEnum>(r)));
  for (int f = 0; f < MapKit::Families; ++f) {
    for (int set = 0; set < 4; ++set) {
      for (int v = 0; v < MapKit::Variants(static_cast<EnvSet>(set)); ++v) {
        asked.push_back(MapKit::Env(static_cast<TerrainFamily>(f), static_cast<EnvSet>(set), v));
      }
    }
    for (int d = 0; d < MapKit::DecorationsPerFamily; ++d) asked.push_back(MapKit::Decoration(static_cast<TerrainFamily>(f), d));
  }
  asked.push_back(MapKit::GreatTree());
  asked.push_back(MapKit::Reefs());
  for (int p = 0; p < 9; ++p) asked.push_back(MapKit::Road(static_cast<RoadPiece>(p)));
  // The bound is inclusive because NeutralBorders is itself the index of a border set.
  for (int set = 0; set <= MapKit::NeutralBorders; ++set) {
    for (int p = 1; p <= 4; ++p) asked.push_back(MapKit::Border(static_cast<BorderPiece>(p), set));
  }
  asked.push_back(MapKit::Cloud());
  for (int b = 1; b <= 20; ++b) asked.push_back(MapKit::Building(static_cast<BuildingTypeEnum>(b)));
  asked.push_back(MapKit::CabinOnTree());
  asked.push_back(MapKit::MineOnMountain());
  for (int t = 0; t <= 4; ++t) {
    asked.push_back(MapKit::CityHouse(static_cast<TribesEnum>(t)));
    asked.push_back(MapKit::CityTower(static_cast<TribesEnum>(t)));
  }
  asked.push_back(MapKit::CityWall());
  asked.push_back(MapKit::CityFlag());
  asked.push_back(MapKit::WarBanner());
  for (int k = 0; k < MarkerKinds; ++k) asked.push_back(MapKit::Marker(static_cast<MarkerKind>(k)));
  for (const std::string& name : asked) {
    EXPECT_TRUE(written.contains(name)) << name;
    const auto file = Scratch() / "meshes" / name;
    // The existence test has to come first, since file_size throws for a missing file. The size
    // limit catches files that are empty or nearly so.
    EXPECT_TRUE(std::filesystem::exists(file) && std::filesystem::file_size(file) > 100) << name;
  }
  EXPECT_TRUE(std::filesystem::exists(Scratch() / "textures" / (std::string(MapKit::Palette) + ".png")));
  // Player colours differ from each other and from the neutral one.
  std::set<std::tuple<float, float, float>> colours;
  // Index -1 is the neutral colour, hence the one extra in the expected count. Alpha is left out,
  // so colours differing only in alpha would count as the same.
  for (int i = -1; i < MapKit::PlayerColours; ++i) {
    const auto c = MapKit::PlayerColour(i);
    colours.emplace(c.r, c.g, c.b);
  }
  EXPECT_EQ(colours.size(), static_cast<std::size_t>(MapKit::PlayerColours + 1));
}

}  // namespace
}  // namespace MapSceneTests
