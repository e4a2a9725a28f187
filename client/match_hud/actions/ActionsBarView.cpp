/*
 * Runs the actions bar: it answers selection events with one card and a row of pooled action
 * buttons, then slides the bar in or out. OnBind wires the events, OnSelectionEvent clears the old
 * content and calls ShowTileActions or ShowCityActions, and these bind a card, make items through
 * MakeItem and end with ShowMenu. items_ holds the pooled views until ClearActions returns them,
 * so a refill has to clear before it fills. ShowUnitActions is a separate public entry that the
 * selection handler does not call.
 */
#include "match_hud/actions/ActionsBarView.h"
#include "match_hud/RailsView.h"

#include "match_hud/actions/ActionBarTileCardView.h"
#include "match_hud/actions/ActionsBarCityCardView.h"
#include "match_hud/actions/ActionsBarCityItemView.h"
#include "match_hud/actions/ActionsBarTileItemView.h"
#include "match_hud/actions/ActionsBarUnitCardView.h"
#include "match_hud/actions/ActionsBarUnitInfoView.h"
#include "match_hud/actions/ActionsBarUnitItemView.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/ActionsBarHelpers.h"
#include <cctype>
#include <stdexcept>
#include "app/LangIds.h"
#include "app/StringHelper.h"
#include "data_keepers/Guid.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/ActionsBarController.h"
#include "match_client/CityMenuController.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "match_hud/units/UnitInfo.h"
#include "model/intents/items/TerraformingIntent.h"
#include "model/queries/GameStateExtention.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/buildings/CreateBuildingRules.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/cities/CityLevelUpRules.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/tiles/ResourceGatheringRules.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "match_hud/Rails.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::ActionsBar {

namespace Tw = Platform::Tweening;
using namespace CommonsEntity::CoreGame;
using namespace CoreGameLogic::CoreRules;
using Common::Quarn::Utils::ViewsUtils;

void ActionsBarView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void ActionsBarView::OnBind() {
  if (!Live()) return;
  // The cards take the match here because a selection event can bind them at any time later.
  if (tileCardView != nullptr) tileCardView->corePlay = Model();
  if (cityCardView != nullptr) cityCardView->corePlay = Model();
  if (unitCardView != nullptr) unitCardView->corePlay = Model();
  DisableCard();
  ClearActions();
  Show(actionsBar, false);
  // The slide functions are built on the first bind only. A later bind may find the target lowered
  // by a hide, and taking restY_ again then would shift the resting place.
  if (animationTarget != nullptr && slide.makeHide == nullptr) {
    restY_ = animationTarget->Position().y;
    Platform::Transform* target = animationTarget;
    const auto distance = [this] { return configsRoot != nullptr ? configsRoot->TransitionDistance : 300.0f; };
    const auto time = [this] { return configsRoot != nullptr ? configsRoot->TransitionTime : 0.5f; };
    // Moves down from the current height. With restY_ at 100 and the default distance of 300, the
    // target goes from 100 to -200.
    slide.makeHide = [this, target, distance, time](std::function<void()> ended) {
      auto seq = Host().System<Tw::TweenManager>().NewSequence();
      seq->Append(Tw::Tweens::MoveYTo(*target, target->Position().y - distance(), time()));
      seq->AppendCallback(std::move(ended));
      seq->SetLink(Object());
      return Tw::TweenPtr(seq);
    };
    // Goes to the stored height rather than up by a distance, so the bar lands in the same place
    // wherever it starts. It waits one transition time before moving: by default 0.5 of waiting,
    // then 0.5 of moving.
    slide.makeShow = [this, target, time](std::function<void()> ended) {
      auto seq = Host().System<Tw::TweenManager>().NewSequence();
      seq->AppendInterval(time());
      seq->Append(Tw::Tweens::MoveYTo(*target, restY_, time()));
      seq->AppendCallback(std::move(ended));
      seq->SetLink(Object());
      return Tw::TweenPtr(seq);
    };
  }
  BindEnumEvent(Play().Selection->SelectionEvents,
                [this](const SelectionEventType& type, const std::any& payload) { OnSelectionEvent(type, payload); });
  // Rebuilds the city menu after a level-up reward, but only for the player's own city and only
  // while that city is the selected one.
  BindEnumEvent(Play().MapEvents, [this](const MatchClient::MapEventType& type, const std::any& payload) {
    if (type != MatchClient::MapEventType::CityLevelUpRewardSelected) return;
    const auto* city = std::any_cast<std::shared_ptr<City>>(&payload);
    if (city == nullptr || !*city) throw std::invalid_argument("city level up reward without city");
    const auto selected = Play().Selection->City_();
    if ((*city)->PlayerId == Play().PlayerId && selected && selected->Id() == (*city)->Id()) {
      DisableCard();
      ClearActions();
      ShowCityActions(*city);
    }
  });
  BindClick(closeButton, [this] {
    const auto* scenario = Play().Services().Scenario;
    if (scenario != nullptr && closeButton != nullptr && scenario->IsBlockedByTutorial(closeButton->Object().Name())) return;
    Play().Selection->DeSelectAll();
  });
  // Only a fully shown bar is refilled for a new technology; one that is hidden or still sliding
  // ignores the event.
  BindListEvent(&Play().UserPlayer().Technologies, [this](const Common::DataKeepers::ObsEventType& type, const auto&) {
    if (type == Common::DataKeepers::ObsEventType::AddAfter && slide.currentState.Get() == RailsBar::GameUiElementAnimationState::Shown) {
      RefillMenu();
    }
  });
}

