#pragma once
// The connection mark inside the top bar: "offline" with a button that logs in again, or
// "connecting" while a login runs.
#include <string>
#include <vector>

#include "menus/MenuContext.h"
#include "menus/MenuRecord.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menus {

#define TORVANE_NETWORK_STATUS_VIEW_LINKS(L) \
  L(Platform::SceneObject, offlineIcon)      \
  L(Platform::SceneObject, loggingIcon)      \
  L(Platform::UI::Label, offlineLabel)       \
  L(Platform::UI::Label, loggingLabel)       \
  L(Platform::UI::Button, offlineButton)
class NetworkStatusView final : public ::Common::Quarn::Bind::BindableMono<LoginStatus*> {
 public:
  NetworkStatusView();
  ~NetworkStatusView() override;
  TORVANE_VIEW_LINKS(TORVANE_NETWORK_STATUS_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  void ShowLogging(bool shown);
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(NetworkStatusViewData, NetworkStatusView, TORVANE_NETWORK_STATUS_VIEW_LINKS,
                    "Torvane.Quarn.View.Menus.NetworkStatusViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
