// The shop page on the real views and templates: the item views' texts and states over a small
// shop, the jump buttons and the purchases through the window, the fly-ins the shop's purchase
// events play, the purchases refused before anything is sent, the troves' contents and the
// deals' unit cards over the shipped settings, and an in-app pack bought through the stand-in
// store of the real meta server.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <cmath>
#include <tuple>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "app/ILogger.h"
#include "app/Log.h"
#include "app/StringHelper.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "app/TaskApi.h"
#include "match_popups/PaymentProcessingPopupView.h"
#include "match_popups/ShopPopupContext.h"
#include "match_popups/ShopPurchasePopups.h"
#include "menus/ChestIconHolder.h"
#include "menus/MainMenuController.h"
#include "menus/ShopIAPItemView.h"
#include "menus/ShopItemTexts.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/PurchaseAdapter.h"
#include "store_service/MetaStore.h"
#include "store_service/PurchaseApi.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/generic/InfoPopupView.h"
#include "menus/ShopScreenView.h"
#include "menus/TopBarController.h"
#include "meta_adapters/ShopAdapter.h"
#include "meta_adapters/TribeShop.h"
#include "meta_wire/AccountRecords.h"
#include "meta_wire/AdjustmentRecords.h"
#include "model/meta_types/MetaReward.h"
#include "model/meta_types/PlayerMeta.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/animation/AnimationHelper.h"

namespace MenusTests {
namespace {

namespace Shop = Torvane::Quarn::View::Menu::Shop;
namespace Settings = Torvane::CommonsEntity::GameSettings::Shop;
using Shop::ShopScreenAnimationsController;
using Shop::TribeStateForPlayer;
using Torvane::CommonsEntity::CoreGame::TribesEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::CommonsEntity::MetaGame::Price;
using Torvane::CommonsEntity::RewardContainers::CrateTypeEnum;
using Torvane::Core::Adapters::MenuScreen;
using Torvane::Core::Adapters::ShopEventType;
using Torvane::Core::StringHelper;

std::int32_t Key(std::string_view key) { return StringHelper::Hash(key); }
bool Active(const Torvane::Platform::Component* c) { return c != nullptr && c->Object().ActiveInHierarchy(); }
bool Active(const Torvane::Platform::SceneObject* o) { return o != nullptr && o->ActiveInHierarchy(); }
std::string Gems(int n) { return std::to_string(n) + "<sprite name=\"gems\">"; }
std::string Gold(int n) { return std::to_string(n) + "<sprite name=\"gold_bars\">"; }

Price PriceOf(int gems, int gold, int hammers) {
  Price p;
  p.Gems = gems;
  p.Gold = gold;
  p.Hammers = hammers;
  return p;
}

TEST(ShopItems, APriceShowsItsFirstCurrencyAndACountFromTwo) {
  struct Case {
    Price price;
    std::string text;
  };
  for (const auto& c : std::vector<Case>{{PriceOf(5, 40, 3), Gems(5)},
                                         {PriceOf(0, 40, 3), Gold(40)},
                                         {PriceOf(0, 0, 3), "3<sprite name=\"hammers\">"},
                                         {PriceOf(0, 0, 0), ""},
                                         {PriceOf(-1, 0, 0), ""}}) {
    EXPECT_EQ(Shop::SingleCurrencyPrice(c.price), c.text);
  }
  EXPECT_EQ(Shop::CountText(0), "");
  EXPECT_EQ(Shop::CountText(1), "");
  EXPECT_EQ(Shop::CountText(2), "x2");
  EXPECT_EQ(Shop::CountText(150), "x150");
}

TEST(ShopItems, ATribesStateIsSelectedOnlyWhenOwnedAndSelected) {
  struct Case {
    bool purchased, selected;
    TribeStateForPlayer state;
  };
  for (const auto& c : std::vector<Case>{{false, false, TribeStateForPlayer::Available},
                                         {false, true, TribeStateForPlayer::Available},
                                         {true, false, TribeStateForPlayer::Purchased},
                                         {true, true, TribeStateForPlayer::Selected}}) {
    Torvane::Core::Shop::TribeShopSettingsItem tribe;
    tribe.IsPurchased = c.purchased;
    tribe.IsSelected = c.selected;
    EXPECT_EQ(Shop::ShopTribeItemView::StateOf(tribe), c.state) << c.purchased << c.selected;
  }
}

// A small shop: a paid deal (20 gems for 300 gold), a deal that costs nothing, a bought deal;
// two gold packs (one with the badge "none"); two crates (one priced in gems and gold); the four
// tribes (Persians owned and selected, Japanese owned). A player with 30 gems and 100 gold,
// logged in, on the Shop page.
// What the shop and the meta client log, kept for the checks.
struct Lines final : Torvane::Core::ILogger {
  std::vector<std::string> lines;
  Lines() { Torvane::Core::Log::InitLogger(this); }
  ~Lines() override { Torvane::Core::Log::ResetLogger(this); }
  std::vector<std::string> AvalibleClass() override { return {}; }
  void Debug(const std::string&) override {}
  void Warning(const std::string& message) override { lines.push_back(message); }
  void Error(const std::string& message) override { lines.push_back(message); }
  void Exception(const std::exception& failure) override { lines.push_back(std::string("exception: ") + failure.what()); }
};

struct ShopBench {
  Lines log;
  // Before the menus, so that they outlive the views bound to them.
  Torvane::Core::Adapters::ShopAdapter shop;
  Torvane::Core::Adapters::TribeShop tribes;
  std::unique_ptr<Torvane::Quarn::Game::Ui::IconsHolder> icons;
  std::unique_ptr<Torvane::Quarn::View::Popups::PopupContext::Scope> popups;
  MenuBench m;
  std::vector<std::int32_t> toasted;
  // Notes the keys and shows nothing, so that no toast lies over the next press.
  Torvane::Core::View::Toasts toasts{m.views,
                                     [this](std::int32_t key) -> const std::string* {
                                       toasted.push_back(key);
                                       return nullptr;
                                     },
                                     nullptr, nullptr};

