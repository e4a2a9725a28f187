// The lands board under the Lands page on the real views and templates: the lands as the device
// kept them, taps on the board through the window (the city, a land's popup, another page, the
// page's own buttons), the raid button, the camera following the pager, and a land's reward
// collected against the real meta server process with its clock moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_popups/PopupContext.h"
#include "menu_tutorial/TutorialLock.h"
#include "menus/FortressIndicator.h"
#include "menus/LandAttackedStatePopupView.h"
#include "menus/LandBlockedStatePopupView.h"
#include "menus/LandReplacingPopupView.h"
#include "menus/LandEmptyStatePopupView.h"
#include "menus/LandItemView.h"
#include "menus/LandNormalStatePopupView.h"
#include "menus/LandsScreenController.h"
#include "menus/LandsScreenUiView.h"
#include "menus/MainMenuController.h"
#include "menus/ScreenSwipe.h"
#include "meta_adapters/LandGameAdapter.h"
#include "meta_adapters/LandsHelper.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/MetaTechnologiesAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "platform_ui/Image.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace MenusTests {
namespace {

using Torvane::CommonsEntity::MetaGame::PlayerLand;
using Torvane::Core::Adapters::LandGameAdapter;
using Torvane::Core::Adapters::LandsHelper;
using Torvane::Core::Adapters::MenuScreen;
using Torvane::Core::View::ViewLayer;
using Torvane::Quarn::View::MainMenuController;
using Torvane::Quarn::View::Menu::Lands::LandItemView;
using Torvane::Quarn::View::Menu::Lands::LandsScreenController;
using Torvane::Quarn::View::Menu::Lands::Tile;
using Position = Torvane::CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum;
using Status = Torvane::CommonsEntity::Lands::Enums::PlayerRaidLandStatusEnum;

std::shared_ptr<PlayerLand> LandOf(Status status) {
  auto land = std::make_shared<PlayerLand>();
  land->Status = status;
  return land;
}

// The main menu on the Lands page with the lands adapter; the device keeps an empty land at
// Bottom, a producing one at Top and a destroyed one at Left.
struct BoardBench {
  BoardBench() {
    presets.Load();
    lands.Load();
    lands.presets = &presets;
    lands.profile = &m.profile;
    lands.views = &m.views;
    m.services.Lands = &lands;
    m.services.Presets = &presets;
    m.menu.CurrentMenuScreen.Set(MenuScreen::Land);
  }
  void KeepOnDevice() {
    lands.LandsList.Add(LandsHelper::GetModelLand(Position::Bottom, LandOf(Status::Empty)));
    lands.LandsList.Add(LandsHelper::GetModelLand(Position::Top, LandOf(Status::Normal)));
    lands.LandsList.Add(LandsHelper::GetModelLand(Position::Left, LandOf(Status::Destroyed)));
  }
  LandsScreenController* Open() {
    m.ShowMainMenu();
    auto* main = m.Shown<MainMenuController>();
    return main != nullptr && main->landsScreenUiView != nullptr ? main->landsScreenUiView->Board() : nullptr;
  }
  // A press and release on the tile's centre through the window.
  void Tap(LandsScreenController& board, const Tile& tile) {
    const auto at = board.GetTileWorldPosition(tile.X, tile.Y);
    m.Drag({at.x, at.y}, {at.x, at.y}, 0);
    m.Frames(1);
  }
  bool Shows(ViewType type) { return m.views.IsShown(type); }
  // Offline, every fetch of the lands is refused with a warning. The adapters outlive the menu
  // bound to them.
  LoggedWarnings log;
  Torvane::Core::Adapters::PresetsHolder presets;
  LandGameAdapter lands;
  MenuBench m;
};

const LandItemView& ItemOf(const LandsScreenController& board, Position position) {
  const auto* item = board.ItemAt(LandsHelper::GetPositionLandByType(position));
  EXPECT_NE(item, nullptr);
  static LandItemView none;
  return item != nullptr ? *item : none;
}

TEST(LandsBoardScreen, ShowsTheKeptLandsByStateAndMatchesItsFrame) {
  BoardBench b;
  b.KeepOnDevice();
  auto* board = b.Open();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->IsBound());
  // Eight raid tiles, each with its item; the city has none.
  EXPECT_EQ(board->landsGrid.size(), 8u);
  EXPECT_EQ(board->ItemAt(board->cityLand), nullptr);
  EXPECT_TRUE(ItemOf(*board, Position::Bottom).emptyLand->ActiveSelf());
  EXPECT_TRUE(ItemOf(*board, Position::Top).normalLand->ActiveSelf());
  EXPECT_FALSE(ItemOf(*board, Position::Top).attackedIcon->ActiveSelf());
  EXPECT_TRUE(ItemOf(*board, Position::Left).attackedIcon->ActiveSelf());
  EXPECT_TRUE(ItemOf(*board, Position::Right).blockedLand->ActiveSelf());
  // Kept on the device: no collect is offered.
  EXPECT_TRUE(ItemOf(*board, Position::Top).landModel->IsCacheLand);
  EXPECT_EQ(board->GetTransform().Find("Lands")->Find("Land_1_0"), &ItemOf(*board, Position::Top).GetTransform());
  // The board shows through the page; the fortress is the city land, not a button.
  auto* page = b.m.Shown<MainMenuController>()->landsScreenUiView;
  EXPECT_FALSE(page->fortressButton->Object().ActiveSelf());
  EXPECT_TRUE(page->raidButton->Object().ActiveSelf());
  b.m.ExpectMatchesStored("lands-board");
}

