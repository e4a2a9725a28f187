// The deck adapter: the deck list, the cells and their edits, the upgrade checks over a small
// unit table, and the upgrade itself against the real meta server on loopback with two accounts.
#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "MetaAdapterTestSupport.h"
#include "app/LangIds.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "MetaServerHarness.h"
#include "platform/Resources.h"
#include "ui_toolkit/testing/RecordingViews.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {
namespace {

namespace Units = CommonsEntity::GameSettings::Units;
namespace W = Api::Wire;
using Cell = CommonsEntity::MetaGame::Enums::DeckCellType;
using Unit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Class = CommonsEntity::CoreGame::CoreGameEnums::UnitClassEnum;
using Group = CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
using Reason = UnitUpgradeBlockReason;

// The tables below fill this by position, so the field order is part of their meaning: {10, 20, 5}
// is 10 shards, 20 gold and 5 hammers.
struct Price {
  int shards, gold, hammers;
};

// Nine kinds in this order; every kind's first row is free, and each further row costs the
// shards, gold and hammers listed.
std::shared_ptr<Units::UnitsGameSettings> SmallUnits() {
  // The order of the add calls matters as well as their content, since the deck list tests expect
  // units in the order of this table.
  auto units = std::make_shared<Units::UnitsGameSettings>();
  auto add = [&](Unit unit, Class cls, Group group, bool forPlayer, std::vector<Price> prices) {
    auto settings = std::make_shared<Units::UnitSettings>();
    settings->MetaSettings->Class = cls;
    settings->MetaSettings->Group = group;
    settings->MetaSettings->AvailablePlayer = forPlayer;
    // The same tier for every kind, which is the 2 that GetUnitTier is expected to return.
    settings->MetaSettings->Tier = 2;
    // The free row shifts the listed prices by one, so row n is the price of reaching level n.
    // Spearman gets the rows 0/0/0, 10/20/5 and 20/40/10: at level 1 the next step costs 20/40/10,
    // and level 2 is the last.
    prices.insert(prices.begin(), Price{0, 0, 0});
    for (const Price& p : prices) {
      auto row = std::make_shared<Units::UnitLevelSettings>();
      row->Core->ShardsPrice = p.shards;
      row->Core->GoldBarsPrice = p.gold;
      row->Core->HammersPrice = p.hammers;
      settings->InitSettings.push_back(row);
    }
    units->Settings.Add(unit, settings);
  };
  add(Unit::Peasant, Class::Soldier, Group::Common, true, {{1, 1, 1}});
  add(Unit::Spearman, Class::Soldier, Group::Common, true, {{10, 20, 5}, {20, 40, 10}});
  add(Unit::Archer, Class::Ranged, Group::Common, true, {{10, 20, 5}});
  // The only kind with AvailablePlayer false. It appears in the deck list only when the profile
  // has it opened.
  add(Unit::Thief, Class::Scout, Group::Common, false, {{10, 20, 5}});
  add(Unit::Warrior, Class::Assault, Group::Common, true, {{10, 20, 5}});
  add(Unit::Grenadier, Class::Sedge, Group::Common, true, {{10, 20, 5}});
  add(Unit::Adept, Class::Support, Group::Common, true, {{10, 20, 5}});
  // The Champions group decides which shards pay: the 3 here are champion shards. Gold and hammers
  // are zero, so the champion cases below turn on shards alone.
  add(Unit::BlackKnight, Class::Defend, Group::Champions, true, {{3, 0, 0}});
  add(Unit::Boat, Class::Tank, Group::Ships, true, {{1, 1, 1}});
  return units;
}

// A deck adapter with hand-wired neighbours and no server client, for everything except a real
// upgrade. Tests fill the profile directly and read back the recorded events and views.
struct DeckBench {
  PresetsHolder presets;
  Profile profile;
  Menu menu;
  DeckAdapter deck;
  View::Testing::RecordingViews views;
  std::vector<std::pair<DeckEventType, std::any>> events;

