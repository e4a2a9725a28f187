/*
 * Raises the two start-up notices through the views and opens the store page; without views
 * neither notice appears.
 */
#include "meta_adapters/ServerNotices.h"

#include "ui_toolkit/IViews.h"

namespace Torvane::Core::Adapters {

using View::ViewLayer;
using View::ViewModel;
using View::ViewType;

void MaintenanceAdapter::Start() {
  // The question blocks, so it comes last: it is asked only when its answer could be shown.
  if (views == nullptr || !isMaintenanceServer || !isMaintenanceServer()) return;
  views->Show(ViewType::Popup_MaintenancePopup, ViewModel::Value(true), ViewLayer::Toast, true);
}

ForceUpdate::ForceUpdate() : browser({StorePageUrl}) {}

void ForceUpdate::ShowPopup(bool afterLoginError) {
  if (views == nullptr) return;
  views->Show(ViewType::Popup_UpdateClientPopup, ViewModel::Value(true), afterLoginError ? ViewLayer::Popups : ViewLayer::Toast,
              false);
}

void ForceUpdate::UpdateVersion() { browser.Open(StorePageUrl); }

}  // namespace Torvane::Core::Adapters
