// The real meta server as a separate process on loopback, driven by the meta client: accounts,
// sessions, every served call's round trip and its checks, restarts and a kill mid-request.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <fstream>

#include "MetaServerHarness.h"
#include "meta_server/MetaService.h"

namespace Torvane::MetaTests {
namespace {

using Api::ErrorApiCodeEnum;
namespace W = Api::Wire;

// Writes the 48-character key the server under test is started with and returns the file's path.
// The purchase test signs its receipts with the same 48 characters and without the newline written
// here, so the two must change together or its good receipts would be refused.
std::string WriteKeyFile(const fs::path& dir) {
  fs::path file = dir / "store.key";
  std::ofstream(file) << std::string(48, 'k') << "\n";
  // The temporary stream above is destroyed at the end of its statement, so the content is flushed
  // and closed before the mode becomes owner read and write.
  chmod(file.c_str(), 0600);
  return file.string();
}

// GoogleTest builds a new fixture object for each test, so a test starts with its own folder,
// named after it, and its own server process on an empty store. Accounts and receipts of one test
// cannot reach another.
class MetaServerProcess : public ::testing::Test {
 protected:
  // Members are initialised in the order they are declared: the folder must stay above the key
  // file, whose initialiser writes into it.
  fs::path dir = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::string keyFile = WriteKeyFile(dir);
  std::unique_ptr<ServerProcess> server;
  void SetUp() override { server = std::make_unique<ServerProcess>(dir / "data", std::vector<std::string>{"--store-key-file", keyFile}); }
  void TearDown() override {
    // The process object goes first, so that the folder is not deleted while the server still has
    // its data in it.
    server.reset();
    fs::remove_all(dir);
  }
  // Makes a client that registers a new account, so two calls give two different players. The
  // check is an EXPECT because an ASSERT cannot be used in a function that returns a value; after
  // a failed sign-in the client is still returned and the test goes on.
  std::unique_ptr<TestClient> SignedIn() {
    auto client = std::make_unique<TestClient>(server->Url());
    EXPECT_TRUE(client->SignIn());
    return client;
  }
  // Grants the role through a command run beside the running server, and exit code 0 means it was
  // stored. The tests go on with the same client and do not sign in again. An ASSERT here ends
  // this helper, not the calling test.
  void MakeDeveloper(TestClient& client) { ASSERT_EQ(server->RunCommand({"--grant-developer", client.host.userId.ToString()}), 0); }
};

// Requests are passed to Call as shared pointers, so a test can keep one, change a field and send
// it again, as the level and cheat calls below do.
template <class T>
std::shared_ptr<T> Make() {
  return std::make_shared<T>();
}

// Three clients share one account: the first registers it, the second logs in with its stored id
// and password, and the third tries a wrong password.
TEST_F(MetaServerProcess, RegisterThenLogInAgainFromStoredCredentials) {
  auto first = SignedIn();
  ASSERT_TRUE(first->host.registered);
  EXPECT_FALSE(first->host.password.empty());
  ASSERT_TRUE(first->host.meta);
  EXPECT_EQ(first->host.meta->Id.value_or(""), first->host.userId.ToString());
  EXPECT_TRUE(first->time.IsSynchronized());
  // There are 10,000,000 ticks in a second, so the bound is 100,000,000 ticks, or ten seconds
  // either way.
  EXPECT_LT(std::llabs(first->time.GetTimeShift()), 10LL * 10000000);  // same machine: within seconds
  EXPECT_FALSE(first->login.IsMustUpdate());

  auto again = std::make_unique<TestClient>(server->Url());
  // With the registered flag set beforehand, SignIn logs in to the given account instead of
  // creating one; the equal profile ids below prove it.
  again->host.registered = true;
  again->host.userId = first->host.userId;
  again->host.password = first->host.password;
  ASSERT_TRUE(again->SignIn());
  EXPECT_EQ(again->host.meta->Id, first->host.meta->Id);
  // A second login gets a token of its own, so the two sessions can be told apart.
  EXPECT_NE(again->api.Token(), first->api.Token());

  auto wrong = std::make_unique<TestClient>(server->Url());
  wrong->host.registered = true;
  wrong->host.userId = first->host.userId;
  wrong->host.password = "not-the-password";
  EXPECT_FALSE(wrong->SignIn());
  // The refusal must also leave the login state clean: a failed sign-in may not count as logged
  // in.
  EXPECT_FALSE(wrong->login.Logined());
}

TEST_F(MetaServerProcess, AnUnknownTokenGets401ThenTheClientLogsInAndRepeatsTheCall) {
  auto client = SignedIn();
  // Overwrites the good session token with one the server never issued, while the client keeps its
  // stored credentials and can log in again with them.
  client->api.SetToken(std::string(64, 'a'));
  auto outcome = client->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", Make<W::GetPlayerMetaDataRequest>());
  ASSERT_TRUE(outcome.reply) << (outcome.error ? outcome.error->ToString() : "");
  EXPECT_EQ(outcome.reply->MetaData->Id, client->host.meta->Id);
  // The caller sees just one successful reply. The changed token is the evidence that a new login
  // took place in between.
  EXPECT_NE(client->api.Token(), std::string(64, 'a'));
}

// Sends one and the same request before and after the role is granted, so the role is the one
// thing that differs between refusal and success.
TEST_F(MetaServerProcess, DeveloperCallsNeedTheRoleInTheStore) {
  auto client = SignedIn();
  auto add = Make<W::AddGoldRequest>();
  add->Value = 250;
  auto refused = client->Call<W::AddGoldResponse>("AddGold", add);
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->Status, ErrorApiCodeEnum::MisbehaveError);
  // A profile that claims the role changes nothing: the role lives in the store only.
  MakeDeveloper(*client);
  // The refused call must not have added anything: with an old amount of 0 the next answer has to
  // be 250, and 500 would show that the refusal still took effect.
  auto before = client->host.meta->Gold;
  auto granted = client->Call<W::AddGoldResponse>("AddGold", add);
  ASSERT_TRUE(granted.reply) << granted.error->ToString();
  EXPECT_EQ(granted.reply->PlayerMeta->Gold, before + 250);
  EXPECT_TRUE(granted.reply->PlayerMeta->IsDeveloper);
}

TEST_F(MetaServerProcess, DeveloperAdjustmentsRoundTrip) {
  auto client = SignedIn();
  MakeDeveloper(*client);
  // One row for each call that changes a number in the profile. The pointer to member names the
  // field to check, so a single loop can serve calls with different request and response types.
  struct ValueCase {
    std::string path;
    std::int32_t W::PlayerMeta::*member;
    // Applied to the expected value, not to the request: a subtracting call is also sent a
    // positive amount.
    int sign;
    // Posts the call with this amount; answers the profile after it, or the error.
    std::function<std::pair<std::shared_ptr<W::PlayerMeta>, std::optional<Api::ServerError>>(TestClient&, std::int32_t)> call;
  };
  // The tag is an empty pair whose value is not used; its two types tell the generic lambda which
  // request and response to build.
  auto caseOf = [](std::string path, std::int32_t W::PlayerMeta::*member, int sign, auto tag) {
    using Req = typename decltype(tag)::first_type;
    using Res = typename decltype(tag)::second_type;
    // The path is captured by copy because the stored function outlives the parameters of this
    // call.
    return ValueCase{path, member, sign, [path](TestClient& c, std::int32_t amount) {
                       auto request = std::make_shared<Req>();
                       request->Value = amount;
                       auto outcome = c.Call<Res>(path, request);
                       if (outcome.reply) EXPECT_EQ(outcome.reply->Result, W::ResultChangeMetaValueEnum::Ok);
                       // On a refusal the profile is null and the error is set, so the loop can
                       // assert on the first and print the second.
                       return std::make_pair(outcome.reply ? outcome.reply->PlayerMeta : nullptr, outcome.error);
                     }};
  };
// NAME is pasted into both type names: AddGems gives AddGemsRequest and AddGemsResponse. The path
// is a separate argument because the two can differ, as with the path AddExp and the types of
// AddExperience.
#define TORVANE_CASE(PATH, NAME, MEMBER, SIGN) \
  caseOf(PATH, &W::PlayerMeta::MEMBER, SIGN, std::pair<W::NAME##Request, W::NAME##Response>{})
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
    // The rows change the same player one after another, so the old value is read again from the
    // server before each call.
    auto before = client->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", Make<W::GetPlayerMetaDataRequest>());
    ASSERT_TRUE(before.reply);
    auto [meta, error] = c.call(*client, 40);
    ASSERT_TRUE(meta) << error->ToString();
    // A subtraction stops at zero instead of going negative or being refused: 100 less 40 gives
    // 60, but 10 less 40 gives 0. For an addition the lower bound has no effect unless the old
    // value is below -40.
    std::int64_t expected = std::max<std::int64_t>(0, (*before.reply->MetaData).*c.member + c.sign * 40);
    EXPECT_EQ((*meta).*c.member, expected);
  }
  // A negative amount is refused as a bad parameter, so an adding call cannot be used to take gold
  // away.
  auto negative = TORVANE_CASE("AddGold", AddGold, Gold, 1).call(*client, -5);
#undef TORVANE_CASE
  ASSERT_TRUE(negative.second);
  EXPECT_EQ(negative.second->Status, ErrorApiCodeEnum::ErrorParams);

  auto shards = Make<W::AddToUnitShardsCollectionRequest>();
  shards->TypeUnit = W::UnitTypeEnum::Archer;
  // The final count of 3 relies on a new account that owns no Archer shards yet.
  shards->Count = 3;
  EXPECT_EQ(client->Call<W::AddToUnitShardsCollectionResponse>("AddToUnitShardsCollection", shards).reply->Result,
            W::ResultChangeCollectionEnum::Ok);
  auto sub = Make<W::SubFromUnitShardsCollectionRequest>();
  sub->TypeUnit = W::UnitTypeEnum::Archer;
  // Unlike the plain numbers above, shards are not cut down to zero: taking 4 out of 3 fails the
  // check and must leave all 3, which the profile read afterwards confirms.
  sub->Count = 4;  // more than there are
  EXPECT_EQ(client->Call<W::SubFromUnitShardsCollectionResponse>("SubFromUnitShardsCollection", sub).reply->Result,
            W::ResultChangeCollectionEnum::UnsuccessfulCheck);
  auto meta = client->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", Make<W::GetPlayerMetaDataRequest>()).reply->MetaData;
  EXPECT_EQ(meta->UnitShards->Get(W::UnitTypeEnum::Archer), 3);

  auto raid = Make<W::AddToRaidUnitsCollectionRequest>();
  // No Id is set on the unit. The server's answer must carry one that differs from the empty Guid,
  // and the removal below uses it.
  auto unit = std::make_shared<W::UnitInstance>();
  unit->TypeUnit = W::UnitTypeEnum::Archer;
  unit->Level = 2;
  raid->Value = std::vector<std::shared_ptr<W::UnitInstance>>{unit};
  auto added = client->Call<W::AddToRaidUnitsCollectionResponse>("AddToRaidUnitsCollection", raid);
  ASSERT_TRUE(added.reply);
  ASSERT_EQ(added.reply->RaidUnitsPool->Units.Count(), 1);
  auto id = added.reply->RaidUnitsPool->Units[0]->Id;
  EXPECT_NE(id, Common::Guid());
  auto remove = Make<W::SubFromRaidUnitsCollectionRequest>();
  remove->Value = std::vector<Common::Guid>{id};
  auto removed = client->Call<W::SubFromRaidUnitsCollectionResponse>("SubFromRaidUnitsCollection", remove);
  EXPECT_EQ(removed.reply->Result, W::ResultChangeCollectionEnum::Ok);
  EXPECT_EQ(removed.reply->RaidUnitsPool->Units.Count(), 0);
  // The same request sent again finds nothing under that id and is answered with its own result
  // value, not with an error.
  EXPECT_EQ(client->Call<W::SubFromRaidUnitsCollectionResponse>("SubFromRaidUnitsCollection", remove).reply->Result,
            W::ResultChangeCollectionEnum::ElementNotFound);

  auto cheat = Make<W::CheatRequest>();
  cheat->CheatType = W::CheatTypeEnum::AddMetaChampion;
  // The champion is sent as decimal text, its enum number plus one.
  cheat->Data = std::to_string(static_cast<int>(W::UnitTypeEnum::ExileKing) + 1);
  EXPECT_TRUE(client->Call<W::CheatResponse>("RunCheat", cheat).reply->Result);
  // There are two kinds of failure here: a champion already owned gives a normal reply with a
  // false Result, while text that is not a number makes the call itself fail with an error.
  EXPECT_FALSE(client->Call<W::CheatResponse>("RunCheat", cheat).reply->Result);  // owned already
  cheat->Data = "many";
  EXPECT_EQ(client->Call<W::CheatResponse>("RunCheat", cheat).error->Status, ErrorApiCodeEnum::ErrorParams);
}

TEST_F(MetaServerProcess, AccountCallsRoundTrip) {
  auto client = SignedIn();
  auto timer = client->Call<W::GetServerTimerResponse>("GetServerTimer", Make<W::GetServerTimerRequest>());
  ASSERT_TRUE(timer.reply);
  // The same bound of ten seconds, this time on the server's clock compared directly with the
  // local one.
  EXPECT_LT(std::llabs(timer.reply->ServerTime - Api::UtcNowTicks()), 10LL * 10000000);

  struct NameCase {
    std::string name;
    W::SetDisplayNameResultEnum result;
  };
  // A rejected name comes back as a reply with a result code, not as an error. "Kim" goes first on
  // purpose: the two rejected names follow it, and the profile read further down must still say
  // "Kim".
  for (const NameCase& c : std::vector<NameCase>{{"Kim", W::SetDisplayNameResultEnum::Ok},
                                                 {"ElevenChars", W::SetDisplayNameResultEnum::NameIsTooLong},
                                                 {"a#b", W::SetDisplayNameResultEnum::NameContainsForbiddenSymbols}}) {
    SCOPED_TRACE(c.name);
    auto request = Make<W::ChangePlayerNameRequest>();
    request->NewPlayerName = c.name;
    auto outcome = client->Call<W::ChangePlayerNameResponse>("ChangePlayerName", request);
    ASSERT_TRUE(outcome.reply);
    EXPECT_EQ(outcome.reply->Result, c.result);
  }
  auto tutorial = Make<W::TutorialCompletedRequest>();
  tutorial->TutorialType = static_cast<W::TutorialType>(1);
  auto done = client->Call<W::TutorialCompletedResponse>("TutorialCompleted", tutorial);
  ASSERT_TRUE(done.reply);
  // A count of 1 holds because the account is new and has finished no tutorial before.
  EXPECT_EQ(done.reply->PlayerMeta->CompletedTutorial.Count(), 1);
  EXPECT_EQ(done.reply->PlayerMeta->Name.value_or(""), "Kim");
  auto ack = Make<W::SynchronizedPlayerMessageRequest>();
  // A freshly made id belongs to no message the server has sent, and the acknowledgement is still
  // answered.
  ack->Messages = std::vector<Common::Guid>{Common::Guid::NewGuid()};
  EXPECT_TRUE(client->Call<W::SynchronizedPlayerMessageResponse>("SynchronizedPlayerMessage", ack).reply);
  // The developer's test raid is refused to a player.
  auto refused = client->Call<W::SetTestAttackLandResponse>("SetTestAttackLand", Make<W::SetTestAttackLandRequest>());
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->Status, ErrorApiCodeEnum::MisbehaveError);
}

