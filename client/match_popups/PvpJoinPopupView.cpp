/*
 * Turns a bound room invitation into a live popup. OnBind fills the labels, icons and first
 * countdown, and Update repeats CheckExpiry and RefreshCountdown about once a second, followed by
 * either Fail or a status request. Clock, status and join go through the installed IPvpRoomLink;
 * with none installed the local UTC clock serves and nothing is sent. Status answers arrive later,
 * so each captures the bind count of its request and does nothing once that has changed.
 */
#include "match_popups/PvpJoinPopupView.h"

#include <cmath>

#include "game_icons/IconsHolder.h"
#include "match_client/CorePlay.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "match_popups/PvpPopupContext.h"
#include "match_popups/PvpRoomTexts.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewModel;
using Core::View::ViewType;

namespace {
// The toolkit's texts: the popup opens over the menus as well as over a match.
std::string Text(std::string_view key) {
  const std::string* text = ::Common::Quarn::Utils::ViewsUtils::Locale().Get(key);
  // A missing or empty translation falls back to the key, so the label still shows something a
  // maintainer can search for.
  return text != nullptr && !text->empty() ? *text : std::string(key);
}
}  // namespace

PvpJoinPopupView::PvpJoinPopupView() = default;
// Answers still on their way find the token moved on.
PvpJoinPopupView::~PvpJoinPopupView() { ++*bindToken_; }

ViewModel PvpJoinPopupView::SampleModel() const {
  auto room = std::make_shared<CommonsEntity::ServerNotificarionData::CreateRoomServerNotificationData>();
  room->MasterPlayerName = "Host";
  room->MasterTribe = CommonsEntity::CoreGame::TribesEnum::Persians;
  room->MapPreset = "Varied";
  room->RoomMaxCountPlayers = 2;
  auto notification = std::make_shared<RoomLobby::NotificationData>();
  notification->IncomeTime = ::Common::DateTime::UtcNow();
  notification->RoomServerNotificationData = room;
  return ViewModel(notification);
}

void PvpJoinPopupView::OnBind() {
  // Moved on before anything else, so answers requested for the previous invitation no longer
  // match and cannot write into this one.
  ++*bindToken_;
  IPvpRoomLink* link = PvpPopupContext::Link();
  const auto& room = Model()->RoomServerNotificationData;
  roomId = room != nullptr ? room->RoomId : ::Common::Guid();
  // Undoes what Fail did for an earlier invitation, together with the SetClickable below; nothing
  // else in this view reverts it.
  if (failedMessageText != nullptr) failedMessageText->SetActive(false);
  timeOfNotificationLife = static_cast<std::int32_t>(link != nullptr ? link->NotificationLife()
                                                                     : RoomLobby::RoomsNotificationsManager::GetTimeOfNotificationLife());
  SetClickable(joinButton, true);
  updateTimer = 0;
  // Needs the life set above, and has to precede RefreshCountdown, which only reads the times and
  // the flag stored here.
  CheckExpiry(link != nullptr ? link->Now() : ::Common::DateTime::UtcNow());
  RefreshCountdown();
  if (room != nullptr) {
    // Another player's name: shown as written, never as markup.
    SetText(hostNameText, OutsideText(room->MasterPlayerName.value_or("")));
    if (hostColorIcon != nullptr) hostColorIcon->SetColor(PvpRoomTexts::PlayerColors().GetPlayerColor(0));
    if (const auto* icons = PopupContext::Icons()) {
      SetIcon(hostChampionImage, icons->GetUnitIcon(room->MasterUnitLeader));
      if (room->MasterTribe != CommonsEntity::CoreGame::TribesEnum::Non) SetIcon(hostTribeImage, icons->GetTribeIcon(room->MasterTribe));
    }
    SetText(mapSizeValueText, Text("TXT_MAP_SIZE") + ": " + Text(PvpRoomTexts::MapSizeKey(room->MapSize)));
    SetText(mapTypeValueText, Text("TXT_MAP_TYPE") + ": " + Text(PvpRoomTexts::MapPresetKey(room->MapPreset, true)));
    SetText(playersNumberValueText, Text("TXT_PLAYERS") + " 1/" + std::to_string(room->RoomMaxCountPlayers));
    SetText(hostEloLabel, std::to_string(room->MasterEloRating));
  }
  BindClick(joinButton, [this] { Join(); });
  BindClick(cancelButton, [this] { Cancel(); });
}

void PvpJoinPopupView::CheckExpiry(::Common::DateTime now) {
  currentSyncronizedTime = now;
  expireTime = Model()->IncomeTime + ::Common::TimeSpan::FromSeconds(timeOfNotificationLife);
  // Strictly earlier: at the very instant of expiry the invitation still counts as running, with 0
  // seconds shown.
  isTimeExpire = expireTime < currentSyncronizedTime;
}

