// The cities layer's towns: the quarters hidden under the units on the city's tile, the town
// darkened out of sight and shown again, the level-up dip in the planning phase and the rebuild
// at once outside it, a unit that dies capturing taking the capture's banner with it.
#include <gtest/gtest.h>

#include "UnitsFixture.h"
#include "map_scene/CitiesRender.h"
#include "map_scene/MapRenderManager.h"
#include "match_client/CorePlay.h"
#include "model/state/city/City.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"

namespace MapSceneTests {
namespace {

namespace CR = Torvane::Quarn::Game::MapRender::CityRender;
using CR::TileQuaterName;
using Torvane::CommonsEntity::CoreGame::City;
using Torvane::CommonsEntity::CoreGame::TileUnitPosition;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::MatchClient::CorePlayState;
using Torvane::MatchClient::MapEventType;
using Torvane::MatchClient::UnitsEventType;

constexpr TileQuaterName kQuarters[] = {TileQuaterName::TopLeft, TileQuaterName::TopRight, TileQuaterName::BottomLeft,
                                        TileQuaterName::BottomRight};

// The quarters a town hides.
std::vector<TileQuaterName> Hidden(const CR::CityRender& town) {
  std::vector<TileQuaterName> out;
  for (TileQuaterName q : kQuarters) {
    if (!town.QuarterShown(q)) out.push_back(q);
  }
  return out;
}

struct CityScene : UnitScene {
  std::shared_ptr<City> city = builder.AddCity(*user, {4, 4});
  CR::CityRender& Town() const { return *map->citiesRender->RenderAt(Tile(4, 4)); }
};

TEST(CitiesLayerTowns, QuartersHideWhereUnitsStandAndShowWhenTheyLeave) {
  CityScene s;
  s.Start();
  ASSERT_NE(s.map->citiesRender->RenderAt(Tile(4, 4)), nullptr);
  EXPECT_GT(s.Town().PartCount(), 0);
  EXPECT_TRUE(Hidden(s.Town()).empty());
  const struct {
    TileUnitPosition at;
    TileQuaterName hides;
  } cases[] = {{TileUnitPosition::Center, TileQuaterName::BottomLeft},
               {TileUnitPosition::Bottom, TileQuaterName::BottomLeft},
               {TileUnitPosition::Left, TileQuaterName::TopLeft},
               {TileUnitPosition::Right, TileQuaterName::BottomRight},
               {TileUnitPosition::Top, TileQuaterName::TopRight}};
  auto unit = s.Add(*s.user, UnitTypeEnum::Warrior, {4, 4});
  for (const auto& c : cases) {
    unit->TileUnitPosition.Set(c.at);
    s.Play().UnitEvents.Fire(UnitsEventType::UnitArrivedToTile, unit);
    EXPECT_EQ(Hidden(s.Town()), std::vector<TileQuaterName>{c.hides}) << static_cast<int>(c.at);
  }
  // Two units at Left and Top: the two upper quarters; both gone, all four again.
  auto second = s.Add(*s.enemy, UnitTypeEnum::Archer, {4, 4});
  unit->TileUnitPosition.Set(TileUnitPosition::Left);
  second->TileUnitPosition.Set(TileUnitPosition::Top);
  s.Play().UnitEvents.Fire(UnitsEventType::SeenUnit, second);
  EXPECT_EQ(Hidden(s.Town()), (std::vector<TileQuaterName>{TileQuaterName::TopLeft, TileQuaterName::TopRight}));
  for (const auto& u : {unit, second}) {
    u->RoundData->StartRoundPosition = Tile(4, 4);
    u->Position = Tile(5, 4);
    s.Play().UnitEvents.Fire(UnitsEventType::UnitLeaveTile, u);
  }
  EXPECT_TRUE(Hidden(s.Town()).empty());
}

TEST(CitiesLayerTowns, OutOfSightTheTownDarkensAndComesBackInItsOwnersColours) {
  CityScene s;
  s.Start();
  const auto lit = s.Town().Parts().front()->Material.Tint();
  s.Play().MapEvents.Fire(MapEventType::HideCity, std::any(s.city));
  EXPECT_TRUE(s.Town().onFog);
  EXPECT_NE(s.Town().Parts().front()->Material.Tint(), lit);
  s.Play().MapEvents.Fire(MapEventType::SeenCity, std::any(s.city));
  EXPECT_FALSE(s.Town().onFog);
  EXPECT_EQ(s.Town().Parts().front()->Material.Tint(), lit);
  EXPECT_EQ(s.map->citiesRender->Count(), 1);
}

TEST(CitiesLayerTowns, LevelUpDipsThePlanningTownAndRebuildsOthersAtOnce) {
  // The event names the city by its id, as the match controller sends it.
  for (const bool planning : {true, false}) {
    CityScene s;
    s.Start();
    const int before = s.Town().PartCount();
    s.city->Level.Set(5);
    s.city->UnReceivedRewardOnLevels.Add(5);
    s.Play().State.Set(planning ? CorePlayState::PlaningPhase : CorePlayState::Upkeep);
    s.Play().MapEvents.Fire(MapEventType::ChangedCityLevel, std::any(s.city->Id()));
    if (!planning) {
      // No dip: the town shows its new level at once.
      EXPECT_FALSE(s.map->citiesRender->IsLevelUpRunning());
      EXPECT_GT(s.Town().PartCount(), before);
      continue;
    }
    ASSERT_TRUE(s.map->citiesRender->IsLevelUpRunning());
    EXPECT_EQ(s.Town().PartCount(), before);  // rebuilt at the bottom of the dip's end
    s.Frames(5);
    EXPECT_NEAR(s.Town().GetCityMeshes().LocalPosition().y, -3, 0.05f);
    s.Frames(7);
    EXPECT_FALSE(s.map->citiesRender->IsLevelUpRunning());
    EXPECT_NEAR(s.Town().GetCityMeshes().LocalPosition().y, 0, 1e-4f);
    EXPECT_GT(s.Town().PartCount(), before);
  }
}

TEST(CitiesLayerTowns, AUnitDyingWhileCapturingTakesTheBannerAndSmoke) {
  CityScene s;
  auto raider = s.Add(*s.enemy, UnitTypeEnum::Warrior, {4, 4});
  s.Start();
  auto& cities = *s.map->citiesRender;
  s.Play().MapEvents.Fire(MapEventType::StartedCapturingCity, std::any(s.city));
  ASSERT_NE(cities.WarBannerAt(Tile(4, 4)), nullptr);
  raider->RoundData->IsCaptureCity = true;
  s.Play().UnitEvents.Fire(UnitsEventType::DestroyUnit, raider);
  EXPECT_EQ(cities.WarBannerAt(Tile(4, 4)), nullptr);
  EXPECT_EQ(cities.SmokeAt(Tile(4, 4)), nullptr);
}

}  // namespace
}  // namespace MapSceneTests