TEST(LandsBoardScreen, ATapOpensTheLandsPopupOrTheFortressAndOtherPagesTakeNone) {
  struct Case {
    Position position;
    ViewType popup;
  };
  const Case cases[] = {
      {Position::Bottom, ViewType::Popup_LandEmptyStatePopup},
      {Position::Left, ViewType::Popup_LandAttackedStatePopup},
      {Position::Top, ViewType::Popup_LandNormalStatePopup},
      {Position::Right, ViewType::Popup_ToFortressPopup},
  };
  for (const Case& c : cases) {
    BoardBench b;
    b.KeepOnDevice();
    auto* board = b.Open();
    ASSERT_NE(board, nullptr);
    b.Tap(*board, LandsHelper::GetPositionLandByType(c.position));
    EXPECT_TRUE(b.Shows(c.popup)) << static_cast<int>(c.position);
    EXPECT_FALSE(b.Shows(ViewType::Menu_FortressScreen));
  }

  BoardBench b;
  auto* board = b.Open();
  ASSERT_NE(board, nullptr);
  b.lands.CurrentRaidLand.Set(LandsHelper::GetModelLand(Position::Top, LandOf(Status::Destroyed)));
  // Only the city while the rest is blocked: a raid tile gives nothing.
  board->BlockAllExceptCity(true);
  b.Tap(*board, Tile(0, 0));
  EXPECT_FALSE(b.Shows(ViewType::Popup_ToFortressPopup));
  b.Tap(*board, board->cityLand);
  EXPECT_TRUE(b.Shows(ViewType::Menu_FortressScreen));
  EXPECT_EQ(b.lands.CurrentRaidLand.Get(), nullptr);
}

