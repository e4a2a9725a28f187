// Three server processes on one PostgreSQL database, with the calls of one account spread over
// them and sent at once: every change is kept once (a purchase, a chest, a raid between two
// accounts on two processes). Runs only where the test cluster is named
// (TORVANE_META_TEST_POSTGRES); SQLite serves one process.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include "MetaServerHarness.h"
#include "meta_server/MetaService.h"

namespace Torvane::MetaTests {
namespace {

using Api::ErrorApiCodeEnum;
namespace W = Api::Wire;
using Position = W::PlayerRaidLandPositionEnum;
using Status = W::PlayerRaidLandStatusEnum;
using Finish = W::ResultAttackRaidLandResultEnum;
using Start = W::StartAttackRaidLandResultEnum;

template <class T>
std::shared_ptr<T> Make() {
  return Common::IO::Serialize::MakeRecord<T>();
}

// Runs each of the bodies on a thread of its own, all released at once, and waits for them.
void AtOnce(const std::vector<std::function<void()>>& bodies) {
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (const auto& body : bodies)
    threads.emplace_back([&go, &body] {
      while (!go) std::this_thread::yield();
      body();
    });
  go = true;
  for (auto& t : threads) t.join();
}

class MetaServerSharedStore : public ::testing::Test {
 protected:
  static constexpr int kServers = 3;
  fs::path dir = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path clock = dir / "clock-offset";
  std::string key = std::string(48, 'k');
  std::vector<std::unique_ptr<ServerProcess>> servers;

  void SetUp() override {
    if (!TestPostgres()) GTEST_SKIP() << "no PostgreSQL test cluster named (TORVANE_META_TEST_POSTGRES)";
    const fs::path keyFile = dir / "store.key";
    std::ofstream(keyFile) << key << "\n";
    chmod(keyFile.c_str(), 0600);
    // One data folder: the three servers keep their store in its one database.
    for (int i = 0; i < kServers; ++i)
      servers.push_back(std::make_unique<ServerProcess>(
          dir / "data", std::vector<std::string>{"--store-key-file", keyFile.string(), "--clock-offset-file", clock.string()}));
  }
  void TearDown() override {
    servers.clear();
    fs::remove_all(dir);
  }
  void MoveClock(std::int64_t seconds) { std::ofstream(clock) << seconds << "\n"; }

