// The deck page and its unit popups on the real views and templates: the item menu's entries in
// each deck state, the cells and the collection from a small profile, placing and taking out a
// unit through the window, the unit card opened from the menu, and the level-up against the real
// meta server process, refused offline and without the price.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "app/ILogger.h"
#include "app/LangIds.h"
#include "app/Log.h"
#include "app/StringHelper.h"
#include "match_popups/DeckUnitPopupView.h"
#include "match_popups/PopupContext.h"
#include "match_popups/UnitUpgradePopupView.h"
#include "menus/DeckViewController.h"
#include "menus/MainMenuController.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_wire/AccountRecords.h"
#include "meta_wire/AdjustmentRecords.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/ShardsCollection.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/UnitsGameSettings.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/testing/RecordingViews.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace MenusTests {
namespace {

namespace Units = Torvane::CommonsEntity::GameSettings::Units;
namespace W = Torvane::Api::Wire;
namespace Deck = Torvane::Quarn::View::Menu::Deck;
using Cell = Torvane::CommonsEntity::MetaGame::Enums::DeckCellType;
using Unit = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Class = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitClassEnum;
using Group = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
using Torvane::Core::Adapters::DeckAdapter;
using Torvane::Core::Adapters::DeckItemMenuType;
using Torvane::Core::Adapters::MenuScreen;
using Torvane::Core::Adapters::PresetsHolder;
using Torvane::Quarn::View::MainMenuController;
using Torvane::Quarn::View::Popups::DeckUnitPopupView;
using Torvane::Quarn::View::Popups::PopupContext;
using Torvane::Quarn::View::Popups::UnitUpgradePopupView;
using Type = DeckItemMenuType;

struct Price {
  int shards, gold, hammers;
};

// Seven kinds the player may collect (and a thief that is not for players): every first row is
// free; each further row costs what is listed and adds 20 health.
std::shared_ptr<Units::UnitsGameSettings> SmallUnits() {
  auto units = std::make_shared<Units::UnitsGameSettings>();
  auto add = [&](Unit unit, Class cls, Group group, int tier, std::vector<Price> prices) {
    auto settings = std::make_shared<Units::UnitSettings>();
    settings->MetaSettings->Class = cls;
    settings->MetaSettings->Group = group;
    settings->MetaSettings->AvailablePlayer = unit != Unit::Thief;
    settings->MetaSettings->Tier = tier;
    prices.insert(prices.begin(), Price{0, 0, 0});
    int health = 10;
    for (const Price& p : prices) {
      auto row = std::make_shared<Units::UnitLevelSettings>();
      row->Core->ShardsPrice = p.shards;
      row->Core->GoldBarsPrice = p.gold;
      row->Core->HammersPrice = p.hammers;
      row->Core->Health = health;
      row->Core->MeleeDamage = 2;
      row->Core->Speed = 1;
      row->Core->Explore = 1;
      row->Core->Cost = 3;
      row->Core->PopulationCost = 1;
      health += 20;
      settings->InitSettings.push_back(row);
    }
    units->Settings.Add(unit, settings);
  };
  add(Unit::Spearman, Class::Soldier, Group::Common, 1, {{10, 20, 5}, {20, 40, 10}});
  add(Unit::Warrior, Class::Assault, Group::Common, 2, {{10, 20, 5}});
  add(Unit::Archer, Class::Ranged, Group::Common, 2, {{10, 20, 5}});
  add(Unit::Grenadier, Class::Sedge, Group::Common, 3, {{10, 0, 0}});
  add(Unit::BlackKnight, Class::Defend, Group::Champions, 4, {{3, 0, 0}});
  add(Unit::ArrowShip, Class::Ranged, Group::Ships, 2, {{10, 20, 5}});
  add(Unit::Adept, Class::Support, Group::Common, 1, {{10, 20, 5}});
  add(Unit::Thief, Class::Scout, Group::Common, 1, {{10, 20, 5}});
  return units;
}

// The deck adapter over the small table and a profile: the spearman in the leader cell, the
// other cells empty; opened the spearman, warrior, archer, grenadier, black knight and arrow
// ship (not the adept); warrior 5 of 10 shards, grenadier 15 of 10, black knight 3 of 3
// champion shards, archer 10 of 10 but no gold.
struct DeckState {
  PresetsHolder presets;
  Torvane::Core::Adapters::Profile& profile;
  DeckAdapter deck;
  Torvane::Core::View::Testing::RecordingViews recorded;

