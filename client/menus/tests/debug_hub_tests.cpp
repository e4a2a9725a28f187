// The developer screen: its texts and number reading, every control pressed through the window
// (the switches following the stored options, the one-shot actions, each button opening its
// screen, the buttons of screens and services the game lacks left out, the conquest start and
// its saved-game choice), and against the real meta server process a developer's building
// upgrades carried out while an ordinary account's cheat, run from the panel the screen opens,
// is refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_popups/ContinueSavedGameDialogPopup.h"
#include "menus/AutoCheatsView.h"
#include "menus/DebugContext.h"
#include "menus/DebugLeaderboardView.h"
#include "menus/DebugView.h"
#include "menus/NetworkInteractionView.h"
#include "menus/OfflineGameStarts.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_wire/AccountRecords.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/settings/SettingsLoader.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/Toggle.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"

namespace MenusTests {
namespace {

using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewModel;
using Torvane::Core::View::ViewType;
using Torvane::Quarn::View::Debug::DebugContext;
using Torvane::Quarn::View::Debug::DebugServices;
using Torvane::Quarn::View::Debug::DebugView;
using UnitTypeEnum = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
namespace W = Torvane::Api::Wire;
namespace fs = std::filesystem;
namespace UI = Torvane::Platform::UI;

TEST(DebugScreen, TheAccountLineAndTheSecondsTheTimeTestReads) {
  Torvane::Core::Adapters::Profile profile;
  profile.UserId.Set(Torvane::CommonsEntity::CoreGame::PlayerId("00ABCDEF"));
  profile.PlayerMeta.Get()->Name = "Kim";
  EXPECT_EQ(DebugView::UserIdText(profile), "Name: Kim; ID: 00ABCDEF");
  profile.PlayerMeta.Get()->Name.reset();
  EXPECT_EQ(DebugView::UserIdText(profile), "Name: ; ID: 00ABCDEF");

  struct Case {
    const char* text;
    std::optional<double> seconds;
  };
  for (const Case& c : {Case{"0", 0.0}, Case{"90", 90.0}, Case{" 1.5 ", 1.5}, Case{"-3", -3.0}, Case{"abc", std::nullopt},
                        Case{"", std::nullopt}, Case{"12s", std::nullopt}, Case{"1e400", std::nullopt}, Case{"nan", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DebugView::ParseSeconds(c.text), c.seconds);
  }
}

// The single-player host as the conquest button sees it.
struct FakeConquest final : Torvane::Quarn::View::Menus::OfflineGameStarts {
  bool stored = false;
  std::vector<std::string> calls;
  void SetBotNumber(std::int32_t) override {}
  void SetMapSize(MapSizeEnum) override {}
  void SetMapType(const std::string&) override {}
  void StartGame(GameTypeEnum type, SingleGameDifficultyEnum) override {
    calls.push_back(type == GameTypeEnum::Singleplayer ? "start" : "start other");
  }
  void LoadConquestGame() override { calls.emplace_back("load"); }
  bool IsExistConquestState() const override { return stored; }
  std::string GetConquestGameTitle() const override { return "Turn: 4/30"; }
};

struct HubBench {
  MenuBench m;
  Torvane::Core::Adapters::PresetsHolder presets;
  Torvane::Core::View::Toasts toasts{m.views, [this](std::int32_t key) { return m.texts.Api().Get(key); }, nullptr, nullptr};
  FakeConquest conquest;
  DebugServices debug;
  std::unique_ptr<DebugContext::Scope> scope;
  Common::DataKeepers::IntHolder loginDays{5};
  std::vector<std::string> done;
  // Whether the saved-state test finds a state to start.
  bool savedState = true;

  HubBench() {
    presets.GameSettings = {"Default", "Fast", "Slow"};
    m.services.Presets = &presets;
    m.services.OfflineGame = &conquest;
    m.profile.UserId.Set(Torvane::CommonsEntity::CoreGame::PlayerId("00ABCDEF"));
    m.profile.PlayerMeta.Get()->Name = "Kim";
    debug.CopyToClipboard = [this](const std::string& text) { done.push_back("copy " + text); };
    debug.CompleteTutorials = [this] { done.emplace_back("tutorials"); };
    debug.LoginDaysInRowCount = &loginDays;
    debug.AnalyticsTestEvent = [this] { done.emplace_back("analytics"); };
    debug.StartRangeAttackTest = [this] { done.emplace_back("range attacks"); };
    debug.StartSavedStateTest = [this] {
      done.emplace_back("saved state");
      return savedState;
    };
    scope = std::make_unique<DebugContext::Scope>(&debug);
  }
  ~HubBench() { m.views.GetViewManager().HideAll(); }

  // Opened as the settings screen's debug button does: no model, the default layer, in the history.
  DebugView& Open() {
    m.ShowMainMenu();
    m.views.Show(ViewType::Menu_DebugScreen, nullptr, ViewLayer::Undefined, true);
    m.Frames(2);
    auto* screen = m.Shown<DebugView>();
    if (screen == nullptr) throw std::runtime_error("the developer screen did not open");
    return *screen;
  }
  std::vector<std::string> Toasted() { return m.Toasted(toasts); }
  void TypeTime(DebugView& s, const std::string& text) {
    m.Press(s.testTimeAbbervationInput);
    s.testTimeAbbervationInput->SetText("");
    s.testTimeAbbervationInput->Type(text);
    m.Frames(1);
  }
};

std::string TextOf(const UI::Label* label) { return label != nullptr ? label->Text() : "<none>"; }

TEST(DebugScreen, TheSwitchesFollowTheStoredOptions) {
  HubBench b;
  b.m.settings.SelectedGameSettings.Set("Retired");
  auto& s = b.Open();
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Common_TopBarScreen));
  EXPECT_TRUE(b.m.views.IsShown(ViewType::Common_FooterScreen));
  EXPECT_EQ(TextOf(s.userIdText), "Name: Kim; ID: 00ABCDEF");

