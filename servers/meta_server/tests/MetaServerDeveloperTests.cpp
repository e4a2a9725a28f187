// The developer and cheat calls against the real server process: the role they need in the
// store, the adjustments' round trips, and choices among owned things.
#include <gtest/gtest.h>

#include "MetaServerHarness.h"

namespace Torvane::MetaTests {
namespace {

using Api::ErrorApiCodeEnum;
namespace W = Api::Wire;

// The fixture adds nothing to the shared one and only groups these tests. Each test takes its
// player from SignedIn() and calls MakeDeveloper before the calls that need the role; the first
// test also sends one call before that, to see it refused.
class MetaServerDeveloper : public KeyedServerTest {};

// Gives a default-constructed request as the shared pointer that Call takes. Requests without
// parameters go out as made, the others get their fields set first and are often sent again with
// one field changed.
template <class T>
std::shared_ptr<T> Make() {
  return std::make_shared<T>();
}

// The same request object is sent twice, so the role is all that differs between the refusal and
// the grant.
TEST_F(MetaServerDeveloper, DeveloperCallsNeedTheRoleInTheStore) {
  auto client = SignedIn();
  auto add = Make<W::AddGoldRequest>();
  add->Value = 250;
  auto refused = client->Call<W::AddGoldResponse>("AddGold", add);
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->Status, ErrorApiCodeEnum::MisbehaveError);
  // A profile that claims the role changes nothing: the role lives in the store only.
  MakeDeveloper(*client);
  auto before = client->host.meta->Gold;
  auto granted = client->Call<W::AddGoldResponse>("AddGold", add);
  // The message after an assertion is evaluated only when it fails, so the error is dereferenced
  // only when there is no reply.
  ASSERT_TRUE(granted.reply) << granted.error->ToString();
  EXPECT_EQ(granted.reply->PlayerMeta->Gold, before + 250);
  EXPECT_TRUE(granted.reply->PlayerMeta->IsDeveloper);
}

TEST_F(MetaServerDeveloper, DeveloperAdjustmentsRoundTrip) {
  auto client = SignedIn();
  MakeDeveloper(*client);
  // One row of the round-trip table. The calls have different request and response types, so each
  // row hides them behind one function signature.
  struct ValueCase {
    std::string path;
    // A pointer to the profile's field lets the loop read the same value before and after the call
    // without knowing which one it is.
    std::int32_t W::PlayerMeta::*member;
    // 1 for a call that raises the value, -1 for one that lowers it. The loop sends a positive
    // amount either way; the direction lies in the path.
    int sign;
    // Posts the call with this amount; answers the profile after it, or the error.
    std::function<std::pair<std::shared_ptr<W::PlayerMeta>, std::optional<Api::ServerError>>(TestClient&, std::int32_t)> call;
  };
  // The tag's value is never read: its pair type carries the request and response types into the
  // lambda, where Req and Res are taken from it.
  auto caseOf = [](std::string path, std::int32_t W::PlayerMeta::*member, int sign, auto tag) {
    using Req = typename decltype(tag)::first_type;
    using Res = typename decltype(tag)::second_type;
    // The path is captured by copy because the function stored in the row outlives this call's
    // parameters.
    return ValueCase{path, member, sign, [path](TestClient& c, std::int32_t amount) {
                       auto request = std::make_shared<Req>();
                       request->Value = amount;
                       auto outcome = c.Call<Res>(path, request);
                       if (outcome.reply) EXPECT_EQ(outcome.reply->Result, W::ResultChangeMetaValueEnum::Ok);
                       // A refused call gives a null profile beside the error, so callers must
                       // test the profile before they read it.
                       return std::make_pair(outcome.reply ? outcome.reply->PlayerMeta : nullptr, outcome.error);
                     }};
  };
// The path is separate from the type name because the two can differ: "AddExp" is sent with
// AddExperienceRequest.
#define TORVANE_CASE(PATH, NAME, MEMBER, SIGN) \
  caseOf(PATH, &W::PlayerMeta::MEMBER, SIGN, std::pair<W::NAME##Request, W::NAME##Response>{})
  // The raising calls stand before the lowering ones, so gems, for example, gain 40 before SubGems
  // takes 40 away. The rating has no lowering call of its own here and is lowered further down
  // with a negative amount.
  const std::vector<ValueCase> cases{
      TORVANE_CASE("AddGems", AddGems, Gems, 1),          TORVANE_CASE("AddHammers", AddHammers, Hammers, 1),
      TORVANE_CASE("AddTribalCoins", AddTribalCoins, TribalCoins, 1),
      TORVANE_CASE("AddExp", AddExperience, Experience, 1),
      TORVANE_CASE("AddBattlePoints", AddBattlePoints, BattlePoints, 1),
      TORVANE_CASE("AddEloRating", AddEloRating, EloRating, 1), TORVANE_CASE("SubGems", SubGems, Gems, -1),
      TORVANE_CASE("SubHammers", SubHammers, Hammers, -1),
      TORVANE_CASE("SubTribalCoins", SubTribalCoins, TribalCoins, -1),
      TORVANE_CASE("SubExp", SubExperience, Experience, -1),
      TORVANE_CASE("SubBattlePoints", SubBattlePoints, BattlePoints, -1),
      TORVANE_CASE("SubGold", SubGold, Gold, -1)};
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.path);
    // Read anew for each row, since the rows before it have changed the same profile.
    auto before = client->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", Make<W::GetPlayerMetaDataRequest>());
    ASSERT_TRUE(before.reply);
    auto [meta, error] = c.call(*client, 40);
    ASSERT_TRUE(meta) << error->ToString();
    // Values stop at zero: taking 40 from 30 must leave 0, not -10.
    std::int64_t expected = std::max<std::int64_t>(0, (*before.reply->MetaData).*c.member + c.sign * 40);
    EXPECT_EQ((*meta).*c.member, expected);
  }
  // Asks to add -5 gold, which must be refused as a bad parameter instead of working as a hidden
  // subtraction. The outcome is checked after the rating cases.
  auto negative = TORVANE_CASE("AddGold", AddGold, Gold, 1).call(*client, -5);
  // The rating's one call also lowers it: a negative amount is taken, within the same bound.
  auto elo = TORVANE_CASE("AddEloRating", AddEloRating, EloRating, 1);
  const auto eloBefore = client->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", Make<W::GetPlayerMetaDataRequest>()).reply->MetaData->EloRating;
  auto lowered = elo.call(*client, -15);
  ASSERT_TRUE(lowered.first);
  EXPECT_EQ(lowered.first->EloRating, std::max(0, eloBefore - 15));
  // An amount beyond the bound is an error, not a drop to zero as with a small negative amount on
  // a low rating.
  auto tooLow = elo.call(*client, -20000000);
  ASSERT_TRUE(tooLow.second);
  EXPECT_EQ(tooLow.second->Status, ErrorApiCodeEnum::ErrorParams);
#undef TORVANE_CASE
  ASSERT_TRUE(negative.second);
  EXPECT_EQ(negative.second->Status, ErrorApiCodeEnum::ErrorParams);