  static Torvane::Core::Adapters::ShopAdapter::DealItem Deal(int gems, int gold, bool bought) {
    auto deal = std::make_shared<Torvane::CommonsEntity::MetaGame::DailyDeals::DailyDealsEntityItem>();
    deal->Id = ::Common::Guid::NewGuid();
    deal->Reward->Gold = gold;
    deal->PriceDeal->Gems = gems;
    deal->IsBought = bought;
    return deal;
  }

  ShopBench() {
    icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
    popups = std::make_unique<Torvane::Quarn::View::Popups::PopupContext::Scope>(nullptr, icons.get());
    shop.profile = &m.profile;
    shop.showToast = [this](std::int32_t key) { toasted.push_back(key); };
    shop.views = &m.views;
    shop.DailyDeals.Add(Deal(20, 300, false));
    shop.DailyDeals.Add(Deal(0, 50, false));
    shop.DailyDeals.Add(Deal(10, 1, true));
    for (auto [badge, gold] : {std::pair{"DealBest", 500}, {"none", 1}}) {
      auto pack = std::make_shared<Settings::CurreciesShopSettingsItem>();
      pack->Title = "TXT_SHOP_CUR_GBR_T1";
      pack->Reward->Gold = gold;
      pack->Price->Gems = 15;
      pack->DealBadge = badge;
      shop.Currencies.Add(pack);
    }
    for (auto [type, gems, gold] : {std::tuple{CrateTypeEnum::SuperTrove, 0, 80}, {CrateTypeEnum::EpicTrove, 60, 200}}) {
      auto crate = std::make_shared<Settings::CratesShopSettingsItem>();
      crate->Id = type;
      crate->Price->Gems = gems;
      crate->Price->Gold = gold;
      shop.Crates.Add(crate);
    }
    for (auto tribe : {TribesEnum::Persians, TribesEnum::Europeans, TribesEnum::Japanese, TribesEnum::Tribal}) {
      auto item = std::make_shared<Torvane::Core::Shop::TribeShopSettingsItem>();
      item->Tribe = tribe;
      item->Price->Gems = tribe == TribesEnum::Persians ? 0 : 300;
      item->IsPurchased = tribe == TribesEnum::Persians || tribe == TribesEnum::Japanese;
      item->IsSelected = tribe == TribesEnum::Persians;
      tribes.Tribes.push_back(item);
    }
    m.services.Shop = &shop;
    m.services.TribeShop = &tribes;
    m.profile.Logined.Set(true);
    m.profile.PlayerMeta.Get()->Gems = 30;
    m.profile.PlayerMeta.Get()->Gold = 100;
    m.profile.Gems.Set(30);
    m.profile.Gold.Set(100);
    m.menu.CurrentMenuScreen.Set(MenuScreen::Shop);
  }
  Shop::ShopScreenView& Show() {
    m.ShowMainMenu();
    m.Frames(2);
    auto* main = m.Shown<Torvane::Quarn::View::MainMenuController>();
    EXPECT_NE(main, nullptr);
    EXPECT_NE(main->shopScreenView, nullptr);
    return *main->shopScreenView;
  }
  std::vector<std::int32_t> Toasted() { return std::exchange(toasted, {}); }
  // Scrolls the list's section to the top of the view, then presses the button through the window.
  void PressIn(Shop::ShopScreenView& s, const Torvane::Platform::Component* list, const Torvane::Platform::Component* button) {
    s.ScrollTo(std::fabs(list->Object().GetTransform().LocalPosition().y));
    m.Frames(1);
    // The pointer comes to rest over the button first, as a finger lands where it aims.
    const auto corners = button->Object().GetComponent<Torvane::Platform::UI::RectTransform>()->WorldCorners();
    m.window.PostPointerMove((corners[0].XY() + corners[2].XY()) * 0.5f);
    m.Frames(1);
    m.Press(button);
  }
};

template <class L>
auto& ViewAt(L* list, std::size_t i) {
  EXPECT_NE(list, nullptr);
  EXPECT_GT(list->Views().size(), i);
  return *list->Views()[i].second;
}

TEST(ShopScreen, EachSectionShowsItsItemsWithTheirPricesAndStates) {
  ShopBench b;
  auto& s = b.Show();
  ASSERT_EQ(s.dailyDealItemsListView->Views().size(), 3u);
  auto& paid = ViewAt(s.dailyDealItemsListView, 0);
  EXPECT_EQ(paid.priceLabel->Text(), Gems(20));
  EXPECT_TRUE(Active(paid.priceLabel));
  EXPECT_EQ(paid.countLabel->Text(), "x300");
  EXPECT_FALSE(Active(paid.badge));
  EXPECT_FALSE(Active(paid.claimedMark));
  auto& free = ViewAt(s.dailyDealItemsListView, 1);
  EXPECT_EQ(free.priceLabel->Text(), b.m.texts.Api().Get(Key("TXT_FREE")) ? *b.m.texts.Api().Get(Key("TXT_FREE")) : "");
  EXPECT_TRUE(Active(free.badge));
  auto& bought = ViewAt(s.dailyDealItemsListView, 2);
  EXPECT_TRUE(Active(bought.claimedMark));
  EXPECT_FALSE(Active(bought.priceLabel));
  EXPECT_FALSE(Active(bought.purchaseButtonImage));
  EXPECT_FALSE(Active(bought.countLabel));

  ASSERT_EQ(s.currencyItemsListView->Views().size(), 2u);
  EXPECT_TRUE(Active(ViewAt(s.currencyItemsListView, 0).bonusMark));
  EXPECT_FALSE(Active(ViewAt(s.currencyItemsListView, 1).bonusMark));
  EXPECT_FALSE(Active(ViewAt(s.currencyItemsListView, 1).countLabel));
  EXPECT_EQ(ViewAt(s.currencyItemsListView, 0).priceLabel->Text(), Gems(15));
  EXPECT_EQ(ViewAt(s.currencyItemsListView, 0).title->Text(), "Pouch of gold");

  ASSERT_EQ(s.crateItemsListView->Views().size(), 2u);
  EXPECT_EQ(ViewAt(s.crateItemsListView, 0).priceLabel->Text(), Gold(80));
  EXPECT_EQ(ViewAt(s.crateItemsListView, 1).priceLabel->Text(), Gems(60));

  ASSERT_EQ(s.tribeItemsListView->Views().size(), 4u);
  std::vector<std::string> actions;
  for (const auto& [tribe, view] : s.tribeItemsListView->Views()) actions.push_back(view->actionButtonLabel->Text());
  EXPECT_EQ(actions, (std::vector<std::string>{"Selected", Gems(300), "Select", Gems(300)}));
}

// A deal, pack or offer of a chest, a crate or a tribe shows its picture, not a blank square.
TEST(ShopScreen, ARewardOfAChestACrateOrATribeShowsItsPicture) {
  auto icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  Torvane::Quarn::View::Popups::PopupContext::Scope popups(nullptr, icons.get());
  namespace Shared = Torvane::Quarn::View::Shared;
  Shared::RewardItem chest, crate, tribe;
  chest.RewardType = Shared::RewardType::Chest;
  chest.ChestType = Torvane::CommonsEntity::RewardContainers::ChestType::BattleChest;
  crate.RewardType = Shared::RewardType::Crate;
  crate.CrateType = CrateTypeEnum::EpicTrove;
  tribe.RewardType = Shared::RewardType::Tribe;
  tribe.TribesEnum = TribesEnum::Japanese;
  EXPECT_EQ(Shop::RewardIcon(chest), nullptr) << "without the reward views' icons nothing is looked up";
  Torvane::Quarn::View::Menus::RewardIconSet installed{*icons};
  const auto pictures = Torvane::Quarn::View::Menus::ChestIconHolder::FromIcons(*icons);
  EXPECT_EQ(Shop::RewardIcon(chest), pictures.battleChest.first);
  EXPECT_EQ(Shop::RewardIcon(crate), pictures.epicTrove.first);
  EXPECT_NE(Shop::RewardIcon(tribe), nullptr);
}

TEST(ShopScreen, TheJumpButtonsBringTheirSectionsTopToTheTopOfTheView) {
  ShopBench b;
  auto& s = b.Show();
  auto top = [&](const Torvane::Platform::UI::RectTransform* section) {
    return section->Object().GetTransform().Position().y + section->GetRect().height * (1 - section->Pivot().y);
  };
  auto* viewport = s.rootContentObject->Object().GetTransform().Parent();
  ASSERT_NE(viewport, nullptr);
  const auto* viewportRect = viewport->Object().GetComponent<Torvane::Platform::UI::RectTransform>();
  b.m.Press(s.tribesShopButton);
  b.m.Frames(10);
  EXPECT_NEAR(s.rootContentObject->AnchoredPosition().y, std::fabs(s.tribesContainer->Object().GetTransform().LocalPosition().y), 0.01);
  EXPECT_NEAR(top(s.tribesContainer), top(viewportRect), 1.0);
  b.m.Press(s.unitsShopButton);
  b.m.Frames(10);
  EXPECT_NEAR(top(s.unitsContainer), top(viewportRect), 1.0);
  EXPECT_GT(s.rootContentObject->AnchoredPosition().y, 0);
  // The column follows the finger and stays on the page (screen points count upwards): up
  // lifts it by the finger's way, down past the top stops at the top.
  const float at = s.rootContentObject->AnchoredPosition().y;
  b.m.Drag({700, 300}, {700, 500}, 4);
  EXPECT_NEAR(s.rootContentObject->AnchoredPosition().y, at + 200, 20);
  b.m.Drag({700, 560}, {700, 150}, 4);
  b.m.Drag({700, 560}, {700, 150}, 4);
  b.m.Drag({700, 560}, {700, 150}, 4);
  EXPECT_EQ(s.rootContentObject->AnchoredPosition().y, 0);
  EXPECT_EQ(b.m.menu.CurrentMenuScreen.Get(), MenuScreen::Shop);
}

// The troves stand below the screen when the page opens; a player's finger moving up the column
// (through the window, screen points counting upwards) brings them into view.
TEST(ShopScreen, AFingerMovingUpBringsTheTrovesFromBelowTheScreenIntoView) {
  ShopBench b;
  auto& s = b.Show();
  auto& trove = ViewAt(s.crateItemsListView, 0);
  auto centre = [&] {
    const auto corners = trove.Object().GetComponent<Torvane::Platform::UI::RectTransform>()->WorldCorners();
    return (corners[0].y + corners[2].y) * 0.5f;
  };
  ASSERT_LT(centre(), 0) << "the troves start below the screen";
  for (int drag = 0; drag < 4 && centre() < 100; ++drag) b.m.Drag({700, 150}, {700, 550}, 6);
  EXPECT_GT(centre(), 100);
  EXPECT_LT(centre(), 620);
  EXPECT_EQ(b.m.menu.CurrentMenuScreen.Get(), MenuScreen::Shop);
}

TEST(ShopScreen, APurchaseEventFliesTenIconsToItsTargetAndLeavingTheShopCompletesThem) {
  ShopBench b;
  auto& s = b.Show();
  auto* bar = Torvane::Quarn::View::Common::TopBarController::GetActiveInstance();
  ASSERT_NE(bar, nullptr);
  auto flying = [](const Torvane::Platform::Transform* root) {
    int n = 0;
    for (int i = 0; i < root->ChildCount(); ++i) n += root->GetChild(i).Object().Name() == "AnimationItem" ? 1 : 0;
    return n;
  };
  b.shop.ShopEvent.Fire(ShopEventType::GoldBarsPurchased, std::any());
  EXPECT_EQ(flying(bar->GetEffectsRoot()), 10);
  EXPECT_EQ(Torvane::Quarn::View::Utils::AnimationHelper::PlayingSequences().size(), 10u);
  // Swiping to another page completes every flight at once.
  b.m.menu.CurrentMenuScreen.Set(MenuScreen::Deck);
  EXPECT_TRUE(Torvane::Quarn::View::Utils::AnimationHelper::PlayingSequences().empty());
  b.m.Frames(1);
  EXPECT_EQ(flying(bar->GetEffectsRoot()), 0);
  (void)s;
}

TEST(ShopScreen, EachPurchaseEventMapsToItsFlyInAndAWrongPayloadToNone) {
  ShopBench b;
  auto& c = *b.Show().animationsController;
  using T = ShopScreenAnimationsController::AnimationItemType;
  struct Case {
    ShopEventType event;
    std::any payload;
    T type;
  };
  auto crate = std::make_shared<Torvane::CommonsEntity::RewardContainers::Crate>();
  crate->CrateType = CrateTypeEnum::MegaTrove;
  const std::vector<Case> cases{
      {ShopEventType::CratePurchased, std::any(CrateTypeEnum::MegaTrove), T::Crate},
      {ShopEventType::CratePurchased, std::any(crate), T::Crate},
      {ShopEventType::CratePurchased, std::any(), T::None},
      {ShopEventType::GoldBarsPurchased, std::any(), T::GoldBars},
      {ShopEventType::HammersPurchased, std::any(), T::Hammers},
      {ShopEventType::RaidUnitsPurchased, std::any(UnitTypeEnum::Spearman), T::RaidUnits},
      {ShopEventType::RaidUnitsPurchased, std::any(7), T::None},
      {ShopEventType::UnitShardsPurchased, std::any(UnitTypeEnum::Spearman), T::UnitShards},
      {ShopEventType::UnitShardsPurchased, std::any(std::string("Archer")), T::None},
      {ShopEventType::IAPPurchased, std::any(), T::Gems},
      {ShopEventType::GemsBarsPurchased, std::any(), T::Gems},
      {ShopEventType::ChestPurchased, std::any(), T::None},
      {ShopEventType::TribePurchased, std::any(TribesEnum::Japanese), T::None},
      {ShopEventType::DailyDealsUpdated, std::any(), T::None},
  };
  for (const auto& k : cases) EXPECT_EQ(c.FlyInFor(k.event, k.payload).Type, k.type) << static_cast<int>(k.event);
  EXPECT_EQ(c.FlyInFor(ShopEventType::GoldBarsPurchased, {}).Icon, b.icons->GetGoldsIcon());
  EXPECT_EQ(c.FlyInFor(ShopEventType::UnitShardsPurchased, std::any(UnitTypeEnum::Spearman)).Icon,
            b.icons->GetUnitShardIcon(UnitTypeEnum::Spearman));
  // A unit's shards fly to the Deck tab, a crate to the Land tab.
  b.shop.ShopEvent.Fire(ShopEventType::UnitShardsPurchased, std::any(UnitTypeEnum::Spearman));
  b.shop.ShopEvent.Fire(ShopEventType::CratePurchased, std::any(CrateTypeEnum::EpicTrove));
  EXPECT_EQ(Torvane::Quarn::View::Utils::AnimationHelper::PlayingSequences().size(), 20u);
  Shop::ShopScreenAnimationsController::AbortAllAnimations();
}

TEST(ShopScreen, RefusedPurchasesSendNothingChangeNothingAndSaySo) {
  // What is pressed (the list and the row), whether the player is signed in, the toast.
  enum class List { Deal, Currency, Crate, Tribe };
  struct Case {
    const char* what;
    List list;
    std::size_t row;
    bool logined;
    const char* toast;
  };
  for (const auto& c : std::vector<Case>{
           {"a trove beyond the gems", List::Crate, 1, true, "TXT_NOT_ENOUGH_RESOURCES"},
           {"a tribe beyond the gems", List::Tribe, 1, true, "TXT_NOT_ENOUGH_GEMS"},
           {"a trove with no meta server", List::Crate, 0, true, "TXT_FAILED"},
           {"a deal bought already", List::Deal, 2, true, "TXT_ALREADY_CLAIMED"},
           {"a pack signed out", List::Currency, 0, false, "TXT_CONNECTION_ITERRUPTED"},
           {"a trove signed out", List::Crate, 0, false, "TXT_CONNECTION_ITERRUPTED"},
           {"a deal signed out", List::Deal, 0, false, "TXT_CONNECTION_ITERRUPTED"},
       }) {
    SCOPED_TRACE(c.what);
    ShopBench b;
    b.m.profile.Logined.Set(c.logined);
    auto& s = b.Show();
    b.m.standIns.clear();
    switch (c.list) {
      case List::Deal: b.PressIn(s, s.dailyDealItemsListView, ViewAt(s.dailyDealItemsListView, c.row).itemButton); break;
      case List::Currency: b.PressIn(s, s.currencyItemsListView, ViewAt(s.currencyItemsListView, c.row).itemButton); break;
      case List::Crate: b.PressIn(s, s.crateItemsListView, ViewAt(s.crateItemsListView, c.row).purchaseButton); break;
      case List::Tribe: b.PressIn(s, s.tribeItemsListView, ViewAt(s.tribeItemsListView, c.row).actionButton); break;
    }
    EXPECT_EQ(b.Toasted(), std::vector<std::int32_t>{Key(c.toast)});
    EXPECT_EQ(b.m.profile.Gems.Get(), 30);
    EXPECT_EQ(b.m.profile.Gold.Get(), 100);
    EXPECT_TRUE(b.m.standIns.empty());
    EXPECT_EQ(b.m.menu.CurrentMenuScreen.Get(), MenuScreen::Shop);
    for (const auto& line : b.log.lines) EXPECT_EQ(line.rfind("exception", 0), std::string::npos) << line;
  }
}

TEST(ShopScreen, ThePacksAndDealsOpenTheirPurchasePopupsWithTheRow) {
  using Torvane::Core::View::ViewType;
  std::vector<ViewType> opened;  // outlives the bench, whose views may still report
  ShopBench b;
  auto& s = b.Show();
  b.m.views.Events.AddListener([&](const Torvane::Core::View::ViewsEventType& type, const ViewType& view) {
    if (type == Torvane::Core::View::ViewsEventType::OpenView) opened.push_back(view);
  });
  // Each popup is closed before the next row is pressed.
  b.PressIn(s, s.currencyItemsListView, ViewAt(s.currencyItemsListView, 0).itemButton);
  b.m.views.Hide(ViewType::Popup_ShopCurrencyPurchasePopup);
  b.PressIn(s, s.dailyDealItemsListView, ViewAt(s.dailyDealItemsListView, 0).itemButton);
  b.m.views.Hide(ViewType::Popup_ShopDailyDealPurchasePopup);
  b.PressIn(s, s.crateItemsListView, ViewAt(s.crateItemsListView, 0).infoButton);
  EXPECT_EQ(opened, (std::vector<ViewType>{ViewType::Popup_ShopCurrencyPurchasePopup, ViewType::Popup_ShopDailyDealPurchasePopup,
                                           ViewType::Popup_ShopCratePurchasePopup}));
  EXPECT_TRUE(b.Toasted().empty());
}

// Bought on the real server through the window: a trove at once (it opens, and flies to the Land
// tab), then a gold pack through its purchase popup; the profile takes the server's currencies.
TEST(ShopScreen, ATroveAndAGoldPackBoughtOnTheRealServerAndTheProfileTakesTheServers) {
  namespace fs = std::filesystem;
  namespace W = Torvane::Api::Wire;
  using Torvane::Core::View::ViewType;
  const fs::path dir = Torvane::MetaTests::TempFolder("shop-trove");
  Torvane::MetaTests::ServerProcess process(dir / "data");
  {
    Torvane::MetaTests::TestClient client(process.Url());
    ASSERT_TRUE(client.SignIn());
    ASSERT_EQ(process.RunCommand({"--grant-developer", client.host.userId.ToString()}), 0);
    auto add = std::make_shared<W::AddGemsRequest>();
    add->Value = 120;
    ASSERT_TRUE(client.Call<W::AddGemsResponse>("AddGems", add).reply);
    auto sync = [&] {
      auto outcome = client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>());
      EXPECT_TRUE(outcome.reply);
      return outcome.reply ? outcome.reply->MetaData : nullptr;
    };
    ShopBench b;
    const auto before = sync();
    ASSERT_TRUE(before);
    b.m.profile.Sync(before);
    b.m.profile.Logined.Set(true);
    b.shop.metaServerApi = &client.api;
    // The shop settings' super trove: 50 gems at every rank; their small gold pack: 500 gold for 50 gems.
    auto& trove = *b.shop.Crates[0];
    trove.Price->Gems = 50;
    trove.Price->Gold = 0;
    auto& pack = *b.shop.Currencies[0];
    pack.Id = "GoldSmall";
    pack.Price->Gems = 50;
    pack.Reward->Gold = 500;
    // The pack's popup buys through the shop, signed in.
    auto& popups = Torvane::Quarn::View::Popups::ShopPopupServices::Current();
    popups.Shop = &b.shop;
    Torvane::Quarn::View::Popups::PopupContext::InstallProfile(&b.m.profile);
    auto& s = b.Show();
    std::vector<ShopEventType> events;
    b.shop.ShopEvent.AddListener([&](const ShopEventType& type, const std::any&) { events.push_back(type); });
    b.PressIn(s, s.crateItemsListView, ViewAt(s.crateItemsListView, 0).purchaseButton);
    ASSERT_TRUE(client.threads.PumpUntil([&] {
      b.m.Frames(1);
      return !events.empty();
    }));
    EXPECT_EQ(events, std::vector<ShopEventType>{ShopEventType::CratePurchased});
    auto after = sync();
    ASSERT_TRUE(after);
    EXPECT_EQ(b.m.profile.Gems.Get(), after->Gems);
    EXPECT_TRUE(b.m.views.IsShown(ViewType::Popup_OpenRewardContainerPopup));
    // The trove flies to the Land tab.
    EXPECT_EQ(Torvane::Quarn::View::Utils::AnimationHelper::PlayingSequences().size(), 10u);
    Shop::ShopScreenAnimationsController::AbortAllAnimations();
    b.m.views.Hide(ViewType::Popup_OpenRewardContainerPopup);
    b.m.Frames(1);

    events.clear();
    b.PressIn(s, s.currencyItemsListView, ViewAt(s.currencyItemsListView, 0).itemButton);
    auto* popup = b.m.Shown<Torvane::Quarn::View::Popups::ShopCurrencyPurchasePopupView>();
    ASSERT_NE(popup, nullptr);
    b.m.Press(popup->purchaseButton);
    ASSERT_TRUE(client.threads.PumpUntil([&] {
      b.m.Frames(1);
      return !events.empty();
    }));
    EXPECT_EQ(events, std::vector<ShopEventType>{ShopEventType::GoldBarsPurchased});
    EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_ShopCurrencyPurchasePopup));
    const auto bought = sync();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->Gold, after->Gold + 500);
    EXPECT_EQ(bought->Gems, after->Gems - 50);
    EXPECT_EQ(b.m.profile.Gold.Get(), bought->Gold);
    EXPECT_EQ(b.m.profile.Gems.Get(), bought->Gems);
    EXPECT_TRUE(b.Toasted().empty());
    Shop::ShopScreenAnimationsController::AbortAllAnimations();
    popups = {};
    Torvane::Quarn::View::Popups::PopupContext::InstallProfile(nullptr);
  }
  fs::remove_all(dir);
}

