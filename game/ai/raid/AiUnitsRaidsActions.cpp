/*
 * Sorts the bot's units into ships, aggressive and support units and hands each list to its own
 * behaviour, then offers the whole table for healing. The behaviours share one game state, player
 * and intent list, so a later one works on what the earlier ones left. On a skipped turn none of
 * them runs, healing included.
 */
#include "ai/raid/AiUnitsRaidsActions.h"

#include <string>

#include "ai/core/AiLogger.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/UnitExt.h"

namespace Torvane::CoreGameLogic::AILogic::UnitsActions {

using namespace CommonsEntity::CoreGame;
using Core::AiLogger;
using CoreGameEnums::UnitTypeEnum;

void AiUnitsRaidsActions::DoUnitsActions() {
  if (IsNeedSkipTurn()) {
    AiLogger::Log("Recruting unit", "Skip turn");
    return;
  }
  Units ships, aggressive, support;
  for (const auto& [id, unit] : player.Player->Units) {
    // A boat is not treated as a ship here: it falls through to the land lists and is judged by
    // the unit it carries.
    if (unit->RealAttribute->IsWaterUnit() && unit->UnitType != UnitTypeEnum::Boat) {
      ships.push_back(unit);
    } else {
      (IsAgressiveUnit(*unit) ? aggressive : support).push_back(unit);
    }
  }
  AiLogger::Log("UnitsAction", "Start aggressive units actions. Units count = " + std::to_string(aggressive.size()));
  aggressiveUnitBehaviour.Action(aggressive);
  AiLogger::Log("UnitsAction", "Start support units actions. Units count = " + std::to_string(support.size()));
  supportUnitBehaviour.Action(support);
  AiLogger::Log("UnitsAction", "Start water units actions. Units count = " + std::to_string(ships.size()));
  waterUnitsBehaviour.Action(ships);

  // Collected afresh from the player's table, so the list matches the table as it stands after the
  // three behaviours.
  Units all;
  for (const auto& [id, unit] : player.Player->Units) all.push_back(unit);
  healUnitBehaviour.DoHealIfNeed(all);
}

// The comparison is strict: with a setting of 3, turns 0 to 2 are skipped and turn 3 is played. A
// bot that is neither easy nor medium acts from the start.
bool AiUnitsRaidsActions::IsNeedSkipTurn() const {
  const auto difficulty = player.Player->BotData->BotComplexity;
  const auto turn = gameState.TurnInfo->TurnNumber;
  const auto& ai = *gameState.GameSettings->Core->AISettings;
  return (BotDifficultyExtension::IsEasyBot(difficulty) && turn < ai.DisableUnitMoveBeforTurnOnEasyModeRaids) ||
         (BotDifficultyExtension::IsMediumBot(difficulty) && turn < ai.DisableUnitMoveBeforTurnOnMediumModeRaids);
}

bool AiUnitsRaidsActions::IsAgressiveUnit(const Unit& unit) const {
  const auto type = unit.UnitType == UnitTypeEnum::Boat ? unit.OriginType : unit.UnitType;
  return CoreGameEnums::UnitTypeEnumExtension::IsAgressiveUnit(type, *gameState.GameSettings->Units,
                                                               *gameState.GameSettings->Core->AISettings, *player.Player);
}

}  // namespace Torvane::CoreGameLogic::AILogic::UnitsActions
