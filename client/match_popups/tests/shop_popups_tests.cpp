// The shop's popups: the price they show, the sign-in guard of their purchase buttons, the daily
// deal's unit card and chest lock, purchases answered by the real meta server (a refusal changes
// nothing), the tribal coin offer, and the payment's two steps with their retry rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MetaAdapterTestSupport.h"
#include "PopupFixture.h"
#include "app/LangIds.h"
#include "app/TaskApi.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_popups/FirstOfferPopupView.h"
#include "match_popups/NotEnoughCurrencyPopupView.h"
#include "match_popups/PaymentProcessingPopupView.h"
#include "match_popups/PaymentRewardPopupView.h"
#include "match_popups/PopupContext.h"
#include "match_popups/ShopPopupContext.h"
#include "match_popups/ShopPurchasePopups.h"
#include "match_popups/ShopTribePopupView.h"
#include "match_popups/ShopUnitPopupView.h"
#include "match_popups/TribalTokensFlawPopupView.h"
#include "meta/rules/EconomyRules.h"
#include "menus/ChestIconHolder.h"
#include "meta_adapters/AdsAdapter.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/OffersAdapter.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/PurchaseAdapter.h"
#include "meta_adapters/ShopAdapter.h"
#include "meta_client/SynchronizedTime.h"
#include "model/meta_types/Chest.h"
#include "model/meta_types/MetaReward.h"
#include "model/state/player/StartProperties.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "store_service/MetaStore.h"
#include "store_service/PurchaseApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace MatchPopupsTests {
namespace {

namespace Popups = Torvane::Quarn::View::Popups;
namespace Adapters = Torvane::Core::Adapters;
namespace MG = Torvane::CommonsEntity::MetaGame;
namespace Shop = Torvane::CommonsEntity::GameSettings::Shop;
namespace W = Torvane::Api::Wire;
using Torvane::Core::LangIds;
using Torvane::Core::View::ViewModel;
using Popups::ShopPopupServices;
using Unit = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::CommonsEntity::CoreGame::TribesEnum;
using Torvane::CommonsEntity::RewardContainers::ChestType;

bool Shown(const Platform::Component* part) { return part != nullptr && part->Object().ActiveInHierarchy(); }
bool Shown(const Platform::SceneObject* object) { return object != nullptr && object->ActiveInHierarchy(); }

// The bench with a profile and the shop's services installed; the toasts of the popups and the
// shop adapter land in `toasts`.
struct ShopBench {
  PopupBench m;
  // The game's reward icons and chest pictures, as the game installs them.
  Torvane::Quarn::View::Menus::RewardIconSet rewardIcons{*m.icons};
  Adapters::Profile profile;
  Adapters::ShopAdapter shop;
  std::vector<std::int32_t> toasts;

