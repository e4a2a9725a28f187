#pragma once
// The first-time offer's button on the Lands page: shown while the offer is active, with the
// time it has left on the meta server's clock (ticked every second), and opening the offer's
// popup. The offer comes from the shop popups' services (OffersAdapter); without it the button
// stays hidden.
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Tween.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menus {

#define TORVANE_FIRST_OFFER_BUTTON_VIEW_LINKS(L) \
  L(Platform::SceneObject, offerButton)          \
  L(Platform::UI::Label, label)                  \
  L(Platform::UI::Button, actionButton)
class FirstOfferButtonView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  FirstOfferButtonView();
  ~FirstOfferButtonView() override;
  TORVANE_VIEW_LINKS(TORVANE_FIRST_OFFER_BUTTON_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void SetUpTimer(bool active);
  void Tick();
  void StopTimer();
  Platform::Tweening::TweenPtr timer_;
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(FirstOfferButtonViewData, FirstOfferButtonView, TORVANE_FIRST_OFFER_BUTTON_VIEW_LINKS,
                    "Torvane.Quarn.View.Menus.FirstOfferButtonViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
