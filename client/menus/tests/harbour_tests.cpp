// The harbour-and-ship screen and its upgrade popup on the real views and templates: each item's
// look by the building's state (a table on a small level table and a fixed server clock), the
// countdown and the speed-up's gem check, the popup's additions, requirements and prices, the
// Lands page's button, and an upgrade refused and then run to its end against the real meta
// server process, whose clock the test moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "PopupFixture.h"
#include "app/Log.h"
#include "app/TaskApi.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/BuildingPopupContext.h"
#include "match_popups/HarbourAndShipUpgradePopupView.h"
#include "match_popups/PopupContext.h"
#include "menus/HarbourAndShipUpgradeItemView.h"
#include "menus/HarbourAndShipUpgradeScreenView.h"
#include "menus/LandsScreenUiView.h"
#include "menus/MainMenuController.h"
#include "meta_adapters/HarbourAndShipUpgradeController.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_client/SynchronizedTime.h"
#include "model/settings/MetaBuildingsSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/SettingsLoader.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/generic/ToastView.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace MenusTests {
namespace {

namespace Buildings = Torvane::CommonsEntity::GameSettings::MetaBuildings;
namespace Meta = Torvane::CommonsEntity::GameSettings::Meta;
namespace W = Torvane::Api::Wire;
using Building = Torvane::Quarn::View::HarbourAndShipUpgradeItemView::BuildingType;
using Tech = Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Torvane::Core::View::ViewLayer;
using Torvane::Quarn::View::HarbourAndShipUpgradeItemView;
using Torvane::Quarn::View::HarbourAndShipUpgradeScreenView;
using Torvane::Quarn::View::Popups::HarbourAndShipUpgradePopupView;

bool Active(const Torvane::Platform::Component* c) { return c != nullptr && c->Object().ActiveInHierarchy(); }
bool Active(const Torvane::Platform::SceneObject* o) { return o != nullptr && o->ActiveInHierarchy(); }
constexpr std::int64_t kTicksPerSecond = 10000000;
bool Logged(const MatchPopupsTests::RecordingLogger& log, const std::string& line) {
  return std::find(log.Warnings.begin(), log.Warnings.end(), line) != log.Warnings.end();
}

// The screen's services: the presets, the buildings' adapter on a server clock the test sets,
// the icons and a toast queue. They outlive the views, which let go of them when they unbind.
struct HarbourBench {
  MatchPopupsTests::RecordingLogger log;
  Torvane::Core::Adapters::PresetsHolder presets;
  std::unique_ptr<Torvane::Quarn::Game::Ui::IconsHolder> icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  std::unique_ptr<Torvane::Quarn::View::Popups::PopupContext::Scope> popups;
  Torvane::Core::TaskApi tasks;
  MenuBench m;
  Torvane::Core::View::Toasts toasts{m.views, [this](std::int32_t key) { return m.texts.Api().Get(key); }, nullptr, nullptr};
  // Goes before the menus: its calculators let go of the menus' profile.
  Torvane::Core::Adapters::MetaBuildingsAdapter buildings;

