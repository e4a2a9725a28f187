// The real meta server on loopback: research and the base buildings, started from the stored
// profile, paid at the server's prices and ended on the server's clock (moved forward by the
// test through the clock-offset file).
#include <gtest/gtest.h>

#include <fstream>

#include "MetaServerHarness.h"

namespace Torvane::MetaTests {
namespace {

using Api::ErrorApiCodeEnum;
namespace W = Api::Wire;
using Tech = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Building = W::MetaBuildingTypeEnum;
using ResearchResult = W::StartResearchMetaTechnologyResultEnum;

class MetaServerProgress : public ClockedServerTest {
 protected:
  std::unique_ptr<TestClient> Developer() {
    auto client = std::make_unique<TestClient>(server->Url());
    EXPECT_TRUE(client->SignIn());
    EXPECT_EQ(server->RunCommand({"--grant-developer", client->host.userId.ToString()}), 0);
    return client;
  }
  template <class Req, class Res>
  std::shared_ptr<W::PlayerMeta> Add(TestClient& c, const std::string& path, std::int32_t value) {
    auto request = std::make_shared<Req>();
    request->Value = value;
    auto outcome = c.Call<Res>(path, request);
    EXPECT_TRUE(outcome.reply) << path;
    return outcome.reply ? outcome.reply->PlayerMeta : nullptr;
  }
  std::shared_ptr<W::PlayerMeta> Sync(TestClient& c) {
    auto outcome = c.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>());
    EXPECT_TRUE(outcome.reply);
    return outcome.reply ? outcome.reply->MetaData : nullptr;
  }
  auto Research(TestClient& c, Tech technology) {
    auto request = std::make_shared<W::StartResearchMetaTechnologyRequest>();
    request->Request = technology;
    return c.Call<W::StartResearchMetaTechnologyResponse>("StartResearchMetaTechnology", request);
  }
  auto SpeedUpResearch(TestClient& c, Tech technology) {
    auto request = std::make_shared<W::SpeedUpResearchMetaTechnologyRequest>();
    request->Technology = technology;
    return c.Call<W::SpeedUpResearchMetaTechnologyResponse>("SpeedupResearch", request);
  }
  auto Upgrade(TestClient& c, Building type, const std::string& path = "UpgradeMetaBuilding") {
    auto request = std::make_shared<W::UpgradeMetaBuildingRequest>();
    request->TypeBuild = type;
    return c.Call<W::UpgradeMetaBuildingResponse>(path, request);
  }
  auto SpeedUpUpgrade(TestClient& c, Building type) {
    auto request = std::make_shared<W::SpeedupUpgradeMetaBuildingRequest>();
    request->TypeBuilding = type;
    return c.Call<W::SpeedupUpgradeMetaBuildingResponse>("SpeedupUpgradeMetaBuilding", request);
  }
};

bool Owns(const W::PlayerMeta& m, Tech t) { return std::find(m.Technologies.begin(), m.Technologies.end(), t) != m.Technologies.end(); }

TEST_F(MetaServerProgress, BuildingUpgradesArePaidCheckedAndEndOnTheServerClockOrForGems) {
  auto c = Developer();
  // A new player cannot pay the fortress's first level (100 gold, 10 hammers, two hours).
  ASSERT_LT(c->host.meta->Gold, 100);
  auto poor = Upgrade(*c, Building::Fortress);
  ASSERT_TRUE(poor.reply);
  EXPECT_EQ(poor.reply->Result, W::ResultCommonEnum::Failed);
  EXPECT_FALSE(poor.reply->Meta->MetaBuildings->Fortress->IsUpgradeNow);

  Add<W::AddGoldRequest, W::AddGoldResponse>(*c, "AddGold", 1000);
  auto before = Add<W::AddHammersRequest, W::AddHammersResponse>(*c, "AddHammers", 1000);
  auto started = Upgrade(*c, Building::Fortress);
  ASSERT_TRUE(started.reply);
  ASSERT_EQ(started.reply->Result, W::ResultCommonEnum::Ok);
  const auto& fortress = *started.reply->Meta->MetaBuildings->Fortress;
  EXPECT_TRUE(fortress.IsUpgradeNow);
  EXPECT_EQ(fortress.Level, 0);
  EXPECT_EQ((fortress.DateEndUpgrade - fortress.DateStartUpgrade).Ticks(), 2LL * 3600 * 10000000);
  EXPECT_EQ(started.reply->Meta->Gold, before->Gold - 100);
  EXPECT_EQ(started.reply->Meta->Hammers, before->Hammers - 10);
  // One upgrade at a time per building; the harbour's first level needs fortress level 2.
  EXPECT_EQ(Upgrade(*c, Building::Fortress).reply->Result, W::ResultCommonEnum::Failed);
  EXPECT_EQ(Upgrade(*c, Building::Harbor).reply->Result, W::ResultCommonEnum::Failed);
  EXPECT_EQ(Upgrade(*c, Building::None).error->Status, ErrorApiCodeEnum::ErrorParams);

  // Finishing now costs the gems of two hours (120 minutes at 10 a gem), priced by the server.
  ASSERT_EQ(started.reply->Meta->Gems, 0);
  EXPECT_EQ(SpeedUpUpgrade(*c, Building::Fortress).reply->Result, W::ResultCommonEnum::Failed);
  Add<W::AddGemsRequest, W::AddGemsResponse>(*c, "AddGems", 12);
  auto fast = SpeedUpUpgrade(*c, Building::Fortress);
  ASSERT_EQ(fast.reply->Result, W::ResultCommonEnum::Ok);
  // The price counts whole minutes left on the server clock: 12 gems within the upgrade's first
  // second, 11 once a second has gone by (119 whole minutes).
  EXPECT_LE(fast.reply->Meta->Gems, 1);
  EXPECT_EQ(fast.reply->Meta->MetaBuildings->Fortress->Level, 1);
  EXPECT_FALSE(fast.reply->Meta->MetaBuildings->Fortress->IsUpgradeNow);
  EXPECT_EQ(SpeedUpUpgrade(*c, Building::Fortress).reply->Result, W::ResultCommonEnum::Failed);  // none runs

  // The ship's first level needs harbour level 1.
  EXPECT_EQ(Upgrade(*c, Building::Ship).reply->Result, W::ResultCommonEnum::Failed);

  // The fortress's second level (four hours) ends by itself once the server clock passes its end.
  auto second = Upgrade(*c, Building::Fortress);
  ASSERT_EQ(second.reply->Result, W::ResultCommonEnum::Ok);
  MoveClock(4 * 3600 - 60);
  EXPECT_TRUE(Sync(*c)->MetaBuildings->Fortress->IsUpgradeNow);
  MoveClock(4 * 3600 + 1);
  auto later = Sync(*c);
  EXPECT_EQ(later->MetaBuildings->Fortress->Level, 2);
  EXPECT_FALSE(later->MetaBuildings->Fortress->IsUpgradeNow);
  EXPECT_GT(later->Experience, second.reply->Meta->Experience);
  // Settled in the store, not only in the reply: a restart on the real clock keeps it.
  MoveClock(0);
  server->Restart();
  EXPECT_EQ(Sync(*c)->MetaBuildings->Fortress->Level, 2);
}

TEST_F(MetaServerProgress, TheDeveloperUpgradeNeedsTheRoleAndStopsAtTheLastLevel) {
  auto player = std::make_unique<TestClient>(server->Url());
  ASSERT_TRUE(player->SignIn());
  EXPECT_EQ(Upgrade(*player, Building::Harbor, "CheatUpgradeMetaBuilding").error->Status, ErrorApiCodeEnum::MisbehaveError);

  auto c = Developer();
  // The harbour has five rows (levels 0 to 4): four free upgrades, then none.
  for (int level = 1; level <= 4; ++level) {
    auto up = Upgrade(*c, Building::Harbor, "CheatUpgradeMetaBuilding");
    ASSERT_EQ(up.reply->Result, W::ResultCommonEnum::Ok);
    EXPECT_EQ(up.reply->Meta->MetaBuildings->Harbor->Level, level);
    EXPECT_EQ(up.reply->Meta->Gold, 0);
  }
  auto last = Upgrade(*c, Building::Harbor, "CheatUpgradeMetaBuilding");
  EXPECT_EQ(last.reply->Result, W::ResultCommonEnum::Failed);
  EXPECT_EQ(last.reply->Meta->MetaBuildings->Harbor->Level, 4);
}

TEST_F(MetaServerProgress, ResearchFollowsTheSharedChecksAndEndsOnTheServerClockOrForGems) {
  auto c = Developer();
  auto rich = Add<W::AddHammersRequest, W::AddHammersResponse>(*c, "AddHammers", 1000);
  // Each refusal of the shared checks answers its result and leaves the profile as it was.
  struct Case {
    Tech technology;
    ResearchResult result;
  };
  for (const Case& k : {Case{Tech::Fishing, ResearchResult::ExistTechnology},
                        Case{Tech::Assassin, ResearchResult::NoParentTechnology},
                        Case{Tech::Berserker, ResearchResult::LowFortressLevel}}) {
    auto refused = Research(*c, k.technology);
    ASSERT_TRUE(refused.reply);
    EXPECT_EQ(refused.reply->Result, k.result) << static_cast<int>(k.technology);
    EXPECT_EQ(refused.reply->PlayerMeta->Hammers, rich->Hammers);
    EXPECT_TRUE(refused.reply->PlayerMeta->ResearchingTechnology.empty());
  }
  EXPECT_EQ(Research(*c, static_cast<Tech>(999)).error->Status, ErrorApiCodeEnum::ErrorParams);

  // Berserker and Guard open at fortress level 3 (300 hammers, three hours each).
  for (int i = 0; i < 3; ++i)
    ASSERT_EQ(Upgrade(*c, Building::Fortress, "CheatUpgradeMetaBuilding").reply->Result, W::ResultCommonEnum::Ok);
  auto started = Research(*c, Tech::Berserker);
  ASSERT_TRUE(started.reply);
  ASSERT_EQ(started.reply->Result, ResearchResult::Ok);
  EXPECT_EQ(started.reply->PlayerMeta->Hammers, rich->Hammers - 300);
  ASSERT_TRUE(started.reply->TargetResearchTechnology);
  EXPECT_EQ(started.reply->TargetResearchTechnology->Technology, Tech::Berserker);
  EXPECT_EQ((started.reply->EndDate - started.reply->TargetResearchTechnology->StartDate).Ticks(), 10800LL * 10000000);
  EXPECT_EQ(Research(*c, Tech::Berserker).reply->Result, ResearchResult::ThisTechnologyResearchingInProgress);

  // One hammer short of the cost, then exactly the cost.
  Add<W::SubHammersRequest, W::SubHammersResponse>(*c, "SubHammers", started.reply->PlayerMeta->Hammers - 299);
  EXPECT_EQ(Research(*c, Tech::Guard).reply->Result, ResearchResult::NoGold);
  Add<W::AddHammersRequest, W::AddHammersResponse>(*c, "AddHammers", 1);
  ASSERT_EQ(Research(*c, Tech::Guard).reply->Result, ResearchResult::Ok);

  // A speed-up is priced from the time left (three hours: 18 gems); without them it is refused.
  auto broke = SpeedUpResearch(*c, Tech::Guard);
  ASSERT_TRUE(broke.error);
  EXPECT_EQ(broke.error->Status, ErrorApiCodeEnum::ErrorParams);
  auto gems = Add<W::AddGemsRequest, W::AddGemsResponse>(*c, "AddGems", 100);
  auto fast = SpeedUpResearch(*c, Tech::Guard);
  ASSERT_TRUE(fast.reply);
  EXPECT_TRUE(Owns(*fast.reply->PM, Tech::Guard));
  EXPECT_GE(gems->Gems - fast.reply->PM->Gems, 17);
  EXPECT_LE(gems->Gems - fast.reply->PM->Gems, 18);
  EXPECT_EQ(SpeedUpResearch(*c, Tech::Guard).error->Status, ErrorApiCodeEnum::ErrorParams);  // none runs now

  // Berserker ends by itself on the server clock.
  MoveClock(10800 - 60);
  EXPECT_FALSE(Owns(*Sync(*c), Tech::Berserker));
  MoveClock(10800 + 1);
  auto done = Sync(*c);
  EXPECT_TRUE(Owns(*done, Tech::Berserker));
  EXPECT_TRUE(done->ResearchingTechnology.empty());
}

TEST_F(MetaServerProgress, UnitLevelsAreBoughtWithShardsWithinTheFortressCapAndDecksHoldOwnedChampions) {
  using Unit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  auto c = Developer();
  Add<W::AddGoldRequest, W::AddGoldResponse>(*c, "AddGold", 1000);
  Add<W::AddHammersRequest, W::AddHammersResponse>(*c, "AddHammers", 10);
  auto up = [&] {
    auto request = std::make_shared<W::UpgradeUnitLevelRequest>();
    request->TypeUnit = Unit::Warrior;
    return c->Call<W::UpgradeUnitLevelResponse>("UpLevelUnit", request);
  };
  auto shards = [&](std::int32_t count) {
    auto request = std::make_shared<W::AddToUnitShardsCollectionRequest>();
    request->TypeUnit = Unit::Warrior;
    request->Count = count;
    ASSERT_TRUE(c->Call<W::AddToUnitShardsCollectionResponse>("AddToUnitShardsCollection", request).reply);
  };
  // Without shards the upgrade fails. Fortress level 0 lets units reach the profile's level 1
  // (shown as level 2, the sheet's "unit level" 2); that level costs 10 shards and 20 gold.
  EXPECT_EQ(up().reply->Result, W::ResultCommonEnum::Failed);
  shards(10);
  auto raised = up();
  ASSERT_EQ(raised.reply->Result, W::ResultCommonEnum::Ok);
  EXPECT_EQ(raised.reply->MetaData->UnitsLevels->GetLevelUnit(Unit::Warrior), 1);
  EXPECT_EQ(raised.reply->MetaData->UnitShards->Get(Unit::Warrior), 0);
  EXPECT_EQ(raised.reply->MetaData->Gold, 980);
  // Level 2 is past the fortress's cap even when it can be paid; the fortress's next level opens it.
  shards(20);
  EXPECT_EQ(up().reply->Result, W::ResultCommonEnum::Failed);
  EXPECT_EQ(Sync(*c)->UnitShards->Get(Unit::Warrior), 20);
  ASSERT_EQ(Upgrade(*c, Building::Fortress, "CheatUpgradeMetaBuilding").reply->Result, W::ResultCommonEnum::Ok);
  auto again = up();
  ASSERT_EQ(again.reply->Result, W::ResultCommonEnum::Ok);
  EXPECT_EQ(again.reply->MetaData->UnitsLevels->GetLevelUnit(Unit::Warrior), 2);
  EXPECT_EQ(again.reply->MetaData->UnitShards->Get(Unit::Warrior), 0);

  // The first champion: a champion of the settings, once.
  auto first = [&](Unit unit) {
    auto request = std::make_shared<W::SelectFirstChampionRequest>();
    request->TypeChampion = unit;
    return c->Call<W::SelectFirstChampionResponse>("SelectFirstChampion", request).reply->Result;
  };
  ASSERT_TRUE(Sync(*c)->Champions.empty());
  EXPECT_EQ(first(Unit::None), W::BuyChampionResultEnum::NonTypeChampion);
  EXPECT_EQ(first(Unit::Warrior), W::BuyChampionResultEnum::UnitNotChampion);
  EXPECT_EQ(first(Unit::ExileKing), W::BuyChampionResultEnum::Ok);
  EXPECT_EQ(first(Unit::Cesar), W::BuyChampionResultEnum::ExistFirstChampion);
  EXPECT_EQ(Sync(*c)->DefaultChampion, Unit::ExileKing);

  // A deck of owned champions, each once, within the fortress's slots (one at level 1).
  auto deck = [&](std::vector<Unit> list) {
    auto request = std::make_shared<W::SetChampionMetaDeckRequest>();
    request->ListChampions = std::move(list);
    return c->Call<W::SetChampionMetaDeckResponse>("SetChampionMetaDeck", request).reply;
  };
  EXPECT_EQ(deck({Unit::Cesar})->Result, W::ResultSetChampionMetaDeckEnum::None);
  EXPECT_EQ(deck({Unit::ExileKing, Unit::ExileKing})->Result, W::ResultSetChampionMetaDeckEnum::None);
  auto cheat = std::make_shared<W::CheatRequest>();
  cheat->CheatType = W::CheatTypeEnum::AddMetaChampion;
  cheat->Data = std::to_string(static_cast<int>(Unit::Cesar));
  ASSERT_TRUE(c->Call<W::CheatResponse>("RunCheat", cheat).reply->Result);
  EXPECT_EQ(deck({Unit::ExileKing, Unit::Cesar})->Result, W::ResultSetChampionMetaDeckEnum::ManyUnits);
  auto set = deck({Unit::Cesar});
  ASSERT_EQ(set->Result, W::ResultSetChampionMetaDeckEnum::Ok);
  EXPECT_EQ(set->PlayerMeta->ChampionsDeck->Deck, std::vector<Unit>{Unit::Cesar});
}

}  // namespace
}  // namespace Torvane::MetaTests