  // A new account signed in on server `on`, a developer when asked.
  std::unique_ptr<TestClient> NewAccount(int on, bool developer = false) {
    auto client = std::make_unique<TestClient>(servers[on]->Url());
    EXPECT_TRUE(client->SignIn());
    if (developer) EXPECT_EQ(servers[on]->RunCommand({"--grant-developer", client->host.userId.ToString()}), 0);
    return client;
  }
  // The account of `client` signed in once more, on every server: one client per server.
  std::vector<std::unique_ptr<TestClient>> OnEveryServer(const TestClient& client) {
    std::vector<std::unique_ptr<TestClient>> twins;
    for (int i = 0; i < kServers; ++i) {
      auto twin = std::make_unique<TestClient>(servers[i]->Url());
      twin->host.registered = true;
      twin->host.userId = client.host.userId;
      twin->host.password = client.host.password;
      EXPECT_TRUE(twin->SignIn()) << "server " << i;
      twins.push_back(std::move(twin));
    }
    return twins;
  }
  static std::shared_ptr<W::PlayerMeta> Sync(TestClient& c) {
    auto outcome = c.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", Make<W::GetPlayerMetaDataRequest>());
    EXPECT_TRUE(outcome.reply);
    return outcome.reply ? outcome.reply->MetaData : nullptr;
  }
};

TEST_F(MetaServerSharedStore, PurchasesOnThreeServersAreEachCountedOnce) {
  auto buyer = NewAccount(0);
  auto on = OnEveryServer(*buyer);
  const std::string me = buyer->host.userId.ToString();
  const auto gems = Sync(*on[0])->Gems;
  auto purchase = [&](TestClient& c, const std::string& receipt) {
    auto request = Make<W::PurchaseIAPRequest>();
    request->IdIAP = "gems_small";
    request->TypeStore = W::TypeIAPShopEnum::GooglePlay;
    request->SignStr = MetaServer::MetaService::SignReceipt(key, receipt, "gems_small", me);
    return c.Call<W::PurchaseIAPResponse>("PurchaseIAP", request);
  };

  // One receipt sent to the three servers at once: granted once.
  std::atomic<int> granted{0};
  std::vector<std::function<void()>> same;
  for (int i = 0; i < kServers; ++i)
    same.push_back([&, i] {
      if (purchase(*on[i], "once").reply) ++granted;
    });
  AtOnce(same);
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(Sync(*on[1])->Gems, gems + 110);

  // Twelve receipts, four to each server, at once: none is lost.
  std::vector<std::function<void()>> many;
  std::atomic<int> kept{0};
  for (int i = 0; i < kServers; ++i)
    many.push_back([&, i] {
      for (int r = 0; r < 4; ++r)
        if (purchase(*on[i], "r" + std::to_string(i) + "-" + std::to_string(r)).reply) ++kept;
    });
  AtOnce(many);
  EXPECT_EQ(kept, 12);
  for (int i = 0; i < kServers; ++i) EXPECT_EQ(Sync(*on[i])->Gems, gems + 13 * 110) << "as server " << i << " reads it";
}

TEST_F(MetaServerSharedStore, AChestIsClaimedOnceWhateverServerIsAsked) {
  auto player = NewAccount(0, true);
  auto on = OnEveryServer(*player);
  auto add = Make<W::AddChestRequest>();
  add->Type = CommonsEntity::RewardContainers::ChestType::BattleChest;
  auto added = on[0]->Call<W::AddChestResponse>("AddChest", add);
  ASSERT_TRUE(added.reply);
  const auto reward = added.reply->ResultValue->GetChestAtIndex(0)->Reward;
  ASSERT_TRUE(reward);
  auto open = Make<W::OpenChestInSlotRequest>();
  open->Slot = 0;
  ASSERT_EQ(on[1]->Call<W::OpenChestInSlotResponse>("OpenChestInSlot", open).reply->Result, W::ResultChangeCollectionEnum::Ok);
  MoveClock(10800 + 1);
  const auto before = Sync(*on[2]);

  std::atomic<int> claimed{0};
  std::vector<std::function<void()>> claims;
  for (int i = 0; i < kServers; ++i)
    claims.push_back([&, i] {
      auto request = Make<W::ClaimChestInSlotRequest>();
      request->Slot = 0;
      auto outcome = on[i]->Call<W::ClaimChestInSlotResponse>("ClaimChestInSlot", request);
      if (outcome.reply && outcome.reply->Result == W::ClaimChestInSlotResultEnum::Ok) ++claimed;
    });
  AtOnce(claims);
  EXPECT_EQ(claimed, 1);
  const auto after = Sync(*on[0]);
  EXPECT_EQ(after->Gold, before->Gold + reward->Gold);
  EXPECT_EQ(after->Hammers, before->Hammers + reward->Hammers);
}

TEST_F(MetaServerSharedStore, ARaidBetweenTwoServersIsStartedAndSettledOnce) {
  auto owner = NewAccount(0);
  auto first = NewAccount(1, true);
  auto second = NewAccount(2, true);
  auto base = Make<W::RaidLandCoreData>();
  base->Map = Make<CommonsEntity::Lands::MapLandData>();
  for (int level : {1, 2}) {
    auto city = Make<CommonsEntity::Lands::CityLandData>();
    city->Level = level;
    base->Cities.push_back(city);
  }
  auto save = Make<W::SaveRaidLandDataRequest>();
  save->Position = Position::Bottom;
  save->Data = base;
  ASSERT_EQ(owner->Call<W::SaveRaidLandDataResponse>("SaveLand", save).reply->Result, W::SaveRaidLandDataResultEnum::Ok);
  auto unitOf = [](TestClient& c) {
    auto request = Make<W::AddToRaidUnitsCollectionRequest>();
    request->Value.emplace();
    auto unit = Make<W::UnitInstance>();
    unit->TypeUnit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::Spearman;
    unit->Level = 1;
    request->Value->push_back(unit);
    auto outcome = c.Call<W::AddToRaidUnitsCollectionResponse>("AddToRaidUnitsCollection", request);
    EXPECT_TRUE(outcome.reply);
    return outcome.reply ? outcome.reply->RaidUnitsPool->Units.Get(0)->Id : Common::Guid();
  };
  auto attack = [&](TestClient& c, Common::Guid unitId) {
    auto request = Make<W::AttackRaidLandRequest>();
    request->Player = owner->host.userId;
    request->Position = Position::Bottom;
    request->LandArmy = Make<W::AttackRaidArmyData>();
    auto unit = Make<W::UnitInstance>();
    unit->Id = unitId;
    request->LandArmy->Units.push_back(unit);
    return c.Call<W::AttackRaidLandResponse>("StartAttackLand", request);
  };
  const Common::Guid firstUnit = unitOf(*first), secondUnit = unitOf(*second);

  // Two raiders on two servers start on the one land at once: one raid starts, the other is
  // told the land is taken, and only the raid that started spent its unit.
  std::shared_ptr<W::AttackRaidLandResponse> firstStart, secondStart;
  AtOnce({[&] { firstStart = attack(*first, firstUnit).reply; }, [&] { secondStart = attack(*second, secondUnit).reply; }});
  ASSERT_TRUE(firstStart && secondStart);
  ASSERT_EQ((firstStart->Result == Start::Ok) + (secondStart->Result == Start::Ok), 1)
      << static_cast<int>(firstStart->Result) << " " << static_cast<int>(secondStart->Result);
  auto& winner = firstStart->Result == Start::Ok ? first : second;
  const auto& started = firstStart->Result == Start::Ok ? firstStart : secondStart;
  const auto& refused = firstStart->Result == Start::Ok ? secondStart : firstStart;
  EXPECT_EQ(refused->Result, Start::EmptyLand);
  EXPECT_EQ(refused->RaidUnits->Units.Count(), 1) << "the refused raider keeps its unit";
  EXPECT_EQ(started->RaidUnits->Units.Count(), 0);

  // The raid's result sent to all three servers at once: settled once, and the owner sees its
  // land destroyed on every server.
  auto onEvery = OnEveryServer(*winner);
  std::atomic<int> settled{0};
  std::vector<std::function<void()>> finishes;
  for (int i = 0; i < kServers; ++i)
    finishes.push_back([&, i] {
      auto request = Make<W::ResultAttackRaidLandRequest>();
      request->Player = owner->host.userId;
      request->Position = Position::Bottom;
      request->ResultAttack = Make<W::ResultAttackRaidLandData>();
      request->ResultAttack->IdBattle = started->IdBattle;
      request->ResultAttack->IsDestoyedLand = true;
      request->ResultAttack->LevelPillagedCities.push_back(3);
      request->ResultAttack->AllCountCitiesOnBot = 100;
      auto outcome = onEvery[i]->Call<W::ResultAttackRaidLandResponse>("FinishAttackLand", request);
      if (outcome.reply && outcome.reply->Result == Finish::Ok) ++settled;
    });
  const auto goldBefore = Sync(*onEvery[0])->Gold;
  AtOnce(finishes);
  EXPECT_EQ(settled, 1);
  auto ownerOn = OnEveryServer(*owner);
  for (int i = 0; i < kServers; ++i) {
    auto lands = ownerOn[i]->Call<W::GetRaidLandsDataResponse>("SyncLandsData", Make<W::GetRaidLandsDataRequest>());
    ASSERT_TRUE(lands.reply);
    const auto* land = lands.reply->Data->Lands.Find(Position::Bottom);
    ASSERT_TRUE(land);
    EXPECT_EQ((*land)->Status, Status::Destroyed) << "as server " << i << " reads it";
  }
  EXPECT_GE(Sync(*onEvery[2])->Gold, goldBefore);
}

}  // namespace
}  // namespace Torvane::MetaTests
