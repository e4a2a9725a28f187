/*
 * Sorts a bot's units into groups and lets each group's behaviour plan. TakeUnits pulls one group
 * after another out of a shared candidate list, so the order of the questions decides where a unit
 * that fits several groups ends up, and whoever is left over is a support unit. Apart from the
 * scripts, no behaviour acts until the grouping is done. At the end the player's whole set of
 * units goes to the heal step.
 */
#include "ai/units/AiUnitsActions.h"

#include <string>

#include "ai/core/AiLogger.h"
#include "ai/units/DefenceBehaviour.h"
#include "ai/utils/TileOccupancy.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/unit/UnitExt.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

using namespace CommonsEntity::CoreGame;
using Core::AiLogger;
using CoreGameEnums::UnitTypeEnum;

namespace {

// Moves the units passing `test` from `from` to the answer, keeping the order of both.
template <class Test>
UnitBehaviour::Units TakeUnits(UnitBehaviour::Units& from, Test&& test) {
  UnitBehaviour::Units taken, kept;
  // The test reads the unit before its pointer is moved; from then holds emptied pointers until
  // kept replaces it.
  for (auto& unit : from) (test(*unit) ? taken : kept).push_back(std::move(unit));
  from = std::move(kept);
  return taken;
}

void LogCount(const char* text, std::size_t count) { AiLogger::Log("UnitsAction", text + std::to_string(count)); }

}  // namespace

void AiUnitsActions::DoUnitsActions() {
  Units candidates;
  for (const auto& [id, unit] : player.Player->Units) candidates.push_back(unit);

  // Scripted units play their script, easy and medium bots' first turns included.
  const auto scripted = TakeUnits(candidates, [](const Unit& u) { return u.DefinedBehaviour->IsSetBehaviour(); });
  predefinedBehaviour.Action(scripted);
  // Checked after the scripts have been played, and the return leaves out healing as well.
  if (IsNeedSkipTurn()) {
    AiLogger::Log("Recruting unit", "Skip turn");
    return;
  }
  // Nothing moves while the units are sorted into their groups: one list of the other players'
  // queued moves serves every question.
  const Utils::QueuedMoves queued(gameState, player.Id());
  const auto defenders = TakeUnits(
      candidates, [&](const Unit& u) { return DefenceBehaviour::IsUnitDefenceCity(u, gameState, *occupied, queued); });
  LogCount("Selected defence cities units . Units count = ", defenders.size());
  const auto ships = TakeUnits(candidates, [](const Unit& u) {
    // A boat stays among the candidates, where IsAgressiveUnit judges it by the type it carries.
    return u.RealAttribute->IsWaterUnit() && u.UnitType != UnitTypeEnum::Boat;
  });
  // Resting units get no behaviour call; taking them out is what keeps them from being sent off
  // before the heal step.
  const auto resting = TakeUnits(candidates, [&](const Unit& u) {
    return DefenceBehaviour::IsUseDefenceBehaviourForUnit(u, player, gameState, *occupied);
  });
  LogCount("Start defence units actions. Units count = ", resting.size());
  auto aggressive = TakeUnits(candidates, [&](const Unit& u) { return IsAgressiveUnit(u); });
  LogCount("Start aggressive units actions. Units count = ", aggressive.size());
  aggressiveUnitBehaviour.Action(aggressive);
  LogCount("Start support units actions. Units count = ", candidates.size());
  supportUnitBehaviour.Action(candidates);
  LogCount("Start water units actions. Units count = ", ships.size());
  waterUnitsBehaviour.Action(ships);

  // candidates has lost its groups by now, so the list is read afresh from the player.
  Units all;
  for (const auto& [id, unit] : player.Player->Units) all.push_back(unit);
  healUnitBehaviour.DoHealIfNeed(all);
}

bool AiUnitsActions::IsNeedSkipTurn() const {
  const auto difficulty = player.Player->BotData->BotComplexity;
  const auto turn = gameState.TurnInfo->TurnNumber;
  const auto& ai = *gameState.GameSettings->Core->AISettings;
  // The limit itself is the first turn with orders: with a limit of 5, turn 4 is skipped and turn
  // 5 is not.
  return (BotDifficultyExtension::IsEasyBot(difficulty) && turn < ai.DisableUnitMoveBeforTurnOnEasyMode) ||
         (BotDifficultyExtension::IsMediumBot(difficulty) && turn < ai.DisableUnitMoveBeforTurnOnMediumMode);
}

bool AiUnitsActions::IsAgressiveUnit(const Unit& unit) const {
  const auto type = unit.UnitType == UnitTypeEnum::Boat ? unit.OriginType : unit.UnitType;
  return CoreGameEnums::UnitTypeEnumExtension::IsAgressiveUnit(type, *gameState.GameSettings->Units,
                                                *gameState.GameSettings->Core->AISettings, *player.Player);
}

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
