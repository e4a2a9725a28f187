/*
 * Keeps the label's object inactive: binding hides it at once when there is no model or selection,
 * and otherwise each notification from the selected tile hides it again.
 */
#include "match_hud/overlays/SelectedDebugIndicator.h"

#include "match_client/Selection.h"

namespace Torvane::Quarn::Game::Ui {

void SelectedDebugIndicator::OnBind() {
  if (Model() == nullptr || Play().Selection == nullptr) {
    // No selection to follow: hidden all the same.
    OnSelectedTileChange();
    return;
  }
  BindHolderEventNotify(&Play().Selection->SelectedTile, [this](auto&, const auto&, const auto&) { OnSelectedTileChange(); });
}

void SelectedDebugIndicator::OnSelectedTileChange() { Object().SetActive(false); }

}  // namespace Torvane::Quarn::Game::Ui