  // The test mode: a press flips the stored flag; the flag changed elsewhere shows at once, and
  // a press with the toggle out of step still flips the flag.
  EXPECT_EQ(TextOf(s.TestModeValueText), "False");
  b.m.Press(s.TestMode);
  EXPECT_TRUE(b.m.settings.TestMode.Get());
  EXPECT_EQ(TextOf(s.TestModeValueText), "True");
  b.m.settings.TestMode.Set(false);
  EXPECT_EQ(TextOf(s.TestModeValueText), "False");
  ASSERT_TRUE(s.TestMode->IsOn());
  b.m.Press(s.TestMode);
  EXPECT_TRUE(b.m.settings.TestMode.Get());

  // A stored preset the list lacks: no option chosen, the name still shown; the arrows go
  // through the list and wrap.
  EXPECT_EQ(TextOf(s.GameSettingsDropdown), "");
  EXPECT_EQ(TextOf(s.CurrentGameSettings), "Retired");
  b.m.Press(s.GameSettingsNext);
  EXPECT_EQ(b.m.settings.SelectedGameSettings.Get(), "Default");
  EXPECT_EQ(TextOf(s.GameSettingsDropdown), "Default");
  EXPECT_EQ(TextOf(s.CurrentGameSettings), "Default");
  b.m.Press(s.GameSettingsPrevious);
  EXPECT_EQ(b.m.settings.SelectedGameSettings.Get(), "Slow");
  b.m.Press(s.GameSettingsNext);
  b.m.Press(s.GameSettingsNext);
  EXPECT_EQ(TextOf(s.CurrentGameSettings), "Fast");