  ShopBench() {
    profile.presetsHolder = &Adapters::Testing::ShippedPresets();
    shop.profile = &profile;
    shop.presets = &Adapters::Testing::ShippedPresets();
    shop.showToast = [this](std::int32_t key) { toasts.push_back(key); };
    auto& s = ShopPopupServices::Current();
    s.Shop = &shop;
    s.Presets = &Adapters::Testing::ShippedPresets();
    s.Toast = [this](std::int32_t key) { toasts.push_back(key); };
    Popups::PopupContext::InstallProfile(&profile);
    Popups::PopupContext::InstallMeta(nullptr, &Adapters::Testing::ShippedPresets());
  }
  ~ShopBench() {
    ShopPopupServices::Current() = ShopPopupServices();
    Popups::PopupContext::InstallProfile(nullptr);
    Popups::PopupContext::InstallMeta(nullptr, nullptr);
  }
  void SignIn(bool in) { profile.Logined.Set(in); }
};

std::shared_ptr<MG::Price> Priced(std::int32_t gems, std::int32_t gold, std::int32_t hammers) {
  auto price = std::make_shared<MG::Price>();
  price->Gems = gems;
  price->Gold = gold;
  price->Hammers = hammers;
  return price;
}

TEST(ShopPopups, ThePriceShowsGemsBeforeGoldBeforeHammersAndTheDealsFreeTextWhenNothingIsCharged) {
  struct Case {
    std::int32_t gems, gold, hammers;
    std::string crate, deal;
  };
  ShopBench b;
  const std::string claim = b.m.Text("TXT_CLAIM");
  for (const Case& c : std::vector<Case>{{0, 150, 20, "150<sprite name=\"gold_bars\">", "150<sprite name=\"gold_bars\">"},
                                         {5, 150, 20, "5<sprite name=\"gems\">", "5<sprite name=\"gems\">"},
                                         {0, 0, 20, "20<sprite name=\"hammers\">", "20<sprite name=\"hammers\">"},
                                         {-3, 0, 1, "1<sprite name=\"hammers\">", "1<sprite name=\"hammers\">"},
                                         {0, 0, 0, "", claim}}) {
    SCOPED_TRACE(c.crate);
    auto crate = std::make_shared<Shop::CratesShopSettingsItem>();
    crate->Id = Torvane::CommonsEntity::RewardContainers::CrateTypeEnum::SuperTrove;
    crate->Price = Priced(c.gems, c.gold, c.hammers);
    b.m.Show(ViewType::Popup_ShopCratePurchasePopup, ViewModel(crate));
    auto* crateView = b.m.Top<Popups::ShopCratePurchasePopupView>();
    ASSERT_NE(crateView, nullptr);
    EXPECT_EQ(crateView->priceText->Text(), c.crate);
    EXPECT_FALSE(Shown(crateView->resourcesRewardDetails));
    b.m.views.GetViewManager().HideAll();

    auto pack = std::make_shared<Shop::CurreciesShopSettingsItem>();
    pack->Price = Priced(c.gems, c.gold, c.hammers);
    b.m.Show(ViewType::Popup_ShopCurrencyPurchasePopup, ViewModel(pack));
    ASSERT_NE(b.m.Top<Popups::ShopCurrencyPurchasePopupView>(), nullptr);
    EXPECT_EQ(b.m.Top<Popups::ShopCurrencyPurchasePopupView>()->priceText->Text(), c.crate);
    b.m.views.GetViewManager().HideAll();

    auto deal = std::make_shared<MG::DailyDeals::DailyDealsEntityItem>();
    deal->PriceDeal = Priced(c.gems, c.gold, c.hammers);
    b.m.Show(ViewType::Popup_ShopDailyDealPurchasePopup, ViewModel(deal));
    ASSERT_NE(b.m.Top<Popups::ShopDailyDealPurchasePopupView>(), nullptr);
    EXPECT_EQ(b.m.Top<Popups::ShopDailyDealPurchasePopupView>()->priceText->Text(), c.deal);
    b.m.views.GetViewManager().HideAll();
  }
}

// Signed out: the interrupted-connection toast, nothing asked, the popup stays. Signed in: the
// shop adapter takes the row (here it refuses a price the empty profile cannot pay, with its
// toast) and the popup is closed.
TEST(ShopPopups, APurchaseIsHandedToTheShopOnlyWhenSignedInAndThePopupClosesThen) {
  struct Case {
    const char* name;
    ViewType type;
    bool signedIn;
    std::vector<std::int32_t> toasts;
    bool stays;
  };
  auto crate = std::make_shared<Shop::CratesShopSettingsItem>();
  crate->Id = Torvane::CommonsEntity::RewardContainers::CrateTypeEnum::SuperTrove;
  crate->Price = Priced(50, 0, 0);
  auto pack = std::make_shared<Shop::CurreciesShopSettingsItem>();
  pack->Reward->Gold = 500;
  pack->Price = Priced(40, 0, 0);
  auto deal = std::make_shared<MG::DailyDeals::DailyDealsEntityItem>();
  deal->Reward->Gems = 25;
  deal->PriceDeal = Priced(0, 300, 0);
  auto model = [&](ViewType type) {
    return type == ViewType::Popup_ShopCratePurchasePopup    ? ViewModel(crate)
           : type == ViewType::Popup_ShopCurrencyPurchasePopup ? ViewModel(pack)
                                                              : ViewModel(deal);
  };
  const std::int32_t out = LangIds::TXT_CONNECTION_ITERRUPTED, poor = LangIds::TXT_NOT_ENOUGH_RESOURCES;
  for (const Case& c : std::vector<Case>{{"crate out", ViewType::Popup_ShopCratePurchasePopup, false, {out}, true},
                                         {"crate in", ViewType::Popup_ShopCratePurchasePopup, true, {poor}, false},
                                         {"pack out", ViewType::Popup_ShopCurrencyPurchasePopup, false, {out}, true},
                                         {"pack in", ViewType::Popup_ShopCurrencyPurchasePopup, true, {poor}, false},
                                         {"deal out", ViewType::Popup_ShopDailyDealPurchasePopup, false, {out}, true},
                                         {"deal in", ViewType::Popup_ShopDailyDealPurchasePopup, true, {poor}, false}}) {
    SCOPED_TRACE(c.name);
    ShopBench b;
    b.SignIn(c.signedIn);
    b.m.Show(c.type, model(c.type));
    Platform::UI::Button* buy = nullptr;
    if (auto* v = b.m.Top<Popups::ShopCratePurchasePopupView>()) buy = v->purchaseButton;
    if (auto* v = b.m.Top<Popups::ShopCurrencyPurchasePopupView>()) buy = v->purchaseButton;
    if (auto* v = b.m.Top<Popups::ShopDailyDealPurchasePopupView>()) buy = v->purchaseButton;
    if (c.signedIn && c.type == ViewType::Popup_ShopDailyDealPurchasePopup) b.m.ExpectMatchesStored("shop_daily_deal");
    b.m.Press(buy);
    EXPECT_EQ(b.toasts, c.toasts);
    EXPECT_EQ(b.m.IsShown(c.type), c.stays);
  }
  // The close buttons close.
  ShopBench b;
  b.m.Show(ViewType::Popup_ShopCratePurchasePopup, ViewModel(crate));
  // What the super trove can hold at the first rank, each content with its range.
  std::vector<std::string> contents;
  for (const auto* line : b.m.Top<Popups::ShopCratePurchasePopupView>()->containerInfoContents->Children())
    contents.push_back(line->Object().GetComponentInChildren<Platform::UI::Label>()->Text());
  EXPECT_EQ(contents, (std::vector<std::string>{"1", "2-4", "12-24", "24-48"}));
  b.m.ExpectMatchesStored("shop_crate");
  b.m.Press(b.m.Top<Popups::ShopCratePurchasePopupView>()->closeButton);
  EXPECT_FALSE(b.m.IsShown(ViewType::Popup_ShopCratePurchasePopup));
  b.m.Show(ViewType::Popup_ShopCurrencyPurchasePopup, ViewModel(pack));
  b.m.ExpectMatchesStored("shop_currency");
  b.m.Press(b.m.Top<Popups::ShopCurrencyPurchasePopupView>()->closeButton);
  EXPECT_FALSE(b.m.IsShown(ViewType::Popup_ShopCurrencyPurchasePopup));
  EXPECT_TRUE(b.toasts.empty());
}

TEST(ShopPopups, ThePacksCountShowsFromTwoAndTheDealShowsAUnitCardOrTheRewardAndWaitsForAChestSlot) {
  struct Case {
    const char* name;
    std::function<void(MG::DailyDeals::DailyDealsEntityItem&)> deal;
    // Chest slots 0..3 filled, the last with this type.
    std::optional<ChestType> lastSlot;
    bool unit, claimable;
    std::string count;
  };
  const auto full = ChestType::BattleChest;
  for (const Case& c : std::vector<Case>{
           {"gems", [](auto& d) { d.Reward->Gems = 25; }, full, false, true, "x25"},
           {"one gem", [](auto& d) { d.Reward->Gems = 1; }, full, false, true, ""},
           {"shards", [](auto& d) { d.Reward->UnitShards = {Unit::Archer, Unit::Archer, Unit::Archer}; }, full, true, true, "x3"},
           {"chest, slots full", [](auto& d) { d.Reward->Chests = {ChestType::BattleChest}; }, full, false, false, ""},
           {"chest, a slot empty", [](auto& d) { d.Reward->Chests = {ChestType::BattleChest}; }, ChestType::EmptyChest, false, true, ""},
           {"chest, a slot free", [](auto& d) { d.Reward->Chests = {ChestType::BattleChest}; }, std::nullopt, false, true, ""},
       }) {
    SCOPED_TRACE(c.name);
    ShopBench b;
    for (int slot = 0; slot < 4; ++slot) {
      if (slot == 3 && !c.lastSlot) break;
      auto chest = std::make_shared<Torvane::CommonsEntity::RewardContainers::Chest>();
      chest->Type = slot == 3 ? *c.lastSlot : full;
      b.profile.ChestPool->SetChestAtIndex(slot, chest);
    }
    auto deal = std::make_shared<MG::DailyDeals::DailyDealsEntityItem>();
    c.deal(*deal);
    b.m.Show(ViewType::Popup_ShopDailyDealPurchasePopup, ViewModel(deal));
    auto* v = b.m.Top<Popups::ShopDailyDealPurchasePopupView>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Shown(v->unitIcon), c.unit);
    EXPECT_EQ(Shown(v->icon), !c.unit);
    if (c.unit) EXPECT_EQ(v->shardCountText->Text(), c.count);
    if (!c.unit) EXPECT_EQ(Shown(v->countText) ? v->countText->Text() : "", c.count);
    EXPECT_EQ(Shown(v->chestClaimBlockerText), !c.claimable);
    EXPECT_EQ(v->purchaseButton->Interactable, c.claimable);
    EXPECT_FALSE(Shown(v->testButton));
    if (!c.claimable) b.m.ExpectMatchesStored("shop_daily_deal_locked");
  }
  for (const std::int32_t count : {1, 500}) {
    ShopBench b;
    auto pack = std::make_shared<Shop::CurreciesShopSettingsItem>();
    pack->Title = "TXT_SHOP";
    pack->Reward->Gold = count;
    b.m.Show(ViewType::Popup_ShopCurrencyPurchasePopup, ViewModel(pack));
    auto* v = b.m.Top<Popups::ShopCurrencyPurchasePopupView>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->titleText->Text(), b.m.Text("TXT_SHOP"));
    EXPECT_EQ(Shown(v->countText), count >= 2);
    if (count >= 2) EXPECT_EQ(v->countText->Text(), "x500");
  }
}

