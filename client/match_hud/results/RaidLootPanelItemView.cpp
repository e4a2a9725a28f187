/*
 * Keeps one sack icon in step with its model: a change of Fullness leads to Show, which sets
 * colour and fill amount together.
 */
#include "match_hud/results/RaidLootPanelItemView.h"

#include "match_hud/results/RaidResultsHelpers.h"
#include "ui_toolkit/view/Views.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

void RaidLootPanelItemView::OnBind() {
  if (!Model()) return;
  BindHolderEventNotify(&Model()->Fullness, [this](auto&, const float& v, const float&) { Show(v); });
}

void RaidLootPanelItemView::Show(float fullness) {
  if (item == nullptr) return;
  item->SetColor(fullness > 0 ? filledItem : emptyItem);
  // At a fill amount of 0 the image would draw nothing, so an empty sack is drawn whole and told
  // apart by colour alone.
  item->SetFillAmount(fullness > 0 ? fullness : 1);
}

}  // namespace Torvane::Quarn::Game::Ui
