/*
 * Shows lobby rooms as rows and keeps the row items in step with the lobby's own list.
 * LobbyRoomsFeed wraps each room in a RoomItem and repeats the list's changes on Items; a RoomView
 * binds to one item, draws it, and then refreshes its countdown from Update. Joining goes back to
 * the lobby through the menu services. The time comes from LobbyNow, so that the countdown follows
 * the server's clock where one is available.
 */
#include "menus/LobbyRoomViews.h"

#include <algorithm>
#include <cmath>

#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "match_popups/PvpRoomTexts.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View::LobbyView {

namespace {

using Core::View::ViewModel;
using Menus::MenuText;
using Popups::PvpRoomTexts;
using ::Common::DataKeepers::ObsEventType;

// Switches the part's whole object; a part that isn't linked is skipped.
void Shown(Platform::Component* part, bool shown) {
  if (part != nullptr) part->Object().SetActive(shown);
}

}  // namespace

::Common::DateTime LobbyNow() {
  const auto* services = Menus::MenuContext::Current();
  // Both the services and their ServerNow function may be absent; the device's UTC time then
  // stands in, and countdowns are only as right as that clock.
  return services != nullptr && services->ServerNow ? services->ServerNow() : ::Common::DateTime::UtcNow();
}

RoomView::RoomView() = default;
RoomView::~RoomView() = default;

ViewModel RoomView::SampleModel() const {
  auto host = std::make_shared<Lobby::PlayerInRoomInfo>();
  host->NamePlayer = "Host";
  host->EloRating = 1200;
  host->TribePlayer = CommonsEntity::CoreGame::TribesEnum::Persians;
  auto room = std::make_shared<Lobby::RoomInLobbyInfo>();
  room->IsOpen = true;
  room->MapType = "Varied";
  room->MaxPlayers = 4;
  room->DurationWaitingPlayersPhase = 60;
  room->Players = std::vector<std::shared_ptr<Lobby::PlayerInRoomInfo>>{host};
  return ViewModel(std::make_shared<RoomItem>(room));
}

void RoomView::OnBind() {
  const std::shared_ptr<RoomItem>& item = Model();
  item->Bind(this);
  // Clears the countdown left from an earlier binding. The text stays blank until Update has
  // counted a full interval.
  updateTimer = 0;
  if (timerIndicatorImage != nullptr) timerIndicatorImage->SetFillAmount(0);
  Popups::SetText(timerValue, "");
  const Lobby::RoomInLobbyInfo& room = *item->RoomInLobbyInfo;
  ShowStatus(room);
  Popups::SetClickable(joinButton, true);
  Popups::SetText(mapSizeValueText, MenuText("TXT_MAP_SIZE") + ": " + MenuText(PvpRoomTexts::MapSizeKey(room.MapSize)));
  Popups::SetText(mapTypeValueText, MenuText("TXT_MAP_TYPE") + ": " + MenuText(PvpRoomTexts::MapPresetKey(room.MapType)));
  ShowHost(room);
  BindClick(joinButton, [this] { Join(); });
}

void RoomView::ShowStatus(const Lobby::RoomInLobbyInfo& room) {
  Popups::SetText(roomStatus, MenuText(room.IsOpen ? "TXT_ROOM_IS_OPEN_MSG" : "TXT_ROOM_IS_CLOSED_MSG"));
  if (roomStatus != nullptr) roomStatus->SetColor(room.IsOpen ? openRoomTextColor.Get() : closeRoomTextColor.Get());
}

void RoomView::ShowHostParts(bool shown) {
  Shown(hostNameText, shown);
  Shown(hostFameValueText, shown);
  Shown(hostChampionImage, shown);
  Shown(hostTribeImage, shown);
}

// The host is the first player in the list. With no list or an empty one the host parts are
// hidden, but the count is still written, as "0/4" for a room of four.
void RoomView::ShowHost(const Lobby::RoomInLobbyInfo& room) {
  const std::size_t players = room.Players ? room.Players->size() : 0;
  // The conditional makes a shared pointer of its own, and the reference keeps it alive to the end
  // of the method.
  const auto& host = players > 0 ? room.Players->front() : nullptr;
  ShowHostParts(host != nullptr);
  if (host != nullptr) {
    // Another player's name: shown as written, never as markup.
    Popups::SetText(hostNameText, Popups::OutsideText(host->NamePlayer.value_or("")));
    Popups::SetText(hostFameValueText, std::to_string(host->EloRating));
    if (const auto* icons = Popups::PopupContext::Icons()) {
      Popups::SetIcon(hostChampionImage, icons->GetUnitIcon(host->LeaderUnitPlayer));
      if (host->TribePlayer != CommonsEntity::CoreGame::TribesEnum::Non) Popups::SetIcon(hostTribeImage, icons->GetTribeIcon(host->TribePlayer));
    }
    // Colour 0 because the host is player 0 of the room.
    if (hostColorImage != nullptr) hostColorImage->SetColor(PvpRoomTexts::PlayerColors().GetPlayerColor(0));
  }
  Popups::SetText(playersNumberValueText, MenuText("TXT_PLAYERS") + " " + std::to_string(players) + "/" + std::to_string(room.MaxPlayers));
}

