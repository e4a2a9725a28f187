// What the layers put on the map and how they answer map events: terrain, resources,
// environment, roads, fog clouds and borders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "match_client/InitCorePlayLogic.h"
#include "match_client/Selection.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "platform_render/MeshRenderer.h"
#include "platform_render/ParticleEffect.h"
#include "model/state/TileSet.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "platform/Quaternion.h"

namespace MapSceneTests {
namespace {

using Torvane::CommonsEntity::CoreGame::TileSet;
using Torvane::CommonsEntity::Map::EnviromentResourceTypeEnum;
using Torvane::CommonsEntity::Map::ResourceTypeEnum;
using Torvane::MatchClient::MapEventType;

float Yaw(const Platform::SceneObject& o) {
  const float y = std::round(o.GetTransform().LocalEulerAngles().y);
  return y == 360 ? 0 : y;
}

// The layers hear every match event in bind order: the units before the roads and the unit
// markers, the route and the highlights after the projectiles.
TEST(MapLayers, BindInTheirFixedOrder) {
  HeadlessScene s(SmallState(4, 4), SmallUser());
  std::vector<std::string> names;
  for (const MapLayer* layer : s.map.Layers()) names.push_back(layer->Object().Name());
  const std::vector<std::string> order{"Terrain",      "Resources",         "EnvResources", "Decorations",      "Cities",
                                       "Borders",      "Fog",               "SelectedTile", "Buildings",        "Units",
                                       "Roads",        "UnitActionMarkers", "Projectiles",  "UnitPaths",        "Highlights",
                                       "TileActionMarkers", "BattleLockMarkers", "MapActionMarkers"};
  EXPECT_EQ(names, order);
}

TEST(TerrainLayer, TilesSkirtsGridAndOutOfSight) {
  auto state = SmallState(3, 2);
  HeadlessScene s(state);
  s.Cell(2, 1).TerrainTypeCell = TerrainTypeEnum::DeepWater;
  s.Cell(0, 1).TerrainTypeCell = TerrainTypeEnum::ShallowWater;
  s.Cell(1, 0).TerrainTypeCell = TerrainTypeEnum::Void;
  s.Cell(1, 1).Height = 2;
  s.Build();
  auto& terrain = *s.map.terrainView;
  EXPECT_EQ(terrain.MeshAt(1, 0), nullptr);
  ASSERT_NE(terrain.GridAt(Tile(1, 0)), nullptr) << "a void tile still has its grid cell";
  EXPECT_EQ(terrain.MeshAt(2, 1)->Name(), "Water_2_1");
  EXPECT_EQ(terrain.MeshAt(0, 0)->Name(), "Tile_0_0");
  EXPECT_FLOAT_EQ(terrain.MeshAt(1, 1)->GetTransform().Position().y, 1.5f);
  // Skirts: the corner water tile has both, a last-row water tile one, land none.
  EXPECT_EQ(terrain.SideCount(Tile(2, 1)), 2);
  EXPECT_EQ(terrain.SideCount(Tile(0, 1)), 1);
  EXPECT_EQ(terrain.SideCount(Tile(1, 1)), 0);

  // Slab sides only where a side stands above its neighbour, as deep as the drop: to the
  // slab's bottom at the map's edge and beside a void tile, 0.1 from land down to water.
  using Drops = std::map<float, float>;  // yaw (0: the -z side, 90: -x, 180: +z, 270: +x) -> drop
  auto drops = [&](const Tile& t) {
    Drops out;
    for (auto* side : terrain.SlabSidesAt(t)) out[Yaw(*side)] = side->GetTransform().LocalScale().y;
    return out;
  };
  auto expectDrops = [&](const Tile& t, const Drops& want) {
    const Drops got = drops(t);
    ASSERT_EQ(got.size(), want.size()) << t.ToString();
    for (const auto& [yaw, drop] : want) EXPECT_NEAR(got.at(yaw), drop, 1e-4) << t.ToString() << " side " << yaw;
  };
  expectDrops(Tile(1, 1), {{0, 2.4f}, {90, 1.6f}, {180, 2.4f}, {270, 1.6f}});
  expectDrops(Tile(0, 0), {{0, 2.4f}, {90, 2.4f}, {180, 0.1f}, {270, 2.4f}});
  expectDrops(Tile(0, 1), {{90, 2.4f}, {180, 2.4f}});

  TileSet dark;
  dark.Add(Tile(0, 0));
  dark.Add(Tile(2, 1));
  dark.Add(Tile(1, 0));  // no model: skipped
  s.Fire(MapEventType::BlackOutTiles, std::any(dark));
  // Out of sight: the darker palette.
  auto palette = [&](int x, int y) {
    return terrain.MeshAt(x, y)->GetComponent<Platform::Render::MeshRenderer>()->Material.GetTexture(Platform::Render::Material::MainTexture);
  };
  auto model = [&](int x, int y) { return HeadlessScene::Model(*terrain.MeshAt(x, y)); };
  EXPECT_EQ(palette(0, 0), MapKit::DarkPalette);
  EXPECT_EQ(palette(2, 1), MapKit::DarkPalette);
  EXPECT_EQ(palette(1, 1), MapKit::Palette);

  // Back in sight: rebuilt with the model's own look, one grid cell, no duplicate.
  s.Cell(0, 0).TerrainTypeCell = TerrainTypeEnum::Desert;
  TileSet changed;
  changed.Add(Tile(0, 0));
  s.Fire(MapEventType::ChangeTerrain, std::any(changed));
  s.Frames(1);
  EXPECT_EQ(model(0, 0), MapKit::Terrain(TerrainTypeEnum::Desert, true));
  EXPECT_EQ(palette(0, 0), MapKit::Palette);
  int grids = 0;
  for (auto* c : terrain.Root().Children()) grids += c->Object().Name() == "Grid_0_0" && !c->Object().PendingDestroy();
  EXPECT_EQ(grids, 1);
  // The water beside it turned to land: the neighbours' sides follow the new top.
  s.Cell(0, 1).TerrainTypeCell = TerrainTypeEnum::Grassland;
  TileSet filled;
  filled.Add(Tile(0, 1));
  s.Fire(MapEventType::ChangeTerrain, std::any(filled));
  s.Frames(1);
  expectDrops(Tile(0, 0), {{0, 2.4f}, {90, 2.4f}, {270, 2.4f}});
  expectDrops(Tile(1, 1), {{0, 2.4f}, {90, 1.5f}, {180, 2.4f}, {270, 1.6f}});

  s.Fire(MapEventType::StartTerraformingTile, std::any(Tile(1, 1)));
  s.Fire(MapEventType::StartTerraformingTile, std::any(Tile(1, 1)));
  EXPECT_TRUE(terrain.HasTerraforming(Tile(1, 1)));
  int marks = 0;
  for (auto* c : terrain.MeshAt(1, 1)->GetTransform().Children()) marks += c->Object().Name().starts_with("Terratorm_");
  EXPECT_EQ(marks, 1);
  s.Fire(MapEventType::CanceledTerraformingTile, std::any(Tile(1, 1)));
  EXPECT_FALSE(terrain.HasTerraforming(Tile(1, 1)));
}

// Buildings: the model by kind and by what stands on the tile, rising and sinking, smoke while
// one is destroyed, a captured city's buildings recoloured or removed, the selected one pulsing.
TEST(BuildingsLayer, ModelsRiseSinkSmokeChangeOwnerAndPulse) {
  using Torvane::CommonsEntity::CoreGame::Building;
  using Torvane::CommonsEntity::CoreGame::City;
  using Torvane::CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
  auto state = SmallState(4, 2);
  auto enemy = std::make_shared<Player>();
  enemy->Id = PlayerId("0B0B");
  enemy->Index = 1;
  state->Players.Set(enemy->Id, enemy);
  auto cityOf = [](Player& owner, Tile at) {
    auto city = std::make_shared<City>(at);
    city->PlayerId = owner.Id;
    owner.Cities.Add(city->Id(), city);
    return city;
  };
  auto add = [](City& city, BuildingTypeEnum type, Tile at) {
    auto b = std::make_shared<Building>();
    b->Id = Common::Guid::NewGuid();
    b->Position = at;
    b->TypeBuilding = type;
    b->PlayerId = city.PlayerId;
    b->CityId = city.Id();
    city.Buildings.Add(b->Id, b);
    return b;
  };
  auto home = cityOf(UserOf(*state), Tile(0, 0));
  auto far = cityOf(*enemy, Tile(3, 1));
  auto cabin = add(*home, BuildingTypeEnum::Cabin, Tile(1, 0));
  add(*home, BuildingTypeEnum::Mine, Tile(2, 0));
  add(*home, BuildingTypeEnum::Mine, Tile(3, 0));
  auto farm = add(*far, BuildingTypeEnum::Farm, Tile(2, 1));
  HeadlessScene s(state);
  s.Cell(1, 0).EnviromentResourceType = EnviromentResourceTypeEnum::GreatTree;
  s.Cell(2, 0).EnviromentResourceType = EnviromentResourceTypeEnum::Mountain;
  s.Cell(3, 0).EnviromentResourceType = EnviromentResourceTypeEnum::Hill;
  s.Build();
  auto& buildings = *s.map.buildingsRender;
  ASSERT_EQ(buildings.Count(), 4);
  EXPECT_EQ(HeadlessScene::Model(*buildings.ModelAt(Tile(1, 0))), MapKit::CabinOnTree());
  EXPECT_EQ(HeadlessScene::Model(*buildings.ModelAt(Tile(2, 0))), MapKit::MineOnMountain());
  EXPECT_EQ(HeadlessScene::Model(*buildings.ModelAt(Tile(3, 0))), MapKit::Building(BuildingTypeEnum::Mine));
  EXPECT_FLOAT_EQ(buildings.ModelAt(Tile(3, 0))->GetTransform().Position().y, 2);

  // A new fort rises from below to its tile with a burst; destroyed, it leaves both records at
  // once, so a new one on its tile can be made while it sinks.
  auto fort = add(*home, BuildingTypeEnum::Fort, Tile(0, 1));
  s.Fire(MapEventType::CreateBuilding, std::any(fort));
  ASSERT_NE(buildings.ModelAt(Tile(0, 1)), nullptr);
  EXPECT_FLOAT_EQ(buildings.ModelAt(Tile(0, 1))->GetTransform().Position().y, buildings.startYShift);
  EXPECT_EQ(HeadlessScene::Children(buildings, "Effect_0_1"), 1);
  s.Frames(10);
  EXPECT_NEAR(buildings.ModelAt(Tile(0, 1))->GetTransform().Position().y, 0, 1e-4);
  s.Fire(MapEventType::DestroyBuilding, std::any(fort));
  EXPECT_EQ(buildings.ModelAt(Tile(0, 1)), nullptr);
  s.Fire(MapEventType::CreateBuilding, std::any(fort));
  EXPECT_NE(buildings.ModelAt(Tile(0, 1)), nullptr);
  s.Frames(10);
  EXPECT_EQ(HeadlessScene::Children(buildings, "Building_0_1"), 1) << "the sunk one is gone";
  // A kind outside the table (past the last one, none, or negative) is refused.
  for (const int kind : {21, 0, -1}) {
    auto odd = add(*home, static_cast<BuildingTypeEnum>(kind), Tile(1, 1));
    EXPECT_THROW(s.Fire(MapEventType::SeenBuilding, std::any(odd)), std::runtime_error) << kind;
    home->Buildings.Remove(odd->Id);
  }

  // Smoke while the farm is being destroyed, under its model.
  s.Fire(MapEventType::StartedDestroyingBuilding, std::any(farm));
  auto smoke = buildings.ModelAt(Tile(2, 1))->GetTransform().Find("Effect_2_1");
  ASSERT_NE(smoke, nullptr);
  EXPECT_NE(smoke->Object().GetComponent<Platform::Render::ParticleEffect>(), nullptr);

  // Captured where the user sees it: the user's colour; captured out of sight: gone.
  auto tint = [&](const Tile& t) {
    return buildings.ModelAt(t)->GetComponent<Platform::Render::MeshRenderer>()->Material.GetColor(Platform::Render::Material::MainColor);
  };
  const Platform::Color enemyTint = tint(Tile(2, 1));
  far->PlayerId = SmallUser();
  s.Fire(MapEventType::FinishedCaptureCity, std::any(far));
  EXPECT_EQ(tint(Tile(2, 1)), tint(Tile(0, 1))) << "as the user's fort";
  EXPECT_NE(tint(Tile(2, 1)), enemyTint);
  UserOf(*state).VisibleTerritory.Remove(Tile(3, 1));
  far->PlayerId = enemy->Id;
  s.Fire(MapEventType::FinishedCaptureCity, std::any(far));
  EXPECT_EQ(buildings.ModelAt(Tile(2, 1)), nullptr);

  // The selected building pulses; selecting none does nothing.
  auto& selected = s.match.play.Selection->SelectedBuilding;
  auto scale = [&] { return buildings.ModelAt(Tile(1, 0))->GetTransform().LocalScale().x; };
  selected.Set(Building::None());
  EXPECT_FLOAT_EQ(scale(), 1);
  selected.Set(cabin);
  EXPECT_GT(scale(), 1.05f);
  s.Frames(5);
  EXPECT_NEAR(scale(), 1, 1e-4);
}

// Cities: a war banner and smoke while captured (once, again after a cancel), flames and no
// town when destroyed, a capture remade for the new owner only in sight, one pulse at a time.
TEST(CitiesLayer, CaptureDestructionAndPulse) {
  using Torvane::CommonsEntity::CoreGame::City;
  auto state = SmallState(4, 2);
  auto enemy = std::make_shared<Player>();
  enemy->Id = PlayerId("0B0B");
  enemy->Index = 1;
  enemy->Tribe = Torvane::CommonsEntity::CoreGame::TribesEnum::Persians;
  UserOf(*state).Tribe = Torvane::CommonsEntity::CoreGame::TribesEnum::Europeans;
  state->Players.Set(enemy->Id, enemy);
  auto home = std::make_shared<City>(Tile(0, 0));
  home->PlayerId = SmallUser();
  home->Level.Set(3);
  for (const Tile t : {Tile(0, 0), Tile(1, 0), Tile(0, 1)}) home->Territory.Add(t);
  UserOf(*state).Cities.Add(home->Id(), home);
  auto far = std::make_shared<City>(Tile(3, 1));
  far->PlayerId = enemy->Id;
  enemy->Cities.Add(far->Id(), far);
  HeadlessScene s(state);
  s.Build();
  auto& cities = *s.map.citiesRender;
  ASSERT_EQ(cities.Count(), 2);
  auto parts = [&](const Tile& t) { return cities.RenderAt(t)->PartCount(); };
  EXPECT_GT(parts(Tile(0, 0)), 4);

  for (int i = 0; i < 2; ++i) s.Fire(MapEventType::StartedCapturingCity, std::any(far));
  ASSERT_NE(cities.WarBannerAt(Tile(3, 1)), nullptr);
  ASSERT_NE(cities.SmokeAt(Tile(3, 1)), nullptr);
  EXPECT_EQ(cities.WarBannerAt(Tile(3, 1))->Name(), "WarBanner_3_1");
  int banners = 0;
  for (auto* c : cities.CityAt(Tile(3, 1))->GetTransform().Children()) banners += c->Object().Name() == "WarBanner_3_1";
  EXPECT_EQ(banners, 1);
  s.Fire(MapEventType::CanceledCaptureCity, std::any(far));
  EXPECT_EQ(cities.WarBannerAt(Tile(3, 1)), nullptr);
  EXPECT_EQ(cities.SmokeAt(Tile(3, 1)), nullptr);
  s.Fire(MapEventType::StartedCapturingCity, std::any(far));
  EXPECT_NE(cities.WarBannerAt(Tile(3, 1)), nullptr);

  s.Fire(MapEventType::FinishedDestroyCity, std::any(home));
  ASSERT_NE(cities.PillageAt(Tile(0, 0)), nullptr);
  EXPECT_EQ(cities.PillageAt(Tile(0, 0))->Name(), "CityPillagedEffect_0_0");
  EXPECT_NE(cities.SmokeAt(Tile(0, 0)), nullptr);
  EXPECT_EQ(parts(Tile(0, 0)), 0);
  s.Fire(MapEventType::CanceledDestroyCity, std::any(home));
  EXPECT_EQ(cities.PillageAt(Tile(0, 0)), nullptr);

  // Taken by the user in sight: remade for the new owner, without the capture's effects.
  far->PlayerId = SmallUser();
  s.Fire(MapEventType::FinishedCaptureCity, std::any(far));
  ASSERT_NE(cities.CityAt(Tile(3, 1)), nullptr);
  EXPECT_EQ(cities.WarBannerAt(Tile(3, 1)), nullptr);
  // Taken back out of sight: no model until it is seen again.
  UserOf(*state).VisibleTerritory.Remove(Tile(3, 1));
  far->PlayerId = enemy->Id;
  s.Fire(MapEventType::FinishedCaptureCity, std::any(far));
  EXPECT_EQ(cities.CityAt(Tile(3, 1)), nullptr);
  s.Fire(MapEventType::SeenCity, std::any(far));
  EXPECT_NE(cities.CityAt(Tile(3, 1)), nullptr);

  // A tap in the user's city's territory pulses it; a second tap during the pulse does not.
  auto scale = [&] { return cities.CityAt(Tile(0, 0))->GetTransform().LocalScale().x; };
  s.Fire(MapEventType::SelectTile, std::any(Tile(1, 0)));
  EXPECT_TRUE(cities.IsCityAnimate());
  const float pulsed = scale();
  EXPECT_GT(pulsed, 1.05f);
  s.Fire(MapEventType::SelectTile, std::any(Tile(0, 1)));
  EXPECT_FLOAT_EQ(scale(), pulsed);
  s.Frames(5);
  EXPECT_FALSE(cities.IsCityAnimate());
  EXPECT_NEAR(scale(), 1, 1e-4);
  s.Fire(MapEventType::SelectTile, std::any(Tile(3, 0)));  // outside every city of the user
  EXPECT_FALSE(cities.IsCityAnimate());
  // The city remade mid-pulse (taken in sight) kills the pulse; a later tap pulses again.
  s.Fire(MapEventType::SelectTile, std::any(Tile(1, 0)));
  ASSERT_TRUE(cities.IsCityAnimate());
  s.Fire(MapEventType::FinishedCaptureCity, std::any(home));
  s.Frames(2);
  EXPECT_FALSE(cities.IsCityAnimate());
  s.Fire(MapEventType::SelectTile, std::any(Tile(1, 0)));
  EXPECT_TRUE(cities.IsCityAnimate());
  s.Frames(5);

  // A capture of no city, or of one without a model, is an error.
  EXPECT_THROW(s.Fire(MapEventType::StartedCapturingCity, std::any(std::shared_ptr<City>())), std::runtime_error);
  auto unseen = std::make_shared<City>(Tile(2, 1));
  EXPECT_THROW(s.Fire(MapEventType::StartedCapturingCity, std::any(unseen)), std::runtime_error);
}

TEST(ContentLayers, ResourcesEnvironmentAndDecorations) {
  auto state = SmallState(4, 2);
  HeadlessScene s(state);
  s.Cell(0, 0).ResourceType = ResourceTypeEnum::Ruins;
  s.Cell(1, 0).EnviromentResourceType = EnviromentResourceTypeEnum::Forest;
  s.Cell(1, 0).ResourceType = ResourceTypeEnum::Animals;
  s.Cell(2, 0).EnviromentResourceType = EnviromentResourceTypeEnum::Forest;
  s.Cell(3, 0).EnviromentResourceType = EnviromentResourceTypeEnum::Hill;
  s.Cell(3, 0).ResourceType = ResourceTypeEnum::Mine;
  s.Cell(0, 1).TerrainTypeCell = TerrainTypeEnum::ShallowWater;
  s.Cell(0, 1).EnviromentResourceType = EnviromentResourceTypeEnum::Reefs;
  s.Cell(0, 1).DecorationId = 3;
  s.Cell(1, 1).DecorationId = 2;
  s.Cell(1, 1).DecorationAngle = 90;
  s.Build();
  auto& res = *s.map.resourcesView;
  auto& env = *s.map.envResourcesView;
  auto& deco = *s.map.decorationView;
  EXPECT_EQ(res.KindAt(0, 0), ResourceTypeEnum::Ruins);
  ASSERT_NE(res.GlowAt(0, 0), nullptr);
  EXPECT_EQ(res.MeshAt(0, 0)->Name(), "Res_0_0");
  // A forest with something on it leaves room: the clearing variant.
  EXPECT_NE(HeadlessScene::Model(*env.MeshAt(1, 0)).find("GrasslandForestWithBuildingTiles_"), std::string::npos);
  EXPECT_NE(HeadlessScene::Model(*env.MeshAt(2, 0)).find("GrasslandForests_"), std::string::npos);
  EXPECT_EQ(HeadlessScene::Model(*env.MeshAt(0, 1)), MapKit::Reefs());
  // The hill stands on the ground; the mine on it 2 higher.
  EXPECT_FLOAT_EQ(env.MeshAt(3, 0)->GetTransform().Position().y, 0);
  EXPECT_FLOAT_EQ(res.MeshAt(3, 0)->GetTransform().Position().y, 2);
  // Water decorations come from the tundra family; the angle turns the model.
  EXPECT_EQ(HeadlessScene::Model(*deco.MeshAt(0, 1)), MapKit::Decoration(TerrainFamily::Tundra, 2));
  EXPECT_EQ(Yaw(*deco.MeshAt(1, 1)), 90);

  // A ruins tile rebuilt keeps exactly one glow.
  TileSet again;
  again.Add(Tile(0, 0));
  s.Fire(MapEventType::ChangeTerrain, std::any(again));
  s.Frames(1);
  int glows = 0;
  for (auto* c : res.MeshAt(0, 0)->GetTransform().Children()) glows += c->Object().Name() == "RuinsGlow_0_0";
  EXPECT_EQ(glows, 1);

  // Exploring the ruins: the glow goes, the old model sinks away, the new resource stands at once.
  auto* ruins = res.MeshAt(0, 0);
  s.Cell(0, 0).ResourceType = ResourceTypeEnum::Fruits;
  s.Fire(MapEventType::ChangeResource, std::any(Tile(0, 0)));
  EXPECT_EQ(res.GlowAt(0, 0), nullptr);
  EXPECT_EQ(res.KindAt(0, 0), ResourceTypeEnum::Fruits);
  EXPECT_NE(res.MeshAt(0, 0), ruins);
  Platform::ObjectRef<Platform::SceneObject> sinking(*ruins);
  s.Frames(12);
  EXPECT_TRUE(sinking.Destroyed());
}

TEST(RoadsLayer, PiecesTurnTowardsRoadNeighbours) {
  auto state = SmallState(5, 4);
  HeadlessScene s(state);
  auto road = [&](int x, int y) { s.Cell(x, y).HaveRoad = true; };
  road(0, 0);  // alone in the corner
  road(3, 0);
  road(4, 0);  // a pair along the top row, on the map's edge
  // A junction at (2, 2) with five road neighbours.
  road(2, 2);
  road(1, 2);
  road(3, 2);
  road(2, 3);
  road(1, 3);
  road(3, 3);
  s.Build();
  auto& roads = *s.map.roadsView;
  auto names = [&](const Tile& t) {
    std::vector<std::pair<std::string, float>> out;
    for (auto* p : roads.PiecesAt(t)) out.emplace_back(HeadlessScene::Model(*p), Yaw(*p));
    return out;
  };
  using P = std::vector<std::pair<std::string, float>>;
  EXPECT_EQ(names(Tile(0, 0)), (P{{MapKit::Road(RoadPiece::Center), 0}}));
  EXPECT_EQ(names(Tile(3, 0)), (P{{MapKit::Road(RoadPiece::Line), 180}, {MapKit::Road(RoadPiece::Center), 0}}));
  EXPECT_EQ(names(Tile(4, 0)), (P{{MapKit::Road(RoadPiece::Line), 0}, {MapKit::Road(RoadPiece::Center), 0}}));
  const auto junction = names(Tile(2, 2));
  ASSERT_EQ(junction.size(), 7u);
  EXPECT_EQ(junction.back().first, MapKit::Road(RoadPiece::Sign));
  EXPECT_EQ(roads.PiecesAt(Tile(2, 2)).front()->Name(), "Road_2_2");

  // The same junction on water has no sign.
  s.Cell(2, 2).TerrainTypeCell = TerrainTypeEnum::ShallowWater;
  s.Fire(MapEventType::HideRoads, std::any(TileSet::InitWithTile(Tile(2, 2))));
  EXPECT_TRUE(roads.PiecesAt(Tile(2, 2)).empty());
  s.Fire(MapEventType::CreateRoad, std::any(Tile(2, 2)));
  const auto wet = names(Tile(2, 2));
  EXPECT_EQ(wet.size(), 6u);
  EXPECT_EQ(wet.back().first, MapKit::Road(RoadPiece::WaterCenter));

  // A new road in the corner redraws the clipped 3 x 3 square: 4 tiles, 4 effects; the
  // neighbour grows a half towards it.
  auto effects = [&] {
    int n = 0;
    for (auto* c : roads.Root().Children()) n += c->Object().Name().rfind("Effect_", 0) == 0 && !c->Object().PendingDestroy();
    return n;
  };
  const int before = effects();
  road(4, 3);
  road(3, 3);
  s.Fire(MapEventType::CreateRoad, std::any(Tile(4, 3)));
  EXPECT_EQ(effects() - before, 4);
  EXPECT_EQ(names(Tile(4, 3)).size(), 3u);  // halves to (3, 3) and (3, 2), the centre
  // On a tile that already shows pieces nothing happens.
  s.Fire(MapEventType::CreateRoad, std::any(Tile(4, 3)));
  EXPECT_EQ(effects() - before, 4);
  s.Fire(MapEventType::HideRoads, std::any(TileSet::InitWithTile(Tile(1, 1))));  // no pieces: nothing
}

TEST(FogLayer, CloudsOverUnexploredTilesShrinkOnce) {
  auto state = SmallState(6, 3);
  auto& user = UserOf(*state);
  user.ExploredTerritory.Clear();
  user.ExploredTerritory.Add(Tile(2, 1));
  HeadlessScene s(state);
  auto& fog = *s.map.fogOfUnknownManager;
  fog.CreateFogInTileProbability = -1;  // every candidate gets a cloud
  s.Build();
  EXPECT_EQ(fog.CloudAt(Tile(2, 1)), nullptr) << "explored";
  EXPECT_EQ(fog.CloudAt(Tile(1, 0)), nullptr) << "its lower-right neighbour is explored";
  ASSERT_NE(fog.CloudAt(Tile(0, 0)), nullptr);
  EXPECT_NE(fog.CloudAt(Tile(5, 0)), nullptr) << "the last column";
  EXPECT_EQ(fog.CloudAt(Tile(0, 0))->Name(), "Cloud_0_0");
  const float y = fog.CloudAt(Tile(0, 0))->GetTransform().Position().y;
  EXPECT_GE(y, fog.MinCloudPosY);
  EXPECT_LT(y, fog.MaxCloudPosY);

  // Revealed through the explored list and through SeenTiles: one shrink, one effect.
  Platform::ObjectRef<Platform::SceneObject> cloud(*fog.CloudAt(Tile(0, 0)));
  user.ExploredTerritory.Add(Tile(0, 0));
  s.Fire(MapEventType::SeenTiles, std::any(TileSet::InitWithTile(Tile(0, 0))));
  EXPECT_EQ(fog.CloudAt(Tile(0, 0)), nullptr);
  EXPECT_EQ(fog.ExplorationEffects(), 1);
  s.Frames(12);
  EXPECT_TRUE(cloud.Destroyed());

  // Tiles an ancient map will show: one marker per tile, all gone when the list is cleared.
  user.OneTimeVisibleTerritory.Add(Tile(4, 0));
  user.OneTimeVisibleTerritory.Add(Tile(5, 0));
  EXPECT_EQ(fog.WillShowEffects(), 2);
  user.OneTimeVisibleTerritory.Clear();
  EXPECT_EQ(fog.WillShowEffects(), 0);

  // No draw is a cloud at the threshold; every draw above it is.
  fog.CreateFogInTileProbability = 99;
  s.match.FireInit();
  s.Frames(10);
  int clouds = 0;
  for (int x = 0; x < 6; ++x)
    for (int yy = 0; yy < 3; ++yy) clouds += fog.CloudAt(Tile(x, yy)) != nullptr;
  EXPECT_EQ(clouds, 0);
}

TEST(FogLayer, CloudsDifferByTileAndStayTheSameOnARebuild) {
  auto state = SmallState(8, 8);
  UserOf(*state).ExploredTerritory.Clear();
  HeadlessScene s(state);
  auto& fog = *s.map.fogOfUnknownManager;
  fog.CreateFogInTileProbability = -1;
  s.Build();
  struct Look {
    float yaw, scale, shade;
  };
  const auto looks = [&fog] {
    std::vector<Look> out;
    for (int x = 0; x < 8; ++x) {
      for (int y = 0; y < 8; ++y) {
        auto* cloud = fog.CloudAt(Tile(x, y));
        if (cloud == nullptr) continue;
        const auto& t = cloud->GetTransform();
        const auto* renderer = cloud->GetComponent<Platform::Render::MeshRenderer>();
        out.push_back({t.EulerAngles().y, t.LocalScale().x,
                       renderer->Material.GetColor(Platform::Render::Material::MainColor).r});
      }
    }
    return out;
  };
  const auto first = looks();
  ASSERT_EQ(first.size(), 64u);
  float yawMin = 360, yawMax = 0, scaleMin = 9, scaleMax = 0, shadeMin = 9, shadeMax = 0;
  for (const Look& l : first) {
    yawMin = std::min(yawMin, l.yaw), yawMax = std::max(yawMax, l.yaw);
    scaleMin = std::min(scaleMin, l.scale), scaleMax = std::max(scaleMax, l.scale);
    shadeMin = std::min(shadeMin, l.shade), shadeMax = std::max(shadeMax, l.shade);
  }
  // Spread over most of each range, and within it: no grid of one cloud.
  EXPECT_GT(yawMax - yawMin, 180);
  EXPECT_GE(scaleMin, 0.75f);
  EXPECT_LE(scaleMax, 1.25f);
  EXPECT_GT(scaleMax - scaleMin, 0.3f);
  EXPECT_GE(shadeMin, 0.82f);
  EXPECT_LE(shadeMax, 1.0f);
  EXPECT_GT(shadeMax - shadeMin, 0.1f);

  s.match.FireInit();
  s.Frames(10);
  const auto again = looks();
  ASSERT_EQ(again.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_NEAR(again[i].yaw, first[i].yaw, 1e-3f);
    EXPECT_FLOAT_EQ(again[i].scale, first[i].scale);
    EXPECT_FLOAT_EQ(again[i].shade, first[i].shade);
  }
}

TEST(FogLayer, NoCloudsWithoutFog) {
  auto state = SmallState(4, 4);
  UserOf(*state).ExploredTerritory.Clear();
  state->GameInfo->DisabledFog = true;
  HeadlessScene s(state);
  s.Build();
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) EXPECT_EQ(s.map.fogOfUnknownManager->CloudAt(Tile(x, y)), nullptr);
}

// Territory drawings: "#" owned, "." not; one row per string.
TileSet Territory(const std::vector<std::string>& rows) {
  TileSet t;
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x) {
      if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#') t.Add(Tile(x, y));
    }
  }
  return t;
}

