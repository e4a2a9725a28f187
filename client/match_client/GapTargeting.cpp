/*
 * Each pass ranks the local player's units that can still attack by their distance to the capital,
 * then either sends the camera to the nearest one or finishes the turn step. Passes are not
 * chained directly: a pass that finds a unit selects it once the camera arrives, and the
 * RangeAttack or WildSwing event of an attack schedules the next pass. The loop ends with the pass
 * that finds no unit.
 */
#include "match_client/GapTargeting.h"
#include "match_client/RuleFamilies.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "match_client/RailsChains.h"
#include "match_client/Selection.h"
#include "model/state/TileSet.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "rules/combat/RangeAttackReasonBlock.h"
#include "rules/combat/RangeAttackRules.h"
#include "rules/combat/WildSwingAbility.h"

namespace Torvane::MatchClient {

using CommonsEntity::CoreGame::City;
using CommonsEntity::CoreGame::PlayersCitiesManagment;
using CommonsEntity::CoreGame::Tile;
using CommonsEntity::CoreGame::TileSet;
using CommonsEntity::CoreGame::UnitExt;

void GAPPhaseController::OnStartGame() {
  subs_.Add(corePlay.State, [this](auto&, const CorePlayState& state, const CorePlayState&) {
    if (state == CorePlayState::GapPhase) SchedulePass();
  });
  subs_.Add(corePlay.UnitEvents, [this](const UnitsEventType& type, const std::shared_ptr<Unit>&) {
    // The state check keeps an attack made in another phase from scheduling a pass.
    if ((type == UnitsEventType::RangeAttack || type == UnitsEventType::WildSwing) &&
        corePlay.State.Get() == CorePlayState::GapPhase) {
      SchedulePass();
    }
  });
}

void GAPPhaseController::SchedulePass() {
  // A match task: a quit cancels it with the match's others.
  corePlay.Tasks().ScheduleAfterSec([this] { SelectAvailableRangeUnitOrEndPhase(); }, delayBeforeSwitchNextUnit);
}

bool GAPPhaseController::IsUnitCanAttackInGap(const Unit& unit) const {
  RangeAttackReasonBlock reason{};
  // A unit refused a range attack still counts if it can wild swing and is not already taking part
  // in one. The reason is not read here.
  if (RangeAttackRules::IsUnitCanRangeAttack(*corePlay.GameState, unit, reason)) return true;
  return WildSwingAbility::IsUnitCanWildSwing(*corePlay.GameState, unit) && !unit.RoundData->IsTakingPartWildSwing;
}

std::int32_t GAPPhaseController::DistanceToCapital(const Unit& unit) const {
  const auto capital = PlayersCitiesManagment::GetCapitalCity(corePlay.UserPlayer());
  // Without a capital every unit gets 0, so all tie and the order of Units decides.
  if (!capital || capital == City::None()) return 0;
  return capital->Position.Distance(unit.Position);
}

std::shared_ptr<GAPPhaseController::Unit> GAPPhaseController::GetFirstAvailableUnitForGap() const {
  std::vector<std::pair<std::int32_t, std::shared_ptr<Unit>>> able;
  for (const auto& [id, unit] : corePlay.UserPlayer().Units) {
    if (IsUnitCanAttackInGap(*unit)) able.emplace_back(DistanceToCapital(*unit), unit);
  }
  if (able.empty()) return Unit::None();
  // Stable, so ties keep the order of Units: with distances 5, 2, 2 the first unit at 2 wins.
  std::stable_sort(able.begin(), able.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return able.front().second;
}

void GAPPhaseController::SelectAvailableRangeUnitOrEndPhase() {
  if (Log) {
    std::string text = "Gap Phase, SelectAvailableRangeUnitOrEndPhase\nGap Phase, enemy units positions:\n";
    for (const auto& [playerId, player] : corePlay.GameState->Players) {
      if (playerId == corePlay.PlayerId) continue;
      for (const auto& [id, unit] : player->Units) text += "units.Position = " + unit->Position.ToString() + "\n";
    }
    text += "Finish log units, draw gap\n";
    Log(text);
  }
  const auto unit = GetFirstAvailableUnitForGap();
  if (UnitExt::IsNull(unit)) {
    corePlay.Selection->DeSelectAll();
    // The state is read again a frame later, so a phase that ended meanwhile does not get its turn
    // finished from here.
    corePlay.RunNextFrame([this] {
      if (corePlay.State.Get() == CorePlayState::GapPhase) corePlay.RailsChains->FinishTurn();
    });
    return;
  }
  TileSet area = RangeAttackRules::GetAvailableAttackTiles(*corePlay.GameState, *unit);
  // The unit's own tile keeps it in the framed area, and keeps the area from being empty when
  // there are no attack tiles.
  area.Add(unit->Position);
  const Tile middle = area.GetMiddleTile(), low = area.GetMinTile(), high = area.GetMaxTile();
  // The camera may arrive after the unit is gone or the match has been quit or replaced, so the
  // callback holds no owning pointer and compares the match serial.
  const std::weak_ptr<Unit> weak = unit;
  auto arrived = [this, weak, serial = corePlay.MatchSerial()] {
    const auto u = weak.lock();
    // The holder's own set: the other selections stay and the selection block is not asked.
    if (u && serial == corePlay.MatchSerial() && corePlay.Playing.Get()) corePlay.Selection->SelectedUnit.Set(u);
  };
  const float spanX = static_cast<float>(std::abs(low.X - high.X));
  const float spanY = static_cast<float>(std::abs(low.Y - high.Y));
  corePlay.Camera().MoveToGap(middle, arrived, spanX, spanY);
}

}  // namespace Torvane::MatchClient
