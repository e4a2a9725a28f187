/*
 * Menus are made by questioning DeckAdapter about the present deck and wrapping its operations in
 * callbacks. The kinds of entry are fixed when the list is built, but an action works on the deck
 * as it is when run, so a list should be rebuilt after a deck change. The actions hold a plain
 * pointer to the adapter and must not outlive it.
 */
#include "meta_adapters/DeckItemMenuBuilder.h"

#include "meta_adapters/DeckAdapter.h"

namespace Torvane::Core::Adapters {

namespace {
std::shared_ptr<DeckMenuItem> Entry(DeckItemMenuType type, std::function<void()> action) {
  return std::make_shared<DeckMenuItem>(type, std::move(action));
}
}  // namespace

std::shared_ptr<DeckItemMenuBuilder::Entries> DeckItemMenuBuilder::GetUnitsListMenuElements(UnitTypeEnum unit) const {
  auto entries = std::make_shared<Entries>();
  DeckAdapter* deck = deckAdapter;
  auto info = [deck, unit] { deck->ShowPopup(unit); };
  if (!deck->IsUnitOpened(unit)) {
    entries->Add(Entry(DeckItemMenuType::Info, info));
    return entries;
  }
  DeckCellType cell = DeckCellType::None;
  if (deck->IsUnitPresentInAnyCell(unit, cell)) {
    // The cell found by the check above is captured by value, so Remove empties exactly that one.
    entries->Add(Entry(DeckItemMenuType::Remove, [deck, cell] { deck->SetNoneForCellType(cell); }));
  } else {
    const auto toClassCell = [deck, unit] { deck->SetInProfileDeckCell(unit); };
    // Set and replace run the same action; the kind only tells whether a unit will be displaced.
    entries->Add(Entry(deck->IsProfileDeckCellEmpty(unit) ? DeckItemMenuType::SetInClassCell : DeckItemMenuType::ReplaceInClassCell,
                       toClassCell));
    if (!deck->IsUnitNaval(unit)) {
      const auto toFreeCell = [deck, unit] { deck->SetInFreeTypeDeckCell(unit); };
      entries->Add(Entry(deck->IsFreeTypeDeckCellEmpty() ? DeckItemMenuType::SetInFreeTypeCell : DeckItemMenuType::ReplaceInFreeTypeCell,
                         toFreeCell));
    }
  }
  UnitUpgradeBlockReason reason = UnitUpgradeBlockReason::None;
  // Shards are checked before currency, so NotEnoughCurrency implies enough shards. With 10 of 10
  // shards and too little gold the entry is Upgrade; with 9 of 10 it is Info. Either one only
  // opens the unit's popup.
  const bool upgradable = deck->IsUnitUpgradeAvailable(unit, reason) || reason == UnitUpgradeBlockReason::NotEnoughCurrency;
  entries->Add(Entry(upgradable ? DeckItemMenuType::Upgrade : DeckItemMenuType::Info, info));
  return entries;
}

std::shared_ptr<DeckItemMenuBuilder::Entries> DeckItemMenuBuilder::GetDeckCellMenuElements(DeckCellType cell) const {
  auto entries = std::make_shared<Entries>();
  DeckAdapter* deck = deckAdapter;
  // Leaving here keeps an empty cell from getting entries for the unit None.
  if (deck->IsDeckCellEmpty(cell)) return entries;
  entries->Add(Entry(DeckItemMenuType::Remove, [deck, cell] { deck->SetNoneForCellType(cell); }));
  const UnitTypeEnum unit = deck->GetUnitTypeInDeckCell(cell);
  entries->Add(Entry(DeckItemMenuType::Info, [deck, unit] { deck->ShowPopup(unit); }));
  return entries;
}

}  // namespace Torvane::Core::Adapters
