// The match's scripted camera flights on the real rig: the glide to the tile, the zoom, and one
// arrival when the flight's time is up.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <vector>

#include "SceneFixture.h"
#include "map_scene/CinematicCamera.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"

namespace MapSceneTests {
namespace {

using Torvane::MatchClient::CameraCinematicItem;
using Torvane::MatchClient::CameraCinematic;
using Torvane::MatchClient::CameraEase;
using Torvane::MatchClient::CorePlayState;
using Torvane::MatchClient::MapEventType;
using Torvane::MatchClient::UnitsEventType;

struct ZoomScene {
  SceneMatch match{SmallState(10, 10), SmallUser()};
  SceneWindow scene{320, 240};
  CinematicCamera* cinematic = nullptr;
  ZoomScene() {
    scene.Bind(match.play);
    cinematic = &scene.engine.CreateObject<CinematicCamera>("CameraCinematic");
    cinematic->Bind(match.play, scene.map.mapDimension, scene.camera);
  }
  void SetLevel(float level) {
    const ZoomConfig& c = scene.camera.GetActiveZoomConfig();
    const float zoom = c.ZoomAtLevel(level);
    scene.camera.SetZoom(zoom, zoom / scene.camera.GetZoom());
  }
  void Settle() { scene.Frames(match, 40); }
};

TEST(CinematicCamera, AFlightGlidesTheRigToLookAtItsTileZoomsAndArrivesOnceWhenItsTimeIsUp) {
  SceneMatch match(SmallState(10, 10), SmallUser());
  SceneWindow scene(320, 240);
  scene.Bind(match.play);
  auto& cinematic = scene.engine.CreateObject<CinematicCamera>("CameraCinematic");
  cinematic.Bind(match.play, scene.map.mapDimension, scene.camera);
  EXPECT_TRUE(match.play.CameraCinematic->HasCamera());

  const auto& d = scene.map.mapDimension;
  const ZoomConfig& c = scene.camera.GetActiveZoomConfig();
  for (const bool zoom : {false, true}) {
    auto item = CameraCinematicItem::Create({7, 2}, nullptr, 0.3f, 0.2f, CameraEase::InOutCubic,
                                            zoom ? std::optional<float>(0.5f) : std::nullopt, 0.3f);
    const float zoomBefore = scene.camera.GetZoom();
    int arrivals = 0;
    cinematic.Fly(*item, [&] { ++arrivals; });
    scene.Frames(match, 1);
    EXPECT_EQ(arrivals, 0);
    for (int i = 0; i < 120 && arrivals == 0; ++i) scene.Frames(match, 1);
    scene.Frames(match, 5);
    EXPECT_EQ(arrivals, 1) << zoom;
    const auto at = scene.camera.GetTransform().Position();
    EXPECT_NEAR(at.x, d.GetTilePosX(7), 1e-3f);
    EXPECT_NEAR(at.z, d.GetTilePosY(2) + cinematic.lookOffsetZ, 1e-3f);
    if (zoom) {
      EXPECT_NEAR(scene.camera.GetZoom(), c.ZoomAtLevel(0.5f), 1e-2f);
    } else {
      EXPECT_FLOAT_EQ(scene.camera.GetZoom(), zoomBefore);
    }
  }
  cinematic.Unbind();
  EXPECT_FALSE(match.play.CameraCinematic->HasCamera());
}

// The camera object destroyed while bound (its screen taken down with the match on it): the
// match's flights after it run their actions at once instead of flying a freed camera.
TEST(CinematicCamera, DestroyedWhileBoundItLeavesTheMatchsFlightsToRunWithoutIt) {
  ZoomScene z;
  z.scene.engine.Destroy(z.cinematic->Object());
  z.scene.Frames(z.match, 2);
  EXPECT_FALSE(z.match.play.CameraCinematic->HasCamera());
  int arrived = 0;
  z.match.play.CameraCinematic->MoveToTile({7, 2}, [&] { ++arrived; });
  z.scene.Frames(z.match, 10);
  EXPECT_EQ(arrived, 1);
}

TEST(CinematicCamera, ShotsSwingsAndMeleeBattlesZoomTheRigBackToTheDefaultLevel) {
  struct Case {
    const char* name;
    std::function<void(Torvane::MatchClient::CorePlay&)> fire;
    bool zoomsBack;
  };
  const std::vector<Case> cases = {
      {"range attack", [](auto& p) { p.UnitEvents.Fire(UnitsEventType::RangeAttack, nullptr); }, true},
      {"wild swing", [](auto& p) { p.UnitEvents.Fire(UnitsEventType::WildSwing, nullptr); }, true},
      {"melee battle ends", [](auto& p) { p.MapEvents.Fire(MapEventType::FinishMeleeBattle, std::any(Tile(1, 1))); }, true},
      {"melee battle starts", [](auto& p) { p.MapEvents.Fire(MapEventType::StartMeleeBattle, std::any(Tile(1, 1))); }, false},
      {"a walk", [](auto& p) { p.UnitEvents.Fire(UnitsEventType::StartMoveAnimation, nullptr); }, false},
  };
  for (const Case& c : cases) {
    ZoomScene z;
    z.SetLevel(0.9f);
    c.fire(z.match.play);
    EXPECT_EQ(z.cinematic->ZoomingBack(), c.zoomsBack) << c.name;
    z.Settle();
    EXPECT_NEAR(z.cinematic->ZoomLevel(), c.zoomsBack ? CameraCinematic::ZOOM_DEFAULT : 0.9f, 1e-3f) << c.name;
    EXPECT_FALSE(z.cinematic->ZoomingBack()) << c.name;
  }
  // Already there (within 0.01), or recording the screen: no zoom runs.
  ZoomScene z;
  z.SetLevel(CameraCinematic::ZOOM_DEFAULT + 0.005f);
  z.match.play.UnitEvents.Fire(UnitsEventType::RangeAttack, nullptr);
  EXPECT_FALSE(z.cinematic->ZoomingBack());
  z.SetLevel(0.9f);
  CameraCinematic::IsScreenRecordMode = true;
  z.match.play.UnitEvents.Fire(UnitsEventType::RangeAttack, nullptr);
  CameraCinematic::IsScreenRecordMode = false;
  EXPECT_FALSE(z.cinematic->ZoomingBack());
}

TEST(CinematicCamera, TheNextPlanningPhaseRestoresThePlayersZoomFromTheSecondTurnOn) {
  ZoomScene z;
  auto& state = *z.match.play.GameState;
  state.TurnInfo = std::make_shared<Torvane::CommonsEntity::CoreGame::TurnInfoEntity>();
  state.GameInfo->RoundOnBeginGame = 1;
  state.TurnInfo->TurnNumber = 1;
  z.match.play.State.Set(CorePlayState::PlaningPhase);
  z.SetLevel(0.8f);
  z.match.play.State.Set(CorePlayState::WaitingOtherPlayer);
  EXPECT_NEAR(z.cinematic->LastPlanningZoomLevel(), 0.8f, 1e-4f);
  // In the first turn the zoom the playback left stays.
  z.SetLevel(0.2f);
  z.match.play.State.Set(CorePlayState::PlaningPhase);
  EXPECT_FALSE(z.cinematic->ZoomingBack());
  z.match.play.State.Set(CorePlayState::WaitingOtherPlayer);
  EXPECT_NEAR(z.cinematic->LastPlanningZoomLevel(), 0.2f, 1e-4f);
  z.SetLevel(0.7f);
  state.TurnInfo->TurnNumber = 2;
  z.match.play.State.Set(CorePlayState::PlaningPhase);
  z.Settle();
  EXPECT_NEAR(z.cinematic->ZoomLevel(), 0.2f, 1e-3f);
}

// A match bound in a later turn (resumed after a restart) starts in a planning phase no earlier
// planning of this view has ended: the rig keeps its start zoom and place, and the input is free;
// from the next planning on, the zoom the player left comes back.
TEST(CinematicCamera, AMatchResumedInALaterTurnKeepsItsStartViewUntilAPlanningHasEnded) {
  ZoomScene z;
  auto& state = *z.match.play.GameState;
  state.TurnInfo = std::make_shared<Torvane::CommonsEntity::CoreGame::TurnInfoEntity>();
  state.GameInfo->RoundOnBeginGame = 1;
  state.TurnInfo->TurnNumber = 5;
  z.SetLevel(0.3f);
  z.match.play.State.Set(CorePlayState::PlaningPhase);
  EXPECT_FALSE(z.cinematic->ZoomingBack());
  EXPECT_FALSE(z.cinematic->IsAnimation());
  z.Settle();
  EXPECT_NEAR(z.cinematic->ZoomLevel(), 0.3f, 1e-3f);
  z.SetLevel(0.6f);
  z.match.play.State.Set(CorePlayState::WaitingOtherPlayer);
  z.SetLevel(0.1f);
  state.TurnInfo->TurnNumber = 6;
  z.match.play.State.Set(CorePlayState::PlaningPhase);
  z.Settle();
  EXPECT_NEAR(z.cinematic->ZoomLevel(), 0.6f, 1e-3f);
}

}  // namespace
}  // namespace MapSceneTests