// The shipped settings, with the deck over the bench's profile and the popups' view of both.
struct ShippedShop {
  explicit ShippedShop(ShopBench& b) : bench(b) {
    presets.Load();
    deck.presets = &presets;
    deck.profile = &b.m.profile;
    b.m.services.Presets = &presets;
    b.m.services.Deck = &deck;
    Torvane::Quarn::View::Popups::PopupContext::InstallMeta(nullptr, &presets);
    Torvane::Quarn::View::Popups::PopupContext::InstallProfile(&b.m.profile);
  }
  ~ShippedShop() {
    // The pages bound to the deck go first.
    bench.m.views.GetViewManager().HideAll();
    Torvane::Quarn::View::Popups::PopupContext::InstallMeta(nullptr, nullptr);
    Torvane::Quarn::View::Popups::PopupContext::InstallProfile(nullptr);
  }
  ShopBench& bench;
  Torvane::Core::Adapters::PresetsHolder presets;
  Torvane::Core::Adapters::DeckAdapter deck;
};

// The amounts of a trove's content lines, with whether each line has its icon.
std::vector<std::string> ContentLines(const Shop::ShopCrateItemView& crate) {
  std::vector<std::string> lines;
  for (const auto* line : crate.resourcesContentContainer->Children()) {
    const auto* amount = line->Object().GetComponentInChildren<Torvane::Platform::UI::Label>();
    const auto* icon = line->Find("Icon")->Object().GetComponent<Torvane::Platform::UI::Image>();
    lines.push_back((amount != nullptr ? amount->Text() : "?") + (icon != nullptr && icon->GetSprite() ? "" : " (no icon)"));
  }
  return lines;
}

