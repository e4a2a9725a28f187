#pragma once
// The main menu's open-room button: a quick way into a PvP room of the lobby that takes
// players. It shows while an open room is listed, once the player has completed the menu
// tutorials, and not during a multiplayer or tutorial match; a tap joins the first open room.
#include <string>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core::Adapters {
class Profile;
}  // namespace Torvane::Core::Adapters

namespace Torvane::MatchClient {
class CorePlay;
}  // namespace Torvane::MatchClient

namespace Torvane::Quarn::View::CommonElements {

#define TORVANE_ROOMS_NOTIFICATIONS_BUTTON_VIEW_LINKS(L) L(Platform::UI::Button, roomsNotificationsButton)
// Bound to the menu state by the main menu; it reads the lobby, the profile and the match from
// the menus' services (MenuServices::Pvp, Profile, Play) and stays hidden without the lobby.
class RoomsNotificationsButtonView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  RoomsNotificationsButtonView();
  ~RoomsNotificationsButtonView() override;
  TORVANE_VIEW_LINKS(TORVANE_ROOMS_NOTIFICATIONS_BUTTON_VIEW_LINKS)

  ::Common::DataKeepers::BoolHolder isButtonMustReact{false};
  ::Common::DataKeepers::BoolHolder isNotificationPresent{false};

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // Every menu tutorial but the PvP unlock is in the profile's completed list.
  static bool IsTutorialComplete(const Core::Adapters::Profile& profile);
  // A multiplayer or tutorial match is being played.
  static bool IsGameTypeHidesButton(const MatchClient::CorePlay& play);

 protected:
  void OnBind() override;

 private:
  void UpdateReact();
  void UpdateStatus();
};

}  // namespace Torvane::Quarn::View::CommonElements

namespace Torvane::Quarn::View::CommonElements::Data {

TORVANE_LINK_RECORD(RoomsNotificationsButtonViewData, RoomsNotificationsButtonView, TORVANE_ROOMS_NOTIFICATIONS_BUTTON_VIEW_LINKS,
                    "Torvane.Quarn.View.CommonElements.RoomsNotificationsButtonViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::CommonElements::Data
