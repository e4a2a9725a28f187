// Labels over tiles: the city menu's yield labels, what a tile does to a unit on it, and the
// indicators of the selected unit's target tiles.
#include <gtest/gtest.h>

#include <memory>

#include "SceneFixture.h"
#include "map_scene/TileActionMarkers.h"
#include "map_scene/TileInfoHelper.h"
#include "map_scene/TileInfoIndicatorItem.h"
#include "map_scene/TileUnitInfoIndicator.h"
#include "match_client/Selection.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/map/Cell.h"
#include "model/state/player/Player.h"
#include "model/testing/TestStateBuilder.h"
#include "platform_render/WorldText.h"
#include "rules/combat/RangeDamagesDetail.h"
#include "rules/tiles/UserAction.h"

namespace MapSceneTests {
namespace {

namespace CoreGame = Torvane::CommonsEntity::CoreGame;
namespace Settings = Torvane::CommonsEntity::GameSettings;
using CoreGame::CoreGameEnums::BuildingTypeEnum;
using CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;
using CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::CommonsEntity::Map::EnviromentResourceTypeEnum;
using Torvane::CommonsEntity::Map::TerrainTypeEnum;
using Torvane::CoreGameLogic::CoreRules::TileBuildAction;
using Torvane::CoreGameLogic::CoreRules::TileResourceGatheringAction;
using Torvane::CoreGameLogic::CoreRules::TileRoadAction;
using Torvane::CoreGameLogic::CoreRules::RangeAttack::DamageDetail;
using Torvane::MatchClient::CityCreateAction;

const std::string Corn = "<sprite name=\"corn\">";
const std::string Coin = "<sprite name=\"coin\">";

TEST(TileLabels, TheYieldTextJoinsFoodAndCoinsWithTheirSpaces) {
  struct Case {
    int food, coins;
    std::string text;
  };
  for (const Case& c : {Case{2, 0, "+2" + Corn + " "}, Case{0, 3, " +3" + Coin}, Case{2, 3, "+2" + Corn + "  +3" + Coin},
                        Case{0, 0, ""}, Case{-1, 0, ""}}) {
    EXPECT_EQ(TileInfoHelper::GetDescriptionTile(c.food, c.coins), c.text) << c.food << " " << c.coins;
  }
}

// A 6 x 3 grassland: the user "U" with a city at (0, 0), a rival "E" with a walled city at
// (4, 0) and a fort at (5, 1); the defence and vision numbers set apart so each shows which
// rule gave it.
struct TileWorld {
  Torvane::CommonsEntity::Testing::TestStateBuilder b{6, 3};
  std::shared_ptr<CoreGame::Player> user = b.AddPlayer(PlayerId("U"));
  std::shared_ptr<CoreGame::Player> rival = b.AddPlayer(PlayerId("E"), CoreGame::TypePlayerEnum::Bot);
  std::shared_ptr<CoreGame::City> home, walled;
  std::unique_ptr<HeadlessScene> scene;