TEST(LandsBoardScreen, TapsOnAnotherPageOrOnThePagesButtonsAreNotTheBoards) {
  {
    // The single-player button's press is the button's: the board hears no tap, not even off its
    // tiles.
    BoardBench b;
    auto* board = b.Open();
    ASSERT_NE(board, nullptr);
    std::vector<Tile> selected;
    b.lands.SelectedLandEvent.AddListener([&](const Tile& tile) { selected.push_back(tile); });
    b.m.Press(b.m.Shown<MainMenuController>()->landsScreenUiView->singlePlayerButton);
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(b.Shows(ViewType::Menu_GamePreferencesScreen));
  }
  BoardBench b;
  b.KeepOnDevice();
  auto* board = b.Open();
  ASSERT_NE(board, nullptr);
  std::vector<Tile> selected;
  b.lands.SelectedLandEvent.AddListener([&](const Tile& tile) { selected.push_back(tile); });
  const auto at = board->GetTileWorldPosition(1, 2);
  b.m.Shown<MainMenuController>()->screenSwipe->GoToScreen(MenuScreen::Deck);
  b.m.Frames(10);
  b.m.Drag({at.x, at.y}, {at.x, at.y}, 0);
  EXPECT_TRUE(selected.empty());
  EXPECT_FALSE(b.Shows(ViewType::Popup_LandEmptyStatePopup));
  // Back on the Lands page the same tap is the land's.
  b.m.Shown<MainMenuController>()->screenSwipe->GoToScreen(MenuScreen::Land);
  b.m.Frames(10);
  b.Tap(*board, Tile(1, 2));
  EXPECT_EQ(selected, std::vector<Tile>{Tile(1, 2)});
  EXPECT_TRUE(b.Shows(ViewType::Popup_LandEmptyStatePopup));
  // While only the city may be tapped (the tour holds the rest), the land's tap is no tile and
  // opens nothing; lifted, it is the land's again.
  b.m.views.Hide(ViewType::Popup_LandEmptyStatePopup);
  b.m.Frames(2);
  board->BlockAllExceptCity(true);
  selected.clear();
  b.Tap(*board, Tile(1, 2));
  EXPECT_EQ(selected, std::vector<Tile>{Tile::None});
  EXPECT_FALSE(b.Shows(ViewType::Popup_LandEmptyStatePopup));
  board->BlockAllExceptCity(false);
  b.Tap(*board, Tile(1, 2));
  EXPECT_EQ(selected, (std::vector<Tile>{Tile::None, Tile(1, 2)}));
  EXPECT_TRUE(b.Shows(ViewType::Popup_LandEmptyStatePopup));
}

// The popups a tap opens: the destroyed land's report and its revenge, the producing land's
// statistics and the arrival of a land just won when it closes, the free slot's buttons.
TEST(LandsBoardScreen, TheLandsPopupsShowTheLandAndTheirButtonsWork) {
  using Torvane::Quarn::View::Menus::LandAttackedStatePopupView;
  using Torvane::Quarn::View::Menus::LandEmptyStatePopupView;
  using Torvane::Quarn::View::Menus::LandNormalStatePopupView;
  std::shared_ptr<PlayerLand> producingLand;
  {
  BoardBench b;
  b.KeepOnDevice();
  auto destroyed = b.lands.LandsList[2]->LandData;
  Torvane::CommonsEntity::Lands::ResultAttackRaidRewards raid;
  raid.CityDestroyed = 2;
  raid.UnitKilled = 9;
  raid.CountReceivedSacks = 4;
  destroyed->LandInfo->History->DestroyLand(Torvane::CommonsEntity::CoreGame::PlayerId("0B0B"), std::string("Raider"),
                                            Common::Guid::NewGuid(), raid);
  auto producing = b.lands.LandsList[1];
  producing->LandData->Rank = 3;
  producing->LandData->LandInfo->StateStatistic->CountCity = 5;
  producing->LandData->LandInfo->StateStatistic->TotalUnitLimitCount = 12;
  auto* board = b.Open();
  ASSERT_NE(board, nullptr);

  b.Tap(*board, LandsHelper::GetPositionLandByType(Position::Left));
  auto* attacked = b.m.Shown<LandAttackedStatePopupView>();
  ASSERT_NE(attacked, nullptr);
  EXPECT_EQ(attacked->nameAttacker->Text(), "Raider");
  EXPECT_EQ(attacked->citiesPlundered->Text(), "2");
  EXPECT_EQ(attacked->unitsKilled->Text(), "9");
  EXPECT_EQ(attacked->looted->Text(), "4");
  EXPECT_TRUE(attacked->revengeButton->Interactable);
  b.m.ExpectMatchesStored("land-popup-destroyed");
  b.m.Press(attacked->revengeButton);
  EXPECT_FALSE(b.Shows(ViewType::Popup_LandAttackedStatePopup));
  EXPECT_TRUE(b.Shows(ViewType::Menu_RaidDeckScreen));
  ASSERT_NE(b.lands.CurrentRaidLand.Get(), nullptr);
  EXPECT_EQ(b.lands.CurrentRaidLand.Get()->LandPositionEnum, Position::Left);
  EXPECT_EQ(destroyed->LandInfo->History->Items.back()->TypeItem, Torvane::CommonsEntity::Lands::TypeLandHistoryEnum::RetributionAttack);
  producingLand = producing->LandData;
  }

  BoardBench n;
  n.KeepOnDevice();
  n.lands.LandsList[1]->LandData = producingLand;
  n.lands.LandsList[1]->IsNewLand = true;
  auto* board = n.Open();
  ASSERT_NE(board, nullptr);
  int arrivals = 0;
  n.lands.ChangeLandEvent.AddListener([&](const auto& type, const auto&) {
    arrivals += type == Torvane::Core::Adapters::LandEventType::New ? 1 : 0;
  });
  n.Tap(*board, LandsHelper::GetPositionLandByType(Position::Top));
  auto* normal = n.m.Shown<LandNormalStatePopupView>();
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->playerRank->Text(), "3");
  EXPECT_EQ(normal->totalCities->Text(), "5");
  EXPECT_EQ(normal->unitLimits->Text(), "12");
  EXPECT_FALSE(normal->attackedState->ActiveSelf());
  n.m.ExpectMatchesStored("land-popup-normal");
  n.m.Press(normal->backButton);
  EXPECT_FALSE(n.Shows(ViewType::Popup_LandNormalStatePopup));
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(n.lands.LandsList[1]->IsNewLand);

  n.Tap(*board, LandsHelper::GetPositionLandByType(Position::Bottom));
  auto* empty = n.m.Shown<LandEmptyStatePopupView>();
  ASSERT_NE(empty, nullptr);
  n.m.Press(empty->actionButton);
  EXPECT_FALSE(n.Shows(ViewType::Popup_LandEmptyStatePopup));
  EXPECT_EQ(arrivals, 1);
}

