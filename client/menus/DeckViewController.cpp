/*
 * Joins the parts of the deck page to the deck adapter and to each other. Binding hands the
 * profile's cells, the unit list and the adapter to their views, then turns deck events into
 * showing or hiding the item menu. The cells and items report selection through DeckEvent, so the
 * page never asks them for it. Leaving the Deck screen or unbinding clears what is still selected.
 */
#include "menus/DeckViewController.h"

#include <any>
#include <memory>
#include <stdexcept>

#include "app/StringHelper.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/Profile.h"
#include "platform_ui/Label.h"
#include "platform_ui/ScrollRect.h"

namespace Torvane::Quarn::View::Menu::Deck {

using Core::Adapters::DeckEventType;
using Core::Adapters::MenuScreen;

Core::View::ViewModel DeckViewController::SampleModel() const {
  // The model is a pointer, so the sample has to outlive the call.
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

void DeckViewController::OnBind() {
  Core::Adapters::Menu* menu = Model();
  Core::Adapters::DeckAdapter* deck = InstalledDeck();
  if (deck == nullptr) return;
  // The cell views in the order of the profile's cells.
  std::size_t i = 0;
  for (const auto& [cell, unit] : deck->profile->DeckUnits) {
    // Cells beyond the number of views are left unshown.
    if (i >= deckCellViews.size()) break;
    BindBindable(cell, deckCellViews[i++]);
  }
  // The adapter owns its list: the view holds it without owning it.
  BindBindable(std::shared_ptr<Common::DataKeepers::ObsList<UnitTypeEnum>>(std::shared_ptr<void>(), &deck->UnitsList), unitsListView);
  // Set before the menu is bound, so the menu already has its page while it binds.
  if (deckItemMenuList != nullptr) deckItemMenuList->deckViewController = this;
  BindBindable(deck, deckItemMenuList);
  BindEnumEvent(deck->DeckEvent, [this](const DeckEventType& type, const std::any& payload) {
    if (deckItemMenuList == nullptr) return;
    if (type == DeckEventType::DeckCellsUpdated || type == DeckEventType::UnitUpgraded || type == DeckEventType::ItemUnselected) {
      deckItemMenuList->Hide();
    } else if (type == DeckEventType::ItemSelected) {
      // The payload's type tells the source: a unit comes from the collection, a cell type from
      // the deck. A payload of neither type leaves the menu unchanged.
      if (const auto* unit = std::any_cast<UnitTypeEnum>(&payload)) {
        deckItemMenuList->Show(*unit);
      } else if (const auto* cell = std::any_cast<DeckCellType>(&payload)) {
        deckItemMenuList->Show(*cell);
      }
    }
  });
  if (menu != nullptr) {
    BindHolderEvent(&menu->CurrentMenuScreen, [this](auto&, const MenuScreen&, const MenuScreen& left) {
      // The last argument is the screen being left, so moves between two other screens do nothing
      // here.
      if (left != MenuScreen::Deck) return;
      if (deckItemMenuList != nullptr) deckItemMenuList->Hide();
      ClearSelections();
    });
  }
  AddUnbind([this] { ClearSelections(); });
  if (collectionLabel != nullptr) {
    const std::string count = std::to_string(deck->GetCollectedUnitsNumber()) + "/" + std::to_string(deck->GetAllAvailableToPlayerUnitsNumber());
    collectionLabel->SetText(Core::StringHelper::Format(Menus::MenuText("TXT_COLLECTED"), count));
    collectionLabel->Object().SetActive(true);
  }
}

void DeckViewController::ClearSelections() {
  // Sets the flags directly and fires no ItemUnselected, so a caller that wants the menu gone has
  // to hide it as well.
  for (auto* cell : deckCellViews) {
    if (cell != nullptr) cell->UnselectItem();
  }
  if (unitsListView == nullptr) return;
  for (const auto& [unit, item] : unitsListView->Views()) item->UnselectItem();
}

void DeckViewController::BlockScroll(bool block) {
  if (scrollRect != nullptr) scrollRect->SetEnabled(!block);
}

Platform::SceneObject& DeckViewController::GetDeckCellObject(DeckCellType cell) const {
  for (auto* view : deckCellViews) {
    // An unbound view is passed over before its model is read; there may be fewer cells than
    // views.
    if (view != nullptr && view->IsBound() && view->Model() == cell) return view->Object();
  }
  throw std::out_of_range("Deck cell type not found ");
}

Platform::SceneObject& DeckViewController::GetItemObject(UnitTypeEnum unit) const {
  if (unitsListView == nullptr) throw std::out_of_range("view for unit not found");
  return unitsListView->GetItemObject(unit);
}

DeckViewController::DeckViewController() = default;
DeckViewController::~DeckViewController() = default;

}  // namespace Torvane::Quarn::View::Menu::Deck
