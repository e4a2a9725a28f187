/*
 * Runs the Shop page: it binds the shop's collections to the section lists, scrolls to sections on
 * button clicks and lays the page out again when its contents change. The menu is the model, while
 * the shop and the tribe shop come from MenuContext, and each may be absent. OnBind does the
 * wiring and the first layout; afterwards shop events and menu screen changes drive the rebuilds.
 * Purchase events are left to the animations controller, which is bound to the same shop.
 */
#include "menus/ShopScreenView.h"

#include <cmath>

#include "menus/MenuContext.h"
#include "meta_adapters/ShopAdapter.h"
#include "meta_adapters/TribeShop.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Quarn::View::Menu::Shop {

using Core::Adapters::MenuScreen;
using Core::Adapters::ShopEventType;

namespace {

// A shop collection as the lists' model: the shop keeps it, the lists only look at it.
template <class M>
std::shared_ptr<::Common::DataKeepers::ObsList<M>> Borrowed(::Common::DataKeepers::ObsList<M>& list) {
  // The aliasing constructor with an empty owner gives a non-null pointer that owns nothing: its
  // use count is 0 and it never deletes the list. The shop must therefore outlive the binding, and
  // a weak_ptr made from this would count as expired.
  return std::shared_ptr<::Common::DataKeepers::ObsList<M>>(std::shared_ptr<void>(), &list);
}

void Rebuild(::Common::Quarn::Layout::FastAxisLayoutGroup* group) {
  if (group != nullptr) group->Rebuild();
}

}  // namespace

Core::View::ViewModel ShopScreenView::SampleModel() const {
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

void ShopScreenView::OnBind() {
  Core::Adapters::Menu* menu = Model();
  auto* services = Menus::MenuContext::Current();
  auto* shop = services != nullptr ? services->Shop : nullptr;
  if (shop != nullptr) {
    BindBindable(Borrowed(shop->DailyDeals), dailyDealItemsListView);
    BindBindable(Borrowed(shop->Currencies), currencyItemsListView);
    BindBindable(Borrowed(shop->Crates), crateItemsListView);
    BindBindable(shop, animationsController);
    BindEnumEvent(shop->ShopEvent, [this](const ShopEventType& type, const std::any&) { OnShopEvent(type); });
  }
  BindClick(tribesShopButton, [this] {
    // The position is read at click time because rebuilds can move the section. A section at local
    // y -840 gives ScrollTo(840), which lifts the content by that much.
    if (tribesContainer != nullptr) ScrollTo(std::fabs(tribesContainer->Object().GetTransform().LocalPosition().y));
  });
  BindClick(unitsShopButton, [this] {
    if (unitsContainer != nullptr) ScrollTo(std::fabs(unitsContainer->Object().GetTransform().LocalPosition().y));
  });
  ScrollTo(0);
  if (menu != nullptr) {
    BindHolderEvent(&menu->CurrentMenuScreen, [this](auto&, const MenuScreen& now, const MenuScreen& before) {
      // Leaving the page finishes the running fly-ins. A change from Shop to Shop meets neither
      // condition and does nothing.
      if (before == MenuScreen::Shop && now != MenuScreen::Shop) ShopScreenAnimationsController::AbortAllAnimations();
      if (now == MenuScreen::Shop && before != MenuScreen::Shop) Rebuild(allContainersView);
    });
  }
  // The same list object is refilled on every bind; without Clear, binding twice with 3 tribes
  // would show 6.
  tribes_->Clear();
  if (services != nullptr && services->TribeShop != nullptr) {
    for (const auto& tribe : services->TribeShop->Tribes) tribes_->Add(tribe);
  }
  BindBindable(tribes_, tribeItemsListView);
  if (tribesShopButton != nullptr) tribesShopButton->Object().SetActive(tribes_->Count() > 0);
  // The inner groups go first and the outer one last, so the column is laid out with the sections'
  // new sizes. OnShopEvent keeps the same order.
  Rebuild(containerDailyDeal);
  Rebuild(containerCrates);
  Rebuild(allContainersView);
}

void ShopScreenView::OnUnbind() { ShopScreenAnimationsController::AbortAllAnimations(); }

// Sets x to 0 as well, and doesn't clamp y to the content's height.
void ShopScreenView::ScrollTo(float y) {
  if (rootContentObject == nullptr) return;
  rootContentObject->SetAnchoredPosition({0, y});
}

void ShopScreenView::OnShopEvent(ShopEventType type) {
  switch (type) {
    case ShopEventType::DailyDealsUpdated:
      Rebuild(containerDailyDeal);
      Rebuild(allContainersView);
      break;
    case ShopEventType::AllProductsUpdated:
    case ShopEventType::TribesItemsUpdated:
      Rebuild(allContainersView);
      break;
    case ShopEventType::CratesProductsUpdated:
      Rebuild(containerCrates);
      Rebuild(allContainersView);
      break;
    default:
      break;
  }
}

ShopScreenView::ShopScreenView() = default;
ShopScreenView::~ShopScreenView() = default;

}  // namespace Torvane::Quarn::View::Menu::Shop
