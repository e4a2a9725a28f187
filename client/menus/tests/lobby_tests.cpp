// The PvP rooms' menu views on the real views and templates: the room-creation screen's request
// from its selectors, the Lobby page's rows following the lobby's rooms, a row's texts, host,
// countdown and join, and the room popup's players and countdown; stored frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeMenuPvp.h"
#include "MenuFixture.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "menus/CreateRoomMenuController.h"
#include "menus/LobbyPageView.h"
#include "menus/LobbyPopupController.h"
#include "menus/LobbyRoomViews.h"
#include "menus/MainMenuController.h"
#include "meta_adapters/PresetsHolder.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace MenusTests {
namespace {

using Torvane::Core::Adapters::MenuScreen;
using Torvane::Core::View::ViewModel;
using Torvane::Quarn::View::CreateRoomMenuController;
using Torvane::Quarn::View::MainMenuController;
using Torvane::Quarn::View::LobbyView::LobbyPageView;
using Torvane::Quarn::View::LobbyView::LobbyPopupController;
using Torvane::Quarn::View::LobbyView::RoomView;
using Torvane::Quarn::View::Menus::RoomPtr;
using ::Common::DateTime;
using ::Common::TimeSpan;
namespace Lobby = Torvane::CommonsEntity::Lobby;
using MapSize = Torvane::CommonsEntity::GameSettings::Map::MapSizeEnum;
using Balance = Torvane::CommonsEntity::Map::FractalMapUiType;

// A fixed server clock the test moves.
const DateTime kStart(TimeSpan::FromSeconds(63'000'000'000.0).Ticks());

// Builds a room for the lobby's list, its waiting phase starting at kStart. The player at index 0
// is the host the rows show: "Ragna", rating 1250; the next are "Guest 1" with 1251, "Guest 2"
// with 1252. With players at 0 the list is empty, which is how a room without a host is made. Two
// calls with the same arguments still give two different rooms, since the id is new each time.
RoomPtr Room(const std::string& map, int players, int max, bool open = true, float waiting = 60) {
  auto room = std::make_shared<Lobby::RoomInLobbyInfo>();
  room->RoomId = ::Common::Guid::NewGuid();
  room->IsOpen = open;
  room->MapType = map;
  room->MapSize = MapSize::L;
  room->MaxPlayers = max;
  room->TimeStartRoom = kStart;
  room->DurationWaitingPlayersPhase = waiting;
  std::vector<std::shared_ptr<Lobby::PlayerInRoomInfo>> list;
  for (int i = 0; i < players; ++i) {
    auto p = std::make_shared<Lobby::PlayerInRoomInfo>();
    p->NamePlayer = i == 0 ? "Ragna" : "Guest " + std::to_string(i);
    p->EloRating = 1250 + i;
    p->TribePlayer = Torvane::CommonsEntity::CoreGame::TribesEnum::Persians;
    list.push_back(p);
  }
  room->Players = list;
  return room;
}

// The bench holds plain pointers to pvp and presets, and its clock reads now through this fixture.
// Members are destroyed in reverse order, so these three have to stay declared above the bench:
// its views may still reach them while they are torn down.
class LobbyViews : public ::testing::Test {
 protected:
  LobbyViews() {
    bench.services.Pvp = &pvp;
    bench.services.Presets = &presets;
    // The clock is read through the fixture at each call, so assigning now moves the time for
    // views that are already on screen.
    bench.services.ServerNow = [this] { return now; };
  }
  // Frames run before the lookup so the screen can bind and lay out. A test without presets may
  // call this too: the screen comes up with its create button disabled.
  CreateRoomMenuController& ShowCreate() {
    bench.views.Show(ViewType::Menu_CreateRoomScreen, nullptr, Torvane::Core::View::ViewLayer::Undefined, true);
    bench.Frames(2);
    auto* screen = bench.Shown<CreateRoomMenuController>();
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  LobbyPageView* ShowLobbyPage() {
    // The state is set first because the main menu opens on the page the state names. The result
    // is null when the main menu didn't come up, so callers check it before use.
    bench.menu.CurrentMenuScreen.Set(MenuScreen::Lobby);
    bench.ShowMainMenu();
    auto* main = bench.Shown<MainMenuController>();
    return main != nullptr ? main->lobbyPageView : nullptr;
  }
  // A snapshot of the bound rows in the holder's child order, which the tests match with the order
  // of pvp.rooms. Unbound children are skipped. Call it again after the room list changes, as a
  // row taken earlier may have left the page. No menu on screen gives an empty list.
  std::vector<RoomView*> Rows() {
    std::vector<RoomView*> rows;
    auto* page = bench.Shown<MainMenuController>();
    if (page == nullptr || page->lobbyPageView == nullptr) return rows;
    auto& holder = *page->lobbyPageView->roomsScrollView->Holder;
    for (int i = 0; i < holder.ChildCount(); ++i)
      if (auto* row = holder.GetChild(i).Object().GetComponent<RoomView>(); row != nullptr && row->IsBound()) rows.push_back(row);
    return rows;
  }
  // A missing part counts as not shown, and so does an active part under a hidden parent.
  static bool Shown(const Torvane::Platform::Component* part) { return part != nullptr && part->Object().ActiveInHierarchy(); }

  // Made before the bench and gone after it.
  std::unique_ptr<Torvane::Quarn::Game::Ui::IconsHolder> icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  Torvane::Quarn::View::Popups::PopupContext::Scope popups{nullptr, icons.get()};
  FakeMenuPvp pvp;
  Torvane::Core::Adapters::PresetsHolder presets;
  DateTime now = kStart;
  MenuBench bench;
};

// One screen is used for all the cases, so each must replace what the case before it chose. The
// pages differ from selector to selector within the first case (0, 2, 3, 1), so a selector read in
// place of another gives a wrong request.
TEST_F(LobbyViews, CreateSendsTheSettledPagesOfTheSelectorsAndTheRoomRules) {
  // A type page is the preset's index in the order added here: page 2 is "GreatPlains".
  for (const char* name : {"Varied", "Islands", "GreatPlains"}) presets.Presets.Add(name);
  pvp.settingsKey = "Ranked";
  pvp.testMode = true;
  auto& screen = ShowCreate();
  struct Case {
    int type, balance, size, players;
    const char* preset;
    Balance balanced;
    MapSize mapSize;
    int count;
  };
  // The number of players is the page plus two: page 1 asks for 3 players, page 0 for 2 and page 2
  // for 4.
  const Case cases[] = {{0, 2, 3, 1, "Varied", Balance::Mirror, MapSize::XL, 3},
                        {2, 0, 0, 0, "GreatPlains", Balance::Irregular, MapSize::S, 2},
                        {1, 1, 2, 2, "Islands", Balance::Symmetry, MapSize::L, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preset);
    screen.typeSnapScroll->GoToPanel(c.type, false, true);
    screen.balanceSnapScroll->GoToPanel(c.balance, false, true);
    screen.sizeSnapScroll->GoToPanel(c.size, false, true);
    screen.playersNumbersSnapScroll->GoToPanel(c.players, false, true);
    bench.Frames(2);
    // Cleared before the press, so the comparison below proves that one press makes exactly one
    // request.
    pvp.calls.clear();
    bench.Press(screen.createButton);
    ASSERT_EQ(pvp.calls, std::vector<std::string>{"create"});
    EXPECT_EQ(pvp.createdMap->Preset, c.preset);
    EXPECT_EQ(pvp.createdMap->Balanced, c.balanced);
    EXPECT_EQ(pvp.createdMap->Size, c.mapSize);
    EXPECT_EQ(pvp.createdRoom->CountPlayer, c.count);
    EXPECT_EQ(pvp.createdRoom->Password, "");
    EXPECT_EQ(pvp.createdRoom->SettingsKey, "Ranked");
    EXPECT_TRUE(pvp.createdRoom->IsTest);
    EXPECT_TRUE(pvp.createdRoom->WaitConnectAllPlayers);
    EXPECT_FALSE(pvp.createdRoom->IsCloseRoomIfThereAreNotEnoughPlayers);
    EXPECT_FALSE(pvp.createdRoom->FriendOnly);
  }
  // A selector still gliding to another page: its settled page is the one sent.
  screen.sizeSnapScroll->GoToPanel(0);
  // Called with no frame in between, so the glide to page 0 hasn't moved yet. The settled page is
  // still 2, left by the "Islands" case, hence size L and not S.
  screen.CreateRoom();
  EXPECT_EQ(pvp.createdMap->Size, MapSize::L);
  // The pooled screen keeps its pages for the next bind.
  bench.Frames(20);
  // The 20 frames above are two seconds, enough for the glide to settle on page 0 before the
  // screen goes.
  bench.views.Hide(ViewType::Menu_CreateRoomScreen);
  bench.Frames(1);
  auto& again = ShowCreate();
  // Page 0 comes from the finished glide, page 1 of the balance from the last case. A bind that
  // reset the selectors would lose the second one.
  EXPECT_EQ(again.sizeSnapScroll->CurrentPanel, 0);
  EXPECT_EQ(again.balanceSnapScroll->CurrentPanel, 1);
  bench.ExpectMatchesStored("create-room-screen");
}

// With no preset there is nothing to name in a request, so the button is disabled and a press
// through the pointer makes no call. The preset then arrives while the screen is up, and the
// button has to wake without a new showing.
TEST_F(LobbyViews, CreateIgnoresTapsUntilTheFirstPresetArrives) {
  auto& screen = ShowCreate();
  EXPECT_FALSE(screen.createButton->Interactable);
  bench.Press(screen.createButton);
  EXPECT_TRUE(pvp.calls.empty());
  presets.Presets.Add("Continents");
  bench.Frames(2);
  EXPECT_TRUE(screen.createButton->Interactable);
  bench.Press(screen.createButton);
  ASSERT_EQ(pvp.calls, std::vector<std::string>{"create"});
  EXPECT_EQ(pvp.createdMap->Preset, "Continents");
}

TEST_F(LobbyViews, TheLobbyPageHasARowPerListedRoomAndARowJoinsItsRoom) {
  // One room is listed before the page is shown and two after it, so both the first fill and the
  // later additions are covered.
  pvp.rooms.Add(Room("GreatPlains", 1, 4));
  ASSERT_NE(ShowLobbyPage(), nullptr);
  ASSERT_EQ(Rows().size(), 1u);
  pvp.rooms.Add(Room("Islands", 0, 2));
  pvp.rooms.Add(Room("High Seas", 3, 4));
  bench.Frames(2);
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  // The host's row: name, rating, the preset's text and the count as the label followed by n/max.
  EXPECT_EQ(rows[0]->hostNameText->Text(), "Ragna");
  // The rating is the one Room() gives index 0. The preset's key isn't shown as it is:
  // "GreatPlains" reads "Great plains".
  EXPECT_EQ(rows[0]->hostFameValueText->Text(), "1250");
  EXPECT_EQ(rows[0]->mapTypeValueText->Text(), "Map type: Great plains");
  EXPECT_EQ(rows[0]->mapSizeValueText->Text(), "Map size: Large");
  EXPECT_EQ(rows[0]->playersNumberValueText->Text(), "Players 1/4");
  EXPECT_EQ(rows[0]->roomStatus->Text(), "Open");
  EXPECT_TRUE(Shown(rows[0]->hostChampionImage));
  // A room with nobody in it: no host, 0 of its places.
  EXPECT_FALSE(Shown(rows[1]->hostNameText));
  EXPECT_FALSE(Shown(rows[1]->hostTribeImage));
  EXPECT_FALSE(Shown(rows[1]->hostChampionImage));
  EXPECT_FALSE(Shown(rows[1]->hostFameValueText));
  EXPECT_EQ(rows[1]->playersNumberValueText->Text(), "Players 0/2");
  bench.ExpectMatchesStored("lobby-page-rooms");
  // A room the lobby no longer lists loses its row; the others keep theirs.
  pvp.rooms.RemoveAt(1);
  bench.Frames(1);
  // Read again because the old vector still holds the removed room's row.
  rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->mapTypeValueText->Text(), "Map type: High seas");
  bench.Press(rows[1]->joinButton);
  EXPECT_EQ(pvp.calls, std::vector<std::string>{"join selected"});
  // Removing index 1 moved "High Seas" from 2 to 1 in the list and on the page alike, so row 1
  // must select the room that is now at 1. A row that kept its old index would miss it.
  EXPECT_EQ(pvp.selectedRoom.Get(), pvp.rooms[1]);
}

// The page's create button opens the room-creation screen, whose create reaches the lobby;
// without a lobby the page has no create button.
TEST_F(LobbyViews, TheLobbyPageCreateButtonOpensTheRoomCreationScreen) {
  presets.Presets.Add("Varied");
  auto* page = ShowLobbyPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Shown(page->createRoomButton));
  bench.Press(page->createRoomButton);
  bench.Frames(2);
  auto* screen = bench.Shown<CreateRoomMenuController>();
  ASSERT_NE(screen, nullptr);
  bench.Press(screen->createButton);
  EXPECT_EQ(pvp.calls, std::vector<std::string>{"create"});

  bench.views.Hide(ViewType::Menu_CreateRoomScreen);
  // The lobby is taken away while the creation screen is hidden, and the page is then shown anew
  // to pick up the missing service.
  bench.services.Pvp = nullptr;
  page = ShowLobbyPage();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(Shown(page->createRoomButton));
}

TEST_F(LobbyViews, ARoomRowFollowsAClosedRoom) {
  pvp.rooms.Add(Room("Varied", 2, 4));
  ShowLobbyPage();
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  auto closed = Room("Varied", 2, 4, false);
  // The row is updated directly and pvp.rooms stays as it was, so the row itself is tested and not
  // the page's following of the list. The closed room has two players, yet its host is hidden:
  // being closed is enough for that.
  rows[0]->UpdateRoomInfo(*closed);
  EXPECT_EQ(rows[0]->roomStatus->Text(), "Closed");
  EXPECT_FALSE(rows[0]->joinButton->Interactable);
  EXPECT_FALSE(Shown(rows[0]->hostNameText));
  // Back to the open room: the button and the host must return, so closing leaves nothing behind
  // in the row.
  rows[0]->UpdateRoomInfo(*pvp.rooms[0]);
  EXPECT_TRUE(rows[0]->joinButton->Interactable);
  EXPECT_TRUE(Shown(rows[0]->hostNameText));
}

TEST_F(LobbyViews, TheRowCountdownRefreshesOnceASecondOnTheServerClock) {
  struct Case {
    double secondsAfterStart;
    std::int32_t left;
    float fill;
  };
  // 10 s before the end of a 60 s phase: (100 - 1000 div 60) / 100; after the end: 0 and full.
  const Case cases[] = {{50, 10, 0.84f}, {0, 60, 0}, {59.9, 0, 1}, {75, 0, 1}};
  auto room = Room("Varied", 1, 4);
  for (const Case& c : cases) {
    // Whole seconds left of the 60 s phase, never below zero: 59.9 s after the start leaves 0.1 s,
    // which counts as 0, and 75 s would be -15 but gives 0 too.
    const std::int32_t left = RoomView::SecondsLeft(*room, kStart + TimeSpan::FromSeconds(c.secondsAfterStart));
    EXPECT_EQ(left, c.left) << c.secondsAfterStart;
    // The division is in whole numbers: for 10 s left, 1000 div 60 is 16, so the fill is 84 / 100.
    // With exact division it would be about 0.833 and fail here.
    EXPECT_NEAR(RoomView::FillOf(left, 60), c.fill, 1e-5) << c.secondsAfterStart;
  }
  // A phase under a second shows as run out.
  EXPECT_EQ(RoomView::FillOf(0, 0.5f), 1);

  pvp.rooms.Add(room);
  // Set before the page is shown, so the first refresh already sees 10 s left.
  now = kStart + TimeSpan::FromSeconds(50);
  ShowLobbyPage();
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 1u);
  // Bound: empty, then the first refresh about a second later (frames of 0.1 s).
  EXPECT_EQ(rows[0]->timerValue->Text(), "");
  // Twelve frames are 1.2 s of engine time, just past one refresh. They don't move the server
  // clock, so the text still counts from 50 s.
  bench.Frames(12);
  EXPECT_EQ(rows[0]->timerValue->Text(), "10");
  EXPECT_NEAR(rows[0]->timerIndicatorImage->FillAmount(), 0.84f, 1e-5);
  // The clock goes to 53 s, which leaves 7 of the 60 s; the next refresh has to read it anew and
  // not count down by itself.
  now = now + TimeSpan::FromSeconds(3);
  bench.Frames(12);
  EXPECT_EQ(rows[0]->timerValue->Text(), "7");
}

TEST_F(LobbyViews, TheRoomPopupListsThePlayersAndCountsDownWhileShown) {
  auto room = Room("Varied", 3, 4);
  // The popup counts down to the room's start, while a row counts to the end of the waiting phase.
  // A start 30 s ahead of now therefore reads "30s".
  room->TimeStartRoom = kStart + TimeSpan::FromSeconds(30);
  bench.views.Show(ViewType::Menu_LobbyPopUp, ViewModel(room), Torvane::Core::View::ViewLayer::Popups, false);
  bench.Frames(2);
  auto* popup = bench.Shown<LobbyPopupController>();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->players->Count(), 3);
  auto& holder = *popup->lobbyPlayersScrollView->Holder;
  ASSERT_EQ(holder.ChildCount(), 3);
  EXPECT_EQ(holder.GetChild(2).Object().GetComponentInChildren<Torvane::Platform::UI::Label>()->Text(), "Guest 2");
  EXPECT_EQ(popup->timerText->Text(), "30s");
  bench.ExpectMatchesStored("lobby-room-popup");
  now = now + TimeSpan::FromSeconds(1);
  // Ten frames make one second, enough for the popup to refresh its text.
  bench.Frames(10);
  EXPECT_EQ(popup->timerText->Text(), "29s");
  // Past the start the seconds part goes negative; it stops once the popup is hidden.
  now = kStart + TimeSpan::FromSeconds(35);
  bench.Frames(10);
  EXPECT_EQ(popup->timerText->Text(), "-5s");
  // The start button hides the popup and joins by the room's id. A row's join goes through the
  // selected room instead, so the recorded call differs.
  bench.Press(popup->startButton);
  EXPECT_FALSE(bench.views.IsShown(ViewType::Menu_LobbyPopUp));
  EXPECT_EQ(pvp.calls, std::vector<std::string>{"join " + room->RoomId.ToString()});
  // The clock now stands 10 s past the start. A popup that still refreshed would read "-10s", so
  // the unchanged text shows that its countdown stopped with the hiding.
  now = now + TimeSpan::FromSeconds(5);
  bench.Frames(10);
  EXPECT_EQ(popup->timerText->Text(), "-5s");
}

}  // namespace
}  // namespace MenusTests
