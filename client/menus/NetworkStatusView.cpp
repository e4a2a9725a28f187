/*
 * Mirrors the login's two flags, offline and login running, onto the icons, the labels and the
 * button that starts a login.
 */
#include "menus/NetworkStatusView.h"

#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View::Menus {

Core::View::ViewModel NetworkStatusView::SampleModel() const {
  static LoginStatus sample;
  return Core::View::ViewModel::Value(&sample);
}

void NetworkStatusView::ShowLogging(bool shown) {
  if (loggingIcon != nullptr) loggingIcon->SetActive(shown);
  if (loggingLabel != nullptr) loggingLabel->Object().SetActive(shown);
}

void NetworkStatusView::OnBind() {
  LoginStatus* login = Model();
  if (login == nullptr) return;
  // Going offline also clears the connecting mark; coming back online leaves that mark to the
  // Loggining flag. The button can be pressed only while offline.
  BindHolderEventNotify(&login->OfflineMode, [this](auto&, const bool& offline, const bool&) {
    if (offlineIcon != nullptr) offlineIcon->SetActive(offline);
    if (offlineLabel != nullptr) offlineLabel->Object().SetActive(offline);
    if (offlineButton != nullptr) offlineButton->Interactable = offline;
    if (offline) ShowLogging(false);
  });
  BindHolderEventNotify(&login->Loggining, [this](auto&, const bool& logging, const bool&) { ShowLogging(logging); });
  // The handler keeps the plain login pointer, so the login state must outlive the binding.
  BindClick(offlineButton, [this, login] {
    if (login->StartLogin) login->StartLogin();
    ShowLogging(true);
  });
}

NetworkStatusView::NetworkStatusView() = default;
NetworkStatusView::~NetworkStatusView() = default;

}  // namespace Torvane::Quarn::View::Menus