// A deal paid by an ad offers the ad whatever its price and starts it instead of a purchase; the
// popup waits for the ad's outcome (here the ads adapter has no server and refuses).
TEST(ShopPopups, ADealPaidByAnAdStartsTheAdInsteadOfAPurchase) {
  ShopBench b;
  b.SignIn(true);
  Adapters::AdsAdapter ads;
  ShopPopupServices::Current().Ads = &ads;
  auto deal = std::make_shared<MG::DailyDeals::DailyDealsEntityItem>();
  deal->PlacementId = "Shop_FreeDeal";
  deal->PriceDeal = Priced(10, 0, 0);
  b.m.Show(ViewType::Popup_ShopDailyDealPurchasePopup, ViewModel(deal));
  auto* v = b.m.Top<Popups::ShopDailyDealPurchasePopupView>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->priceText->Text(), b.m.Text("TXT_WATCH"));
  b.m.Press(v->purchaseButton);
  EXPECT_TRUE(b.toasts.empty()) << "no purchase";
  EXPECT_NE(std::find(b.m.log.Warnings.begin(), b.m.log.Warnings.end(), "An ad reward needs the meta server: offline"),
            b.m.log.Warnings.end());
  EXPECT_TRUE(b.m.IsShown(ViewType::Popup_ShopDailyDealPurchasePopup));
}

