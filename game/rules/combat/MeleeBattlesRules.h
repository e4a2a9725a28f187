#pragma once
// Melee, once per turn after the gap phase's shots: every tile on which more than one unit
// stands is a battle, fought in strikes. In a strike every unit with a strike left hits every
// other unit of the tile at once, so a unit killed in a strike still deals its blows; the dead
// leave after each strike and each death is credited to the other units of the tile. The client
// replays the same battles strike by strike, so nothing here depends on more than the state.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/results/MeleeBattleData.h"
#include "model/results/StrikeEntity.h"
#include "rules/combat/BattleEntity.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules::MeleeBattle {

class MeleeBattlesRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using Unit = CommonsEntity::CoreGame::Unit;
  using MeleeBattleData = CommonsEntity::MeleeBattle::MeleeBattleData;
  using StrikeEntity = CommonsEntity::MeleeBattle::StrikeEntity;

  // `calcLog` may be null: nothing is logged then.
  MeleeBattlesRules(GameState& gs, CalculateLog* calcLog) : gameState(gs), log(calcLog) {}

  GameState& gameState;
  CalculateLog* log;

  // Fights every battle of the map, found once before the first; one result per battle.
  std::vector<std::shared_ptr<MeleeBattleData>> CalculateAllMelee();
  // The battles of the map now, strike counts 0; changes nothing.
  std::vector<BattleEntity> GetAllBattleOnMap() const;
  std::shared_ptr<MeleeBattleData> CalculateMeleeBattleOnTile(BattleEntity& battle);
  // The units grouped by tile, groups in order of first occurrence; only groups of two or more.
  static std::vector<BattleEntity> GetAllCellBattles(const std::vector<std::shared_ptr<Unit>>& units);
  // Strike number `strike` (from 0) and then its dead.
  std::shared_ptr<StrikeEntity> CalculateStrike(BattleEntity& battle, std::int32_t strike);
  void HandleDeadUnitsInStrike(BattleEntity& battle);
  // Credits every dead unit of the battle to each other unit of it.
  void AddRewardForKilledUnits(BattleEntity& battle);
  // The battle's units with more strikes than the strike number, in battle order.
  static std::vector<UnitInBattle> GetAttackerInStrike(const BattleEntity& battle, std::int32_t strike);
  // The list without that unit (by id), order kept.
  static std::vector<UnitInBattle> GetListUnitsWithoutTargetUnit(const UnitInBattle& unit,
                                                                 const std::vector<UnitInBattle>& units);
  // The coins for killing a unit of the city bot.
  static void AddRewardForKilledCityBotUnits(Player& attacker, const Player& enemy, const GameState& gs);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::MeleeBattle
