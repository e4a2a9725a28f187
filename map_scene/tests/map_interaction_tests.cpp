// The camera rig, tap selection through the window's input path, and the day-part lighting.
#include <gtest/gtest.h>

#include <cmath>

#include "SceneFixture.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform_render/SceneRegistry.h"

namespace MapSceneTests {
namespace {

using Torvane::MatchClient::CorePlayState;
using Torvane::MatchClient::DayPart;
using Torvane::MatchClient::MapEventType;

// Checks the camera rig, tile selection and lighting against a small match, reading results from
// the rig, the selection, the marker and the render registry. The pinch test calls a static
// function and needs no scene; the other three build a match and a window and bind them first.
// Within those three the steps build on each other, so the order of the checks matters.
TEST(CameraRig, PinchStepsAndTheZeroDistancePinch) {
  const Vector3 o{0, 0, 0};
  // The step is the distance of the first pair of points over that of the second: 4 / 2 = 2 here,
  // and 1 / 4 = 0.25 in the next check.
  EXPECT_FLOAT_EQ(*CameraNavigation::PinchStep({4, 0, 0}, o, {2, 0, 0}, o), 2.0f);
  EXPECT_FLOAT_EQ(*CameraNavigation::PinchStep({0, 0, 1}, o, {0, 0, 4}, o), 0.25f);
  // Two fingers that started on one point give no step (and no NaN camera).
  EXPECT_FALSE(CameraNavigation::PinchStep({4, 0, 0}, o, o, o).has_value());
  // A divisor of 0.00001 is not zero but gives no step either, so the guard is a threshold and not
  // a test for exact zero.
  EXPECT_FALSE(CameraNavigation::PinchStep({4, 0, 0}, o, {1e-5f, 0, 0}, o).has_value());
}

TEST(CameraRig, ZoomPitchesAndMovesStayOverTheMap) {
  SceneMatch match(SmallState(10, 10), SmallUser());
  SceneWindow scene(320, 240);
  scene.Bind(match.play);
  auto& cam = scene.camera;
  const ZoomConfig& c = cam.GetActiveZoomConfig();
  EXPECT_FLOAT_EQ(cam.GetZoom(), c.MinZoom + (c.MaxZoom - c.MinZoom) * cam.StartZoomKof);
  const float far = Vector3::Distance(cam.CurrentCamera().Position, cam.GetTransform().Position());
  // The camera sits at this offset from the rig, about 81.007 long. Only the length is compared,
  // so the rig's tilt does not matter.
  EXPECT_NEAR(far, (Vector3{-0.3f, -1, -81}.Magnitude()), 1e-3f);
  // Doubling the zoom must halve the distance, which is why far was measured before this call.
  cam.SetZoom(cam.GetZoom() * 2, 2);
  EXPECT_NEAR(Vector3::Distance(cam.CurrentCamera().Position, cam.GetTransform().Position()), far / 2, 1e-3f);
  cam.SetZoom(c.MinZoom, 1);
  EXPECT_NEAR(cam.GetTransform().LocalEulerAngles().x, c.MinZoomRotation, 1e-3f);
  cam.SetZoom(c.MaxZoom, 1);
  EXPECT_NEAR(cam.GetTransform().LocalEulerAngles().x, c.MaxZoomRotation, 1e-3f);

  // A move that would take the screen's centre off the map is undone.
  cam.MoveCameraToPoint(5, -5);
  EXPECT_NEAR(cam.GetTransform().Position().x, 5, 1e-4f);
  cam.MoveCameraToPoint(500, 0);
  // Still 5 and not a value at the map's edge: the move is refused as a whole, not clamped.
  EXPECT_NEAR(cam.GetTransform().Position().x, 5, 1e-4f);
  int shifts = 0;
  // Added after the earlier moves, so only the one below is counted.
  match.play.ScrollMapEvent.AddListener([&](const Torvane::MatchClient::CameraShift&) { ++shifts; });
  cam.MoveCamera({1, 0, 0}, false);
  EXPECT_EQ(shifts, 1);
}

TEST(TapSelection, ATapOnATileSelectsItThroughTheWindow) {
  auto state = SmallState(8, 6);
  SceneMatch match(state, SmallUser());
  SceneWindow scene(320, 240);
  scene.Bind(match.play);
  match.FireInit();
  scene.Settle(match);
  // Taps select in this phase; the end of the test switches to one where they do not.
  match.play.State.Set(CorePlayState::PlaningPhase);
  std::vector<Tile> pressed;
  match.play.MapEvents.AddListener([&](const MapEventType& type, const std::any& payload) {
    if (type == MapEventType::SelectTile) pressed.push_back(std::any_cast<Tile>(payload));
  });
  // Projects the tile's position at height 0 through the camera as it is at the time of the call,
  // so taps need no fixed pixel positions.
  auto screenOf = [&](const Tile& t) {
    const Vector3 p = scene.camera.CurrentCamera().WorldToScreenPoint(
        {scene.map.mapDimension.GetTilePosX(t.X), 0, scene.map.mapDimension.GetTilePosY(t.Y)});
    return Platform::Vector2{p.x, p.y};
  };
  auto tap = [&](const Tile& t) {
    const auto at = screenOf(t);
    scene.window.PostPointerMove(at);
    // Press and release fall in separate frames at the same point, which makes this a tap and not
    // a drag.
    scene.window.PostButton(0, true, at);
    scene.Frames(match, 1);
    scene.window.PostButton(0, false, at);
    scene.Frames(match, 1);
  };
  // The tiles differ because a repeated one would clear the selection. The loop leaves (0, 0)
  // selected, and the second tap below relies on that.
  for (const Tile t : {Tile(2, 3), Tile(5, 1), Tile(0, 0)}) {
    SCOPED_TRACE(t.ToString());
    tap(t);
    EXPECT_EQ(scene.map.Selection.SelectedTile.Get(), t);
    ASSERT_NE(scene.map.selectedTileIndicator->Marker(), nullptr);
    EXPECT_TRUE(scene.map.selectedTileIndicator->Marker()->ActiveInHierarchy());
    const Vector3 m = scene.map.selectedTileIndicator->Marker()->GetTransform().Position();
    // Turning the marker's position back into a tile checks its placement without knowing the tile
    // size.
    EXPECT_EQ(scene.map.mapDimension.TileAt(m.x, m.z), t);
    EXPECT_EQ(pressed.back(), t) << "the press is announced for the layers' feedback";
  }
  // A second tap on the selected tile clears the selection and hides the marker.
  tap(Tile(0, 0));
  EXPECT_EQ(scene.map.Selection.SelectedTile.Get(), Tile::None);
  EXPECT_FALSE(scene.map.selectedTileIndicator->Marker()->ActiveInHierarchy());
  // A drag is not a tap.
  const auto from = screenOf(Tile(3, 3));
  // The selection is already empty here, so the 60 pixel drag must leave it empty.
  scene.window.PostButton(0, true, from);
  scene.Frames(match, 1);
  scene.window.PostPointerMove({from.x + 60, from.y});
  scene.Frames(match, 1);
  scene.window.PostButton(0, false, {from.x + 60, from.y});
  scene.Frames(match, 1);
  EXPECT_EQ(scene.map.Selection.SelectedTile.Get(), Tile::None);
  // Outside the phases that allow it nothing is selected.
  match.play.State.Set(CorePlayState::MovePhase);
  tap(Tile(4, 2));
  EXPECT_EQ(scene.map.Selection.SelectedTile.Get(), Tile::None);
}

TEST(DayPartLighting, PartsBlendToTheirLookAndQualitySetsShadows) {
  // Scales channels from 0-255 to 0-1, so 130 becomes about 0.51.
  constexpr auto rgb = [](int r, int g, int b) {
    return Platform::Color{static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
  };
  struct Case {
    DayPart part;
    Platform::Color sky, cloud;
  };
  // Sunset and Sunrise share one look. The colours are compared exactly, so a change to a look has
  // to be repeated in this table.
  const Case cases[] = {{DayPart::Day, rgb(30, 83, 130), rgb(177, 239, 245)},
                        {DayPart::Sunset, rgb(130, 82, 32), rgb(255, 185, 109)},
                        {DayPart::Night, rgb(41, 44, 53), rgb(133, 140, 147)},
                        {DayPart::Sunrise, rgb(130, 82, 32), rgb(255, 185, 109)}};
  for (const Case& c : cases) {
    EXPECT_EQ(LightManager::GroupOf(c.part).Sky, c.sky);
    EXPECT_EQ(LightManager::GroupOf(c.part).Cloud, c.cloud);
  }

  SceneMatch match(SmallState(4, 4), SmallUser());
  SceneWindow scene(320, 240);
  auto& registry = scene.engine.System<Platform::Render::SceneRegistry>();
  // Set before Bind, as the shadow setting is checked right after it.
  scene.lights.Quality = DisplayingQuality::Low;
  scene.Bind(match.play);
  EXPECT_EQ(registry.Shadows, Platform::Render::ShadowQuality::Off);
  // No frame has run yet, so the first look is applied at once and not blended in.
  EXPECT_EQ(registry.SkyColor, cases[0].sky);
  match.play.DayPart.Set(DayPart::Night);
  scene.Frames(match, 10);  // 1 s of the 2 s blend
  // Halfway from Day to Night the red channel is about 35.5 of 255; the tolerance of 0.02 is about
  // 5 of 255.
  const auto mid = Platform::Color::Lerp(cases[0].sky, cases[2].sky, 0.5f);
  EXPECT_NEAR(registry.SkyColor.r, mid.r, 0.02f);
  EXPECT_NEAR(registry.SkyColor.b, mid.b, 0.02f);
  // Makes 21 frames, or 2.1 s, which is past the end of the blend, so the colour can be compared
  // exactly.
  scene.Frames(match, 11);
  EXPECT_EQ(registry.SkyColor, cases[2].sky);
  EXPECT_LT(scene.lights.MainLight().Intensity, LightManager::GroupOf(DayPart::Day).MainIntensity);

  scene.lights.Quality = DisplayingQuality::High;
  // Binds the same match again after the change of quality, and the registry must then show the
  // new shadow setting.
  scene.lights.Bind(match.play);
  EXPECT_EQ(registry.Shadows, Platform::Render::ShadowQuality::High);
}

}  // namespace
}  // namespace MapSceneTests