  // A new bind starts the toggle from the flag.
  b.m.views.GetViewManager().HideAll();
  b.m.settings.TestMode.Set(false);
  auto& again = b.Open();
  EXPECT_FALSE(again.TestMode->IsOn());
  EXPECT_EQ(TextOf(again.GameSettingsDropdown), "Fast");
}

TEST(DebugScreen, EachOneShotActionDoesItsWork) {
  HubBench b;
  auto& s = b.Open();
  b.m.Frames(4);
  b.m.ExpectMatchesStored("debug-screen");

  b.m.Press(s.ButtonPlayerId);
  b.m.Press(s.ButtonCompleteFtue);
  b.m.Press(s.ButtonTestCorvidEvent);
  b.m.Press(s.ButtonTestRoom);
  b.m.Press(s.ButtonTestSavedGameState);
  EXPECT_EQ(b.done, (std::vector<std::string>{"copy 00ABCDEF", "tutorials", "analytics", "range attacks", "saved state"}));
  EXPECT_TRUE(b.Toasted().empty());
  b.m.Press(s.ButtonDayToQuestCountReset);
  EXPECT_EQ(b.loginDays.Get(), 0);

  // Every unit type but None, once, in member order.
  b.m.profile.OpenedUnits.Clear();
  b.m.profile.OpenedUnits.Add(UnitTypeEnum::Spearman);
  b.m.Press(s.ButtonOpenUnits);
  const auto& entries = Common::IO::Serialize::EnumTypeOf<UnitTypeEnum>().Entries;
  const int count = b.m.profile.OpenedUnits.Count();
  EXPECT_EQ(count, static_cast<int>(entries.size()) - 1);
  EXPECT_FALSE(b.m.profile.OpenedUnits.Contains(UnitTypeEnum::None));
  b.m.Press(s.ButtonOpenUnits);
  EXPECT_EQ(b.m.profile.OpenedUnits.Count(), count);

  // The duration test: the formatter's text for a number, the refusal for anything else.
  b.TypeTime(s, "0");
  EXPECT_EQ(TextOf(s.testTimeAbbervationText), "0");
  b.m.Press(s.buttonTestTimeAbbervation);
  const std::string zero = Common::Utils::ReadableAbbreviationTimeFormatter::GetFormattedTime(b.m.texts.Api(), 0);
  EXPECT_EQ(b.Toasted(), std::vector<std::string>{zero});
  b.TypeTime(s, "abc");
  b.m.Press(s.buttonTestTimeAbbervation);
  b.m.Frames(1);
  const auto shown = b.Toasted();
  EXPECT_TRUE(std::find(shown.begin(), shown.end(), "inputed value not correct") != shown.end()) << shown.size();

  // A saved-state test with nothing to test says so.
  b.savedState = false;
  b.m.Press(s.ButtonTestSavedGameState);
  b.m.Frames(1);
  const auto told = b.Toasted();
  EXPECT_TRUE(std::find(told.begin(), told.end(), "There is no saved match to test.") != told.end()) << told.size();
}

TEST(DebugScreen, EachScreenButtonOpensItsScreen) {
  // A screen takes the main layer from the hub; the daily deals' popup comes over it.
  struct Case {
    const char* name;
    UI::Button* DebugView::*button;
    ViewType opens;
    bool hubStays;
  };
  for (const Case& c : {
           Case{"currencies", &DebugView::ButtonMetaCurrencies, ViewType::Menu_DebugMetaCurrenciesScreen, false},
           Case{"raids", &DebugView::ButtonMetaRaids, ViewType::Menu_DebugMetaRaidsScreen, false},
           Case{"deck", &DebugView::ButtonSetupDeck, ViewType::Menu_DebugDeckScreen, false},
           Case{"cheats", &DebugView::ButtonCheatsPopup, ViewType::Menu_AutoCheatsScreen, false},
           Case{"unit levels", &DebugView::buttonUnitsUpgrade, ViewType::Menu_UnitsUpgrade, false},
           Case{"building levels", &DebugView::buttonMetaBuildingsUpgrade, ViewType::Menu_MetaBuildingsUpgrade, false},
           Case{"daily deals", &DebugView::testDailyDeals, ViewType::Popup_TestDailyDealsPopup, true},
           Case{"tribes", &DebugView::ButtonShowOldTribesScreen, ViewType::Menu_TribeSelectionScreen, false},
       }) {
    SCOPED_TRACE(c.name);
    HubBench b;
    auto& s = b.Open();
    ASSERT_TRUE((s.*c.button)->Object().ActiveSelf());
    b.m.Press(s.*c.button);
    b.m.Frames(2);
    EXPECT_TRUE(b.m.views.IsShown(c.opens));
    EXPECT_EQ(b.m.views.IsShown(ViewType::Menu_DebugScreen), c.hubStays);
    if (c.hubStays) continue;
    // The history leads back to the hub.
    b.m.views.OnBack();
    b.m.Frames(2);
    EXPECT_TRUE(b.m.views.IsShown(ViewType::Menu_DebugScreen));
  }
}

TEST(DebugScreen, ButtonsOfScreensAndServicesTheGameLacksAreLeftOutAndTheRestCloseUp) {
  HubBench b;
  b.scope.reset();
  b.m.services.OfflineGame = nullptr;
  const std::vector<ViewType> lacking{ViewType::Menu_DebugMetaCurrenciesScreen, ViewType::Menu_DebugMetaRaidsScreen,
                                      ViewType::Menu_DebugDeckScreen, ViewType::Menu_UnitsUpgrade, ViewType::Menu_MetaBuildingsUpgrade};
  b.m.services.HasScreen = [&](ViewType type) { return std::find(lacking.begin(), lacking.end(), type) == lacking.end(); };
  auto& s = b.Open();
  for (UI::Button* hidden : {s.ButtonMetaCurrencies, s.ButtonMetaRaids, s.ButtonSetupDeck, s.buttonUnitsUpgrade, s.buttonMetaBuildingsUpgrade,
                             s.ButtonPlayerId, s.ButtonCompleteFtue, s.ButtonDayToQuestCountReset, s.ButtonTestCorvidEvent,
                             s.ButtonTestRoom, s.ButtonTestSavedGameState, s.buttonSingleGame, s.ButtonTestEndSingle,
                             s.ButtonTestSkarnEvent, s.ButtonCheatUpgradeMetaBuildings, s.ButtonTestLeaderboards}) {
    EXPECT_FALSE(hidden->Object().ActiveSelf()) << hidden->Object().Name();
  }
  // What is left fills the grid from its top left: units, cheats, the daily deals, the tribes.
  const auto at = [](UI::Button* button) { return button->Object().GetComponent<UI::RectTransform>()->AnchoredPosition(); };
  EXPECT_EQ(at(s.ButtonOpenUnits).x, 0);
  EXPECT_EQ(at(s.ButtonCheatsPopup).x, 260);
  EXPECT_EQ(at(s.ButtonCheatsPopup).y, 0);
  EXPECT_EQ(at(s.testDailyDeals).x, 2 * 260);
  b.m.Frames(4);
  b.m.ExpectMatchesStored("debug-screen-few");
}

TEST(DebugScreen, TheConquestButtonStartsOrOffersTheSavedGame) {
  HubBench b;
  auto& s = b.Open();
  b.m.Press(s.buttonSingleGame);
  EXPECT_EQ(b.conquest.calls, std::vector<std::string>{"start"});
  EXPECT_EQ(b.m.menu.GameModeHolder.Get(), Torvane::Quarn::View::GameModeEnum::Conquest);
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Menu_DebugScreen));

  // A stored match: the choice, titled with its turn; continue resumes it.
  b.conquest.calls.clear();
  b.conquest.stored = true;
  b.m.menu.GameModeHolder.Set(Torvane::Quarn::View::GameModeEnum::None);
  b.m.views.GetViewManager().HideAll();
  auto& again = b.Open();
  b.m.Press(again.buttonSingleGame);
  b.m.Frames(2);
  EXPECT_TRUE(b.conquest.calls.empty());
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Menu_DebugScreen));
  auto* popup = b.m.Shown<Torvane::Quarn::View::Popups::ContinueSavedGameDialogPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(TextOf(popup->descriptionLabel), "Turn: 4/30");
  b.m.Press(popup->continueGameButton);
  EXPECT_EQ(b.conquest.calls, std::vector<std::string>{"load"});
  EXPECT_EQ(b.m.menu.GameModeHolder.Get(), Torvane::Quarn::View::GameModeEnum::Conquest);
}

