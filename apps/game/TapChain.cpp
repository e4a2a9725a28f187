/*
 * Offers a tapped tile to a fixed series of handlers and stops at the first that returns true. A
 * handler that returns false may still have cleared its part of the selection before the next one
 * runs. They share the match's selection holders; the class itself remembers only the last tile
 * with a unit and how far the taps have gone through its stack.
 */
#include "game/TapChain.h"

#include <algorithm>

#include "match_client/CorePlay.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::Apps::Game {

namespace {
using CommonsEntity::CoreGame::Building;
using CommonsEntity::CoreGame::City;
using CommonsEntity::CoreGame::GameStateExtention;
using CommonsEntity::CoreGame::Unit;
using MatchClient::CorePlayState;
using MatchClient::MapEventType;
}  // namespace

bool TapChain::TakesTaps() const {
  const auto state = play_.State.Get();
  // An empty uiHolds_ counts as nothing holding the pointer.
  return !play_.Loading.Get() && (state == CorePlayState::PlaningPhase || state == CorePlayState::GapPhase) &&
         !play_.PhaseController->FinishedTurn.Get() && !(uiHolds_ && uiHolds_());
}

void TapChain::OnTap(const Tile& t) {
  if (!TakesTaps()) return;
  if (OnTutorialTap) OnTutorialTap(t);
  if (const auto* tutorial = play_.Services().Scenario; tutorial != nullptr && tutorial->IsBlockTileByTutorial(t)) return;
  if (MoveUnitIfTapToMoveIndicator(t)) return;
  if (RangeAttackIfTapToRangeIndicator(t)) return;
  if (SelectUnitIfCan(t)) return;
  // In the gap only units are selected.
  if (play_.State.Get() == CorePlayState::GapPhase) return;
  if (SelectCityIfCan(t)) return;
  if (SelectBuildingIfCan(t)) return;
  SwitchTileSelections(t);
}

bool TapChain::MoveUnitIfTapToMoveIndicator(const Tile& t) {
  auto unit = play_.Selection->Unit_();
  if (!unit) return false;
  // Teleport targets are move targets too: they are looked at first.
  if (play_.AvailableTiles->SelectedUnitAvailableTeleportTiles.Contains(t)) {
    play_.Interaction->TeleportUnit(unit, t);
    return true;
  }
  if (play_.AvailableTiles->SelectedUnitAvailableMoveTiles.Contains(t)) {
    play_.Interaction->MoveUnit(unit, t);
    return true;
  }
  return false;
}

bool TapChain::RangeAttackIfTapToRangeIndicator(const Tile& t) {
  auto unit = play_.Selection->Unit_();
  if (!unit || !play_.AvailableTiles->SelectedUnitAvailableRangeTiles.Contains(t)) return false;
  play_.Interaction->RangeAttack(unit, t);
  return true;
}

// With two units on a tile, the first tap takes index 0 and the second index 1. The third finds
// the count at 2, resets it to 0, clears the selected unit and returns false, so the tap goes on
// to the city or building; the fourth starts over.
bool TapChain::SelectUnitIfCan(const Tile& t) {
  const bool gap = play_.State.Get() == CorePlayState::GapPhase;
  if (t != lastSelectedTileWithUnit_) selectedUnitNumberOnTile_ = 0;
  std::shared_ptr<Unit> unit;
  if (t != Tile::None) {
    auto units = GameStateExtention::GetUnitsInTile(*play_.GameState, t);
    // Comparing the two booleans with > puts the player's own units first. The sort is stable, so
    // the rest keep the query's order and the index keeps its meaning between taps.
    std::stable_sort(units.begin(), units.end(), [this](const auto& a, const auto& b) {
      return (a->PlayerId == play_.PlayerId) > (b->PlayerId == play_.PlayerId);
    });
    if (selectedUnitNumberOnTile_ < static_cast<std::int32_t>(units.size())) {
      unit = units[static_cast<std::size_t>(selectedUnitNumberOnTile_)];
      lastSelectedTileWithUnit_ = t;
      ++selectedUnitNumberOnTile_;
    } else {
      selectedUnitNumberOnTile_ = 0;
    }
  }
  if (!unit) {
    // In the gap phase a tap that finds no unit leaves the current selection alone.
    if (!gap) play_.Selection->SelectedUnit.Set(Unit::None());
    return false;
  }
  // The count has already moved on when this or a later check refuses the unit, so the next tap on
  // the tile tries the one after it.
  if (gap && !play_.Selection->IsUnitCanRangeAttack(*unit)) return false;
  if (!play_.UserPlayer().VisibleTerritory.Contains(unit->Position)) return false;
  if (play_.Selection->Unit_() == unit) return false;
  play_.Selection->SelectUnit(unit);
  return true;
}

bool TapChain::SelectCityIfCan(const Tile& t) {
  if (play_.State.Get() != CorePlayState::PlaningPhase) return false;
  auto city = t == Tile::None ? nullptr : GameStateExtention::GetCityInTile(*play_.GameState, t);
  if (!city || city == City::None()) {
    play_.Selection->SelectedCity.Set(City::None());
    return false;
  }
  // A city that is already selected does not end the chain, so a second tap can reach a building
  // or toggle the tile.
  if (play_.Selection->City_() == city) return false;
  auto& s = *play_.Selection;
  s.SelectedCity.Set(city);
  s.SelectedTile.Set(t);
  s.SelectedUnit.Set(Unit::None());
  s.SelectedBuilding.Set(Building::None());
  // Fired after all four holders are set, so listeners find the finished selection.
  play_.MapEvents.Fire(MapEventType::CitySelected, std::any(city));
  return true;
}

bool TapChain::SelectBuildingIfCan(const Tile& t) {
  auto& s = *play_.Selection;
  auto building = t == Tile::None ? nullptr : GameStateExtention::GetBuildingInTile(*play_.GameState, t);
  if (CommonsEntity::CoreGame::BuildingExt::IsNull(building)) {
    s.SelectedBuilding.Set(Building::None());
    return false;
  }
  // A second tap on the building deselects it and must return true: otherwise SwitchTileSelections
  // would find the tile cleared and select it again.
  if (s.SelectedBuilding.Get() == building) {
    s.SelectedTile.Set(Tile::None);
    s.SelectedBuilding.Set(Building::None());
    return true;
  }
  s.SelectedUnit.Set(Unit::None());
  s.SelectedTile.Set(t);
  s.SelectedCity.Set(City::None());
  s.SelectedBuilding.Set(building);
  return true;
}

void TapChain::SwitchTileSelections(const Tile& t) {
  auto& s = *play_.Selection;
  s.SelectedTile.Set(s.SelectedTile.Get() == t ? Tile::None : t);
}

}  // namespace Torvane::Apps::Game