TEST(LandsBoardScreen, TheCameraFollowsThePagerAndTheRaidButtonOpensTheRaidDeck) {
  BoardBench b;
  auto* board = b.Open();
  ASSERT_NE(board, nullptr);
  b.m.Frames(2);
  const auto shift = board->CameraShift();
  EXPECT_NEAR(board->camera->Position.x - shift.x, 20, 1e-3);
  EXPECT_NEAR(board->camera->Position.z - shift.z, 20, 1e-3);
  // A page to the left: 40/3 further along X, as much back along Z.
  auto* swipe = b.m.Shown<MainMenuController>()->screenSwipe;
  swipe->GoToScreen(MenuScreen::Journey);
  b.m.Frames(10);
  EXPECT_NEAR(board->camera->Position.x - shift.x, 20 + 40.0f / 3, 1e-2);
  EXPECT_NEAR(board->camera->Position.z - shift.z, 20 - 40.0f / 3, 1e-2);
  swipe->GoToScreen(MenuScreen::Land);
  b.m.Frames(10);
  b.m.Press(b.m.Shown<MainMenuController>()->landsScreenUiView->raidButton);
  EXPECT_TRUE(b.Shows(ViewType::Menu_RaidDeckScreen));
}

// A land saved from a won match produces on the server's clock: six hours on, its bubble offers
// the collect, a tap on it through the window collects through the real meta server, the top
// bar's profile takes the reward at once and the server paid the same.
TEST(LandsBoardScreen, ATapCollectsALandsRewardFromTheRealServer) {
  namespace fs = std::filesystem;
  const fs::path dir = Torvane::MetaTests::TempFolder("lands-board");
  const fs::path clockFile = dir / "clock-offset";
  {
    Torvane::MetaTests::ServerProcess process(dir / "data", {"--clock-offset-file", clockFile.string()});
    Torvane::MetaTests::TestClient client(process.Url());
    ASSERT_TRUE(client.SignIn());
    BoardBench b;
    b.lands.metaServerApi = &client.api;
    b.lands.synchronizedTime = &client.time;
    b.m.profile.Logined.Set(true);
    auto pump = [&](const std::function<bool()>& done) {
      return client.threads.PumpUntil([&] {
        b.m.Frames(1);
        return done();
      });
    };
    auto sync = [&] {
      namespace W = Torvane::Api::Wire;
      return client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>()).reply->MetaData;
    };
    ASSERT_TRUE(b.m.profile.Sync(sync()));
    // The won match: the player's one city on a small map, saved at the first empty land.
    auto state = std::make_shared<Torvane::CommonsEntity::CoreGame::GameState>();
    state->Map = std::make_shared<Torvane::CommonsEntity::Map::MapData>();
    auto player = std::make_shared<Torvane::CommonsEntity::CoreGame::Player>();
    player->TypePlayer = Torvane::CommonsEntity::CoreGame::TypePlayerEnum::User;
    state->Players.Set(client.host.userId, player);
    std::optional<bool> saved;
    b.lands.SaveBaseState(*state, Position::Bottom, [&](bool ok) { saved = ok; });
    ASSERT_TRUE(client.threads.PumpUntil([&] { return saved.has_value(); }));
    ASSERT_TRUE(*saved);
    std::ofstream(clockFile) << 6 * 3600 << "\n";
    // The device's copy of the server's clock follows.
    const auto shiftBefore = client.time.GetTimeShift();
    client.time.Synchronize();
    ASSERT_TRUE(client.threads.PumpUntil(
        [&] { return client.time.GetTimeShift() - shiftBefore > 5LL * 3600 * Common::TimeSpan::TicksPerSecond; }));

    auto* board = b.Open();
    ASSERT_NE(board, nullptr);
    const LandItemView& item = ItemOf(*board, Position::Bottom);
    ASSERT_TRUE(pump([&] { return item.landModel && !item.landModel->IsCacheLand && item.IsAvailableCollectRes(); }))
        << "fresh " << (item.landModel && !item.landModel->IsCacheLand) << " status "
        << static_cast<int>(item.landModel ? LandsHelper::GetLandStatus(*item.landModel) : Status::None) << " hammers "
        << (item.landModel ? LandsHelper::GetReward(*item.landModel, *b.presets.LandGameSettings.Get(), client.time.GetSynchronizedTime())->Hammers : -1)
        << " rank " << (item.landModel && item.landModel->LandData ? item.landModel->LandData->Rank : -1);
    EXPECT_TRUE(item.normalLand->ActiveSelf());
    EXPECT_TRUE(item.resourceParent->Parent()->Object().ActiveSelf()) << "the bubble";
    EXPECT_GT(item.resourceParent->ChildCount(), 0);
    const int serverBefore = sync()->Hammers;
    const int localBefore = b.m.profile.PlayerMeta.Get()->Hammers;

    int collects = 0;
    b.lands.ChangeLandEvent.AddListener([&](const auto& type, const auto&) {
      collects += type == Torvane::Core::Adapters::LandEventType::Collect ? 1 : 0;
    });
    b.Tap(*board, LandsHelper::GetPositionLandByType(Position::Bottom));
    ASSERT_TRUE(pump([&] { return collects == 1; }));
    b.m.Frames(30);
    const int paid = sync()->Hammers - serverBefore;
    EXPECT_GT(paid, 3);
    EXPECT_EQ(b.m.profile.PlayerMeta.Get()->Hammers, localBefore + paid);
    EXPECT_FALSE(item.IsAvailableCollectRes());
    EXPECT_FALSE(item.resourceParent->Parent()->Object().ActiveSelf());
    EXPECT_FALSE(b.Shows(ViewType::Popup_LandNormalStatePopup)) << "a collect opens no popup";
  }
  fs::remove_all(dir);
}


