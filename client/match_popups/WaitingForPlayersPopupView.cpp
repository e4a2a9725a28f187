/*
 * Shows the wait for other players at the start of a match, with a countdown and up to four seats.
 * The match state drives isPopupShow, which in turn switches the body. While it is shown, Update
 * periodically redraws the countdown from the local game state and asks the room service for the
 * players, whose answer ShowRoom draws. Answers can arrive after a rebind or after the view is
 * gone, so each request carries the value of bindToken_ from when it was sent, and a reply with
 * another value is dropped.
 */
#include "match_popups/WaitingForPlayersPopupView.h"

#include "app/Log.h"
#include "game_icons/IconsHolder.h"
#include "match_client/CorePlay.h"
#include "match_client/ICorePlayController.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "match_popups/PvpPopupContext.h"
#include "match_popups/PvpRoomTexts.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/map/MapData.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Popups {

namespace {
std::string WaitText(std::string_view key) {
  const std::string* text = ::Common::Quarn::Utils::ViewsUtils::Locale().Get(key);
  return text != nullptr && !text->empty() ? *text : std::string(key);
}
void ShowPart(Platform::SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}
template <class C>
void ShowPart(C* component, bool shown) {
  if (component != nullptr) component->Object().SetActive(shown);
}
}  // namespace

WaitingForPlayersPopupView::WaitingForPlayersPopupView() = default;
// Changes the token so that replies still under way no longer match. The callbacks hold their own
// copy of the token handle and compare it before they touch the view.
WaitingForPlayersPopupView::~WaitingForPlayersPopupView() { ++*bindToken_; }

std::array<WaitingForPlayersPopupView::Slot, 4> WaitingForPlayersPopupView::Slots() const {
  // The order is the players' order in the room: index 0 is the host, and the same index picks the
  // player's colour. The slots only gather the links, so they can be built anew on each call.
  return {{
    Slot{hostTribeIcon, hostNameValue, hostFameContainer, hostFameIcon, hostFameValue, hostColorIcon, hostChampionIcon, hostBlackoutImage},
    Slot{clientOneTribeIcon, clientOneNameValue, clientOneFameContainer, clientOneFameIcon, clientOneFameValue, clientOneColorIcon, clientOneChampionIcon, clientOneBlackoutImage},
    Slot{clientTwoTribeIcon, clientTwoNameValue, clientTwoFameContainer, clientTwoFameIcon, clientTwoFameValue, clientTwoColorIcon, clientTwoChampionIcon, clientTwoBlackoutImage},
    Slot{clientThreeTribeIcon, clientThreeNameValue, clientThreeFameContainer, clientThreeFameIcon, clientThreeFameValue, clientThreeColorIcon, clientThreeChampionIcon, clientThreeBlackoutImage},
  }};
}

float WaitingForPlayersPopupView::FillOf(std::int32_t seconds, std::int32_t wait) {
  // A wait under one second has no share to count: the ring is full.
  if (wait <= 0) return 1;
  // The ring fills as the time runs out, in whole percents: 15 seconds left of 60 give 100 - 25,
  // so 0.75, and 20 left give 100 - 33, so 0.67. The result stays within 0 and 1 only for seconds
  // between 0 and the wait.
  return static_cast<float>(100 - seconds * 100 / wait) / 100.0f;
}

void WaitingForPlayersPopupView::OnBind() {
  // Comes first, so that replies to requests of an earlier bind are out of date before the view is
  // set up again.
  ++*bindToken_;
  isTimeExpired.Set(false);
  updateTimer = 0;
  for (const Slot& slot : Slots()) ResetSlot(slot);
  // Shown while the match waits for other players (the current state at once).
  if (auto* play = PopupContext::Play()) {
    BindHolderEventNotify(&play->State, [this](auto&, const MatchClient::CorePlayState& state, const MatchClient::CorePlayState&) {
      isPopupShow.Set(state == MatchClient::CorePlayState::WaitingOtherPlayer);
    });
  } else {
    isPopupShow.Set(false);
  }
  // Bound after the flag has taken the match's state above, so the body's first switch already
  // follows that state.
  BindHolderEventNotify(&isPopupShow, [this](auto&, const bool& shown, const bool&) { ShowPart(body, shown); });
  // Closing only hides the wait: the player stays in the room and the match goes on.
  BindClick(cancelButton, [this] { isPopupShow.Set(false); });
}

void WaitingForPlayersPopupView::Update() {
  if (!IsBound()) return;
  if (isPopupShow.Get() && !isTimeExpired.Get()) {
    // Frames only add up their time until the interval is reached; the frame after that does the
    // work and starts over. While the popup is hidden the timer stands still and no request goes
    // out.
    if (updateTimer < infoUpdateTime) {
      updateTimer += Host().DeltaTime();
      return;
    }
    updateTimer = 0;
    RefreshTimers();
    RequestStatus();
  } else if (isTimeExpired.Get()) {
    // RefreshTimers sets the expiry in the branch above, so the popup closes one Update later. The
    // flag stays set until the next bind, so a popup shown again in the meantime is hidden again
    // here.
    isPopupShow.Set(false);
  }
}

void WaitingForPlayersPopupView::RefreshTimers() {
  auto* play = PopupContext::Play();
  if (play == nullptr || play->GameState == nullptr || play->GameState->PhaseData == nullptr || play->CoreController == nullptr) return;
  // The cast cuts towards zero, so 0.4 seconds past the end still counts as 0. Expiry begins one
  // full second after the phase's end, and the text then shows 0, not a negative number.
  auto seconds = static_cast<std::int32_t>((play->GameState->PhaseData->TimeEndPhase - play->CoreController->GetTimeNow()).TotalSeconds());
  if (seconds <= -1) {
    isTimeExpired.Set(true);
    seconds = 0;
  }
  const auto& info = play->GameState->GameInfo;
  // If any link of the rules is missing the wait is 0, which FillOf draws as a full ring.
  const auto wait = info != nullptr && info->Rules != nullptr && info->Rules->Timers != nullptr
                        ? static_cast<std::int32_t>(info->Rules->Timers->TimeWaitingPlayersNewRoom)
                        : 0;
  SetText(timerValue, std::to_string(seconds));
  if (timerIndicatorImage != nullptr) timerIndicatorImage->SetFillAmount(FillOf(seconds, wait));
}