// The shop's tribe: price, start technology and unit as buttons to their information popups, no
// purchase button (the tribe screen buys); the unit's button opens its card and closes.
TEST(ShopPopups, TheTribeShowsItsPriceAndStartBonusesAndTheirButtonsOpenTheirInformation) {
  ShopBench b;
  const TribesEnum tribe = TribesEnum::Japanese;
  const auto& start = Torvane::CommonsEntity::CoreGame::Tribes::TribesStartProperties::GetStartProperties(tribe);
  ASSERT_FALSE(start.ReinforcementsUnits.empty());
  b.m.Show(ViewType::Popup_ShopTribePopup, ViewModel::Value(tribe));
  auto* v = b.m.Top<Popups::ShopTribePopupView>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->priceText->Text(), std::to_string(Popups::TribalTokensFlawPopupView::TribePrice(tribe)));
  EXPECT_FALSE(Shown(v->purchaseButton));
  EXPECT_EQ(v->bonusTechnology, start.Technology);
  EXPECT_EQ(v->bonusUnit, start.ReinforcementsUnits.front());
  EXPECT_EQ(Shown(v->bonusTechnologyButton), start.Technology != Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum::None);
  EXPECT_EQ(v->bonusDescriptionText->Text().empty(), v->bonusTechnologyLocalizedName.empty());
  b.m.ExpectMatchesStored("shop_tribe");
  b.m.Press(v->bonusUnitButton);
  EXPECT_FALSE(b.m.IsShown(ViewType::Popup_ShopTribePopup));
  EXPECT_TRUE(b.m.IsShown(ViewType::Popup_TechUnitInfoPopup));
  b.m.views.GetViewManager().HideAll();
  b.m.Show(ViewType::Popup_ShopTribePopup, ViewModel::Value(tribe));
  b.m.Press(b.m.Top<Popups::ShopTribePopupView>()->backButton);
  EXPECT_FALSE(b.m.IsShown(ViewType::Popup_ShopTribePopup));
}

// The shop's champion: its stats block, name and price; no purchase button; back closes.
TEST(ShopPopups, TheChampionShowsItsStatsNameAndPriceAndBackCloses) {
  ShopBench b;
  const auto& champions = Adapters::Testing::ShippedPresets().MetaGameSettings.Get()->Champions;
  ASSERT_GT(champions.size(), 0u);
  const auto& [unit, entry] = *champions.begin();
  b.m.Show(ViewType::Popup_ShopUnitPopup, ViewModel::Value(unit));
  auto* v = b.m.Top<Popups::ShopUnitPopupView>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->titleText->Text(), b.m.Text(Popups::EnumKey(Common::IO::Serialize::EnumName(unit))));
  EXPECT_EQ(v->priceText->Text(), std::to_string(entry->Cost));
  EXPECT_FALSE(Shown(v->purchaseButton));
  ASSERT_TRUE(v->unitInfoView->IsBound());
  b.m.ExpectMatchesStored("shop_unit");
  b.m.Press(v->backButton);
  EXPECT_FALSE(b.m.IsShown(ViewType::Popup_ShopUnitPopup));
}

// ---- against the real meta server ----

// A signed-in account on the server with its own shop adapter, installed for the popups.
struct ServerShop {
  ServerShop(ShopBench& b, const Torvane::MetaTests::ServerProcess& server) : account(server) {
    account.Give<W::AddGoldRequest, W::AddGoldResponse>("AddGold", 5000);
    account.Give<W::AddGemsRequest, W::AddGemsResponse>("AddGems", 5000);
    shop.profile = &account.profile;
    shop.presets = &Adapters::Testing::ShippedPresets();
    shop.taskApi = &tasks;
    shop.metaServerApi = &account.client.api;
    shop.synchronizedTime = &account.client.time;
    shop.views = &account.views;
    shop.showToast = [&b](std::int32_t key) { b.toasts.push_back(key); };
    shop.Start();
    account.SyncFromServer();
    account.profile.Logined.Set(true);
    ShopPopupServices::Current().Shop = &shop;
    Popups::PopupContext::InstallProfile(&account.profile);
  }
  // Presses the button and waits for the call it made behind the overlay: the call (null when
  // none went), answered or failed.
  std::shared_ptr<Adapters::NetworkInteraction> PressAndWait(PopupBench& m, const Platform::UI::Button* button) {
    const std::size_t shown = account.views.ShownViews.size(), calls = account.views.Calls.size();
    m.Press(button);
    if (account.views.ShownViews.size() <= shown || account.views.ShownViews[shown].Type != ViewType::Common_NetworkInteraction)
      return nullptr;
    auto call = std::static_pointer_cast<Adapters::NetworkInteraction>(account.views.ShownViews[shown].Model);
    EXPECT_TRUE(account.client.threads.PumpUntil([&] {
      for (std::size_t i = calls; i < account.views.Calls.size(); ++i)
        if (account.views.Calls[i].starts_with("Hide")) return true;
      return call->ServerError.has_value();
    }));
    return call;
  }
  ~ServerShop() {
    ShopPopupServices::Current().Shop = nullptr;
    Popups::PopupContext::InstallProfile(nullptr);
  }
  Adapters::Testing::ServerAccount account;
  Torvane::Core::TaskApi tasks;
  Adapters::ShopAdapter shop;
};

// The folder of a test's server, removed once the server has gone.
struct ServerFolder {
  std::filesystem::path path = Torvane::MetaTests::TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  ~ServerFolder() { std::filesystem::remove_all(path); }
};

// A server of its own on a fresh folder, the bench and the account's shop.
class ShopPopupsOnServer : public ::testing::Test {
 protected:
  ServerFolder folder;
  Torvane::MetaTests::ServerProcess server{folder.path / "data"};
  ShopBench b;
  ServerShop s{b, server};
  Adapters::Testing::ServerAccount& a = s.account;
};

