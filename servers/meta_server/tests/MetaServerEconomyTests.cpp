// The real meta server on loopback: chest slots, the pending chest, crates and the shop.
// Contents are the server's (rolled when it makes a container), opening runs on its clock (moved
// by the test through the clock-offset file), and every price is its own.
#include <gtest/gtest.h>

#include <fstream>

#include "AdViews.h"
#include "MetaServerHarness.h"

namespace Torvane::MetaTests {
namespace {

using Api::ErrorApiCodeEnum;
namespace W = Api::Wire;
using ChestType = CommonsEntity::RewardContainers::ChestType;
using CrateType = CommonsEntity::RewardContainers::CrateTypeEnum;
using Collection = W::ResultChangeCollectionEnum;

// Each test gets its own server process on its own data folder and one signed-in player with the
// developer role. Tests set exact balances through developer calls and move the server's clock
// through a file, so that prices can be tried one unit short and waiting times need no waiting.
class MetaServerChests : public ::testing::Test {
 protected:
  fs::path dir = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Built from the folder, so it must stay declared after it: members are initialised in the order
  // of declaration.
  fs::path clock = dir / "clock-offset";
  std::unique_ptr<ServerProcess> server;
  std::unique_ptr<TestClient> c;
  void SetUp() override {
    // The server is given the file's path at its start; the offsets are written later by
    // MoveClock.
    server = std::make_unique<ServerProcess>(dir / "data", std::vector<std::string>{"--clock-offset-file", clock.string()});
    c = std::make_unique<TestClient>(server->Url());
    // Signing in comes first because the grant needs the user id. A fatal failure here keeps the
    // test body from running.
    ASSERT_TRUE(c->SignIn());
    ASSERT_EQ(server->RunCommand({"--grant-developer", c->host.userId.ToString()}), 0);
  }
  // The client goes before the server it talks to, and the folder last, because the server's data
  // lies in it.
  void TearDown() override {
    c.reset();
    server.reset();
    fs::remove_all(dir);
  }
  // The offset replaces the one before and does not add to it: 10740 followed by 10801 moves the
  // clock on by 61 seconds. The temporary stream is closed at the end of the statement, so the
  // file is written before the test's next call.
  void MoveClock(std::int64_t seconds) { std::ofstream(clock) << seconds << "\n"; }
  // Sets the player's gems (or tribal coins) to exactly `value` through the developer calls.
  template <class AddReq, class AddRes, class SubReq, class SubRes>
  void SetValue(std::int32_t W::PlayerMeta::*member, const std::string& add, const std::string& sub, std::int32_t value) {
    // Only the difference is sent, through the call for its direction: with 120 gems and a target
    // of 18 it subtracts 102, with 5 it adds 13. When the value is already right no call is made.
    // The raw pointer is needed because shared_ptr has no ->* operator.
    auto now = Sync().get()->*member;
    if (now > value) {
      auto request = std::make_shared<SubReq>();
      request->Value = now - value;
      ASSERT_TRUE(c->Call<SubRes>(sub, request).reply);
    } else if (now < value) {
      auto request = std::make_shared<AddReq>();
      request->Value = value - now;
      ASSERT_TRUE(c->Call<AddRes>(add, request).reply);
    }
  }
  // The four wire types cannot be deduced from the arguments, so they are named here; they must
  // belong to the two paths passed beside them.
  void SetGems(std::int32_t gems) {
    SetValue<W::AddGemsRequest, W::AddGemsResponse, W::SubGemsRequest, W::SubGemsResponse>(&W::PlayerMeta::Gems, "AddGems",
                                                                                            "SubGems", gems);
  }
  void SetGold(std::int32_t gold) {
    SetValue<W::AddGoldRequest, W::AddGoldResponse, W::SubGoldRequest, W::SubGoldResponse>(&W::PlayerMeta::Gold, "AddGold",
                                                                                            "SubGold", gold);
  }
  void SetCoins(std::int32_t coins) {
    SetValue<W::AddTribalCoinsRequest, W::AddTribalCoinsResponse, W::SubTribalCoinsRequest, W::SubTribalCoinsResponse>(
        &W::PlayerMeta::TribalCoins, "AddTribalCoins", "SubTribalCoins", coins);
  }
  // Asks the server for the profile instead of using the client's copy, so it also shows what the
  // clock has changed. It uses EXPECT because gtest's ASSERT macros cannot be used in a function
  // that returns a value.
  std::shared_ptr<W::PlayerMeta> Sync() {
    auto outcome = c->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>());
    EXPECT_TRUE(outcome.reply);
    return outcome.reply ? outcome.reply->MetaData : nullptr;
  }
  // Returns the whole outcome, so a test can check the reply's result or the error.
  auto AddChest(ChestType type) {
    auto request = std::make_shared<W::AddChestRequest>();
    request->Type = type;
    return c->Call<W::AddChestResponse>("AddChest", request);
  }
  // The slot calls differ only in path and types: each request carries nothing but the slot. The
  // response type is given by the caller, as it appears in no parameter.
  template <class Req, class Res>
  auto SlotCall(const std::string& path, std::int32_t slot) {
    auto request = std::make_shared<Req>();
    request->Slot = slot;
    return c->Call<Res>(path, request);
  }
  auto Open(std::int32_t slot) { return SlotCall<W::OpenChestInSlotRequest, W::OpenChestInSlotResponse>("OpenChestInSlot", slot); }
  auto Claim(std::int32_t slot) { return SlotCall<W::ClaimChestInSlotRequest, W::ClaimChestInSlotResponse>("ClaimChestInSlot", slot); }
  auto SpeedUp(std::int32_t slot) {
    return SlotCall<W::SpeedUpChestOpeningRequest, W::SpeedUpChestOpeningResponse>("SpeedUpChestOpening", slot);
  }
};

TEST_F(MetaServerChests, AChestOpensOnTheServerClockAndGrantsTheContentsTheServerRolled) {
  auto added = AddChest(ChestType::BattleChest);
  ASSERT_TRUE(added.reply);
  ASSERT_EQ(added.reply->Result, W::AddNextChestResultEnum::Ok);
  // Kept until the claim: the reward told here is the one that must be paid out hours later, not a
  // new roll.
  auto chest = added.reply->ResultValue->GetChestAtIndex(0);
  ASSERT_EQ(chest->Type, ChestType::BattleChest);
  EXPECT_NE(chest->Id, Common::Guid());
  ASSERT_TRUE(chest->Reward);
  EXPECT_GT(chest->Reward->Gold, 0);  // rolled from the rank's range

  // Not claimable before it is open; only one chest opens at a time; empty and unknown slots.
  EXPECT_EQ(Claim(0).reply->Result, W::ClaimChestInSlotResultEnum::None);
  auto opened = Open(0);
  ASSERT_EQ(opened.reply->Result, Collection::Ok);
  EXPECT_EQ(opened.reply->ResultValue->OpeningChestIndex.Get(), 0);
  auto opening = opened.reply->ResultValue->GetChestAtIndex(0);
  // Ticks are 100 ns, 10,000,000 to the second, so three hours are 108,000,000,000 of them.
  EXPECT_EQ((opening->UnlockTime - opening->StartUnlockTime).Ticks(), 10800LL * 10000000);  // the kind's three hours
  ASSERT_EQ(AddChest(ChestType::GreatChest).reply->Result, W::AddNextChestResultEnum::Ok);
  // Three different refusals: slot 1 holds a chest but slot 0 is still opening, slot 2 is empty,
  // and 9 is no slot at all, which is an error instead of a result.
  EXPECT_EQ(Open(1).reply->Result, Collection::UnsuccessfulCheck);
  EXPECT_EQ(Open(2).reply->Result, Collection::ElementNotFound);
  EXPECT_EQ(Open(9).error->Status, ErrorApiCodeEnum::ErrorParams);

  // A minute short of the three hours. Real time runs on under the offset, so the margin leaves
  // room for the calls made since the opening began.
  MoveClock(10800 - 60);
  EXPECT_EQ(Claim(0).reply->Result, W::ClaimChestInSlotResultEnum::None);
  MoveClock(10800 + 1);
  // Fetching the profile is enough to see the chest open and the opening index back at -1, the
  // value for no chest opening. This is also the base for the claimed amounts.
  auto before = Sync();
  EXPECT_TRUE(before->Chests->GetChestAtIndex(0)->Openned);
  EXPECT_EQ(before->Chests->OpeningChestIndex.Get(), -1);
  auto claimed = Claim(0);
  ASSERT_EQ(claimed.reply->Result, W::ClaimChestInSlotResultEnum::Ok);
  EXPECT_EQ(claimed.reply->ResultValue->Gold, before->Gold + chest->Reward->Gold);
  EXPECT_EQ(claimed.reply->ResultValue->Hammers, before->Hammers + chest->Reward->Hammers);
  // The claim empties the slot in place; the great chest keeps its index 1.
  EXPECT_EQ(claimed.reply->ResultValue->Chests->GetChestAtIndex(0)->Type, ChestType::EmptyChest);
  EXPECT_EQ(Claim(0).reply->Result, W::ClaimChestInSlotResultEnum::None);  // once only

  // Opening the great chest at once costs its eight hours: 480 minutes at 25 a gem, 19 gems.
  SetGems(18);
  // 480 / 25 is 19.2, and the fraction is not charged. With 18 gems, one short, the call is
  // refused and the balance stays whole. The gems are set after the first claim because a chest's
  // reward can carry gems too.
  auto poor = SpeedUp(1);
  EXPECT_EQ(poor.reply->Result, W::SpeedUpChestOpeningResultEnum::NotEnoughGems);
  EXPECT_EQ(poor.reply->Data->Gems, 18);
  SetGems(19);
  // This chest's opening was never started, as Open(1) was refused above; paying opens it all the
  // same.
  auto fast = SpeedUp(1);
  ASSERT_EQ(fast.reply->Result, W::SpeedUpChestOpeningResultEnum::Ok);
  EXPECT_EQ(fast.reply->Data->Gems, 0);
  EXPECT_TRUE(fast.reply->Data->Chests->GetChestAtIndex(1)->Openned);
  // Paying only opens the chest. Its contents are still granted by a separate claim.
  EXPECT_EQ(Claim(1).reply->Result, W::ClaimChestInSlotResultEnum::Ok);
}

TEST_F(MetaServerChests, AChestWithoutAFreeSlotWaitsToBeBoughtOrRefused) {
  // Fills slots 0 to 3, which is all there are: the fifth chest is refused.
  for (int slot = 0; slot < 4; ++slot) ASSERT_EQ(AddChest(ChestType::BattleChest).reply->Result, W::AddNextChestResultEnum::Ok);
  EXPECT_EQ(AddChest(ChestType::BattleChest).reply->Result, W::AddNextChestResultEnum::ValidationError);
  EXPECT_EQ(AddChest(ChestType::EmptyChest).reply->Result, W::AddNextChestResultEnum::ValidationError);

  // The next chest of the sequence goes to the pending ones when every slot is taken.
  auto next = c->Call<W::AddNextChestResponse>("AddNextChest", std::make_shared<W::AddNextChestRequest>());
  ASSERT_EQ(next.reply->Result, W::AddNextChestResultEnum::Ok);
  EXPECT_EQ(next.reply->Data->PendingChests.Count(), 1);
  // The sequence moves on by one even though the chest found no slot.
  EXPECT_EQ(next.reply->Data->SequenceIndex.Get(), 1);
  // Refusing clears the waiting chest; a second refusal has nothing to act on and answers None.
  auto denied = c->Call<W::DeniedPendingChestResponse>("DeniedPendingChests", std::make_shared<W::DeniedPendingChestRequest>());
  EXPECT_EQ(denied.reply->Result, W::DeniedPendingChestResultEnum::Ok);
  EXPECT_EQ(denied.reply->Data->PendingChests.Count(), 0);
  EXPECT_EQ(c->Call<W::DeniedPendingChestResponse>("DeniedPendingChests", std::make_shared<W::DeniedPendingChestRequest>())
                .reply->Result,
            W::DeniedPendingChestResultEnum::None);

  // Buying it costs its opening time in gems (a battle chest: 180 minutes, 7 gems) and grants it.
  auto again = c->Call<W::AddNextChestResponse>("AddNextChest", std::make_shared<W::AddNextChestRequest>());
  // Kept to compare with what the purchase grants: the same id and the same contents.
  auto pending = again.reply->Data->PendingChests.Get(0);
  SetGems(6);
  // 180 / 25 is 7.2, charged as 7, so 6 gems are one short. The refused chest must stay pending,
  // because the next attempt buys it.
  auto poor = c->Call<W::BuyPendingChestResponse>("BuyPendingChest", std::make_shared<W::BuyPendingChestRequest>());
  EXPECT_EQ(poor.reply->Result, W::BuyPendingChestResultEnum::None);
  SetGems(7);
  // Taken after the gems were set, so the purchase is the only change between this and the reply.
  auto before = Sync();
  auto bought = c->Call<W::BuyPendingChestResponse>("BuyPendingChest", std::make_shared<W::BuyPendingChestRequest>());
  ASSERT_EQ(bought.reply->Result, W::BuyPendingChestResultEnum::Ok);
  ASSERT_EQ(bought.reply->RewardList->size(), 1u);
  EXPECT_EQ((*bought.reply->RewardList)[0]->Id, pending->Id);
  EXPECT_EQ(bought.reply->Data->Gold, before->Gold + pending->Reward->Gold);
  // The 7 gems went on the price, so what is left is exactly the gems the chest held.
  EXPECT_EQ(bought.reply->Data->Gems, pending->Reward->Gems);
  EXPECT_EQ(bought.reply->Data->Chests->PendingChests.Count(), 0);
}

TEST_F(MetaServerChests, CratesAreMadeByTheServerAndOpenOnce) {
  // What a client puts into the crate it names counts for nothing but the kind.
  auto forged = std::make_shared<W::Crate>();
  // The forged id and the million gems are values the test can look for afterwards: neither may
  // turn up in the stored crate.
  forged->Id = Common::Guid::NewGuid();
  forged->CrateType = CrateType::SuperTrove;
  forged->Reward->Gems = 1000000;
  auto request = std::make_shared<W::AddToCrateCollectionRequest>();
  request->Value = forged;
  ASSERT_EQ(c->Call<W::AddToCrateCollectionResponse>("AddToCrateCollection", request).reply->Result, Collection::Ok);
  auto before = Sync();
  // Fatal on another size, because the next line reads the first crate.
  ASSERT_EQ(before->Crates->Values.size(), 1u);
  auto crate = before->Crates->Values[0];
  EXPECT_NE(crate->Id, forged->Id);
  EXPECT_EQ(crate->CrateType, CrateType::SuperTrove);
  EXPECT_LT(crate->Reward->Gems, 1000000);

  auto open = std::make_shared<W::OpenCrateRequest>();
  // The id the client made up opens nothing, and the stored crate stays in the collection.
  open->IdCrate = forged->Id;
  auto missing = c->Call<W::OpenCrateResponse>("OpenCrate", open);
  EXPECT_EQ(missing.reply->Result, Collection::ElementNotFound);
  EXPECT_EQ(missing.reply->PlayerMeta->Crates->Values.size(), 1u);
  open->IdCrate = crate->Id;
  auto opened = c->Call<W::OpenCrateResponse>("OpenCrate", open);
  ASSERT_EQ(opened.reply->Result, Collection::Ok);
  EXPECT_EQ(opened.reply->ResultValue->Id, crate->Id);
  // The crate's contents are added to the balance read before it was opened, and the crate leaves
  // the collection.
  EXPECT_EQ(opened.reply->PlayerMeta->Gems, before->Gems + crate->Reward->Gems);
  EXPECT_EQ(opened.reply->PlayerMeta->Gold, before->Gold + crate->Reward->Gold);
  EXPECT_TRUE(opened.reply->PlayerMeta->Crates->Values.empty());
  EXPECT_EQ(c->Call<W::OpenCrateResponse>("OpenCrate", open).reply->Result, Collection::ElementNotFound);

  // The developer calls that make containers need the role.
  TestClient player(server->Url());
  ASSERT_TRUE(player.SignIn());
  EXPECT_EQ(player.Call<W::AddToCrateCollectionResponse>("AddToCrateCollection", request).error->Status,
            ErrorApiCodeEnum::MisbehaveError);
  auto chest = std::make_shared<W::AddChestRequest>();
  chest->Type = ChestType::BattleChest;
  EXPECT_EQ(player.Call<W::AddChestResponse>("AddChest", chest).error->Status, ErrorApiCodeEnum::MisbehaveError);
}

TEST_F(MetaServerChests, TheShopSellsAtTheSettingsPricesAndRefusesWhatCannotBePaid) {
  // A currency pack: 500 gold for 50 gems.
  auto pack = std::make_shared<W::PurchaseCurrenciesRequest>();
  pack->IdCurrencies = "GoldSmall";
  SetGems(49);
  // One gem short of the price is an error here, where the chest calls answer with a result value.
  EXPECT_EQ(c->Call<W::PurchaseCurrenciesResponse>("PurchaseCurrencies", pack).error->Status, ErrorApiCodeEnum::ErrorParams);
  SetGems(50);
  auto before = Sync();
  auto bought = c->Call<W::PurchaseCurrenciesResponse>("PurchaseCurrencies", pack);
  ASSERT_TRUE(bought.reply);
  EXPECT_EQ(bought.reply->PM->Gems, 0);
  EXPECT_EQ(bought.reply->PM->Gold, before->Gold + 500);
  // The reply reports the goods granted beside the profile after the purchase; both must show the
  // 500 gold.
  EXPECT_EQ(bought.reply->AMR->Gold, 500);
  pack->IdCurrencies = "NoSuchPack";
  EXPECT_EQ(c->Call<W::PurchaseCurrenciesResponse>("PurchaseCurrencies", pack).error->Status, ErrorApiCodeEnum::ErrorParams);

  // A crate of the player's rank (50 gems) opens at once with contents the server rolled.
  auto crate = std::make_shared<W::PurchaseCrateRequest>();
  crate->CrateType = CrateType::SuperTrove;
  // The pack used up every gem, so the balance is set again, one short of the crate's price first.
  SetGems(49);
  EXPECT_EQ(c->Call<W::PurchaseCrateResponse>("PurchaseCrate", crate).error->Status, ErrorApiCodeEnum::ErrorParams);
  SetGems(50);
  auto opened = c->Call<W::PurchaseCrateResponse>("PurchaseCrate", crate);
  ASSERT_TRUE(opened.reply);
  ASSERT_TRUE(opened.reply->IssuedCrate);
  EXPECT_EQ(opened.reply->IssuedCrate->CrateType, CrateType::SuperTrove);
  // 50 paid from 50 leaves 0, so the balance is the gems that were in the crate, and the reported
  // reward must agree.
  EXPECT_EQ(opened.reply->PM->Gems, opened.reply->IssuedCrate->Reward->Gems);
  EXPECT_EQ(opened.reply->AMR->Gems, opened.reply->IssuedCrate->Reward->Gems);
  // A bought crate is paid out at once and never enters the collection.
  EXPECT_TRUE(opened.reply->PM->Crates->Values.empty());
  crate->CrateType = CrateType::None;
  EXPECT_EQ(c->Call<W::PurchaseCrateResponse>("PurchaseCrate", crate).error->Status, ErrorApiCodeEnum::ErrorParams);

  // A tribe: its cost in tribal coins, or the missing coins' worth in gems; once.
  struct TribeCase {
    W::TribesEnum tribe;
    bool withGems;
    std::int32_t price;
  };
  for (const TribeCase& k : {TribeCase{W::TribesEnum::Japanese, false, 1000}, TribeCase{W::TribesEnum::Tribal, true, 50000}}) {
    SCOPED_TRACE(static_cast<int>(k.tribe));
    auto buy = std::make_shared<W::BuyTribeRequest>();
    buy->TypeTribe = k.tribe;
    buy->AllowSpendGems = k.withGems;
    if (k.withGems) SetCoins(0);  // gems pay only for the coins that are missing: here all
    k.withGems ? SetGems(k.price - 1) : SetCoins(k.price - 1);
    // One unit short in the currency used: 999 coins, or 49999 gems with no coins at all.
    EXPECT_EQ(c->Call<W::BuyTribeResponse>("BuyTribe", buy).error->Status, ErrorApiCodeEnum::ErrorParams);
    k.withGems ? SetGems(k.price) : SetCoins(k.price);
    auto tribe = c->Call<W::BuyTribeResponse>("BuyTribe", buy);
    ASSERT_TRUE(tribe.reply);
    const auto& tribes = tribe.reply->PM->Tribes;
    EXPECT_NE(std::find(tribes.begin(), tribes.end(), k.tribe), tribes.end());
    EXPECT_EQ(k.withGems ? tribe.reply->PM->Gems : tribe.reply->PM->TribalCoins, 0);
    // The full price is put back before the second attempt, so that ownership, not an empty purse,
    // is what refuses it.
    k.withGems ? SetGems(k.price) : SetCoins(k.price);
    EXPECT_EQ(c->Call<W::BuyTribeResponse>("BuyTribe", buy).error->Status, ErrorApiCodeEnum::ErrorParams);  // owned
  }
}

TEST_F(MetaServerChests, TheDaysDealsAreTheServersBoughtOnceAndMadeAnewEachDay) {
  auto deals = Sync()->DailyDeals;
  ASSERT_TRUE(deals);
  // A set of deals lasts 86400 seconds, and the next check wants its start to divide evenly by a
  // day's ticks.
  EXPECT_EQ((deals->DateEnd - deals->DateStart).Ticks(), 86400LL * 10000000);
  EXPECT_EQ(deals->DateStart.Ticks() % (86400LL * 10000000), 0);  // a UTC day
  // Deals are bought by id, so an empty id would make the purchases below meaningless.
  ASSERT_NE(deals->FreeDeal->Id, Common::Guid());
  ASSERT_FALSE(deals->Deals.empty());

  auto buy = [&](const Common::Guid& id) {
    auto request = std::make_shared<W::PurchaseDailyDealsRequest>();
    request->IdDD = id;
    return c->Call<W::PurchaseDailyDealsResponse>("PurchaseDailyDeals", request);
  };
  auto free = buy(deals->FreeDeal->Id);
  ASSERT_TRUE(free.reply);
  EXPECT_TRUE(free.reply->PM->DailyDeals->FreeDeal->IsBought);
  // The free deal may hold shards, chests or both, so the two lists are counted together on each
  // side.
  EXPECT_EQ(free.reply->AMR->UnitShards->size() + free.reply->AMR->ChestTypeList->size(),
            deals->FreeDeal->Reward->UnitShards.size() + deals->FreeDeal->Reward->Chests.size());
  EXPECT_EQ(buy(deals->FreeDeal->Id).error->Status, ErrorApiCodeEnum::ErrorParams);  // once
  EXPECT_EQ(buy(Common::Guid::NewGuid()).error->Status, ErrorApiCodeEnum::ErrorParams);

  // A paid deal at its price, in gold or gems, one short of it refused.
  const auto deal = deals->Deals[0];
  // A deal is priced in gold or in gems. A gold price above zero picks gold, and the same choice
  // decides which balance is set and checked.
  bool gold = deal->PriceDeal->Gold > 0;
  std::int32_t price = gold ? deal->PriceDeal->Gold : deal->PriceDeal->Gems;
  gold ? SetGold(price - 1) : SetGems(price - 1);
  EXPECT_EQ(buy(deal->Id).error->Status, ErrorApiCodeEnum::ErrorParams);
  gold ? SetGold(price) : SetGems(price);
  auto unit = deal->Reward->UnitShards[0];
  // Read after the balance was set and just before the purchase, so that the difference below is
  // the deal's alone.
  auto shardsBefore = Sync()->UnitShards->Get(unit);
  auto paid = buy(deal->Id);
  ASSERT_TRUE(paid.reply);
  EXPECT_EQ(gold ? paid.reply->PM->Gold : paid.reply->PM->Gems, 0);
  EXPECT_EQ(paid.reply->AMR->UnitShards->size(), deal->Reward->UnitShards.size());
  // The list holds one entry per shard, all for the same unit: ten entries must raise that unit's
  // count by ten.
  EXPECT_EQ(paid.reply->PM->UnitShards->Get(unit) - shardsBefore, static_cast<std::int32_t>(deal->Reward->UnitShards.size()));

  // The next day brings a new set; the developer call makes one at once.
  MoveClock(86400);
  // The offset is one full day, so the new set starts exactly one day after the first, with a free
  // deal that has a new id and is unbought again.
  auto tomorrow = Sync()->DailyDeals;
  EXPECT_EQ((tomorrow->DateStart - deals->DateStart).Ticks(), 86400LL * 10000000);
  EXPECT_NE(tomorrow->FreeDeal->Id, deals->FreeDeal->Id);
  EXPECT_FALSE(tomorrow->FreeDeal->IsBought);
  auto fresh = c->Call<W::TestGetDailyDealsResponse>("TestGetDailyDeals", std::make_shared<W::TestGetDailyDealsRequest>());
  ASSERT_TRUE(fresh.reply);
  EXPECT_NE(fresh.reply->Result->FreeDeal->Id, tomorrow->FreeDeal->Id);
  // The set made by the developer call is stored as well as returned: the next profile shows the
  // same free deal.
  EXPECT_EQ(Sync()->DailyDeals->FreeDeal->Id, fresh.reply->Result->FreeDeal->Id);
}

TEST_F(MetaServerChests, AnAdRewardIsPaidWithinThePlacementsDailyViewsAndPause) {
  // From 01:00 of the next UTC day on the server clock, so that the views fall on one day.
  constexpr std::int64_t day = 86400LL * 10000000;
  std::int64_t now = Api::UtcNowTicks();
  // Seconds from now to the next midnight, plus an hour. At 22:30 that is 5400 + 3600 = 9000,
  // which puts the server's clock at 01:00. The last step, 190 minutes on, falls at 04:10 of the
  // same day.
  std::int64_t base = (day - now % day) / 10000000 + 3600;
  // The offset of the current step. The claim lambda reads it by reference, so it must be updated
  // whenever the clock is set.
  std::int64_t offset = 0;
  auto claim = [&](const std::string& placement) {
    auto request = std::make_shared<W::ClaimAdsRewardRequest>();
    request->PlacementId = placement;
    // The callback puts the clock 15 seconds past the current step while the ad is watched. The
    // offset itself stays, so these seconds do not add up over the steps.
    request->SignedView = WatchAd(*c, placement, [&] { MoveClock(offset + 15); }).signedView;
    return c->Call<W::ClaimAdsRewardResponse>("ClaimAdsRewardRequest", request);
  };
  EXPECT_EQ(claim("NoSuchPlacement").error->Status, ErrorApiCodeEnum::ErrorParams);
  // "ShopGold": 100 gold, three views a day, an hour apart.
  struct Step {
    std::int64_t minutes;
    bool paid;
  };
  auto gold = Sync()->Gold;
  // The view at 30 is too soon after the first. The one at 61 is paid, so the refused claim did
  // not restart the pause. 122 is the third paid view. At 190 the pause has passed, 68 minutes,
  // but the day's three views are used up.
  for (const Step& k : {Step{0, true}, Step{30, false}, Step{61, true}, Step{122, true}, Step{190, false}}) {
    SCOPED_TRACE(k.minutes);
    // The assignment inside the call keeps the offset that the claim reads in step with the file.
    MoveClock(offset = base + k.minutes * 60);
    auto outcome = claim("ShopGold");
    ASSERT_EQ(outcome.reply != nullptr, k.paid);
    if (!k.paid) {
      EXPECT_EQ(outcome.error->Status, ErrorApiCodeEnum::ErrorParams);
      continue;
    }
    EXPECT_EQ(outcome.reply->AppliedReward->Gold, 100);
    // The expected balance grows only on paid steps, so a refused step that paid after all would
    // show at the next paid one.
    EXPECT_EQ(outcome.reply->ResultValue->Gold, gold += 100);
  }
  // 01:00 a day later: more than an hour after the last paid view, so only a count that was not
  // reset could refuse this claim.
  MoveClock(offset = base + 86400);  // the next day counts anew
  EXPECT_TRUE(claim("ShopGold").reply);
}

}  // namespace
}  // namespace Torvane::MetaTests
