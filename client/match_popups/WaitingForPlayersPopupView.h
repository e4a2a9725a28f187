#pragma once
// The wait for the opponents of the player's own new room, over the match screen: the room's map
// and player count, the countdown of the waiting phase and four player slots (the host, then the
// players who joined, "Searching" for a free seat, "Not available" beyond the room's size),
// refreshed every 3 seconds from the meta server's room status. It shows while the match waits
// for other players, until the player closes it (the match goes on and the player stays in the
// room), the room fills or starts, or the waiting phase ends. Bound for the whole life of the
// match screen, with a flag that carries no meaning as model; never opened through the views.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "match_popups/PopupRecord.h"
#include "meta_wire/LobbyRecords.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform {
class SceneObject;
}
namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_WAITING_FOR_PLAYERS_POPUP_VIEW_LINKS(L) \
  L(Platform::SceneObject, body)                      \
  L(Platform::UI::Label, mapSizeValue)                \
  L(Platform::UI::Label, mapTypeValue)                \
  L(Platform::UI::Label, playersNumberValue)          \
  L(Platform::UI::Label, timerValue)                  \
  L(Platform::UI::Image, timerIndicatorImage)         \
  L(Platform::UI::Button, cancelButton)               \
  L(Platform::UI::Image, hostTribeIcon)               \
  L(Platform::UI::Label, hostNameValue)               \
  L(Platform::SceneObject, hostFameContainer)         \
  L(Platform::UI::Image, hostFameIcon)                \
  L(Platform::UI::Label, hostFameValue)               \
  L(Platform::UI::Image, hostColorIcon)               \
  L(Platform::UI::Image, hostChampionIcon)            \
  L(Platform::UI::Image, hostBlackoutImage)           \
  L(Platform::UI::Image, clientOneTribeIcon)          \
  L(Platform::UI::Label, clientOneNameValue)          \
  L(Platform::SceneObject, clientOneFameContainer)    \
  L(Platform::UI::Image, clientOneFameIcon)           \
  L(Platform::UI::Label, clientOneFameValue)          \
  L(Platform::UI::Image, clientOneColorIcon)          \
  L(Platform::UI::Image, clientOneChampionIcon)       \
  L(Platform::UI::Image, clientOneBlackoutImage)      \
  L(Platform::UI::Image, clientTwoTribeIcon)          \
  L(Platform::UI::Label, clientTwoNameValue)          \
  L(Platform::SceneObject, clientTwoFameContainer)    \
  L(Platform::UI::Image, clientTwoFameIcon)           \
  L(Platform::UI::Label, clientTwoFameValue)          \
  L(Platform::UI::Image, clientTwoColorIcon)          \
  L(Platform::UI::Image, clientTwoChampionIcon)       \
  L(Platform::UI::Image, clientTwoBlackoutImage)      \
  L(Platform::UI::Image, clientThreeTribeIcon)        \
  L(Platform::UI::Label, clientThreeNameValue)        \
  L(Platform::SceneObject, clientThreeFameContainer)  \
  L(Platform::UI::Image, clientThreeFameIcon)         \
  L(Platform::UI::Label, clientThreeFameValue)        \
  L(Platform::UI::Image, clientThreeColorIcon)        \
  L(Platform::UI::Image, clientThreeChampionIcon)     \
  L(Platform::UI::Image, clientThreeBlackoutImage)   

class WaitingForPlayersPopupView final : public ::Common::Quarn::Bind::BindableMono<bool> {
 public:
  WaitingForPlayersPopupView();
  ~WaitingForPlayersPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_WAITING_FOR_PLAYERS_POPUP_VIEW_LINKS)

  // The colour of an empty seat's colour mark.
  Platform::Color searchingPlayerColor{0.35f, 0.38f, 0.46f, 1};
  // Seconds between two room-status requests while shown.
  float infoUpdateTime = 3;
  float updateTimer = 0;
  Common::DataKeepers::BoolHolder isPopupShow{false};
  Common::DataKeepers::BoolHolder isTimeExpired{false};

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(true); }
  void Update() override;

  // The countdown of the waiting phase from the match's phase end and clock; sets the expiry.
  void RefreshTimers();
  // Fills the popup from a room status answer.
  void ShowRoom(const CommonsEntity::Lobby::RoomInLobbyInfo& room);
  // The share of the wait used in whole percent, for `seconds` left of a wait of `wait` seconds.
  static float FillOf(std::int32_t seconds, std::int32_t wait);

 protected:
  void OnBind() override;

 private:
  struct Slot {
    Platform::UI::Image* tribe;
    Platform::UI::Label* name;
    Platform::SceneObject* fame;
    Platform::UI::Image* fameIcon;
    Platform::UI::Label* fameValue;
    Platform::UI::Image* color;
    Platform::UI::Image* champion;
    Platform::UI::Image* blackout;
  };
  std::array<Slot, 4> Slots() const;
  void ResetSlot(const Slot& slot) const;
  void FillSlot(const Slot& slot, const CommonsEntity::Lobby::PlayerInRoomInfo& player, int index) const;
  void RequestStatus();
  // Grows with each bind: an answer for an earlier bind changes nothing.
  std::shared_ptr<int> bindToken_ = std::make_shared<int>(0);
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(WaitingForPlayersPopupViewData, WaitingForPlayersPopupView, TORVANE_WAITING_FOR_PLAYERS_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.WaitingForPlayersPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