  HarbourBench() {
    Torvane::Core::Log::InitLogger(&log);
    buildings.presets = &presets;
    buildings.profile = &m.profile;
    buildings.taskApi = &tasks;
    // The request overlay on these menus' views (the game's come from the registry).
    buildings.views = &m.views;
    m.services.Presets = &presets;
    m.services.MetaBuildings = &buildings;
    m.profile.presetsHolder = &presets;
    m.profile.Logined.Set(true);
    Torvane::Quarn::View::Popups::BuildingPopupContext::Install(&buildings);
  }
  ~HarbourBench() {
    Torvane::Quarn::View::Popups::BuildingPopupContext::Install(nullptr);
    Torvane::Core::Log::ResetLogger(&log);
  }
  void Use(const std::shared_ptr<Meta::MetaGameSettings>& meta, const std::shared_ptr<Buildings::MetaBuildingsSettings>& settings) {
    presets.MetaGameSettings.Set(meta);
    presets.MetaBuildingsSettings.Set(settings);
    icons->presets = meta.get();
    popups = std::make_unique<Torvane::Quarn::View::Popups::PopupContext::Scope>(nullptr, icons.get());
  }
  Torvane::CommonsEntity::MetaGame::MetaBuildings::MetaBuilding& Of(Building type) {
    auto& all = *m.profile.PlayerMeta.Get()->MetaBuildings;
    return *(type == Building::Fortress ? all.Fortress : type == Building::Harbor ? all.Harbor : all.Ship);
  }
  HarbourAndShipUpgradeScreenView& Open() {
    m.ShowMainMenu();
    m.views.Show(ViewType::Menu_HarbourAndShipUpgradeScreen, nullptr, ViewLayer::Main, true);
    m.Frames(2);
    auto* screen = m.Shown<HarbourAndShipUpgradeScreenView>();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  HarbourAndShipUpgradePopupView* Popup() { return m.Shown<HarbourAndShipUpgradePopupView>(); }
  std::vector<std::string> Toasted() { return m.Toasted(toasts); }
};

// Harbour: deck power 100, 150 (needs Fishing, the fortress at level 1, 300 gold and 4 hammers,
// two hours), 180 (needs Sailing and WaterMastery, unmet, and the ship at level 1). Ship: 3, 5
// (needs the harbour at level 1), its last. Ten minutes a gem.
struct Table {
  std::shared_ptr<Meta::MetaGameSettings> meta = std::make_shared<Meta::MetaGameSettings>();
  std::shared_ptr<Buildings::MetaBuildingsSettings> settings = std::make_shared<Buildings::MetaBuildingsSettings>();
  Table() {
    meta->MetaGemsConversionRates = std::make_shared<Meta::MetaGemsConversionRates>();
    meta->MetaGemsConversionRates->MinutesForGems = 10;
    for (int level = 0; level < 3; ++level) settings->Fortress->Levels.push_back(std::make_shared<Buildings::MetaBuildingsFortressLevelSettings>());
    for (const int power : {100, 150, 180}) {
      auto row = std::make_shared<Buildings::MetaBuildingsHarborLevelSettings>();
      row->UnlockPowerValue = power;
      settings->Harbor->Levels.push_back(row);
    }
    auto& one = *settings->Harbor->Levels[1]->UpgradeSettings;
    one.RequirementTechnologies = {Tech::Fishing};
    one.RequirementFortressLevel = 1;
    one.GoldPrice = 300;
    one.HammersPrice = 4;
    one.TimeUpgrade = Common::TimeSpan::FromSeconds(7200);
    auto& two = *settings->Harbor->Levels[2]->UpgradeSettings;
    two.RequirementTechnologies = {Tech::Sailing, Tech::WaterMastery};
    two.RequirementShipLevel = 1;
    for (const int slots : {3, 5}) {
      auto row = std::make_shared<Buildings::MetaBuildingsShipLevelSettings>();
      row->UnlockSlotsCount = slots;
      settings->Ship->Levels.push_back(row);
    }
    settings->Ship->Levels[1]->UpgradeSettings->RequirementHarborLevel = 1;
  }
};

// The server clock of the local bench: the device clock stands at `now`, a day behind the server's.
struct FixedClock {
  std::int64_t now = Common::DateTime::UtcNow().Ticks();
  Torvane::Api::SynchronizedTime time{nullptr, [this] { return now; }};
  FixedClock() {
    time.KeepTime();
    time.SynchronizeWithTime(now + 24 * 3600 * kTicksPerSecond);
  }
};

struct LocalHarbour : HarbourBench {
  Table table;
  FixedClock clock;
  LocalHarbour() {
    Use(table.meta, table.settings);
    buildings.synchronizedTime = &clock.time;
    Of(Building::Fortress).Level = 1;
    m.profile.OpenedTechnologies.Add(Tech::Fishing);
  }
  void Upgrading(Building type, double secondsLeft) {
    Of(type).IsUpgradeNow = true;
    Of(type).DateEndUpgrade = clock.time.GetSynchronizedTime() + Common::TimeSpan::FromSeconds(secondsLeft);
  }
  void Synced() { m.profile.ProfileEvents.Fire(Torvane::Core::Adapters::ProfileEventType::SyncCompleted, {}); }
};

// What an item shows.
struct Look {
  std::string header, unlock;  // the unlock line's text when it is shown
  bool upgrade, timer, speedUp, maxLevel, secondUnlock;
  bool operator==(const Look&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Look& l) {
  return out << "'" << l.header << "' '" << l.unlock << "' upgrade " << l.upgrade << " timer " << l.timer << " speed up " << l.speedUp
             << " max " << l.maxLevel << " second " << l.secondUnlock;
}
Look LookOf(const HarbourAndShipUpgradeItemView& v) {
  return Look{v.headerLabel->Text(), Active(v.unlockElementOneLabel) ? v.unlockElementOneLabel->Text() : "", Active(v.showUpgradePopupButton),
              Active(v.timer), Active(v.speedUpButton), Active(v.maxLevelReachedLabel), Active(v.unlockElementTwoLabel)};
}

TEST(HarbourAndShipItems, EachStateHasItsLook) {
  struct Case {
    const char* name;
    int harbour, ship;
    bool fishing, harbourUpgrading;
    Look harbourLook, shipLook;
    bool harbourFlag, shipFlag;
  };
  const std::vector<Case> cases = {
      {"both open to upgrade", 0, 0, true, false,
       {"Harbour level 1", "+50 deck power", true, false, false, false, false},
       {"Ship level 1", "+2 unit slots", true, false, false, false, false}, true, false},
      {"a technology missing: the button still shows", 0, 0, false, false,
       {"Harbour level 1", "+50 deck power", true, false, false, false, false},
       {"Ship level 1", "+2 unit slots", true, false, false, false, false}, false, false},
      {"harbour upgrading", 0, 0, true, true,
       {"Harbour level 1", "+50 deck power", false, true, true, false, false},
       {"Ship level 1", "+2 unit slots", true, false, false, false, false}, false, false},
      {"harbour mid-way, the ship at its last level", 1, 1, true, false,
       {"Harbour level 2", "+30 deck power", true, false, false, false, false},
       {"Ship level 2", "", false, false, false, true, false}, false, false},
      {"harbour at its last level: no unlock line", 2, 1, true, false,
       {"Harbour level 3", "", false, false, false, true, false},
       {"Ship level 2", "", false, false, false, true, false}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalHarbour b;
    b.Of(Building::Harbor).Level = c.harbour;
    b.Of(Building::Ship).Level = c.ship;
    if (!c.fishing) b.m.profile.OpenedTechnologies.Clear();
    if (c.harbourUpgrading) b.Upgrading(Building::Harbor, 3600);
    auto& s = b.Open();
    EXPECT_EQ(LookOf(*s.harbour), c.harbourLook);
    EXPECT_EQ(LookOf(*s.ship), c.shipLook);
    auto& controller = b.buildings.GetHarbourAndShipUpgradeController();
    EXPECT_EQ(controller.IsUpgradeAvaliable(Building::Harbor), c.harbourFlag);
    EXPECT_EQ(controller.IsUpgradeAvaliable(Building::Ship), c.shipFlag);
    const int powers[] = {100, 150, 180}, slots[] = {3, 5};
    EXPECT_EQ(s.deckPowerLabel->Text(), std::to_string(powers[c.harbour]));
    EXPECT_EQ(s.unitsSlotsLevelLabel->Text(), std::to_string(slots[c.ship]));
  }
}

// A running upgrade counts down each second on the server's clock, with its gem price; too few
// gems is refused here (nothing is sent); the sync after its end shows the next level's button.
TEST(HarbourAndShipItems, TheCountdownRunsOnTheServerClockUntilTheSyncThatEndsIt) {
  LocalHarbour b;
  b.Upgrading(Building::Harbor, 7200);
  b.m.profile.PlayerMeta.Get()->Gems = 10;
  auto& s = b.Open();
  auto& harbour = *s.harbour;
  ASSERT_TRUE(harbour.IsTimerRunning());
  EXPECT_EQ(harbour.timeToEndUpgrade->Text(), "2h");
  EXPECT_EQ(harbour.speedUpCostLabel->Text(), "12");
  // Ten gems do not pay twelve: the toast, and nothing reaches the adapter (offline, it would
  // log its refusal).
  b.m.Press(harbour.speedUpButton);
  EXPECT_EQ(b.Toasted(), std::vector<std::string>{"Not enough gems."});
  EXPECT_TRUE(b.log.Warnings.empty());

  b.clock.now += 1801 * kTicksPerSecond;
  b.m.Frames(70);  // over a second of frames: at least one tick
  EXPECT_EQ(harbour.timeToEndUpgrade->Text(), "1h 29m");
  EXPECT_EQ(harbour.speedUpCostLabel->Text(), "8");

  // Past the end the time stays at none until the sync; that sync shows the next level.
  b.clock.now += 7200 * kTicksPerSecond;
  b.m.Frames(70);
  EXPECT_EQ(harbour.timeToEndUpgrade->Text(), "0s");
  EXPECT_TRUE(harbour.IsTimerRunning());
  b.Of(Building::Harbor).IsUpgradeNow = false;
  b.Of(Building::Harbor).Level = 1;
  b.Synced();
  EXPECT_FALSE(harbour.IsTimerRunning());
  EXPECT_EQ(LookOf(harbour), (Look{"Harbour level 2", "+30 deck power", true, false, false, false, false}));
  EXPECT_EQ(s.deckPowerLabel->Text(), "150");
}

// The popup of each building: the addition on its own number only, the unmet requirements first
// (two at most), the time and the prices in their colours; its upgrade button follows the flag.
TEST(HarbourAndShipPopup, ShowsTheNextLevelOfItsBuilding) {
  LocalHarbour b;
  auto& meta = *b.m.profile.PlayerMeta.Get();
  meta.Hammers = 4;  // enough hammers, too few gold bars
  meta.Gold = 299;
  auto& s = b.Open();
  b.m.Press(s.harbour->showUpgradePopupButton);
  b.m.Frames(2);
  auto* popup = b.Popup();
  ASSERT_NE(popup, nullptr);
  const std::string green = Common::Quarn::Utils::ViewsUtils::GetColoredPrefixString(popup->additionColor.Get());
  EXPECT_EQ(popup->header->Text(), "Harbour level 1");
  EXPECT_EQ(popup->deckPowerText->Text(), "100 " + green + "+50</color>");
  EXPECT_EQ(popup->unitSlotsText->Text(), "3");
  // Fishing is met; the gold is not (hammers are enough, so no hammers row).
  EXPECT_EQ(popup->requirementOneText->Text(), "Gold bars");
  EXPECT_EQ(popup->requirementOneText->GetColor(), popup->notEnoughColor.Get());
  EXPECT_TRUE(Active(popup->requirementTwoText));
  EXPECT_EQ(popup->requirementTwoText->GetColor(), popup->normalColor.Get());
  EXPECT_EQ(popup->timerText->Text(), "2h");
  EXPECT_EQ(popup->hammersPriceText->Text(), "4<sprite name=\"hammers\">");
  EXPECT_EQ(popup->goldBarsPriceText->Text(), "300<sprite name=\"gold_bars\">");
  EXPECT_EQ(popup->hammersPriceText->GetColor(), popup->normalColor.Get());
  EXPECT_EQ(popup->goldBarsPriceText->GetColor(), popup->notEnoughColor.Get());
  EXPECT_TRUE(popup->upgradeButton->Interactable);
  b.m.ExpectMatchesStored("harbour-popup");
  b.m.Press(popup->closeButton);
  b.m.Frames(2);
  EXPECT_EQ(b.Popup(), nullptr);

  // The ship's popup: the addition on the unit slots; its harbour requirement unmet, the button off.
  b.m.Press(s.ship->showUpgradePopupButton);
  b.m.Frames(2);
  popup = b.Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->header->Text(), "Ship level 1");
  EXPECT_EQ(popup->deckPowerText->Text(), "100");
  EXPECT_EQ(popup->unitSlotsText->Text(), "3 " + green + "+2</color>");
  EXPECT_EQ(popup->requirementOneText->Text(), "Harbour level 2");
  EXPECT_FALSE(Active(popup->requirementTwoText));
  EXPECT_FALSE(popup->upgradeButton->Interactable);
  EXPECT_EQ(popup->hammersPriceText->GetColor(), popup->normalColor.Get());
}

TEST(HarbourAndShipPopup, UnmetRequirementsComeFirstAndTheLastLevelAddsNothing) {
  LocalHarbour b;
  b.Of(Building::Harbor).Level = 1;
  b.m.profile.OpenedTechnologies.Add(Tech::WaterMastery);
  b.m.views.Show(ViewType::Popup_HarbourAndShipUpgradePopup, Torvane::Core::View::ViewModel::Value(Building::Harbor), ViewLayer::Popups, false);
  b.m.Frames(2);
  auto* popup = b.Popup();
  ASSERT_NE(popup, nullptr);
  // Sailing (unmet), WaterMastery (met), the ship level (unmet): the unmet two are shown.
  EXPECT_EQ(popup->requirementOneText->Text(), "Sailing");
  EXPECT_EQ(popup->requirementTwoText->Text(), "Ship level 2");
  b.m.views.Hide(ViewType::Popup_HarbourAndShipUpgradePopup);
  b.m.Frames(1);

  b.Of(Building::Harbor).Level = 2;
  b.m.views.Show(ViewType::Popup_HarbourAndShipUpgradePopup, Torvane::Core::View::ViewModel::Value(Building::Harbor), ViewLayer::Popups, false);
  b.m.Frames(2);
  popup = b.Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->deckPowerText->Text(), "180");
  EXPECT_FALSE(popup->upgradeButton->Interactable);
}

// The Lands page leads there while the game gives the buildings' adapter; without it its button
// is absent.
TEST(HarbourAndShipScreen, TheLandsPagesButtonOpensItOnlyWithTheAdapter) {
  for (const bool withAdapter : {true, false}) {
    SCOPED_TRACE(withAdapter);
    LocalHarbour b;
    if (!withAdapter) b.m.services.MetaBuildings = nullptr;
    b.m.menu.CurrentMenuScreen.Set(Torvane::Core::Adapters::MenuScreen::Land);
    b.m.ShowMainMenu();
    auto* main = b.m.Shown<Torvane::Quarn::View::MainMenuController>();
    ASSERT_NE(main, nullptr);
    auto* button = main->landsScreenUiView->harbourButton;
    EXPECT_EQ(Active(button), withAdapter);
    if (!withAdapter) continue;
    b.m.Press(button);
    b.m.Frames(2);
    EXPECT_NE(b.m.Shown<HarbourAndShipUpgradeScreenView>(), nullptr);
  }
}

TEST(HarbourAndShipScreen, StoredFrame) {
  LocalHarbour b;
  b.Upgrading(Building::Harbor, 5400);
  b.Open();
  b.m.ExpectMatchesStored("harbour");
}

class HarbourOnServer : public Torvane::MetaTests::ClockedServerTest {};

// Against the real meta server process, through the window: an upgrade the server refuses (no
// gold) changes nothing; with the gold the harbour upgrades on the server's clock, which the test
// moves past its end: the adapter's sync shows the next level and the ship's button opens.
TEST_F(HarbourOnServer, AnUpgradeRefusedThenRunToItsEndOnTheServersClock) {
  Torvane::MetaTests::TestClient client(server->Url());
  ASSERT_TRUE(client.SignIn());
  ASSERT_EQ(server->RunCommand({"--grant-developer", client.host.userId.ToString()}), 0);
  auto call = [&](auto request, const std::string& path, auto reply) {
    using Reply = typename decltype(reply)::element_type;
    return client.Call<Reply>(path, request).reply;
  };
  auto fortress = std::make_shared<W::UpgradeMetaBuildingRequest>();
  fortress->TypeBuild = W::MetaBuildingTypeEnum::Fortress;
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(call(fortress, "CheatUpgradeMetaBuilding", std::shared_ptr<W::UpgradeMetaBuildingResponse>()));
  auto sync = [&] {
    return call(std::make_shared<W::GetPlayerMetaDataRequest>(), "SyncPlayerMeta", std::shared_ptr<W::GetPlayerMetaDataResponse>())->MetaData;
  };

  // No gold: the harbour's first level costs 100.
  if (const int gold = sync()->Gold; gold > 0) {
    auto sub = std::make_shared<W::SubGoldRequest>();
    sub->Value = gold;
    ASSERT_TRUE(call(sub, "SubGold", std::shared_ptr<W::SubGoldResponse>()));
  }

  HarbourBench b;
  auto game = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  b.Use(game->MetaSettings, game->MetaBuildings);
  ASSERT_TRUE(b.m.profile.Sync(sync()));
  ASSERT_EQ(b.m.profile.PlayerMeta.Get()->Gold, 0);
  b.buildings.Connect(client.api, client.time);
  b.buildings.Start();
  auto& s = b.Open();
  auto& harbour = *s.harbour;
  ASSERT_EQ(LookOf(harbour), (Look{"Harbour level 1", "+10 deck power", true, false, false, false, false}));

  // Refused: the gold is missing. The toast, and the profile and the item stay as they were.
  const auto before = b.m.profile.PlayerMeta.Get();
  b.m.Press(harbour.showUpgradePopupButton);
  b.m.Frames(2);
  ASSERT_NE(b.Popup(), nullptr);
  b.m.Press(b.Popup()->upgradeButton);
  ASSERT_TRUE(client.threads.PumpUntil([&] { return Logged(b.log, "UpgradeMetaBuildingResponse is fail"); }));
  EXPECT_EQ(b.Toasted(), std::vector<std::string>{"Something went wrong. Try again."});
  EXPECT_EQ(b.m.profile.PlayerMeta.Get(), before);
  EXPECT_FALSE(sync()->MetaBuildings->Harbor->IsUpgradeNow);
  EXPECT_EQ(LookOf(harbour), (Look{"Harbour level 1", "+10 deck power", true, false, false, false, false}));

  // With the gold and hammers: the upgrade runs, its countdown on the server's clock.
  auto gold = std::make_shared<W::AddGoldRequest>();
  gold->Value = 1000;
  ASSERT_TRUE(call(gold, "AddGold", std::shared_ptr<W::AddGoldResponse>()));
  auto hammers = std::make_shared<W::AddHammersRequest>();
  hammers->Value = 1000;
  ASSERT_TRUE(call(hammers, "AddHammers", std::shared_ptr<W::AddHammersResponse>()));
  b.m.profile.Sync(sync());
  b.m.Frames(2);
  b.m.Press(harbour.showUpgradePopupButton);
  b.m.Frames(2);
  ASSERT_NE(b.Popup(), nullptr);
  b.m.Press(b.Popup()->upgradeButton);
  ASSERT_TRUE(client.threads.PumpUntil([&] { return b.m.profile.PlayerMeta.Get()->MetaBuildings->Harbor->IsUpgradeNow; }));
  b.m.Frames(2);
  EXPECT_EQ(b.Popup(), nullptr);
  EXPECT_EQ(LookOf(harbour), (Look{"Harbour level 1", "+10 deck power", false, true, true, false, false}));
  EXPECT_EQ(harbour.timeToEndUpgrade->Text().substr(0, 2), "1h") << "just under the two hours";
  ASSERT_EQ(b.buildings.UpgradeTasks().count(Building::Harbor), 1u);

  // Past its end on the server's clock: the adapter's timer asks for the profile, which shows
  // the harbour at its next level and opens the ship's upgrade.
  MoveClock(3 * 3600);
  client.time.Synchronize();
  ASSERT_TRUE(client.threads.PumpUntil([&] { return client.time.GetSynchronizedTime() > Common::DateTime::UtcNow() + Common::TimeSpan(2 * 3600 * kTicksPerSecond); }));
  for (int i = 0; i < 90 && harbour.timeToEndUpgrade->Text() != "0s"; ++i) b.m.Frames(1);
  EXPECT_EQ(harbour.timeToEndUpgrade->Text(), "0s");
  b.buildings.UpgradeTasks().at(Building::Harbor)->Action();
  ASSERT_TRUE(client.threads.PumpUntil([&] { return b.m.profile.PlayerMeta.Get()->MetaBuildings->Harbor->Level == 1; }));
  EXPECT_EQ(LookOf(harbour), (Look{"Harbour level 2", "+10 deck power", true, false, false, false, false}));
  EXPECT_EQ(s.deckPowerLabel->Text(), "10");
  EXPECT_TRUE(b.buildings.GetHarbourAndShipUpgradeController().IsUpgradeAvaliable(Building::Ship));
}

}  // namespace
}  // namespace MenusTests