// A choice of something not owned is answered with a false Result. The developer calls after it
// build on one another, so their order matters.
TEST_F(MetaServerProcess, ChoicesAmongOwnedThingsAndDeveloperUnitCalls) {
  auto client = SignedIn();
  MakeDeveloper(*client);
  auto meta = client->host.meta;
  ASSERT_FALSE(meta->Tribes.empty());
  auto tribe = Make<W::SelectDefaultTribeRequest>();
  // Taken from the profile, so the test does not depend on which tribe a new account starts with.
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
  // Out of range, so refused. The level must stay 5, since the upgrade that follows is expected to
  // arrive at 6.
  level->Level = 1000;
  EXPECT_EQ(client->Call<W::SetUnitLevelResponse>("SetUnitLevel", level).error->Status, ErrorApiCodeEnum::ErrorParams);
  auto debug = Make<W::UpgradeUnitLevelDebugRequest>();
  debug->TypeUnit = W::UnitTypeEnum::Archer;
  auto up = client->Call<W::UpgradeUnitLevelDebugResponse>("UpgradeUnitLevelDebug", debug).reply;
  EXPECT_EQ(up->MetaData->UnitsLevels->GetLevelUnit(W::UnitTypeEnum::Archer), 6);
  // The flag reverses the same request: 5 went up to 6 and now comes back to 5.
  debug->DebugDowngrade = true;
  EXPECT_EQ(client->Call<W::UpgradeUnitLevelDebugResponse>("UpgradeUnitLevelDebug", debug).reply->MetaData->UnitsLevels->GetLevelUnit(W::UnitTypeEnum::Archer), 5);

  auto unlock = Make<W::UnlockContentRequest>();
  unlock->Type = static_cast<W::UnlockContentTypeEnum>(1);
  EXPECT_EQ(client->Call<W::UnlockContentResponse>("UnlockContent", unlock).reply->Result, W::ResultCommonEnum::Ok);
  // Content can be unlocked once; the repeat is answered with Failed in the reply.
  EXPECT_EQ(client->Call<W::UnlockContentResponse>("UnlockContent", unlock).reply->Result, W::ResultCommonEnum::Failed);
}