// The buildings' levels on the server: fortress, harbour, ship.
std::vector<int> Levels(const std::shared_ptr<Torvane::CommonsEntity::MetaGame::PlayerMeta>& meta) {
  const auto& b = *meta->MetaBuildings;
  return {b.Fortress->Level, b.Harbor->Level, b.Ship->Level};
}

TEST(DebugScreen, ADevelopersBuildingUpgradesRunOnTheRealServerAndAnOrdinaryAccountsCheatIsRefused) {
  const fs::path dir = Torvane::MetaTests::TempFolder("debug-screen");
  auto game = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  for (const bool developer : {true, false}) {
    SCOPED_TRACE(developer ? "developer" : "ordinary");
    Torvane::MetaTests::ServerProcess process(dir / (developer ? "developer" : "ordinary"), {});
    Torvane::MetaTests::TestClient client(process.Url());
    ASSERT_TRUE(client.SignIn());
    if (developer) ASSERT_EQ(process.RunCommand({"--grant-developer", client.host.userId.ToString()}), 0);
    auto sync = [&] {
      return client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>()).reply->MetaData;
    };
    const auto before = sync();
    HubBench b;
    b.presets.MetaBuildingsSettings.Set(game->MetaBuildings);
    b.presets.MetaGameSettings.Set(game->MetaSettings);
    b.presets.UnitsGameSettings.Set(game->UnitSettings);
    b.m.profile.presetsHolder = &b.presets;
    Torvane::Core::Adapters::MetaBuildingsAdapter buildings;
    buildings.presets = &b.presets;
    buildings.profile = &b.m.profile;
    buildings.metaServerApi = &client.api;
    buildings.synchronizedTime = &client.time;
    b.m.profile.Logined.Set(true);
    b.m.services.MetaBuildings = &buildings;
    b.m.services.MetaServer = &client.api;
    ASSERT_TRUE(b.m.profile.Sync(before));
    auto refusal = [&]() -> std::optional<Torvane::Api::ServerError> {
      auto* waiting = b.m.Shown<Torvane::Quarn::View::Menus::NetworkInteractionView>();
      return waiting != nullptr && waiting->Model() != nullptr ? waiting->Model()->ServerError : std::nullopt;
    };
    if (developer) {
      // Three requests, each its own: every building one level up, on the server and here.
      auto& s = b.Open();
      b.m.Press(s.ButtonCheatUpgradeMetaBuildings);
      const std::vector<int> expected{Levels(before)[0] + 1, Levels(before)[1] + 1, Levels(before)[2] + 1};
      ASSERT_TRUE(client.threads.PumpUntil([&] { return Levels(b.m.profile.PlayerMeta.Get()) == expected; }));
      EXPECT_EQ(Levels(sync()), expected);
      continue;
    }
    // The cheat panel, reached through the screen: the server refuses its cheat (the waiting
    // view reports it) and writes no result.
    auto& hub = b.Open();
    b.m.Press(hub.ButtonCheatsPopup);
    b.m.Frames(2);
    auto* panel = b.m.Shown<Torvane::Quarn::View::Debug::AutoCheatsView>();
    ASSERT_NE(panel, nullptr);
    const auto& rows = panel->Rows();
    const auto row = std::find_if(rows.begin(), rows.end(), [](const auto& r) {
      return r.Cheat == Torvane::Quarn::View::Debug::CheatTypeEnum::AddAllMetaTechnology;
    });
    ASSERT_NE(row, rows.end());
    b.m.Press(row->Object.Get()->GetTransform().Find("Run")->Object().GetComponent<UI::Button>());
    ASSERT_TRUE(client.threads.PumpUntil([&] { return refusal().has_value(); }));
    EXPECT_EQ(refusal()->Status, W::ErrorApiCodeEnum::MisbehaveError);
    EXPECT_EQ(panel->LogLabel->Text(), "Run cheat AddAllMetaTechnology\n");
    EXPECT_EQ(sync()->Technologies.size(), before->Technologies.size());
    EXPECT_EQ(Levels(sync()), Levels(before));
  }
  fs::remove_all(dir);
}

