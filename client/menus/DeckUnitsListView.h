#pragma once
// The deck page's collection: one item view per unit of the deck adapter's list, in list order,
// laid out in rows of `columns` from the holder's top left; the holder and the scroll content
// it stands in grow to hold every row.
#include "menus/DeckUnitListItemView.h"
#include "platform/Vector2.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View::Menu::Deck {

class DeckUnitsListView final : public ::Common::Quarn::Bind::ObsListAdapter<UnitTypeEnum, DeckUnitListItemView> {
 public:
  DeckUnitsListView();
  ~DeckUnitsListView() override;
  // The object of the unit's item; std::out_of_range "view for unit not found" without one.
  Platform::SceneObject& GetItemObject(UnitTypeEnum unit) const;

  int columns = 7;
  Platform::Vector2 cellSize{156, 222};
  // Below the last row, inside the scroll content.
  float bottomMargin = 24;

 protected:
  void OnAdd(const UnitTypeEnum& unit, int index) override;
  void OnRemove(const UnitTypeEnum& unit, int index) override;

 private:
  void Relayout();
};

}  // namespace Torvane::Quarn::View::Menu::Deck

namespace Torvane::Quarn::View::Menu::Deck::Data {

class DeckUnitsListViewData : public ::Common::Quarn::Generic::ListViewRecord<DeckUnitsListViewData, DeckUnitsListView> {};
TORVANE_RECORD(DeckUnitsListViewData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Quarn.View.Menu.Deck.DeckUnitsListViewData",
               "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Deck::Data