  TileWorld() {
    auto& core = *b.Settings().Core;
    if (core.CommandCoreParameters == nullptr) core.CommandCoreParameters = std::make_shared<Settings::Core::CommandCoreParameters>();
    auto& p = *core.CommandCoreParameters;
    p.ExploreHill = 1;
    p.DefenceAttributes = std::make_shared<Settings::Core::DefenceAttributesEntity>();
    auto item = [](float v) { return std::make_shared<Settings::Core::DefenceAttributesEntityItem>(v); };
    p.DefenceAttributes->City = item(1.25f);
    p.DefenceAttributes->Fort = item(2.0f);
    p.DefenceAttributes->WallCity = item(3.0f);
    p.DefenceAttributes->Forest = item(1.5f);
    if (!core.ResourceGatheringSettings.has_value()) core.ResourceGatheringSettings.emplace();
    core.ResourceGatheringSettings->Set(ResourceGatheringTypeEnum::HarvestFruit,
                                        std::make_shared<CoreGame::ResourceGatheringAttribute>(2, 2, 0));
    core.ResourceGatheringSettings->Set(ResourceGatheringTypeEnum::HarvestWhales,
                                        std::make_shared<CoreGame::ResourceGatheringAttribute>(5, 0, 3));
    core.ResourceGatheringSettings->Set(ResourceGatheringTypeEnum::ChopForest,
                                        std::make_shared<CoreGame::ResourceGatheringAttribute>(1, 0, 0));
    home = b.AddCity(*user, {0, 0});
    walled = b.AddCity(*rival, {4, 0});
    walled->HasWalls.Set(true);
    auto fortCity = b.AddCity(*rival, {5, 2}, 0);
    b.AddBuilding(*fortCity, BuildingTypeEnum::Fort, {5, 1});
    b.Terrain({3, 2}, TerrainTypeEnum::ShallowWater);
  }
  HeadlessScene& Scene() {
    if (scene == nullptr) scene = std::make_unique<HeadlessScene>(std::static_pointer_cast<CoreGame::GameState>(b.StatePtr()), PlayerId("U"));
    return *scene;
  }
  Torvane::CommonsEntity::Map::Cell& Cell(Tile t) { return *b.State().Map->MapCells.Get(t.X, t.Y); }
};

TEST(TileLabels, TileDetailsTellMovementStrikesDefenceVisionAndWater) {
  TileWorld w;
  w.Cell({1, 1}).EnviromentResourceType = EnviromentResourceTypeEnum::Hill;
  w.Cell({1, 1}).HaveRoad = true;
  w.Cell({0, 0}).HaveRoad = true;
  w.Cell({2, 1}).HaveRoad = true;
  w.Cell({4, 0}).EnviromentResourceType = EnviromentResourceTypeEnum::Forest;
  w.b.AddUnit(*w.rival, UnitTypeEnum::Warrior, {4, 0});
  // An enemy in a walled city on open ground, the user's own unit in its own city, an enemy in
  // its fort, and two units whose strikes add up.
  auto walledTwo = w.b.AddCity(*w.rival, {2, 2}, 0);
  walledTwo->HasWalls.Set(true);
  w.b.AddUnit(*w.rival, UnitTypeEnum::Warrior, {2, 2});
  w.b.AddUnit(*w.user, UnitTypeEnum::Warrior, {0, 0});
  w.b.AddUnit(*w.rival, UnitTypeEnum::Warrior, {5, 1});
  w.b.AddUnit(*w.user, UnitTypeEnum::Warrior, {3, 1});
  w.b.AddUnit(*w.rival, UnitTypeEnum::Warrior, {3, 1});
  auto& play = w.Scene().match.play;
  struct Case {
    Tile tile;
    int move, strikes;
    float defence;
    int vision, water;
  };
  for (const Case& c : {
           Case{{1, 1}, 1, 0, 0, 1, 0},     // a hill with a road: one move icon's worth, the hill's vision
           Case{{2, 1}, 1, 0, 0, 0, 0},     // a road
           Case{{0, 0}, 0, 1, 0, 0, 0},     // a city with a road moves nothing; the own unit gives no defence
           Case{{4, 0}, 0, 1, 1.5f, 0, 0},  // a forest's defence even with an enemy walled city on it
           Case{{2, 2}, 0, 1, 3.0f, 0, 0},  // an enemy in a walled city
           Case{{5, 1}, 0, 1, 2.0f, 0, 0},  // an enemy in its fort
           Case{{3, 1}, 0, 2, 0, 0, 0},     // the strikes of everyone on the tile
           Case{{3, 2}, 0, 0, 0, 0, 1},     // water
       }) {
    const TileUnitDetail d = TileInfoHelper::GetTileDetail(play, c.tile);
    EXPECT_EQ(d.tile, c.tile);
    EXPECT_EQ(d.moveValue, c.move) << c.tile.ToString();
    EXPECT_EQ(d.strikeValue, c.strikes) << c.tile.ToString();
    EXPECT_FLOAT_EQ(d.defenceValue, c.defence) << c.tile.ToString();
    EXPECT_EQ(d.visionValue, c.vision) << c.tile.ToString();
    EXPECT_EQ(d.waterValue, c.water) << c.tile.ToString();
  }
}

std::shared_ptr<TileResourceGatheringAction> Gathering(ResourceGatheringTypeEnum type, Tile at) {
  auto a = std::make_shared<TileResourceGatheringAction>();
  a->ResourceGatheringType = type;
  a->Tile = at;
  return a;
}

TEST(TileLabels, OfferedTilesGetOneYieldLabelEachUntilTheOfferIsCleared) {
  TileWorld w;
  HeadlessScene& s = w.Scene();
  s.Build();
  auto& offers = s.match.play.Selection->AvailableBuildTiles;
  auto& layer = *s.map.tileActionMarkers;
  offers.Add(CityCreateAction(Gathering(ResourceGatheringTypeEnum::HarvestFruit, {1, 1})));
  offers.Add(CityCreateAction(Gathering(ResourceGatheringTypeEnum::ChopForest, {2, 1})));  // yields nothing: no label
  auto road = std::make_shared<TileRoadAction>();
  road->Tile = {3, 1};
  offers.Add(CityCreateAction(road));  // neither a building nor a gathering
  offers.Add(CityCreateAction(nullptr));
  ASSERT_EQ(layer.LabelCount(), 1);
  TileActionInfoIndicator* label = layer.LabelAt({1, 1});
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Object().Name(), "Marker_Tile 1,1");
  EXPECT_EQ(label->Info(), "+2" + Corn + " ");
  const auto at = label->GetTransform().Position();
  EXPECT_FLOAT_EQ(at.x, s.map.mapDimension.GetTilePosX(1));
  EXPECT_FLOAT_EQ(at.z, s.map.mapDimension.GetTilePosY(1));
  EXPECT_EQ(label->Object().GetComponent<Torvane::Platform::Render::WorldText>()->Text, label->Info());

