// The camera rig, tap selection through the window's input path (and what a tutorial step holds),
// and the day-part lighting.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "SceneFixture.h"
#include "map_scene/CinematicCamera.h"
#include "match_client/CameraCinematic.h"
#include "match_client/InitCorePlayLogic.h"
#include "match_client/Selection.h"
#include "model/state/city/City.h"
#include "model/state/city/CityExtension.h"
#include "platform_ui/Canvas.h"
#include "platform_ui/Image.h"
#include "platform_ui/RectTransform.h"
#include "model/enums/GameTypeEnum.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/player/Player.h"
#include "platform_render/SceneRegistry.h"

namespace MapSceneTests {
namespace {

using Torvane::MatchClient::CorePlayState;
using Torvane::MatchClient::DayPart;
using Torvane::MatchClient::MapEventType;

TEST(CameraRig, PinchStepsAndTheZeroDistancePinch) {
  const Vector3 o{0, 0, 0};
  EXPECT_FLOAT_EQ(*CameraNavigation::PinchStep({4, 0, 0}, o, {2, 0, 0}, o), 2.0f);
  EXPECT_FLOAT_EQ(*CameraNavigation::PinchStep({0, 0, 1}, o, {0, 0, 4}, o), 0.25f);
  // Two fingers that started on one point give no step (and no NaN camera).
  EXPECT_FALSE(CameraNavigation::PinchStep({4, 0, 0}, o, o, o).has_value());
  EXPECT_FALSE(CameraNavigation::PinchStep({4, 0, 0}, o, {1e-5f, 0, 0}, o).has_value());
}

TEST(CameraRig, TheStartShowsTilesLargeAndTheClosestZoomOneUnitsModel) {
  // A tile's side on a 1280 x 720 screen, measured across the tile under the pivot: large
  // enough at the start for the figures on it to read apart, and at the closest zoom large
  // enough to look at one figure (about three fifths of a side tall).
  SceneMatch match(SmallState(20, 20), SmallUser());
  SceneWindow scene(1280, 720);
  scene.Bind(match.play);
  auto& cam = scene.camera;
  const ZoomConfig& c = cam.GetActiveZoomConfig();
  const auto side = [&cam, &scene] {
    const Vector3 p = cam.GetTransform().Position();
    const float size = scene.map.mapDimension.PrefabSize;
    const auto camera = cam.CurrentCamera();
    const Vector3 a = camera.WorldToScreenPoint({p.x - size / 2, 0, p.z});
    const Vector3 b = camera.WorldToScreenPoint({p.x + size / 2, 0, p.z});
    return b.x - a.x;
  };
  const float start = side();
  EXPECT_GT(start, 100) << "at the start";
  EXPECT_NEAR(c.ZoomAtLevel(Torvane::MatchClient::CameraCinematic::ZOOM_DEFAULT), cam.GetZoom(), 1e-3f)
      << "a zoom back after a battle returns to the start view";
  EXPECT_NEAR(c.LevelOfZoom(c.ZoomAtLevel(0.8f)), 0.8f, 1e-5f);
  EXPECT_LT(start, 200) << "at the start: the board around the capital stays in view";
  cam.SetZoom(c.MaxZoom, c.MaxZoom / cam.GetZoom());
  EXPECT_GT(side(), 400) << "at the closest zoom";
  cam.SetZoom(c.MinZoom, c.MinZoom / cam.GetZoom());
  EXPECT_LT(side(), 40) << "at the farthest zoom the whole board is in view";
}

TEST(CameraRig, ZoomPitchesAndMovesStayOverTheMap) {
  SceneMatch match(SmallState(10, 10), SmallUser());
  SceneWindow scene(320, 240);
  scene.Bind(match.play);
  auto& cam = scene.camera;
  const ZoomConfig& c = cam.GetActiveZoomConfig();
  EXPECT_FLOAT_EQ(cam.GetZoom(), c.MinZoom + (c.MaxZoom - c.MinZoom) * cam.StartZoomKof);
  const float far = Vector3::Distance(cam.CurrentCamera().Position, cam.GetTransform().Position());
  EXPECT_NEAR(far, cam.startCameraPos.Magnitude(), 1e-3f);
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
  EXPECT_NEAR(cam.GetTransform().Position().x, 5, 1e-4f);
  int shifts = 0;
  match.play.ScrollMapEvent.AddListener([&](const Torvane::MatchClient::CameraShift&) { ++shifts; });
  cam.MoveCamera({1, 0, 0}, false);
  EXPECT_EQ(shifts, 1);
}

// A small match in a window, in its planning phase, where taps select tiles.
struct PlanningScene {
  SceneMatch match;
  SceneWindow scene;
  explicit PlanningScene(std::shared_ptr<GameState> state) : match(std::move(state), SmallUser()), scene(320, 240) {
    scene.Bind(match.play);
    match.FireInit();
    scene.Settle(match);
    match.play.State.Set(CorePlayState::PlaningPhase);
  }
  // A press and release through the window at the screen point of a world point.
  void Tap(const Vector3& world) {
    const Vector3 p = scene.camera.CurrentCamera().WorldToScreenPoint(world);
    const Platform::Vector2 at{p.x, p.y};
    scene.window.PostPointerMove(at);
    scene.window.PostButton(0, true, at);
    scene.Frames(match, 1);
    scene.window.PostButton(0, false, at);
    scene.Frames(match, 1);
  }
};

TEST(TapSelection, ATapOnATileSelectsItThroughTheWindow) {
  PlanningScene planning(SmallState(8, 6));
  auto& match = planning.match;
  auto& scene = planning.scene;
  std::vector<Tile> pressed;
  match.play.MapEvents.AddListener([&](const MapEventType& type, const std::any& payload) {
    if (type == MapEventType::SelectTile) pressed.push_back(std::any_cast<Tile>(payload));
  });
  auto screenOf = [&](const Tile& t) {
    const Vector3 p = scene.camera.CurrentCamera().WorldToScreenPoint(
        {scene.map.mapDimension.GetTilePosX(t.X), 0, scene.map.mapDimension.GetTilePosY(t.Y)});
    return Platform::Vector2{p.x, p.y};
  };
  auto tap = [&](const Tile& t) {
    planning.Tap({scene.map.mapDimension.GetTilePosX(t.X), 0, scene.map.mapDimension.GetTilePosY(t.Y)});
  };
  for (const Tile t : {Tile(2, 3), Tile(5, 1), Tile(0, 0)}) {
    SCOPED_TRACE(t.ToString());
    tap(t);
    EXPECT_EQ(match.play.Selection->SelectedTile.Get(), t);
    ASSERT_NE(scene.map.selectedTileIndicator->Marker(), nullptr);
    EXPECT_TRUE(scene.map.selectedTileIndicator->Marker()->ActiveInHierarchy());
    const Vector3 m = scene.map.selectedTileIndicator->Marker()->GetTransform().Position();
    EXPECT_EQ(scene.map.mapDimension.TileAt(m.x, m.z), t);
    EXPECT_EQ(pressed.back(), t) << "the press is announced for the layers' feedback";
  }
  // A second tap on the selected tile clears the selection and hides the marker.
  tap(Tile(0, 0));
  EXPECT_EQ(match.play.Selection->SelectedTile.Get(), Tile::None);
  EXPECT_FALSE(scene.map.selectedTileIndicator->Marker()->ActiveInHierarchy());
  // A drag is not a tap.
  const auto from = screenOf(Tile(3, 3));
  scene.window.PostButton(0, true, from);
  scene.Frames(match, 1);
  scene.window.PostPointerMove({from.x + 60, from.y});
  scene.Frames(match, 1);
  scene.window.PostButton(0, false, {from.x + 60, from.y});
  scene.Frames(match, 1);
  EXPECT_EQ(match.play.Selection->SelectedTile.Get(), Tile::None);
  // While a tutorial step awaits one tile, a tap elsewhere selects nothing; the awaited tile is
  // selected, and a second tap on it still clears it.
  match.tutorial.tile = Tile(2, 3);
  tap(Tile(5, 1));
  EXPECT_EQ(match.play.Selection->SelectedTile.Get(), Tile::None);
  tap(Tile(2, 3));
  EXPECT_EQ(match.play.Selection->SelectedTile.Get(), Tile(2, 3));
  tap(Tile(0, 0));
  EXPECT_EQ(match.play.Selection->SelectedTile.Get(), Tile(2, 3)) << "a held tap leaves the selection as it is";
  tap(Tile(2, 3));
  EXPECT_EQ(match.play.Selection->SelectedTile.Get(), Tile::None);
  match.tutorial.tile.reset();
  // Outside the phases that allow it nothing is selected.
  match.play.State.Set(CorePlayState::MovePhase);
  tap(Tile(4, 2));
  EXPECT_EQ(match.play.Selection->SelectedTile.Get(), Tile::None);
}

// A hill stands raised: a tap on its drawn top selects the hill, not the tile behind it whose
// ground the tap's ray reaches; a tile in front of it and a flat tile away from it still take
// taps on their ground.
TEST(TapSelection, ATapOnAHillsTopSelectsTheHill) {
  auto state = SmallState(8, 6);
  const Tile hill(3, 3);
  auto& cell = *state->Map->MapCells.Get(hill.X, hill.Y);
  cell.Height = 1;
  cell.EnviromentResourceType = Torvane::CommonsEntity::Map::EnviromentResourceTypeEnum::Hill;
  PlanningScene planning(state);
  const auto& dim = planning.scene.map.mapDimension;
  auto tapAt = [&](const Vector3& world) {
    planning.Tap(world);
    const Tile picked = planning.match.play.Selection->SelectedTile.Get();
    if (picked != Tile::None) planning.Tap(world);  // let go of it for the next tap
    return picked;
  };
  const auto ground = [&](const Tile& t) { return Vector3{dim.GetTilePosX(t.X), 0, dim.GetTilePosY(t.Y)}; };
  // The neighbour on the camera's side of the hill.
  const Vector3 eye = planning.scene.camera.CurrentCamera().Position;
  const Tile near = std::fabs(dim.GetTilePosY(2) - eye.z) < std::fabs(dim.GetTilePosY(4) - eye.z) ? Tile(3, 2) : Tile(3, 4);
  ASSERT_GT(dim.GetTilePosition(hill.X, hill.Y).y, 1.0f);
  EXPECT_EQ(tapAt(dim.GetTilePosition(hill.X, hill.Y)), hill);
  EXPECT_EQ(tapAt(ground(near)), near);
  EXPECT_EQ(tapAt(ground(Tile(6, 1))), Tile(6, 1));
}

// A seeded match after `turns` turns in a window with the scripted camera bound; `Start`
// starts it as the game does (the camera queue plays only in a started match).
struct StartedScene {
  PlayedMatch played;
  SceneMatch match;
  SceneWindow scene;
  CinematicCamera& cinematic;
  StartedScene(int turns, int width, int height)
      : played(Played(11, 30, turns)),
        match(played.State, played.User),
        scene(width, height),
        cinematic(scene.engine.CreateObject<CinematicCamera>("CameraCinematic")) {
    scene.Bind(match.play);
    cinematic.Bind(match.play, scene.map.mapDimension, scene.camera);
  }
  void Start() {
    match.play.StartGame(played.User, match.play.GameState, match.transport);
    match.play.InitLogic->GameViewShown();
    scene.Settle(match);
  }
};

// Input the interface, a stopped match or a scripted camera move holds never reaches the map:
// no drag, no wheel zoom, no press feedback, no tap. Scripted flights are not the player's
// moves: the rig reports none of them.
TEST(MapInput, TheInterfaceAStoppedMatchAndAScriptedMoveHoldTheMap) {
  StartedScene started(3, 320, 240);
  auto& match = started.match;
  auto& scene = started.scene;
  auto& cinematic = started.cinematic;
  started.Start();
  match.play.Playing.Set(true);
  match.play.State.Set(CorePlayState::PlaningPhase);
  // A panel over the whole screen, shown by one case.
  auto& canvas = scene.engine.CreateObject<Platform::UI::Canvas>("Hud");
  auto& panel = scene.engine.NewObject("Panel", &canvas.GetTransform());
  panel.AddComponent<Platform::UI::RectTransform>().SetSizeDelta({4000, 4000});
  panel.AddComponent<Platform::UI::Image>();
  panel.SetActive(false);
  int presses = 0;
  match.play.MapEvents.AddListener([&](const MapEventType& type, const std::any&) { presses += type == MapEventType::SelectTile; });
  std::vector<CameraEventType> reported;
  scene.camera.OnCameraEvent = [&](CameraEventType type, Vector3) { reported.push_back(type); };
  const Platform::Vector2 at{150, 130};
  // A drag, a wheel notch and a tap, as the window gets them.
  auto input = [&] {
    scene.window.PostPointerMove(at);
    scene.window.PostButton(0, true, at);
    scene.Frames(match, 1);
    for (int i = 1; i <= 3; ++i) {
      scene.window.PostPointerMove({at.x + 15.0f * static_cast<float>(i), at.y});
      scene.Frames(match, 1);
    }
    scene.window.PostButton(0, false, {at.x + 45, at.y});
    scene.Frames(match, 1);
    scene.window.PostWheel(1);
    scene.Frames(match, 1);
    scene.window.PostPointerMove(at);
    scene.window.PostButton(0, true, at);
    scene.Frames(match, 1);
    scene.window.PostButton(0, false, at);
    scene.Frames(match, 1);
  };
  auto pivot = [&] { return scene.camera.GetTransform().Position(); };
  // Frames until the glide of the last drag has run out (it goes on under every hold).
  auto glideOut = [&] {
    for (int i = 0; i < 600; ++i) {
      const Vector3 was = pivot();
      scene.Frames(match, 1);
      if (Vector3::Distance(pivot(), was) == 0) return;
    }
    ADD_FAILURE() << "the glide does not stop";
  };

  // Free, the input reaches the map.
  Vector3 before = pivot();
  float zoom = scene.camera.GetZoom();
  input();
  EXPECT_GT(Vector3::Distance(pivot(), before), 1.0f);
  EXPECT_NE(scene.camera.GetZoom(), zoom);
  EXPECT_EQ(presses, 2);
  EXPECT_NE(match.play.Selection->SelectedTile.Get(), Tile::None);
  match.play.Selection->SelectedTile.Set(Tile::None);
  glideOut();

  struct Case {
    const char* name;
    std::function<void(bool)> hold;
    bool holdsTaps;
  };
  const Case cases[] = {
      {"a panel over the map", [&](bool on) { panel.SetActive(on); }, true},
      {"a stopped match", [&](bool on) { match.play.Playing.Set(!on); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.hold(true);
    scene.Frames(match, 1);
    before = pivot();
    zoom = scene.camera.GetZoom();
    presses = 0;
    input();
    EXPECT_LT(Vector3::Distance(pivot(), before), 1e-4f);
    EXPECT_EQ(scene.camera.GetZoom(), zoom);
    if (c.holdsTaps) {
      EXPECT_EQ(presses, 0) << "no press feedback through the panel";
      EXPECT_EQ(match.play.Selection->SelectedTile.Get(), Tile::None);
    }
    c.hold(false);
    match.play.Selection->SelectedTile.Set(Tile::None);
    glideOut();
  }

  // A long scripted flight: the player's drag and wheel wait, and the flight itself is not
  // reported as a move of the player's.
  reported.clear();
  match.play.CameraCinematic->AddCameraMovement(Tile(1, 1), nullptr, 10, 0, Torvane::MatchClient::CameraEase::OutQuad);
  scene.Frames(match, 2);
  ASSERT_TRUE(cinematic.IsAnimation());
  ASSERT_TRUE(cinematic.Flying());
  zoom = scene.camera.GetZoom();
  const Vector3 flying = pivot();
  input();
  ASSERT_TRUE(cinematic.IsAnimation());
  EXPECT_EQ(scene.camera.GetZoom(), zoom);
  const Vector3 target{scene.map.mapDimension.GetTilePosX(1), 0, scene.map.mapDimension.GetTilePosY(1) + cinematic.lookOffsetZ};
  EXPECT_LT(Vector3::Distance(pivot(), target), Vector3::Distance(flying, target)) << "the flight goes on, the drag is not seen";
  EXPECT_TRUE(reported.empty()) << reported.size() << " camera events of the player's";
}

// The match opens with the camera on the player's capital: the loading screen's jump places
// the rig at once, so the capital stands at the middle of the screen when the map is shown.
TEST(MapSceneScreens, TheMatchOpensOnTheCapital) {
  StartedScene started(4, 640, 360);
  auto& match = started.match;
  auto& scene = started.scene;
  const auto capital = Torvane::CommonsEntity::CoreGame::PlayersCitiesManagment::GetCapitalCity(match.play.UserPlayer());
  ASSERT_FALSE(Torvane::CommonsEntity::CoreGame::CityExtension::IsNull(capital));
  started.Start();
  const Tile at = capital->Position;
  const Vector3 p = scene.camera.CurrentCamera().WorldToScreenPoint(scene.map.mapDimension.GetTilePosition(at.X, at.Y));
  EXPECT_NEAR(p.x, 320, 640 * 0.1f);
  EXPECT_NEAR(p.y, 180, 360 * 0.15f);
  scene.ExpectMatchesStored("opens_on_the_capital");
}

// After a played-back phase the rig comes back to where the player left it at the end of the
// planning, once the playback's flights have run out; not in the first turn.
TEST(CinematicCamera, TheRigReturnsToWhereThePlayerLeftItAfterThePlayback) {
  using Torvane::CommonsEntity::CoreGame::PhaseBattleEnum;
  for (const bool firstTurn : {false, true}) {
    SCOPED_TRACE(firstTurn);
    StartedScene started(3, 320, 240);
    auto& match = started.match;
    auto& scene = started.scene;
    started.Start();
    auto& state = *match.play.GameState;
    state.GameInfo->RoundOnBeginGame = state.TurnInfo->TurnNumber - (firstTurn ? 0 : 1);
    state.PhaseData->Phase = PhaseBattleEnum::Planning;
    match.play.State.Set(CorePlayState::PlaningPhase);
    const auto& d = scene.map.mapDimension;
    // The player drags to a place of their own.
    scene.camera.MoveCameraToPoint(d.GetTilePosX(12), d.GetTilePosY(12) + started.cinematic.lookOffsetZ);
    const Vector3 left = scene.camera.GetTransform().Position();
    state.PhaseData->Phase = PhaseBattleEnum::MoveAndSync;
    match.play.State.Set(CorePlayState::MovePhase);
    // The playback flies elsewhere, and its last flight is still under way when the planning begins.
    match.play.CameraCinematic->AddCameraMovement(Tile(3, 4), nullptr, 0.5f, 0, Torvane::MatchClient::CameraEase::OutQuad);
    match.play.CameraCinematic->AddCameraMovement(Tile(25, 3), nullptr, 1.0f, 0, Torvane::MatchClient::CameraEase::OutQuad);
    scene.Frames(match, 8);
    state.PhaseData->Phase = PhaseBattleEnum::Planning;
    match.play.State.Set(CorePlayState::PlaningPhase);
    scene.Frames(match, 1);
    EXPECT_TRUE(started.cinematic.IsAnimation());
    for (int i = 0; i < 60 && started.cinematic.IsAnimation(); ++i) scene.Frames(match, 1);
    scene.Frames(match, 2);
    const Vector3 now = scene.camera.GetTransform().Position();
    const Vector3 flown{d.GetTilePosX(25), now.y, d.GetTilePosY(3) + started.cinematic.lookOffsetZ};
    if (firstTurn) {
      EXPECT_LT(Vector3::Distance(now, flown), 1e-2f) << "the first turn leaves the camera where the playback took it";
    } else {
      EXPECT_LT(Vector3::Distance(now, left), 1e-2f) << "back where the player left it";
    }
  }
}

TEST(DayPartLighting, PartsBlendToTheirLookAndQualitySetsShadows) {
  constexpr auto rgb = [](int r, int g, int b) {
    return Platform::Color{static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
  };
  struct Case {
    DayPart part;
    Platform::Color sky, cloud;
  };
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
  scene.lights.Quality = DisplayingQuality::Low;
  scene.Bind(match.play);
  EXPECT_EQ(registry.Shadows, Platform::Render::ShadowQuality::Off);
  EXPECT_EQ(registry.SkyColor, cases[0].sky);
  match.play.DayPart.Set(DayPart::Night);
  scene.Frames(match, 10);  // 1 s of the 2 s blend
  const auto mid = Platform::Color::Lerp(cases[0].sky, cases[2].sky, 0.5f);
  EXPECT_NEAR(registry.SkyColor.r, mid.r, 0.02f);
  EXPECT_NEAR(registry.SkyColor.b, mid.b, 0.02f);
  scene.Frames(match, 11);
  EXPECT_EQ(registry.SkyColor, cases[2].sky);
  EXPECT_LT(scene.lights.MainLight().Intensity, LightManager::GroupOf(DayPart::Day).MainIntensity);

  scene.lights.Quality = DisplayingQuality::High;
  scene.lights.Bind(match.play);
  EXPECT_EQ(registry.Shadows, Platform::Render::ShadowQuality::High);
  EXPECT_FALSE(scene.lights.IsRaid());
}

// The scene's grade follows the day part's volume; the quality picks the group and the
// smoothing: Low none of either, the others FXAA and their group; a raid takes its own groups.
TEST(DayPartLighting, TheGradeBlendsToThePartsVolumeOfTheQualitysGroup) {
  using Platform::Render::AntiAliasing;
  using Platform::Render::ColourGrade;
  struct Case {
    DisplayingQuality quality;
    bool raid;
    AntiAliasing smoothing;
  };
  const Case cases[] = {{DisplayingQuality::Low, false, AntiAliasing::None},
                        {DisplayingQuality::Medium, false, AntiAliasing::Fxaa},
                        {DisplayingQuality::Ultra, false, AntiAliasing::Fxaa},
                        {DisplayingQuality::High, true, AntiAliasing::Fxaa}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.quality) * 10 + (c.raid ? 1 : 0));
    SceneMatch match(SmallState(4, 4), SmallUser());
    if (c.raid) match.play.GameState->GameInfo->TypeGame = Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum::AttackLand;
    SceneWindow scene(320, 240);
    auto& registry = scene.engine.System<Platform::Render::SceneRegistry>();
    scene.lights.Quality = c.quality;
    match.play.DayPart.Set(DayPart::Sunrise);
    scene.Bind(match.play);
    const auto& group = (c.raid ? scene.lights.raidGroups : scene.lights.normalGroups)[static_cast<std::size_t>(c.quality)];
    EXPECT_EQ(registry.AntiAlias, c.smoothing);
    EXPECT_EQ(registry.Grade, group.Sunset.value_or(ColourGrade{})) << "sunrise takes the sunset's volume at once";
    match.play.DayPart.Set(DayPart::Night);
    scene.Frames(match, 10);  // half the blend
    const ColourGrade night = group.Night.value_or(ColourGrade{}), sunset = group.Sunset.value_or(ColourGrade{});
    EXPECT_NEAR(registry.Grade.Amount, (night.Amount + sunset.Amount) / 2, 0.01f);
    scene.Frames(match, 11);
    EXPECT_EQ(registry.Grade, night);
    EXPECT_EQ(c.quality == DisplayingQuality::Low, night.IsIdentity());
    scene.lights.Unbind();
    EXPECT_TRUE(registry.Grade.IsIdentity()) << "the next scene is drawn as it is";
    EXPECT_EQ(registry.AntiAlias, AntiAliasing::None);
  }
}

// The player's graphics quality setting, read at each bind, decides the map's quality: Low
// draws no smoothing and no shadows; a change shows from the next bind.
TEST(DayPartLighting, TheBindTakesThePlayersGraphicsQualitySetting) {
  using Platform::Render::AntiAliasing;
  SceneMatch match(SmallState(4, 4), SmallUser());
  SceneWindow scene(320, 240);
  auto& registry = scene.engine.System<Platform::Render::SceneRegistry>();
  scene.lights.Quality = DisplayingQuality::Ultra;
  match.graphicsQuality = static_cast<std::int32_t>(DisplayingQuality::Low);
  scene.Bind(match.play);
  EXPECT_EQ(scene.lights.Quality, DisplayingQuality::Low);
  EXPECT_EQ(registry.AntiAlias, AntiAliasing::None);
  EXPECT_EQ(registry.Shadows, Platform::Render::ShadowQuality::Off);
  match.graphicsQuality = static_cast<std::int32_t>(DisplayingQuality::High);
  EXPECT_EQ(registry.AntiAlias, AntiAliasing::None) << "not before the next bind";
  scene.lights.Unbind();
  scene.lights.Bind(match.play);
  EXPECT_EQ(registry.AntiAlias, AntiAliasing::Fxaa);
  EXPECT_EQ(registry.Shadows, Platform::Render::ShadowQuality::High);
}

// A group without a night volume: going to night takes the day and sunset weights down and
// leaves the missing one out; going back to day blends the day volume in. A quality out of the
// range has no group.
TEST(DayPartLighting, AMissingVolumeIsLeftOutAndAnUnknownQualityHasNoGroup) {
  SceneMatch match(SmallState(4, 4), SmallUser());
  SceneWindow scene(320, 240);
  auto& registry = scene.engine.System<Platform::Render::SceneRegistry>();
  const Platform::Render::ColourGrade day{{1, 0.9f, 0.8f, 1}, 0.2f};
  scene.lights.normalGroups[1] = {day, Platform::Render::ColourGrade{{1, 0.5f, 0, 1}, 0.4f}, std::nullopt};
  match.play.DayPart.Set(DayPart::Sunset);
  scene.Bind(match.play);
  EXPECT_EQ(scene.lights.Weights(), (std::array<float, 3>{0, 1, 0}));
  match.play.DayPart.Set(DayPart::Night);
  scene.Frames(match, 21);
  EXPECT_EQ(scene.lights.Weights(), (std::array<float, 3>{0, 0, 0}));
  EXPECT_TRUE(registry.Grade.IsIdentity());
  match.play.DayPart.Set(DayPart::Day);
  scene.Frames(match, 21);
  EXPECT_EQ(registry.Grade, day);

  scene.lights.Quality = static_cast<DisplayingQuality>(7);
  try {
    scene.lights.Bind(match.play);
    ADD_FAILURE() << "bound with no group";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unknown PostProcessing light group selected");
  }
}

// A raid on a land takes the raid's lights under the normal sky, at every day part.
TEST(DayPartLighting, ARaidHasLightsOfItsOwnUnderTheSameSky) {
  for (const DayPart part : {DayPart::Day, DayPart::Sunset, DayPart::Night, DayPart::Sunrise}) {
    const auto normal = LightManager::GroupOf(part), raid = LightManager::GroupOf(part, true);
    EXPECT_NE(raid.Main, normal.Main);
    EXPECT_EQ(raid.Sky, normal.Sky);
    EXPECT_EQ(raid.Cloud, normal.Cloud);
  }
  SceneMatch match(SmallState(4, 4), SmallUser());
  match.play.GameState->GameInfo->TypeGame = Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum::AttackLand;
  SceneWindow scene(320, 240);
  scene.Bind(match.play);
  EXPECT_TRUE(scene.lights.IsRaid());
  const auto raidDay = LightManager::GroupOf(DayPart::Day, true);
  EXPECT_EQ(scene.lights.MainLight().Colour, raidDay.Main);
  EXPECT_EQ(scene.engine.System<Platform::Render::SceneRegistry>().SkyColor, raidDay.Sky);
  match.play.DayPart.Set(DayPart::Night);
  scene.Frames(match, 25);
  EXPECT_EQ(scene.lights.MainLight().Colour, LightManager::GroupOf(DayPart::Night, true).Main);
}

}  // namespace
}  // namespace MapSceneTests