void WaitingForPlayersPopupView::RequestStatus() {
  IPvpRoomLink* link = PvpPopupContext::Link();
  auto* play = PopupContext::Play();
  if (link == nullptr || play == nullptr || play->GameState == nullptr) return;
  // Copied as a number now; the token itself may have moved on by the time the reply comes.
  const int bind = *bindToken_;
  link->GetRoomStatus(
      play->GameState->IdBattle, true,
      [this, token = bindToken_, bind](const CommonsEntity::Lobby::RoomInLobbyInfo& room) {
        // The token has to be compared first: when it differs the view may be destroyed, and the
        // short circuit then keeps IsBound from being called on it.
        if (*token == bind && IsBound()) ShowRoom(room);
      },
      [token = bindToken_, bind](const std::string& error) {
        // An outdated failure is dropped without a log entry or a toast. This callback does not
        // capture the view at all.
        if (*token != bind) return;
        Core::Log::Warn("failRoomStatusPvpPopupResponse: " + error);
        ToastKey("TXT_FAILED");
      });
}

void WaitingForPlayersPopupView::ResetSlot(const Slot& slot) const {
  // Puts the seat back to its searching look. The name text is left as it is, so ShowRoom writes
  // it after each reset.
  if (slot.color != nullptr) slot.color->SetColor(searchingPlayerColor);
  ShowPart(slot.blackout, true);
  ShowPart(slot.fame, false);
  ShowPart(slot.tribe, false);
  ShowPart(slot.champion, false);
}

void WaitingForPlayersPopupView::FillSlot(const Slot& slot, const CommonsEntity::Lobby::PlayerInRoomInfo& player, int index) const {
  ShowPart(slot.blackout, false);
  ShowPart(slot.fame, true);
  // The colour follows the seat's index, not a value in the player's record.
  if (slot.color != nullptr) slot.color->SetColor(PvpRoomTexts::PlayerColors().GetPlayerColor(index));
  if (const auto* icons = PopupContext::Icons()) {
    SetIcon(slot.tribe, icons->GetTribeIcon(player.TribePlayer));
    SetIcon(slot.champion, icons->GetUnitIcon(player.LeaderUnitPlayer));
  }
  // Another player's name: shown as written, never as markup.
  SetText(slot.name, OutsideText(player.NamePlayer.value_or("")));
  SetText(slot.fameValue, std::to_string(player.EloRating));
}

void WaitingForPlayersPopupView::ShowRoom(const CommonsEntity::Lobby::RoomInLobbyInfo& room) {
  // A full or starting room needs no more waiting.
  if (!room.IsOpen) {
    isPopupShow.Set(false);
    return;
  }
  auto* play = PopupContext::Play();
  if (play != nullptr && play->GameState != nullptr && play->GameState->Map != nullptr) {
    const auto& map = *play->GameState->Map;
    SetText(mapSizeValue, WaitText("TXT_MAP_SIZE") + ": " + WaitText(PvpRoomTexts::MapSizeKey(map.MapSize)));
    SetText(mapTypeValue, WaitText("TXT_MAP_TYPE") + ": " + WaitText(PvpRoomTexts::MapPresetKey(map.Preset)));
  }
  SetText(playersNumberValue, WaitText("TXT_PLAYERS") + " " + std::to_string(room.CountPlayers) + "/" + std::to_string(room.MaxPlayers));
  const auto slots = Slots();
  // Stands in for a missing player list, so that `players` can be a reference in both cases and a
  // room without a list counts as empty.
  static const std::vector<std::shared_ptr<CommonsEntity::Lobby::PlayerInRoomInfo>> kNobody;
  const auto& players = room.Players ? *room.Players : kNobody;
  const auto count = static_cast<int>(players.size());
  // The host: its seat is never free.
  const Slot& host = slots[0];
  if (count == 0 || players[0] == nullptr) {
    ShowPart(host.tribe, false);
    SetText(host.name, "");
    ShowPart(host.fame, false);
    ShowPart(host.champion, false);
    ShowPart(host.blackout, true);
  } else {
    FillSlot(host, *players[0], 0);
  }
  // Set for both branches, so the host's seat keeps its player colour even while no host is known,
  // unlike the other free seats.
  if (host.color != nullptr) host.color->SetColor(PvpRoomTexts::PlayerColors().GetPlayerColor(0));
  for (int i = 1; i < 4; ++i) {
    const Slot& slot = slots[static_cast<std::size_t>(i)];
    // Cleared before each fill, so a seat whose player has left does not keep that player's parts.
    ResetSlot(slot);
    // With room for 3 and 2 players present, seat 1 is filled, seat 2 is searching and seat 3 is
    // not available. Seat 1 is exempt from the size test, so a room always shows at least one
    // opponent's seat.
    if (i >= 2 && room.MaxPlayers <= i) {
      SetText(slot.name, WaitText("TXT_NOT_AVALIABLE"));
    } else if (count <= i || players[static_cast<std::size_t>(i)] == nullptr) {
      SetText(slot.name, WaitText("TXT_SEARCHING"));
    } else {
      FillSlot(slot, *players[static_cast<std::size_t>(i)], i);
    }
  }
}

}  // namespace Torvane::Quarn::View::Popups
