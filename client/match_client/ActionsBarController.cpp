/*
 * Builds the lists of developments, units and special actions that the player can pick from for a
 * selection, and opens the popup for the one chosen. For a tile, candidates are gathered, filtered
 * by their block reason and then sorted. For a city, the unit kinds are collected first and then
 * turned into entries with their reasons for refusal. All answers are read from the current match
 * state, so a list is only as fresh as the call that made it.
 */
#include "match_client/ActionsBarController.h"

#include <algorithm>
#include <stdexcept>

#include "app/Log.h"
#include "match_client/CityMenuController.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/UnitExt.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/tiles/TileActionFactory.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::MatchClient {

using namespace CommonsEntity::CoreGame;
using namespace CoreGameLogic::CoreRules;
using CoreGameEnums::TechnologyEnum;
using CoreGameEnums::UnitTypeEnum;
using Core::View::ViewLayer;
using Core::View::ViewType;
using R = ActionBlockReason;

// A building kind without a settings row needs no technology, while a kind of action not handled
// here throws. Callers should therefore ask only about gathering, building, terraforming and road
// actions.
TechnologyEnum ActionsBarController::RequiredTechnology(const TileAction& action) const {
  if (const auto* g = action.As<TileResourceGatheringAction>()) {
    return TileActionAvailableChecker::GetResourceGatheringTechnology(g->ResourceGatheringType);
  }
  if (const auto* b = action.As<TileBuildAction>()) {
    const auto& table = corePlay.Settings().Core->BuildingAttributes;
    const auto* row = table ? table->Find(b->BuildingType) : nullptr;
    // Both the row and the pointer it holds may be null.
    return row != nullptr && *row ? (*row)->Technology : TechnologyEnum::None;
  }
  if (const auto* t = action.As<TileTerraformingAction>()) {
    return TileActionAvailableChecker::GetTerraformingTechnology(t->TerraformingType);
  }
  if (action.As<TileRoadAction>() != nullptr) return TechnologyEnum::Roads;
  throw std::invalid_argument("Unknown tile action for sorting by meta tech open");
}

// A technology passes if it is researched, if any one of its parents is, or if all its additional
// conditions are. With parents A and B, having B alone is enough.
bool ActionsBarController::IsParentsOfMetaTechOpenedAtCore(TechnologyEnum technology) const {
  const auto& researched = corePlay.UserPlayer().Technologies;
  if (researched.Contains(technology)) return true;
  const auto& list = corePlay.Settings().Core->TechnologySettingsList;
  const auto* row = list ? list->Find(technology) : nullptr;
  // Without a settings row only the default technology counts as open.
  if (row == nullptr || !*row) return technology == TechnologyEnum::Default;
  const auto& settings = **row;
  bool parents = false;
  // A leading None means the same as an empty list: no parents, which leaves the default
  // technology as the only one open by this route.
  if (!settings.Parents.empty() && settings.Parents.front() != TechnologyEnum::None) {
    parents = std::any_of(settings.Parents.begin(), settings.Parents.end(), [&](TechnologyEnum t) { return researched.Contains(t); });
  } else {
    parents = technology == TechnologyEnum::Default;
  }
  const auto& extra = settings.AdditionalUnlockConditions;
  // The check for an empty list is needed because all_of is true for an empty range, which would
  // open each technology that has no extra conditions.
  const bool conditions = !extra.empty() && extra.front() != TechnologyEnum::None &&
                          std::all_of(extra.begin(), extra.end(), [&](TechnologyEnum t) { return researched.Contains(t); });
  return parents || conditions;
}

bool ActionsBarController::IsDevelopActionAvailableToDisplay(const TileAction& action, ActionBlockReason reason) const {
  if (OneOf(reason, {R::NotEnoughCoin, R::MinCityLevel, R::EnemyUnitBlock, R::None})) return true;
  // The required technology is looked up only for this reason, so action kinds that
  // RequiredTechnology rejects do not throw when they are refused for another one.
  return reason == R::HaveNotTechnology && IsParentsOfMetaTechOpenedAtCore(RequiredTechnology(action));
}

