#pragma once
// The first-time offer: its title, three contents, the store's price and the time left. The
// purchase button shows while the offer is active; it starts the payment (the store, then the
// meta server's grant) once the store is ready and the player is signed in, else the
// interrupted-connection toast. Until the store is ready a turning sign stands for the price and
// the popup looks again every second; the time left counts down once a second.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "model/settings/ShopSettings.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Tween.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_FIRST_OFFER_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, timerText)              \
  L(Platform::UI::Label, titleText)              \
  L(Platform::UI::Label, priceText)              \
  L(Platform::UI::Button, closeButton)           \
  L(Platform::UI::Button, purchaseButton)        \
  L(Platform::UI::Image, loadingSign)            \
  L(Platform::UI::Label, firstTitle)             \
  L(Platform::UI::Label, firstDescription)       \
  L(Platform::UI::Label, secondTitle)            \
  L(Platform::UI::Label, secondDescription)      \
  L(Platform::UI::Label, thirdTitle)             \
  L(Platform::UI::Label, thirdDescription)       \
  L(Platform::UI::Image, firstIcon)              \
  L(Platform::UI::Image, secondIcon)             \
  L(Platform::UI::Image, thirdIcon)
class FirstOfferPopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::GameSettings::Shop::OfferShopSettings>> {
 public:
  FirstOfferPopupView();
  ~FirstOfferPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_FIRST_OFFER_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // Whether the store's purchase service is ready.
  Common::DataKeepers::BoolHolder isPurchasesInited{false};

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void SetUpTimer(bool active);
  void TickTimer();
  void CheckPurchases();
  void Purchase();
  static void Stop(Platform::Tweening::TweenPtr& tween);

  Platform::Tweening::TweenPtr timer_, check_, spin_;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {
TORVANE_LINK_RECORD(FirstOfferPopupViewData, FirstOfferPopupView, TORVANE_FIRST_OFFER_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.FirstOfferPopupViewData", "Torvane.Client");
}  // namespace Torvane::Quarn::View::Popups::Data
