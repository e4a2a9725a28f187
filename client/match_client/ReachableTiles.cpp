/*
 * Works out what the selected unit can do: the tiles it can walk, teleport or shoot to, and the
 * actions it may take where it stands. A change of selection runs SelectUnit, which empties all
 * published tile lists and then refills those that suit the current client state. Each list change
 * is followed by an event, so listeners read the list when the event arrives. A per-unit cache of
 * move targets lives across selections and is dropped when planning or movement begins.
 * UnitAvailableAction is separate: it keeps no results and asks the rules afresh on each call.
 */
#include "match_client/ReachableTiles.h"
#include "match_client/RuleFamilies.h"

#include <algorithm>
#include <unordered_set>

#include "match_client/Selection.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/Building.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "rules/buildings/DestroyBuildingRules.h"
#include "rules/cities/CityCaptureRules.h"
#include "rules/cities/CityDestroyRules.h"
#include "rules/combat/RangeAttackRules.h"
#include "rules/combat/WildSwingAbility.h"
#include "rules/ruins/ExploreRuinRules.h"
#include "rules/units/TeleportUnitRules.h"
#include "rules/units/UnitAvailablePaths.h"

namespace Torvane::MatchClient {

using CommonsEntity::CoreGame::Building;
using CommonsEntity::CoreGame::BuildingExt;
using CommonsEntity::CoreGame::GameStateExtention;
using CommonsEntity::CoreGame::UnitEventType;
using CommonsEntity::CoreGame::UnitExt;

// Waiting for the other player counts too, so a unit selected after the user has ended planning
// still gets move tiles and actions.
bool AllowMove(CorePlayState state) {
  return state == CorePlayState::WaitingOtherPlayer || state == CorePlayState::PlaningPhase;
}

void SelectedUnitAvailableTiles::OnStartGame() {
  subs_.Add(corePlay.Selection->SelectedUnit, [this](auto&, const std::shared_ptr<Unit>& unit, const std::shared_ptr<Unit>& old) {
    // The old unit hears Unselected before SelectUnit fires Selected on the new one, so listeners
    // do not see two units selected at once.
    if (!UnitExt::IsNull(old)) old->Events.Fire(UnitEventType::Unselected, std::any());
    SelectUnit(unit);
  });
  subs_.Add(corePlay.State, [this](auto&, const CorePlayState& state, const CorePlayState&) {
    switch (state) {
      case CorePlayState::PlaningPhase:
      case CorePlayState::MovePhase:
        ClearRangeTiles();
        // The cached targets belong to one round's start positions. Kept into the next planning,
        // they would restrict a moved unit to tiles around its old start.
        CachedUnitAvailableMoveTiles.clear();
        break;
      case CorePlayState::WaitingOtherPlayer:
      case CorePlayState::MeleePhase:
        ClearRangeTiles();
        break;
      default:
        break;
    }
  });
  subs_.Add(corePlay.UserPlayer().Technologies, [this](const Common::DataKeepers::ObsEventType& type, const auto&) {
    // A change is announced before and after; the list holds the new technology only after.
    using Common::DataKeepers::ObsEventType;
    if (type == ObsEventType::AddBefore || type == ObsEventType::RemoveBefore || type == ObsEventType::ClearBefore) return;
    const auto selected = corePlay.Selection->SelectedUnit.Get();
    // Recomputes the selected unit's tiles, since a new technology can alter its paths. The test
    // reads the phase in the game state, not the client's own State. A unit that has already moved
    // stays within its cached targets even so.
    if (corePlay.GameState->PhaseData->Phase == CommonsEntity::CoreGame::PhaseBattleEnum::Planning && selected) {
      SelectUnit(selected);
    }
  });
}

void SelectedUnitAvailableTiles::ClearRangeTiles() {
  SelectedUnitAvailableRangeTiles.Clear();
  SelectedUnitAvailableTilesEvents.Fire(SelectedUnitTileEventType::AvailableRangeTilesCleared, false);
}

bool SelectedUnitAvailableTiles::OurUnitLocatedInTile(const Tile& tile) const {
  for (const auto& [id, unit] : corePlay.UserPlayer().Units) {
    if (unit->Position == tile) return true;
  }
  return false;
}

// Keeps the input order. The positions include that of the selected unit itself, so the tile it
// stands on is not offered as a target. Collecting them in a set first avoids a scan of all units
// for each tile.
std::vector<SelectedUnitAvailableTiles::Tile> SelectedUnitAvailableTiles::WithoutOwnUnits(
    const std::vector<Tile>& tiles) const {
  std::unordered_set<Tile> own;
  for (const auto& [id, unit] : corePlay.UserPlayer().Units) own.insert(unit->Position);
  std::vector<Tile> kept;
  kept.reserve(tiles.size());
  for (const Tile& t : tiles) {
    if (!own.contains(t)) kept.push_back(t);
  }
  return kept;
}

SelectedUnitAvailableTiles::RangeDamagesDetail SelectedUnitAvailableTiles::GetRangeAttackDetails(
    const Unit& unit, const Tile& targetTile) const {
  return RangeAttackRules::GetRangeAttackDetails(*corePlay.GameState, unit, targetTile);
}

// Clears first and computes afterwards, so a null selection or another player's unit leaves every
// list empty and the listeners informed. The counter rises for such clearing calls as well.
void SelectedUnitAvailableTiles::SelectUnit(const std::shared_ptr<Unit>& newUnit) {
  ++computations_;
  CurrentUnitPaths.reset();
  SelectedUnitAvailableMoveTiles.Clear();
  SelectedUnitAvailableTilesEvents.Fire(SelectedUnitTileEventType::AvailableTilesCleared, false);
  SelectedUnitNotAvailableMoveTiles.Clear();
  SelectedUnitAvailableTilesEvents.Fire(SelectedUnitTileEventType::NotAvailableTilesCleared, false);
  SelectedUnitAvailableTeleportTiles.Clear();
  SelectedUnitAvailableTilesEvents.Fire(SelectedUnitTileEventType::AvailableTeleportTilesCleared, false);
  ClearRangeTiles();
  // The attack details belong to the range tiles and must be emptied together with them.
  SelectedUnitDetailAttacks.clear();

  if (UnitExt::IsNull(newUnit) || newUnit->PlayerId != corePlay.PlayerId) return;
  Unit& unit = *newUnit;
  unit.Events.Fire(UnitEventType::Selected, std::any());
  const auto& round = *unit.RoundData;
  // A unit born this round or one that has explored ruins gets no move targets. Teleport targets
  // come first because ComputeMoveTiles leaves out tiles that are already in the move list.
  if (AllowMove(corePlay.State.Get()) && !round.IsBorn && !round.IsExploreRuins) {
    ComputeTeleportTiles(unit);
    ComputeMoveTiles(unit);
  }
  if (corePlay.State.Get() == CorePlayState::GapPhase) {
    // Selecting a unit in the gap phase can itself perform an action: one that is able to swing
    // and has not done so this round swings now, while the others get their range tiles.
    if (!WildSwingAbility::IsUnitCanWildSwing(*corePlay.GameState, unit) || round.IsTakingPartWildSwing) {
      ComputeRangeTiles(newUnit);
    } else {
      // The engine applies every swing itself after the gap intents: nothing is sent.
      auto damages = WildSwingAbility::ApplyWildSwingDamage(*corePlay.GameState, unit, nullptr);
      // Marks the swing as done, so selecting the unit again this round goes to the range tiles
      // instead of applying the damage a second time.
      unit.RoundData->IsTakingPartWildSwing = true;
      unit.Events.Fire(UnitEventType::WildSwing, std::any(std::move(damages)));
    }
  }
  // Tells the user about a unit born this round, for which the move tiles above were skipped.
  // Toasts and locale may both be absent, and then nothing is shown.
  if (unit.RoundData->IsBorn && corePlay.Services().Toasts && corePlay.Services().Locale) {
    corePlay.Services().Toasts->ShowToast(corePlay.Services().Locale->Get(1913906854u));
  }
}

void SelectedUnitAvailableTiles::ComputeTeleportTiles(const Unit& unit) {
  if (!unit.RealAttribute || !unit.RealAttribute->IsTeleportation) return;
  std::vector<Tile> ends;
  // Measured from where the unit began the round, so a unit that has already moved gets targets
  // from its start and not from its present tile.
  for (const auto& path :
       TeleportUnitRules::GetAvaliableTeleportPosForUnit(*corePlay.GameState, unit, unit.RoundData->StartRoundPosition)) {
    ends.push_back(path.EndPoint);
  }
  const std::vector<Tile> targets = WithoutOwnUnits(ends);
  SelectedUnitAvailableTeleportTiles.AppendEach(targets);
  SelectedUnitAvailableTilesEvents.Fire(SelectedUnitTileEventType::AvailableTeleportTilesAdded, unit.RoundData->IsMoved);
  // Teleport targets are also move targets: they enter both lists, and each list announces its own
  // change.
  SelectedUnitAvailableMoveTiles.AppendEach(targets);
  SelectedUnitAvailableTilesEvents.Fire(SelectedUnitTileEventType::AvailableTilesAdded, unit.RoundData->IsMoved);
}

void SelectedUnitAvailableTiles::ComputeMoveTiles(const Unit& unit) {
  const auto& round = *unit.RoundData;
  // Paths start from the unit's type and position at the start of the round, so an order already
  // given can be replaced by another one within the same reach.
  CurrentUnitPaths = UnitAvailablePaths().GetAllPathsForUnit(*corePlay.GameState, unit, round.StartRoundTypeUnit,
                                                              round.StartRoundPosition);
  std::vector<Tile> notAvailable;
  for (const auto& item : CurrentUnitPaths->NoAvailableTiles) {
    notAvailable.insert(notAvailable.end(), item.Tiles.begin(), item.Tiles.end());
  }
  std::vector<Tile> reachable;
  reachable.reserve(CurrentUnitPaths->AvailablePaths.size());
  for (const auto& path : CurrentUnitPaths->AvailablePaths) reachable.push_back(path.EndPoint);

  std::vector<Tile> targets;
  const auto cached = CachedUnitAvailableMoveTiles.find(unit.Id);
  // Suppose the first selection cached A, B, C and the unit then moved to B, while its paths now
  // give B, C, D. The loop keeps B and C in cached order and drops D, which was out of reach at
  // first; WithoutOwnUnits then removes B, where the unit stands, leaving C.
  if (round.IsMoved && cached != CachedUnitAvailableMoveTiles.end()) {
    // Within what the unit could reach from its start before its first order, whatever other
    // orders changed since.
    const std::unordered_set<Tile> now(reachable.begin(), reachable.end());
    // The cache entry has the unit's position appended and may hold that tile twice; this set lets
    // each target through once.
    std::unordered_set<Tile> taken;
    for (const Tile& t : cached->second) {
      if (now.contains(t) && taken.insert(t).second) targets.push_back(t);
    }
  } else {
    targets = reachable;
    std::vector<Tile> entry = reachable;
    // Adds the tile the unit stands on, so that after moving away it may be sent back there,
    // provided the current paths still list that tile.
    entry.push_back(unit.Position);
    // Stored before own units are filtered out, so a tile that a friendly unit blocks now can
    // become a target once that unit leaves. An unmoved unit refreshes its entry at each
    // selection.
    CachedUnitAvailableMoveTiles[unit.Id] = std::move(entry);
  }
  targets = WithoutOwnUnits(targets);
  // A teleport target that is also walkable stays one entry of the move set.
  std::erase_if(targets, [this](const Tile& t) { return SelectedUnitAvailableMoveTiles.Contains(t); });
  SelectedUnitAvailableMoveTiles.AppendEach(targets);
  // Fired even when no walkable tile was added, and for a teleporting unit it is the second such
  // event of the selection.
  SelectedUnitAvailableTilesEvents.Fire(SelectedUnitTileEventType::AvailableTilesAdded, round.IsMoved);
  // Unlike the targets, these tiles are not filtered for own units.
  SelectedUnitNotAvailableMoveTiles.AppendEach(notAvailable);
  SelectedUnitAvailableTilesEvents.Fire(SelectedUnitTileEventType::NotAvailableTilesAdded, round.IsMoved);
}

void SelectedUnitAvailableTiles::ComputeRangeTiles(const std::shared_ptr<Unit>& shooter) {
  Unit& unit = *shooter;
  // The round's shot limit as the engine counts it (a moved rapid-fire unit has one).
  if (unit.RoundData->RangeAttackCount >= RangeAttackRules::GetMaxRangeAttackCount(*corePlay.GameState, unit)) return;
  const TileSet tiles = RangeAttackRules::GetAvailableAttackTiles(*corePlay.GameState, unit);
  // Nothing to undo here: SelectUnit has already emptied the range list and the details, and no
  // preparation event is sent for a unit without targets.
  if (tiles.Count() == 0) return;
  // Filled before the tiles are published below, so a listener reacting to the new range tiles
  // finds the damage details ready, one per tile.
  for (const Tile& t : tiles) SelectedUnitDetailAttacks.push_back(GetRangeAttackDetails(unit, t));
  SelectedUnitAvailableRangeTiles.Add(tiles);
  SelectedUnitAvailableTilesEvents.Fire(SelectedUnitTileEventType::AvailableRangeTilesAdded, unit.RoundData->IsMoved);
  unit.Events.Fire(UnitEventType::PrepareRangeAttack, std::any(shooter));
}

// ---- UnitAvailableAction ----

bool UnitAvailableAction::CanDestroyBuilding(const Unit& unit) const {
  const auto& state = *corePlay.GameState;
  if (unit.RoundData->IsMoved || unit.RoundData->IsDestroyBuilding) return false;
  std::shared_ptr<Unit> enemy;
  // An enemy on the tile blocks the action. The unit found is not needed, only the answer.
  if (GameStateExtention::HasEnemyUnitOnTile(state, corePlay.PlayerId, unit.Position, enemy, true)) return false;
  const auto building = GameStateExtention::GetBuildingInTile(state, unit.Position);
  if (BuildingExt::IsNull(building.get()) || building->PlayerId == corePlay.PlayerId) return false;
  const auto owner = GameStateExtention::GetPlayerByOwnerTerritory(state, unit.Position);
  DestroyBuildingBlockReason reason = DestroyBuildingBlockReason::None;
  DestroyBuildingRules::Validate(state, corePlay.UserPlayer(), unit.Id, *owner, building->Id, reason);
  // Validate reports through the reason, so None is the sole result that allows the action; every
  // other value blocks it.
  return reason == DestroyBuildingBlockReason::None;
}

bool UnitAvailableAction::CanExploreRuins(const Unit& unit) const {
  const auto& state = *corePlay.GameState;
  if (!ExploreRuinRules::IsRuinsInTile(state, &corePlay.UserPlayer(), &unit, unit.Position)) return false;
  // The ruins must be explored before moving: a unit that moved onto them this round has to wait,
  // as does one that has already explored.
  if (unit.RoundData->IsExploreRuins || unit.RoundData->IsMoved) return false;
  std::shared_ptr<Unit> enemy;
  return !GameStateExtention::HasEnemyUnitOnTile(state, corePlay.PlayerId, unit.Position, enemy, true);
}

// The four actions are asked of the rules only for an own unit while orders are allowed. For a
// null unit the default Allowed is returned.
UnitAvailableAction::Allowed UnitAvailableAction::CalculationAvailableAction(const std::shared_ptr<Unit>& unit) const {
  Allowed a;
  if (UnitExt::IsNull(unit)) return a;
  const bool own = unit->PlayerId == corePlay.PlayerId;
  const bool orders = AllowMove(corePlay.State.Get());
  if (own && orders) {
    const auto& state = *corePlay.GameState;
    a.CaptureCity = CityCaptureRules::IsAllowCapture(state, *unit);
    a.DestroyBuilding = CanDestroyBuilding(*unit);
    a.ExploreRuins = CanExploreRuins(*unit);
    a.DestroyCity = CityDestroyRules::IsAllowDestroy(state, *unit);
  }
  const auto& round = *unit->RoundData;
  // Rest is offered only when none of the four actions is. An own unit in melee that has neither
  // acted nor rested gets the button, but if it can also capture a city, CaptureCity is true and
  // RestButton becomes false.
  a.RestButton = !(a.CaptureCity || a.DestroyBuilding || a.ExploreRuins || a.DestroyCity) && own &&
                 !CommonsEntity::CoreGame::RailsExtention::IsDidAction(*unit) && !round.IsRested && round.IsTakingPartInMeleeBattle && orders;
  return a;
}

void UnitAvailableAction::CalculationAvailableAction(const std::shared_ptr<Unit>& unit, bool& allowCaptureCity,
                                                     bool& allowDestroyBuilding, bool& allowExploreRuins,
                                                     bool& allowDestroyCity, bool& allowedRestButton) const {
  // Unpacks the result of the other overload; all five outputs are overwritten, for a null unit as
  // well.
  const Allowed a = CalculationAvailableAction(unit);
  allowCaptureCity = a.CaptureCity;
  allowDestroyBuilding = a.DestroyBuilding;
  allowExploreRuins = a.ExploreRuins;
  allowDestroyCity = a.DestroyCity;
  allowedRestButton = a.RestButton;
}

}  // namespace Torvane::MatchClient
