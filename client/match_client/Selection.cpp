/*
 * Keeps four holders and turns each change of one into a selection event. A select call writes its
 * own holder first and clears the others after it, and SendSelectionEvent then reports the
 * highest-ranking holder still filled. One call can therefore send several events, and the last of
 * them describes the final state.
 */
#include "match_client/Selection.h"
#include "match_client/RuleFamilies.h"

#include "match_client/RailsChains.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "rules/combat/RangeAttackReasonBlock.h"
#include "rules/combat/RangeAttackRules.h"
#include "rules/combat/WildSwingAbility.h"

namespace Torvane::MatchClient {

using CommonsEntity::CoreGame::PhaseBattleEnum;
using CommonsEntity::CoreGame::UnitExt;

SelectionImplementer::SelectionImplementer(class CorePlay& corePlay) : ListeningImplementer(corePlay) {}

void SelectionImplementer::OnStartGame() {
  // Done before the holders are subscribed below, so listeners start from an empty selection.
  DeSelectAll();
  const auto changed = [this](auto&, const auto&, const auto&) { SendSelectionEvent(); };
  subs_.Add(SelectedTile, changed);
  subs_.Add(SelectedUnit, changed);
  subs_.Add(SelectedBuilding, changed);
  subs_.Add(SelectedCity, changed);
}

void SelectionImplementer::ClearUnit() { SelectedUnit.Set(Unit::None()); }
void SelectionImplementer::ClearCity() { SelectedCity.Set(City::None()); }
void SelectionImplementer::ClearBuilding() { SelectedBuilding.Set(Building::None()); }

// The unit ranks first, so it is reported as soon as it is set, and clearing the others never
// passes through an empty selection.
void SelectionImplementer::SelectUnit(const std::shared_ptr<Unit>& unit) {
  if (block_) return;
  SelectedUnit.Set(unit);
  ClearCity();
  ClearTile();
  ClearBuilding();
}

// The unit is cleared last. If a unit was selected, setting the city still reports that old unit,
// and only ClearUnit brings the CitySelected event. Listeners must let the later event win.
void SelectionImplementer::SelectCity(const std::shared_ptr<City>& city) {
  if (block_) return;
  SelectedCity.Set(city);
  ClearTile();
  ClearBuilding();
  ClearUnit();
}

void SelectionImplementer::SelectTile(const Tile& tile) {
  if (block_) return;
  SelectedTile.Set(tile);
  ClearCity();
  ClearBuilding();
  ClearUnit();
}

void SelectionImplementer::DeSelectAll() {
  ClearTile();
  ClearBuilding();
  ClearUnit();
  ClearCity();
  corePlay.ActionBlockReasonEvent.Fire(ActionUserBlockReason::DeselectAll);
  // Sent explicitly, so listeners hear None even when nothing was selected before.
  SelectionEvents.Fire(SelectionEventType::None, std::any());
}

std::shared_ptr<SelectionImplementer::Unit> SelectionImplementer::Unit_() const {
  auto unit = SelectedUnit.Get();
  return UnitExt::IsNull(unit) ? nullptr : unit;
}

std::shared_ptr<SelectionImplementer::City> SelectionImplementer::City_() const {
  auto city = SelectedCity.Get();
  return (!city || city == City::None()) ? nullptr : city;
}

void SelectionImplementer::SendSelectionEvent() {
  const auto unit = SelectedUnit.Get();
  if (!UnitExt::IsNull(unit)) {
    SelectionEvents.Fire(SelectionEventType::UnitSelected, std::any(unit));
    return;
  }
  // An empty city holder counts as a selection only by the sentinel test, as for the tile.
  const auto city = SelectedCity.Get();
  if (city && city != City::None()) {
    SelectionEvents.Fire(SelectionEventType::CitySelected, std::any(city));
    return;
  }
  const auto building = SelectedBuilding.Get();
  if (!CommonsEntity::CoreGame::BuildingExt::IsNull(building.get())) {
    SelectionEvents.Fire(SelectionEventType::BuildingSelected, std::any(building));
    return;
  }
  const Tile tile = SelectedTile.Get();
  if (tile != Tile::None) {
    SelectionEvents.Fire(SelectionEventType::TileSelected, std::any(tile));
    return;
  }
  SelectionEvents.Fire(SelectionEventType::None, std::any());
}

bool SelectionImplementer::IsUnitCanRangeAttack(const Unit& unit) const {
  // The rule needs somewhere to put its reason for a refusal; it is not used here.
  RangeAttackReasonBlock reason{};
  return RangeAttackRules::IsUnitCanRangeAttack(*corePlay.GameState, unit, reason) &&
         !WildSwingAbility::IsUnitCanWildSwing(*corePlay.GameState, unit);
}

void SelectionImplementer::UpdateSelectedUnitAfterReconnect() {
  DeSelectAll();
  const PhaseBattleEnum phase = corePlay.GameState->PhaseData->Phase;
  if (phase == PhaseBattleEnum::Planning) {
    // In planning the choice is left to RailsChains. In phases other than planning and gap the
    // selection stays empty.
    corePlay.RailsChains->SelectNextUnitOrCity();
  } else if (phase == PhaseBattleEnum::Gap) {
    for (const auto& [id, unit] : corePlay.UserPlayer().Units) {
      if (IsUnitCanRangeAttack(*unit)) {
        // SelectUnit does nothing while the selection is blocked, and the search ends here all the
        // same.
        SelectUnit(unit);
        return;
      }
    }
  }
}

}  // namespace Torvane::MatchClient
