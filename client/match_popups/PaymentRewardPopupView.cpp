/*
 * Shows the single champion and tribe granted by a bought offer, each as a picture and a localized
 * name. OnBind reads the purchase reply held by the model and writes to the linked widgets through
 * the shared popup helpers. No match is needed, since the click handler closes through HideView.
 */
#include "match_popups/PaymentRewardPopupView.h"

#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "match_popups/ShopPopupContext.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View::Popups {

using Common::IO::Serialize::EnumName;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

Core::View::ViewModel PaymentRewardPopupView::SampleModel() const {
  auto reply = std::make_shared<CommonsEntity::NetworkCommunication::ServerClientDataEntities::BuySpecialOfferResponse>();
  reply->AppliedMetaReward = std::make_shared<CommonsEntity::MetaGame::Rewards::AppliedMetaReward>();
  reply->AppliedMetaReward->Champion = UnitTypeEnum::Spearman;
  reply->AppliedMetaReward->Tribe = TribesEnum::Japanese;
  return reply;
}

void PaymentRewardPopupView::OnBind() {
  // The reply itself must be non-null, but its reward may be missing: champion and tribe then fall
  // back to None and Non.
  const auto& applied = Model()->AppliedMetaReward;
  const UnitTypeEnum champion = applied ? applied->Champion : UnitTypeEnum::None;
  const TribesEnum tribe = applied ? applied->Tribe : TribesEnum::Non;
  if (const auto* icons = PopupContext::Icons()) {
    SetIcon(unitImage, icons->GetUnitIcon(champion));
    // With tribe Non the template's picture stays as it is, while the unit image is set for None
    // too, and SetIcon hides it if no sprite comes back.
    if (tribe != TribesEnum::Non) SetIcon(tribeImage, icons->GetTribeIcon(tribe));
  }
  // The enum's name becomes the text key, so Spearman is looked up as TXT_SPEARMAN.
  SetText(unitName, ShopText(EnumKey(EnumName(champion))));
  SetText(tribeName, ShopText(EnumKey(EnumName(tribe))));
  BindClick(bottomButton, [] { HideView(Core::View::ViewType::Popup_PaymentRewardPopup); });
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
PaymentRewardPopupView::PaymentRewardPopupView() = default;
PaymentRewardPopupView::~PaymentRewardPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
