// The real meta server on loopback: its stand-in ad provider (views handed out, signed once their
// countdown ran on the server clock) and the ad reward, paid once for a signed view of the
// player's own, within the placement's limits.
#include <gtest/gtest.h>

#include <fstream>

#include "AdViews.h"
#include "MetaServerHarness.h"

namespace Torvane::MetaTests {
namespace {

using Api::ErrorApiCodeEnum;
namespace W = Api::Wire;

class MetaServerAds : public ::testing::Test {
 protected:
  fs::path dir = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path clock = dir / "clock-offset";
  std::unique_ptr<ServerProcess> server;
  std::unique_ptr<TestClient> a, b;
  std::int64_t offset = 0;

  void Start(std::vector<std::string> extra = {}) {
    // The server's day starts at noon UTC, so that the hours the tests move its clock by never
    // reach the next day (whose deals and daily views are new) whenever the test runs.
    const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    MoveClock(((12 * 3600 - now % 86400) % 86400 + 86400) % 86400);
    extra.insert(extra.end(), {"--clock-offset-file", clock.string(), "--ad-countdown-s", "20"});
    server = std::make_unique<ServerProcess>(dir / "data", extra);
    a = std::make_unique<TestClient>(server->Url());
    b = std::make_unique<TestClient>(server->Url());
    ASSERT_TRUE(a->SignIn());
    ASSERT_TRUE(b->SignIn());
  }
  void TearDown() override {
    a.reset();
    b.reset();
    server.reset();
    fs::remove_all(dir);
  }
  void MoveClock(std::int64_t seconds) { std::ofstream(clock) << (offset = seconds) << "\n"; }
  // The countdown run out: 20 s and one more.
  std::function<void()> Countdown() {
    return [this] { MoveClock(offset + 21); };
  }
  std::shared_ptr<W::PlayerMeta> Sync(TestClient& c) {
    auto reply = c.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>());
    EXPECT_TRUE(reply.reply);
    return reply.reply ? reply.reply->MetaData : std::make_shared<W::PlayerMeta>();
  }
  TestClient::Outcome<W::ClaimAdsRewardResponse, W::ClaimAdsRewardRequest> Claim(TestClient& c, const std::string& placement,
                                                                                const std::string& signedView) {
    auto request = std::make_shared<W::ClaimAdsRewardRequest>();
    request->PlacementId = placement;
    request->SignedView = signedView;
    return c.Call<W::ClaimAdsRewardResponse>("ClaimAdsRewardRequest", request);
  }
};

TEST_F(MetaServerAds, OnlyAViewWatchedToItsEndAndSignedForThePlayerPaysOnce) {
  Start();
  const auto gold = Sync(*a)->Gold;
  // Closed early: the provider does not sign, and an unsigned claim pays nothing.
  auto early = WatchAd(*a, "ShopGold", [this] { MoveClock(offset + 19); });
  ASSERT_TRUE(early.filled) << early.error;
  EXPECT_TRUE(early.signedView.empty());
  EXPECT_EQ(Claim(*a, "ShopGold", "").error->Status, ErrorApiCodeEnum::MisbehaveError);

  // Another account can neither finish nor use a's view.
  auto watched = WatchAd(*a, "ShopGold", Countdown());
  ASSERT_FALSE(watched.signedView.empty());
  auto forged = watched.signedView;
  forged.back() = forged.back() == '0' ? '1' : '0';
  const auto firstColon = watched.signedView.find(':');
  const std::string otherPlacement = watched.signedView.substr(0, firstColon) + ":ShopGems" +
                                     watched.signedView.substr(watched.signedView.find(':', firstColon + 1));
  struct Case {
    const char* what;
    TestClient* client;
    std::string placement, sign;
  };
  for (const Case& k : {Case{"another account", b.get(), "ShopGold", watched.signedView},
                        Case{"a forged signature", a.get(), "ShopGold", forged},
                        Case{"another placement's claim", a.get(), "ShopGems", watched.signedView},
                        Case{"a placement rewritten in the view", a.get(), "ShopGems", otherPlacement},
                        Case{"no signature at all", a.get(), "ShopGold", "view:ShopGold:" + a->host.userId.ToString()}}) {
    SCOPED_TRACE(k.what);
    auto refused = Claim(*k.client, k.placement, k.sign);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->Status, ErrorApiCodeEnum::MisbehaveError);
  }
  auto paid = Claim(*a, "ShopGold", watched.signedView);
  ASSERT_TRUE(paid.reply);
  EXPECT_EQ(paid.reply->AppliedReward->Gold, 100);
  EXPECT_EQ(paid.reply->ResultValue->Gold, gold + 100);
  // Replayed after the cooldown: the view was paid.
  MoveClock(offset + 3600);
  EXPECT_EQ(Claim(*a, "ShopGold", watched.signedView).error->Status, ErrorApiCodeEnum::MisbehaveError);
  EXPECT_EQ(Sync(*a)->Gold, gold + 100);
  EXPECT_EQ(Sync(*b)->Gold, gold);