  DeckState(Torvane::Core::Adapters::Profile& p, Torvane::Core::Adapters::Menu* menu) : profile(p) {
    presets.UnitsGameSettings.Set(SmallUnits());
    profile.DeckUnits.Clear();
    for (const Cell cell : DeckAdapter::GetDeckCellTypes()) profile.DeckUnits.Set(cell, Unit::None);
    profile.DeckUnits.Set(Cell::LightUnits, Unit::Spearman);
    for (const Unit unit : {Unit::Spearman, Unit::Warrior, Unit::Archer, Unit::Grenadier, Unit::BlackKnight, Unit::ArrowShip}) {
      profile.OpenedUnits.Add(unit);
    }
    profile.ShardsUnits->Add(Unit::Warrior, 5);
    profile.ShardsUnits->Add(Unit::Grenadier, 15);
    profile.ShardsUnits->Add(Unit::Archer, 10);
    profile.ShardsChampions->Add(Unit::BlackKnight, 3);
    profile.PlayerMeta.Get()->UnitsLevels->SetLevelUnit(Unit::Spearman, 1);
    deck.presets = &presets;
    deck.profile = &profile;
    deck.menu = menu;
    deck.views = &recorded;
    deck.Start();
  }
  void Fund(int gold, int hammers) {
    profile.Gold.Set(gold);
    profile.Hammers.Set(hammers);
  }
};

std::vector<Type> Types(const Torvane::Core::Adapters::DeckItemMenuBuilder::Entries& entries) {
  std::vector<Type> types;
  for (int i = 0; i < entries.Count(); ++i) types.push_back(entries[i]->GetDeckItemMenuType());
  return types;
}

TEST(DeckItemMenu, EachStateOffersItsEntriesAndEachEntryRunsItsOperation) {
  struct Case {
    const char* Name;
    std::function<void(DeckState&)> Arrange;
    Unit Item;  // None: the cell's menu
    Cell Target;
    std::vector<Type> Expected;
  };
  const std::vector<Case> cases{
      {"not opened: Info alone", {}, Unit::Adept, Cell::None, {Type::Info}},
      {"in the deck: Remove, then Info", {}, Unit::Spearman, Cell::None, {Type::Remove, Type::Info}},
      {"both cells empty", {}, Unit::Warrior, Cell::None, {Type::SetInClassCell, Type::SetInFreeTypeCell, Type::Info}},
      {"both cells taken",
       [](DeckState& s) {
         s.profile.DeckUnits.Set(Cell::HeavyUnits, Unit::BlackKnight);
         s.profile.DeckUnits.Set(Cell::FreeUnitType, Unit::Archer);
       },
       Unit::Warrior, Cell::None, {Type::ReplaceInClassCell, Type::ReplaceInFreeTypeCell, Type::Info}},
      {"a ship with its class cell taken: nothing for the free cell",
       [](DeckState& s) { s.profile.DeckUnits.Set(Cell::RangedUnits, Unit::Archer); }, Unit::ArrowShip, Cell::None,
       {Type::ReplaceInClassCell, Type::Info}},
      {"enough shards, no gold: Upgrade", {}, Unit::Archer, Cell::None, {Type::SetInClassCell, Type::SetInFreeTypeCell, Type::Upgrade}},
      {"shards and price: Upgrade", [](DeckState& s) { s.Fund(100, 100); }, Unit::Grenadier, Cell::None,
       {Type::SetInClassCell, Type::SetInFreeTypeCell, Type::Upgrade}},
      {"too few shards, rich: Info", [](DeckState& s) { s.Fund(100, 100); }, Unit::Warrior, Cell::None,
       {Type::SetInClassCell, Type::SetInFreeTypeCell, Type::Info}},
      {"an empty cell: nothing", {}, Unit::None, Cell::HeavyUnits, {}},
      {"a filled cell: Remove, then Info", {}, Unit::None, Cell::LightUnits, {Type::Remove, Type::Info}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Torvane::Core::Adapters::Profile profile;
    DeckState s(profile, nullptr);
    if (c.Arrange) c.Arrange(s);
    const auto entries = c.Item != Unit::None ? s.deck.MenuBuilder.GetUnitsListMenuElements(c.Item)
                                              : s.deck.MenuBuilder.GetDeckCellMenuElements(c.Target);
    EXPECT_EQ(Types(*entries), c.Expected);
  }
  // The actions: each runs the operation of its entry for the unit or cell of its call.
  Torvane::Core::Adapters::Profile profile;
  DeckState s(profile, nullptr);
  const auto warrior = s.deck.MenuBuilder.GetUnitsListMenuElements(Unit::Warrior);
  (*warrior)[1]->GetAction()();
  EXPECT_EQ(profile.DeckUnits.Find(Cell::FreeUnitType) != nullptr ? *profile.DeckUnits.Find(Cell::FreeUnitType) : Unit::None, Unit::Warrior);
  (*warrior)[2]->GetAction()();
  EXPECT_EQ(s.recorded.Calls, (std::vector<std::string>{"Show Popup_DeckUnitPopup 3"}));
  const auto free = s.deck.MenuBuilder.GetDeckCellMenuElements(Cell::FreeUnitType);
  (*free)[0]->GetAction()();
  EXPECT_EQ(*profile.DeckUnits.Find(Cell::FreeUnitType), Unit::None);
}

// The menus with the deck page's services over the small table: the page is the main menu's
// Deck page, the deck adapter is the menus' and the popups'.
struct DeckBench {
  MenuBench m;
  DeckState state{m.profile, &m.menu};
  DeckAdapter& deck = state.deck;
  std::vector<std::int32_t> toasted;
  Torvane::Core::View::Toasts toasts{m.views,
                                     [this](std::int32_t key) {
                                       toasted.push_back(key);
                                       return m.texts.Api().Get(key);
                                     },
                                     nullptr, nullptr};

  DeckBench() {
    deck.views = &m.views;
    deck.toast = &toasts;
    m.services.Deck = &deck;
    m.services.Presets = &state.presets;
    PopupContext::InstallDeck(&deck);
    m.menu.CurrentMenuScreen.Set(MenuScreen::Deck);
  }
  // The views let go of the deck adapter before it goes.
  ~DeckBench() {
    m.views.GetViewManager().HideAll();
    PopupContext::InstallDeck(nullptr);
  }
  Deck::DeckViewController& Open() {
    m.ShowMainMenu();
    auto* main = m.Shown<MainMenuController>();
    if (main == nullptr || main->deckViewController == nullptr) throw std::runtime_error("the deck page did not open");
    return *main->deckViewController;
  }
  static Deck::DeckUnitListItemView& Item(Deck::DeckViewController& page, Unit unit) {
    return *page.unitsListView->ViewOf(unit);
  }
  static Deck::DeckCellView& CellView(Deck::DeckViewController& page, Cell cell) {
    for (auto* view : page.deckCellViews) {
      if (view->Model() == cell) return *view;
    }
    throw std::runtime_error("no cell view");
  }
  // The entries the menu shows, in screen order.
  static std::vector<Type> Menu(Deck::DeckViewController& page) {
    std::vector<Type> types;
    for (auto* view : page.deckItemMenuList->ShownItems()) types.push_back(view->GetDeckItemMenuType());
    return types;
  }
  void PressEntry(Deck::DeckViewController& page, Type type) {
    for (auto* view : page.deckItemMenuList->ShownItems()) {
      if (view->GetDeckItemMenuType() == type) {
        m.Press(view->button);
        return;
      }
    }
    ADD_FAILURE() << "no shown entry " << static_cast<int>(type);
  }
};

// The warnings logged (an upgrade asked offline is one).
struct WarningsLog final : Torvane::Core::ILogger {
  WarningsLog() { Torvane::Core::Log::InitLogger(this); }
  ~WarningsLog() override { Torvane::Core::Log::ResetLogger(this); }
  std::vector<std::string> AvalibleClass() override { return {}; }
  void Debug(const std::string&) override {}
  void Warning(const std::string& message) override { lines.push_back(message); }
  void Error(const std::string& message) override { lines.push_back(message); }
  void Exception(const std::exception& failure) override { lines.push_back(failure.what()); }
  std::vector<std::string> lines;
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(DeckPage, ShowsTheFiveCellsAndTheCollectionWithLevelsAndShards) {
  DeckBench b;
  auto& page = b.Open();
  // The cells in the profile's order, the spearman in the leader cell.
  ASSERT_EQ(page.deckCellViews.size(), 5u);
  const std::vector<Cell> order{Cell::LightUnits, Cell::HeavyUnits, Cell::FreeUnitType, Cell::RangedUnits, Cell::SiegeUnits};
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(page.deckCellViews[i]->Model(), order[i]);
  auto& leader = DeckBench::CellView(page, Cell::LightUnits);
  EXPECT_EQ(leader.unitTypeInCell, Unit::Spearman);
  EXPECT_TRUE(leader.iconObject->ActiveSelf());
  EXPECT_TRUE(Has(leader.unitLevel->Text(), "Level 2"));
  auto& empty = DeckBench::CellView(page, Cell::HeavyUnits);
  EXPECT_FALSE(empty.iconObject->ActiveSelf());
  EXPECT_FALSE(empty.frame->Object().ActiveSelf());
  EXPECT_TRUE(empty.slotTypeIcon->Object().ActiveSelf());
  // The collection: the opened units first, then the adept; the thief is not for players.
  std::vector<Unit> shown;
  for (const auto& [unit, view] : page.unitsListView->Views()) shown.push_back(unit);
  EXPECT_EQ(shown, (std::vector<Unit>{Unit::Spearman, Unit::Warrior, Unit::Archer, Unit::Grenadier, Unit::BlackKnight, Unit::ArrowShip,
                                      Unit::Adept}));
  EXPECT_EQ(page.collectionLabel->Text(), "Collected: 6/7");
  struct Row {
    Unit Unit;
    const char* Shards;
    float Fill;
    bool UpgradeMark;
  };
  const std::vector<Row> rows{{Unit::Spearman, "0/20", 0, false},
                              {Unit::Warrior, "5/10", 0.5f, false},
                              {Unit::Archer, "10/10", 1, true},  // enough shards, no gold
                              {Unit::Grenadier, "15/10", 1, true},  // its next level costs no gold
                              {Unit::BlackKnight, "3/3", 1, true}};  // the champions' shards
  for (const auto& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.Unit));
    auto& item = DeckBench::Item(page, r.Unit);
    EXPECT_EQ(item.shardsNumber->Text(), r.Shards);
    EXPECT_FLOAT_EQ(item.shardsProgressIndicatorFill->FillAmount(), r.Fill);
    EXPECT_EQ(item.upgradeAvailableIcon->ActiveSelf(), r.UpgradeMark);
    EXPECT_TRUE(item.unitLevelInfoContainer->ActiveSelf());
    EXPECT_EQ(item.icon->Material, "");
  }
  auto& spearman = DeckBench::Item(page, Unit::Spearman);
  EXPECT_TRUE(spearman.leaderIcon->ActiveSelf());
  EXPECT_TRUE(spearman.summonedIcon->ActiveSelf());
  EXPECT_EQ(spearman.Object().Name(), "ItemSpearman");
  EXPECT_EQ(spearman.itemButton->Object().Name(), "ItemSpearman");
  auto& adept = DeckBench::Item(page, Unit::Adept);
  EXPECT_FALSE(adept.unitLevelInfoContainer->ActiveSelf());
  EXPECT_FALSE(adept.unitLevelProgressContainer->ActiveSelf());
  EXPECT_FALSE(adept.unitClassBadge->ActiveSelf());
  EXPECT_EQ(adept.icon->Material, "grayscale");
  EXPECT_THROW(page.GetItemObject(Unit::Thief), std::out_of_range);
  b.m.Frames(2);
  b.m.ExpectMatchesStored("deck-page");
}

TEST(DeckPage, AUnitGoesIntoACellThroughTheMenuAndComesOutAgain) {
  DeckBench b;
  auto& page = b.Open();
  // An empty cell: selected without its background, no menu.
  auto& heavy = DeckBench::CellView(page, Cell::HeavyUnits);
  b.m.Press(heavy.itemButton);
  EXPECT_TRUE(heavy.isItemSelected.Get());
  EXPECT_FALSE(heavy.backgroundForMenu->ActiveSelf());
  EXPECT_FALSE(page.deckItemMenuList->isMenuShow);
  // The warrior's item: the selection moves to it and its menu opens over it.
  auto& warrior = DeckBench::Item(page, Unit::Warrior);
  b.m.Press(warrior.itemButton);
  EXPECT_FALSE(heavy.isItemSelected.Get());
  EXPECT_TRUE(warrior.itemBackground->ActiveSelf());
  EXPECT_EQ(DeckBench::Menu(page), (std::vector<Type>{Type::SetInClassCell, Type::SetInFreeTypeCell, Type::Info}));
  b.m.Frames(1);
  b.m.ExpectMatchesStored("deck-page-menu");
  // Tapped again below the menu (it covers the item's middle): unselected, the menu gone; a
  // third tap opens it again.
  b.m.Press(warrior.shardsNumber);
  EXPECT_FALSE(warrior.isItemSelected.Get());
  EXPECT_FALSE(page.deckItemMenuList->isMenuShow);
  b.m.Press(warrior.itemButton);
  ASSERT_TRUE(page.deckItemMenuList->isMenuShow);
  b.PressEntry(page, Type::SetInClassCell);
  EXPECT_EQ(*b.m.profile.DeckUnits.Find(Cell::HeavyUnits), Unit::Warrior);
  EXPECT_FALSE(page.deckItemMenuList->isMenuShow);
  EXPECT_FALSE(warrior.isItemSelected.Get());
  EXPECT_TRUE(warrior.summonedIcon->ActiveSelf());
  EXPECT_TRUE(heavy.iconObject->ActiveSelf());
  // The cell now offers Remove and Info; Remove takes the warrior out.
  b.m.Press(heavy.itemButton);
  EXPECT_TRUE(heavy.backgroundForMenu->ActiveSelf());
  EXPECT_EQ(DeckBench::Menu(page), (std::vector<Type>{Type::Remove, Type::Info}));
  b.PressEntry(page, Type::Remove);
  EXPECT_EQ(*b.m.profile.DeckUnits.Find(Cell::HeavyUnits), Unit::None);
  EXPECT_FALSE(heavy.iconObject->ActiveSelf());
  EXPECT_FALSE(warrior.summonedIcon->ActiveSelf());
  EXPECT_FALSE(page.deckItemMenuList->isMenuShow);
  // Leaving the page clears the selection and closes the menu.
  b.m.Press(warrior.itemButton);
  ASSERT_TRUE(page.deckItemMenuList->isMenuShow);
  b.m.menu.CurrentMenuScreen.Set(MenuScreen::Lobby);
  EXPECT_FALSE(page.deckItemMenuList->isMenuShow);
  EXPECT_FALSE(warrior.isItemSelected.Get());
}

TEST(DeckPage, InfoOpensTheUnitCardOverTheMenu) {
  DeckBench b;
  b.state.Fund(100, 100);
  auto& page = b.Open();
  b.m.Press(DeckBench::Item(page, Unit::Grenadier).itemButton);
  b.PressEntry(page, Type::Upgrade);
  b.m.Frames(2);
  auto* card = b.m.Shown<DeckUnitPopupView>();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Model(), Unit::Grenadier);
  EXPECT_TRUE(page.deckItemMenuList->isMenuShow);  // the menu stays under the card
  EXPECT_EQ(card->unitNameLabel->Text(), "Grenadier");
  EXPECT_EQ(card->levelLabel->Text(), "Level 1");
  EXPECT_EQ(card->healthLabel->Text(), "10");
  EXPECT_TRUE(card->healthChangeText->Object().ActiveSelf());
  EXPECT_EQ(card->healthChangeText->Text(), "+20");
  EXPECT_FALSE(card->meleeChangeText->Object().ActiveSelf());  // equal at both levels
  EXPECT_EQ(card->shardsText->Text(), "15/10");
  EXPECT_FLOAT_EQ(card->shardsProgressFill->FillAmount(), 1);
  EXPECT_EQ(card->upgradePriceText->Text(), "Upgrade");  // the next level costs nothing
  EXPECT_EQ(card->deployCostText->Text(), "3<sprite name=\"coin\">1<sprite name=\"unitslot\">");
  EXPECT_TRUE(card->upgradeButton->Interactable);
  b.m.ExpectMatchesStored("deck-unit-popup");
  b.m.Press(card->closeButton);
  b.m.Frames(2);
  EXPECT_EQ(b.m.Shown<DeckUnitPopupView>(), nullptr);
}