// A trove announces the least of what its settings promise at the player's rank: legendary,
// epic and rare shards, all shards, gold, each only when above 0; a rebinding replaces the lines.
TEST(ShopItems, ATroveAnnouncesItsLeastContentsAtThePlayersRank) {
  struct Case {
    const char* what;
    CrateTypeEnum type;
    std::int32_t elo;
    std::vector<std::string> lines;
  };
  ShopBench b;
  ShippedShop shipped(b);
  auto& s = b.Show();
  for (const Case& c : std::vector<Case>{{"super trove, first rank", CrateTypeEnum::SuperTrove, 0, {"1", "2", "12", "24"}},
                                         {"super trove, second rank", CrateTypeEnum::SuperTrove, 150, {"1", "2", "14", "28"}},
                                         {"epic trove", CrateTypeEnum::EpicTrove, 0, {"1", "4", "24", "48"}},
                                         {"a crate without settings", CrateTypeEnum::None, 0, {}}}) {
    SCOPED_TRACE(c.what);
    b.m.profile.EloRating.Set(c.elo);
    auto crate = std::make_shared<Settings::CratesShopSettingsItem>();
    crate->Id = c.type;
    b.shop.Crates.Clear();
    b.shop.Crates.Add(crate);
    b.m.Frames(1);
    EXPECT_EQ(ContentLines(ViewAt(s.crateItemsListView, 0)), c.lines);
  }
}