TEST(BorderLayer, PiecesOutlineEverySideFacingOut) {
  using B = BorderType;
  using D = std::vector<CellBorderData>;
  struct Case {
    const char* name;
    std::vector<std::string> map;
    Tile tile;
    D expected;
  };
  const Case cases[] = {
      {"top edge", {".....", ".###.", ".###.", ".###.", "....."}, {2, 1}, {{B::Line, 0}}},
      {"left edge", {".....", ".###.", ".###.", ".###.", "....."}, {1, 2}, {{B::Line, -270}}},
      {"right edge", {".....", ".###.", ".###.", ".###.", "....."}, {3, 2}, {{B::Line, -90}}},
      {"bottom edge", {".....", ".###.", ".###.", ".###.", "....."}, {2, 3}, {{B::Line, -180}}},
      {"top-right corner", {".....", ".###.", ".###.", ".###.", "....."}, {3, 1}, {{B::Corner, 0}}},
      {"bottom-left corner", {".....", ".###.", ".###.", ".###.", "....."}, {1, 3}, {{B::Corner, 180}}},
      {"a strip: two parallel lines", {".....", ".###.", "....."}, {2, 1}, {{B::Line, 0}, {B::Line, -180}}},
      {"a column: two parallel lines", {".#.", ".#.", ".#."}, {1, 1}, {{B::Line, -270}, {B::Line, -90}}},
      {"end of a strip", {".....", ".###.", "....."}, {3, 1}, {{B::ThreeLine, 270}}},
      {"a lone tile: all four sides", {"...", ".#.", "..."}, {1, 1}, {{B::Line, 0}, {B::Line, -90}, {B::Line, -180}, {B::Line, -270}}},
      {"inside", {".....", ".###.", ".###.", ".###.", "....."}, {2, 2}, {}},
      {"map edge counts as outside", {"##", "##"}, {0, 0}, {{B::Corner, 90}}},
      {"inner corner", {"##.", "###", "###"}, {1, 1}, {{B::InnerCorner, 0}}},
  };
  for (const Case& c : cases) {
    const TileSet t = Territory(c.map);
    const int w = static_cast<int>(c.map[0].size()), h = static_cast<int>(c.map.size());
    EXPECT_EQ(CitiesBordersRender::CalculateBorderData(c.tile, t, w, h), c.expected) << c.name;
  }
}

TEST(BorderLayer, RedrawsOnlyWhatTheUserSees) {
  auto state = SmallState(5, 5);
  auto& user = UserOf(*state);
  user.OwnedTerritory = Territory({".....", ".##..", ".##..", ".....", "....."});
  user.VisibleTerritory.Remove(Tile(2, 2));
  HeadlessScene s(state);
  s.Build();
  auto& borders = *s.map.citiesBordersRender;
  EXPECT_EQ(borders.PieceCount(), 3);  // three corners; the unseen tile has none
  user.OwnedTerritory.Add(Tile(3, 1));
  s.Fire(MapEventType::UpdateCityTerritory, std::any());
  s.Frames(1);
  EXPECT_EQ(borders.PieceCount(), 4);  // (1,1) corner, (2,1) line, (3,1) three-line, (1,2) corner
  int live = 0;
  for (auto* c : borders.Root().Children()) live += !c->Object().PendingDestroy();
  EXPECT_EQ(live, 4) << "the old pieces are gone";
  borders.SetActiveStateForBorders(false);
  for (auto* c : borders.Root().Children()) {
    if (!c->Object().PendingDestroy()) EXPECT_FALSE(c->Object().ActiveSelf());
  }
}

}  // namespace
}  // namespace MapSceneTests