  DeckBench() {
    presets.UnitsGameSettings.Set(SmallUnits());
    // Every cell exists from the start and holds None. An empty cell and a missing cell are
    // different things to the adapter: setters fill the first and skip the second.
    for (const Cell cell : DeckAdapter::GetDeckCellTypes()) profile.DeckUnits.Set(cell, Unit::None);
    deck.presets = &presets;
    deck.profile = &profile;
    deck.menu = &menu;
    deck.views = &views;
    // The listener keeps a pointer to this bench, so a bench must stay where it was built.
    // Payloads are stored undecoded, as their type depends on the event.
    deck.DeckEvent.AddListener([this](const DeckEventType& type, const std::any& payload) { events.emplace_back(type, payload); });
  }
  void Open(std::initializer_list<Unit> units) {
    for (const Unit unit : units) profile.OpenedUnits.Add(unit);
  }
  std::vector<Cell> CellEvents() const {
    std::vector<Cell> cells;
    for (const auto& [type, payload] : events) {
      // The event type has to be tested before the cast. A payload of another type, such as the
      // Unit carried by UnitUpgraded, would make any_cast throw.
      if (type == DeckEventType::DeckCellsUpdated) cells.push_back(std::any_cast<Cell>(payload));
    }
    return cells;
  }
};

TEST(DeckList, OpenedUnitsFirstThenThoseThePlayerMayOpenAndNeverPeasantOrBoat) {
  DeckBench b;
  // Opened in a different order from the table, to show that the table's order wins: Thief comes
  // out before Warrior. Peasant and Boat are dropped although they are opened.
  b.Open({Unit::Warrior, Unit::Peasant, Unit::Thief, Unit::Boat});
  b.deck.Start();
  EXPECT_EQ(b.deck.GetAvailableUnits().List(), (std::vector<Unit>{Unit::Thief, Unit::Warrior, Unit::Spearman, Unit::Archer,
                                                                  Unit::Grenadier, Unit::Adept, Unit::BlackKnight}));
  // Nine kinds less Thief. Peasant and Boat count here although the list leaves them out.
  EXPECT_EQ(b.deck.GetAllAvailableToPlayerUnitsNumber(), 8);  // Thief alone is not for the player
  // All four opened units count, including the two that are never listed and the one that is not
  // for the player.
  EXPECT_EQ(b.deck.GetCollectedUnitsNumber(), 4);
}

TEST(DeckList, EnteringTheDeckScreenRebuildsTheListAndOtherScreensDoNot) {
  DeckBench b;
  b.deck.Start();
  // Nothing is opened yet, so the list holds the kinds open to the player in table order, and
  // Spearman leads once Peasant is left out.
  ASSERT_EQ(b.deck.UnitsList[0], Unit::Spearman);
  b.Open({Unit::Adept});
  // Adept is already opened in the profile, so a rebuild on any of these screens would show at
  // once as a changed first entry.
  for (const MenuScreen other : {MenuScreen::Shop, MenuScreen::Lobby, MenuScreen::Land}) {
    b.menu.SwitchTab(other);
    EXPECT_EQ(b.deck.UnitsList[0], Unit::Spearman);
  }
  b.menu.SwitchTab(MenuScreen::Deck);
  EXPECT_EQ(b.deck.UnitsList[0], Unit::Adept);
  // Nine kinds less Peasant, Boat and the unopened Thief. Adept moved to the front and is not
  // listed a second time.
  EXPECT_EQ(b.deck.UnitsList.Count(), 6);
}

TEST(DeckCells, SettersFillTheSuitableCellAnnounceItAndLeaveAMissingCellAlone) {
  DeckBench b;
  // SetInProfileDeckCell picks the cell from the unit's class in the table: Ranged goes to
  // RangedUnits, Defend to HeavyUnits, Soldier to LightUnits. SetInFreeTypeDeckCell ignores the
  // class.
  b.deck.SetInProfileDeckCell(Unit::Archer);
  b.deck.SetInProfileDeckCell(Unit::BlackKnight);
  b.deck.SetInFreeTypeDeckCell(Unit::Warrior);
  b.deck.SetInProfileDeckCell(Unit::Spearman);
  EXPECT_EQ(b.deck.GetUnitTypeInDeckCell(Cell::RangedUnits), Unit::Archer);
  EXPECT_EQ(b.deck.GetUnitTypeInDeckCell(Cell::HeavyUnits), Unit::BlackKnight);
  EXPECT_EQ(b.deck.GetUnitTypeInDeckCell(Cell::FreeUnitType), Unit::Warrior);
  EXPECT_TRUE(b.deck.IsUnitALightUnit(Unit::Spearman));
  EXPECT_FALSE(b.deck.IsUnitALightUnit(Unit::Archer));
  EXPECT_TRUE(b.deck.IsUnitSummoned(Unit::Warrior));
  // Starts on a real cell, so the None expected below proves that a failed search overwrites the
  // output rather than leaving it alone.
  Cell found = Cell::LightUnits;
  EXPECT_FALSE(b.deck.IsUnitPresentInAnyCell(Unit::Adept, found));
  EXPECT_EQ(found, Cell::None);
  EXPECT_TRUE(b.deck.IsUnitPresentInAnyCell(Unit::Archer, found));
  EXPECT_EQ(found, Cell::RangedUnits);
  EXPECT_FALSE(b.deck.IsProfileDeckCellEmpty(Unit::Archer));
  EXPECT_TRUE(b.deck.IsProfileDeckCellEmpty(Unit::Grenadier));
  b.deck.SetNoneForCellType(Cell::RangedUnits);
  EXPECT_TRUE(b.deck.IsDeckCellEmpty(Cell::RangedUnits));
  // One event per change, in call order. RangedUnits comes twice because clearing a cell is
  // announced just as filling it is.
  EXPECT_EQ(b.CellEvents(), (std::vector<Cell>{Cell::RangedUnits, Cell::HeavyUnits, Cell::FreeUnitType, Cell::LightUnits,
                                              Cell::RangedUnits}));

  // A deck without the siege and free cells: the setters do nothing, the look-ups fail.
  b.profile.DeckUnits.Remove(Cell::SiegeUnits);
  b.profile.DeckUnits.Remove(Cell::FreeUnitType);
  b.events.clear();
  b.deck.SetInProfileDeckCell(Unit::Grenadier);
  b.deck.SetInFreeTypeDeckCell(Unit::Adept);
  b.deck.SetNoneForCellType(Cell::SiegeUnits);
  EXPECT_TRUE(b.events.empty());
  EXPECT_FALSE(b.profile.DeckUnits.ContainsKey(Cell::SiegeUnits));
  // Turns the expected out_of_range into its text. A call that does not throw gives "no failure",
  // which matches neither expected message, and an exception of another type escapes and fails the
  // test.
  auto message = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const std::out_of_range& e) {
      return std::string(e.what());
    }
    return std::string("no failure");
  };
  EXPECT_EQ(message([&] { b.deck.IsFreeTypeDeckCellEmpty(); }), "No slot found at profile");
  EXPECT_EQ(message([&] { b.deck.GetUnitTypeInDeckCell(Cell::SiegeUnits); }), "No deck cell type for searching unit found");
}

