#pragma once
// The developers' test popup.
#include <string>
#include <vector>

#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Core::Adapters {
class Menu;
}
namespace Torvane::Platform::UI {
class Button;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_DEBUG_TEST_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, closeButton)
// The developers' test popup: it shows nothing but its close button (nothing in the game opens it).
// Its model is the menus' adapter, of which it reads nothing.
class DebugTestPopupView final : public Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  DebugTestPopupView();
  ~DebugTestPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_DEBUG_TEST_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(DebugTestPopupViewData, DebugTestPopupView, TORVANE_DEBUG_TEST_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.DebugTestPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