TEST_F(ShopPopupsOnServer, ACrateAndADealAreBoughtAtTheServersWordAndARefusedPurchaseChangesNothing) {
  ASSERT_GT(s.shop.Crates.Count(), 0);
  ASSERT_GE(s.shop.DailyDeals.Count(), 3);

  // A crate: the popup closes at once, the server's answer opens the issued crate.
  const auto crate = s.shop.Crates[0];
  auto before = a.ServerMeta();
  b.m.Show(ViewType::Popup_ShopCratePurchasePopup, ViewModel(crate));
  auto call = s.PressAndWait(b.m, b.m.Top<Popups::ShopCratePurchasePopupView>()->purchaseButton);
  ASSERT_TRUE(call);
  EXPECT_FALSE(call->ServerError);
  EXPECT_FALSE(b.m.IsShown(ViewType::Popup_ShopCratePurchasePopup));
  EXPECT_NE(std::find_if(a.views.ShownViews.begin(), a.views.ShownViews.end(),
                         [](const auto& v) { return v.Type == ViewType::Popup_OpenRewardContainerPopup; }),
            a.views.ShownViews.end());
  EXPECT_EQ(a.profile.PlayerMeta.Get()->ProfileVersion, a.ServerMeta()->ProfileVersion) << "the profile took the server's";
  EXPECT_GT(a.ServerMeta()->ProfileVersion, before->ProfileVersion);

  // A paid deal: the server's price is paid and the deal is bought.
  const auto deal = s.shop.DailyDeals[1];
  before = a.ServerMeta();
  b.m.Show(ViewType::Popup_ShopDailyDealPurchasePopup, ViewModel(deal));
  call = s.PressAndWait(b.m, b.m.Top<Popups::ShopDailyDealPurchasePopupView>()->purchaseButton);
  ASSERT_TRUE(call);
  EXPECT_FALSE(call->ServerError);
  EXPECT_EQ(a.profile.Gold.Get(), before->Gold - deal->PriceDeal->Gold);
  EXPECT_EQ(a.profile.Gems.Get(), before->Gems - deal->PriceDeal->Gems);
  EXPECT_TRUE(s.shop.DailyDeals[1]->IsBought);

  // The other deal bought elsewhere (this client's copy does not know): the server refuses, the
  // overlay reports it and nothing changes.
  const auto other = s.shop.DailyDeals[2];
  auto direct = std::make_shared<W::PurchaseDailyDealsRequest>();
  direct->IdDD = other->Id;
  ASSERT_TRUE(a.client.Call<W::PurchaseDailyDealsResponse>("PurchaseDailyDeals", direct).reply);
  before = a.ServerMeta();
  const auto gold = a.profile.Gold.Get(), gems = a.profile.Gems.Get();
  b.m.Show(ViewType::Popup_ShopDailyDealPurchasePopup, ViewModel(other));
  call = s.PressAndWait(b.m, b.m.Top<Popups::ShopDailyDealPurchasePopupView>()->purchaseButton);
  ASSERT_TRUE(call);
  ASSERT_TRUE(call->ServerError);
  EXPECT_EQ(call->ServerError->Status, Torvane::Api::ErrorApiCodeEnum::ErrorParams);
  EXPECT_EQ(std::make_pair(a.profile.Gold.Get(), a.profile.Gems.Get()), std::make_pair(gold, gems));
  EXPECT_EQ(a.ServerMeta()->ProfileVersion, before->ProfileVersion);
}

// The missing coins' worth in gems: the owned coins go first and the server charges the gems the
// popup shows; too few gems send nothing; a refusal closes with the failure toast.
TEST_F(ShopPopupsOnServer, TheTribalCoinOfferPaysTheMissingCoinsWithTheGemsItShows) {
  ShopPopupServices::Current().MetaServer = &a.client.api;
  const TribesEnum tribe = TribesEnum::Japanese;
  const std::int32_t price = Popups::TribalTokensFlawPopupView::TribePrice(tribe);
  ASSERT_GT(price, 2);
  a.Give<W::AddTribalCoinsRequest, W::AddTribalCoinsResponse>("AddTribalCoins", price / 2);
  a.SyncFromServer();
  const std::int32_t owned = a.profile.TribalCoins.Get();
  ASSERT_LT(owned, price);
  ASSERT_FALSE(a.profile.OpenedTribes.Contains(tribe));
  const auto& settings = *Adapters::Testing::ShippedPresets().MetaGameSettings.Get();
  const std::int32_t gems = Torvane::Meta::Rules::ConvertRules::TribalCoinsToGems(price - owned, settings);

  // Too few gems: the toast, nothing sent, the popup stays.
  auto setGems = [&](std::int32_t value) {
    const std::int32_t held = a.ServerMeta()->Gems;
    if (held > value) a.Give<W::SubGemsRequest, W::SubGemsResponse>("SubGems", held - value);
    if (held < value) a.Give<W::AddGemsRequest, W::AddGemsResponse>("AddGems", value - held);
    a.SyncFromServer();
  };
  setGems(gems - 1);
  auto before = a.ServerMeta();
  b.m.Show(ViewType::Popup_TribalTokensFlawPopup, ViewModel::Value(tribe));
  auto* v = b.m.Top<Popups::TribalTokensFlawPopupView>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->requiredText->Text(), std::to_string(price));
  EXPECT_EQ(v->ownedText->Text(), std::to_string(owned));
  EXPECT_EQ(v->gemCostText->Text(), std::to_string(gems));
  b.m.ExpectMatchesStored("tribal_tokens_flaw");
  b.m.Press(v->buyForGemsButton);
  EXPECT_EQ(b.toasts, std::vector<std::int32_t>{LangIds::TXT_NOT_ENOUGH_GEMS});
  EXPECT_TRUE(b.m.IsShown(ViewType::Popup_TribalTokensFlawPopup));
  EXPECT_EQ(a.ServerMeta()->ProfileVersion, before->ProfileVersion);

  // Enough: the server takes the owned coins and exactly the shown gems.
  a.Give<W::AddGemsRequest, W::AddGemsResponse>("AddGems", 1);
  a.SyncFromServer();
  b.toasts.clear();
  b.m.Press(v->buyForGemsButton);
  ASSERT_TRUE(a.client.threads.PumpUntil([&] { return !b.m.IsShown(ViewType::Popup_TribalTokensFlawPopup); }));
  EXPECT_TRUE(b.toasts.empty());
  EXPECT_EQ(a.profile.Gems.Get(), 0);
  EXPECT_EQ(a.profile.TribalCoins.Get(), 0);
  EXPECT_TRUE(a.profile.OpenedTribes.Contains(tribe));

  // Owned now: the server refuses, the failure toast, closed.
  before = a.ServerMeta();
  b.m.Show(ViewType::Popup_TribalTokensFlawPopup, ViewModel::Value(tribe));
  const std::int32_t plenty = Torvane::Meta::Rules::ConvertRules::TribalCoinsToGems(price, settings) + 10;
  setGems(plenty);
  b.m.Press(b.m.Top<Popups::TribalTokensFlawPopupView>()->buyForGemsButton);
  ASSERT_TRUE(a.client.threads.PumpUntil([&] { return !b.m.IsShown(ViewType::Popup_TribalTokensFlawPopup); }));
  EXPECT_EQ(b.toasts, std::vector<std::int32_t>{LangIds::TXT_FAILED});
  EXPECT_EQ(a.profile.Gems.Get(), plenty);
  EXPECT_EQ(a.ServerMeta()->Gems, plenty);
}

