/*
 * Fills the action row and tells which of its buttons can be used now. The base adapter makes a
 * view, which is then given the match and bound a second time; the two lookups walk the finished
 * views and ask each for its own state.
 */
#include "match_hud/actions/UserActionsScrollView.h"

#include "match_hud/actions/UserActionView.h"
#include "match_hud/actions/UserActions.h"
#include "match_client/CityMenuController.h"
#include "match_client/Selection.h"
#include "match_hud/actions/ActionsBar.h"
#include "model/settings/UnitAttribute.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "model/state/game/GameState.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/units/CreateUnitAction.h"

namespace Torvane::Quarn::Game::Ui {

using namespace CoreGameLogic::CoreRules;

using UnitType = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

UserActionView& UserActionsScrollView::CreateView(const UserActionItem& element, int index) {
  UserActionView& view = ObsListAdapter::CreateView(element, index);
  // The button needs the match: bound once more now that it knows it.
  view.corePlay = corePlay;
  view.Bind(element);
  return view;
}

// Stops at the first view in Views() that reports itself available; null when the row is empty or
// nothing in it can be used.
UserActionView* UserActionsScrollView::GetFirstAvailableView() const {
  for (const auto& [element, view] : Views()) {
    if (view->IsAvailable()) return view;
  }
  return nullptr;
}

// The view itself compares the unit type, so null can also mean that this unit is not in the row.
UserActionView* UserActionsScrollView::GetAvailableUnitView(UnitType type) const {
  for (const auto& [element, view] : Views()) {
    if (view->IsAvailable(type)) return view;
  }
  return nullptr;
}

}  // namespace Torvane::Quarn::Game::Ui