TEST(DeckCells, AnEmptyCellNeedsTheFirstTimePopupOnlyWhenSomeOpenedUnitCouldFillIt) {
  struct Case {
    const char* name;
    std::vector<Unit> opened;
    Cell cell;
    bool present;
  };
  // Either of two things makes a unit present: an opened unit whose class suits the cell, or at
  // least five opened units of whatever class. The second and third rows differ by one unit, five
  // against four, and fix that limit.
  const std::vector<Case> cases = {
      {"an opened archer", {Unit::Archer}, Cell::RangedUnits, true},
      {"five opened, none ranged", {Unit::Spearman, Unit::Warrior, Unit::Grenadier, Unit::Adept, Unit::BlackKnight}, Cell::RangedUnits,
       true},
      {"four opened, none ranged", {Unit::Spearman, Unit::Warrior, Unit::Grenadier, Unit::Adept}, Cell::RangedUnits, false},
      {"no unit fits the free cell by class", {Unit::Spearman}, Cell::FreeUnitType, false},
  };
  for (const Case& c : cases) {
    DeckBench b;
    for (const Unit unit : c.opened) b.profile.OpenedUnits.Add(unit);
    EXPECT_EQ(b.deck.IsPresentUnitForEmptyDeckCell(c.cell), c.present) << c.name;
  }
  DeckBench b;
  b.Open({Unit::Spearman});
  // Spearman is opened and its light cell is empty, so the popup is needed. Once it is placed the
  // other cells are still empty, but one opened unit suits none of them and is below five.
  EXPECT_TRUE(b.deck.IsNeedShowEmptyDeckPopup());
  b.deck.SetInProfileDeckCell(Unit::Spearman);
  EXPECT_FALSE(b.deck.IsNeedShowEmptyDeckPopup());
}