std::int32_t PvpJoinPopupView::SecondsLeft(::Common::DateTime expire, ::Common::DateTime now) {
  // The floating-point environment's rounding (to nearest, halves to the even number; the
  // program never changes it).
  return static_cast<std::int32_t>(std::nearbyint((expire - now).TotalSeconds()));
}

float PvpJoinPopupView::FillOf(std::int32_t seconds, std::int32_t life) {
  if (life <= 0) return 1;
  // Integer division drops the fraction before the subtraction: 7 s of 30 gives 700 / 30 = 23, so
  // 77 and a fill of 0.77. The check above keeps a life of 0 from dividing by zero.
  return static_cast<float>(100 - seconds * 100 / life) / 100.0f;
}

void PvpJoinPopupView::RefreshCountdown() {
  if (isTimeExpire) {
    SetText(timerValueText, "0");
    if (timerIndicatorImage != nullptr) timerIndicatorImage->SetFillAmount(0);
    return;
  }
  const std::int32_t seconds = SecondsLeft(expireTime, currentSyncronizedTime);
  SetText(timerValueText, std::to_string(seconds));
  if (timerIndicatorImage != nullptr) timerIndicatorImage->SetFillAmount(FillOf(seconds, timeOfNotificationLife));
}

void PvpJoinPopupView::Update() {
  if (!IsBound()) return;
  // Time is summed first and acted on in a later call: with frames of 0.4 s three calls reach 1.2
  // and the fourth refreshes. The excess is dropped at the reset, so the period is a little over a
  // second.
  if (updateTimer < 1) {
    updateTimer += Host().DeltaTime();
    return;
  }
  updateTimer = 0;
  IPvpRoomLink* link = PvpPopupContext::Link();
  CheckExpiry(link != nullptr ? link->Now() : ::Common::DateTime::UtcNow());
  RefreshCountdown();
  if (isTimeExpire) {
    Fail();
  } else {
    RequestPlayers();
  }
}

void PvpJoinPopupView::Fail() {
  if (failedMessageText != nullptr) failedMessageText->SetActive(true);
  SetClickable(joinButton, false);
}

void PvpJoinPopupView::RequestPlayers() {
  IPvpRoomLink* link = PvpPopupContext::Link();
  if (link == nullptr) return;
  const std::int32_t max = Model()->RoomServerNotificationData ? Model()->RoomServerNotificationData->RoomMaxCountPlayers : 0;
  const int bind = *bindToken_;
  link->GetRoomStatus(
      roomId, false,
      [this, token = bindToken_, bind, max](const CommonsEntity::Lobby::RoomInLobbyInfo& room) {
        // The token is compared first: after the destructor it has moved on, and the checks behind
        // it would touch a view that is gone. The lambda's shared copy keeps the counter itself
        // alive.
        if (*token != bind || !IsBound() || playersNumberValueText == nullptr || !playersNumberValueText->IsActiveAndEnabled()) return;
        SetText(playersNumberValueText, Text("TXT_PLAYERS") + " " + std::to_string(room.CountPlayers) + "/" + std::to_string(max));
      },
      [this, token = bindToken_, bind](const std::string&) {
        if (*token == bind && IsBound()) Fail();
      });
}

void PvpJoinPopupView::Join() {
  IPvpRoomLink* link = PvpPopupContext::Link();
  if (link == nullptr) return;
  const int bind = *bindToken_;
  // The invitation may be stale, so the room's status is asked for first; quitting the match and
  // joining happen only in an answer that reports it open.
  link->GetRoomStatus(
      roomId, false,
      [this, token = bindToken_, bind](const CommonsEntity::Lobby::RoomInLobbyInfo& room) {
        if (*token != bind || !IsBound()) return;
        if (!room.IsOpen) return Fail();
        // Looked up again, since the link may have been replaced or removed while the answer was
        // on its way.
        IPvpRoomLink* now = PvpPopupContext::Link();
        if (now == nullptr) return;
        if (auto* play = PopupContext::Play(); play != nullptr && play->Playing.Get()) play->QuitGame();
        const RoomLobby::RoomsNotificationsManager::NotificationPtr invitation = Model();
                // The lobby's join sets the PvP mode, shows the loading transition and asks the meta
        // server for the room's ticket before it enters the room server.
        now->JoinRoom(roomId);
        now->RemoveNotification(invitation);
        HideView(ViewType::Popup_PvpJoinPopup);
      },
      [this, token = bindToken_, bind](const std::string&) {
        if (*token == bind && IsBound()) Fail();
      });
}

void PvpJoinPopupView::Cancel() {
  if (IPvpRoomLink* link = PvpPopupContext::Link()) link->RemoveNotificationByRoomId(roomId);
  HideView(ViewType::Popup_PvpJoinPopup);
}

}  // namespace Torvane::Quarn::View::Popups
