#pragma once
// The small confirmation box: a title, a message and two buttons, each running its action (if
// any) and then closing the box. Empty texts leave their element out.
#include <memory>
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Platform::UI {
class Button;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_INFO_SMALL_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, titleLabel)           \
  L(Platform::UI::Label, messageLabel)         \
  L(Platform::UI::Button, closeButton)         \
  L(Platform::UI::Label, closeButtonText)      \
  L(Platform::UI::Button, actionButton)        \
  L(Platform::UI::Label, actionButtonText)
class InfoSmallPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<Core::View::InfoSmallPopup>> {
 public:
  InfoSmallPopupView();
  ~InfoSmallPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_INFO_SMALL_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(InfoSmallPopupViewData, InfoSmallPopupView, TORVANE_INFO_SMALL_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.InfoSmallPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
