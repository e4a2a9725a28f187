/*
 * Shows the bound flag as text and enables the button to match it.
 */
#include "match_hud/units/UnitAbilityView.h"

namespace Torvane::Quarn::Game::Ui {

void UnitAbilityView::OnBind() {
  if (price != nullptr) price->SetText(Model() ? "True" : "False");
  if (button != nullptr) button->Interactable = Model();
}

}  // namespace Torvane::Quarn::Game::Ui
