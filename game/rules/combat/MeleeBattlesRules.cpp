/*
 * Groups the map's units by tile and fights each crowded tile as a battle of its own. Within a
 * battle the strikes run from the highest number down to 0, and each strike goes through the same
 * steps: pick the attackers, deal the blows, credit the deaths, drop the dead. The battle's unit
 * list shrinks from strike to strike while the game state keeps its dead until the last strike is
 * over. Health is changed directly on the units shared with the game state, so the returned data
 * is a record for playback and not something still to be applied.
 */
#include "rules/combat/MeleeBattlesRules.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/TypePlayerEnum.h"
#include "model/queries/GameStateExtention.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/combat/StealCoinsPerKillAbilityRule.h"
#include "rules/combat/StrikeCountRules.h"
#include "rules/units/MoveUnitRules.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules::MeleeBattle {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;

std::vector<std::shared_ptr<MeleeBattlesRules::MeleeBattleData>> MeleeBattlesRules::CalculateAllMelee() {
  if (log != nullptr) log->StartEventBlock("[Handler:MeleeBattlesRules]Calculate MeleeBattle");
  auto battles = GetAllBattleOnMap();
  if (log != nullptr) log->AddEvent("Battles count = " + std::to_string(battles.size()));
  std::vector<std::shared_ptr<MeleeBattleData>> results;
  results.reserve(battles.size());
  // Passed by reference because the fight sets the strike counts and removes the dead in the
  // battle itself.
  for (auto& battle : battles) results.push_back(CalculateMeleeBattleOnTile(battle));
  return results;
}

std::vector<BattleEntity> MeleeBattlesRules::GetAllBattleOnMap() const {
  return GetAllCellBattles(GameStateExtention::GetAllUnits(gameState));
}

std::vector<BattleEntity> MeleeBattlesRules::GetAllCellBattles(const std::vector<std::shared_ptr<Unit>>& units) {
  std::vector<BattleEntity> groups;
  // Only looked up, never walked: the groups keep the order of the tiles' first occurrence.
  std::unordered_map<Tile, std::size_t> groupOfTile;
  for (const auto& unit : units) {
    // The size before insertion is the index a new group will get; for a known tile the stored
    // index stays. Units on tiles A, B, A get the indexes 0, 1, 0, and B's group is then dropped
    // for having one unit.
    const auto [it, added] = groupOfTile.try_emplace(unit->Position, groups.size());
    if (added) {
      groups.emplace_back();
      groups.back().Tile = unit->Position;
    }
    groups[it->second].Units.push_back(UnitInBattle{unit, 0});
  }
  // Erasing shifts the groups, so the indexes in groupOfTile no longer hold after this line.
  std::erase_if(groups, [](const BattleEntity& b) { return b.Units.size() < 2; });
  return groups;
}

std::shared_ptr<MeleeBattlesRules::MeleeBattleData> MeleeBattlesRules::CalculateMeleeBattleOnTile(
    BattleEntity& battle) {
  if (log != nullptr) log->AddEventWithIndent("Calculate battle in " + battle.Tile.ToString());
  auto data = std::make_shared<MeleeBattleData>();
  data->Position = battle.Tile;
  std::int32_t max = 0;
  StrikeCountRules(gameState).UpdateStrikesCount(battle, max, log);
  // Counting down lets units with more strikes begin alone. With counts 3 and 1, the first unit
  // hits at strikes 2 and 1, and both hit at strike 0. With a max of 0 nothing is fought.
  for (std::int32_t strike = max - 1; strike >= 0; --strike) {
    auto result = CalculateStrike(battle, strike);
    // A strike in which no damage was recorded is left out, so an index in Strikes need not equal
    // the strike number.
    if (!result->ReceivedDamages.empty()) data->Strikes.push_back(std::move(result));
  }
  // The strikes removed the dead from the battle only; here they leave the game state, before the
  // positions of the units on the tile are updated.
  GameStateExtention::ClearDeadUnits(gameState);
  MoveUnitRules::UpdateUnitsPositionInOldTile(gameState, battle.Tile);
  return data;
}