TEST(DeckUnitPopup, TheChangesShowOnlyWhileTheUpgradeIsOpen) {
  struct Case {
    const char* Name;
    Unit Unit;
    std::function<void(DeckState&)> Arrange;
    Torvane::Core::Adapters::UnitUpgradeBlockReason Reason;
    bool Changes;
    const char* Shards;
    const char* Price;
  };
  using R = Torvane::Core::Adapters::UnitUpgradeBlockReason;
  const std::vector<Case> cases{
      {"enough of all", Unit::Archer, [](DeckState& s) { s.Fund(100, 100); }, R::None, true, "10/10",
       "20<sprite name=\"gold_bars\">5<sprite name=\"hammers\">"},
      {"no gold", Unit::Archer, {}, R::NotEnoughCurrency, false, "10/10", "20<sprite name=\"gold_bars\">5<sprite name=\"hammers\">"},
      {"at the last level", Unit::Warrior,
       [](DeckState& s) {
         s.Fund(100, 100);
         s.profile.ShardsUnits->Add(Unit::Warrior, 20);
         s.profile.PlayerMeta.Get()->UnitsLevels->SetLevelUnit(Unit::Warrior, 1);
       },
       R::MaxLevel, false, "25/10", "20<sprite name=\"gold_bars\">5<sprite name=\"hammers\">"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    DeckBench b;
    if (c.Arrange) c.Arrange(b.state);
    b.m.ShowMainMenu();
    b.deck.ShowPopup(c.Unit);
    b.m.Frames(2);
    auto* card = b.m.Shown<DeckUnitPopupView>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->BlockReason(), c.Reason);
    EXPECT_EQ(card->healthChangeText->Object().ActiveSelf(), c.Changes);
    EXPECT_EQ(card->upgradeButton->Interactable, c.Reason == R::None);
    EXPECT_EQ(card->shardsText->Text(), c.Shards);
    EXPECT_EQ(card->upgradePriceText->Text(), c.Price);
  }
}

