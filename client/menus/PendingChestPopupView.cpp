/*
 * Prices the pending chests when the popup opens, then sends one of two requests to the meta
 * server: buy or refuse. Both share the asking_ flag, which blocks a second request until the
 * reply or error of the first is in. A reply may arrive after the popup is gone, so the reply
 * handlers reach it through an ObjectRef and check it, while profile changes and toasts don't
 * depend on it. The popup closes only on an Ok result; a failure leaves it open.
 */
#include "menus/PendingChestPopupView.h"

#include <memory>
#include <stdexcept>

#include "match_popups/PopupHelpers.h"
#include "menus/ChestIconHolder.h"
#include "menus/ChestRequests.h"
#include "menus/ChestSlotRules.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/Profile.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

namespace W = Api::Wire;
using CommonsEntity::RewardContainers::Chest;
using CommonsEntity::RewardContainers::ChestType;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;

// The chest is needed because OnStartBind throws on an empty pool. The profile is static since the
// view model gets only its pointer.
ViewModel PendingChestPopupView::SampleModel() const {
  // A profile with one pending battle chest.
  static const std::unique_ptr<Core::Adapters::Profile> sample = [] {
    auto p = std::make_unique<Core::Adapters::Profile>();
    auto chest = std::make_shared<Chest>();
    chest->Type = ChestType::BattleChest;
    p->ChestPool->PendingChests.Add(chest);
    return p;
  }();
  return ViewModel::Value(sample.get());
}

void PendingChestPopupView::OnStartBind() {
  auto* profile = Model();
  // Past this check the pool exists and holds at least one chest, which the Get(0) below relies
  // on.
  if (profile == nullptr || !profile->ChestPool || profile->ChestPool->PendingChests.Count() == 0) {
    throw std::logic_error("Allowed open only than there is pending chest");
  }
  // A popup bound again must not inherit a request flag from its last use.
  asking_ = false;
  BindClick(rejectButton, [this] { Reject(); });
  BindClick(applyButton, [this] { Apply(); });
  // Computed once per binding; Apply uses this same number, so the player is asked for the price
  // that was shown.
  cost_ = ChestSlotRules::GetPendingChestsCost(*profile->ChestPool, ChestRequests::Meta(), ChestRequests::Rewards());
  if (gemsCost != nullptr) gemsCost->SetText(std::to_string(cost_));
  // The picture is that of the first chest only, though the price covers the whole pending list.
  const auto& first = profile->ChestPool->PendingChests.Get(0);
  Popups::SetIcon(chestView, InstalledContainerSprite(first.get()));
  // An exact match is enough: 50 gems for a cost of 50 leaves the button active. The check is made
  // at binding and does not follow later changes of the gems.
  const bool enough = profile->Gems.Get() >= cost_;
  if (notEnoughGemsWarning != nullptr) notEnoughGemsWarning->SetActive(!enough);
  if (applyButton != nullptr) applyButton->Interactable = enough;
  if (applyButtonImage != nullptr) applyButtonImage->SetColor((enough ? avaliable : notAvaliable).Get());
}

void PendingChestPopupView::Apply() {
  if (asking_) return;
  auto* profile = Model();
  // Copied to a local, because the reply handler needs the cost even when the popup no longer
  // exists.
  const std::int32_t cost = cost_;
  Platform::ObjectRef<PendingChestPopupView> self(this);
  ChestRequests::IfEnoughGems(cost, [this, self, profile, cost] {
    auto* services = MenuContext::Current();
    auto* api = services != nullptr ? services->MetaServer : nullptr;
    if (api == nullptr) {
      MenuToast("TXT_FAILED");
      return;
    }
    // Set only once a server is known to be there; the early return above would otherwise leave
    // both buttons blocked.
    asking_ = true;
    api->BuyPendingChest(
        std::make_shared<W::BuyPendingChestRequest>(),
        [self, profile, cost](const std::shared_ptr<W::BuyPendingChestResponse>& reply) {
          // Cleared before the result is looked at, so a purchase that was turned down can be
          // tried again.
          if (auto* popup = self.Get()) popup->asking_ = false;
          if (reply->Result != W::BuyPendingChestResultEnum::Ok) {
            MenuToast("TXT_FAILED");
            return;
          }
          ChestRequests::GemsSpent(cost);
          if (reply->Data) profile->Sync(reply->Data);
          auto* views = Core::View::Views::Current();
          if (views == nullptr) return;
          views->Hide(ViewType::Popup_PendingChestPopup);
          // Only the first reward of the list goes to the reward popup; with a missing or empty
          // list the purchase just closes this one.
          if (reply->RewardList && !reply->RewardList->empty()) {
            views->Show(ViewType::Popup_OpenRewardContainerPopup,
                        ViewModel(std::make_shared<Core::View::OpenRewardContainerData>(reply->RewardList->front(), nullptr)),
                        ViewLayer::Popups, false);
          }
        },
        [self](const Api::ServerError& error) {
          if (auto* popup = self.Get()) popup->asking_ = false;
          if (auto* toasts = Core::View::Toasts::Current()) toasts->ShowToast(error.Data);
        });
  });
}

// Refusing costs nothing, so there is no gem check here and the request goes out directly.
void PendingChestPopupView::Reject() {
  if (asking_) return;
  auto* services = MenuContext::Current();
  auto* api = services != nullptr ? services->MetaServer : nullptr;
  if (api == nullptr) {
    MenuToast("TXT_FAILED");
    return;
  }
  auto* profile = Model();
  Platform::ObjectRef<PendingChestPopupView> self(this);
  asking_ = true;
  api->DeniedPendingChest(
      std::make_shared<W::DeniedPendingChestRequest>(),
      [self, profile](const std::shared_ptr<W::DeniedPendingChestResponse>& reply) {
        if (auto* popup = self.Get()) popup->asking_ = false;
        if (reply->Result != W::DeniedPendingChestResultEnum::Ok) {
          MenuToast("TXT_FAILED");
          return;
        }
        // Only the chest pool is updated, whereas a purchase syncs the whole profile.
        if (reply->Data) profile->ChestPool->Sync(*reply->Data);
        if (auto* views = Core::View::Views::Current()) views->Hide(ViewType::Popup_PendingChestPopup);
      },
      [self](const Api::ServerError& error) {
        if (auto* popup = self.Get()) popup->asking_ = false;
        if (auto* toasts = Core::View::Toasts::Current()) toasts->ShowToast(error.Data);
      });
}

PendingChestPopupView::PendingChestPopupView() = default;
PendingChestPopupView::~PendingChestPopupView() = default;

}  // namespace Torvane::Quarn::View::Menus