void ActionsBarView::OnUnbind() {
  // The running slide is completed while items and cards are still in place; only then are they
  // given back.
  slide.CompleteRunning();
  ClearActions();
  DisableCard();
}

// Old content goes first for every event, so the cases below start from an empty bar. Each case
// returns, which leaves the throw at the end for a type with no case.
void ActionsBarView::OnSelectionEvent(SelectionEventType type, const std::any& payload) {
  DisableCard();
  ClearActions();
  switch (type) {
    case SelectionEventType::None:
    case SelectionEventType::UnitSelected: HideActionsBar(); return;
    case SelectionEventType::TileSelected: {
      const auto* tile = std::any_cast<Tile>(&payload);
      if (tile == nullptr) throw std::invalid_argument("Not tile for actions");
      ShowTileActions(*tile);
      return;
    }
    case SelectionEventType::CitySelected: {
      const auto* city = std::any_cast<std::shared_ptr<City>>(&payload);
      if (city == nullptr || !*city) throw std::invalid_argument("Not city for actions");
      ShowCityActions(*city);
      return;
    }
    case SelectionEventType::BuildingSelected: {
      const auto* building = std::any_cast<std::shared_ptr<Building>>(&payload);
      if (building == nullptr || !*building) throw std::invalid_argument("Not building for actions");
      Show(actionsBar, true);
      // A building is shown through the tile it stands on, with the tile card and the tile's
      // actions.
      ShowTileActions((*building)->Position);
      return;
    }
  }
  throw std::logic_error("Not added reaction for actions menu for selection " + Common::IO::Serialize::EnumName(type));
}

// Takes a view from the pool, checks that the template really holds a V and binds it to the model.
// The reference is meant for use until ClearActions releases the view.
template <class V, class M>
V& ActionsBarView::MakeItem(const Common::Quarn::Api::Pools::ViewTemplate& tmpl, const std::string& name, const M& model) {
  auto* pool = Common::Quarn::Api::Pools::ViewPoolApi::Current();
  if (pool == nullptr || tmpl == nullptr || actionsParent == nullptr) throw std::logic_error("actions bar: no item template");
  auto& made = pool->ObtainView(tmpl, actionsParent, nullptr, false, true);
  auto* view = dynamic_cast<V*>(&made);
  if (view == nullptr) throw std::logic_error("actions bar: the item template holds another view");
  made.Object().SetName(name);
  // Must come before Bind: ActionsBarUnitItemView, for one, fills nothing when corePlay is null at
  // that point.
  view->corePlay = Model();
  // Recorded before Bind, so that ClearActions can still release the view if its OnBind throws.
  items_.push_back(&made);
  view->Bind(model);
  return *view;
}

