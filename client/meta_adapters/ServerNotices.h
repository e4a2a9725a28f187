#pragma once
// The servers' notices at start-up. MaintenanceAdapter asks the web host whether the servers
// are in maintenance and, when they are (or the question cannot be answered), shows the
// maintenance notice on the toast layer; the notice stays until the player goes offline.
// ForceUpdate shows the update notice when the server demands a newer game: on the toast layer
// when a login found this version below the server's minimum, on the popups layer when the
// server could no longer read the login at all (status 6); its UpdateVersion opens the game's
// page of the store. Main thread only.
#include <functional>

#include "meta_adapters/RateUs.h"
#include "platform/WebBrowser.h"

namespace Torvane::Core::View {
class IViews;
}

namespace Torvane::Core::Adapters {

class MaintenanceAdapter {
 public:
  // The maintenance question (blocking; true when it cannot be answered). Empty: never asked,
  // as for the game's own server on this device.
  std::function<bool()> isMaintenanceServer;
  View::IViews* views = nullptr;

  void Start();
};

class ForceUpdate {
 public:
  // There is no phone store here: the store page is the game's own page.
  static constexpr const char* StorePageUrl = RateUs::GamePageUrl;

  ForceUpdate();

  View::IViews* views = nullptr;
  // Opens the store page and nothing else.
  Platform::WebBrowser browser;

  // `afterLoginError`: the server refused to read the login (popups layer), else the login
  // found this version too old (toast layer).
  void ShowPopup(bool afterLoginError);
  void UpdateVersion();
};

}  // namespace Torvane::Core::Adapters