  auto shards = Make<W::AddToUnitShardsCollectionRequest>();
  shards->TypeUnit = W::UnitTypeEnum::Archer;
  shards->Count = 3;
  EXPECT_EQ(client->Call<W::AddToUnitShardsCollectionResponse>("AddToUnitShardsCollection", shards).reply->Result,
            W::ResultChangeCollectionEnum::Ok);
  auto sub = Make<W::SubFromUnitShardsCollectionRequest>();
  sub->TypeUnit = W::UnitTypeEnum::Archer;
  // 3 were added and 4 are asked back. The answer is a reply with a failed check, not an error.
  sub->Count = 4;  // more than there are
  EXPECT_EQ(client->Call<W::SubFromUnitShardsCollectionResponse>("SubFromUnitShardsCollection", sub).reply->Result,
            W::ResultChangeCollectionEnum::UnsuccessfulCheck);
  auto meta = client->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", Make<W::GetPlayerMetaDataRequest>()).reply->MetaData;
  // Exactly 3 shows that the refused removal took nothing, not even the 3 it could have taken.
  EXPECT_EQ(meta->UnitShards->Get(W::UnitTypeEnum::Archer), 3);

  // The unit is sent without an id. The server gives it one, and that id is the handle for the
  // removal below.
  auto raid = Make<W::AddToRaidUnitsCollectionRequest>();
  auto unit = std::make_shared<W::UnitInstance>();
  unit->TypeUnit = W::UnitTypeEnum::Archer;
  unit->Level = 2;
  raid->Value = std::vector<std::shared_ptr<W::UnitInstance>>{unit};
  auto added = client->Call<W::AddToRaidUnitsCollectionResponse>("AddToRaidUnitsCollection", raid);
  ASSERT_TRUE(added.reply);
  // Fatal on any other count, because the next line reads the first element.
  ASSERT_EQ(added.reply->RaidUnitsPool->Units.Count(), 1);
  auto id = added.reply->RaidUnitsPool->Units[0]->Id;
  EXPECT_NE(id, Common::Guid());
  auto remove = Make<W::SubFromRaidUnitsCollectionRequest>();
  remove->Value = std::vector<Common::Guid>{id};
  auto removed = client->Call<W::SubFromRaidUnitsCollectionResponse>("SubFromRaidUnitsCollection", remove);
  EXPECT_EQ(removed.reply->Result, W::ResultChangeCollectionEnum::Ok);
  EXPECT_EQ(removed.reply->RaidUnitsPool->Units.Count(), 0);
  // The same removal again finds no such id, which is told apart from the failed check a shortage
  // of shards gives.
  EXPECT_EQ(client->Call<W::SubFromRaidUnitsCollectionResponse>("SubFromRaidUnitsCollection", remove).reply->Result,
            W::ResultChangeCollectionEnum::ElementNotFound);