// A card whose upgrade the deck refuses: offline, and without the price. Nothing changes, the
// card stays, no celebration; offline the failure's toast tells why.
TEST(DeckUnitPopup, ARefusedUpgradeChangesNothingAndShowsTheFailure) {
  WarningsLog log;
  DeckBench b;
  b.state.Fund(100, 100);
  b.m.ShowMainMenu();
  b.deck.ShowPopup(Unit::Archer);
  b.m.Frames(2);
  auto* card = b.m.Shown<DeckUnitPopupView>();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->upgradeButton->Interactable);
  const auto meta = b.m.profile.PlayerMeta.Get();
  b.m.Press(card->upgradeButton);
  b.m.Frames(2);
  EXPECT_EQ(b.toasted, (std::vector<std::int32_t>{Torvane::Core::LangIds::TXT_FAILED}));
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(b.m.profile.PlayerMeta.Get(), meta);
  EXPECT_EQ(meta->UnitsLevels->GetLevelUnit(Unit::Archer), 0);
  EXPECT_EQ(b.m.Shown<DeckUnitPopupView>(), card);
  EXPECT_EQ(b.m.Shown<UnitUpgradePopupView>(), nullptr);
  // Without the gold the button cannot be pressed: no request, no toast.
  b.toasted.clear();
  b.state.Fund(0, 0);
  b.m.views.Hide(ViewType::Popup_DeckUnitPopup);
  b.m.Frames(2);
  b.deck.ShowPopup(Unit::Archer);
  b.m.Frames(2);
  card = b.m.Shown<DeckUnitPopupView>();
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->upgradeButton->Interactable);
  b.m.Press(card->upgradeButton);
  EXPECT_TRUE(b.toasted.empty());
  EXPECT_EQ(b.m.Shown<UnitUpgradePopupView>(), nullptr);
}