void ActionsBarView::ShowTileActions(const Tile& tile) {
  ++fills_;
  Show(actionsBar, true);
  if (tileCardView != nullptr) tileCardView->Bind(tile);
  Show(tileCard, true);
  for (const auto& action : Play().ActionsBar->GetTileActions(tile)) {
    MakeItem<ActionsBarTileItemView>(tileItemView, TileItemName(action), action);
  }
  ShowMenu();
}

void ActionsBarView::ShowCityActions(const std::shared_ptr<City>& city) {
  ++fills_;
  Show(actionsBar, true);
  if (cityCardView != nullptr) cityCardView->Bind(city);
  Show(cityCard, true);
  // Another player's city gets its card but no buttons.
  if (city->PlayerId == Play().PlayerId) {
    for (const auto& action : Play().ActionsBar->GetCityActions(*city)) {
      MakeItem<ActionsBarCityItemView>(cityItemView, Common::IO::Serialize::EnumName(action.Type), std::make_shared<UnitCreateAction>(action));
    }
  }
  ShowMenu();
}

// Does not clear the bar: a second call without ClearMenu would append its buttons behind the old
// ones. A null unit throws before anything is shown.
void ActionsBarView::ShowUnitActions(const std::shared_ptr<Unit>& unit) {
  if (!unit) throw std::invalid_argument("Not unit for actions");
  ++fills_;
  Show(actionsBar, true);
  if (unitCardView != nullptr) unitCardView->Bind(unit);
  Show(unitCard, true);
  for (const auto type : Play().ActionsBar->GetUnitAllowedActions(unit)) {
    MakeItem<ActionsBarUnitItemView>(unitItemView, Common::IO::Serialize::EnumName(type), type);
  }
  const auto& start = Play().UserPlayer().PlayerStartData;
  // The passenger's card comes last in the row and needs a water unit, a template and the player's
  // level table. Its object name comes from the boat's type, which is there even with a null
  // passenger.
  if (unit->RealAttribute && unit->RealAttribute->IsWaterUnit() && unitInfoView != nullptr && start && start->UnitsLevels) {
    const auto passenger = ViewsUtils::GetUnitInBoat(*unit, *Play().Settings().Units, *start->UnitsLevels, Play().PlayerId);
    MakeItem<ActionsBarUnitInfoView>(unitInfoView, Common::IO::Serialize::EnumName(unit->UnitType), passenger);
  }
  ShowMenu();
}

// Rebuilds the row for the current selection without waiting for an event. A building wins over a
// city and a city over a tile; an absent building can be null or Building::None(), so both are
// tested. With none of the three selected, the items go and the card stays.
void ActionsBarView::RefillMenu() {
  ClearActions();
  const auto& selection = *Play().Selection;
  if (const auto building = selection.SelectedBuilding.Get(); building && building != Building::None()) {
    DisableCard();
    ShowTileActions(building->Position);
  } else if (const auto city = selection.City_()) {
    DisableCard();
    ShowCityActions(city);
  } else if (const Tile tile = selection.SelectedTile.Get(); tile != Tile::None) {
    DisableCard();
    ShowTileActions(tile);
  }
}

void ActionsBarView::DisableCard() {
  if (tileCardView != nullptr && tileCardView->IsBound()) tileCardView->Unbind();
  if (cityCardView != nullptr && cityCardView->IsBound()) cityCardView->Unbind();
  if (unitCardView != nullptr && unitCardView->IsBound()) unitCardView->Unbind();
  Show(tileCard, false);
  Show(cityCard, false);
  Show(unitCard, false);
}

void ActionsBarView::ClearActions() {
  auto* pool = Common::Quarn::Api::Pools::ViewPoolApi::Current();
  // The list is emptied before the first release, so a call back into this view would not find
  // items already given back. After the move, clear() puts items_ into a known state.
  auto items = std::move(items_);
  items_.clear();
  for (auto* item : items) {
    if (pool != nullptr) pool->ReleaseView(*item);
  }
}

// Empties the bar without moving it; HideActionsBar is the call that slides it out.
void ActionsBarView::ClearMenu() {
  DisableCard();
  ClearActions();
}

}  // namespace Torvane::Quarn::Game::ActionsBar