  // b cannot finish a view of a's, and a finished view is signed once.
  auto started = std::make_shared<W::StartAdViewRequest>();
  started->PlacementId = "ShopGold";
  auto view = a->Call<W::StartAdViewResponse>("AdProviderStartView", started);
  ASSERT_TRUE(view.reply && view.reply->Filled);
  EXPECT_EQ(view.reply->CountdownSeconds, 20);
  MoveClock(offset + 21);
  auto finish = std::make_shared<W::FinishAdViewRequest>();
  finish->ViewId = view.reply->ViewId;
  EXPECT_FALSE(b->Call<W::FinishAdViewResponse>("AdProviderFinishView", finish).reply->Watched);
  EXPECT_TRUE(a->Call<W::FinishAdViewResponse>("AdProviderFinishView", finish).reply->Watched);
  EXPECT_FALSE(a->Call<W::FinishAdViewResponse>("AdProviderFinishView", finish).reply->Watched);
}

TEST_F(MetaServerAds, AViewRefusedForTheDailyLimitStaysUnusedForTheNextDay) {
  Start();
  // From 01:00 of the next UTC day, so that the views fall on one day.
  constexpr std::int64_t day = 86400LL * 10000000;
  const std::int64_t base = (day - Api::UtcNowTicks() % day) / 10000000 + 3600;
  MoveClock(base);
  // "ShopGems": two views a day, two hours apart.
  for (int view = 0; view < 2; ++view) {
    MoveClock(base + view * 7300);
    ASSERT_TRUE(Claim(*a, "ShopGems", WatchAd(*a, "ShopGems", Countdown()).signedView).reply) << view;
  }
  MoveClock(base + 3 * 7300);
  const auto third = WatchAd(*a, "ShopGems", Countdown()).signedView;
  auto limited = Claim(*a, "ShopGems", third);
  ASSERT_TRUE(limited.error);
  EXPECT_EQ(limited.error->Status, ErrorApiCodeEnum::ErrorParams);
  EXPECT_EQ(Sync(*a)->AdsViewedInfo.Find("ShopGems")->get()->LastDayViewed, 2);
  MoveClock(base + 86400);
  ASSERT_TRUE(Claim(*a, "ShopGems", third).reply);
  EXPECT_EQ(Sync(*a)->AdsViewedInfo.Find("ShopGems")->get()->TotalViewedCount, 3);
}

TEST_F(MetaServerAds, TheProviderHasNoAdPastAnAccountsViewsOfTheDay) {
  struct Case {
    const char* perDay;
    int filled;
  };
  for (const Case& k : {Case{"0", 0}, Case{"2", 2}}) {
    SCOPED_TRACE(k.perDay);
    Start({"--ad-views-per-day", k.perDay});
    MoveClock(0);
    for (int i = 0; i < k.filled; ++i) EXPECT_TRUE(WatchAd(*a, "ShopGold", nullptr).filled) << i;
    EXPECT_FALSE(WatchAd(*a, "ShopGold", nullptr).filled);
    // The cap is the account's own.
    EXPECT_EQ(WatchAd(*b, "ShopGold", nullptr).filled, k.filled > 0);
    TearDown();
  }
}

TEST_F(MetaServerAds, TheDaysAdPaidDealIsSoldOnceForAWatchedAd) {
  Start();
  const auto deals = Sync(*a)->DailyDeals;
  ASSERT_EQ(deals->AdsDeals.size(), 1u);
  const auto deal = deals->AdsDeals[0];
  EXPECT_TRUE(deal->IsFreeForAds());
  EXPECT_EQ(deal->PlacementId.value_or(""), "DailyDealFree");
  ASSERT_FALSE(deal->Reward->UnitShards.empty());
  // Not for sale in the shop: only the ad pays it.
  auto buy = std::make_shared<W::PurchaseDailyDealsRequest>();
  buy->IdDD = deal->Id;
  EXPECT_TRUE(a->Call<W::PurchaseDailyDealsResponse>("PurchaseDailyDeals", buy).error);

  const auto unit = deal->Reward->UnitShards[0];
  const auto before = Sync(*a)->UnitShards->Get(unit);
  auto paid = Claim(*a, "DailyDealFree", WatchAd(*a, "DailyDealFree", Countdown()).signedView);
  ASSERT_TRUE(paid.reply);
  EXPECT_EQ(paid.reply->AppliedReward->UnitShards->size(), deal->Reward->UnitShards.size());
  EXPECT_GT(paid.reply->ResultValue->UnitShards->Get(unit), before);
  EXPECT_TRUE(paid.reply->ResultValue->DailyDeals->AdsDeals[0]->IsBought);
  MoveClock(offset + 600);
  auto again = Claim(*a, "DailyDealFree", WatchAd(*a, "DailyDealFree", Countdown()).signedView);
  ASSERT_TRUE(again.error);
  EXPECT_EQ(again.error->Status, ErrorApiCodeEnum::ErrorParams);
  // The next day brings a new one.
  MoveClock(offset + 86400);
  EXPECT_FALSE(Sync(*a)->DailyDeals->AdsDeals[0]->IsBought);
}

}  // namespace
}  // namespace Torvane::MetaTests