// The toasts the board's lock and the popups say, over a board bench.
struct BoardToasts {
  BoardBench b;
  Torvane::Core::View::Toasts toasts{b.m.views, [this](std::int32_t key) { return b.m.texts.Api().Get(key); }, nullptr, nullptr};
};

// The city's badge: the tribe, the level, the laboratory's mark and the running upgrade's time
// and share; kept over the city, hidden on another page.
TEST(LandsBoardScreen, TheFortressBadgeShowsOverTheCityWithTheRunningUpgrade) {
  // The adapters outlive the menu bound to them.
  Torvane::Core::Adapters::MetaBuildingsAdapter buildings;
  Torvane::Core::Adapters::MetaTechnologiesAdapter technologies;
  BoardBench b;
  buildings.presets = &b.presets;
  buildings.profile = &b.m.profile;
  b.m.services.MetaBuildings = &buildings;
  b.m.services.MetaTechnologies = &technologies;
  technologies.IsTechAvailableToPurchasePresent.Set(true);
  const auto& icons = Torvane::Quarn::Game::ActionsBar::HudIcons();
  Torvane::Quarn::View::Popups::PopupContext::Scope iconsScope(nullptr, &icons);
  b.m.profile.SelectedTribe.Set(Torvane::CommonsEntity::CoreGame::TribesEnum::Japanese);
  auto& fortress = *b.m.profile.PlayerMeta.Get()->MetaBuildings->Fortress;
  // Level 1 of the shipped buildings; the next level's four hours, one of them left.
  fortress.Level = 1;
  fortress.IsUpgradeNow = true;
  fortress.DateEndUpgrade = Common::DateTime::UtcNow() + Common::TimeSpan::FromHours(1);
  auto* board = b.Open();
  ASSERT_NE(board, nullptr);
  b.m.Frames(2);
  auto* badge = b.m.Shown<MainMenuController>()->landsScreenUiView->fortressIndicator;
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->IsBound());
  EXPECT_TRUE(badge->Object().ActiveInHierarchy());
  EXPECT_EQ(badge->indicatorLabel->Text(), "Lv. 2");
  EXPECT_EQ(badge->icon->GetSprite(), icons.GetTribeIcon(Torvane::CommonsEntity::CoreGame::TribesEnum::Japanese));
  EXPECT_TRUE(badge->badge->ActiveSelf());
  EXPECT_TRUE(badge->upgradeIndicatorContainer->ActiveSelf());
  EXPECT_NEAR(badge->upgradeProgressBarIndicator->FillAmount(), 0.75f, 0.01f);
  EXPECT_FALSE(badge->remainingUpgradeTimeLabel->Text().empty());
  const auto city = board->GetTileWorldPosition(1, 1);
  EXPECT_NEAR(badge->GetTransform().Position().x, city.x, 1);
  EXPECT_NEAR(badge->GetTransform().Position().y, city.y + board->fortressIndicatorOffset.y, 1);
  b.m.ExpectMatchesStored("lands-board-fortress");

  // The laboratory's mark follows the adapter; the upgrade's end hides the time at the next tick.
  technologies.IsTechAvailableToPurchasePresent.Set(false);
  EXPECT_FALSE(badge->badge->ActiveSelf());
  fortress.IsUpgradeNow = false;
  b.m.Frames(12);
  EXPECT_FALSE(badge->upgradeIndicatorContainer->ActiveSelf());
  b.m.Shown<MainMenuController>()->screenSwipe->GoToScreen(MenuScreen::Deck);
  b.m.Frames(10);
  EXPECT_FALSE(badge->Object().ActiveSelf());
}

