// The shop's ad deal watched through the window against the real meta server process: the item
// starts the ad, the full-screen ad counts down and its close button reports the view, the
// server pays the deal's reward into the profile and counts the view on its own clock; a second
// ad inside the placement's limit is watched but refused, and changes nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "ads_service/AdsApi.h"
#include "ads_service/OwnAdsService.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/RewardedAdPopupView.h"
#include "menus/MainMenuController.h"
#include "menus/ShopScreenView.h"
#include "meta_adapters/AdsAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/ShopAdapter.h"
#include "meta_wire/AccountRecords.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace MenusTests {
namespace {

namespace W = Torvane::Api::Wire;
using Torvane::Core::Adapters::AdsAdapter;
using Torvane::Core::Adapters::MenuScreen;
using Torvane::Quarn::View::Popups::RewardedAdPopupView;

// The meta server's ad provider runs its ads for a second.
struct AdBench {
  explicit AdBench(const std::string& url) : client(url) {}
  Torvane::MetaTests::TestClient client;
  // Before the menus, so that they outlive the views bound to them.
  Torvane::Core::Adapters::PresetsHolder presets;
  Torvane::Core::Adapters::ShopAdapter shop;
  AdsAdapter ads;
  std::vector<std::string> received;
  MenuBench m;
  Torvane::Core::View::Toasts toasts{m.views, [](std::int32_t) { return nullptr; }, nullptr, nullptr};
  std::unique_ptr<Torvane::Quarn::Game::Ui::IconsHolder> icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  Torvane::Quarn::View::Popups::PopupContext::Scope popups{nullptr, icons.get()};
  Torvane::Api::AdsApi adsApi;
  Torvane::Api::OwnAdsService service{client.api, m.views};

  auto Sync() {
    auto outcome = client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>());
    EXPECT_TRUE(outcome.reply);
    return outcome.reply ? outcome.reply->MetaData : decltype(outcome.reply->MetaData){};
  }
  // Signs in, takes the server's profile and shows the shop with the profile's ad deal.
  Torvane::Quarn::View::Menu::Shop::ShopDailyDealItemView* Open() {
    if (!client.SignIn()) return nullptr;
    presets.Load();
    m.profile.presetsHolder = &presets;
    m.profile.Sync(Sync());
    m.profile.Logined.Set(true);
    const auto& deals = m.profile.PlayerMeta.Get()->DailyDeals;
    if (!deals || deals->AdsDeals.empty()) return nullptr;
    shop.profile = &m.profile;
    shop.views = &m.views;
    shop.DailyDeals.Add(deals->AdsDeals.front());
    adsApi.SetService(&service);
    ads.presets = &presets;
    ads.profile = &m.profile;
    ads.metaServerApi = &client.api;
    ads.adsApi = &adsApi;
    ads.views = &m.views;
    ads.localNow = [this] { return client.time.GetSynchronizedTime(); };
    ads.Events.AddListener([this](const AdsAdapter::AdsEvent&, const std::string& placement) { received.push_back(placement); });
    m.services.Shop = &shop;
    m.services.Ads = &ads;
    m.menu.CurrentMenuScreen.Set(MenuScreen::Shop);
    m.ShowMainMenu();
    m.Frames(2);
    auto* main = m.Shown<Torvane::Quarn::View::MainMenuController>();
    if (main == nullptr || main->shopScreenView == nullptr || main->shopScreenView->dailyDealItemsListView == nullptr) return nullptr;
    const auto& views = main->shopScreenView->dailyDealItemsListView->Views();
    return views.empty() ? nullptr : views.front().second;
  }
  // Frames, with the server's answers taken on the main thread, until `done`.
  template <class F>
  bool Until(F done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return client.threads.PumpUntil(
        [&] {
          m.Frames(1);
          return done();
        },
        limit);
  }
  std::string Toast() {
    auto shown = m.views.GetViewManager().Find(ViewType::Toast_ToastView);
    auto text = shown ? shown->Model.Record<std::string>() : nullptr;
    return text ? *text : std::string();
  }
  // Waits for the ad on screen, lets its countdown run out and closes it through the window.
  bool WatchToTheEnd() {
    if (!Until([&] { return m.Shown<RewardedAdPopupView>() != nullptr; })) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    m.Frames(1);
    auto* ad = m.Shown<RewardedAdPopupView>();
    if (ad == nullptr) return false;
    m.Press(ad->closeButton);
    return true;
  }
};

TEST(RewardedAds, AnAdDealWatchedThroughTheWindowPaysOnceAndASecondAdInsideItsLimitChangesNothing) {
  namespace fs = std::filesystem;
  const fs::path dir = Torvane::MetaTests::TempFolder("rewarded-ads");
  Torvane::MetaTests::ServerProcess process(dir / "data", {"--ad-countdown-s", "1"});
  {
    AdBench b(process.Url());
    auto* item = b.Open();
    ASSERT_NE(item, nullptr);
    const auto deal = b.m.profile.PlayerMeta.Get()->DailyDeals->AdsDeals.front();
    ASSERT_FALSE(deal->Reward->UnitShards.empty());
    const auto unit = deal->Reward->UnitShards.front();
    const auto shards = b.m.profile.PlayerMeta.Get()->UnitShards->Get(unit);
    EXPECT_EQ(item->priceLabel->Text(), "Watch");
    ASSERT_TRUE(item->itemButton->Interactable);

    // The deal's button starts the ad behind the waiting popup.
    b.m.Press(item->itemButton);
    ASSERT_TRUE(b.WatchToTheEnd());
    ASSERT_TRUE(b.Until([&] { return !b.received.empty(); }));
    b.m.Frames(2);
    EXPECT_EQ(b.received, std::vector<std::string>{"DailyDealFree"});
    EXPECT_EQ(b.m.Shown<RewardedAdPopupView>(), nullptr);
    EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_WaitingPopup));
    EXPECT_EQ(b.Toast(), "");
    const auto& meta = *b.m.profile.PlayerMeta.Get();
    EXPECT_EQ(meta.UnitShards->Get(unit), shards + static_cast<std::int32_t>(deal->Reward->UnitShards.size()));
    EXPECT_EQ(b.Sync()->UnitShards->Get(unit), meta.UnitShards->Get(unit));
    // The placement's one view a day is used: the item waits for the next day and cannot be pressed.
    EXPECT_FALSE(b.ads.IsAdsForPlacementAvailable("DailyDealFree"));
    item = b.m.Shown<Torvane::Quarn::View::MainMenuController>()->shopScreenView->dailyDealItemsListView->Views().front().second;
    EXPECT_FALSE(item->itemButton->Interactable);
    EXPECT_TRUE(item->cooldownTimerHolder->ActiveInHierarchy());

    // A second ad inside the limit (asked for past the screen): watched, and refused by the server.
    b.ads.ShowAdsAndClaimReward("DailyDealFree");
    ASSERT_TRUE(b.WatchToTheEnd());
    ASSERT_TRUE(b.Until([&] { return !b.Toast().empty(); }));
    EXPECT_NE(b.Toast().find("limit"), std::string::npos) << b.Toast();
    EXPECT_EQ(b.received.size(), 1u);
    EXPECT_EQ(b.m.profile.PlayerMeta.Get()->UnitShards->Get(unit), meta.UnitShards->Get(unit));
    const auto server = b.Sync();
    EXPECT_EQ(server->UnitShards->Get(unit), shards + static_cast<std::int32_t>(deal->Reward->UnitShards.size()));
    EXPECT_EQ(server->AdsViewedInfo.Find("DailyDealFree")->get()->TotalViewedCount, 1);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace MenusTests