std::vector<CityCreateAction> ActionsBarController::GetAllDisplayingActionsOnTile(const Tile& tile) const {
  std::vector<CityCreateAction> out;
  AppendTileDevelopments(
      corePlay, tile, [this](const TileAction& a, ActionBlockReason r) { return IsDevelopActionAvailableToDisplay(a, r); }, out);
  // The road the player may lay on the tile now (the development list holds none): the bar is
  // the match's one way to the road card.
  TileActionFactory::ActionList road;
  TileActionFactory::AddRoadActions(road, *corePlay.GameState, corePlay.PlayerId, tile);
  // Unlike developments, a road is listed only when it can be laid right now; a refused one is
  // dropped whatever the reason.
  for (const auto& action : road) {
    R reason{};
    if (TileActionAvailableChecker::IsAvailableAction(*action, *corePlay.GameState, corePlay.PlayerId, reason, true)) {
      out.emplace_back(action, R::None);
    }
  }
  std::shared_ptr<DisassembleBuildingAction> disassemble;
  TileActionFactory::ValidateIsDisassembleBuildingActionAvailable(*corePlay.GameState, corePlay.PlayerId, tile, disassemble);
  // The pointer stays null when the tile offers no disassembly.
  if (disassemble) {
    R reason{};
    const bool available = TileActionAvailableChecker::IsAvailableAction(*disassemble, *corePlay.GameState, corePlay.PlayerId, reason, true);
    if (available || reason == R::NotEnoughCoin) out.emplace_back(disassemble, available ? R::None : reason);
  }
  return out;
}

// With allowed actions costing 5 and 3 and one costing 2 that is short of coins, the result is 3,
// 5, 2. Refused groups keep their input order. Actions blocked by city level or an enemy unit pass
// the display filter but belong to no group here, so GetTileActions does not return them.
std::vector<CityCreateAction> ActionsBarController::SortTileActions(const std::vector<CityCreateAction>& actions) {
  std::vector<CityCreateAction> out;
  for (const auto& a : actions) {
    if (a.ActionBlockReason == R::None) out.push_back(a);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const CityCreateAction& a, const CityCreateAction& b) { return a.TileAction->Cost < b.TileAction->Cost; });
  for (const R group : {R::NotEnoughCoin, R::HaveNotTechnology}) {
    for (const auto& a : actions) {
      if (a.ActionBlockReason == group) out.push_back(a);
    }
  }
  return out;
}

std::vector<CityCreateAction> ActionsBarController::GetTileActions(const Tile& tile) const {
  return SortTileActions(GetAllDisplayingActionsOnTile(tile));
}

std::vector<UnitCreateAction> ActionsBarController::GetCityActions(const City& city) const {
  const Player& user = corePlay.UserPlayer();
  std::vector<UnitTypeEnum> allowed;
  // Skips kinds already present, so a unit that is both in the deck and opened gets one entry, at
  // its first position.
  const auto add = [&](UnitTypeEnum t) {
    if (std::find(allowed.begin(), allowed.end(), t) == allowed.end()) allowed.push_back(t);
  };
  // Without start data the city offers the peasant alone.
  if (const auto& start = user.PlayerStartData) {
    for (const auto& [cell, type] : start->DeckUnits) {
      // Deck cells may be empty, which is stored as None.
      if (type != UnitTypeEnum::None) add(type);
    }
    add(UnitTypeEnum::Peasant);
    for (const UnitTypeEnum type : start->OpenedUnits) {
      // Opened units count only if they are water kinds; land units have to come from the deck.
      if (CoreGameEnums::UnitTypeEnumExtension::IsWaterUnit(type, *corePlay.Settings().Units, user)) add(type);
    }
  } else {
    add(UnitTypeEnum::Peasant);
  }
  // Done after collecting, so the boat is dropped whichever source it came from.
  std::erase(allowed, UnitTypeEnum::Boat);
  const auto port = PortOf(city);
  std::vector<UnitCreateAction> out;
  for (const UnitTypeEnum type : allowed) {
    // The try block sits inside the loop so that one kind that fails does not cost the player the
    // rest of the list.
    try {
      out.push_back(MakeUnitCreateAction(corePlay, city, type, port));
    } catch (const std::exception& e) {
      if (Core::Log::Logger() != nullptr) Core::Log::Error(std::string("actions bar: unit entry failed: ") + e.what());
    }
  }
  // Units with no reason against them come first; the stable sort keeps the collected order among
  // equals, deck units before the peasant. Each entry must carry a reasons list, even an empty
  // one.
  std::stable_sort(out.begin(), out.end(), [](const UnitCreateAction& a, const UnitCreateAction& b) {
    return a.BlockReasonsList->size() < b.BlockReasonsList->size();
  });
  return out;
}

