// The shop adapter's purchases against the real meta server with two accounts: each account's
// own deals, sold once at the server's price; packs and crates at the server's prices.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "MetaAdapterTestSupport.h"
#include "MetaServerHarness.h"
#include "app/LangIds.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/ShopAdapter.h"
#include "meta_adapters/ShopTribes.h"
#include "model/settings/RankSystemSettings.h"
#include "platform/Engine.h"
#include "platform/MainThread.h"
#include "ui_toolkit/testing/RecordingViews.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {
namespace {

using namespace Testing;
namespace MG = CommonsEntity::MetaGame;
namespace GS = CommonsEntity::GameSettings;
using Common::Guid;
using E = ShopEventType;
using Crate = CommonsEntity::RewardContainers::CrateTypeEnum;
using Unit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Deal = std::shared_ptr<MG::DailyDeals::DailyDealsEntityItem>;

namespace W = Api::Wire;

// One account with the shop over its profile and the shipped settings.
struct Shopper : Testing::ServerAccount {
  explicit Shopper(const MetaTests::ServerProcess& server) : ServerAccount(server) {
    shop.profile = &profile;
    shop.presets = &ShippedPresets();
    shop.taskApi = &tasks;
    shop.metaServerApi = &client.api;
    shop.synchronizedTime = &client.time;
    shop.views = &views;
    shop.showToast = [this](std::int32_t key) { toasts.push_back(key); };
    shop.ShopEvent.AddListener([this](const E& type, const std::any& payload) {
      events.push_back(type);
      payloads.push_back(payload);
    });
    shop.Start();
  }
  MetaTests::TestClient::Outcome<W::PurchaseDailyDealsResponse, W::PurchaseDailyDealsRequest> BuyDeal(const Guid& id) {
    auto request = std::make_shared<W::PurchaseDailyDealsRequest>();
    request->IdDD = id;
    return client.Call<W::PurchaseDailyDealsResponse>("PurchaseDailyDeals", request);
  }
  // Runs the purchase and waits for its call behind the overlay to be answered; false when no
  // call went or the server refused it.
  bool Bought(const std::function<void()>& purchase) {
    const std::size_t shown = views.ShownViews.size();
    const std::size_t calls = views.Calls.size();
    purchase();
    if (views.ShownViews.size() <= shown || views.ShownViews[shown].Type != View::ViewType::Common_NetworkInteraction) return false;
    auto call = std::static_pointer_cast<NetworkInteraction>(views.ShownViews[shown].Model);
    const bool answered = client.threads.PumpUntil([&] {
      for (std::size_t i = calls; i < views.Calls.size(); ++i)
        if (views.Calls[i].starts_with("Hide")) return true;
      return call->ServerError.has_value();
    });
    return answered && !call->ServerError;
  }
  void Forget() {
    events.clear();
    payloads.clear();
  }
  TaskApi tasks;
  ShopAdapter shop;
  std::vector<E> events;
  std::vector<std::any> payloads;
};

class ShopOnServer : public MetaTests::ClockedServerTest {};

// The server refused the call as a request it does not serve.
template <class Outcome>
bool Refused(const Outcome& outcome) {
  return !outcome.reply && outcome.error && outcome.error->Status == Api::ErrorApiCodeEnum::ErrorParams;
}

// Deals: bought once, only those the shop sells, only the account's own and only on their day;
// the price is the server's and a refused call changes nothing.
TEST_F(ShopOnServer, DailyDealsAreTheAccountsOwnSoldOnceAtTheServersPrice) {
  RecordingLog log;
  Platform::MainThread::Record();
  Shopper a(*server), b(*server);
  a.Give<W::AddGoldRequest, W::AddGoldResponse>("AddGold", 5000);
  a.Give<W::AddGemsRequest, W::AddGemsResponse>("AddGems", 5000);
  a.SyncFromServer();
  b.SyncFromServer();
  const auto deals = a.profile.PlayerMeta.Get()->DailyDeals;
  ASSERT_GE(deals->Deals.size(), 3u);  // the shipped settings make three paid deals
  ASSERT_EQ(a.shop.DailyDeals.Count(), 3);
  EXPECT_EQ(a.shop.DailyDeals[0]->Id, deals->FreeDeal->Id);

  // A second account cannot buy the first's deals.
  const auto bBefore = b.ServerMeta();
  for (const auto& id : {deals->FreeDeal->Id, deals->Deals[0]->Id})
    EXPECT_TRUE(Refused(b.BuyDeal(id)));
  EXPECT_EQ(b.ServerMeta()->ProfileVersion, bBefore->ProfileVersion);

  // A deal the shop does not show is not sold.
  const auto aBefore = a.ServerMeta();
  EXPECT_TRUE(Refused(a.BuyDeal(deals->Deals[2]->Id)));
  EXPECT_EQ(a.ServerMeta()->ProfileVersion, aBefore->ProfileVersion);

  // The free deal through the shop: the shown entry is replaced by the bought one; a second
  // purchase is refused by the shop, and by the server when asked directly.
  a.Forget();
  ASSERT_TRUE(a.Bought([&] { a.shop.PurchaseDailyDeal(a.shop.DailyDeals[0]); }));
  EXPECT_TRUE(a.shop.DailyDeals[0]->IsBought);
  ASSERT_FALSE(a.events.empty());
  EXPECT_EQ(a.events[0], E::SingleDailyDealUpdated);
  EXPECT_EQ(std::any_cast<Guid>(a.payloads[0]), deals->FreeDeal->Id);
  const auto afterFree = a.ServerMeta();
  EXPECT_TRUE(Refused(a.BuyDeal(deals->FreeDeal->Id)));
  const int calls = static_cast<int>(a.views.Calls.size());
  a.shop.PurchaseDailyDeal(a.shop.DailyDeals[0]);
  EXPECT_EQ(a.toasts, std::vector<std::int32_t>{LangIds::TXT_ALREADY_CLAIMED});
  EXPECT_EQ(static_cast<int>(a.views.Calls.size()), calls);
  EXPECT_EQ(a.ServerMeta()->ProfileVersion, afterFree->ProfileVersion);

  // A paid deal costs what the server's deal costs, and announces its shards.
  const auto paid = a.shop.DailyDeals[1];
  const auto price = *paid->PriceDeal;
  a.Forget();
  ASSERT_TRUE(a.Bought([&] { a.shop.PurchaseDailyDeal(paid); }));
  EXPECT_EQ(a.profile.Gold.Get(), afterFree->Gold - price.Gold);
  EXPECT_EQ(a.profile.Gems.Get(), afterFree->Gems - price.Gems);
  EXPECT_NE(std::find(a.events.begin(), a.events.end(), E::UnitShardsPurchased), a.events.end());
  EXPECT_EQ(std::any_cast<Guid>(a.payloads[0]), paid->Id);

  // Two requests for one deal at once: it is sold once.
  {
    const auto before = a.ServerMeta();
    const auto second = deals->Deals[1];
    int sold = 0, refused = 0;
    for (int i = 0; i < 2; ++i) {
      auto request = std::make_shared<W::PurchaseDailyDealsRequest>();
      request->IdDD = second->Id;
      a.client.api.PurchaseDailyDeals(
          request, [&](const std::shared_ptr<W::PurchaseDailyDealsResponse>&) { ++sold; },
          [&](const Api::ServerError& e) { refused += e.Status == Api::ErrorApiCodeEnum::ErrorParams; });
    }
    ASSERT_TRUE(a.client.threads.PumpUntil([&] { return sold + refused == 2; }));
    EXPECT_EQ(sold, 1);
    const auto after = a.ServerMeta();
    EXPECT_EQ(after->Gold, before->Gold - second->PriceDeal->Gold);
    EXPECT_EQ(after->Gems, before->Gems - second->PriceDeal->Gems);
  }

  // Too little currency: the server refuses and nothing changes.
  const auto bDeal = b.profile.PlayerMeta.Get()->DailyDeals->Deals[0];
  auto drain = [&](const std::string& path, std::int32_t value) {
    if (value <= 0) return;
    if (path == "SubGold") b.Give<W::SubGoldRequest, W::SubGoldResponse>(path, value);
    if (path == "SubGems") b.Give<W::SubGemsRequest, W::SubGemsResponse>(path, value);
  };
  drain("SubGold", bBefore->Gold);
  drain("SubGems", bBefore->Gems);
  const auto drained = b.ServerMeta();
  ASSERT_EQ(drained->Gold + drained->Gems, 0);
  EXPECT_TRUE(Refused(b.BuyDeal(bDeal->Id)));
  EXPECT_EQ(b.ServerMeta()->ProfileVersion, drained->ProfileVersion);

  // Past its day a deal is gone; the refresh brings the new day's set and plans its end.
  MoveClock(86400);
  EXPECT_TRUE(Refused(a.BuyDeal(deals->Deals[1]->Id)));
  a.Forget();
  const int syncs = a.syncs;
  a.shop.UpdateMetaForDailyDeals();
  ASSERT_TRUE(a.client.threads.PumpUntil([&] { return a.syncs > syncs; }));
  EXPECT_EQ(a.events, std::vector<E>{E::DailyDealsUpdated});
  EXPECT_NE(a.shop.DailyDeals[0]->Id, deals->FreeDeal->Id);
  EXPECT_FALSE(a.shop.DailyDeals[0]->IsBought);
  ASSERT_TRUE(a.shop.UpdateMetaTask());
  EXPECT_TRUE(a.shop.UpdateMetaTask()->Scheduled());
}

// Packs and crates: the server's prices from its own settings; what it does not sell is refused.
TEST_F(ShopOnServer, PacksAndCratesArePaidAtTheServersPrices) {
  RecordingLog log;
  Platform::MainThread::Record();
  Shopper a(*server);
  a.Give<W::AddGemsRequest, W::AddGemsResponse>("AddGems", 1000);
  a.SyncFromServer();
  ASSERT_GT(a.shop.Currencies.Count(), 0);
  ASSERT_GT(a.shop.Crates.Count(), 0);

  // The client's copy of a pack's price is not what is paid.
  auto pack = std::make_shared<GS::Shop::CurreciesShopSettingsItem>(*a.shop.Currencies[0]);
  const auto served = *a.shop.Currencies[0];
  pack->Price = std::make_shared<MG::Price>();
  auto before = a.ServerMeta();
  a.Forget();
  ASSERT_TRUE(a.Bought([&] { a.shop.PurchaseCurrency(pack); }));
  EXPECT_EQ(a.profile.Gems.Get(), before->Gems - served.Price->Gems + served.Reward->Gems);
  EXPECT_EQ(a.profile.Gold.Get(), before->Gold - served.Price->Gold + served.Reward->Gold);
  if (served.Reward->Gold > 0) EXPECT_EQ(a.events[0], E::GoldBarsPurchased);

  auto unknown = std::make_shared<W::PurchaseCurrenciesRequest>();
  unknown->IdCurrencies = "NoSuchPack";
  EXPECT_TRUE(Refused(a.client.Call<W::PurchaseCurrenciesResponse>("PurchaseCurrencies", unknown)));

  // A crate: announced with the issued crate, its opening popup, then the profile.
  const auto crate = a.shop.Crates[0];
  before = a.ServerMeta();
  a.Forget();
  ASSERT_TRUE(a.Bought([&] { a.shop.PurchaseCrate(crate); }));
  ASSERT_FALSE(a.events.empty());
  EXPECT_EQ(a.events[0], E::CratePurchased);
  const auto issued = std::any_cast<std::shared_ptr<CommonsEntity::RewardContainers::Crate>>(a.payloads[0]);
  ASSERT_TRUE(issued);
  EXPECT_EQ(issued->CrateType, crate->Id);
  const auto popup = std::find_if(a.views.ShownViews.begin(), a.views.ShownViews.end(),
                                  [](const auto& v) { return v.Type == View::ViewType::Popup_OpenRewardContainerPopup; });
  ASSERT_NE(popup, a.views.ShownViews.end());
  EXPECT_EQ(popup->Layer, View::ViewLayer::Popups);
  EXPECT_EQ(std::static_pointer_cast<View::OpenRewardContainerData>(popup->Model)->Container, issued);
  EXPECT_EQ(a.profile.Gems.Get(), before->Gems - crate->Price->Gems + issued->Reward->Gems);

  auto notSold = std::make_shared<W::PurchaseCrateRequest>();
  notSold->CrateType = Crate::RawPvpBattle;
  EXPECT_TRUE(Refused(a.client.Call<W::PurchaseCrateResponse>("PurchaseCrate", notSold)));
}

}  // namespace
}  // namespace Torvane::Core::Adapters
