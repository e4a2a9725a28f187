/*
 * Turns room connection events into retries and a disconnect toast while a match plays. Start
 * subscribes to those events and to the offline switch; OnNetworkEvent then uses the loss count to
 * choose between a scheduled connect and the manual button, whose press comes in through
 * Reconnect.
 */
#include "room_lobby/ConnectionTracker.h"

namespace Torvane::RoomLobby {

using Core::View::ViewLayer;
using Core::View::ViewType;
using NetworkEvent = RoomClient::OstrelApi::NetworkEventsType;

ConnectionTracker::ConnectionTracker(RoomClient::OstrelApi& ostrel, Core::View::IViews& views,
                                     MatchClient::IScheduler& scheduler, MatchClient::CorePlay& play,
                                     Common::DataKeepers::BoolHolder& offlineMode)
    : ostrel_(ostrel), views_(views), scheduler_(scheduler), play_(play), offlineMode_(offlineMode) {}

void ConnectionTracker::Start() {
  subs_.Add(ostrel_.Events, [this](NetworkEvent type, RoomClient::OstrelApi&) { OnNetworkEvent(type); });
  subs_.Add(offlineMode_, [this](auto&, bool offline, bool) {
    if (offline) HideDisconnectView();
  });
}

void ConnectionTracker::OnNetworkEvent(NetworkEvent type) {
  if (type == NetworkEvent::Connect) {
    attempt_ = 0;
    HideDisconnectView();
    AllowManualConnecting.Set(false);
    return;
  }
  // A loss outside a match concerns nobody: the lobby connects again when it needs to.
  if (!play_.Playing.Get()) return;
  // Any event other than Connect counts as a loss here. Losses 1, 2 and 3 each schedule a connect;
  // loss 4 gives 4 > 3 and raises the flag instead.
  ++attempt_;
  if (attempt_ > MAX_AUTO_RECONNECT_ATTEMPT_COUNT) {
    AllowManualConnecting.Set(true);
  } else {
    scheduler_.ScheduleAfterSec([this] { ostrel_.Connect(nullptr); }, DELAY_BEFORE_RECONNECT_IN_SEC);
  }
  ShowDisconnectView();
}

// The count stays as it is, so a loss after 4 becomes 5 and brings the button back instead of
// three new retries.
void ConnectionTracker::Reconnect() {
  AllowManualConnecting.Set(false);
  ostrel_.Connect(nullptr);
}

void ConnectionTracker::CheckDisconnect() {
  scheduler_.ScheduleAfterSec([this] { ostrel_.Disconnect(); }, CHECK_DISCONNECT_DELAY_SEC);
}

void ConnectionTracker::ShowDisconnectView() {
  // The pointer handed over owns nothing (it aliases an empty one), so the toast never deletes the
  // tracker, which must outlive it.
  views_.Show(ViewType::Toast_DisconnectView, Core::View::ViewModel(std::shared_ptr<ConnectionTracker>(std::shared_ptr<void>(), this)),
              ViewLayer::Toast);
}

void ConnectionTracker::HideDisconnectView() { views_.Hide(ViewType::Toast_DisconnectView); }

}  // namespace Torvane::RoomLobby
