// The connected PvP game end to end, with the real meta server and room server on loopback:
// players log in to the meta server, find or make a room through the lobby, enter it on the room
// server with the ticket the meta server signed, and play the match to its end; tickets that are
// forged or expired are refused at the room server's door; invitations are accepted and declined;
// the deck set on the device reaches the match as far as the account owns its units; a game
// started again in the middle of a match returns to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

#include "PvpHarness.h"
#include "app/LangIds.h"
#include "room_wire/RoomTicket.h"

namespace PvpLobbyTests {
namespace {

namespace Rw = CommonsEntity::NetworkCommunication::RoomEntities;

Rw::MapProperty SmallMap() {
  Rw::MapProperty map;
  map.Size = CommonsEntity::GameSettings::Map::MapSizeEnum::S;
  map.Preset = "Varied";
  return map;
}

Rw::RoomProperty Rules(int players) {
  Rw::RoomProperty room;
  room.CountPlayer = players;
  room.SettingsKey = "Default";
  room.WaitConnectAllPlayers = true;
  room.IsCloseRoomIfThereAreNotEnoughPlayers = false;
  return room;
}

TEST(PvpLobby, TwoPlayersMeetThroughTheLobbyAndPlayTheMatchToItsEnd) {
  Servers servers("lobby-match", {"--turns", "3", "--phase-s", "20"});
  auto anna = servers.Client(), boris = servers.Client();
  anna->lobby.CreateRoom(SmallMap(), Rules(2));
  ASSERT_TRUE(Play({anna.get()}, [&] { return anna->ostrel.Connected.Get() && anna->settings.BattleIds.size() == 1; }, 20));
  EXPECT_TRUE(anna->settings.Pvp);

  // Opening the lobby screen starts the poll, which finds anna's room.
  boris->menuScreen.Set(ViewType::Menu_LobbyScreen);
  ASSERT_TRUE(Play({anna.get(), boris.get()}, [&] { return boris->lobby.IsHasAvailableRoom(); }, 20));
  EXPECT_EQ(boris->lobby.Rooms.Count(), 1);
  EXPECT_EQ(boris->lobby.PlayersNumber.Get(), 1);
  EXPECT_EQ(boris->lobby.FirstAvailableRoom()->RoomId.ToString(), anna->settings.BattleIds[0]);
  boris->lobby.JoinToOpenRoom();
  ASSERT_TRUE(Play({anna.get(), boris.get()}, [&] { return anna->play.Playing.Get() && boris->play.Playing.Get(); }, 30));
  EXPECT_EQ(boris->settings.BattleIds, anna->settings.BattleIds);
  // Leaving the lobby screen stops the poll.
  boris->menuScreen.Set(ViewType::Menu_MainMenuScreen);
  EXPECT_FALSE(boris->lobby.Polling());

  ASSERT_TRUE(Play({anna.get(), boris.get()}, [&] { return anna->play.Finished.Get() && boris->play.Finished.Get(); }, 120));
  EXPECT_GE(anna->resultsRead, 4);
  EXPECT_EQ(anna->resultsRead, boris->resultsRead);
  EXPECT_EQ(anna->play.PlayerStatuses.Count(), 2);
  // After every phase each client's own record was what the room's state for it says.
  EXPECT_TRUE(anna->repairs.empty()) << *anna->repairs.begin();
  EXPECT_TRUE(boris->repairs.empty()) << *boris->repairs.begin();
  EXPECT_TRUE(anna->services.Toasts.Shown.empty()) << anna->services.Toasts.Shown[0];
  EXPECT_TRUE(boris->services.Toasts.Shown.empty()) << boris->services.Toasts.Shown[0];
  // Each planning brought each player its own seed, and the client's copy held it when the
  // planning began; no other phase carries one.
  ASSERT_GE(anna->seedsHeard.size(), 2u);
  EXPECT_EQ(anna->seedsInCopy, anna->seedsHeard);
  EXPECT_EQ(boris->seedsInCopy, boris->seedsHeard);
  int same = 0;
  for (const auto& [turn, seed] : anna->seedsHeard) same += boris->seedsHeard.count(turn) && boris->seedsHeard[turn] == seed;
  EXPECT_LT(same, static_cast<int>(anna->seedsHeard.size())) << "both players heard the same seeds";
  EXPECT_EQ(anna->seedsOutsidePlanning + boris->seedsOutsidePlanning, 0);
  // The meta server lists the room as taken.
  boris->lobby.RequestLobbyStatus();
  ASSERT_TRUE(Play({boris.get()}, [&] { return boris->lobby.Rooms.Count() == 0; }, 10));
}

TEST(PvpLobby, AQuickGameJoinsTheWaitingRoomOfTheSameRulesAndNeverCreatesASecond) {
  Servers servers("lobby-quick", {"--turns", "2", "--phase-s", "20"});
  auto anna = servers.Client(), boris = servers.Client();
  anna->lobby.StartQuickGame(2);
  ASSERT_TRUE(Play({anna.get()}, [&] { return anna->ostrel.Connected.Get() && !anna->settings.BattleIds.empty(); }, 20));
  // Anna's room must be made on the room server before boris asks to join it.
  Play({anna.get()}, [] { return false; }, 0.3);
  boris->lobby.StartQuickGame(2);
  ASSERT_TRUE(Play({anna.get(), boris.get()}, [&] { return anna->play.Playing.Get() && boris->play.Playing.Get(); }, 30));
  EXPECT_EQ(boris->settings.BattleIds, anna->settings.BattleIds);
  EXPECT_TRUE(anna->play.GameState->Players.ContainsKey(boris->meta.host.userId));
}

// The deck set on the device reaches the match as far as the account owns its units: the unit
// Anna opened stands in her free cell, the same unit leaves Boris's empty (he never opened it).
TEST(PvpLobby, TheDevicesDeckReachesTheMatchAsFarAsTheAccountOwnsItsUnits) {
  using Cell = CommonsEntity::MetaGame::Enums::DeckCellType;
  using Unit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  Servers servers("lobby-deck", {"--turns", "2", "--phase-s", "20"});
  auto anna = servers.Client(), boris = servers.Client();
  const auto opened = MetaTests::OpenDealUnits(servers.meta, anna->meta);
  const auto unit = std::find_if(opened.begin(), opened.end(), [](Unit u) { return u != Unit::Peasant && u != Unit::Boat; });
  ASSERT_NE(unit, opened.end());
  for (auto* c : {anna.get(), boris.get()}) {
    ASSERT_TRUE(c->meta.host.meta);
    c->meta.host.meta->DeckUnits.Set(Cell::FreeUnitType, *unit);
  }
  anna->lobby.StartQuickGame(2);
  ASSERT_TRUE(Play({anna.get()}, [&] { return anna->ostrel.Connected.Get() && !anna->settings.BattleIds.empty(); }, 20));
  Play({anna.get()}, [] { return false; }, 0.3);
  boris->lobby.StartQuickGame(2);
  ASSERT_TRUE(Play({anna.get(), boris.get()}, [&] { return anna->play.Playing.Get() && boris->play.Playing.Get(); }, 30));
  auto freeCell = [](PvpClient& c) {
    const auto& start = c.play.UserPlayer().PlayerStartData;
    const Unit* held = start ? start->DeckUnits.Find(Cell::FreeUnitType) : nullptr;
    return held ? *held : static_cast<Unit>(-1);
  };
  EXPECT_EQ(freeCell(*anna), *unit);
  EXPECT_EQ(freeCell(*boris), Unit::None);
}

TEST(PvpLobby, TheRoomServerRefusesForgedAndExpiredTicketsAndTakesTheMetaServersOwn) {
  Servers servers("lobby-tickets", {"--turns", "2"}, {"--room-ticket-s", "5"});
  auto anna = servers.Client();
  auto r = std::make_shared<Api::Wire::CreatePvpRoomRequest>();
  r->MapProperty = std::make_shared<Rw::MapProperty>(SmallMap());
  r->RoomProperty = std::make_shared<Rw::RoomProperty>(Rules(2));
  r->PlayerProperty = std::make_shared<Rw::PlayerProperty>();
  const auto issuedAt = std::chrono::steady_clock::now();
  auto made = anna->meta.Call<Api::Wire::CreatePvpRoomResponse>("CreatePvpRoom", r);
  ASSERT_TRUE(made.reply && made.reply->connectOstrelData && made.reply->connectOstrelData->Ticket);
  const std::string issued = *made.reply->connectOstrelData->Ticket;
  const std::string address = *made.reply->connectOstrelData->Url;

  // Each attempt ends connected or refused; a refusal leaves the client disconnected.
  auto attempt = [&](const std::string& ticket) {
    anna->ticketOverride = ticket;
    int connects = 0, disconnects = 0;
    auto key = anna->ostrel.Events.AddListener([&](RoomClient::OstrelApi::NetworkEventsType t, RoomClient::OstrelApi&) {
      (t == RoomClient::OstrelApi::NetworkEventsType::Connect ? connects : disconnects) += 1;
    });
    anna->ostrel.ConnectTo(address, nullptr);
    Play({anna.get()}, [&] { return connects + disconnects > 0; }, 15);
    anna->ostrel.Events.RemoveListener(key);
    const bool up = connects > 0;
    if (up) {
      anna->ostrel.Disconnect();
      Play({anna.get()}, [&] { return !anna->ostrel.Connected.Get(); }, 10);
    }
    return up;
  };
  // One byte of the signed text changed (the player id, the role, the expiry all sit there).
  std::string otherPlayer = issued;
  otherPlayer[2] = otherPlayer[2] == '4' ? '5' : '4';
  const std::string otherKey =
      servers.secrets.Sign(Torvane::RoomTests::Secrets::Admission(anna->Id(), Common::Guid::NewGuid(), 0, Torvane::RoomTests::Secrets::Rules(2), true),
                           std::string(48, 'z'));
  struct Case {
    const char* name;
    std::string ticket;
    bool accepted;
  };
  for (const Case& c : std::vector<Case>{{"the meta server's ticket", issued, true},
                                         {"a changed byte", otherPlayer, false},
                                         {"a ticket of another key", otherKey, false},
                                         {"no ticket", "", false},
                                         {"a ticket cut short", issued.substr(0, issued.size() - 4), false}}) {
    EXPECT_EQ(attempt(c.ticket), c.accepted) << c.name;
  }
  // Issued with 5 s of life (whole seconds): gone 6 s after it was issued.
  std::this_thread::sleep_for(std::chrono::seconds(6) - (std::chrono::steady_clock::now() - issuedAt));
  EXPECT_FALSE(attempt(issued)) << "an expired ticket";
}

TEST(PvpLobby, AnInvitationAcceptedJoinsTheRoomAndOneDeclinedLeavesTheOthersSeatsAlone) {
  Servers servers("lobby-invite", {"--turns", "2", "--phase-s", "20"});
  auto anna = servers.Client(), boris = servers.Client(), carla = servers.Client(), dora = servers.Client();
  // Players connected to the room server between matches hear of new rooms there.
  for (PvpClient* idle : {boris.get(), carla.get(), dora.get()}) {
    idle->ticketOverride = servers.secrets.Ticket(idle->Id());
    idle->ostrel.ConnectTo(servers.room.Address(), nullptr);
  }
  ASSERT_TRUE(Play({boris.get(), carla.get(), dora.get()}, [&] {
    return boris->ostrel.Connected.Get() && carla->ostrel.Connected.Get() && dora->ostrel.Connected.Get();
  }, 20));
  std::vector<RoomNotificationEventType> carlaEvents;
  carla->notifications.RoomNotificationEvents.AddListener(
      [&](const RoomNotificationEventType& t, const std::any&) { carlaEvents.push_back(t); });

  anna->lobby.CreateRoom(SmallMap(), Rules(2));
  std::vector<PvpClient*> all{anna.get(), boris.get(), carla.get(), dora.get()};
  ASSERT_TRUE(Play(all, [&] {
    return boris->notifications.IsNotificationsPresent() && carla->notifications.IsNotificationsPresent() &&
           dora->notifications.IsNotificationsPresent();
  }, 20));
  EXPECT_FALSE(anna->notifications.IsNotificationsPresent());
  const auto invitation = boris->notifications.Notifications[0]->RoomServerNotificationData;
  EXPECT_EQ(invitation->RoomId.ToString(), anna->settings.BattleIds.at(0));
  EXPECT_EQ(invitation->MasterPlayerId.ToString(), anna->Id());
  EXPECT_EQ(invitation->RoomMaxCountPlayers, 2);

  // Carla declines: her invitation goes, nothing else changes.
  carla->notifications.RemoveNotification(carla->notifications.Notifications[0]);
  EXPECT_EQ(carlaEvents, (std::vector{RoomNotificationEventType::GotAvaliableRoom, RoomNotificationEventType::NoAvaliableRoom}));

  // Boris asks whether the room still takes players; the join popup shows his invitation.
  boris->notifications.ReactOnNotification();
  ASSERT_TRUE(Play(all, [&] { return boris->services.Views.CountShown(ViewType::Popup_PvpJoinPopup) == 1; }, 20));
  EXPECT_EQ(boris->services.Views.ShownViews.back().Model.get(), boris->notifications.Notifications[0].get());
  // The popup's join button: the lobby's ticket for his seat replaces the one his idle
  // connection presented, and the connection with it.
  boris->ticketOverride.clear();
  boris->lobby.JoinToRoom(invitation->RoomId);
  ASSERT_TRUE(Play(all, [&] { return anna->play.Playing.Get() && boris->play.Playing.Get(); }, 30));

  // Dora was too late: the room is full, her invitation is dropped with the closed-room toast.
  dora->notifications.ReactOnNotification();
  ASSERT_TRUE(Play(all, [&] { return !dora->services.Toasts.Shown.empty(); }, 20));
  EXPECT_EQ(dora->services.Toasts.Shown[0], dora->services.Locale.Get(Core::LangIds::TXT_ROOM_IS_CLOSED_MSG));
  EXPECT_FALSE(dora->notifications.IsNotificationsPresent());
  EXPECT_EQ(dora->services.Views.CountShown(ViewType::Popup_PvpJoinPopup), 0);
  EXPECT_FALSE(carla->play.Playing.Get());
}

// Players in no room server hear of a new room from the meta server: the invitation rides on
// their next meta reply as a player message until they acknowledge it, and once the room is
// full the invited hear that it closed.
TEST(PvpLobby, AnInvitationSentAsAPlayerMessageReachesThePlayersOfTheMetaServerOnce) {
  Servers servers("lobby-message", {"--turns", "2", "--phase-s", "20"});
  auto anna = servers.Client(), boris = servers.Client(), carla = servers.Client();
  std::vector<PvpClient*> both{anna.get(), boris.get()}, all{anna.get(), boris.get(), carla.get()};
  // A room with a password invites nobody.
  auto secret = std::make_shared<CommonsEntity::NetworkCommunication::ServerClientDataEntities::CreatePvpRoomRequest>();
  secret->MapProperty = std::make_shared<Rw::MapProperty>(SmallMap());
  secret->RoomProperty = std::make_shared<Rw::RoomProperty>(Rules(2));
  secret->RoomProperty->Password = "between us";
  secret->PlayerProperty = std::make_shared<Rw::PlayerProperty>(carla->lobby.GetPlayerProperty());
  ASSERT_TRUE(carla->meta.Call<CommonsEntity::NetworkCommunication::ServerClientDataEntities::CreatePvpRoomResponse>(
                               "CreatePvpRoom", secret).reply);
  anna->lobby.CreateRoom(SmallMap(), Rules(2));
  ASSERT_TRUE(Play(both, [&] { return !anna->settings.BattleIds.empty(); }, 20));
  // Boris's and Carla's next meta call, here the lobby's poll, brings the invitation.
  boris->lobby.RequestLobbyStatus();
  carla->lobby.RequestLobbyStatus();
  ASSERT_TRUE(Play(all, [&] {
    return boris->notifications.IsNotificationsPresent() && carla->notifications.IsNotificationsPresent();
  }, 20));
  ASSERT_EQ(boris->notifications.Notifications.Count(), 1) << "only the room without a password";
  const auto invitation = boris->notifications.Notifications[0]->RoomServerNotificationData;
  EXPECT_EQ(invitation->RoomId.ToString(), anna->settings.BattleIds.at(0));
  EXPECT_EQ(invitation->MasterPlayerId.ToString(), anna->Id());
  EXPECT_EQ(invitation->RoomMaxCountPlayers, 2);
  EXPECT_EQ(boris->messages.PlayerMessageCollection.Count(), 1u);
  EXPECT_FALSE(anna->notifications.IsNotificationsPresent());
  // Acknowledged: later replies carry it no more.
  int polls = 0;
  boris->lobby.Events.AddListener([&](const PvpGame::PvpEventType& t) { polls += t == PvpGame::PvpEventType::UpdateLobby; });
  for (int i = 1; i <= 2; ++i) {
    boris->lobby.RequestLobbyStatus();
    ASSERT_TRUE(Play(both, [&] { return polls == i; }, 20));
  }
  EXPECT_EQ(boris->notifications.Notifications.Count(), 1);
  EXPECT_TRUE(boris->warnings.empty());

  // The invitation leads into the room as one from the room server does.
  boris->notifications.ReactOnNotification();
  ASSERT_TRUE(Play(both, [&] { return boris->services.Views.CountShown(ViewType::Popup_PvpJoinPopup) == 1; }, 20));
  boris->lobby.JoinToRoom(invitation->RoomId);
  ASSERT_TRUE(Play(both, [&] { return anna->play.Playing.Get() && boris->play.Playing.Get(); }, 30));
  // The room is full: Carla's next reply takes her invitation away (well within its 20 s).
  carla->lobby.RequestLobbyStatus();
  ASSERT_TRUE(Play(all, [&] { return !carla->notifications.IsNotificationsPresent(); }, 10));
  EXPECT_EQ(carla->messages.PlayerMessageCollection.Count(), 2u);
  EXPECT_TRUE(carla->services.Toasts.Shown.empty());
}

}  // namespace
}  // namespace PvpLobbyTests