// The order of these checks is the order of the result, so moving a line changes what the caller
// receives.
std::vector<UnitAllowedActionType> ActionsBarController::GetUnitAllowedActions(const std::shared_ptr<Unit>& unit) const {
  const auto flags = UnitAvailableAction(corePlay).CalculationAvailableAction(unit);
  std::vector<UnitAllowedActionType> out;
  if (flags.CaptureCity) out.push_back(UnitAllowedActionType::CaptureCity);
  if (flags.DestroyBuilding) out.push_back(UnitAllowedActionType::DestroyBuilding);
  if (flags.ExploreRuins) out.push_back(UnitAllowedActionType::ExploreRuins);
  if (flags.DestroyCity) out.push_back(UnitAllowedActionType::DestroyCity);
  if (flags.RestButton) out.push_back(UnitAllowedActionType::Rest);
  return out;
}

void ActionsBarController::Develop(const std::shared_ptr<TileAction>& action) const {
  // The callback below captures the match object through this reference and not the controller, so
  // it does not depend on this call still being on the stack.
  auto& play = corePlay;
  // Scheduled before the popup is chosen, so the selection is cleared even when the action has no
  // popup and the switch throws.
  play.RunNextFrame([&play] { play.Selection->SelectedTile.Set(Tile::None); });
  auto* views = play.Services().Views;
  const auto show = [&](ViewType type, Core::View::ViewModel model) { views->Show(type, std::move(model), ViewLayer::Popups, true); };
  // A null action is treated as the class Other and ends in the exception. The casts below are
  // unchecked, so ActionClass must match the real type of the action.
  switch (action ? action->ActionClass() : TileAction::Class::Other) {
    case TileAction::Class::Build:
      return show(ViewType::Popup_BuildingDeployPopup, std::static_pointer_cast<TileBuildAction>(action));
    case TileAction::Class::ResourceGathering:
      return show(ViewType::Popup_HarvestPopup, std::static_pointer_cast<TileResourceGatheringAction>(action));
    case TileAction::Class::Terraforming:
      return show(ViewType::Popup_TerraformingPopup, std::static_pointer_cast<TileTerraformingAction>(action));
    case TileAction::Class::Disassemble:
      return show(ViewType::Popup_DisassemblePopup, std::static_pointer_cast<DisassembleBuildingAction>(action));
    case TileAction::Class::Road:
      return show(ViewType::Popup_LayRoadPopup, std::static_pointer_cast<TileRoadAction>(action));
    default:
      throw std::invalid_argument("no popup for the tile action " + (action ? action->ToString() : std::string("(none)")));
  }
}

// Builds a fresh recruit action from the chosen entry. The cost is read from the user's current
// attributes for that kind, which must exist, and the building id is passed on unchanged.
void ActionsBarController::CreateUnit(const UnitCreateAction& action) const {
  auto recruit = std::make_shared<CreateUnitAction>();
  recruit->UnitTypeEnum = action.Type;
  recruit->Cost = UserUnitAttribute(corePlay, action.Type)->Cost;
  recruit->BuildingId = action.BuildingId;
  corePlay.Services().Views->Show(ViewType::Popup_UnitDeployPopup, recruit, ViewLayer::Popups, true);
}

}  // namespace Torvane::MatchClient