std::shared_ptr<MeleeBattlesRules::StrikeEntity> MeleeBattlesRules::CalculateStrike(BattleEntity& battle,
                                                                                    std::int32_t strike) {
  if (log != nullptr) log->AddEventWithIndent2("Strike " + std::to_string(strike + 1));
  auto result = std::make_shared<StrikeEntity>();
  // The list is fixed before the first blow, and an attacker's own health is not tested below, so
  // a unit brought down earlier in this strike still hits.
  const auto attackers = GetAttackerInStrike(battle, strike);
  const bool urbanTile = GameStateExtention::GetCityInTile(gameState, battle.Tile) != nullptr ||
                         GameStateExtention::GetBuildingTypeInTile(gameState, battle.Tile) == BuildingTypeEnum::Fort;
  for (const auto& attacker : attackers) {
    const Unit& a = *attacker.Unit;
    const auto others = GetListUnitsWithoutTargetUnit(attacker, battle.Units);
    if (log != nullptr) {
      log->AddEventWithIndent2("Attacker " + a.Id.ToString() + "; hp " + std::to_string(a.RealAttribute->Health) +
                               "; enemy count " + std::to_string(others.size()));
    }
    std::int32_t damage = static_cast<std::int32_t>(a.RealAttribute->MeleeDamage);
    const auto& ability = *a.RealAttribute->Ability;
    if (ability.IsUrbanAssault && urbanTile) damage *= ability.UrbanAssaultValue / 100 + 1;
    if (others.empty()) continue;
    result->AddAttacker(attacker.Unit);
    for (const auto& other : others) {
      Unit& target = *other.Unit;
      auto& health = target.RealAttribute->Health;
      // A target already brought down in this strike takes no further blow, so later attackers
      // record no damage on it.
      if (health < 1) {
        if (log != nullptr) {
          log->AddEventWithIndent3("Enemy " + target.Id.ToString() + " hp<0 = " + std::to_string(health));
        }
        continue;
      }
      // The record is capped at the health that was left, while the health itself may go negative:
      // damage 7 on health 5 records 5 and leaves -2.
      const std::int32_t recorded = std::min(damage, health);
      health -= damage;
      target.RoundData->IsTakingPartInMeleeBattle = true;
      a.RoundData->IsTakingPartInMeleeBattle = true;
      result->AddDamage(other.Unit, recorded);
      if (log != nullptr)
        log->AddEventWithIndent3("Enemy " + target.Id.ToString() + " new hp " + std::to_string(health));
    }
  }
  HandleDeadUnitsInStrike(battle);
  return result;
}

// Rewards come first because they find the dead in the battle's unit list, which ClearDead empties
// of them. The Die events therefore fire after the kills are credited.
void MeleeBattlesRules::HandleDeadUnitsInStrike(BattleEntity& battle) {
  AddRewardForKilledUnits(battle);
  battle.ClearDead(log);
}

void MeleeBattlesRules::AddRewardForKilledUnits(BattleEntity& battle) {
  if (log != nullptr) log->AddEvent("CheckDeathUnits for reward in tile " + battle.Tile.ToString());
  for (const auto& dead : battle.Units) {
    const Unit& x = *dead.Unit;
    if (x.RealAttribute->Health >= 1) continue;
    if (log != nullptr) log->AddEvent("Unit " + x.Id.ToString() + " is dead");
    const Player& victimOwner = *GameStateExtention::GetPlayer(gameState, x.PlayerId);
    // Credit goes by unit and not by who dealt the blow: a player with two other units on the tile
    // is credited twice for one death. The other unit's health is not tested, so two units that
    // kill each other both earn the credit.
    for (const auto& other : battle.Units) {
      if (other.Unit->Id == x.Id) continue;
      Player& credited = *GameStateExtention::GetPlayer(gameState, other.Unit->PlayerId);
      PlayerExtention::OnKilledEnemy(credited, x, gameState);
      if (Abilities::StealCoinsPerKillAbilityRule::Validate(*other.Unit)) {
        Abilities::StealCoinsPerKillAbilityRule::Apply(gameState, *other.Unit);
      }
      AddRewardForKilledCityBotUnits(credited, victimOwner, gameState);
    }
  }
}

std::vector<UnitInBattle> MeleeBattlesRules::GetAttackerInStrike(const BattleEntity& battle, std::int32_t strike) {
  std::vector<UnitInBattle> result;
  for (const auto& entry : battle.Units) {
    // Strictly greater, since strike numbers start at 0: a count of 2 takes part in strikes 1 and
    // 0.
    if (entry.StrikeCount > strike) result.push_back(entry);
  }
  return result;
}

std::vector<UnitInBattle> MeleeBattlesRules::GetListUnitsWithoutTargetUnit(const UnitInBattle& unit,
                                                                           const std::vector<UnitInBattle>& units) {
  std::vector<UnitInBattle> result;
  for (const auto& entry : units) {
    if (entry.Unit->Id != unit.Unit->Id) result.push_back(entry);
  }
  return result;
}

void MeleeBattlesRules::AddRewardForKilledCityBotUnits(Player& attacker, const Player& enemy, const GameState& gs) {
  // Units of other kinds of player bring no coins here; their deaths still count through
  // OnKilledEnemy.
  if (enemy.TypePlayer != TypePlayerEnum::CityBot) return;
  attacker.Coins.SetValue(attacker.Coins.GetValue() + gs.GameSettings->Core->CommandCoreParameters->CoinPerKillCityAi);
}

}  // namespace Torvane::CoreGameLogic::CoreRules::MeleeBattle