// A deal of a unit's shards shows the unit's card (its tier's frame, its class, "x" and the
// shards); any other deal its reward's picture, title and count. The troves show their
// contents over the shipped settings.
TEST(ShopItems, ADealOfShardsShowsTheUnitsCardAndStoredFrame) {
  ShopBench b;
  b.shop.DailyDeals[1]->Reward->Gold = 0;
  b.shop.DailyDeals[1]->Reward->UnitShards = {UnitTypeEnum::Archer, UnitTypeEnum::Archer, UnitTypeEnum::Archer};
  ShippedShop shipped(b);
  auto& s = b.Show();
  auto& shards = ViewAt(s.dailyDealItemsListView, 1);
  EXPECT_TRUE(Active(shards.unitItemContainer));
  EXPECT_FALSE(Active(shards.notUnitItemContainer));
  EXPECT_EQ(shards.unitShardsNumber->Text(), "x3");
  EXPECT_TRUE(shards.unitIcon->GetSprite());
  EXPECT_EQ(shards.unitCardFrame->GetSprite(), b.icons->GetUnitCardFrameByTier(shipped.deck.GetUnitTier(UnitTypeEnum::Archer)));
  EXPECT_TRUE(shards.unitClassIcon->GetSprite());
  auto& gold = ViewAt(s.dailyDealItemsListView, 0);
  EXPECT_FALSE(Active(gold.unitItemContainer));
  EXPECT_TRUE(Active(gold.notUnitItemContainer));
  EXPECT_EQ(gold.countLabel->Text(), "x300");
  // The deal with its unit card, then the troves with their contents.
  b.m.Frames(2);
  b.m.ExpectMatchesStored("shop-page-contents");
  s.ScrollTo(std::fabs(s.crateItemsListView->Object().GetTransform().LocalPosition().y));
  b.m.Frames(2);
  b.m.ExpectMatchesStored("shop-page-troves");
}

