#pragma once
// Watches the room connection during a match: each loss shows the disconnect toast and is
// retried on its own up to three times a second apart; from the fourth loss in a row the
// toast offers the player a reconnect button. A successful connect starts the count over.
// Re-entering the room after the connection is back is the network transport's work.
#include <cstdint>

#include "data_keepers/BoolHolder.h"
#include "match_client/CorePlay.h"
#include "match_client/MatchServices.h"
#include "match_client/Subscriptions.h"
#include "room_client/RoomApis.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::RoomLobby {

class ConnectionTracker {
 public:
  static constexpr std::int32_t MAX_AUTO_RECONNECT_ATTEMPT_COUNT = 3;
  static constexpr float DELAY_BEFORE_RECONNECT_IN_SEC = 1.0f;
  static constexpr float CHECK_DISCONNECT_DELAY_SEC = 5.0f;

  // `offlineMode`: the login's offline-mode switch.
  ConnectionTracker(RoomClient::OstrelApi& ostrel, Core::View::IViews& views, MatchClient::IScheduler& scheduler,
                    MatchClient::CorePlay& play, Common::DataKeepers::BoolHolder& offlineMode);

  Common::DataKeepers::BoolHolder AllowManualConnecting;

  void Start();
  // The disconnect toast's button: one more attempt.
  void Reconnect();
  // Drops the room connection 5 seconds from now (a check of the tracker by hand).
  void CheckDisconnect();
  void ShowDisconnectView();
  void HideDisconnectView();
  // Losses counted since the last successful connect.
  std::int32_t Attempt() const { return attempt_; }

 private:
  void OnNetworkEvent(RoomClient::OstrelApi::NetworkEventsType type);

  RoomClient::OstrelApi& ostrel_;
  Core::View::IViews& views_;
  MatchClient::IScheduler& scheduler_;
  MatchClient::CorePlay& play_;
  Common::DataKeepers::BoolHolder& offlineMode_;
  MatchClient::Subscriptions subs_;
  std::int32_t attempt_ = 0;
};

}  // namespace Torvane::RoomLobby
