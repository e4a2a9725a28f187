/*
 * Draws one deck cell from the deck adapter's state and turns taps on it into deck events. Binding
 * draws the cell once; after that DeckCellsUpdated redraws it, and an ItemSelected event for
 * something else drops its selection. The unit held and the selection flag are the shared state,
 * and the highlight needs both.
 */
#include "menus/DeckCellView.h"

#include <any>

#include "game_icons/IconsHolder.h"
#include "match_hud/actions/ActionsBar.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/Profile.h"
#include "platform/SceneObject.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View::Menu::Deck {

using Core::Adapters::DeckEventType;

void DeckCellView::OnBind() {
  isItemSelected.Set(false);
  BindHolderEvent(&isItemSelected, [this](auto&, const bool&, const bool&) { ShowSelection(); });
  Core::Adapters::DeckAdapter* deck = InstalledDeck();
  Rebuild();
  if (deck == nullptr) return;
  BindEnumEvent(deck->DeckEvent, [this](const DeckEventType& type, const std::any& payload) {
    if (type == DeckEventType::DeckCellsUpdated) {
      Rebuild();
      UnselectItem();
    } else if (type == DeckEventType::ItemSelected) {
      const auto* cell = std::any_cast<DeckCellType>(&payload);
      // A payload of another type casts to null and counts as a different item. The cell's own
      // event carries its own cell type, so its selection survives.
      if (cell == nullptr || *cell != Model()) UnselectItem();
    }
  });
  BindClick(itemButton, [this, deck] {
    // The flag flips before the event goes out, because the event's kind is read from it. An empty
    // cell can be selected too, but gets no highlight.
    isItemSelected.Set(!isItemSelected.Get());
    deck->DeckEvent.Fire(isItemSelected.Get() ? DeckEventType::ItemSelected : DeckEventType::ItemUnselected, std::any(Model()));
  });
}

void DeckCellView::Rebuild() {
  Core::Adapters::DeckAdapter* deck = InstalledDeck();
  const auto& icons = Game::ActionsBar::HudIcons();
  if (slotTypeIcon != nullptr) {
    slotTypeIcon->SetSprite(icons.GetDeckCellTypeIcon(Model()));
    slotTypeIcon->Object().SetActive(true);
  }
  if (deck != nullptr) {
    if (const auto* held = deck->profile->DeckUnits.Find(Model())) unitTypeInCell = *held;
  }
  // True implies a non-null deck, which the filled branch relies on when it dereferences it.
  const bool filled = deck != nullptr && IsUnitPresentInCell();
  if (frame != nullptr) frame->Object().SetActive(filled);
  if (unitClassContainer != nullptr) unitClassContainer->SetActive(filled);
  if (iconObject != nullptr) iconObject->SetActive(filled);
  if (icon != nullptr) icon->Object().SetActive(filled);
  if (unitLevel != nullptr) unitLevel->Object().SetActive(filled);
  if (filled) {
    const auto tier = deck->GetUnitTier(unitTypeInCell);
    if (frame != nullptr) frame->SetSprite(icons.GetUnitCardFrameByTier(tier));
    if (unitClassIcon != nullptr) unitClassIcon->SetSprite(ClassIcon(*deck, unitTypeInCell));
    if (unitLevel != nullptr) unitLevel->SetText(LevelCaption(*deck, unitTypeInCell, GetTierValueColor(tier)));
    if (icon != nullptr) icon->SetSprite(icons.GetUnitPortraitIcon(unitTypeInCell));
  }
  // Hides the highlight without touching the flag; a change of selection lights it again through
  // ShowSelection.
  if (backgroundForMenu != nullptr) backgroundForMenu->SetActive(false);
}

void DeckCellView::ShowSelection() {
  if (backgroundForMenu != nullptr) backgroundForMenu->SetActive(isItemSelected.Get() && IsUnitPresentInCell());
}

DeckCellView::DeckCellView() = default;
DeckCellView::~DeckCellView() = default;

}  // namespace Torvane::Quarn::View::Menu::Deck