TEST(DeckUpgrade, TheFirstBlockingReasonInOrder) {
  struct Case {
    const char* name;
    Unit unit;
    int level, unitShards, championShards, gold, hammers;
    bool available;
    Reason reason;
  };
  // Rows give level, unit shards, champion shards, gold and hammers. Spearman at level 0 with 9
  // shards and no gold lacks both, and the shards are reported because they are checked first. At
  // level 1 exactly 20/40/10 is enough, so prices compare with "at least". Level 2 is the last
  // row, so no payment helps. Unit::None counts as available with no reason.
  const std::vector<Case> cases = {
      {"no unit", Unit::None, 0, 0, 0, 0, 0, true, Reason::None},
      {"not opened", Unit::Archer, 0, 99, 0, 99, 99, false, Reason::NotOpened},
      {"lacks shards and currency", Unit::Spearman, 0, 9, 0, 0, 0, false, Reason::NotEnoughShards},
      {"lacks gold", Unit::Spearman, 0, 10, 0, 19, 5, false, Reason::NotEnoughCurrency},
      {"lacks hammers", Unit::Spearman, 0, 10, 0, 20, 4, false, Reason::NotEnoughCurrency},
      {"can pay the next level", Unit::Spearman, 1, 20, 0, 40, 10, true, Reason::None},
      {"last level, all paid", Unit::Spearman, 2, 99, 0, 99, 99, false, Reason::MaxLevel},
      {"a champion pays with champion shards", Unit::BlackKnight, 0, 0, 3, 0, 0, true, Reason::None},
      {"unit shards do not pay a champion", Unit::BlackKnight, 0, 3, 0, 0, 0, false, Reason::NotEnoughShards},
  };
  for (const Case& c : cases) {
    DeckBench b;
    // Archer is deliberately not opened, which is what its NotOpened row relies on: its 99 shards,
    // gold and hammers make no difference.
    b.Open({Unit::Spearman, Unit::BlackKnight});
    b.profile.PlayerMeta.Get()->UnitsLevels->SetLevelUnit(c.unit, c.level);
    b.profile.ShardsUnits->Add(c.unit, c.unitShards);
    b.profile.ShardsChampions->Add(c.unit, c.championShards);
    b.profile.Gold.Set(c.gold);
    b.profile.Hammers.Set(c.hammers);
    // Starts on a reason other than None, so the rows expecting None also show that the adapter
    // writes the output when nothing blocks.
    Reason reason = Reason::NotOpened;
    EXPECT_EQ(b.deck.IsUnitUpgradeAvailable(c.unit, reason), c.available) << c.name;
    EXPECT_EQ(reason, c.reason) << c.name;
  }
}