// Until the lands' introduction is done the raid button says so and opens nothing; once it is
// done the button leads to the raid deck.
TEST(LandsBoardScreen, TheRaidButtonIsLockedUntilTheLandsIntroductionIsDone) {
  using Torvane::Core::Tutorial::TutorialLock;
  BoardToasts t;
  TutorialLock::Context::Current() = {&t.b.m.profile, &t.b.m.menu, &t.b.m.views};
  auto* board = t.b.Open();
  ASSERT_NE(board, nullptr);
  t.b.m.Frames(2);
  auto* page = t.b.m.Shown<MainMenuController>()->landsScreenUiView;
  ASSERT_NE(board->raidButtonTutorialLock, nullptr);
  EXPECT_TRUE(board->raidButtonTutorialLock->GetIsLocked());
  EXPECT_TRUE(page->raidButtonLock->ActiveSelf());
  t.b.m.Frames(40);  // the offline fetch's toast runs out
  t.b.m.Press(page->raidButton);
  EXPECT_EQ(t.b.m.Toasted(t.toasts), std::vector<std::string>{"Win more battles to unlock raids."});
  EXPECT_FALSE(t.b.Shows(ViewType::Menu_RaidDeckScreen));
  t.b.m.profile.CompletedTutorial.Add(Torvane::Core::Tutorial::TutorialType::LandsIntroduction);
  EXPECT_FALSE(board->raidButtonTutorialLock->GetIsLocked());
  t.b.m.Frames(40);
  t.b.m.Press(page->raidButton);
  EXPECT_TRUE(t.b.Shows(ViewType::Menu_RaidDeckScreen));
  TutorialLock::Context::Current() = {};
}

