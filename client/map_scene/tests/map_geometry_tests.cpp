// The map geometry adapter: tile positions from the map size taken at the loading screen, and
// the content heights of hills and mountains.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/MapDimensionAdapter.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"

namespace MapSceneTests {
namespace {

using Torvane::Core::Adapters::MapDimensionAdapter;
using Torvane::CommonsEntity::Map::EnviromentResourceTypeEnum;
using Torvane::MatchClient::CorePlayState;

struct Geometry {
  explicit Geometry(int w, int h) : match(SmallState(w, h), SmallUser()) {
    adapter.Bind(match.play);
    adapter.Start();
  }
  void Load() {
    match.play.State.Set(CorePlayState::LoadingScreen);
    match.play.State.Set(CorePlayState::PlaningPhase);
  }
  SceneMatch match;
  MapDimensionAdapter adapter;
};

TEST(MapGeometryTest, TilesAndBoundsFollowTheMapSizeAtTheLoadingScreen) {
  const struct {
    int w, h, x, y;
    float wx, wz, minX, minZ;
  } cases[] = {
      {10, 10, 0, 0, -25, -25, -25, -25},
      {10, 10, 9, 9, 20, 20, -25, -25},
      {12, 8, 11, 7, 25, 15, -30, -20},
  };
  for (const auto& c : cases) {
    Geometry g(c.w, c.h);
    // Before the loading screen the corner is at the origin.
    EXPECT_FLOAT_EQ(g.adapter.GetTilePosX(c.x), 5.0f * static_cast<float>(c.x));
    g.Load();
    EXPECT_FLOAT_EQ(g.adapter.GetTilePosX(c.x), c.wx);
    EXPECT_FLOAT_EQ(g.adapter.GetTilePosY(c.y), c.wz);
    EXPECT_FLOAT_EQ(g.adapter.GetMinBounds().x, c.minX);
    EXPECT_FLOAT_EQ(g.adapter.GetMinBounds().z, c.minZ);
    EXPECT_FLOAT_EQ(g.adapter.GetMaxBounds().x, -c.minX);
    EXPECT_FLOAT_EQ(g.adapter.GetMaxBounds().z, -c.minZ);
    EXPECT_FLOAT_EQ(g.adapter.GetMaxBounds().y, 0);
  }
}

TEST(MapGeometryTest, ASecondMatchOfAnotherSizeRecomputesTheRectangle) {
  Geometry g(10, 10);
  g.Load();
  g.match.play.GameState = SmallState(4, 6);
  EXPECT_FLOAT_EQ(g.adapter.GetTilePosX(0), -25);  // unchanged until the next loading screen
  g.Load();
  EXPECT_FLOAT_EQ(g.adapter.GetTilePosX(0), -10);
  EXPECT_FLOAT_EQ(g.adapter.GetTilePosY(0), -15);
}

TEST(MapGeometryTest, ContentStandsHigherOnHillsAndMountainsOnly) {
  Geometry g(3, 1);
  g.Load();
  const EnviromentResourceTypeEnum envs[] = {EnviromentResourceTypeEnum::Hill, EnviromentResourceTypeEnum::Mountain,
                                             EnviromentResourceTypeEnum::Forest};
  for (int x = 0; x < 3; ++x) {
    auto& cell = *g.match.play.GameState->Map->MapCells.Get(x, 0);
    cell.Height = 2;
    cell.EnviromentResourceType = envs[x];
  }
  const float expected[] = {3.5f, 3.5f, 1.5f};
  for (int x = 0; x < 3; ++x) {
    EXPECT_FLOAT_EQ(g.adapter.GetTileHeight(x, 0), 1.5f);
    EXPECT_FLOAT_EQ(g.adapter.GetContentTileHeight(x, 0, true), expected[x]);
    EXPECT_FLOAT_EQ(g.adapter.GetContentTileHeight(x, 0, false), 1.5f);
    EXPECT_FLOAT_EQ(g.adapter.GetTilePositionWithShiftY(x, 0, 0.25f, true).y, expected[x] + 0.25f);
  }
  g.adapter.Init(4, 1, 3);
  EXPECT_FLOAT_EQ(g.adapter.GetContentTileHeight(0, 0, true), 5);
}

TEST(MapGeometryTest, WithoutMapDataHeightsAreZero) {
  Geometry g(2, 2);
  g.match.play.GameState->Map = nullptr;
  EXPECT_FLOAT_EQ(g.adapter.GetTileHeight(1, 1), 0);
  EXPECT_FLOAT_EQ(g.adapter.GetTilePosition(1, 1, true).y, 0);
  MapDimensionAdapter unbound;
  EXPECT_FLOAT_EQ(unbound.GetContentTileHeight(0, 0, true), 0);
}

// The scene's geometry component answers with the adapter it is given: binding configures the
// adapter with the component's settings and the bound match's rectangle (also when the match is
// past its loading screen), the next match's loading screen moves both, and off the map the
// component answers 0 without asking.
TEST(MapGeometryTest, TheScenesGeometryGoesThroughTheAdapter) {
  Geometry g(10, 10);
  g.Load();
  Torvane::Quarn::Game::MapRender::MapDimension dimension;
  dimension.PrefabSize = 4;
  dimension.HeightStep = 0.5f;
  dimension.hillHeight = 1;
  dimension.UseAdapter(g.adapter);
  dimension.Bind(g.match.play);
  EXPECT_FLOAT_EQ(g.adapter.prefabSize, 4);
  auto& cell = *g.match.play.GameState->Map->MapCells.Get(9, 3);
  cell.Height = 2;
  cell.EnviromentResourceType = EnviromentResourceTypeEnum::Hill;
  const auto p = dimension.GetTilePosition(9, 3);
  EXPECT_FLOAT_EQ(p.x, 16);  // -20 + 4 * 9
  EXPECT_FLOAT_EQ(p.y, 2);   // 0.5 * 2 + 1
  EXPECT_FLOAT_EQ(p.z, -8);
  EXPECT_FLOAT_EQ(dimension.GetTileHeight(9, 3), 1);
  EXPECT_FLOAT_EQ(dimension.GetMinBounds().x, -20);
  EXPECT_EQ(dimension.TileAt(p.x + 1.9f, p.z - 1.9f), Tile(9, 3));
  EXPECT_FLOAT_EQ(dimension.GetTileHeight(10, 3), 0);
  EXPECT_FLOAT_EQ(dimension.GetContentTileHeight(-1, 0), 0);
  g.match.play.GameState = SmallState(4, 6);
  g.Load();
  EXPECT_FLOAT_EQ(dimension.GetTilePosX(0), -8);
  EXPECT_FLOAT_EQ(dimension.GetTilePosY(0), -12);
  EXPECT_EQ(dimension.TileAt(-8, -12), Tile(0, 0));
}

}  // namespace
}  // namespace MapSceneTests