// Redraws a row whose room has changed. ShowHost decides the visibility of the host parts afresh,
// so a room that opens again gets them back.
void RoomView::UpdateRoomInfo(const Lobby::RoomInLobbyInfo& room) {
  ShowStatus(room);
  Popups::SetClickable(joinButton, room.IsOpen);
  if (room.IsOpen) {
    ShowHost(room);
  } else {
    ShowHostParts(false);
  }
}

// Whole seconds until the waiting phase ends, never below 0. With a start at 12:00:00, a phase of
// 60 and now at 12:00:18.5, 41.5 seconds remain and 41 is returned.
std::int32_t RoomView::SecondsLeft(const Lobby::RoomInLobbyInfo& room, ::Common::DateTime now) {
  const ::Common::DateTime end = room.TimeStartRoom + ::Common::TimeSpan::FromSeconds(room.DurationWaitingPlayersPhase);
  const double left = std::trunc((end - now).TotalSeconds());
  return left > 0 ? static_cast<std::int32_t>(left) : 0;
}

float RoomView::FillOf(std::int32_t seconds, float duration) {
  const auto whole = static_cast<std::int32_t>(duration);
  // A phase under one second has no whole percent to count down: it shows as run out.
  if (whole < 1) return 1;
  // Integer arithmetic, so the fill moves in whole percents: 41 of 60 seconds left give 4100 / 60
  // = 68, so 32 percent. The clamp covers more seconds than the phase has: 90 of 60 would give
  // -0.5 and shows as 0.
  const float fill = static_cast<float>(100 - seconds * 100 / whole) / 100.0f;
  return std::clamp(fill, 0.0f, 1.0f);
}

void RoomView::RefreshTimer(::Common::DateTime now) {
  // Model() is read below, so an unbound row must leave first.
  if (!IsBound()) return;
  const Lobby::RoomInLobbyInfo& room = *Model()->RoomInLobbyInfo;
  const std::int32_t seconds = SecondsLeft(room, now);
  Popups::SetText(timerValue, std::to_string(seconds));
  if (timerIndicatorImage != nullptr) timerIndicatorImage->SetFillAmount(FillOf(seconds, room.DurationWaitingPlayersPhase));
}

void RoomView::Update() {
  if (!IsBound()) return;
  // The frame that reaches the interval only adds its time; the next one refreshes. At 0.4 seconds
  // a frame and an interval of 1, three frames reach 1.2 and the fourth redraws. The surplus is
  // dropped, which is harmless because the time left is computed from the clock, not summed up.
  if (updateTimer < timerUpdateIntervalInSec) {
    updateTimer += Host().DeltaTime();
    return;
  }
  updateTimer = 0;
  RefreshTimer(LobbyNow());
}

void RoomView::Join() {
  const auto* services = Menus::MenuContext::Current();
  Menus::IMenuPvp* pvp = services != nullptr ? services->Pvp : nullptr;
  if (pvp == nullptr || !IsBound()) return;
  // JoinToSelectRoom takes no room, so the selection has to be set before the call.
  pvp->SelectedRoom().Set(Model()->RoomInLobbyInfo);
  pvp->JoinToSelectRoom();
}

}  // namespace Torvane::Quarn::View::LobbyView

namespace Torvane::Quarn::View {

Core::View::ViewModel RoomsScrollView::SampleModel() const {
  auto list = std::make_shared<::Common::DataKeepers::ObsList<std::shared_ptr<LobbyView::RoomItem>>>();
  auto room = std::make_shared<CommonsEntity::Lobby::RoomInLobbyInfo>();
  room->IsOpen = true;
  room->MapType = "Islands";
  room->MaxPlayers = 2;
  list->Add(std::make_shared<LobbyView::RoomItem>(room));
  return Core::View::ViewModel(list);
}

namespace Menus {

// Keeps a reference to the lobby's list, which must outlive the feed. Rooms already present are
// copied first; the subscription then carries later changes over.
LobbyRoomsFeed::LobbyRoomsFeed(Common::DataKeepers::ObsList<RoomPtr>& rooms)
    : Items(std::make_shared<Common::DataKeepers::ObsList<std::shared_ptr<LobbyView::RoomItem>>>()), rooms_(rooms) {
  Refill();
  subs_.Add(rooms_, [this](const Common::DataKeepers::ObsEventType& type, const auto& change) {
    switch (type) {
      // A new item goes in at the index the lobby reports, which keeps both lists in the same
      // order.
      case ::Common::DataKeepers::ObsEventType::AddAfter: Items->Insert(change.Index, std::make_shared<LobbyView::RoomItem>(change.Element)); break;
      case ::Common::DataKeepers::ObsEventType::RemoveAfter:
        // An index outside Items is ignored rather than passed to RemoveAt.
        if (change.Index >= 0 && change.Index < Items->Count()) Items->RemoveAt(change.Index);
        break;
      case ::Common::DataKeepers::ObsEventType::ClearAfter: Items->Clear(); break;
      default: break;
    }
  });
}

LobbyRoomsFeed::~LobbyRoomsFeed() = default;

// Starts from an empty list, so a repeated call doesn't double the rows; null rooms get no item.
void LobbyRoomsFeed::Refill() {
  Items->Clear();
  for (const RoomPtr& room : rooms_)
    if (room) Items->Add(std::make_shared<LobbyView::RoomItem>(room));
}

}  // namespace Menus

}  // namespace Torvane::Quarn::View