// An in-app pack through the stand-in store of the real meta server: before the store is ready a
// turning sign stands for the price and a press only says it failed; once ready, the store's
// price shows, and a press opens the payment, the store's dialog confirms it, and the server
// grants the gems, which the profile takes.
TEST(ShopIAPItem, APackBoughtThroughTheStandInStoreIsGrantedByTheServer) {
  namespace fs = std::filesystem;
  using Torvane::Core::View::ViewType;
  const fs::path dir = Torvane::MetaTests::TempFolder("shop-iap");
  const std::string keyFile = (dir / "store.key").string();
  std::ofstream(keyFile) << std::string(48, 'k') << "\n";
  fs::permissions(keyFile, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  std::ofstream(dir / "prices.txt") << "gems_small 99\n";
  {
    Torvane::MetaTests::ServerProcess process(dir / "data", {"--store-key-file", keyFile, "--store-prices", (dir / "prices.txt").string()});
    Torvane::MetaTests::TestClient client(process.Url());
    ASSERT_TRUE(client.SignIn());
    ShopBench b;
    ShippedShop shipped(b);
    Torvane::Core::TaskApi tasks;
    Torvane::Api::PurchaseApi purchases;
    Torvane::Api::Store::MetaStore store(client.api, &b.m.views, dir / "store-pending.txt", "en");
    Torvane::Core::Adapters::PurchaseAdapter payments;
    purchases.taskApi = &tasks;
    payments.presets = &shipped.presets;
    payments.purchaseApi = &purchases;
    payments.profile = &b.m.profile;
    payments.metaServerApi = &client.api;
    payments.views = &b.m.views;
    b.m.services.Purchases = &payments;
    auto pump = [&](const std::function<bool()>& done) {
      return client.threads.PumpUntil([&] {
        tasks.Update();
        b.m.Frames(1);
        return done();
      });
    };
    auto& s = b.Show();
    // The pack stands in the currencies' row, where the bench can press it.
    auto& row = s.currencyItemsListView->Object().GetTransform().Find("Items")->Object();
    auto& copy = ::Common::Quarn::Generic::ItemTemplates().Instantiate("Templates/UI/Menu/Shop/ShopIAPItem", &row.GetTransform());
    auto* pack = copy.GetComponent<Shop::ShopIAPItemView>();
    ASSERT_NE(pack, nullptr);
    pack->Bind(std::const_pointer_cast<Settings::IAPShopSettingsItem>(*shipped.presets.ShopSettings.Get()->Iap->Items.Find("gems_small")));
    b.m.Frames(2);
    EXPECT_TRUE(Active(pack->loadingSign));
    EXPECT_FALSE(Active(pack->priceLabel));
    EXPECT_EQ(pack->bonusLabel->Text(), "Bonus 10");
    b.PressIn(s, s.currencyItemsListView, pack->itemButton);
    EXPECT_EQ(b.Toasted(), std::vector<std::int32_t>{Key("TXT_FAILED")});

    payments.Start();
    purchases.ConnectStore(&store);
    ASSERT_TRUE(pump([&] { return purchases.IsInitialized(); }));
    EXPECT_FALSE(Active(pack->loadingSign));
    EXPECT_EQ(pack->priceLabel->Text(), "$0.99");
    b.m.ExpectMatchesStored("shop-iap-pack");

    namespace W = Torvane::Api::Wire;
    auto sync = client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>());
    ASSERT_TRUE(sync.reply);
    b.m.profile.Sync(sync.reply->MetaData);
    const auto before = b.m.profile.Gems.Get();
    b.PressIn(s, s.currencyItemsListView, pack->itemButton);
    EXPECT_TRUE(b.m.views.IsShown(ViewType::Popup_PaymentProcessingPopup));
    using Dialog = ::Common::Quarn::Generic::InfoPopupView;
    ASSERT_TRUE(pump([&] { return b.m.Shown<Dialog>() != nullptr; }));
    auto& buttons = b.m.Shown<Dialog>()->Buttons->Views();
    ASSERT_EQ(buttons.size(), 2u);
    b.m.Press(buttons[0].second->Button);  // Buy
    auto* payment = b.m.Shown<Torvane::Quarn::View::Popups::PaymentProcessingPopupView>();
    ASSERT_NE(payment, nullptr);
    ASSERT_TRUE(pump([&] { return payment->resultText->Object().ActiveInHierarchy(); }));
    EXPECT_EQ(payment->resultText->Text(), Torvane::Quarn::View::Popups::PaymentProcessingPopupView::SuccessText());
    EXPECT_EQ(b.m.profile.Gems.Get(), before + 110) << "the pack's 100 gems and its bonus of 10";
    EXPECT_TRUE(store.PendingPurchases().empty());
    b.m.Press(payment->okButton);
    EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_PaymentProcessingPopup));
    b.m.views.GetViewManager().HideAll();  // before the store and the adapter go
  }
  fs::remove_all(dir);
}

TEST(ShopScreen, StoredFrame) {
  ShopBench b;
  b.Show();
  b.m.Frames(2);
  b.m.ExpectMatchesStored("shop-page");
}

}  // namespace
}  // namespace MenusTests