  // A second offer on the tile rebinds its one label.
  offers.Add(CityCreateAction(Gathering(ResourceGatheringTypeEnum::HarvestWhales, {1, 1})));
  EXPECT_EQ(layer.LabelCount(), 1);
  EXPECT_EQ(layer.LabelAt({1, 1}), label);
  EXPECT_EQ(label->Info(), " +3" + Coin);
  // Removing one offer keeps the labels; clearing the list takes them all.
  offers.RemoveAt(0);
  EXPECT_EQ(layer.LabelCount(), 1);
  offers.Clear();
  s.Frames(1);
  EXPECT_EQ(layer.LabelCount(), 0);
  EXPECT_EQ(HeadlessScene::Children(layer, "Marker_"), 0);

  // A gathering kind the settings do not hold fails the lookup.
  EXPECT_ANY_THROW(TileInfoHelper::LabelText(s.match.play, Gathering(ResourceGatheringTypeEnum::ChopReef, {1, 1}).get()));
}

TEST(TileLabels, ABuildingOfferYieldsItsBaseAndABonusPerNeighbouringBuildingOfTheUser) {
  TileWorld w;
  auto& market = w.b.BuildingKind(BuildingTypeEnum::Market);
  market.CoinForCreate = 1;
  market.BonusAroundCellCoinPerCreate = 2;
  market.BonusAroundTypeBuilding = {BuildingTypeEnum::Farm};
  w.b.AddBuilding(*w.home, BuildingTypeEnum::Farm, {1, 0});
  w.b.AddBuilding(*w.walled, BuildingTypeEnum::Farm, {2, 1});  // a rival's: no bonus
  w.b.AddBuilding(*w.home, BuildingTypeEnum::Farm, {3, 2});  // not a neighbour
  auto build = std::make_shared<TileBuildAction>();
  build->BuildingType = BuildingTypeEnum::Market;
  build->Tile = {1, 1};
  HeadlessScene& s = w.Scene();
  EXPECT_EQ(TileInfoHelper::LabelText(s.match.play, build.get()), " +3" + Coin);
  build->BuildingType = BuildingTypeEnum::Bank;
  if (!w.b.Settings().Core->BuildingAttributes->ContainsKey(BuildingTypeEnum::Bank)) {
    EXPECT_ANY_THROW(TileInfoHelper::LabelText(s.match.play, build.get()));
  }
}

TEST(TileLabels, AnIndicatorFillsItsSlotsInOrderAndRedrawsADamagePreviewOnlyWhenItChanges) {
  Torvane::Platform::Engine engine(SceneEngineOptions());
  auto& indicator = engine.CreateObject<TileUnitInfoIndicator>("Indicator");
  indicator.Show(TileUnitDetail(1, 2, 1.5f, 1, 1, {0, 0}));
  ASSERT_EQ(indicator.CurrentPosition(), 5);
  const std::string order[] = {indicator.iconDefence, indicator.iconMove, indicator.iconMeleeAttack, indicator.iconVision,
                               indicator.iconWater};
  const bool positive[] = {true, false, false, true, true};
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(indicator.Slot(i).Shown()) << i;
    EXPECT_EQ(indicator.Slot(i).Value(), order[i]) << i;
    EXPECT_EQ(indicator.Slot(i).Background(), indicator.bgSquad) << i;
    const auto tint = indicator.Slot(i).Tint();
    EXPECT_EQ(tint.g, (positive[i] ? indicator.colorPositive : indicator.colorNegative).g) << i;
  }
  // Only the move icon: the other slots hide.
  indicator.Show(TileUnitDetail(1, 0, 0, 0, 0, {0, 0}));
  EXPECT_EQ(indicator.CurrentPosition(), 1);
  EXPECT_EQ(indicator.Slot(0).Value(), indicator.iconMove);
  EXPECT_FALSE(indicator.Slot(1).Shown());