// ---- the payment ----

// A store and a server step the test answers.
struct ScriptedPayment {
  std::shared_ptr<Torvane::Core::View::InfoPurchaseData> data = std::make_shared<Torvane::Core::View::InfoPurchaseData>();
  Torvane::Core::View::InfoPurchaseData::StoreResult store;
  Torvane::Core::View::InfoPurchaseData::ServerResult server;
  int storeAsked = 0, serverAsked = 0;
  ScriptedPayment() {
    data->InitPurcahseGooglePlayAction = [this](auto done) {
      ++storeAsked;
      store = std::move(done);
    };
    data->FinishPusrchaseGooglePlayAction = [this](auto done) {
      ++serverAsked;
      server = std::move(done);
    };
  }
};

TEST(PaymentProcessingPopup, TheStoreThenTheServerAndTheResultWithRetryUnlessTheReceiptWasInvalid) {
  using R = Adapters::PurchaseApiResult;
  struct Case {
    const char* name;
    bool stored;
    R result;
    std::optional<bool> granted;  // the server step's answer, when it is asked
    bool ok, retry, cancel;
    std::string text;
  };
  const std::string failed = Popups::PaymentProcessingPopupView::FailureText(R::FailedGooglePlay);
  for (const Case& c : std::vector<Case>{
           {"sold and granted", true, R::Success, true, true, false, false, Popups::PaymentProcessingPopupView::SuccessText()},
           {"store failed", false, R::FailedGooglePlay, std::nullopt, false, true, true, failed},
           {"receipt invalid", false, R::FailedValidate, std::nullopt, false, false, true, "TXT_PURCHSE_VALIDATION_FAIL"},
           {"server refused", true, R::Success, false, false, true, true, failed},
       }) {
    SCOPED_TRACE(c.name);
    ShopBench b;
    ScriptedPayment pay;
    b.m.Show(ViewType::Popup_PaymentProcessingPopup, ViewModel(pay.data));
    auto* v = b.m.Top<Popups::PaymentProcessingPopupView>();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(pay.storeAsked, 1);
    EXPECT_TRUE(Shown(v->descriptionText));
    EXPECT_TRUE(Shown(v->okButton));
    EXPECT_FALSE(v->okButton->Interactable);
    EXPECT_FALSE(Shown(v->retryButton) || Shown(v->cancelButton) || Shown(v->resultText));
    if (std::string(c.name) == "sold and granted") b.m.ExpectMatchesStored("payment_processing");
    pay.store(c.stored, c.result);
    EXPECT_EQ(pay.serverAsked, c.stored ? 1 : 0);
    if (c.granted) pay.server(*c.granted);
    b.m.Frames(1);
    EXPECT_EQ(Shown(v->okButton) && v->okButton->Interactable, c.ok);
    EXPECT_EQ(Shown(v->retryButton), c.retry);
    EXPECT_EQ(Shown(v->cancelButton), c.cancel);
    EXPECT_FALSE(Shown(v->descriptionText));
    const std::string expected = c.text == "TXT_PURCHSE_VALIDATION_FAIL" ? b.m.Text(c.text) : c.text;
    EXPECT_EQ(v->resultText->Text(), expected);
    if (c.retry) {
      if (std::string(c.name) == "store failed") b.m.ExpectMatchesStored("payment_failed");
      b.m.Press(v->retryButton);
      EXPECT_EQ(pay.storeAsked, 2) << "retry starts the store step again";
      EXPECT_TRUE(Shown(v->descriptionText));
      EXPECT_FALSE(Shown(v->retryButton));
      pay.store(true, R::Success);
      pay.server(true);
      b.m.Frames(1);
      EXPECT_EQ(v->resultText->Text(), Popups::PaymentProcessingPopupView::SuccessText());
    }
    b.m.Press(c.ok || c.retry ? v->okButton : v->cancelButton);
    EXPECT_FALSE(b.m.IsShown(ViewType::Popup_PaymentProcessingPopup));
  }
}

