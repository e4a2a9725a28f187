#pragma once
// The Deck page of the main menu: the five cells of the player's deck, the collection of unit
// types with their levels and shards, and the context menu over the selected cell or item. It
// reads the profile and follows the deck adapter's events; every edit goes through the adapter.
// Bound to the menu state by the main menu; without the menus' deck adapter it shows its
// template as it stands.
#include <string>
#include <vector>

#include "menus/DeckCellView.h"
#include "menus/DeckItemMenuListView.h"
#include "menus/DeckUnitsListView.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/ScrollRect.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menu::Deck {

#define TORVANE_DECK_VIEW_CONTROLLER_LINKS(L)                  \
  L(Platform::UI::ScrollRect, scrollRect)                      \
  L(DeckUnitsListView, unitsListView)                          \
  L(Platform::Templates::ListOf<DeckCellView>, deckCellViews)  \
  L(DeckItemMenuListView, deckItemMenuList)                    \
  L(Platform::UI::Label, collectionLabel)
class DeckViewController final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  using DeckCellType = CommonsEntity::MetaGame::Enums::DeckCellType;
  DeckViewController();
  ~DeckViewController() override;
  TORVANE_VIEW_LINKS(TORVANE_DECK_VIEW_CONTROLLER_LINKS)

  // The tutorial holds the page still while it points at an item.
  void BlockScroll(bool block);
  // std::out_of_range "Deck cell type not found " when no cell view shows the cell.
  Platform::SceneObject& GetDeckCellObject(DeckCellType cell) const;
  // std::out_of_range "view for unit not found" when the collection does not show the unit.
  Platform::SceneObject& GetItemObject(UnitTypeEnum unit) const;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  void ClearSelections();
};

}  // namespace Torvane::Quarn::View::Menu::Deck

namespace Torvane::Quarn::View::Menu::Deck::Data {

TORVANE_LINK_RECORD(DeckViewControllerData, DeckViewController, TORVANE_DECK_VIEW_CONTROLLER_LINKS,
                    "Torvane.Quarn.View.Menu.Deck.DeckViewControllerData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Deck::Data
