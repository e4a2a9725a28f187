// The map scene drawn: a seeded 30 x 30 match at its start and after some turns, by day, by
// night and at sunset (each graded by its part), compared with stored frames; a tap at a
// tile's screen point selects that tile.
#include <gtest/gtest.h>

#include <utility>

#include "SceneFixture.h"
#include "map_scene/TileInfoHelper.h"
#include "model/state/map/Cell.h"
#include "model/state/game/GameState.h"
#include "model/state/city/City.h"
#include "match_client/Selection.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace MapSceneTests {
namespace {

using Torvane::MatchClient::CorePlayState;
using Torvane::MatchClient::DayPart;

// The whole map in view: the rig at its farthest zoom.
void ZoomToWholeMap(CameraNavigation& camera) {
  const float zoom = camera.GetActiveZoomConfig().MinZoom;
  camera.SetZoom(zoom, zoom / camera.GetZoom());
}

TEST(MapSceneScreens, SeededMatchByDayAndNight) {
  struct Case {
    const char* name;
    int turns;
    DayPart part;
  };
  const Case cases[] = {
      {"map30_start_day", 0, DayPart::Day},
      {"map30_turn8_day", 8, DayPart::Day},
      {"map30_turn8_night", 8, DayPart::Night},
      {"map30_turn8_sunset", 8, DayPart::Sunset},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto played = Played(11, 30, c.turns);
    SceneMatch match(played.State, played.User);
    SceneWindow scene(640, 360);
    match.play.DayPart.Set(c.part);
    scene.Bind(match.play);
    ZoomToWholeMap(scene.camera);
    match.FireInit();
    scene.Settle(match);
    scene.lights.FinishBlend();
    scene.Frames(match, 1);
    scene.ExpectMatchesStored(c.name);
  }
}

// Labels over tiles: the yield labels of offered tiles and the detail indicators of the
// selected unit's targets (a road, a hill, water), over the move markers.
TEST(MapSceneScreens, TileLabelsAndTargetIndicators) {
  auto state = SmallState(6, 4);
  for (int x = 0; x < 6; ++x) state->Map->MapCells.Get(x, 3)->TerrainTypeCell = Torvane::CommonsEntity::Map::TerrainTypeEnum::ShallowWater;
  state->Map->MapCells.Get(2, 1)->EnviromentResourceType = Torvane::CommonsEntity::Map::EnviromentResourceTypeEnum::Hill;
  state->Map->MapCells.Get(3, 1)->HaveRoad = true;
  SceneMatch match(state, SmallUser());
  SceneWindow scene(640, 360);
  scene.Bind(match.play);
  match.FireInit();
  scene.Settle(match);
  scene.LookAt(scene.map.mapDimension.GetTilePosX(3), scene.map.mapDimension.GetTilePosY(1), 1.2f);
  auto& labels = *scene.map.tileActionMarkers;
  labels.ShowTileInfoIndicator({TileInfoHelper::GetDescriptionTile(2, 0), {0, 0}});
  labels.ShowTileInfoIndicator({TileInfoHelper::GetDescriptionTile(1, 2), {5, 0}});
  auto& targets = scene.map.Targets;
  targets.SelectedUnitTile.Set({3, 2});
  for (const Tile t : {Tile(2, 1), Tile(3, 1), Tile(4, 1), Tile(3, 3)}) targets.MoveTiles.Add(t);
  scene.Frames(match, 10);
  scene.ExpectMatchesStored("tile_labels");
}

// In the game's selection path: the selected unit's walk this turn and a tapped tile's marker,
// the tile tapped through the window.
TEST(MapSceneScreens, SelectedTileMarkerAndTheUnitsRoute) {
  auto played = Played(11, 30, 3);
  SceneMatch match(played.State, played.User);
  const auto unit = WalkedUnit(*match.play.GameState, played.User);
  ASSERT_NE(unit, nullptr);
  SceneWindow scene(640, 360);
  scene.Bind(match.play);
  match.FireInit();
  scene.Settle(match);
  const Tile end = unit->Position;
  const auto& dim = scene.map.mapDimension;
  scene.LookAt(dim.GetTilePosX(end.X), dim.GetTilePosY(end.Y), 2);
  match.play.GameState->PhaseData->Phase = Torvane::CommonsEntity::CoreGame::PhaseBattleEnum::Planning;
  match.play.State.Set(CorePlayState::PlaningPhase);
  match.play.Selection->SelectedUnit.Set(unit);
  ASSERT_FALSE(scene.map.unitPathsRender->PathObjects().empty());
  // A tap next to the unit marks that tile.
  const Tile tapped(end.X + 1, end.Y);
  const Vector3 p = scene.camera.CurrentCamera().WorldToScreenPoint({dim.GetTilePosX(tapped.X), 0, dim.GetTilePosY(tapped.Y)});
  scene.window.PostPointerMove({p.x, p.y});
  scene.window.PostButton(0, true, {p.x, p.y});
  scene.Frames(match, 1);
  scene.window.PostButton(0, false, {p.x, p.y});
  scene.Frames(match, 1);
  EXPECT_EQ(match.play.Selection->SelectedTile.Get(), tapped);
  ASSERT_NE(scene.map.selectedTileIndicator->Marker(), nullptr);
  EXPECT_TRUE(scene.map.selectedTileIndicator->Marker()->ActiveInHierarchy());
  scene.Frames(match, 20);
  scene.ExpectMatchesStored("selected_tile_and_route");
}

// The pictures of docs/map-scene.md: a mid-game match at 1280 x 720 at the rig's start zoom over
// the user's capital, by day and at sunset (run with --gtest_also_run_disabled_tests to write
// them again).
TEST(MapSceneScreens, DISABLED_DocsPicture) {
  const std::pair<const char*, DayPart> pictures[] = {{"docs/map-scene-midgame.png", DayPart::Day},
                                                      {"docs/map-scene-sunset.png", DayPart::Sunset}};
  for (const auto& [file, part] : pictures) {
    auto played = Played(11, 30, 12);
    SceneMatch match(played.State, played.User);
    SceneWindow scene(1280, 720);
    match.play.DayPart.Set(part);
    scene.Bind(match.play);
    const auto& user = *match.play.GameState->Players.At(played.User);
    match.FireInit();
    scene.Settle(match);
    if (!user.Cities.begin()->first.ToString().empty()) {
      const Tile capital = user.Cities.begin()->second->Position;
      scene.LookAt(scene.map.mapDimension.GetTilePosX(capital.X), scene.map.mapDimension.GetTilePosY(capital.Y), scene.camera.GetZoom());
    }
    scene.Frames(match, 2);
    ASSERT_TRUE(scene.window.SaveScreenshot(file));
  }
}

}  // namespace
}  // namespace MapSceneTests