// The single-player result test's made-up result, refused by the real server: the refusal is
// toasted, no waiting overlay is left up with only its retry, the hub stays usable and the
// server pays nothing.
TEST(DebugScreen, TheSingleResultTestShowsTheServersRefusalAndLeavesTheHubFree) {
  const fs::path dir = Torvane::MetaTests::TempFolder("debug-end-single");
  {
    Torvane::MetaTests::ServerProcess process(dir, {});
    Torvane::MetaTests::TestClient client(process.Url());
    ASSERT_TRUE(client.SignIn());
    ASSERT_EQ(process.RunCommand({"--grant-developer", client.host.userId.ToString()}), 0);
    const auto gold = [&] {
      return client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>()).reply->MetaData->Gold;
    };
    const auto before = gold();
    HubBench b;
    b.m.profile.Logined.Set(true);
    b.m.services.MetaServer = &client.api;
    auto& s = b.Open();
    b.m.Press(s.ButtonTestEndSingle);
    std::vector<std::string> shown;
    ASSERT_TRUE(client.threads.PumpUntil([&] {
      shown = b.Toasted();
      return !shown.empty();
    }));
    EXPECT_EQ(shown.front().rfind(std::string(DebugView::kTestEndSingleCaption) + " ErrorParams", 0), 0u) << shown.front();
    EXPECT_FALSE(b.m.views.IsShown(ViewType::Common_NetworkInteraction));
    EXPECT_TRUE(b.m.views.IsShown(ViewType::Menu_DebugScreen));
    EXPECT_EQ(gold(), before);
    // The hub still answers: another screen opens from it.
    b.m.Press(s.ButtonCheatsPopup);
    b.m.Frames(2);
    EXPECT_TRUE(b.m.views.IsShown(ViewType::Menu_AutoCheatsScreen));
  }
  fs::remove_all(dir);
}