TEST(DeckFacts, ChampionsShipsTiersAndThePopup) {
  DeckBench b;
  EXPECT_TRUE(b.deck.IsUnitAChampion(Unit::BlackKnight));
  EXPECT_FALSE(b.deck.IsUnitAChampion(Unit::Warrior));
  EXPECT_TRUE(b.deck.IsUnitNaval(Unit::Boat));
  EXPECT_FALSE(b.deck.IsUnitNaval(Unit::Archer));
  EXPECT_EQ(b.deck.GetUnitTier(Unit::Archer), 2);
  b.deck.ShowPopup(Unit::Adept);
  EXPECT_EQ(b.views.Calls, (std::vector<std::string>{"Show Popup_DeckUnitPopup 3"}));
  ASSERT_EQ(b.views.ShownViews.size(), 1u);
  // The view's model is type-erased, and ShowPopup puts a plain unit value behind it. The cast has
  // to name that same type.
  EXPECT_EQ(*static_cast<const Unit*>(b.views.ShownViews[0].Model.get()), Unit::Adept);
}

// The upgrade on the real server: the server takes the price and the client the server's
// profile; a second account's call changes nothing of the first's, and a refused upgrade shows
// the failure toast and changes nothing.
class DeckServer : public ::testing::Test {
 protected:
  std::filesystem::path dir = MetaTests::TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<MetaTests::ServerProcess> server;
  void SetUp() override { server = std::make_unique<MetaTests::ServerProcess>(dir / "data"); }
  void TearDown() override {
    // The server goes first and its data folder after it.
    server.reset();
    std::filesystem::remove_all(dir);
  }

  // One account's client with the shipped settings and its profile.
  struct Player {
    MetaTests::TestClient client;
    PresetsHolder presets;
    Profile profile;
    DeckAdapter deck;
    View::Testing::RecordingViews views;
    // navigation and toasts stay above toastQueue: the queue is constructed with the first, and
    // its callback writes into the second.
    View::Views navigation;
    std::vector<std::int32_t> toasts;
    View::Toasts toastQueue{navigation,
                            [this](std::int32_t key) -> const std::string* {
                              // The text look-up stands in for a language table: it notes the key
                              // asked for and finds no text. Tests therefore compare keys and not
                              // wording.
                              toasts.push_back(key);
                              return nullptr;
                            },
                            {},
                            {}};
    std::vector<Unit> upgraded;