// The locked land slot's and the deck without raid units' popups: each button does what it says.
TEST(LandsBoardScreen, TheBlockedLandAndNoRaidUnitsPopupsButtons) {
  using Torvane::Quarn::View::Menus::LandBlockedStatePopupView;
  using Torvane::Quarn::View::Menus::NoRaidUnitsInDeckPopupView;
  BoardBench b;
  b.Open();
  const auto land = LandsHelper::GetModelLand(Position::Top, LandOf(Status::None));
  b.m.views.Show(ViewType::Popup_LandBlockedStatePopup, Torvane::Core::View::ViewModel(land), ViewLayer::Popups, false);
  b.m.Frames(2);
  auto* blocked = b.m.Shown<LandBlockedStatePopupView>();
  ASSERT_NE(blocked, nullptr);
  b.m.ExpectMatchesStored("land-popup-blocked");
  b.m.Press(blocked->actionButton);
  EXPECT_TRUE(b.Shows(ViewType::Popup_LandBlockedStatePopup)) << "its action does nothing";
  b.m.Press(blocked->backButton);
  EXPECT_FALSE(b.Shows(ViewType::Popup_LandBlockedStatePopup));

  for (const bool shop : {true, false}) {
    b.m.views.Show(ViewType::Popup_NoRaidUnitsInDeckPopup, Torvane::Core::View::ViewModel::Value(&Torvane::Quarn::Game::Ui::HudView::IdleMatch()),
                   ViewLayer::Popups, false);
    b.m.Frames(2);
    auto* none = b.m.Shown<NoRaidUnitsInDeckPopupView>();
    ASSERT_NE(none, nullptr);
    b.m.Press(shop ? none->shopButton : none->backButton);
    EXPECT_FALSE(b.Shows(ViewType::Popup_NoRaidUnitsInDeckPopup)) << shop;
  }
}

