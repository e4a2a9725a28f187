#pragma once
// What a special offer gave, from the meta server's answer to its purchase: the champion and the
// tribe with their pictures and names; the bottom button closes.
#include <memory>
#include <string>
#include <vector>

#include "meta_wire/ShopRecords.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_PAYMENT_REWARD_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Image, unitImage)                 \
  L(Platform::UI::Label, unitName)                  \
  L(Platform::UI::Image, tribeImage)                \
  L(Platform::UI::Label, tribeName)                 \
  L(Platform::UI::Button, bottomButton)
class PaymentRewardPopupView final
    : public Common::Quarn::Bind::BindableMono<
          std::shared_ptr<CommonsEntity::NetworkCommunication::ServerClientDataEntities::BuySpecialOfferResponse>> {
 public:
  PaymentRewardPopupView();
  ~PaymentRewardPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_PAYMENT_REWARD_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {
TORVANE_LINK_RECORD(PaymentRewardPopupViewData, PaymentRewardPopupView, TORVANE_PAYMENT_REWARD_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.PaymentRewardPopupViewData", "Torvane.Client");
}  // namespace Torvane::Quarn::View::Popups::Data
