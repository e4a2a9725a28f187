#pragma once
// The notice about the advertising identifier.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_IDFA_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, actionButton) \
  L(Platform::UI::Button, closeButton)
// The notice about the advertising identifier: the model is the callback run once it is closed
// (none only closes). Its action button acknowledges the notice and closes it like the cross.
class IdfaPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<std::function<void()>>> {
 public:
  IdfaPopupView();
  ~IdfaPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_IDFA_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override { OnCloseCallback = nullptr; }

 private:
  std::shared_ptr<std::function<void()>> OnCloseCallback;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(IdfaPopupViewData, IdfaPopupView, TORVANE_IDFA_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.IdfaPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
