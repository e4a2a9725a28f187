/*
 * Ties the shop's collections to the views that draw their elements. Following the collection is
 * inherited from ObsListAdapter; a class here adds its element type, its item view and an empty
 * sample. The records in the Data namespace are the template side: a page puts one on a section
 * and sets the row that receives the items and the path of the item template. A new list therefore
 * needs its class, its record and its TORVANE_RECORD entry together.
 */
#pragma once
// The shop's lists: one item view per element of the bound shop collection, in list order.
#include <memory>

#include "menus/ShopCrateItemView.h"
#include "menus/ShopCurrencyItemView.h"
#include "menus/ShopDailyDealItemView.h"
#include "menus/ShopIAPItemView.h"
#include "menus/ShopTribeItemView.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View::Menu::Shop {

// The element type has to be the one ShopDailyDealItemView is bound to, here DealItem, since an
// element of the list becomes the model of an item view.
class ShopDailyDealItemsListView final
    : public ::Common::Quarn::Bind::ObsListAdapter<Core::Adapters::ShopAdapter::DealItem, ShopDailyDealItemView> {
 public:
  ShopDailyDealItemsListView();
  ~ShopDailyDealItemsListView() override;
  Core::View::ViewModel SampleModel() const override;
};

class ShopCurrencyItemsListView final
    : public ::Common::Quarn::Bind::ObsListAdapter<Core::Adapters::ShopAdapter::CurrencyItem, ShopCurrencyItemView> {
 public:
  ShopCurrencyItemsListView();
  ~ShopCurrencyItemsListView() override;
  Core::View::ViewModel SampleModel() const override;
};

class ShopCrateItemsListView final
    : public ::Common::Quarn::Bind::ObsListAdapter<Core::Adapters::ShopAdapter::CrateItem, ShopCrateItemView> {
 public:
  ShopCrateItemsListView();
  ~ShopCrateItemsListView() override;
  Core::View::ViewModel SampleModel() const override;
};

class ShopIAPItemsListView final
    : public ::Common::Quarn::Bind::ObsListAdapter<Core::Adapters::ShopAdapter::IAPItem, ShopIAPItemView> {
 public:
  ShopIAPItemsListView();
  ~ShopIAPItemsListView() override;
  Core::View::ViewModel SampleModel() const override;
};

// Unlike in the other lists, the element is written out as a shared pointer, and it must match the
// type of SampleModel's empty list.
class ShopTribeItemsListView final
    : public ::Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<Core::Shop::TribeShopSettingsItem>, ShopTribeItemView> {
 public:
  ShopTribeItemsListView();
  ~ShopTribeItemsListView() override;
  Core::View::ViewModel SampleModel() const override;
};

}  // namespace Torvane::Quarn::View::Menu::Shop

namespace Torvane::Quarn::View::Menu::Shop::Data {

// The record passes itself and its view to ListViewRecord. Holder and ViewPrefab, which the page
// template sets, tell where the items go and which template they are made from.
class ShopDailyDealItemsListViewData
    : public ::Common::Quarn::Generic::ListViewRecord<ShopDailyDealItemsListViewData, ShopDailyDealItemsListView> {};
// The name string leaves out the Data namespace the record lives in and follows the view's
// namespace instead.
TORVANE_RECORD(ShopDailyDealItemsListViewData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.Menu.Shop.ShopDailyDealItemsListViewData", "Torvane.Client");
class ShopCurrencyItemsListViewData
    : public ::Common::Quarn::Generic::ListViewRecord<ShopCurrencyItemsListViewData, ShopCurrencyItemsListView> {};
TORVANE_RECORD(ShopCurrencyItemsListViewData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.Menu.Shop.ShopCurrencyItemsListViewData", "Torvane.Client");
class ShopCrateItemsListViewData : public ::Common::Quarn::Generic::ListViewRecord<ShopCrateItemsListViewData, ShopCrateItemsListView> {};
TORVANE_RECORD(ShopCrateItemsListViewData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.Menu.Shop.ShopCrateItemsListViewData", "Torvane.Client");
class ShopIAPItemsListViewData : public ::Common::Quarn::Generic::ListViewRecord<ShopIAPItemsListViewData, ShopIAPItemsListView> {};
TORVANE_RECORD(ShopIAPItemsListViewData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.Menu.Shop.ShopIAPItemsListViewData", "Torvane.Client");
class ShopTribeItemsListViewData : public ::Common::Quarn::Generic::ListViewRecord<ShopTribeItemsListViewData, ShopTribeItemsListView> {};
TORVANE_RECORD(ShopTribeItemsListViewData, ::Torvane::Platform::Templates::ComponentData,
               "Torvane.Quarn.View.Menu.Shop.ShopTribeItemsListViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Shop::Data