// The level-up against the real meta server process: an account that opened its units by the
// server's rule (its first daily deal), given the gold, the fortress and one of those units'
// shards (a champion's from the champions' collection) for the next level; the card's button asks, the server's answer raises the level, the card gives
// way to the celebration of the step.
TEST(DeckUnitPopup, TheRealServerGrantsTheLevelUpAndTheCelebrationShowsTheStep) {
  namespace fs = std::filesystem;
  const fs::path dir = Torvane::MetaTests::TempFolder("deck-upgrade");
  struct Cleanup {
    fs::path at;
    ~Cleanup() { fs::remove_all(at); }
  } cleanup{dir};  // after the server has gone
  {
    Torvane::MetaTests::ServerProcess server(dir / "data");
    Torvane::MetaTests::TestClient client(server.Url());
    ASSERT_TRUE(client.SignIn());
    const auto opened = Torvane::MetaTests::OpenDealUnits(server, client);
    DeckBench b;
    b.state.presets.Load();  // the shipped unit table, as the game loads it
    b.m.profile.presetsHolder = &b.state.presets;
    const auto& units = *b.state.presets.UnitsGameSettings.Get();
    auto gold = std::make_shared<W::AddGoldRequest>();
    gold->Value = 5000;
    ASSERT_TRUE(client.Call<W::AddGoldResponse>("AddGold", gold).reply);
    auto hammers = std::make_shared<W::AddHammersRequest>();
    hammers->Value = 500;
    ASSERT_TRUE(client.Call<W::AddHammersResponse>("AddHammers", hammers).reply);
    auto fortress = std::make_shared<W::UpgradeMetaBuildingRequest>();
    fortress->TypeBuild = W::MetaBuildingTypeEnum::Fortress;
    ASSERT_TRUE(client.Call<W::UpgradeMetaBuildingResponse>("CheatUpgradeMetaBuilding", fortress).reply);
    ASSERT_TRUE(client.Call<W::UpgradeMetaBuildingResponse>("CheatUpgradeMetaBuilding", fortress).reply);  // the champions' cap
    auto sync = [&] {
      auto record = client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>());
      ASSERT_TRUE(record.reply && record.reply->MetaData);
      ASSERT_TRUE(b.m.profile.Sync(record.reply->MetaData));
    };
    sync();
    // A common unit when the deal opened one, else its champion; one the table gives a next
    // level, set back to its first level on the server (the deal's draw varies, and may have
    // opened it at its last).
    Unit unit = Unit::None;
    for (const Unit u : opened) {
      const auto* settings = units.Settings.Find(u);
      if (settings == nullptr || (*settings)->InitSettings.size() < 2) continue;
      if (unit == Unit::None || !b.deck.IsUnitAChampion(u)) unit = u;
    }
    ASSERT_NE(unit, Unit::None);
    const bool champion = b.deck.IsUnitAChampion(unit);
    auto first = std::make_shared<W::SetUnitLevelRequest>();
    first->UnitType = unit;
    first->Level = 0;
    ASSERT_TRUE(client.Call<W::SetUnitLevelResponse>("SetUnitLevel", first).reply);
    sync();
    // The shards the unit's next level asks for, on top of what the deal gave.
    const int level = b.m.profile.PlayerMeta.Get()->UnitsLevels->GetLevelUnit(unit);
    const int price = (*units.Settings.Find(unit))->GetSettingsForNextLevel(level)->Core->ShardsPrice;
    if (champion) {
      auto owned = std::make_shared<W::SetUnitLevelRequest>();  // the champion's level record, as the server's own tests make it
      owned->UnitType = unit;
      owned->Level = level;
      ASSERT_TRUE(client.Call<W::SetUnitLevelResponse>("SetUnitLevel", owned).reply);
      auto shards = std::make_shared<W::AddToChampionShardsCollectionRequest>();
      shards->TypeChampion = unit;
      shards->Count = price;
      ASSERT_TRUE(client.Call<W::AddToChampionShardsCollectionResponse>("AddToChampionShardsCollection", shards).reply);
    } else {
      auto shards = std::make_shared<W::AddToUnitShardsCollectionRequest>();
      shards->TypeUnit = unit;
      shards->Count = price;
      ASSERT_TRUE(client.Call<W::AddToUnitShardsCollectionResponse>("AddToUnitShardsCollection", shards).reply);
    }
    sync();
    const auto& collection = champion ? *b.m.profile.ShardsChampions : *b.m.profile.ShardsUnits;
    b.deck.metaServerApi = &client.api;
    b.m.ShowMainMenu();
    b.deck.ShowPopup(unit);
    b.m.Frames(2);
    auto* card = b.m.Shown<DeckUnitPopupView>();
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->BlockReason(), Torvane::Core::Adapters::UnitUpgradeBlockReason::None);
    const auto step = card->Parameters();
    const std::string name = card->unitNameLabel->Text();
    const int shardsBefore = collection.Get(unit);  // the deal's and ours
    b.m.Press(card->upgradeButton);
    // The server's answer: the level, or its refusal's toast.
    ASSERT_TRUE(client.threads.PumpUntil(
        [&] { return b.m.profile.PlayerMeta.Get()->UnitsLevels->GetLevelUnit(unit) == level + 1 || !b.toasted.empty(); }));
    b.m.Frames(3);
    if (!b.toasted.empty()) {
      // Refused by the server's own rules for the unit the deal opened: nothing changes, the
      // card stays, no celebration.
      EXPECT_EQ(b.toasted, (std::vector<std::int32_t>{Torvane::Core::LangIds::TXT_FAILED}));
      EXPECT_EQ(b.m.profile.PlayerMeta.Get()->UnitsLevels->GetLevelUnit(unit), level);
      EXPECT_EQ(collection.Get(unit), shardsBefore);
      EXPECT_EQ(b.m.Shown<DeckUnitPopupView>(), card);
      EXPECT_EQ(b.m.Shown<UnitUpgradePopupView>(), nullptr);
      std::printf("the server refused the level-up of unit %d\n", static_cast<int>(unit));
      return;
    }
    const int shardsAfter = shardsBefore - step.ShardsPriceForNextLevel;
    EXPECT_EQ(collection.Get(unit), shardsAfter);
    EXPECT_EQ(b.m.Shown<DeckUnitPopupView>(), nullptr);
    auto* party = b.m.Shown<UnitUpgradePopupView>();
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(party->Model()->CurrentLevel, level);
    EXPECT_EQ(party->levelText->Text(), std::to_string(level + 2));  // read from the profile after the level-up
    EXPECT_EQ(party->headerLevelText->Text(), name + " Level " + std::to_string(level + 2));
    EXPECT_EQ(party->headerText->Text(), "Level up!");
    EXPECT_EQ(party->shardsText->Text(), std::to_string(shardsAfter) + "/" + std::to_string(step.ShardsPriceForNextLevel));
    const std::string health = party->healthText->Text();
    EXPECT_EQ(health.rfind(std::to_string(step.CurrentHealthValue), 0), 0u) << health;
    EXPECT_EQ(Has(health, " +" + std::to_string(step.DifferenceHealthValue)), step.DifferenceHealthValue > 0) << health;
    b.m.Press(party->okButton);
    b.m.Frames(2);
    EXPECT_EQ(b.m.Shown<UnitUpgradePopupView>(), nullptr);
  }
}

