/*
 * Keeps items_ in the order of the flag list, so that the index given with a change finds the
 * right button among equal flags.
 */
#include "match_hud/units/UnitAbilitiesScrollView.h"

#include "match_hud/units/UnitAbilityView.h"

namespace Torvane::Quarn::Game::Ui {

void UnitAbilitiesScrollView::OnAdd(const bool& element, int index) {
  UnitAbilityView& view = CreateView(element, index);
  // With 3 buttons, an index of 9 appends and -1 inserts at the front.
  const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(items_.size())));
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), &view);
}

void UnitAbilitiesScrollView::OnRemove(const bool&, int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  UnitAbilityView* view = items_[static_cast<std::size_t>(index)];
  // Taken out first, so items_ does not keep a disposed view.
  items_.erase(items_.begin() + index);
  DisposeView(*view);
}

void UnitAbilitiesScrollView::ClearViews() {
  for (auto* view : items_) DisposeView(*view);
  items_.clear();
  ObsListAdapter::ClearViews();
}

}  // namespace Torvane::Quarn::Game::Ui
