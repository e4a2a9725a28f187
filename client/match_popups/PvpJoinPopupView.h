#pragma once
// The invitation to another player's new room (Popup_PvpJoinPopup): the host, the map, the player
// count and the invitation's countdown; join (after the meta server confirmed the room is still
// open) or dismiss. While shown it refreshes once a second and asks for the room's player count
// until the invitation expires; an expired or refused invitation shows the failure text and
// cannot be joined.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/DateTime.h"
#include "match_popups/PopupRecord.h"
#include "platform_templates/ViewLinks.h"
#include "room_lobby/RoomsNotificationsManager.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_PVP_JOIN_POPUP_VIEW_LINKS(L)        \
  L(Platform::UI::Image, hostTribeImage)            \
  L(Platform::UI::Image, hostChampionImage)         \
  L(Platform::UI::Image, hostColorIcon)             \
  L(Platform::UI::Label, hostNameText)              \
  L(Platform::UI::Label, hostEloLabel)              \
  L(Platform::UI::Label, mapSizeValueText)          \
  L(Platform::UI::Label, mapTypeValueText)          \
  L(Platform::UI::Label, playersNumberValueText)    \
  L(Platform::UI::Image, timerIndicatorImage)       \
  L(Platform::UI::Label, timerValueText)            \
  L(Platform::UI::Button, joinButton)               \
  L(Platform::UI::Button, cancelButton)             \
  L(Platform::SceneObject, failedMessageText)

class PvpJoinPopupView final : public ::Common::Quarn::Bind::BindableMono<RoomLobby::RoomsNotificationsManager::NotificationPtr> {
 public:
  PvpJoinPopupView();
  ~PvpJoinPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_PVP_JOIN_POPUP_VIEW_LINKS)

  std::int32_t timeOfNotificationLife = 20;
  float updateTimer = 0;
  ::Common::DateTime currentSyncronizedTime, expireTime;
  ::Common::Guid roomId;
  bool isTimeExpire = false;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // Expiry at `now`, then the countdown's text and fill.
  void CheckExpiry(::Common::DateTime now);
  void RefreshCountdown();
  // Seconds left, rounded half to even, and the share of the life used in whole percent.
  static std::int32_t SecondsLeft(::Common::DateTime expire, ::Common::DateTime now);
  static float FillOf(std::int32_t seconds, std::int32_t life);
  void Join();
  void Cancel();
  void Update() override;

 protected:
  void OnBind() override;

 private:
  void Fail();
  void RequestPlayers();
  // Grows with each bind: an answer for an earlier bind changes nothing.
  std::shared_ptr<int> bindToken_ = std::make_shared<int>(0);
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(PvpJoinPopupViewData, PvpJoinPopupView, TORVANE_PVP_JOIN_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.PvpJoinPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
