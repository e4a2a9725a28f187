/*
 * Drives the lobby from one event stream and turns each way into a match into the same chain:
 * loading screen, meta request, stored battle id, room connection. Nothing happens until Start()
 * subscribes; from then on, screen changes become start and cancel events, and those events switch
 * the poll loop on and off. Replies come back later through callbacks that hold a copy of alive_
 * and test it before they touch the lobby. Failures end in OnFailRequest, except on the way back
 * into an old battle, which only logs.
 */
#include "room_lobby/PvpGame.h"

#include "app/LangIds.h"
#include "room_lobby/RoomsNotificationsManager.h"

namespace Torvane::RoomLobby {

using Core::LangIds;
using Core::View::ViewType;
namespace W = Api::Wire;

PvpGame::PvpGame(Services services) : s_(std::move(services)) {}

// Replies still waiting elsewhere share this flag, so clearing it makes them return without using
// the destroyed object.
PvpGame::~PvpGame() {
  *alive_ = false;
  // The scheduled poll captures a bare this and has no flag to test, so it must be cancelled here.
  if (updateTask_) s_.Scheduler.Cancel(updateTask_);
}

// The screen change goes through Events rather than straight to the poll, so other code can start
// or stop polling by firing the same events. UpdateLobby passes through OnEvent as well and
// matches neither branch there.
void PvpGame::Start() {
  subs_.Add(s_.CurrentMenuScreen, [this](auto&, const ViewType& screen, const ViewType&) {
    Events.Fire(screen == ViewType::Menu_LobbyScreen ? PvpEventType::StartUpdateLobbyStatus
                                                     : PvpEventType::CancelUpdateLobbyStatus);
  });
  subs_.Add(Events, [this](const PvpEventType& type) { OnEvent(type); });
}

void PvpGame::OnEvent(PvpEventType type) {
  if (type == PvpEventType::StartUpdateLobbyStatus) {
    // A second start must not schedule again: two chains would run, and updateTask_ could cancel
    // only the newer one.
    if (polling_) return;
    polling_ = true;
    updateTask_ = s_.Scheduler.ScheduleAfterSec([this] { Poll(); }, 0.0f);
  } else if (type == PvpEventType::CancelUpdateLobbyStatus) {
    // Cleared along with the task, so that a Poll() that still gets to run stops at its first
    // check and does not reschedule itself.
    polling_ = false;
    if (updateTask_) s_.Scheduler.Cancel(updateTask_);
    updateTask_.reset();
  }
}

void PvpGame::Poll() {
  if (!polling_) return;
  RequestLobbyStatus();
  // The next round is timed from the sending, not from the reply: requests go out at about 0, 5
  // and 10 seconds even when an answer is slow.
  updateTask_ = s_.Scheduler.ScheduleAfterSec([this] { Poll(); }, SERVER_REQUESTING_INTERVAL_IS_SEC);
}

// Builds the failure handler shared by the lobby's meta requests. The flag is copied into it
// because the handler may outlive this object.
Api::MetaServerApi::OnFail PvpGame::Fail() {
  return [this, alive = alive_](const Api::ServerError& error) {
    if (*alive) OnFailRequest(error.ToString(""));
  };
}

void PvpGame::RequestLobbyStatus() {
  // Without a login the request is skipped but the poll loop goes on, so the list starts to fill
  // on the first round after the login.
  if (!s_.Profile.Logined()) return;
  auto request = std::make_shared<W::GetLobbyStatusRequest>();
  request->Param = std::make_shared<Lobby::GetLobbyStatusParameters>();
  request->Param->IsOpenRoomOnly = true;
  request->Param->IsDetailsPlayerList = true;
  s_.Meta.GetLobbyStatus(
      request,
      [this, alive = alive_](const std::shared_ptr<W::GetLobbyStatusResponse>& reply) {
        if (*alive && reply->Data) OnLobbyStatus(*reply->Data);
      },
      Fail());
}

// Merges the answer into Rooms instead of replacing the list, so observers see only real additions
// and removals. With Rooms [A, B] and an answer [B, C], B is matched and stays, A is removed and C
// is added, which leaves [B, C].
void PvpGame::OnLobbyStatus(const Lobby::LobbyStatus& status) {
  PlayersNumber.Set(status.CountPlayersInLobby);
  std::vector<RoomPtr> fresh(status.RoomsList.begin(), status.RoomsList.end());
  // The comparisons below dereference each entry, so null ones have to go first.
  std::erase(fresh, nullptr);
  // A room still listed keeps the entry first received for it; the others are gone.
  std::vector<RoomPtr> gone;
  // Departed rooms are only collected here, because removing them would change the list while it
  // is being walked.
  for (const RoomPtr& room : Rooms) {
    auto same = std::find_if(fresh.begin(), fresh.end(), [&](const RoomPtr& r) { return *r == *room; });
    if (same != fresh.end()) {
      // Taking the match out of the answer leaves exactly the unmatched rooms in it, and those are
      // added at the end.
      fresh.erase(same);
    } else {
      gone.push_back(room);
    }
  }
  for (const RoomPtr& room : gone) {
    Rooms.Remove(room);
    if (!s_.Notifications) continue;
    const int removed = s_.Notifications->RemoveNotificationByRoomId(room->RoomId);
    for (int i = 0; i < removed && s_.Warning; ++i) s_.Warning("### Remove notify for room");
  }
  for (const RoomPtr& room : fresh) Rooms.Add(room);
  // Fired after the removals and additions, so listeners read the finished list. It fires for each
  // answer, even one that changed nothing.
  Events.Fire(PvpEventType::UpdateLobby);
}

// Common start of the requests the player makes. The loading screen shown here is taken down again
// by OnFailRequest when a step fails.
void PvpGame::BeginRequest() {
  s_.Settings.SetGameModePvp();
  s_.Views.ShowLoadingWithTransition();
}

void PvpGame::CreateRoom(const RoomWire::MapProperty& map, const RoomWire::RoomProperty& room) {
  BeginRequest();
  auto request = std::make_shared<W::CreatePvpRoomRequest>();
  request->MapProperty = std::make_shared<RoomWire::MapProperty>(map);
  request->RoomProperty = std::make_shared<RoomWire::RoomProperty>(room);
  request->PlayerProperty = std::make_shared<RoomWire::PlayerProperty>(GetPlayerProperty());
  s_.Meta.CreateRoom(
      request,
      [this, alive = alive_, map, room](const std::shared_ptr<W::CreatePvpRoomResponse>& reply) {
        if (!*alive) return;
        if (!reply->connectOstrelData) return OnFailRequest("the meta server answered no room");
        // Stored before the connection is opened, because ReturnToLastBattle later looks up the
        // newest id to find the room again. An answer without connect data has already returned,
        // so it leaves no id behind.
        s_.Settings.AddBattleId(reply->connectOstrelData->Id.ToString());
        s_.Connection.CreateRoom(*reply->connectOstrelData, map, room, GetPlayerProperty(),
                                 [this, alive](const std::string& e) {
                                   if (*alive) OnFailRequest(e);
                                 });
      },
      Fail());
}

void PvpGame::JoinToRoom(const Common::Guid& roomId) {
  BeginRequest();
  auto request = std::make_shared<RoomWire::JoinToRoomRequest>();
  request->RoomId = roomId;
  request->PlayerMeta = s_.Profile.PatchedPlayerMeta();
  request->PlayerProperty = std::make_shared<RoomWire::PlayerProperty>(GetPlayerProperty());
  s_.Meta.JoinToRoom(
      request,
      [this, alive = alive_](const std::shared_ptr<W::JoinToRoomPvpResponse>& reply) {
        // The flag is tested again inside the connector's failure callback, because the lobby may
        // go away between the two steps.
        if (!*alive) return;
        if (!reply->connectOstrelData) return OnFailRequest("the meta server answered no room");
        s_.Settings.AddBattleId(reply->connectOstrelData->Id.ToString());
        s_.Connection.JoinRoom(*reply->connectOstrelData, GetPlayerProperty(), [this, alive](const std::string& e) {
          if (*alive) OnFailRequest(e);
        });
      },
      Fail());
}

void PvpGame::JoinToSelectRoom() {
  const RoomPtr room = SelectedRoom.Get();
  // With nothing selected this does nothing, and no loading screen appears.
  if (room) JoinToRoom(room->RoomId);
}

void PvpGame::JoinToOpenRoom() {
  // When no room is open this clears the selection, and the join that follows then does nothing.
  SelectedRoom.Set(FirstAvailableRoom());
  JoinToSelectRoom();
}

void PvpGame::StartQuickGame(std::int32_t players) {
  BeginRequest();
  auto request = std::make_shared<W::StartQuickGameRequest>();
  request->MaxPlayers = players;
  request->PlayerProperty = std::make_shared<RoomWire::PlayerProperty>(GetPlayerProperty());
  request->SettingsKey = s_.Settings.SelectedGameSettings();
  request->IsTest = s_.Settings.TestMode();
  s_.Meta.StartQuickPvpGame(
      request,
      [this, alive = alive_, players](const std::shared_ptr<W::StartQuickGameResponse>& reply) {
        if (!*alive) return;
        if (!reply->connectOstrelData) return OnFailRequest("the meta server answered no room");
        auto fail = [this, alive](const std::string& e) {
          if (*alive) OnFailRequest(e);
        };
        s_.Settings.AddBattleId(reply->connectOstrelData->Id.ToString());
        // The meta server decides which side this player is on: true means a room already exists
        // and is joined, otherwise this client creates the room under the answered connect data.
        if (reply->ConnectToExist) {
          s_.Connection.JoinRoom(*reply->connectOstrelData, GetPlayerProperty(), fail);
          return;
        }
        // The room is the player's to make: the map of the answered size with the client's own
        // first preset (the answer's preset is not read), and quick-game rules.
        RoomWire::MapProperty map;
        map.Size = reply->MapSize;
        map.Preset = s_.Settings.FirstPreset();
        map.Balanced = CommonsEntity::Map::FractalMapUiType::Irregular;
        RoomWire::RoomProperty room;
        room.CountPlayer = players;
        room.SettingsKey = s_.Settings.SelectedGameSettings();
        room.IsTest = s_.Settings.TestMode();
        room.WaitConnectAllPlayers = true;
        room.IsCloseRoomIfThereAreNotEnoughPlayers = false;
        s_.Connection.CreateRoom(*reply->connectOstrelData, map, room, GetPlayerProperty(), fail);
      },
      Fail());
}

// Asks for the room's status, then for the seat, and only then connects. It skips BeginRequest, so
// an attempt that fails on the way shows no loading screen.
void PvpGame::ReturnToLastBattle() {
  if (!s_.Profile.Logined()) return;
  const auto text = s_.Settings.NewestBattleId();
  // A missing id and one that does not parse as a Guid both end here without a log line.
  const auto roomId = text ? Common::Guid::TryParse(*text) : std::nullopt;
  if (!roomId) return;
  auto quiet = [this, alive = alive_](const std::string& why) {
    if (*alive && s_.Warning) s_.Warning("no return to the battle: " + why);
  };
  auto quietFail = [quiet](const Api::ServerError& error) { quiet(error.ToString("")); };
  // Only a room whose match is built or playing: an open room would seat the player anew.
  auto status = std::make_shared<W::GetRoomStatusRequest>();
  status->Param = std::make_shared<Lobby::GetRoomStatusParameters>();
  status->Param->IdRoom = *roomId;
  status->Param->IsDetailsPlayerList = false;
  s_.Meta.GetRoomStatus(
      status,
      [this, alive = alive_, quiet, quietFail, roomId](const std::shared_ptr<W::GetRoomStatusResponse>& reply) {
        if (!*alive) return;
        if (!reply->Data || reply->Data->IsRemovedRoom || reply->Data->IsOpen) return quiet("the room is not under way");
        auto join = std::make_shared<RoomWire::JoinToRoomRequest>();
        join->RoomId = *roomId;
        join->PlayerMeta = s_.Profile.PatchedPlayerMeta();
        join->PlayerProperty = std::make_shared<RoomWire::PlayerProperty>(GetPlayerProperty());
        s_.Meta.JoinToRoom(
            join,
            [this, alive, quiet](const std::shared_ptr<W::JoinToRoomPvpResponse>& seat) {
              if (!*alive) return;
              if (!seat->connectOstrelData) return quiet("the meta server answered no room");
              // The game mode changes only once a seat has been answered, so a refused return
              // leaves it as it was.
              s_.Settings.SetGameModePvp();
              s_.Connection.ReturnToRoom(*seat->connectOstrelData, quiet);
            },
            quietFail);
      },
      quietFail);
}

PvpGame::RoomPtr PvpGame::FirstAvailableRoom() const {
  // Takes the first match in list order and looks at IsOpen alone; the player count is compared in
  // IsAvailableToConnect.
  for (const RoomPtr& room : Rooms)
    if (room && room->IsOpen) return room;
  return nullptr;
}

bool PvpGame::IsAvailableToConnect(const Lobby::RoomInLobbyInfo& room) {
  // An open room with 3 of 4 players passes; 4 of 4 does not, nor does a closed room with free
  // seats.
  return room.IsOpen && room.CountPlayers < room.MaxPlayers;
}

// Read from the profile on each call, so a request carries the selection of that moment. Without
// player meta the deck stays at its default.
RoomWire::PlayerProperty PvpGame::GetPlayerProperty() const {
  RoomWire::PlayerProperty p;
  p.PlayerTribe = s_.Profile.SelectedTribe();
  p.PlayerLeader = s_.Profile.SelectedChampion();
  // The lobby checks the deck asked for against the stored profile before it signs it into the ticket.
  if (const auto meta = s_.Profile.PatchedPlayerMeta()) p.DeckUnits = meta->DeckUnits;
  return p;
}

void PvpGame::OpenCreateRoomScreen() { s_.Views.Show(ViewType::Menu_CreateRoomScreen, nullptr, Core::View::ViewLayer::Undefined, true); }

// The player sees one localized text whatever went wrong; the error itself goes only to the log
// and the debug toast, and either of those may be unset. Failed background polls arrive here too,
// through Fail().
void PvpGame::OnFailRequest(const std::string& error) {
  s_.Views.HideLoading();
  s_.Toasts.ShowToast(s_.Locale.Get(static_cast<std::uint32_t>(LangIds::TXT_FAILED_TO_CONNECT)));
  if (s_.Warning) s_.Warning("lobby status request error " + error);
  if (s_.DebugToast) s_.DebugToast(error);
}

}  // namespace Torvane::RoomLobby