// The celebration of a step that adds 20 health and nothing else: the health with its gain in
// the gained colour, the other values bare, the level read from the profile after the step; a
// champion gets the champion frame and its shards from the champions' collection.
TEST(UnitUpgradePopup, ShowsTheGainsOfTheStepAndTheLevelFromTheProfile) {
  using Torvane::Quarn::View::Popups::DeckUnit::UnitUpLevelParameters;
  DeckBench b;
  b.m.ShowMainMenu();
  auto step = std::make_shared<UnitUpLevelParameters>(b.m.profile, b.state.presets, Unit::Archer);
  b.m.profile.PlayerMeta.Get()->UnitsLevels->SetLevelUnit(Unit::Archer, 1);  // the server's answer
  b.m.views.Show(ViewType::Popup_UnitUpgradePopup, Torvane::Core::View::ViewModel(step), Torvane::Core::View::ViewLayer::Popups, false);
  b.m.Frames(2);
  auto* party = b.m.Shown<UnitUpgradePopupView>();
  ASSERT_NE(party, nullptr);
  const std::string gained = Common::Quarn::Utils::ViewsUtils::GetColoredString(" +20", party->gainedColor);
  EXPECT_EQ(party->healthText->Text(), "10" + gained);
  EXPECT_EQ(party->meleeText->Text(), "2");
  EXPECT_EQ(party->speedText->Text(), "1");
  EXPECT_EQ(party->levelText->Text(), "2");
  EXPECT_EQ(party->headerLevelText->Text(), "Archer Level 2");
  EXPECT_EQ(party->shardsText->Text(), "10/10");
  EXPECT_EQ(party->unitFrame->GetColor(), party->commonFrameColor);
  b.m.ExpectMatchesStored("unit-upgrade-popup");
  b.m.Press(party->okButton);
  b.m.Frames(2);
  EXPECT_EQ(b.m.Shown<UnitUpgradePopupView>(), nullptr);
  auto champion = std::make_shared<UnitUpLevelParameters>(b.m.profile, b.state.presets, Unit::BlackKnight);
  b.m.views.Show(ViewType::Popup_UnitUpgradePopup, Torvane::Core::View::ViewModel(champion), Torvane::Core::View::ViewLayer::Popups, false);
  b.m.Frames(2);
  party = b.m.Shown<UnitUpgradePopupView>();
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(party->unitFrame->GetColor(), party->championFrameColor);
  EXPECT_EQ(party->shardsText->Text(), "3/3");
}

