#pragma once
// A raid's sacks on screen: one sack icon per sack the raid can carry off, full, partly filled
// or empty (RaidLootPanelItemView over a RaidLootPanelItem, listed by RaidLootPanelListView),
// and the raid result screen (`Game_RaidResultScreen`) after a raid: the sacks received against
// the most the raid could take, or a problem message when the meta game's records of the battle
// have not arrived; its OK button opens the crates won and goes back to the main menu.
//
// Each view has its own header beside this one (RaidLootPanelItemView.h, RaidLootPanelListView.h,
// RaidResultScreenView.h); this one keeps the sack's model.
#include <memory>
#include <string>
#include <vector>
#include "data_keepers/FloatHolder.h"
#include "data_keepers/ObsList.h"
#include "match_hud/results/BattleResults.h"
#include "platform/Color.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

namespace Torvane::Quarn::Game::Ui {

struct RaidLootPanelItem {
  explicit RaidLootPanelItem(float fullness) { Fullness.Set(fullness); }
  // 0 empty, 1 full, between: partly filled.
  Common::DataKeepers::FloatHolder Fullness;
};
using RaidSackList = Common::DataKeepers::ObsList<std::shared_ptr<RaidLootPanelItem>>;

}  // namespace Torvane::Quarn::Game::Ui
