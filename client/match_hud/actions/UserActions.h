#pragma once
// A player action the rules offer on a tile, a building or a city, with the reason the player
// may not take it now, taken once when the wrapper is made (a list of wrappers is rebuilt to
// refresh it, not recomputed per frame).
//
// Its views have their own headers beside this one (UserActionView.h, UserActionsScrollView.h).
#include <memory>
#include <string>
#include "data_keepers/ObsList.h"
#include "game_icons/IconsHolder.h"
#include "match_hud/HudView.h"
#include "model/enums/UnitTypeEnum.h"
#include "platform/Color.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "rules/tiles/ActionBlockReason.h"
#include "rules/tiles/UserAction.h"
#include "rules/units/ActionBlockReasonCreateUnit.h"

namespace Torvane::Quarn::Game::Ui {

class UserActionWithBlockReason {
 public:
  using UserAction = CoreGameLogic::CoreRules::UserAction;
  UserActionWithBlockReason(const CorePlay& corePlay, std::shared_ptr<UserAction> userAction);

  const std::shared_ptr<UserAction>& GetUserAction() const { return userAction_; }
  // The tile action's reason (None for every other kind).
  CoreGameLogic::CoreRules::ActionBlockReason GetActionBlockReason() const { return actionBlockReason_; }
  // The unit creation's reason (None for every other kind).
  CoreGameLogic::CoreRules::ActionBlockReasonCreateUnit GetActionBlockReasonCreateUnit() const { return actionBlockReasonCreateUnit_; }
  // The reason that governs the action: the unit creation's for a recruit, the tile's otherwise.
  bool IsAvailable() const;

 private:
  void SetActionBlockReason(const CorePlay& play);
  void SetActionBlockReasonCreateUnit(const CorePlay& play);

  std::shared_ptr<UserAction> userAction_;
  CoreGameLogic::CoreRules::ActionBlockReason actionBlockReason_ = CoreGameLogic::CoreRules::ActionBlockReason::None;
  CoreGameLogic::CoreRules::ActionBlockReasonCreateUnit actionBlockReasonCreateUnit_ =
      CoreGameLogic::CoreRules::ActionBlockReasonCreateUnit::None;
};

using UserActionItem = std::shared_ptr<UserActionWithBlockReason>;

}  // namespace Torvane::Quarn::Game::Ui