// The payment through the stand-in store of the meta server and the adapter's grant of its
// receipt: a confirmed purchase is granted; a declined one fails with retry, and the retry buys;
// a product the server does not sell fails at the store step and grants nothing; a receipt the
// server refuses (here granted once already, by another start of the game) ends the processing
// with the failure, the overlay gone and the profile as it was.
// A meta server process that runs the stand-in store (its signing key and its prices).
struct StoreServer {
  ServerFolder folder;
  std::string keyFile = (folder.path / "store.key").string();
  std::unique_ptr<Torvane::MetaTests::ServerProcess> server;
  StoreServer() {
    std::ofstream(keyFile) << std::string(48, 'k') << "\n";
    std::filesystem::permissions(keyFile, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace);
    std::ofstream(folder.path / "prices.txt") << "gems_small 99\ngems_large 999\nstarter_offer 299\n";
    server = std::make_unique<Torvane::MetaTests::ServerProcess>(
        folder.path / "data", std::vector<std::string>{"--store-key-file", keyFile, "--store-prices", (folder.path / "prices.txt").string()});
  }
};

// A signed-in account of the server with the stand-in store and the payments adapter over it;
// Connect hands the store to the store wrapper and waits until it is ready.
struct StoreAccount {
  StoreAccount(StoreServer& s, ShopBench& bench, const std::string& name)
      : b(bench), account(*s.server), store(account.client.api, &account.views, s.folder.path / (name + ".txt"), "en") {
    purchases.taskApi = &tasks;
    adapter.presets = &Adapters::Testing::ShippedPresets();
    adapter.purchaseApi = &purchases;
    adapter.profile = &account.profile;
    adapter.metaServerApi = &account.client.api;
    adapter.views = &account.views;
    adapter.Start();
  }
  bool Pump(const std::function<bool()>& done) {
    return account.client.threads.PumpUntil([&] {
      tasks.Update();
      b.m.Frames(1);
      return done();
    });
  }
  bool Connect() {
    purchases.ConnectStore(&store);
    return Pump([&] { return purchases.IsInitialized(); });
  }
  ShopBench& b;
  Adapters::Testing::ServerAccount account;
  Torvane::Core::TaskApi tasks;
  Torvane::Api::PurchaseApi purchases;
  Torvane::Api::Store::MetaStore store;
  Adapters::PurchaseAdapter adapter;
};

TEST(PaymentProcessingPopup, TheStandInStoresPurchaseIsGrantedByTheServerAndADeclinedOneRetries) {
  StoreServer server;
  using PaymentView = Popups::PaymentProcessingPopupView;
  struct Case {
    const char* name;
    std::string product;
    std::vector<int> answers;  // the store dialog's buttons pressed in turn: 1 Buy, 2 Cancel
    std::int32_t gems;         // what the account gains on the server
    bool refused = false;      // the receipt is granted elsewhere before the popup's grant
  };
  for (const Case& c : std::vector<Case>{{"confirmed", "gems_small", {1}, 110},
                                         {"declined, then retried", "gems_small", {2, 1}, 110},
                                         {"not for sale", "gems_medium", {}, 0},
                                         {"receipt refused", "gems_small", {1}, 110, true}}) {
    SCOPED_TRACE(c.name);
    ShopBench b;
    StoreAccount shop(server, b, c.name);
    auto& account = shop.account;
    auto& adapter = shop.adapter;
    auto& store = shop.store;
    auto pump = [&](const std::function<bool()>& done) { return shop.Pump(done); };
    ASSERT_TRUE(shop.Connect());
    const std::int32_t before = account.ServerMeta()->Gems;
    const auto item = *Adapters::Testing::ShippedPresets().ShopSettings.Get()->Iap->Items.Find(c.product);
    b.m.Show(ViewType::Popup_PaymentProcessingPopup, ViewModel(adapter.MakePurchaseData(item)));
    auto* v = b.m.Top<PaymentView>();
    ASSERT_NE(v, nullptr);
    auto result = [&] { return v->resultText->Object().ActiveInHierarchy(); };
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      ASSERT_TRUE(pump([&] { return account.views.InfoPopups.size() > i; }));
      const auto& dialog = account.views.InfoPopups[i];
      (c.answers[i] == 1 ? dialog.Action1 : dialog.Action2)();
      if (c.refused) {
        ASSERT_TRUE(pump([&] { return !adapter.SoldPurchases().empty(); }));
        auto elsewhere = std::make_shared<W::PurchaseIAPRequest>();
        elsewhere->IdIAP = c.product;
        elsewhere->SignStr = adapter.SoldPurchases().begin()->second.Receipt;
        ASSERT_TRUE(account.client.Call<W::PurchaseIAPResponse>("PurchaseIAP", elsewhere).reply);
      }
      ASSERT_TRUE(pump(result));
      if (c.answers[i] == 2) {
        EXPECT_EQ(v->resultText->Text(), PaymentView::FailureText(Adapters::PurchaseApiResult::FailedGooglePlay));
        b.m.Press(v->retryButton);
      }
    }
    if (c.answers.empty()) ASSERT_TRUE(pump(result));
    const bool sold = c.gems > 0 && !c.refused;
    // The server's refusal reaches the popup as a failed grant after a sale in the store.
    const auto failure = c.refused ? Adapters::PurchaseApiResult::Success : Adapters::PurchaseApiResult::FailedGooglePlay;
    EXPECT_EQ(v->resultText->Text(), sold ? PaymentView::SuccessText() : PaymentView::FailureText(failure));
    EXPECT_EQ(Shown(v->okButton), sold);
    EXPECT_EQ(Shown(v->retryButton), !sold);
    EXPECT_EQ(Shown(v->cancelButton), !sold);
    EXPECT_EQ(account.ServerMeta()->Gems, before + c.gems);
    const auto* local = account.profile.PlayerMeta.Get().get();
    if (sold) EXPECT_EQ(local->Gems, before + c.gems) << "the profile takes the server's";
    if (c.refused) {
      EXPECT_TRUE(local == nullptr || local->Gems == before) << "a refused grant changes nothing here";
      EXPECT_TRUE(account.views.Calls.back().starts_with("Hide Common_NetworkInteraction")) << account.views.Calls.back();
      EXPECT_TRUE(adapter.SoldPurchases().empty());
    }
    EXPECT_TRUE(store.PendingPurchases().empty());
  }
}