  DamageDetail damage(5, 4, 2, {1, 1}, true);
  indicator.Show(damage);
  ASSERT_EQ(indicator.CurrentPosition(), 3);
  EXPECT_EQ(indicator.Slot(0).Value(), indicator.iconAreaAttack);
  EXPECT_EQ(indicator.Slot(1).Value(), "4");
  EXPECT_EQ(indicator.Slot(2).Value(), indicator.iconDefence);
  EXPECT_EQ(indicator.Slot(1).Background(), indicator.bgCircle);
  // The same preview again does not redraw (a hidden slot stays hidden); after Hide it does.
  indicator.Slot(0).Hide();
  indicator.Show(damage);
  EXPECT_FALSE(indicator.Slot(0).Shown());
  indicator.Hide();
  EXPECT_FALSE(indicator.Object().ActiveSelf());
  indicator.Show(damage);
  EXPECT_TRUE(indicator.Slot(0).Shown());
  EXPECT_TRUE(indicator.Object().ActiveSelf());
  // No number without damage; no background, no slot.
  indicator.Hide();
  indicator.Show(DamageDetail(3, 0, 0, {2, 2}, false));
  EXPECT_EQ(indicator.CurrentPosition(), 0);
  indicator.Slot(0).ShowIcon(indicator.iconMove, "", indicator.colorPositive);
  EXPECT_FALSE(indicator.Slot(0).Shown());
  EXPECT_EQ(indicator.GetIcon(static_cast<TileInfoIndicatorItem::IconType>(9)), nullptr);
}

TEST(TileLabels, TheSelectedUnitsTargetTilesKeepOneDetailIndicatorEachUntilTheUnitIsDeselected) {
  TileWorld w;
  w.Cell({1, 1}).HaveRoad = true;
  HeadlessScene& s = w.Scene();
  s.Build();
  auto& targets = s.map.Targets;
  auto& markers = *s.map.actionsMarker;
  targets.SelectedUnitTile.Set({1, 0});
  targets.MoveTiles.Add({1, 1});
  targets.MoveTiles.Add({2, 1});
  targets.NotAvailableTiles.Add({3, 2});
  ASSERT_NE(markers.TileInfoIndicatorAt({1, 1}), nullptr);
  EXPECT_EQ(markers.TileInfoIndicatorAt({1, 1})->Object().Name(), "Marker_Tile 1,1");
  EXPECT_EQ(markers.TileInfoIndicatorAt({1, 1})->Slot(0).Value(), markers.TileInfoIndicatorAt({1, 1})->iconMove);
  EXPECT_EQ(markers.TileInfoIndicatorAt({2, 1})->CurrentPosition(), 0);
  EXPECT_EQ(markers.TileInfoIndicatorAt({3, 2})->Slot(0).Value(), markers.TileInfoIndicatorAt({3, 2})->iconWater);
  // Drawing the range targets hides the indicators and keeps them; a new move list reuses them.
  TileUnitInfoIndicator* kept = markers.TileInfoIndicatorAt({1, 1});
  targets.RangeTiles.Add({2, 2});
  EXPECT_FALSE(kept->Object().ActiveSelf());
  targets.MoveTiles.Clear();
  targets.MoveTiles.Add({1, 1});
  EXPECT_EQ(markers.TileInfoIndicatorAt({1, 1}), kept);
  EXPECT_TRUE(kept->Object().ActiveSelf());
  targets.SelectedUnitTile.Set(Tile::None);
  for (const Tile t : {Tile(1, 1), Tile(2, 1), Tile(3, 2)}) EXPECT_EQ(markers.TileInfoIndicatorAt(t), nullptr) << t.ToString();
  s.Frames(1);
  EXPECT_TRUE(markers.Object().GetComponentsInChildren<TileUnitInfoIndicator>(true).empty());
}

}  // namespace
}  // namespace MapSceneTests
