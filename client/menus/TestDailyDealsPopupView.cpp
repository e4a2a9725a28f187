/*
 * Requests test deals and shows them through one list object, testDailyDeals. OnBind ties it to
 * the list view, and Generate clears and refills that same object; replacing it would leave the
 * view on the old one. The token bound_ marks one binding, so that late answers can be told apart.
 */
#include "menus/TestDailyDealsPopupView.h"

#include "menus/MenuContext.h"
#include "meta_adapters/Menu.h"
#include "meta_client/MetaServerApi.h"
#include "platform_ui/Button.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

TestDailyDealsPopupView::TestDailyDealsPopupView() = default;
TestDailyDealsPopupView::~TestDailyDealsPopupView() = default;

Core::View::ViewModel TestDailyDealsPopupView::SampleModel() const {
  // Static because the model carries only its address.
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

void TestDailyDealsPopupView::OnBind() {
  bound_ = std::make_shared<bool>(true);
  BindBindable(testDailyDeals, dailyDealItemsListView);
  BindClick(generateButton, [this] { Generate(); });
  BindClick(closeButton, [] {
    if (auto* views = Core::View::Views::Current()) views->Hide(Core::View::ViewType::Popup_TestDailyDealsPopup);
  });
}

void TestDailyDealsPopupView::OnUnbind() { bound_.reset(); }

void TestDailyDealsPopupView::Generate() {
  // Cleared before the service check, so a press without a server also leaves the list empty.
  testDailyDeals->Clear();
  auto* services = MenuContext::Current();
  if (services == nullptr || services->MetaServer == nullptr) return;
  // A weak copy: a shared one would keep the token alive after OnUnbind.
  std::weak_ptr<bool> bound = bound_;
  services->MetaServer->TestGetDailyDeals(
      std::make_shared<Api::Wire::TestGetDailyDealsRequest>(),
      [this, bound](const std::shared_ptr<Api::Wire::TestGetDailyDealsResponse>& reply) {
        // The token is tested before anything reached through this. Rebinding makes a new token,
        // so an answer from an earlier binding stays dropped.
        if (bound.expired() || reply == nullptr || reply->Result == nullptr) return;
        if (reply->Result->FreeDeal != nullptr) testDailyDeals->Add(reply->Result->FreeDeal);
        for (const auto& deal : reply->Result->Deals) testDailyDeals->Add(deal);
      },
      [](const Api::ServerError&) {});
}

}  // namespace Torvane::Quarn::View::Menus
