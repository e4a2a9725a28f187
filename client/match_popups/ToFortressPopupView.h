#pragma once
// The small popup of a land slot still locked (Popup_ToFortressPopup): it names the fortress
// level that unlocks the next land and leads to the fortress screen. Model: the menu state.
// Reads BuildingPopupContext::Buildings(); without it the message keeps the template's text.
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Popups {

#define TORVANE_TO_FORTRESS_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, messageLabel)          \
  L(Platform::UI::Button, closeButton)          \
  L(Platform::UI::Button, toFortressButton)
class ToFortressPopupView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  ToFortressPopupView();
  ~ToFortressPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_TO_FORTRESS_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(ToFortressPopupViewData, ToFortressPopupView, TORVANE_TO_FORTRESS_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.ToFortressPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