  auto cheat = Make<W::CheatRequest>();
  cheat->CheatType = W::CheatTypeEnum::AddMetaChampion;
  // The parameter travels as text; here it is the decimal number one above ExileKing's value.
  cheat->Data = std::to_string(static_cast<int>(W::UnitTypeEnum::ExileKing) + 1);
  EXPECT_TRUE(client->Call<W::CheatResponse>("RunCheat", cheat).reply->Result);
  EXPECT_FALSE(client->Call<W::CheatResponse>("RunCheat", cheat).reply->Result);  // owned already
  // The cheat panel names the member; a name of another enumeration or a number with a tail is
  // refused rather than read as some other value.
  for (const char* data : {"many", "12abc", "Europeans", ""}) {
    cheat->Data = data;
    auto answer = client->Call<W::CheatResponse>("RunCheat", cheat);
    // Two kinds of refusal: a parameter that can be read but changes nothing gets a reply with a
    // false result, one that cannot be read gets an error and no reply.
    if (*data == 0) {
      ASSERT_TRUE(answer.reply) << "an empty parameter is value 0";
      EXPECT_FALSE(answer.reply->Result);
    } else {
      ASSERT_TRUE(answer.error) << data;
      EXPECT_EQ(answer.error->Status, ErrorApiCodeEnum::ErrorParams) << data;
    }
  }
  cheat->Data = "Cesar";
  EXPECT_TRUE(client->Call<W::CheatResponse>("RunCheat", cheat).reply->Result);
  // Only the cheat's type changes; the data still names the champion added just before, so that
  // one is removed.
  cheat->CheatType = W::CheatTypeEnum::RemoveMetaChampion;
  EXPECT_TRUE(client->Call<W::CheatResponse>("RunCheat", cheat).reply->Result);
  EXPECT_FALSE(client->Call<W::CheatResponse>("RunCheat", cheat).reply->Result);  // gone already
  // Every technology at once, with no parameter; a second time there is nothing left to add.
  cheat->CheatType = W::CheatTypeEnum::AddAllMetaTechnology;
  cheat->Data = "";
  EXPECT_TRUE(client->Call<W::CheatResponse>("RunCheat", cheat).reply->Result);
  EXPECT_FALSE(client->Call<W::CheatResponse>("RunCheat", cheat).reply->Result);
  // The cheat's reply is checked for its result only, so the profile is fetched to see that the
  // technologies arrived, with one of them as the sample.
  auto all = client->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", Make<W::GetPlayerMetaDataRequest>()).reply->MetaData;
  EXPECT_NE(std::find(all->Technologies.begin(), all->Technologies.end(), W::TechnologyEnum::Sailing), all->Technologies.end());
}