// Follows one battle id through its life: unknown, started, refused with implausible figures,
// finished, and finished again.
TEST_F(MetaServerProcess, ASinglePlayerResultCountsOnceForARegisteredBattleWithinCaps) {
  auto client = SignedIn();
  auto battle = Common::Guid::NewGuid();
  // A believable result that the cases below spoil one field at a time: first of 4 players, 2 of 3
  // possible eliminations, 20 of 30 rounds.
  auto end = Make<W::PlayerEndSingleGameRequest>();
  end->MaxPlayerInRoom = 4;
  end->PlaceResult = 1;
  end->MaxCountRounds = 30;
  end->EndCountRounds = 20;
  end->IdBattle = battle;
  end->Scores = 5000;
  end->CountEliminationEnemy = 2;
  // Not registered: refused.
  EXPECT_EQ(client->Call<W::PlayerEndSingleGameResponse>("PlayerEndSingleGame", end).error->Status,
            ErrorApiCodeEnum::MisbehaveError);
  auto start = Make<W::PlayerStartSingleGameRequest>();
  start->IdBattle = battle;
  ASSERT_TRUE(client->Call<W::PlayerStartSingleGameResponse>("PlayerStartSingleGame", start).reply);
  // An id can be registered once; starting the same battle again is refused.
  EXPECT_EQ(client->Call<W::PlayerStartSingleGameResponse>("PlayerStartSingleGame", start).error->Status,
            ErrorApiCodeEnum::MisbehaveError);
  struct Implausible {
    const char* what;
    std::function<void(W::PlayerEndSingleGameRequest&)> change;
  };
  // The limits follow from the base result: place 5 among 4 players, 4 eliminations with 3
  // enemies, round 31 of 30. The score and the room size exceed limits of the server itself.
  for (const Implausible& c : std::vector<Implausible>{{"place past the players", [](auto& r) { r.PlaceResult = 5; }},
                                                       {"more kills than enemies", [](auto& r) { r.CountEliminationEnemy = 4; }},
                                                       {"score over the cap", [](auto& r) { r.Scores = 2000000000; }},
                                                       {"more rounds than the limit", [](auto& r) { r.EndCountRounds = 31; }},
                                                       {"a crowd", [](auto& r) { r.MaxPlayerInRoom = 500; }}}) {
    SCOPED_TRACE(c.what);
    // Works on a copy, so that one spoiled field does not carry over to the next case and the good
    // request can still be sent afterwards.
    auto bad = std::make_shared<W::PlayerEndSingleGameRequest>(*end);
    c.change(*bad);
    EXPECT_EQ(client->Call<W::PlayerEndSingleGameResponse>("PlayerEndSingleGame", bad).error->Status, ErrorApiCodeEnum::ErrorParams);
  }
  auto gold = client->host.meta->Gold;
  // Succeeds after five refusals, which shows that a refused result does not use up the battle.
  auto first = client->Call<W::PlayerEndSingleGameResponse>("PlayerEndSingleGame", end);
  ASSERT_TRUE(first.reply) << first.error->ToString();
  EXPECT_EQ(first.reply->IdBattle, battle);
  EXPECT_GT(first.reply->AppliedReward->Gold, 0);
  // The reward's size is not fixed here; the test requires that it is positive and that the
  // profile grew by exactly the amount answered.
  EXPECT_EQ(first.reply->PlayerMeta->Gold, gold + first.reply->AppliedReward->Gold);
  EXPECT_EQ(client->Call<W::PlayerEndSingleGameResponse>("PlayerEndSingleGame", end).error->Status,
            ErrorApiCodeEnum::MisbehaveError);
  // Another player cannot finish this player's battle.
  auto other = SignedIn();
  EXPECT_EQ(other->Call<W::PlayerEndSingleGameResponse>("PlayerEndSingleGame", end).error->Status,
            ErrorApiCodeEnum::MisbehaveError);
}

