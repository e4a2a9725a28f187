#pragma once
// The developers' daily-deals test (Popup_TestDailyDealsPopup), opened from the developer screen:
// "generate" empties the list and asks the meta server for a fresh set of daily deals (a
// developer-only call the server refuses to other accounts); the answer's free deal, then its
// deals in order, fill the list as the shop's daily deal items. A failure leaves the list empty.
// Each press empties the list only before its own request, so two quick presses list both
// answers one after the other. The list keeps its content while the pooled view waits to be
// shown again, until the next generate. Close hides it.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "menus/MenuRecord.h"
#include "menus/ShopItemsListViews.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core::Adapters {
class Menu;
}
namespace Torvane::Platform::UI {
class Button;
}

namespace Torvane::Quarn::View::Menus {

#define TORVANE_TEST_DAILY_DEALS_POPUP_VIEW_LINKS(L)                 \
  L(Menu::Shop::ShopDailyDealItemsListView, dailyDealItemsListView) \
  L(Platform::UI::Button, closeButton)                               \
  L(Platform::UI::Button, generateButton)
class TestDailyDealsPopupView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  using DealItem = Core::Adapters::ShopAdapter::DealItem;

  TestDailyDealsPopupView();
  ~TestDailyDealsPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_TEST_DAILY_DEALS_POPUP_VIEW_LINKS)

  std::shared_ptr<::Common::DataKeepers::ObsList<DealItem>> testDailyDeals = std::make_shared<::Common::DataKeepers::ObsList<DealItem>>();

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Generate();
  // Answers that arrive after the view was unbound are dropped.
  std::shared_ptr<bool> bound_;
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(TestDailyDealsPopupViewData, TestDailyDealsPopupView, TORVANE_TEST_DAILY_DEALS_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.TestDailyDealsPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
