#pragma once
// The battle footer (the next-unit button with its badge of units that can still act, the
// overlay behind the row, the phase button's flip; research is the HUD's own tech button), the
// in-match notifications, and the rating box of the results.
//
// Each view has its own header beside this one (BattleFooterView.h, NotificationsView.h,
// NotificationsScrollView.h, NotificationItemView.h, BattleRanksView.h); this one keeps the rating
// change they share.
#include <memory>
#include <string>
#include <vector>
#include "data_keepers/Holder.h"
#include "match_hud/HudView.h"
#include "match_hud/PhaseViews.h"
#include "platform/Color.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

namespace Torvane::CommonsEntity::CoreGame {
class Unit;

}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::Quarn::Game::Ui {

// How the player's rating changed in a match.
struct RankResult {
  std::int32_t StartELO = 0;
  std::int32_t ResultELO = 0;
  std::int32_t IncELO = 0;
  bool operator==(const RankResult&) const = default;
};

}  // namespace Torvane::Quarn::Game::Ui