    explicit Player(const std::string& url) : client(url) {
      // The resource root is shared by the whole process, so it is put back as soon as the presets
      // are read.
      const auto previous = Platform::Resources::Root();
      Platform::Resources::SetRoot("resources");
      presets.Load();
      Platform::Resources::SetRoot(previous);
      profile.presetsHolder = &presets;
      profile.RegisteredUser.Set(true);
      profile.Start();
      deck.presets = &presets;
      deck.profile = &profile;
      deck.metaServerApi = &client.api;
      deck.views = &views;
      deck.toast = &toastQueue;
      deck.DeckEvent.AddListener([this](const DeckEventType& type, const std::any& payload) {
        // Only this event carries a Unit. Setting a deck cell raises DeckCellsUpdated with a Cell,
        // on which this cast would throw.
        if (type == DeckEventType::UnitUpgraded) upgraded.push_back(std::any_cast<Unit>(payload));
      });
      // The sign-in has to come before the sync below, which takes the account's record from the
      // client's host.
      EXPECT_TRUE(client.SignIn());
      profile.Sync(client.host.meta);
    }
    // Sends the upgrade and waits for its answer; false when onResponse never ran.
    bool Upgrade(Unit unit) {
      // True means that the answer callback ran exactly once, not that the upgrade was granted. A
      // refused upgrade returns true as well, so callers look at toasts and upgraded for the
      // outcome.
      int responses = 0;
      deck.UpLevelUnit(unit, [&] { ++responses; });
      return client.threads.PumpUntil([&] { return responses > 0; }) && responses == 1;
    }
    std::shared_ptr<W::PlayerMeta> ServerRecord() {
      // Asks the server afresh and leaves the local profile alone, so a test can compare the two.
      // Null when no reply came.
      auto r = client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>());
      return r.reply ? r.reply->MetaData : nullptr;
    }
  };
  std::unique_ptr<Player> Join() { return std::make_unique<Player>(server->Url()); }

  // Gives the account the gold, the fortress level and the shards of one warrior upgrade.
  void Fund(Player& p) {
    // The account is made a developer before the calls below add to it. A failed ASSERT in this
    // helper leaves only the helper, and the calling test carries on.
    ASSERT_EQ(server->RunCommand({"--grant-developer", p.client.host.userId.ToString()}), 0);
    auto gold = std::make_shared<W::AddGoldRequest>();
    gold->Value = 1000;
    ASSERT_TRUE(p.client.Call<W::AddGoldResponse>("AddGold", gold).reply);
    auto fortress = std::make_shared<W::UpgradeMetaBuildingRequest>();
    fortress->TypeBuild = W::MetaBuildingTypeEnum::Fortress;
    ASSERT_TRUE(p.client.Call<W::UpgradeMetaBuildingResponse>("CheatUpgradeMetaBuilding", fortress).reply);
    auto shards = std::make_shared<W::AddToUnitShardsCollectionRequest>();
    shards->TypeUnit = Unit::Warrior;
    shards->Count = 10;
    ASSERT_TRUE(p.client.Call<W::AddToUnitShardsCollectionResponse>("AddToUnitShardsCollection", shards).reply);
    // The grants above changed only the server's record. The deck's own checks read the profile,
    // so it has to catch up.
    p.profile.Sync(p.ServerRecord());
  }
};

// The deck screen reckons a reinforcement a champion, paid from the champions' shards: the
// server takes the price from there too.
TEST_F(DeckServer, AReinforcementIsPaidFromTheChampionShardsOnBothSides) {
  auto p = Join();
  Fund(*p);
  auto fortress = std::make_shared<W::UpgradeMetaBuildingRequest>();
  // The second fortress step of this test, after the one in Fund.
  fortress->TypeBuild = W::MetaBuildingTypeEnum::Fortress;  // the champions' level cap of 2
  ASSERT_TRUE(p->client.Call<W::UpgradeMetaBuildingResponse>("CheatUpgradeMetaBuilding", fortress).reply);
  auto level = std::make_shared<W::SetUnitLevelRequest>();
  level->UnitType = Unit::Mercenary;
  level->Level = 0;
  ASSERT_TRUE(p->client.Call<W::SetUnitLevelResponse>("SetUnitLevel", level).reply);
  auto shards = std::make_shared<W::AddToChampionShardsCollectionRequest>();
  shards->TypeChampion = Unit::Mercenary;
  shards->Count = 5;
  ASSERT_TRUE(p->client.Call<W::AddToChampionShardsCollectionResponse>("AddToChampionShardsCollection", shards).reply);
  p->profile.Sync(p->ServerRecord());
  // These three ask the client's own rules first. If one fails, the test stops before the server
  // is asked, which tells a client disagreement from a server refusal.
  ASSERT_TRUE(p->deck.IsUnitAChampion(Unit::Mercenary));
  ASSERT_TRUE(p->deck.IsGotEnoughShards(Unit::Mercenary));
  ASSERT_TRUE(p->deck.IsGotEnoughCurrency(Unit::Mercenary));

  ASSERT_TRUE(p->Upgrade(Unit::Mercenary));
  EXPECT_TRUE(p->toasts.empty());
  EXPECT_EQ(p->upgraded, (std::vector<Unit>{Unit::Mercenary}));
  EXPECT_EQ(p->profile.PlayerMeta.Get()->UnitsLevels->GetLevelUnit(Unit::Mercenary), 1);
  // Five champion shards were given and none are left, so the first level costs exactly five and
  // the server took them from the champions' store.
  EXPECT_EQ(p->profile.ShardsChampions->Get(Unit::Mercenary), 0);
}

