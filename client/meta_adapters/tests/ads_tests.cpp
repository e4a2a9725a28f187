// The ads rewards: the placement's limits over the views in the profile (a table of view
// records on a fixed clock), and the ad watched and its reward claimed through the project's own
// ad service against the real meta server on loopback, whose stand-in ad provider signs the view.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "MetaAdapterTestSupport.h"
#include "ads_service/AdsApi.h"
#include "ads_service/OwnAdsService.h"
#include "app/LangIds.h"
#include "meta_adapters/AdsAdapter.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {
namespace {

namespace W = Api::Wire;
using Common::DateTime;
using Info = CommonsEntity::MetaGame::AdsViewed::PlacementViewedInfo;

// Noon, so that the same day has room for views both inside and outside a two-hour pause.
const DateTime kNow(2027, 3, 10, 12, 0, 0, 0, Common::DateTimeKind::Utc);

// Works without a server: an empty player record that the test fills itself, and the adapter's
// clock pinned to kNow.
struct LimitsBench {
  Profile profile;
  AdsAdapter ads;
  LimitsBench() {
    profile.presetsHolder = &Testing::ShippedPresets();
    profile.PlayerMeta.Set(std::make_shared<CommonsEntity::MetaGame::PlayerMeta>());
    ads.presets = &Testing::ShippedPresets();
    ads.profile = &profile;
    ads.localNow = [] { return kNow; };
  }
  void Viewed(const std::string& placement, int today, DateTime last) {
    auto info = std::make_shared<Info>();
    // The total is kept five above the day's count, so a limit wrongly checked against it would
    // show: one view today gives a total of 6, over a limit of two.
    info->TotalViewedCount = today + 5;
    info->LastDayViewed = today;
    info->LastTimeViewed = last;
    profile.PlayerMeta.Get()->AdsViewedInfo.Set(placement, info);
  }
};

TEST(AdsAdapterLimits, APlacementIsWatchableOutsideItsDailyLimitAndItsPause) {
  // "ShopGems" at the first rank: two views a day, 120 minutes apart.
  struct Case {
    const char* what;
    int today;
    DateTime last;
    std::optional<DateTime> again;  // none: available now
  };
  // With the clock at 12:00, a view at 11:30 plus 120 minutes blocks until 13:30, while one at
  // 9:00 was free again at 11:00. Two views block until midnight only if the last was on this very
  // date: the same day and month of another year does not count.
  const std::vector<Case> cases{
      {"two views today: the next midnight", 2, DateTime(2027, 3, 10, 9, 0, 0, 0, Common::DateTimeKind::Utc),
       DateTime(2027, 3, 11, 0, 0, 0, 0, Common::DateTimeKind::Utc)},
      {"one view half an hour ago: its pause", 1, DateTime(2027, 3, 10, 11, 30, 0, 0, Common::DateTimeKind::Utc),
       DateTime(2027, 3, 10, 13, 30, 0, 0, Common::DateTimeKind::Utc)},
      {"one view three hours ago", 1, DateTime(2027, 3, 10, 9, 0, 0, 0, Common::DateTimeKind::Utc), std::nullopt},
      {"the limit reached yesterday", 2, DateTime(2027, 3, 9, 23, 0, 0, 0, Common::DateTimeKind::Utc), std::nullopt},
      {"the limit reached a year ago to the day", 2, DateTime(2026, 3, 10, 9, 0, 0, 0, Common::DateTimeKind::Utc), std::nullopt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    LimitsBench b;
    b.Viewed("ShopGems", k.today, k.last);
    EXPECT_EQ(b.ads.IsAdsForPlacementAvailable("ShopGems"), !k.again.has_value());
    // The expiry is asked for only where the placement is blocked, and compared in ticks, so it
    // has to be exact.
    if (k.again) EXPECT_EQ(b.ads.GetCoolDownExpireTime("ShopGems").Ticks(), k.again->Ticks());
  }
}

TEST(AdsAdapterLimits, ANeverWatchedPlacementIsAvailableAndGetsAnEmptyRecord) {
  LimitsBench b;
  // This has to come before the availability query: it checks the throw while the placement has no
  // record, and the query leaves one in the profile.
  EXPECT_THROW(b.ads.GetCoolDownExpireTime("ShopGold"), std::logic_error);
  EXPECT_TRUE(b.ads.IsAdsForPlacementAvailable("ShopGold"));
  const auto* made = b.profile.PlayerMeta.Get()->AdsViewedInfo.Find("ShopGold");
  ASSERT_TRUE(made && *made);
  EXPECT_EQ((*made)->TotalViewedCount, 0);
  EXPECT_EQ(b.ads.GetRewardedSetting("ShopGold").MaxDayCount, 3);
  EXPECT_THROW(b.ads.GetRewardedSetting("NoSuchPlacement"), std::out_of_range);
  // Noon on the 10th gives the midnight that begins the 11th.
  EXPECT_EQ(b.ads.GetStartNewDayTime().Ticks(), DateTime(2027, 3, 11, 0, 0, 0, 0, Common::DateTimeKind::Utc).Ticks());
}

// Runs a server process for a test in a folder named after that test, with a clock the test can
// push forward through a file, so countdowns and pauses pass without real waiting.
class AdsAdapterServer : public ::testing::Test {
 protected:
  std::filesystem::path dir = MetaTests::TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::path clock = dir / "clock-offset";
  // The sum of all moves so far. The file holds this total and not the last step: moves of 7300
  // and 21 seconds leave 7321 in it.
  std::int64_t offset = 0;
  std::unique_ptr<MetaTests::ServerProcess> server;
  void Start(std::vector<std::string> extra = {}) {
    extra.insert(extra.end(), {"--clock-offset-file", clock.string(), "--ad-countdown-s", "20"});
    server = std::make_unique<MetaTests::ServerProcess>(dir / "data", extra);
  }
  void TearDown() override {
    // The server is stopped before its folder is deleted. A test may call this itself between two
    // servers; the call made by the framework afterwards then finds no server and no folder, and
    // does nothing.
    server.reset();
    std::filesystem::remove_all(dir);
  }
  // The stream is a temporary that replaces the file's content and closes at the end of the
  // statement, so the new offset is written out before the test goes on.
  void MoveClock(std::int64_t seconds) { std::ofstream(clock) << (offset += seconds) << "\n"; }

  struct Shop final : IShopAdRewardEvents {
    std::vector<std::int32_t> gold;
    void SendPurchaseEvent(const W::AppliedMetaReward& reward) override { gold.push_back(reward.Gold); }
  };
  // One account with an ads adapter fully wired to it. The account is declared first because the
  // ad service is built from its client and views; the adapter then holds addresses of its
  // neighbours, so a Player must not be copied.
  struct Player {
    Testing::ServerAccount account;
    Testing::RecordedToasts recorded;
    std::vector<std::int32_t>& toasts = recorded.keys;
    Api::AdsApi adsApi;
    Api::OwnAdsService service{account.client.api, account.views};
    Shop shop;
    AdsAdapter ads;
    std::vector<std::string> received;
    int actions = 0;
    std::size_t adsBefore = 0, toastsBefore = 0;
    explicit Player(const MetaTests::ServerProcess& server) : account(server) {
      // The profile is filled from the server before any request, so the adapter starts from the
      // server's own view records.
      account.SyncFromServer();
      adsApi.SetService(&service);
      ads.presets = &Testing::ShippedPresets();
      ads.profile = &account.profile;
      ads.metaServerApi = &account.client.api;
      ads.adsApi = &adsApi;
      ads.shopAdapter = &shop;
      ads.toasts = &recorded.queue;
      ads.views = &account.views;
      ads.Events.AddListener([this](const AdsAdapter::AdsEvent&, const std::string& placement) { received.push_back(placement); });
    }
    std::vector<std::shared_ptr<void>> Shown(View::ViewType type) const {
      std::vector<std::shared_ptr<void>> models;
      for (const auto& v : account.views.ShownViews)
        if (v.Type == type) models.push_back(v.Model);
      return models;
    }
    // The ad this request put on screen, once the provider handed one out.
    std::shared_ptr<Api::RewardedAdModel> Ad() {
      const auto shown = [this] { return Shown(View::ViewType::Popup_RewardedAdPopup).size(); };
      // A new ad popup or a new toast ends the wait, both measured against the counts Claim
      // stored, so Claim has to come first. A toast without a popup means a refusal, and gives
      // null, as does running out of time.
      if (!account.client.threads.PumpUntil([&] { return shown() > adsBefore || toasts.size() > toastsBefore; }) ||
          shown() == adsBefore)
        return nullptr;
      // The models are kept as untyped pointers, so this cast is unchecked and rests on the view
      // type alone.
      return std::static_pointer_cast<Api::RewardedAdModel>(Shown(View::ViewType::Popup_RewardedAdPopup).back());
    }
    bool WaitingHidden() const {
      // Searches all calls since the player was made, not just those of the last request, so it
      // tells the end of a first request. A test that repeats requests compares counts instead.
      for (const auto& call : account.views.Calls)
        if (call == "Hide Popup_WaitingPopup") return true;
      return false;
    }
    void Claim(const std::string& placement) {
      // Both counts are taken before the request, because a popup or a toast may appear while the
      // call is still running.
      adsBefore = Shown(View::ViewType::Popup_RewardedAdPopup).size();
      toastsBefore = toasts.size();
      ads.ShowAdsAndClaimReward(placement, [this] { ++actions; });
    }
    // Waits for the request's end: the waiting popup closed and, after a watched ad, the claim's.
    void WaitForEnd(bool claimed) {
      // A claimed reward needs a further round trip to the server after the popup closes, hence
      // the longer limit.
      EXPECT_TRUE(account.client.threads.PumpUntil([&] { return WaitingHidden() && (!claimed || !received.empty()); },
                                                   std::chrono::seconds(claimed ? 20 : 5)));
    }
  };
};

TEST_F(AdsAdapterServer, AnAdWatchedToItsEndPaysTheServersRewardOnce) {
  Start();
  Player p(*server);
  const auto gold = p.account.ServerMeta()->Gold;
  p.Claim("ShopGold");
  // Checked before anything is pumped: the waiting popup is already up when the request returns.
  EXPECT_EQ(p.Shown(View::ViewType::Popup_WaitingPopup).size(), 1u);
  auto ad = p.Ad();
  ASSERT_TRUE(ad);
  // Each on the popup layer with the model its view binds.
  for (const auto& v : p.account.views.ShownViews) {
    EXPECT_EQ(v.Layer, View::ViewLayer::Popups);
    EXPECT_EQ(v.ModelType, v.Type == View::ViewType::Popup_WaitingPopup ? std::type_index(typeid(View::WaitingPopupData))
                                                                        : std::type_index(typeid(Api::RewardedAdModel)));
  }
  EXPECT_EQ(ad->CountdownSeconds, 20);
  // The server's clock moves before the ad is closed, so that the 20-second countdown is over by
  // its own time too when the close arrives.
  MoveClock(21);
  ad->Close(21);
  p.WaitForEnd(true);
  EXPECT_EQ(p.received, (std::vector<std::string>{"ShopGold"}));
  EXPECT_EQ(p.actions, 1);
  EXPECT_EQ(p.shop.gold, (std::vector<std::int32_t>{100}));
  // The test does not sync here itself: the claim alone has brought the profile level with the
  // server.
  EXPECT_EQ(p.account.profile.Gold.Get(), gold + 100);
  EXPECT_EQ(p.account.ServerMeta()->Gold, gold + 100);
  EXPECT_TRUE(p.toasts.empty());
  // The limit is the server's count, now in the profile: the pause of an hour.
  EXPECT_FALSE(p.ads.IsAdsForPlacementAvailable("ShopGold"));
}

TEST_F(AdsAdapterServer, AnAdClosedEarlyOrNotAvailablePaysNothingAndSaysSo) {
  struct Case {
    const char* what;
    std::vector<std::string> options;
    bool adShown;
  };
  // With no views allowed per day the provider hands out no ad, so the second case never reaches a
  // close and ends on the toast alone.
  for (const Case& k : {Case{"closed early", {}, true}, Case{"no ad available", {"--ad-views-per-day", "0"}, false}}) {
    SCOPED_TRACE(k.what);
    Start(k.options);
    {
      // The inner block ends the player's life, client included, before the server under it is
      // stopped.
      Player p(*server);
      const auto gold = p.account.ServerMeta()->Gold;
      p.Claim("ShopGold");
      auto ad = p.Ad();
      EXPECT_EQ(ad != nullptr, k.adShown);
      if (ad) {
        // Half of the 20-second countdown.
        MoveClock(10);
        ad->Close(10);
      }
      p.WaitForEnd(false);
      EXPECT_EQ(p.toasts, (std::vector<std::int32_t>{LangIds::TXT_FAILED}));
      EXPECT_TRUE(p.received.empty());
      EXPECT_EQ(p.actions, 0);
      EXPECT_EQ(p.account.ServerMeta()->Gold, gold);
    }
    // Ends this case's server and drops its data, so the next case starts with a new one under
    // other options.
    TearDown();
  }
}

TEST_F(AdsAdapterServer, AClaimOverTheDailyLimitChangesNothing) {
  Start();
  Player p(*server);
  // "ShopGems": two a day, two hours apart; the views start at 01:00 of a server day.
  constexpr std::int64_t day = 86400LL * 10000000;
  // Ticks are 100 nanoseconds. The step is the rest of the current UTC day plus an hour: at 22:00
  // it is 7200 + 3600 seconds, which lands on 01:00. The three rounds of 7321 seconds then end
  // shortly after 07:00, so no midnight resets the count in between.
  MoveClock((day - Api::UtcNowTicks() % day) / 10000000 + 3600);
  for (int view = 0; view < 3; ++view) {
    SCOPED_TRACE(view);
    // 100 seconds more than the two-hour pause, so only the daily limit is left to refuse the
    // third view.
    MoveClock(7300);
    const auto before = p.received.size();
    p.Claim("ShopGems");
    auto ad = p.Ad();
    ASSERT_TRUE(ad);
    MoveClock(21);
    ad->Close(21);
    // The third is watched, and refused by the server.
    ASSERT_TRUE(p.account.client.threads.PumpUntil([&] { return p.received.size() > before; }, std::chrono::seconds(view < 2 ? 20 : 3)) ==
                (view < 2));
  }
  // The refused view is not counted by the server either.
  EXPECT_EQ(p.account.ServerMeta()->AdsViewedInfo.Find("ShopGems")->get()->LastDayViewed, 2);
  EXPECT_EQ(p.shop.gold.size(), 2u);
}

TEST(AdsAdapterOffline, WithoutTheServerOrTheAdServiceTheRequestIsRefused) {
  Testing::RecordingLog log;
  View::Testing::RecordingViews views;
  Testing::RecordedToasts toasts;
  Profile profile;
  AdsAdapter ads;
  ads.profile = &profile;
  ads.presets = &Testing::ShippedPresets();
  ads.views = &views;
  ads.toasts = &toasts.queue;
  bool succeeded = false;
  // Neither the ad service nor the server connection is set. Nothing is pumped in this test, so
  // both requests have to be refused before they return.
  ads.ShowAdsAndClaimReward("ShopGold", [&] { succeeded = true; });
  ads.ShowRewardedWithLoading("first_unit", [&] { succeeded = true; });
  EXPECT_FALSE(succeeded);
  EXPECT_EQ(toasts.keys, (std::vector<std::int32_t>{LangIds::TXT_FAILED, LangIds::TXT_FAILED}));
  // The waiting popup that opened is closed again.
  EXPECT_EQ(views.Calls, (std::vector<std::string>{"Show Popup_WaitingPopup 3", "Hide Popup_WaitingPopup"}));
}

}  // namespace
}  // namespace Torvane::Core::Adapters
