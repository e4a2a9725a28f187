#pragma once
// A tab item of the deck's tab bar: a binding view of a flag that shows nothing of its own (the
// tab's toggle and look are the navigation bar item's beside it).
#include "menus/MenuRecord.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menu {

class DeckTabBarItemView final : public ::Common::Quarn::Bind::BindableMono<bool> {
 public:
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(false); }

 protected:
  void OnBind() override {}
};

}  // namespace Torvane::Quarn::View::Menu

namespace Torvane::Quarn::View::Menu::Data {

class DeckTabBarItemViewData : public Platform::Templates::ComponentRecord<DeckTabBarItemViewData, DeckTabBarItemView> {
 public:
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(DeckTabBarItemViewData, Platform::Templates::ComponentData, "Torvane.Quarn.View.Menu.DeckTabBarItemViewData",
               "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Data
