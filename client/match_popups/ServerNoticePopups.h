#pragma once
// The two notices the servers give at start-up, on one card design: the maintenance notice
// (Popup_MaintenancePopup) and the forced-update notice (Popup_UpdateClientPopup). Each has a
// button that plays offline (the login goes offline without a later reconnect, and the notice
// closes) and the four community links of the current core settings, which open in the browser
// and leave the notice open; the update notice also opens the game's store page and closes.
// The maintenance notice has no other way out. The model is a flag that carries no meaning.
#include <functional>
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::UI {
class Button;
}

namespace Torvane::Quarn::View::Popups {

// What the notices act on; the host installs it (empty: the button only closes its notice).
struct ServerNoticeActions {
  // The login's offline mode without a later reconnect.
  static inline std::function<void()> GoOffline;
  // Opens the game's page in the platform's store.
  static inline std::function<void()> UpdateVersion;
};

#define TORVANE_SERVER_NOTICE_SOCIAL_LINKS(L) \
  L(Platform::UI::Button, discordButton)      \
  L(Platform::UI::Button, skarnButton)        \
  L(Platform::UI::Button, redditButton)       \
  L(Platform::UI::Button, twitterButton)

#define TORVANE_MAINTENANCE_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, offlineModeButton)    \
  TORVANE_SERVER_NOTICE_SOCIAL_LINKS(L)
class MaintenancePopupView final : public ::Common::Quarn::Bind::BindableMono<bool> {
 public:
  MaintenancePopupView();
  ~MaintenancePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_MAINTENANCE_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(true); }

 protected:
  void OnBind() override;
};

#define TORVANE_UPDATE_CLIENT_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, offlineModeButton)      \
  L(Platform::UI::Button, updateButton)           \
  TORVANE_SERVER_NOTICE_SOCIAL_LINKS(L)
class UpdateClientPopupView final : public ::Common::Quarn::Bind::BindableMono<bool> {
 public:
  UpdateClientPopupView();
  ~UpdateClientPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_UPDATE_CLIENT_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(true); }

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(MaintenancePopupViewData, MaintenancePopupView, TORVANE_MAINTENANCE_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.MaintenancePopupViewData", "Torvane.Client");
TORVANE_LINK_RECORD(UpdateClientPopupViewData, UpdateClientPopupView, TORVANE_UPDATE_CLIENT_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.UpdateClientPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
