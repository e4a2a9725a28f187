/*
 * Declares a popup bound to a plain Menu pointer, together with the record its template stores for
 * it. One link list feeds both, so the view's buttons and the stored references can't drift apart.
 */
#pragma once
// Tells the player that currency is missing; each of its three buttons closes it.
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
}

namespace Torvane::Quarn::View::Popups {

// A button added here also needs a place in OnBind(), which names the three one by one to bind
// their clicks.
#define TORVANE_NOT_ENOUGH_CURRENCY_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, topCloseButton)                \
  L(Platform::UI::Button, closeButton)                   \
  L(Platform::UI::Button, toShopButton)
class NotEnoughCurrencyPopupView final : public Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  NotEnoughCurrencyPopupView();
  ~NotEnoughCurrencyPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_NOT_ENOUGH_CURRENCY_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  // The model is a raw pointer, so the sample points at a static Menu, which is still there after
  // the call returns.
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {
TORVANE_LINK_RECORD(NotEnoughCurrencyPopupViewData, NotEnoughCurrencyPopupView, TORVANE_NOT_ENOUGH_CURRENCY_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.NotEnoughCurrencyPopupViewData", "Torvane.Client");
}  // namespace Torvane::Quarn::View::Popups::Data