TEST_F(MetaServerDeveloper, ChoicesAmongOwnedThingsAndDeveloperUnitCalls) {
  auto client = SignedIn();
  MakeDeveloper(*client);
  auto meta = client->host.meta;
  // Fatal when empty, because front() on an empty list is undefined.
  ASSERT_FALSE(meta->Tribes.empty());
  auto tribe = Make<W::SelectDefaultTribeRequest>();
  tribe->TypeTribe = meta->Tribes.front();
  EXPECT_TRUE(client->Call<W::SelectDefaultTribeResponse>("SelectDefaultTribe", tribe).reply->Result);
  tribe->TypeTribe = static_cast<W::TribesEnum>(63);  // not owned
  EXPECT_FALSE(client->Call<W::SelectDefaultTribeResponse>("SelectDefaultTribe", tribe).reply->Result);
  auto champion = Make<W::SelectDefaultChampionRequest>();
  champion->TypeChampion = W::UnitTypeEnum::Archer;  // not a champion the player owns
  EXPECT_FALSE(client->Call<W::SelectDefaultChampionResponse>("SelectDefaultChampion", champion).reply->Result);

  auto level = Make<W::SetUnitLevelRequest>();
  level->UnitType = W::UnitTypeEnum::Archer;
  level->Level = 5;
  EXPECT_EQ(client->Call<W::SetUnitLevelResponse>("SetUnitLevel", level).reply->PlayerMeta->UnitsLevels->GetLevelUnit(W::UnitTypeEnum::Archer), 5);
  // Out of range, so an error. The level must stay 5, which the upgrade below relies on.
  level->Level = 1000;
  EXPECT_EQ(client->Call<W::SetUnitLevelResponse>("SetUnitLevel", level).error->Status, ErrorApiCodeEnum::ErrorParams);
  auto debug = Make<W::UpgradeUnitLevelDebugRequest>();
  debug->TypeUnit = W::UnitTypeEnum::Archer;
  auto up = client->Call<W::UpgradeUnitLevelDebugResponse>("UpgradeUnitLevelDebug", debug).reply;
  // One step up from the 5 set above; a level changed by the refused 1000 would show here.
  EXPECT_EQ(up->MetaData->UnitsLevels->GetLevelUnit(W::UnitTypeEnum::Archer), 6);
  // The flag turns the same call round, from 6 back to 5.
  debug->DebugDowngrade = true;
  EXPECT_EQ(client->Call<W::UpgradeUnitLevelDebugResponse>("UpgradeUnitLevelDebug", debug).reply->MetaData->UnitsLevels->GetLevelUnit(W::UnitTypeEnum::Archer), 5);

  auto unlock = Make<W::UnlockContentRequest>();
  unlock->Type = static_cast<W::UnlockContentTypeEnum>(1);
  EXPECT_EQ(client->Call<W::UnlockContentResponse>("UnlockContent", unlock).reply->Result, W::ResultCommonEnum::Ok);
  // Unlocking the same content twice is answered with a failed result, not with an error.
  EXPECT_EQ(client->Call<W::UnlockContentResponse>("UnlockContent", unlock).reply->Result, W::ResultCommonEnum::Failed);
}

}  // namespace
}  // namespace Torvane::MetaTests
