// The PvP rooms' views against the real meta and room server processes on loopback: a room made
// on the room-creation screen reaches the room server, another player's Lobby page lists it, an
// announced player joins it from the invitation popup and the listing player from its row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "PvpHarness.h"
#include "match_popups/PvpJoinPopupView.h"
#include "match_popups/PvpPopupContext.h"
#include "menus/CreateRoomMenuController.h"
#include "menus/LobbyPageView.h"
#include "menus/LobbyRoomViews.h"
#include "menus/MainMenuController.h"
#include "menus/MenuPvp.h"
#include "meta_adapters/PresetsHolder.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace MenusTests {
namespace {

using PvpLobbyTests::Play;
using PvpLobbyTests::PvpClient;
using Torvane::Core::Adapters::MenuScreen;
using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewModel;
using Torvane::Quarn::View::CreateRoomMenuController;
using Torvane::Quarn::View::MainMenuController;
using Torvane::Quarn::View::LobbyView::RoomView;
using Torvane::Quarn::View::Menus::PvpGameLink;
using Torvane::Quarn::View::Popups::PvpJoinPopupView;
using Torvane::Quarn::View::Popups::PvpPopupContext;
using Torvane::Quarn::View::Popups::PvpRoomLink;

TEST(LobbyServers, ARoomMadeOnTheScreenIsListedAnnouncedAndJoinedFromThePopupAndARow) {
  PvpLobbyTests::Servers servers("menus-lobby", {"--turns", "2", "--phase-s", "20"});
  auto anna = servers.Client(), boris = servers.Client(), carla = servers.Client();
  // Boris waits connected to the room server, where new rooms are announced.
  boris->ticketOverride = servers.secrets.Ticket(boris->Id());
  boris->ostrel.ConnectTo(servers.room.Address(), nullptr);
  std::vector<PvpClient*> all{anna.get(), boris.get(), carla.get()};
  ASSERT_TRUE(Play(all, [&] { return boris->ostrel.Connected.Get(); }, 20));

  PvpGameLink annaLink(anna->lobby, &anna->notifications, &anna->settings);
  PvpGameLink carlaLink(carla->lobby, &carla->notifications, &carla->settings);
  PvpRoomLink borisLink(boris->meta.api, boris->meta.time, boris->notifications, boris->lobby);
  Torvane::Core::Adapters::PresetsHolder presets;
  presets.Presets.Add("Varied");
  MenuBench bench;
  bench.services.Presets = &presets;
  bench.services.Pvp = &annaLink;

  // Anna: a room for three on a large map.
  bench.views.Show(ViewType::Menu_CreateRoomScreen, nullptr, ViewLayer::Undefined, true);
  bench.Frames(2);
  auto* create = bench.Shown<CreateRoomMenuController>();
  ASSERT_NE(create, nullptr);
  create->playersNumbersSnapScroll->GoToPanel(1, false, true);
  create->sizeSnapScroll->GoToPanel(2, false, true);
  bench.Frames(2);
  bench.Press(create->createButton);
  ASSERT_TRUE(Play(all, [&] { return anna->ostrel.Connected.Get() && anna->settings.BattleIds.size() == 1; }, 20))
      << (anna->warnings.empty() ? std::string("no warning") : anna->warnings.back()) << " / " << anna->settings.BattleIds.size();
  const std::string roomId = anna->settings.BattleIds[0];

  // Carla's Lobby page lists it.
  bench.services.Pvp = &carlaLink;
  carla->menuScreen.Set(ViewType::Menu_LobbyScreen);
  ASSERT_TRUE(Play(all, [&] { return carla->lobby.Rooms.Count() == 1; }, 20));
  bench.views.Hide(ViewType::Menu_CreateRoomScreen);
  bench.menu.CurrentMenuScreen.Set(MenuScreen::Lobby);
  bench.ShowMainMenu();
  auto* main = bench.Shown<MainMenuController>();
  ASSERT_NE(main, nullptr);
  auto& holder = *main->lobbyPageView->roomsScrollView->Holder;
  ASSERT_EQ(holder.ChildCount(), 1);
  auto* row = holder.GetChild(0).Object().GetComponent<RoomView>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->playersNumberValueText->Text(), "Players 1/3");
  EXPECT_EQ(row->mapTypeValueText->Text(), "Map type: Varied");
  EXPECT_TRUE(row->hostNameText->Object().ActiveInHierarchy());
  EXPECT_EQ(row->Model()->RoomInLobbyInfo->RoomId.ToString(), roomId);

  // Boris heard of the room; his invitation popup joins it after the meta server confirmed it open.
  ASSERT_TRUE(Play(all, [&] { return boris->notifications.IsNotificationsPresent(); }, 20));
  PvpPopupContext::Install(&borisLink);
  const auto invitation = boris->notifications.Notifications[0];
  bench.views.Show(ViewType::Popup_PvpJoinPopup, ViewModel(invitation), ViewLayer::Popups, false);
  bench.Frames(2);
  auto* popup = bench.Shown<PvpJoinPopupView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->mapTypeValueText->Text(), "Map type: Varied");
  EXPECT_EQ(popup->playersNumberValueText->Text(), "Players 1/3");
  boris->ticketOverride.clear();
  bench.Press(popup->joinButton);
  ASSERT_TRUE(Play(all, [&] {
    bench.Frames(1);
    return boris->settings.BattleIds.size() == 1;
  }, 30));
  EXPECT_EQ(boris->settings.BattleIds[0], roomId);
  EXPECT_FALSE(bench.views.IsShown(ViewType::Popup_PvpJoinPopup));
  EXPECT_EQ(boris->notifications.Notifications.IndexOf(invitation), -1);
  PvpPopupContext::Install(nullptr);

  // Carla joins from her row; the three play.
  bench.Press(row->joinButton);
  ASSERT_TRUE(Play(all, [&] { return anna->play.Playing.Get() && boris->play.Playing.Get() && carla->play.Playing.Get(); }, 40))
      << anna->play.Playing.Get() << boris->play.Playing.Get() << carla->play.Playing.Get() << " "
      << (carla->warnings.empty() ? std::string("-") : carla->warnings.back()) << " "
      << (boris->warnings.empty() ? std::string("-") : boris->warnings.back());
  EXPECT_EQ(carla->settings.BattleIds, anna->settings.BattleIds);
}

}  // namespace
}  // namespace MenusTests
