// The real meta server on loopback: a player's own raid lands (unlock, save a base, collect,
// remove, restore), the search for lands to raid, and a raid from its start to its one result,
// with the attack's time on the server's clock (moved through the clock-offset file).
#include <gtest/gtest.h>

#include <fstream>

#include "MetaServerHarness.h"

namespace Torvane::MetaTests {
namespace {

using Api::ErrorApiCodeEnum;
namespace W = Api::Wire;
using Position = W::PlayerRaidLandPositionEnum;
using Status = W::PlayerRaidLandStatusEnum;
using Action = W::RaidLandActionResultEnum;
using Finish = W::ResultAttackRaidLandResultEnum;
using Start = W::StartAttackRaidLandResultEnum;

// These tests drive raid lands only through server calls, so land state is read back from the
// server and never kept in the fixture. Each helper fills one request record, sends it through a
// signed-in client and hands back the reply or a part of it. Values flow from call to call: unit
// ids from the raid pool go into an attack, and the battle id in the attack's reply is what
// settles the raid. A base must be saved before a land can earn or be attacked, and the clock is
// moved between steps where earnings or a timeout matter.
template <class T>
std::shared_ptr<T> Make() {
  return Common::IO::Serialize::MakeRecord<T>();
}

// Helpers that return a value check with EXPECT, because a fatal ASSERT can only be used in a
// function returning void. After a failed call they carry on and return a fallback such as null,
// None or an empty list.
class MetaServerLands : public ClockedServerTest {
 protected:
  // The grant is a command run on the server, naming the account by its user id, so it comes after
  // the sign-in. A result other than 0 fails the test but the client is still returned.
  std::unique_ptr<TestClient> SignedIn(bool developer = false) {
    auto client = std::make_unique<TestClient>(server->Url());
    EXPECT_TRUE(client->SignIn());
    if (developer) EXPECT_EQ(server->RunCommand({"--grant-developer", client->host.userId.ToString()}), 0);
    return client;
  }
  // Each call fetches a new record, so an older result does not show later changes; call it again
  // after every step that alters a land.
  static std::shared_ptr<W::PlayerLands> Lands(TestClient& c) {
    auto outcome = c.Call<W::GetRaidLandsDataResponse>("SyncLandsData", Make<W::GetRaidLandsDataRequest>());
    EXPECT_TRUE(outcome.reply);
    return outcome.reply ? outcome.reply->Data : nullptr;
  }
  // None stands both for a failed call and for a position missing from the player's lands. Find
  // yields a pointer to the stored shared pointer, hence the double dereference.
  static Status StatusAt(TestClient& c, Position position) {
    auto lands = Lands(c);
    const auto* land = lands ? lands->Lands.Find(position) : nullptr;
    return land ? (*land)->Status : Status::None;
  }
  // A base of two cities on a map.
  static std::shared_ptr<W::RaidLandCoreData> Base() {
    // The smallest base the tests save. StateStatistic is not set here although tests write
    // through it, so they rely on MakeRecord to supply it.
    auto data = Make<W::RaidLandCoreData>();
    data->Map = Make<CommonsEntity::Lands::MapLandData>();
    for (int level : {1, 2}) {
      auto city = Make<CommonsEntity::Lands::CityLandData>();
      city->Level = level;
      data->Cities.push_back(city);
    }
    return data;
  }
  // Only this function's copy of the shared pointer is moved into the request, so a caller keeps
  // its base and can save the same record on a second land.
  static W::SaveRaidLandDataResultEnum Save(TestClient& c, Position position, std::shared_ptr<W::RaidLandCoreData> data) {
    auto request = Make<W::SaveRaidLandDataRequest>();
    request->Position = position;
    request->Data = std::move(data);
    auto outcome = c.Call<W::SaveRaidLandDataResponse>("SaveLand", request);
    EXPECT_TRUE(outcome.reply);
    return outcome.reply ? outcome.reply->Result : W::SaveRaidLandDataResultEnum::None;
  }
  // Serves the calls whose request needs nothing but a Position; both types are named by the
  // caller. Inside a gtest macro such a call needs its own parentheses, since the preprocessor
  // would split the arguments at the comma between the template types.
  template <class Req, class Res>
  static auto OnLand(TestClient& c, const std::string& path, Position position) {
    auto request = Make<Req>();
    request->Position = position;
    return c.Call<Res>(path, request);
  }
  // Returns the ids of the whole pool in the reply, not just of the units added now, so the size
  // equals count only for a player whose pool was empty. A failed call gives an empty list.
  static std::vector<Common::Guid> AddRaidUnits(TestClient& c, int count) {
    auto request = Make<W::AddToRaidUnitsCollectionRequest>();
    // Value is optional and starts without a list; it has to be created before units can be pushed
    // into it.
    request->Value.emplace();
    for (int i = 0; i < count; ++i) {
      auto unit = Make<W::UnitInstance>();
      unit->TypeUnit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::Spearman;
      unit->Level = 1;
      request->Value->push_back(unit);
    }
    auto outcome = c.Call<W::AddToRaidUnitsCollectionResponse>("AddToRaidUnitsCollection", request);
    std::vector<Common::Guid> ids;
    if (outcome.reply)
      for (int i = 0; i < outcome.reply->RaidUnitsPool->Units.Count(); ++i) ids.push_back(outcome.reply->RaidUnitsPool->Units.Get(i)->Id);
    return ids;
  }
  // The army is described by unit ids alone, with no type or level filled in. They must be ids
  // from the raider's own pool, as returned by AddRaidUnits.
  static auto Attack(TestClient& c, TestClient& owner, Position position, const std::vector<Common::Guid>& ids) {
    auto request = Make<W::AttackRaidLandRequest>();
    request->Player = owner.host.userId;
    request->Position = position;
    request->LandArmy = Make<W::AttackRaidArmyData>();
    for (const auto& id : ids) {
      auto unit = Make<W::UnitInstance>();
      unit->Id = id;
      request->LandArmy->Units.push_back(unit);
    }
    return c.Call<W::AttackRaidLandResponse>("StartAttackLand", request);
  }
  // Sends the raider's report. Here pillaged is a number of cities, each entered with level 3, and
  // destroyed decides whether the land ends up Destroyed or the raid counts as a retreat.
  static auto FinishRaid(TestClient& c, TestClient& owner, Position position, Common::Guid battle, bool destroyed,
                         int pillaged) {
    auto request = Make<W::ResultAttackRaidLandRequest>();
    request->Player = owner.host.userId;
    request->Position = position;
    request->ResultAttack = Make<W::ResultAttackRaidLandData>();
    request->ResultAttack->IdBattle = battle;
    request->ResultAttack->IsDestoyedLand = destroyed;
    for (int i = 0; i < pillaged; ++i) request->ResultAttack->LevelPillagedCities.push_back(3);
    // A claimed total far above the two cities of Base, so the reward shows whether the server
    // counts from the report or from the land.
    request->ResultAttack->AllCountCitiesOnBot = 100;
    return c.Call<W::ResultAttackRaidLandResponse>("FinishAttackLand", request);
  }
};

TEST_F(MetaServerLands, OwnLandsUnlockTakeABaseEarnAndClear) {
  auto c = SignedIn();
  auto lands = Lands(*c);
  ASSERT_TRUE(lands);
  // Fatal, because the steps below build on exactly these two lands, Bottom and BottomLeft, being
  // open from the start.
  ASSERT_EQ(lands->Lands.size(), 2u) << "a new player's two lands";
  EXPECT_EQ(StatusAt(*c, Position::Bottom), Status::Empty);
  EXPECT_EQ(StatusAt(*c, Position::BottomLeft), Status::Empty);

  auto unlock = [&](Position p) { return OnLand<W::UnLockRaidLandRequest, W::UnLockRaidLandResponse>(*c, "UnLockRaidLand", p); };
  EXPECT_EQ(unlock(Position::Top).reply->Result, Action::LowShipLevel) << "the ship carries two lands at level 0";
  // Bottom is open already, so this is the answer for a land that needs no unlocking, not the
  // result of a new unlock.
  EXPECT_EQ(unlock(Position::Bottom).reply->Result, Action::UnLockLand);
  // Positions that name no land come back as an API error, while a refused but valid position gets
  // a normal reply with a Result.
  for (auto bad : {Position::None, static_cast<Position>(9)}) EXPECT_EQ(unlock(bad).error->Status, ErrorApiCodeEnum::ErrorParams);

  // The refused saves each break one condition: a missing map, no position, a locked land. They
  // run before the accepted save, so Bottom is still empty when that one arrives.
  auto noMap = Base();
  noMap->Map = nullptr;
  EXPECT_EQ(Save(*c, Position::Bottom, noMap), W::SaveRaidLandDataResultEnum::EmptyData);
  EXPECT_EQ(Save(*c, Position::None, Base()), W::SaveRaidLandDataResultEnum::NonePosition);
  EXPECT_EQ(Save(*c, Position::Top, Base()), W::SaveRaidLandDataResultEnum::Error) << "a locked land";
  auto claimed = Base();
  claimed->StateStatistic->PlayerRank = CommonsEntity::RankSystem::RankIdEnum::TorvaneIII;
  ASSERT_EQ(Save(*c, Position::Bottom, claimed), W::SaveRaidLandDataResultEnum::Ok);
  lands = Lands(*c);
  // This is a reference into the record held by lands, so lands must not be reassigned while saved
  // is in use.
  const auto& saved = *lands->Lands.Find(Position::Bottom);
  EXPECT_EQ(saved->Status, Status::Normal);
  EXPECT_EQ(saved->CoreData->Cities.size(), 2u);
  EXPECT_EQ(saved->LandInfo->StateStatistic->PlayerRank, CommonsEntity::RankSystem::RankIdEnum::Warrior)
      << "the owner's rank, not the one the client claimed";

  // Earnings accrue on the server's clock and are collected once.
  auto collect = [&](Position p) {
    return OnLand<W::CollectProfitRaidLandRequest, W::CollectProfitRaidLandResponse>(*c, "CollectLandProfit", p);
  };
  MoveClock(6 * 3600);
  // The balance is read after the clock has moved and before collecting, so the difference to the
  // later reading is the collected reward alone.
  auto hammers = c->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", Make<W::GetPlayerMetaDataRequest>()).reply->MetaData->Hammers;
  auto first = collect(Position::Bottom);
  ASSERT_TRUE(first.reply);
  ASSERT_EQ(first.reply->Result, Action::Ok);
  EXPECT_GT(first.reply->Reward->Hammers, 0);
  auto after = c->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", Make<W::GetPlayerMetaDataRequest>()).reply->MetaData->Hammers;
  EXPECT_EQ(after, hammers + first.reply->Reward->Hammers);
  auto again = collect(Position::Bottom);
  EXPECT_EQ(again.reply->Reward->Hammers, 0) << "the accrual starts again";
  // BottomLeft has had no base saved yet, so there is nothing that could earn.
  EXPECT_EQ(collect(Position::BottomLeft).reply->Result, Action::EmptyLand);

  // A land in use is not restored; removing clears it to an empty land.
  EXPECT_EQ((OnLand<W::RestoreLandRequest, W::RestoreLandResponse>(*c, "RestoreLand", Position::Bottom).reply->Result),
            Action::UnLockLand);
  auto removed = OnLand<W::RemoveRaidLandRequest, W::RemoveRaidLandResponse>(*c, "RemoveRaidLand", Position::Bottom);
  ASSERT_EQ(removed.reply->Result, Action::Ok);
  // The reply carries the lands as they are after the removal, so no second fetch is needed. The
  // land stays in the list with an empty base.
  EXPECT_EQ((*removed.reply->Lands->Lands.Find(Position::Bottom))->Status, Status::Empty);
  EXPECT_TRUE((*removed.reply->Lands->Lands.Find(Position::Bottom))->CoreData->Cities.empty());
  EXPECT_EQ((OnLand<W::RemoveRaidLandRequest, W::RemoveRaidLandResponse>(*c, "RemoveRaidLand", Position::Top).reply->Result),
            Action::LockLand);

  // The lands survive a restart of the server.
  ASSERT_EQ(Save(*c, Position::BottomLeft, Base()), W::SaveRaidLandDataResultEnum::Ok);
  // The base was saved just before, so finding it Normal afterwards shows it came from storage.
  // The same client goes on without another explicit sign-in.
  server->Restart();
  EXPECT_EQ(StatusAt(*c, Position::BottomLeft), Status::Normal);
}

TEST_F(MetaServerLands, ARaidIsFoundStartedAndSettledOnceWithinTheLand) {
  // The raider is a developer because the last part of this test has it call SetTestAttackLand for
  // other players.
  auto raider = SignedIn(true);
  auto owner = SignedIn();
  auto bystander = SignedIn();
  ASSERT_EQ(Save(*owner, Position::Bottom, Base()), W::SaveRaidLandDataResultEnum::Ok);

  // Finding: the owner's land in use, by player and by rank; never one's own.
  auto find = Make<W::FindRaidLandsCurrentPlayerForAttackRequest>();
  find->TargetPlayer = owner->host.userId;
  auto found = raider->Call<W::FindRaidLandsCurrentPlayerForAttackResponse>("FindPlayerLands", find);
  ASSERT_TRUE(found.reply);
  ASSERT_EQ(found.reply->Data->Lands.size(), 1u) << "the empty land is not offered";
  EXPECT_EQ(found.reply->Data->Lands[0]->Position, Position::Bottom);
  auto byRank = Make<W::FindRaidLandsForAttackRequest>();
  byRank->TargetRank = CommonsEntity::RankSystem::RankIdEnum::Warrior;
  auto ranked = raider->Call<W::FindRaidLandsForAttackResponse>("FindLandsByRank", byRank);
  ASSERT_TRUE(ranked.reply);
  // Only one base has been saved on this server so far, so the rank search has exactly one land to
  // offer. The same request sent by its owner finds none.
  EXPECT_EQ(ranked.reply->Data->Lands.size(), 1u);
  EXPECT_TRUE(owner->Call<W::FindRaidLandsForAttackResponse>("FindLandsByRank", byRank).reply->Data->Lands.empty());
  find->TargetPlayer = raider->host.userId;
  EXPECT_EQ(raider->Call<W::FindRaidLandsCurrentPlayerForAttackResponse>("FindPlayerLands", find).error->Status,
            ErrorApiCodeEnum::ErrorParams);

  // Starting: only with the raider's own raid units, and only on a land in use.
  auto units = AddRaidUnits(*raider, 2);
  ASSERT_EQ(units.size(), 2u);
  // One unit is the raider's and one id is made up. The attack is refused as a whole: the pool
  // still counts 2, and units[0] can be sent again below.
  auto foreign = Attack(*raider, *owner, Position::Bottom, {units[0], Common::Guid::NewGuid()});
  ASSERT_TRUE(foreign.reply);
  EXPECT_EQ(foreign.reply->Result, Start::NotFoundRaidUnits);
  EXPECT_EQ(foreign.reply->RaidUnits->Units.Count(), 2) << "nothing left the pool";
  EXPECT_EQ(Attack(*raider, *owner, Position::BottomLeft, {units[0]}).reply->Result, Start::EmptyLand);
  // One of the two units leaves the pool, so the reply counts 1. The refused second attack below
  // does not use up units[1], which the later raid needs.
  auto started = Attack(*raider, *owner, Position::Bottom, {units[0]});
  ASSERT_TRUE(started.reply);
  ASSERT_EQ(started.reply->Result, Start::Ok);
  EXPECT_EQ(started.reply->RaidUnits->Units.Count(), 1);
  EXPECT_EQ(started.reply->Data->Cities.size(), 2u) << "the land's base is the battle map";
  EXPECT_EQ(StatusAt(*owner, Position::Bottom), Status::Attacked);
  EXPECT_EQ(Attack(*raider, *owner, Position::Bottom, {units[1]}).reply->Result, Start::EmptyLand) << "under attack already";
  const Common::Guid battle = started.reply->IdBattle;

  // Settling: only the raider's battle, once; the report counts only the land's two cities.
  EXPECT_EQ(FinishRaid(*bystander, *owner, Position::Bottom, battle, true, 1).reply->Result, Finish::NoAttackLand);
  // The bystander's try came while the battle was still open, so its refusal is about who asks.
  // Here 50 pillaged cities are reported, but the base has two, so CityDestroyed must be 2.
  auto settled = FinishRaid(*raider, *owner, Position::Bottom, battle, true, 50);
  ASSERT_TRUE(settled.reply);
  ASSERT_EQ(settled.reply->Result, Finish::Ok);
  EXPECT_EQ(settled.reply->Reward->CityDestroyed, 2);
  EXPECT_LE(settled.reply->Reward->CountReceivedSacks, settled.reply->Reward->MaxCountSack);
  ASSERT_TRUE(settled.reply->PlayerMeta && settled.reply->MetaReward);
  EXPECT_EQ(StatusAt(*owner, Position::Bottom), Status::Destroyed);
  EXPECT_EQ(FinishRaid(*raider, *owner, Position::Bottom, battle, true, 1).reply->Result, Finish::AlreadyCompletedBattleDestroy);

  // Revenge: the owner finds the raider's lands, a bystander may not ask.
  ASSERT_EQ(Save(*raider, Position::BottomLeft, Base()), W::SaveRaidLandDataResultEnum::Ok);
  auto revenge = Make<W::RetributionLandAttackRequest>();
  // MeAttackedLand is the caller's own land that was raided, and TargetPlayer is the one who
  // raided it. The raider's base sits on another position, so the answer cannot be mistaken for
  // the attacked land.
  revenge->MeAttackedLand = Position::Bottom;
  revenge->TargetPlayer = raider->host.userId;
  auto answer = owner->Call<W::RetributionLandAttackResponse>("RetributionLandAttack", revenge);
  ASSERT_TRUE(answer.reply);
  ASSERT_EQ(answer.reply->Data->Lands.size(), 1u);
  EXPECT_EQ(answer.reply->Data->Lands[0]->Position, Position::BottomLeft);
  EXPECT_EQ(bystander->Call<W::RetributionLandAttackResponse>("RetributionLandAttack", revenge).error->Status,
            ErrorApiCodeEnum::ErrorParams);

  // Restored, raided again, and the attack runs out of time: the late result is refused.
  EXPECT_EQ((OnLand<W::RestoreLandRequest, W::RestoreLandResponse>(*owner, "RestoreLand", Position::Bottom).reply->Result),
            Action::Ok);
  // Restoring has turned the destroyed land back into one that can be attacked. This spends the
  // raider's last pool unit.
  auto second = Attack(*raider, *owner, Position::Bottom, {units[1]});
  ASSERT_EQ(second.reply->Result, Start::Ok);
  // 1860 seconds on the server's clock, with no result sent. The land returns to Normal by itself,
  // and the late report meets no open attack, so it is not answered as an already completed
  // battle.
  MoveClock(31 * 60);
  EXPECT_EQ(StatusAt(*owner, Position::Bottom), Status::Normal) << "the attack timed out";
  EXPECT_EQ(FinishRaid(*raider, *owner, Position::Bottom, second.reply->IdBattle, false, 0).reply->Result, Finish::NoAttackLand);

  // A developer's test raid issues the battle to the attacker named.
  auto test = Make<W::SetTestAttackLandRequest>();
  // Three accounts take part: the raider as the developer who asks, the owner of the land, and the
  // bystander named as attacker. No army is sent, and the bystander, not the caller, must report
  // the result.
  test->PlayerLand = owner->host.userId;
  test->Position = Position::Bottom;
  test->PlayerAttacker = bystander->host.userId;
  auto marked = raider->Call<W::SetTestAttackLandResponse>("SetTestAttackLand", test);
  ASSERT_TRUE(marked.reply);
  EXPECT_EQ(StatusAt(*owner, Position::Bottom), Status::Attacked);
  auto retreat = FinishRaid(*bystander, *owner, Position::Bottom, marked.reply->IdBattle, false, 0);
  ASSERT_EQ(retreat.reply->Result, Finish::Ok);
  EXPECT_EQ(StatusAt(*owner, Position::Bottom), Status::Normal);
  // The answer to a repeated report tells how the battle ended: Retreat here, Destroy for the
  // first raid above.
  EXPECT_EQ(FinishRaid(*bystander, *owner, Position::Bottom, marked.reply->IdBattle, false, 0).reply->Result,
            Finish::AlreadyCompletedBattleRetreat);
}

TEST_F(MetaServerLands, ARaidCountsTheLandsOwnBuildingsAndTakesOnlyItsLoot) {
  auto raider = SignedIn(true);
  auto owner = SignedIn();
  // Two equal bases, one raided and one not, earning over the same hours.
  auto base = Base();
  // All three buildings go to the first city, so the land holds three in total, and
  // BuildingDestroyed is expected to stop at that number.
  for (int i = 0; i < 3; ++i) base->Cities[0]->Buildings.push_back(Make<CommonsEntity::Lands::BuildingLandData>());
  ASSERT_EQ(Save(*owner, Position::Bottom, base), W::SaveRaidLandDataResultEnum::Ok);
  ASSERT_EQ(Save(*owner, Position::BottomLeft, base), W::SaveRaidLandDataResultEnum::Ok);
  // Both bases were saved before this move, so each has the same six hours of earnings when the
  // raid begins.
  MoveClock(6 * 3600);
  auto units = AddRaidUnits(*raider, 1);
  ASSERT_EQ(units.size(), 1u);
  auto started = Attack(*raider, *owner, Position::Bottom, units);
  ASSERT_EQ(started.reply->Result, Start::Ok);

  // The report claims a thousand buildings destroyed: the land has three.
  auto request = Make<W::ResultAttackRaidLandRequest>();
  request->Player = owner->host.userId;
  request->Position = Position::Bottom;
  request->ResultAttack = Make<W::ResultAttackRaidLandData>();
  request->ResultAttack->IdBattle = started.reply->IdBattle;
  request->ResultAttack->AllCountBuildingsOnBot = 1000;
  // The list is filled to match the claimed count, so neither the number nor the list length alone
  // agrees with the land's three buildings.
  request->ResultAttack->DestroyBuildings.assign(1000, CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum{});
  auto settled = raider->Call<W::ResultAttackRaidLandResponse>("FinishAttackLand", request);
  ASSERT_TRUE(settled.reply);
  ASSERT_EQ(settled.reply->Result, Finish::Ok);
  EXPECT_EQ(settled.reply->Reward->BuildingDestroyed, 3);
  const std::int32_t looted = settled.reply->MetaReward->Hammers;

  // The owner keeps what the raid did not take: the raided land's earnings and the loot add up
  // to the other land's, within a minute's accrual.
  auto collect = [&](Position p) {
    // -1 marks a missing reply and cannot be confused with a collection that brought nothing,
    // which is 0.
    auto outcome = OnLand<W::CollectProfitRaidLandRequest, W::CollectProfitRaidLandResponse>(*owner, "CollectLandProfit", p);
    EXPECT_TRUE(outcome.reply && outcome.reply->Result == Action::Ok);
    return outcome.reply ? outcome.reply->Reward->Hammers : -1;
  };
  const std::int32_t whole = collect(Position::BottomLeft);
  const std::int32_t left = collect(Position::Bottom);
  ASSERT_GT(whole, 0);
  EXPECT_LT(looted, whole) << "three of the land's buildings and two cities hold more sacks than the raid took";
  EXPECT_GT(left, 0);
  EXPECT_LE(left + looted, whole);
  // Six hours are 360 minutes, so whole / 360 is about one minute's earnings, and the extra 1
  // covers rounding in the integer division. With whole at 720 the sum must lie between 717 and
  // 720; below 360 the division gives 0 and just the 1 remains.
  EXPECT_GE(left + looted, whole - whole / 360 - 1);
}

TEST_F(MetaServerLands, ALandEarnsWhatItsBaseEarnsNotWhatTheClientClaims) {
  auto c = SignedIn();
  // Two equal bases; one claims a huge income a round.
  auto claimed = Base();
  claimed->StateStatistic->CoinPerRound = 1000000;
  ASSERT_EQ(Save(*c, Position::Bottom, claimed), W::SaveRaidLandDataResultEnum::Ok);
  ASSERT_EQ(Save(*c, Position::BottomLeft, Base()), W::SaveRaidLandDataResultEnum::Ok);
  // The server's own figure for both lands must be equal; the claimed million may not show up in
  // either the statistic or the earnings collected later.
  EXPECT_EQ((*Lands(*c)->Lands.Find(Position::Bottom))->LandInfo->StateStatistic->CoinPerRound,
            (*Lands(*c)->Lands.Find(Position::BottomLeft))->LandInfo->StateStatistic->CoinPerRound);
  MoveClock(6 * 3600);
  auto collect = [&](Position p) {
    auto outcome = OnLand<W::CollectProfitRaidLandRequest, W::CollectProfitRaidLandResponse>(*c, "CollectLandProfit", p);
    EXPECT_TRUE(outcome.reply && outcome.reply->Result == Action::Ok);
    return outcome.reply ? outcome.reply->Reward->Hammers : -1;
  };
  const std::int32_t plain = collect(Position::BottomLeft);
  EXPECT_GT(plain, 0);
  // Bottom was saved first and is collected last, so its earning time is slightly longer than that
  // of the plain base. It may therefore bring a little more but not less: with plain at 720,
  // anything from 720 to 723 passes.
  const std::int32_t claimedEarned = collect(Position::Bottom);
  EXPECT_LE(claimedEarned, plain + plain / 360 + 1) << "within a minute's accrual of the plain base";
  EXPECT_GE(claimedEarned, plain);

  // What the base's own city brings a round is counted.
  auto earning = Base();
  // The map gets a size so that the city's tile (1, 1) lies within it.
  earning->Map->Width = earning->Map->Height = 4;
  // Drops the second city, leaving a single one whose bonus is known.
  earning->Cities.resize(1);
  earning->Cities[0]->Position = CommonsEntity::CoreGame::Tile(1, 1);
  earning->Cities[0]->BonusCoins = 5;
  // Saving onto a land already in use is accepted and replaces its base.
  ASSERT_EQ(Save(*c, Position::BottomLeft, earning), W::SaveRaidLandDataResultEnum::Ok);
  // A lower bound, since the city may bring other income besides its 5 bonus coins.
  EXPECT_GE((*Lands(*c)->Lands.Find(Position::BottomLeft))->LandInfo->StateStatistic->CoinPerRound, 5);
}

}  // namespace
}  // namespace Torvane::MetaTests
