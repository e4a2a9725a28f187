/*
 * Gives the shop's list views their sample models, new lists without elements, and the bodies of
 * their constructors and destructors.
 */
#include "menus/ShopItemsListViews.h"

namespace Torvane::Quarn::View::Menu::Shop {

namespace {
// M must be the element type the list view's ObsListAdapter is declared with, as the view model
// then holds an ObsList of that same M. A call makes a list of its own, so two samples do not
// share one.
template <class M>
Core::View::ViewModel EmptyList() {
  return Core::View::ViewModel(std::make_shared<::Common::DataKeepers::ObsList<M>>());
}
}  // namespace

Core::View::ViewModel ShopDailyDealItemsListView::SampleModel() const { return EmptyList<Core::Adapters::ShopAdapter::DealItem>(); }
Core::View::ViewModel ShopCurrencyItemsListView::SampleModel() const { return EmptyList<Core::Adapters::ShopAdapter::CurrencyItem>(); }
Core::View::ViewModel ShopCrateItemsListView::SampleModel() const { return EmptyList<Core::Adapters::ShopAdapter::CrateItem>(); }
Core::View::ViewModel ShopIAPItemsListView::SampleModel() const { return EmptyList<Core::Adapters::ShopAdapter::IAPItem>(); }
// The element type is spelled out here as a shared pointer to the settings record, the same as in
// the class's adapter base.
Core::View::ViewModel ShopTribeItemsListView::SampleModel() const {
  return EmptyList<std::shared_ptr<Core::Shop::TribeShopSettingsItem>>();
}

ShopDailyDealItemsListView::ShopDailyDealItemsListView() = default;
ShopDailyDealItemsListView::~ShopDailyDealItemsListView() = default;
ShopCurrencyItemsListView::ShopCurrencyItemsListView() = default;
ShopCurrencyItemsListView::~ShopCurrencyItemsListView() = default;
ShopCrateItemsListView::ShopCrateItemsListView() = default;
ShopCrateItemsListView::~ShopCrateItemsListView() = default;
ShopIAPItemsListView::ShopIAPItemsListView() = default;
ShopIAPItemsListView::~ShopIAPItemsListView() = default;
ShopTribeItemsListView::ShopTribeItemsListView() = default;
ShopTribeItemsListView::~ShopTribeItemsListView() = default;

}  // namespace Torvane::Quarn::View::Menu::Shop