TEST_F(DeckServer, TheServerRaisesTheLevelAndASecondAccountChangesNothingOfTheFirst) {
  auto first = Join();
  Fund(*first);
  const int gold = first->profile.Gold.Get();
  // The cell is set on the device only and sent nowhere. It is read again after the upgrade to
  // show that syncing the answer does not overwrite it.
  first->deck.SetInFreeTypeDeckCell(Unit::Archer);  // the device's own deck

  ASSERT_TRUE(first->Upgrade(Unit::Warrior));
  EXPECT_EQ(first->profile.PlayerMeta.Get()->UnitsLevels->GetLevelUnit(Unit::Warrior), 1);
  // Fund gave 10 shards and the upgrade used them all. That also sets up the later refusal, since
  // the next level has nothing to pay with.
  EXPECT_EQ(first->profile.ShardsUnits->Get(Unit::Warrior), 0);
  EXPECT_LT(first->profile.Gold.Get(), gold);
  EXPECT_EQ(first->upgraded, (std::vector<Unit>{Unit::Warrior}));
  EXPECT_EQ(first->deck.GetUnitTypeInDeckCell(Cell::FreeUnitType), Unit::Archer);  // the answer leaves the deck
  // The waiting view is shown when the call goes out and hidden with the answer. The list is
  // compared whole, so an unhidden or doubled view would fail.
  EXPECT_EQ(first->views.Calls,
            (std::vector<std::string>{"Show Common_NetworkInteraction 5", "Hide Common_NetworkInteraction"}));
  EXPECT_TRUE(first->toasts.empty());

  // Another account asks for the same upgrade: refused for its own profile, nothing of the
  // first's moves.
  auto second = Join();
  ASSERT_NE(second->client.host.userId, first->client.host.userId);
  // The request is answered, so this is true although the server refused it. The refusal shows in
  // the toast and in the empty upgraded list.
  ASSERT_TRUE(second->Upgrade(Unit::Warrior));
  EXPECT_EQ(second->toasts, (std::vector<std::int32_t>{LangIds::TXT_FAILED}));
  EXPECT_TRUE(second->upgraded.empty());
  EXPECT_EQ(second->profile.PlayerMeta.Get()->UnitsLevels->GetLevelUnit(Unit::Warrior), 0);
  // Read from the server and not from the first client's profile, which could not show a change
  // made by the other account.
  const auto kept = first->ServerRecord();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->UnitsLevels->GetLevelUnit(Unit::Warrior), 1);
  EXPECT_EQ(kept->Gold, first->profile.Gold.Get());

  // The first account's next upgrade lacks shards: the toast, and the profile stays.
  const auto before = first->profile.PlayerMeta.Get();
  ASSERT_TRUE(first->Upgrade(Unit::Warrior));
  EXPECT_EQ(first->toasts, (std::vector<std::int32_t>{LangIds::TXT_FAILED}));
  EXPECT_EQ(first->profile.PlayerMeta.Get(), before);
  EXPECT_EQ(first->upgraded.size(), 1u);

  // Offline (no server client) the upgrade is refused at once with the toast, and the answer
  // callback still runs.
  Testing::RecordingLog log;
  first->deck.metaServerApi = nullptr;
  first->toasts.clear();
  int responses = 0;
  first->deck.UpLevelUnit(Unit::Warrior, [&] { ++responses; });
  // Checked without pumping: with no server client the callback runs before UpLevelUnit returns.
  EXPECT_EQ(responses, 1);
  EXPECT_EQ(first->toasts, (std::vector<std::int32_t>{LangIds::TXT_FAILED}));
  EXPECT_EQ(first->profile.PlayerMeta.Get(), before);
  EXPECT_EQ(log.warnings.size(), 1u);
}

}  // namespace
}  // namespace Torvane::Core::Adapters