// Every land slot in use: the won match's base is compared with the weakest land (equal figures
// point down, the larger one is shown) and put in its place through the real meta server;
// offline the replace stays offered; back gives the won match up.
TEST(LandsBoardScreen, TheReplacingPopupPutsTheWonBaseInTheWeakestLandsPlace) {
  namespace fs = std::filesystem;
  namespace W = Torvane::Api::Wire;
  using Torvane::Quarn::View::Menus::LandReplacingPopupView;
  const fs::path dir = Torvane::MetaTests::TempFolder("lands-replacing");
  {
    Torvane::MetaTests::ServerProcess process(dir / "data");
    Torvane::MetaTests::TestClient client(process.Url());
    ASSERT_TRUE(client.SignIn());
    BoardToasts t;
    auto& b = t.b;
    b.lands.metaServerApi = &client.api;
    b.lands.synchronizedTime = &client.time;
    auto pump = [&](const std::function<bool()>& done) {
      return client.threads.PumpUntil([&] {
        b.m.Frames(1);
        return done();
      });
    };
    ASSERT_TRUE(b.m.profile.Sync(
        client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>()).reply->MetaData));
    // A bare base: the player on an empty map; `coins` brought in.
    auto base = [&](int coins) {
      auto state = std::make_shared<Torvane::CommonsEntity::CoreGame::GameState>();
      state->Map = std::make_shared<Torvane::CommonsEntity::Map::MapData>();
      auto player = std::make_shared<Torvane::CommonsEntity::CoreGame::Player>();
      player->TypePlayer = Torvane::CommonsEntity::CoreGame::TypePlayerEnum::User;
      player->StatisticsManager->AccumulatedCoins = coins;
      state->Players.Set(client.host.userId, player);
      return state;
    };
    auto fetch = [&] {
      bool done = false;
      b.lands.GetLandModelData([&](bool, const auto*) { done = true; });
      return client.threads.PumpUntil([&] { return done; });
    };
    // Every open slot gets a base.
    ASSERT_TRUE(fetch());
    for (int i = 0; i < 8 && b.lands.GetEmptyLandPosition() != Position::None; ++i) {
      std::optional<bool> saved;
      b.lands.SaveBaseState(*base(10), b.lands.GetEmptyLandPosition(), [&](bool ok) { saved = ok; });
      ASSERT_TRUE(client.threads.PumpUntil([&] { return saved.has_value(); }));
      ASSERT_TRUE(*saved);
    }
    ASSERT_EQ(b.lands.GetEmptyLandPosition(), Position::None);
    ASSERT_TRUE(b.lands.IsExistNotBlockLandPosition());
    b.Open();
    ASSERT_TRUE(fetch());
    const auto weakest = b.lands.GetMinStatsLand();
    ASSERT_NE(weakest, nullptr);
    b.lands.CachedGameState.Set(base(250));
    auto show = [&]() -> LandReplacingPopupView* {
      b.m.views.Show(ViewType::Popup_LandReplacingPopup, Torvane::Core::View::ViewModel::Value(&Torvane::Quarn::Game::Ui::HudView::IdleMatch()),
                     ViewLayer::Popups, false);
      b.m.Frames(2);
      return b.m.Shown<LandReplacingPopupView>();
    };
    auto* popup = show();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->landForReplacing, weakest) << "the adapter's own model";
    EXPECT_EQ(popup->storageGold->Text(), "250");
    EXPECT_EQ(popup->totalCities->Text(), "0");
    for (const auto* arrow : {popup->totalCitiesArrow, popup->unitLimitsArrow, popup->armyCampsArrow, popup->castlesArrow,
                              popup->goldGenerationArrow, popup->hammerGenerationArrow}) {
      EXPECT_EQ(arrow->GetSprite(), popup->arrowNegative);
      EXPECT_EQ(arrow->GetColor(), popup->colorNegative);
    }
    b.m.ExpectMatchesStored("land-popup-replacing");

    // Offline: the adapter's failure toast, the popup and its button still there.
    b.lands.metaServerApi = nullptr;
    b.m.Press(popup->replaceButton);
    EXPECT_EQ(b.m.Toasted(t.toasts), std::vector<std::string>{"Something went wrong. Try again."});
    EXPECT_TRUE(b.Shows(ViewType::Popup_LandReplacingPopup));
    EXPECT_TRUE(popup->replaceButton->Interactable);
    b.lands.metaServerApi = &client.api;

    int replaced = 0;
    b.lands.ChangeLandEvent.AddListener([&](const auto& type, const auto& model) {
      replaced += type == Torvane::Core::Adapters::LandEventType::Replace && model == weakest ? 1 : 0;
    });
    b.m.Press(popup->replaceButton);
    EXPECT_FALSE(popup->replaceButton->Interactable);
    ASSERT_TRUE(pump([&] { return !b.Shows(ViewType::Popup_LandReplacingPopup); }));
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(b.lands.CachedGameState.Get(), nullptr);
    const auto onServer = client.Call<W::GetRaidLandsDataResponse>("SyncLandsData", std::make_shared<W::GetRaidLandsDataRequest>())
                              .reply->Data->GetLand(weakest->LandPositionEnum);
    ASSERT_TRUE(onServer && onServer->CoreData && onServer->CoreData->StateStatistic);
    EXPECT_EQ(onServer->CoreData->StateStatistic->AllCoinPerGame, 250);

    // Back: the won match is given up.
    b.lands.CachedGameState.Set(base(30));
    popup = show();
    ASSERT_NE(popup, nullptr);
    b.m.Press(popup->backButton);
    EXPECT_FALSE(b.Shows(ViewType::Popup_LandReplacingPopup));
    EXPECT_EQ(b.lands.CachedGameState.Get(), nullptr);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace MenusTests