// A receipt is signed over a receipt id, a product and a player, and the cases break these one by
// one before a good one is accepted once.
TEST_F(MetaServerProcess, PurchasesNeedAReceiptTheServerCanCheckAndCountOnce) {
  auto client = SignedIn();
  auto other = SignedIn();
  // Must equal the key in the file the fixture hands to the server.
  const std::string key(48, 'k');
  const std::string me = client->host.userId.ToString();
  // Returns the whole outcome without judging it, because callers expect a refusal as often as a
  // grant.
  auto purchase = [&](TestClient& c, const std::string& product, const std::string& sign) {
    auto request = Make<W::PurchaseIAPRequest>();
    request->IdIAP = product;
    request->TypeStore = W::TypeIAPShopEnum::GooglePlay;
    request->SignStr = sign;
    return c.Call<W::PurchaseIAPResponse>("PurchaseIAP", request);
  };
  struct Refusal {
    const char* what;
    std::string product, sign;
    ErrorApiCodeEnum status;
  };
  // The last case is signed correctly but names a product the server does not know, hence a
  // parameter error and not misbehaviour. The refusals use receipt id r1, which must remain usable
  // for the real purchase below.
  for (const Refusal& c : std::vector<Refusal>{
           {"no receipt", "gems_small", "", ErrorApiCodeEnum::MisbehaveError},
           {"signed with another key", "gems_small", MetaServer::MetaService::SignReceipt(std::string(48, 'x'), "r1", "gems_small", me), ErrorApiCodeEnum::MisbehaveError},
           {"receipt of another product", "gems_large", MetaServer::MetaService::SignReceipt(key, "r1", "gems_small", me), ErrorApiCodeEnum::MisbehaveError},
           {"unknown product", "castle", MetaServer::MetaService::SignReceipt(key, "r1", "castle", me), ErrorApiCodeEnum::ErrorParams}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(purchase(*client, c.product, c.sign).error->Status, c.status);
  }
  std::string receipt = MetaServer::MetaService::SignReceipt(key, "r1", "gems_small", me);
  // The player id is part of what is signed, so the receipt is worthless to someone else. This
  // attempt must not spend it either: its owner uses it next.
  EXPECT_EQ(purchase(*other, "gems_small", receipt).error->Status, ErrorApiCodeEnum::MisbehaveError);  // another player's
  auto gems = client->host.meta->Gems;
  auto granted = purchase(*client, "gems_small", receipt);
  ASSERT_TRUE(granted.reply) << granted.error->ToString();
  // gems_small is worth 100 gems. With 0 at the start the player has 100 here, and 200 after the
  // offer bought with r2.
  EXPECT_EQ(granted.reply->PM->Gems, gems + 100);
  EXPECT_EQ(purchase(*client, "gems_small", receipt).error->Status, ErrorApiCodeEnum::MisbehaveError);

  // A special offer is granted the same way: its own receipt, checked, once.
  auto offer = [&](const std::string& sign) {
    auto request = Make<W::BuySpecialOfferRequest>();
    request->IdSpecialOffer = "gems_small";
    request->SignStr = sign;
    return client->Call<W::BuySpecialOfferResponse>("PurchaseSpecialOffer", request);
  };
  EXPECT_EQ(offer("").error->Status, ErrorApiCodeEnum::MisbehaveError);
  // Purchases and offers share one record of used receipts, so r1 cannot be spent a second time
  // through the other call.
  EXPECT_EQ(offer(receipt).error->Status, ErrorApiCodeEnum::MisbehaveError) << "a receipt used by a purchase before";
  auto bought = offer(MetaServer::MetaService::SignReceipt(key, "r2", "gems_small", me));
  ASSERT_TRUE(bought.reply) << bought.error->ToString();
  EXPECT_EQ(bought.reply->PlayerMeta->Gems, gems + 200);
  EXPECT_EQ(bought.reply->AppliedMetaReward->Gems, 100);
  // Signing r2 again does not make it new, because the receipt has already been counted.
  EXPECT_EQ(offer(MetaServer::MetaService::SignReceipt(key, "r2", "gems_small", me)).error->Status,
            ErrorApiCodeEnum::MisbehaveError);
}

TEST_F(MetaServerProcess, MaintenanceAndForcedUpdate) {
  EXPECT_FALSE(Api::IsMaintenanceServer(server->Url()));
  // The extra servers keep their data in subfolders of the test's folder. Being locals, they are
  // gone before TearDown deletes it.
  ServerProcess down(dir / "maintenance", {"--maintenance"});
  EXPECT_TRUE(Api::IsMaintenanceServer(down.Url()));
  TestClient refused(down.Url());
  EXPECT_FALSE(refused.SignIn());
  ServerProcess strict(dir / "strict", {"--min-version", "9.1"});
  TestClient old(strict.Url());
  // The sign-in itself still succeeds with an outdated client; the demand appears as a flag and as
  // one popup.
  ASSERT_TRUE(old.SignIn());
  EXPECT_TRUE(old.login.IsMustUpdate());
  EXPECT_EQ(old.host.updatePopups, 1);
  old.login.StartLogin();  // no further login once an update is demanded
  EXPECT_FALSE(old.login.Loggining());
  // The URL stays the same but nobody answers there any more, and the client treats that like
  // announced maintenance.
  strict.Stop(SIGTERM);
  EXPECT_TRUE(Api::IsMaintenanceServer(strict.Url()));  // unanswerable: maintenance
}

TEST_F(MetaServerProcess, WithTheServerDownTheClientGoesOfflineAndComesBack) {
  auto client = SignedIn();
  server->Stop(SIGTERM);
  auto down = client->Call<W::GetServerTimerResponse>("GetServerTimer", Make<W::GetServerTimerRequest>());
  ASSERT_TRUE(down.error);
  EXPECT_EQ(down.error->Status, ErrorApiCodeEnum::ConnectionFailed);

  // A client with stored credentials that starts while the server is down. It must end up offline,
  // not stuck in a login that is still running.
  TestClient fresh(server->Url());
  fresh.host.registered = true;
  fresh.host.userId = client->host.userId;
  fresh.host.password = client->host.password;
  EXPECT_FALSE(fresh.SignIn());
  EXPECT_TRUE(fresh.login.OfflineMode());
  EXPECT_FALSE(fresh.login.Loggining());
  // The failed login must have left a retry in the schedule. The test runs it by hand below
  // instead of waiting for its time.
  ASSERT_FALSE(fresh.host.scheduled.empty());
  // The old port is used again because the client keeps the URL it was built with.
  server->Start(server->Port());
  fresh.host.RunScheduled();
  // The retry finishes asynchronously, so the client's queued work is pumped until the login is
  // complete.
  ASSERT_TRUE(fresh.threads.PumpUntil([&] { return fresh.login.Logined(); }));
  EXPECT_FALSE(fresh.login.OfflineMode());
}

TEST_F(MetaServerProcess, AProfileSurvivesARestartAndAKillMidRequest) {
  auto client = SignedIn();
  MakeDeveloper(*client);
  auto add = Make<W::AddGoldRequest>();
  // Steps of 7 make a partial change visible: if the starting gold is a multiple of 7, such as 0,
  // whole additions give 7, 14, 21, and any other remainder means damage.
  add->Value = 7;
  ASSERT_TRUE(client->Call<W::AddGoldResponse>("AddGold", add).reply);
  server->Restart(SIGTERM);
  auto after = client->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", Make<W::GetPlayerMetaDataRequest>());
  ASSERT_TRUE(after.reply) << after.error->ToString();
  std::int32_t gold = after.reply->MetaData->Gold;
  EXPECT_EQ(gold % 7, 0);

  // Many changes in flight from another connection while the server is killed.
  std::atomic<bool> stop{false};
  std::atomic<int> answered{0};
  // Copied before the thread starts, so the writer does not touch the client the test itself uses.
  std::string token = client->api.Token();
  // Posts raw requests so that nothing is repeated or logged in again behind its back. A post that
  // fails while the server is down is not counted, and the loop tries again.
  std::thread writer([&] {
    while (!stop) {
      httplib::Client raw("127.0.0.1", server->Port());
      raw.set_connection_timeout(1, 0);
      auto r = raw.Post("/AddGold", {{"Authorization", "Bearer " + token}}, "{\"Value\":7}", "application/json");
      if (r && r->status == 200) ++answered;
    }
  });
  while (answered < 20) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // At least 20 additions have been answered by now and the writer is still posting, so the kill
  // can fall in the middle of a request. SIGKILL cannot be handled, so the server has no chance to
  // save anything on the way out.
  server->Restart(SIGKILL);
  // Set after the restart, so that requests keep coming during the kill. The join must follow,
  // because the thread refers to local variables of this test.
  stop = true;
  writer.join();
  auto survived = client->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", Make<W::GetPlayerMetaDataRequest>());
  ASSERT_TRUE(survived.reply) << survived.error->ToString();
  // Every change is whole: the gold is the old amount plus a whole number of additions, at
  // least those that were answered.
  EXPECT_EQ(survived.reply->MetaData->Gold % 7, 0);
  // At least 140 more than before. The exact sum is unknown: more requests may have been answered
  // before the kill or after the restart, and one may have been stored without its answer
  // arriving.
  EXPECT_GE(survived.reply->MetaData->Gold, gold + 7 * 20);
  EXPECT_EQ(survived.reply->MetaData->Id, client->host.meta->Id);
}

// Stands outside the fixture because its server needs a certificate and key, so it makes and
// removes its own folder.
TEST(MetaServerTls, HttpsWithCertificateAndHostNameChecks) {
  auto dir = TempFolder("tls");
  // The script has to leave the certificate and its key in the folder, made out to localhost;
  // without them there is nothing to start the server with.
  ASSERT_EQ(std::system((std::string(TORVANE_META_CERT_SCRIPT) + " " + dir.string() + " localhost > /dev/null").c_str()), 0);
  std::string cert = (dir / "meta-cert.pem").string();
  ServerProcess server(dir / "data", {"--cert", cert, "--key", (dir / "meta-key.pem").string()});
  std::string port = std::to_string(server.Port());
  Api::HttpOptions trusting;
  // The server's own certificate serves as the trusted authority, which the machine's default list
  // would not contain.
  trusting.CaFile = cert;
  TestClient good("https://localhost:" + port + "/", trusting);
  EXPECT_TRUE(good.SignIn());
  // Same address but default options. The handshake fails, so the client reports a failed
  // connection and not a status from the server.
  TestClient untrusted("https://localhost:" + port + "/");
  auto refused = untrusted.Call<W::RegisterUserResponse>("RegisterUser", std::make_shared<W::RegisterUserRequest>());
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->Status, ErrorApiCodeEnum::ConnectionFailed);
  // Trusts the certificate as the good client does, so the host name is the one thing left that
  // can fail.
  TestClient wrongName("https://127.0.0.1:" + port + "/", trusting);  // the certificate names localhost only
  auto mismatch = wrongName.Call<W::RegisterUserResponse>("RegisterUser", std::make_shared<W::RegisterUserRequest>());
  ASSERT_TRUE(mismatch.error);
  EXPECT_EQ(mismatch.error->Status, ErrorApiCodeEnum::ConnectionFailed);
  // Plain HTTP is not served on the TLS port.
  httplib::Client plain("127.0.0.1", server.Port());
  // The result converts to false when no HTTP response was received at all.
  EXPECT_FALSE(plain.Post("/GetServerTimer", "{}", "application/json"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Torvane::MetaTests
