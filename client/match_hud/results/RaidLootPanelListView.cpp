/*
 * Spreads a sack count over the listed icons by setting each item's Fullness, which the item views
 * listen to.
 */
#include "match_hud/results/RaidLootPanelListView.h"

#include "match_hud/results/RaidLootPanelItemView.h"
#include "match_hud/results/RaidResultsHelpers.h"
#include "app/Log.h"
#include "match_hud/results/RaidLoot.h"
#include "ui_toolkit/view/Views.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

void RaidLootPanelListView::Fill(float value) {
  // One level per view now listed, so the indexes below match. With no views yet, a value above 0
  // already counts as too much and is logged.
  std::vector<float> fullness(Views().size());
  if (!RaidSacks::Fill(fullness, value)) Warn("can not display sacks reward, it`s more than full reward value");
  for (std::size_t i = 0; i < fullness.size(); ++i) Views()[i].first->Fullness.Set(fullness[i]);
}

}  // namespace Torvane::Quarn::Game::Ui
