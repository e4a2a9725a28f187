// The match's scripted camera flights on the real rig: the glide to the tile, the zoom, and one
// arrival when the flight's time is up.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "map_scene/CinematicCamera.h"

namespace MapSceneTests {
namespace {

using Torvane::MatchClient::CameraCinematicItem;
using Torvane::MatchClient::CameraEase;

// Flies one camera to tile (7, 2) twice, first without a zoom and then with a zoom fraction of
// 0.5, stepping the frames by hand and counting callbacks. The second flight starts where the
// first ended, so it mainly exercises the zoom. HasCamera is checked after Bind and again after
// Unbind.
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
    // The cap of 120 frames makes a flight that never arrives fail the count below instead of
    // looping forever.
    for (int i = 0; i < 120 && arrivals == 0; ++i) scene.Frames(match, 1);
    // Extra frames after the arrival would bring out a second callback.
    scene.Frames(match, 5);
    EXPECT_EQ(arrivals, 1) << zoom;
    const auto at = scene.camera.GetTransform().Position();
    EXPECT_NEAR(at.x, d.GetTilePosX(7), 1e-3f);
    EXPECT_NEAR(at.z, d.GetTilePosY(2) + cinematic.lookOffsetZ, 1e-3f);
    if (zoom) {
      EXPECT_NEAR(scene.camera.GetZoom(), c.MinZoom + (c.MaxZoom - c.MinZoom) * 0.5f, 1e-2f);
    } else {
      // Without a zoom Update never calls SetZoom, so the value has to be unchanged, not just
      // close.
      EXPECT_FLOAT_EQ(scene.camera.GetZoom(), zoomBefore);
    }
  }
  cinematic.Unbind();
  EXPECT_FALSE(match.play.CameraCinematic->HasCamera());
}

}  // namespace
}  // namespace MapSceneTests
