#pragma once
// One cell of the deck page: the unit standing in it (portrait, tier frame, class, level) over
// the icon of the cell's kind. A tap selects or unselects it (the deck item menu opens over a
// selected cell that holds a unit); any deck change rebuilds it and clears the selection.
#include <string>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "menus/DeckLook.h"
#include "menus/MenuRecord.h"
#include "model/meta_types/DeckCellType.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menu::Deck {

#define TORVANE_DECK_CELL_VIEW_LINKS(L)                          \
  L(Platform::UI::Button, itemButton)                            \
  L(Platform::SceneObject, iconObject)                           \
  L(Platform::UI::Image, icon)                                   \
  L(Platform::UI::Image, frame)                                  \
  L(Platform::SceneObject, unitClassContainer)                   \
  L(Platform::UI::Image, unitClassIcon)                          \
  L(Platform::UI::Image, slotTypeIcon)                           \
  L(Platform::Templates::Optional<Platform::UI::Label>, unitLevel) \
  L(Platform::SceneObject, backgroundForMenu)
class DeckCellView final : public ::Common::Quarn::Bind::BindableMono<CommonsEntity::MetaGame::Enums::DeckCellType>, public TierColors {
 public:
  using DeckCellType = CommonsEntity::MetaGame::Enums::DeckCellType;
  DeckCellView();
  ~DeckCellView() override;
  TORVANE_VIEW_LINKS(TORVANE_DECK_CELL_VIEW_LINKS)

  UnitTypeEnum unitTypeInCell = UnitTypeEnum::None;
  Common::DataKeepers::BoolHolder isItemSelected{false};

  void UnselectItem() { isItemSelected.Set(false); }
  bool IsUnitPresentInCell() const { return unitTypeInCell != UnitTypeEnum::None; }

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

 protected:
  void OnBind() override;
  void OnUnbind() override { UnselectItem(); }

 private:
  void Rebuild();
  void ShowSelection();
};

}  // namespace Torvane::Quarn::View::Menu::Deck

namespace Torvane::Quarn::View::Menu::Deck::Data {

TORVANE_LINK_RECORD(DeckCellViewData, DeckCellView, TORVANE_DECK_CELL_VIEW_LINKS, "Torvane.Quarn.View.Menu.Deck.DeckCellViewData",
                    "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Deck::Data