// The leaderboard test from the hub (shown with the meta server's client, here a real server's):
// it opens on the profile and its close leads back to the hub, which still opens its screens.
// Its Set against the server: DebugMetaScreens.
TEST(DebugScreen, TheLeaderboardTestOpensFromTheHubAndItsCloseLeadsBack) {
  const fs::path dir = Torvane::MetaTests::TempFolder("debug-hub-leaderboards");
  {
    Torvane::MetaTests::ServerProcess process(dir, {});
    Torvane::MetaTests::TestClient client(process.Url());
    ASSERT_TRUE(client.SignIn());
    ASSERT_EQ(process.RunCommand({"--grant-developer", client.host.userId.ToString()}), 0);
    HubBench b;
    b.m.profile.Logined.Set(true);
    b.m.services.MetaServer = &client.api;
    auto& s = b.Open();
    ASSERT_TRUE(s.ButtonTestLeaderboards->Object().ActiveSelf());
    b.m.Press(s.ButtonTestLeaderboards);
    b.m.Frames(2);
    auto* screen = b.m.Shown<Torvane::Quarn::View::TestLeaderboardsScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Model(), &b.m.profile);
    b.m.Press(screen->ButtonClose);
    b.m.Frames(2);
    EXPECT_FALSE(b.m.views.IsShown(ViewType::Menu_TestLeaderboardsScreen));
    ASSERT_TRUE(b.m.views.IsShown(ViewType::Menu_DebugScreen));
    b.m.Press(s.ButtonCheatsPopup);
    b.m.Frames(2);
    EXPECT_TRUE(b.m.views.IsShown(ViewType::Menu_AutoCheatsScreen));
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace MenusTests
