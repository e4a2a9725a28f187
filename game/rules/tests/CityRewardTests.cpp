/*
 * Checks the reward a player may choose after pillaging a city in a land raid. Raid destroys
 * blue's city in its constructor, which leaves red with one pending reward. Validate, called
 * through Check, judges a choice against that pending city, the offered units, the free tiles and
 * the summon tokens, and ApplyReward grants it and uses the pending entry up. Because a raid has a
 * single pending entry, a test that grants several rewards builds a new Raid for each.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "CombatFixture.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/RewardPerDestroyCityEnum.h"
#include "model/settings/LandsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/city/DestroyedCityInfo.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "rules/cities/CityDestroyRules.h"
#include "rules/cities/CityRewardPerDestroyRules.h"

namespace CombatTests {
namespace {

using CoreGameEnums::RewardPerDestroyCityEnum;
using GameSettings::Land::LandUnitTire;
using Torvane::CoreGameLogic::CoreRules::Cities::ActionBlockReasonCityRewardPerDestroy;
using Torvane::CoreGameLogic::CoreRules::Cities::CityDestroyRules;
using Torvane::CoreGameLogic::CoreRules::Cities::CityRewardPerDestroyRules;
using Reason = ActionBlockReasonCityRewardPerDestroy;

// A raid: blue defends a land city at (1, 1) of level 7; red has pillaged it.
struct Raid : Battlefield {
  // Kept after the pillage because the tests still need its Id to name the pending reward.
  std::shared_ptr<City> city;
  // Stands on the city's own tile, so that tile is taken, and its Id serves as the example of one
  // already in use.
  std::shared_ptr<Unit> raider;

  Raid() {
    State().GameInfo->TypeGame = Enums::GameTypeEnum::AttackLand;
    auto& lands = *b.Settings().Lands;
    // Gives three rows with tokens 10, 11, 12 and sack bonuses 0.5, 1.5, 2.5. Level 7 lies beyond
    // them and uses the last row, 12 tokens or 2.5.
    for (int level = 0; level < 3; ++level) {
      auto row = std::make_shared<GameSettings::Land::LandRaidsPillageBonusesSettingsItems>();
      row->Tokens = 10 + level;
      row->AddSack = 0.5f + static_cast<float>(level);
      lands.LandRaidsPillageBonuses->CityLevels.push_back(row);
    }
    lands.LandStateConversionValues->CityLevelOther.Set(LandUnitTire::T1, 0.6f);
    lands.LandStateConversionValues->CityLevelOther.Set(LandUnitTire::T2, 0.4f);
    lands.AvailableUnitsByTier->Units.Set(LandUnitTire::T1, {UnitTypeEnum::Spearman});
    // Spearman is listed in both tiers on purpose of the offer test: it must be offered once.
    lands.AvailableUnitsByTier->Units.Set(LandUnitTire::T2, {UnitTypeEnum::Catapult, UnitTypeEnum::Spearman});
    // Battlefield registers just Archer and Warrior. Row looks a kind up in the settings, so Golem
    // must be registered before its SummonCost is set.
    b.UnitKind(UnitTypeEnum::Spearman);
    b.UnitKind(UnitTypeEnum::Golem);
    Row(UnitTypeEnum::Golem).Core->SummonCost = 3;
    city = b.AddCity(*blue, {1, 1});
    city->Level.Set(7);
    raider = Add(*red, UnitTypeEnum::Warrior, {1, 1});
    // Creates red's pending reward. Without this call each choice would be refused with NoCityId.
    CityDestroyRules::DestroyCity(State(), red->Id, raider->Id, {1, 1});
  }
  // The default id is made anew on each call, so UnitIdInUse can come up only when a test passes
  // an id itself.
  Reason Check(RewardPerDestroyCityEnum reward, UnitTypeEnum type, Tile at, Guid id = Guid::NewGuid()) {
    Reason reason = Reason::None;
    const bool ok = CityRewardPerDestroyRules::Validate(State(), red->Id, city->Id(), reward, type, id, at, reason);
    EXPECT_EQ(ok, reason == Reason::None);
    return reason;
  }
};

TEST(CityRewardPerDestroyRules, TheChoiceIsCheckedBeforeItIsGranted) {
  Raid r;
  // Takes one of the eight tiles around the city, to tell a taken neighbour from a free one.
  r.Add(*r.blue, UnitTypeEnum::Warrior, {2, 2});
  EXPECT_EQ(r.Check(RewardPerDestroyCityEnum::Unit, UnitTypeEnum::Spearman, {0, 0}), Reason::None);
  EXPECT_EQ(r.Check(RewardPerDestroyCityEnum::Unit, UnitTypeEnum::Catapult, {2, 1}), Reason::None);
  // Golem has settings but stands in no tier list, and being a known kind is not enough to be
  // offered.
  EXPECT_EQ(r.Check(RewardPerDestroyCityEnum::Unit, UnitTypeEnum::Golem, {0, 0}), Reason::NotOfferedUnitType);
  EXPECT_EQ(r.Check(RewardPerDestroyCityEnum::Unit, UnitTypeEnum::Spearman, {2, 2}), Reason::NotFreeTile);
  // Tile (3, 1) is empty but two steps from the city, and (1, 1) is the city's tile with the
  // raider on it. Both count as not free.
  EXPECT_EQ(r.Check(RewardPerDestroyCityEnum::Unit, UnitTypeEnum::Spearman, {3, 1}), Reason::NotFreeTile);
  EXPECT_EQ(r.Check(RewardPerDestroyCityEnum::Unit, UnitTypeEnum::Spearman, {1, 1}), Reason::NotFreeTile);
  EXPECT_EQ(r.Check(RewardPerDestroyCityEnum::Unit, UnitTypeEnum::Spearman, {0, 0}, r.raider->Id), Reason::UnitIdInUse);
  EXPECT_EQ(r.Check(RewardPerDestroyCityEnum::None, UnitTypeEnum::None, {}), Reason::UnknownReward);
  EXPECT_EQ(r.Check(static_cast<RewardPerDestroyCityEnum>(9), UnitTypeEnum::None, {}), Reason::UnknownReward);
  // The champion deck is empty: Golem alone, and it costs 3 tokens.
  EXPECT_EQ(r.Check(RewardPerDestroyCityEnum::Champion, UnitTypeEnum::Spearman, {0, 0}), Reason::NotOfferedUnitType);
  EXPECT_EQ(r.Check(RewardPerDestroyCityEnum::Champion, UnitTypeEnum::Golem, {0, 0}), Reason::NotEnoughSummonTokens);
  r.red->SummonToken.Set(3);
  EXPECT_EQ(r.Check(RewardPerDestroyCityEnum::Champion, UnitTypeEnum::Golem, {0, 0}), Reason::None);
  // Bonus rewards look at nothing but the pending city.
  EXPECT_EQ(r.Check(RewardPerDestroyCityEnum::SummonToken, UnitTypeEnum::None, {}), Reason::None);

  Reason reason = Reason::None;
  // This shorter overload takes no unit, id or tile. Blue lost the city and has nothing pending,
  // so even a bonus reward is refused.
  EXPECT_FALSE(CityRewardPerDestroyRules::Validate(r.State(), r.blue->Id, r.city->Id(),
                                                   RewardPerDestroyCityEnum::SummonToken, reason));
  EXPECT_EQ(reason, Reason::NoCityId);
  CityRewardPerDestroyRules::ApplyReward(r.State(), r.red->Id, r.city->Id(), RewardPerDestroyCityEnum::SummonToken,
                                         UnitTypeEnum::None, Guid(), {});
  EXPECT_EQ(r.red->SummonToken.Get(), 3 + 12);  // level 7 takes the last of three rows
  // Granting moves the city from the pending rewards to the received ones, so the same choice
  // cannot be made twice.
  EXPECT_EQ(r.Check(RewardPerDestroyCityEnum::SummonToken, UnitTypeEnum::None, {}), Reason::NoCityId);
  EXPECT_EQ(r.red->DestroyedCityInfo->ReceivedRewardPerDestroyCity.List(), std::vector<Guid>{r.city->Id()});
}

TEST(CityRewardPerDestroyRules, RewardsByKind) {
  {
    Raid r;
    CityRewardPerDestroyRules::ApplyReward(r.State(), r.red->Id, r.city->Id(), RewardPerDestroyCityEnum::BattleBonus,
                                           UnitTypeEnum::None, Guid(), {});
    // The bonus is the AddSack of the last row, 0.5 + 2.
    EXPECT_FLOAT_EQ(r.State().GameInfo->Land->LandResultBonus, 2.5f);
  }
  {
    Raid r;
    r.red->SummonToken.Set(1);
    // The caller chooses the id, and the new unit must carry exactly this one, both in itself and
    // as its key among red's units.
    const Guid id = Guid::NewGuid();
    const auto detail = CityRewardPerDestroyRules::ApplyReward(
        r.State(), r.red->Id, r.city->Id(), RewardPerDestroyCityEnum::Champion, UnitTypeEnum::Golem, id, {0, 2});
    EXPECT_EQ(detail.Unit->Id, id);
    EXPECT_EQ(detail.Unit->Position, Tile(0, 2));
    EXPECT_TRUE(detail.Unit->RoundData->IsBorn);
    EXPECT_TRUE(r.red->Units.ContainsKey(id));
    EXPECT_EQ(r.red->SummonToken.Get(), -2);  // applied as validated elsewhere: the tokens may fall below 0
  }
  {
    Raid r;
    // A land unit cannot stand on water, so the Spearman placed here arrives as a Boat and keeps
    // its own kind in OriginType. Boat must be registered with a water path for that.
    r.b.Terrain({0, 0}, Map::TerrainTypeEnum::ShallowWater);
    r.b.UnitKind(UnitTypeEnum::Boat, {.Path = UnitPathTypeEnum::Water});
    const auto detail =
        CityRewardPerDestroyRules::ApplyReward(r.State(), r.red->Id, r.city->Id(), RewardPerDestroyCityEnum::Unit,
                                               UnitTypeEnum::Spearman, Guid::NewGuid(), {0, 0});
    EXPECT_EQ(detail.Unit->UnitType, UnitTypeEnum::Boat);
    EXPECT_EQ(detail.Unit->OriginType, UnitTypeEnum::Spearman);
  }
  Raid r;
  EXPECT_THROW(CityRewardPerDestroyRules::ApplyReward(r.State(), r.red->Id, r.city->Id(),
                                                      RewardPerDestroyCityEnum::None, UnitTypeEnum::None, Guid(), {}),
               std::out_of_range);
  // An unknown reward throws before the pending entry is used up, so the player can still choose.
  EXPECT_EQ(r.red->DestroyedCityInfo->RewardPerDestroyCity.Count(), 1);
}

TEST(CityRewardPerDestroyRules, OfferedUnitsAndFreeTiles) {
  Raid r;
  // The tiers are joined in order and a repeated kind is dropped: T1 gives Spearman, T2 adds
  // Catapult.
  EXPECT_EQ(CityRewardPerDestroyRules::GetPossibleRewardUnits(r.State(), 7),
            (std::vector<UnitTypeEnum>{UnitTypeEnum::Spearman, UnitTypeEnum::Catapult}));
  // No tier can be drawn at level 0: the default archer.
  EXPECT_EQ(CityRewardPerDestroyRules::GetPossibleRewardUnits(r.State(), 0),
            std::vector<UnitTypeEnum>{UnitTypeEnum::Archer});
  // A deck replaces the Golem that an empty one falls back to; the two are not joined.
  r.red->PlayerStartData->ChampionsDeck->Deck = {UnitTypeEnum::Cesar};
  EXPECT_EQ(CityRewardPerDestroyRules::GetListPossibleChampions(r.State(), r.red->Id),
            std::vector<UnitTypeEnum>{UnitTypeEnum::Cesar});

  const auto& map = *r.State().Map;
  // The tiles come row by row from the lowest y, without the centre itself.
  EXPECT_EQ(CityRewardPerDestroyRules::GetListAroundTiles(map, {3, 3}),
            (std::vector<Tile>{{2, 2}, {3, 2}, {4, 2}, {2, 3}, {4, 3}, {2, 4}, {3, 4}, {4, 4}}));
  // In the corner only three neighbours lie in the map; with two taken the third is the answer.
  r.Add(*r.blue, UnitTypeEnum::Warrior, {6, 7});
  r.Add(*r.blue, UnitTypeEnum::Warrior, {7, 6});
  // Asked ten times, since one call could hit the right tile by luck if taken tiles were not left
  // out.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(CityRewardPerDestroyRules::GetFreeTile(r.State(), {7, 7}), Tile(6, 6));
  r.Add(*r.blue, UnitTypeEnum::Warrior, {6, 6});
  // With all three neighbours taken the search throws; it does not answer with the centre or a
  // tile further away.
  try {
    CityRewardPerDestroyRules::GetFreeTile(r.State(), {7, 7});
    FAIL() << "no tile is free";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "No free tile");
  }
}

}  // namespace
}  // namespace CombatTests