// The first offer on the stand-in store of the meta server: while the store is not ready a
// turning sign stands for the price and a press only toasts; once the store reports ready the
// sign stops and the store's price of the offer shows, and a press starts the payment and
// closes. An offer whose time is over hides its timer and purchase button.
TEST(FirstOfferPopup, ThePriceWaitsForTheStoreAndThePurchaseStartsThePaymentWhileTheOfferRuns) {
  StoreServer server;
  ShopBench b;
  b.SignIn(true);
  StoreAccount shop(server, b, "offer");
  shop.adapter.views = &b.m.views;
  Torvane::Api::SynchronizedTime time;
  Adapters::OffersAdapter offers;
  offers.presets = &Adapters::Testing::ShippedPresets();
  offers.synchronizedTime = &time;
  offers.SetStartFirstOfferDateToNow();
  offers.CheckFirstOfferState();
  ASSERT_TRUE(offers.IsFirstOfferActive.Get());
  std::vector<Adapters::OfferEventType> fired;
  offers.OfferEvent.AddListener([&](const Adapters::OfferEventType& e) { fired.push_back(e); });
  auto& services = ShopPopupServices::Current();
  services.Offers = &offers;
  services.Purchases = &shop.purchases;
  services.Payments = &shop.adapter;
  auto offer = std::const_pointer_cast<Shop::OfferShopSettings>(offers.GetFirstOfferData());
  ASSERT_TRUE(offer);
  b.m.Show(ViewType::Popup_FirstOfferPopup, ViewModel(offer));
  auto* v = b.m.Top<Popups::FirstOfferPopupView>();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(Shown(v->timerText));
  EXPECT_FALSE(v->timerText->Text().empty());
  EXPECT_TRUE(Shown(v->loadingSign));
  EXPECT_FALSE(Shown(v->priceText));
  b.m.Press(v->purchaseButton);
  EXPECT_EQ(b.toasts, std::vector<std::int32_t>{LangIds::TXT_CONNECTION_ITERRUPTED});
  EXPECT_TRUE(fired.empty());

  ASSERT_TRUE(shop.Connect());
  b.m.Frames(1);
  EXPECT_FALSE(Shown(v->loadingSign));
  EXPECT_TRUE(Shown(v->priceText));
  EXPECT_EQ(v->priceText->Text(), "$2.99");
  // Each content shows the picture of what it gives (the shipped offer: gems, gold, shards).
  for (auto* icon : {v->firstIcon, v->secondIcon, v->thirdIcon}) {
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(Shown(icon));
    EXPECT_NE(icon->GetSprite(), nullptr);
  }
  b.m.ExpectMatchesStored("first_offer");
  b.m.Press(v->purchaseButton);
  EXPECT_EQ(fired, std::vector<Adapters::OfferEventType>{Adapters::OfferEventType::FirstTimeOfferPurchaseInitiated});
  EXPECT_FALSE(b.m.IsShown(ViewType::Popup_FirstOfferPopup));
  EXPECT_TRUE(b.m.IsShown(ViewType::Popup_PaymentProcessingPopup));
  b.m.views.GetViewManager().HideAll();

  offers.IsFirstOfferPurchased = true;
  b.m.Show(ViewType::Popup_FirstOfferPopup, ViewModel(offer));
  v = b.m.Top<Popups::FirstOfferPopupView>();
  EXPECT_FALSE(Shown(v->timerText));
  EXPECT_FALSE(Shown(v->purchaseButton));
  EXPECT_FALSE(offers.IsFirstOfferActive.Get());
  b.m.views.GetViewManager().HideAll();  // before the adapters it listens to go
}

TEST(ShopPopups, TheSpecialOffersRewardAndTheNotEnoughCurrencyNoticeClose) {
  ShopBench b;
  auto reply = std::make_shared<W::BuySpecialOfferResponse>();
  reply->AppliedMetaReward = std::make_shared<Torvane::CommonsEntity::MetaGame::Rewards::AppliedMetaReward>();
  reply->AppliedMetaReward->Champion = Unit::Archer;
  reply->AppliedMetaReward->Tribe = TribesEnum::Japanese;
  b.m.Show(ViewType::Popup_PaymentRewardPopup, ViewModel(reply));
  auto* reward = b.m.Top<Popups::PaymentRewardPopupView>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->unitName->Text(), b.m.Text("TXT_ARCHER"));
  EXPECT_EQ(reward->tribeName->Text(), b.m.Text("TXT_JAPANESE"));
  b.m.ExpectMatchesStored("payment_reward");
  b.m.Press(reward->bottomButton);
  EXPECT_FALSE(b.m.IsShown(ViewType::Popup_PaymentRewardPopup));

  Adapters::Menu menu;
  for (int button = 0; button < 3; ++button) {
    b.m.Show(ViewType::Popup_NotEnoughCurrencyPopup, ViewModel::Value(&menu));
    auto* v = b.m.Top<Popups::NotEnoughCurrencyPopupView>();
    ASSERT_NE(v, nullptr);
    if (button == 0) b.m.ExpectMatchesStored("not_enough_currency");
    b.m.Press(button == 0 ? v->topCloseButton : button == 1 ? v->closeButton : v->toShopButton);
    EXPECT_FALSE(b.m.IsShown(ViewType::Popup_NotEnoughCurrencyPopup)) << button;
  }
}

}  // namespace
}  // namespace MatchPopupsTests