namespace PvpLobbyTests {
namespace {

namespace Mw = CommonsEntity::NetworkCommunication::ServerClientDataEntities;

// The room server tells the meta server of its rooms: a room whose match began takes no more
// players in the lobby, and a player whose match ended hears the reward the meta server applied.
TEST(PvpLobby, TheRoomServerReportsItsRoomToTheLobbyAndThePlayerHearsItsReward) {
  ReportingServers servers("lobby-reports", {"--turns", "3", "--phase-s", "20", "--wait-players-s", "1"});
  auto anna = servers.Client();
  ASSERT_TRUE(anna->meta.host.meta);
  const auto goldBefore = anna->meta.host.meta->Gold;
  std::vector<std::shared_ptr<Rw::OnApplyMetaRewardPerBattleResponse>> rewards;
  anna->api.OnApplyMetaRewardPerBattleEvent.AddListener([&](const auto& e) { rewards.push_back(e); });
  auto rules = Rules(2);
  rules.WaitConnectAllPlayers = false;  // a bot takes the second seat
  anna->lobby.CreateRoom(SmallMap(), rules);
  ASSERT_TRUE(Play({anna.get()}, [&] { return anna->play.Playing.Get(); }, 60));
  ASSERT_EQ(anna->settings.BattleIds.size(), 1u);
  const std::string room = anna->settings.BattleIds[0];

  // The lobby lists the room as taken as soon as the report arrives, long before its waiting
  // time would close it.
  auto listed = [&] {
    auto r = std::make_shared<Mw::GetLobbyStatusRequest>();
    r->Param = std::make_shared<Mw::GetLobbyStatusParameters>();
    auto outcome = anna->meta.Call<Mw::GetLobbyStatusResponse>("GetLobbyStatus", r);
    return outcome.reply && outcome.reply->Data ? outcome.reply->Data->RoomsList : std::vector<std::shared_ptr<Mw::RoomInLobbyInfo>>{};
  };
  bool sawClosed = false;
  // The stand-in player ends every phase at once: the three turns pass quickly.
  ASSERT_TRUE(Play({anna.get()}, [&] {
    const auto rooms = listed();
    sawClosed |= rooms.size() == 1 && !rooms[0]->IsOpen;
    return !rewards.empty();
  }, 90));
  EXPECT_TRUE(sawClosed || listed().empty());
  const auto& reward = *rewards[0];
  EXPECT_EQ(reward.IdBattle.ToString(), room);
  ASSERT_TRUE(reward.Reward && reward.RankResult && reward.PlayerData);
  // 10 gold for the first of two places, nothing for the second; the profile holds it.
  EXPECT_TRUE(reward.Reward->Gold == 0 || reward.Reward->Gold == 10) << reward.Reward->Gold;
  EXPECT_EQ(reward.PlayerData->Gold, goldBefore + reward.Reward->Gold);
  EXPECT_EQ(reward.PlayerData->EloRating, reward.RankResult->ResultELO);
  EXPECT_EQ(reward.RankResult->ResultELO, reward.RankResult->StartELO + reward.RankResult->IncELO);
  EXPECT_EQ(reward.PlayerData->Id, anna->Id());
  // The ended match leaves the lobby; the reward came once.
  ASSERT_TRUE(Play({anna.get()}, [&] { return listed().empty(); }, 20));
  EXPECT_EQ(rewards.size(), 1u);
}

// A game that stopped in the middle of a match (its process killed) starts again on the same
// account and battle list: it takes its seat back through the meta server and the room server,
// enters the match from the room's state and plays it to its end. A match that is over, or a
// room still waiting for players, is not entered again.
TEST(PvpLobby, AGameStartedAgainReturnsToTheMatchItStoppedInAndPlaysItToTheEnd) {
  ReportingServers servers("lobby-return", {"--turns", "4", "--phase-s", "6", "--wait-players-s", "1"});
  auto first = servers.Client();
  auto rules = Rules(2);
  rules.WaitConnectAllPlayers = false;  // a bot takes the second seat
  first->lobby.CreateRoom(SmallMap(), rules);
  ASSERT_TRUE(Play({first.get()}, [&] {
    return first->play.Playing.Get() && first->play.GameState->TurnInfo->TurnNumber >= 1 &&
           first->play.State.Get() == MatchClient::CorePlayState::PlaningPhase;
  }, 60));
  const auto userId = first->meta.host.userId;
  const std::string password = first->meta.host.password;
  const auto battles = first->settings.BattleIds;
  const int turnStopped = first->play.GameState->TurnInfo->TurnNumber;
  first.reset();  // the connection drops with the game

  // The same account from its stored credentials, the battle list as the settings file kept it.
  auto again = std::make_unique<PvpClient>(servers.meta.Url(), servers.secrets.Ca());
  again->meta.host.registered = true;
  again->meta.host.userId = userId;
  again->meta.host.password = password;
  ASSERT_TRUE(again->meta.SignIn());
  again->settings.BattleIds = battles;
  again->lobby.ReturnToLastBattle();
  ASSERT_TRUE(Play({again.get()}, [&] { return again->play.Playing.Get(); }, 30))
      << (again->warnings.empty() ? std::string("no warning") : again->warnings.back());
  EXPECT_EQ(again->play.GameState->IdBattle.ToString(), battles.back());
  EXPECT_GE(again->play.GameState->TurnInfo->TurnNumber, turnStopped);
  EXPECT_TRUE(again->settings.Pvp);
  // Entered, the client plays on from the room's phase to the end.
  ASSERT_TRUE(Play({again.get()}, [&] { return again->play.Finished.Get(); }, 120));
  auto& transport = static_cast<MatchClient::NetworkCorePlayController&>(*again->play.CoreController);
  EXPECT_EQ(transport.Returns(), 1);
  EXPECT_GE(again->resultsRead, 2);
  EXPECT_TRUE(again->repairs.empty()) << *again->repairs.begin();
  EXPECT_TRUE(again->services.Toasts.Shown.empty()) << again->services.Toasts.Shown[0];
  EXPECT_EQ(again->settings.BattleIds, battles) << "a return is no new battle";

  // Over: a later start finds nothing to return to and shows nothing.
  auto refused = [&] {
    return std::any_of(again->warnings.begin(), again->warnings.end(),
                       [](const std::string& w) { return w.find("no return to the battle") != std::string::npos; });
  };
  again->play.QuitGame();
  again->warnings.clear();
  again->lobby.ReturnToLastBattle();
  ASSERT_TRUE(Play({again.get()}, refused, 20));
  EXPECT_FALSE(again->play.Playing.Get());

  // A room still taking players is not entered, and the player is not seated in it again.
  auto host = servers.Client();
  host->lobby.CreateRoom(SmallMap(), Rules(2));
  ASSERT_TRUE(Play({host.get()}, [&] { return host->ostrel.Connected.Get() && host->settings.BattleIds.size() == 1; }, 20));
  again->settings.BattleIds.push_back(host->settings.BattleIds[0]);
  again->warnings.clear();
  again->lobby.ReturnToLastBattle();
  ASSERT_TRUE(Play({again.get(), host.get()}, refused, 20));
  EXPECT_FALSE(again->play.Playing.Get());
  EXPECT_TRUE(again->services.Toasts.Shown.empty()) << again->services.Toasts.Shown[0];
  auto status = std::make_shared<Mw::GetRoomStatusRequest>();
  status->Param = std::make_shared<Lobby::GetRoomStatusParameters>();
  status->Param->IdRoom = Common::Guid::Parse(host->settings.BattleIds[0]);
  const auto room = again->meta.Call<Mw::GetRoomStatusResponse>("GetRoomStatus", status);
  ASSERT_TRUE(room.reply && room.reply->Data);
  EXPECT_EQ(room.reply->Data->CountPlayers, 1);
}

}  // namespace
}  // namespace PvpLobbyTests