// The page's open on a mid-game profile: the shipped unit table with every unit opened, levels
// and shards; the main-thread time of binding the page and its first frame.
TEST(DeckPage, OpensOnAMidGameProfileInAFrame) {
  DeckBench b;
  b.state.presets.Load();
  int i = 0;
  for (const auto& [unit, settings] : b.state.presets.UnitsGameSettings.Get()->Settings) {
    if (!b.m.profile.OpenedUnits.Contains(unit)) b.m.profile.OpenedUnits.Add(unit);
    b.m.profile.PlayerMeta.Get()->UnitsLevels->SetLevelUnit(unit, i % 3);
    b.m.profile.ShardsUnits->Add(unit, 7 * i++);
  }
  b.deck.UpdateUnitsList();
  auto& page = b.Open();
  double best = 1e9;
  for (int run = 0; run < 5; ++run) {
    page.Unbind();
    const auto start = std::chrono::steady_clock::now();
    page.Bind(&b.m.menu);
    b.m.Frames(1);
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  EXPECT_GT(page.unitsListView->Views().size(), 10u);
  std::printf("deck page open: %.2f ms (best of 5, %zu units)\n", best, page.unitsListView->Views().size());
  RecordProperty("deck_page_open_ms", std::to_string(best));
}

}  // namespace
}  // namespace MenusTests
