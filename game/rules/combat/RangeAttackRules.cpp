/*
 * Decides whether and where a unit may shoot, carries out the shot, and forecasts its damage. The
 * checks gather the enemy-held tiles of the firing ring, filter them by what the owner sees and
 * compare the shots taken this round with the unit's limit. Attack repeats none of these checks,
 * so Validate has to pass first; it then goes from area to tile to unit, lowering health and
 * paying for kills on the way, and raises the shot count that the next check reads. The forecast
 * shares the damage and defence formulas with the real shot but changes nothing, so a change to a
 * formula reaches both.
 */
#include "rules/combat/RangeAttackRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include "app_base/TextForm.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/TypePlayerEnum.h"
#include "model/queries/GameStateExtention.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "rules/combat/StealCoinsPerKillAbilityRule.h"
#include "rules/geometry/AroundTilesRules.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules::RangeAttack {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using CommonsEntity::CoreGame::Enums::DamagePatternEnum;
using Torvane::Core::ToText;

namespace {

// Callers build the text before the null test here, so it must be valid to build even when there
// is no log.
void Line(CalculateLog* log, std::int32_t indent, const std::string& text) {
  if (log != nullptr) log->AddEventWithCountIndent(indent, text);
}

const CommonsEntity::GameSettings::Core::DefenceAttributesEntity& Defences(const GameState& gameState) {
  return *gameState.GameSettings->Core->CommandCoreParameters->DefenceAttributes;
}

// Only forts in the owner's own cities count, so a unit on another player's fort gets no cover
// from it. The siege bonus differs: it asks only what stands on the tile.
bool HasOwnFortOnTile(const Player& owner, const Tile& tile) {
  for (const auto& [id, city] : owner.Cities) {
    for (const auto& [buildingId, building] : city->Buildings) {
      if (building->TypeBuilding == BuildingTypeEnum::Fort && building->Position == tile) return true;
    }
  }
  return false;
}

// From the players' indexes of units by tile: with `stopOnTile`, whether a unit of another player
// stands on the unit's tile (the question of GameStateExtention::IsUnitOnMeleeBattle), and then
// nothing more (a unit in a melee does not shoot); when `held` is given, the map tiles of the
// unit's firing ring that the other players' units hold, column by column, each as often as
// units stand there.
bool EnemiesOfShooter(const GameState& gameState, const Unit& unit, std::vector<Tile>* held, bool stopOnTile) {
  for (const auto& [id, player] : gameState.Players) {
    // Without stopOnTile the melee question is skipped, which lets GetAvailableAttackTiles list
    // targets even for a unit that shares its tile with an enemy.
    if (!stopOnTile) break;
    if (player->Id == unit.PlayerId) continue;
    if (player->UnitIndex.Find(player->Units, unit.Position, [](const auto&) { return true; })) return true;
  }
  // A shooter without a damage pattern passes null: it needs the melee answer but has no use for
  // the ring.
  if (held == nullptr) return false;
  const auto& range = *unit.RealAttribute->ManualRangedDistance;
  const auto& map = *gameState.Map;
  const Tile& at = unit.Position;
  // The square around the unit is cut to the map, both ends included. At X 1 with Max 3 on a map
  // 10 wide, x0 is 0 and x1 is 4, so the width handed on is 5.
  const std::int32_t x0 = std::max(0, at.X - range.Max), y0 = std::max(0, at.Y - range.Max);
  const std::int32_t x1 = std::min(map.Width - 1, at.X + range.Max), y1 = std::min(map.Height - 1, at.Y + range.Max);
  for (const auto& [id, player] : gameState.Players) {
    if (player->Id == unit.PlayerId) continue;
    player->UnitIndex.ForEachIn(player->Units, x0, y0, x1 - x0 + 1, y1 - y0 + 1, [&](const Tile& tile, const auto&) {
      // Distance is the larger of the two offsets, so a diagonal step counts as 1. The square
      // already limits it to Max, which leaves only Min to test: with Min 2, offset (2,1) is kept
      // and (1,1) is dropped.
      if (std::max(std::abs(tile.X - at.X), std::abs(tile.Y - at.Y)) >= range.Min) held->push_back(tile);
    });
  }
  return false;
}

// The target tiles from the held tiles of the walk: sorted into ring order (column by column,
// each from the top), each once, those the owner sees.
TileSet AttackTilesFromHeld(const GameState& gameState, const Unit& unit, std::vector<Tile> held) {
  const Player& owner = *GameStateExtention::GetPlayer(gameState, unit.PlayerId);
  // Sorting also serves the next line, because std::unique removes only neighbouring duplicates:
  // (3,1), (2,5), (3,1) becomes (2,5), (3,1).
  std::sort(held.begin(), held.end(), [](const Tile& a, const Tile& b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
  held.erase(std::unique(held.begin(), held.end()), held.end());
  // Sight belongs to the whole player and not to the shooter alone. A unit whose only enemies in
  // range stand on unseen tiles ends up with no target.
  std::erase_if(held, [&](const Tile& tile) { return !owner.VisibleTerritory.Contains(tile); });
  return TileSet::FromList(held);
}

// A unit with the pattern None has no target tiles, whatever its range and damage.
bool HasDamagePattern(const Unit& unit) { return unit.RealAttribute->Ability->DamagePattern != DamagePatternEnum::None; }

}  // namespace

// The ring's enemy-held tiles are found from the players' indexes of units by tile.
TileSet RangeAttackRules::GetAvailableAttackTiles(const GameState& gameState, const Unit& unit) {
  if (!HasDamagePattern(unit)) return TileSet();
  std::vector<Tile> held;
  // The result is of no interest: with stopOnTile false the call returns false in every case and
  // only fills the list.
  EnemiesOfShooter(gameState, unit, &held, false);
  return AttackTilesFromHeld(gameState, unit, std::move(held));
}

// The abilities are taken from the settings at the owner's unit levels and not from the unit's
// RealAttribute. Barrage is tested first and keeps its full count after a move, while rapid fire
// falls back to one shot once the unit has moved. With CountRangeAttack 3, a moved barrage unit
// has 3 shots and a moved rapid-fire unit has 1.
std::int32_t RangeAttackRules::GetMaxRangeAttackCount(const GameState& gameState, const Unit& unit) {
  const Player& owner = *GameStateExtention::GetPlayer(gameState, unit.PlayerId);
  const auto attribute =
      gameState.GameSettings->Units->GetUnitAttribute(unit.UnitType, *owner.PlayerStartData->UnitsLevels);
  const auto& ability = *attribute->Ability;
  if (ability.IsBarrage) return ability.CountRangeAttack;
  if (!ability.IsRapidFire) return 1;
  return unit.RoundData->IsMoved ? 1 : ability.CountRangeAttack;
}

bool RangeAttackRules::IsUnitCanRangeAttack(const GameState& gameState, const Unit& unit,
                                            RangeAttackReasonBlock& reason) {
  return IsUnitCanRangeAttack(gameState, unit, reason, nullptr);
}

// The tiles are written only if the checks get as far as looking for targets; an earlier failure
// leaves the caller's set untouched.
bool RangeAttackRules::IsUnitCanRangeAttack(const GameState& gameState, const Unit& unit, RangeAttackReasonBlock& reason,
                                            TileSet& attackTiles) {
  return IsUnitCanRangeAttack(gameState, unit, reason, &attackTiles);
}

// The first failing test names the reason, so reordering the branches changes what the player is
// told. The order also carries data: the melee test fills the list of held tiles that the target
// test uses up.
bool RangeAttackRules::IsUnitCanRangeAttack(const GameState& gameState, const Unit& unit, RangeAttackReasonBlock& reason,
                                            TileSet* attackTiles) {
  // The melee test and the target tiles come from one look at the players' indexes around the
  // unit; nothing changes between the two.
  const bool pattern = HasDamagePattern(unit);
  std::vector<Tile> held;
  // Works once only, as it moves the held tiles away, and only after EnemiesOfShooter has filled
  // them; called earlier it would find no target.
  const auto tilesAreNone = [&] {
    TileSet tiles = pattern ? AttackTilesFromHeld(gameState, unit, std::move(held)) : TileSet();
    const bool none = tiles.Count() == 0;
    // Handed over before the IsBorn test, so a unit born this turn fails the check while the
    // caller still receives its tiles.
    if (attackTiles != nullptr) *attackTiles = std::move(tiles);
    return none;
  };
  const auto& real = *unit.RealAttribute;
  const auto& round = *unit.RoundData;
  // Written as a negated comparison so that a damage that is not a number is refused too.
  if (!(real.ManualRangedDamage > 0.0f)) {
    reason = RangeAttackReasonBlock::NotRangeUnit;
  } else if (real.Ability->IsMoveOrFire && round.IsMoved) {
    reason = RangeAttackReasonBlock::MoveOrFireAbility;
  } else if (EnemiesOfShooter(gameState, unit, pattern ? &held : nullptr, true)) {
    reason = RangeAttackReasonBlock::UnitInMeleeBattle;
  } else if (round.IsCaptureCity) {
    reason = RangeAttackReasonBlock::UnitIsCaptureCity;
  } else if (round.RangeAttackCount >= GetMaxRangeAttackCount(gameState, unit)) {
    // The count is the number of shots already taken: with a limit of 1, a count of 0 passes and a
    // count of 1 is refused.
    reason = RangeAttackReasonBlock::MaxRangeAttackCount;
  } else if (tilesAreNone()) {
    reason = RangeAttackReasonBlock::NoAvailableAttackTiles;
  } else if (round.IsBorn) {
    reason = RangeAttackReasonBlock::IsBornAtTurn;
  } else {
    reason = RangeAttackReasonBlock::Ok;
    return true;
  }
  return false;
}

// The player must exist, as the lookup result is used without a test. A unit id the player does
// not own is an ordinary refusal, and the target tile is looked at only after the unit itself may
// shoot.
bool RangeAttackRules::Validate(const GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                                const Tile& targetTile, RangeAttackReasonBlock& reason) {
  std::shared_ptr<Unit> unit;
  if (!GameStateExtention::GetPlayer(gameState, playerId)->Units.TryGetValue(unitId, unit)) {
    reason = RangeAttackReasonBlock::DeadAttackerUnit;
    return false;
  }
  // The target tiles are found once: the checks leave them when they pass.
  TileSet attackTiles;
  if (!IsUnitCanRangeAttack(gameState, *unit, reason, &attackTiles)) return false;
  if (!attackTiles.Contains(targetTile)) {
    reason = RangeAttackReasonBlock::NoAvailableTile;
    return false;
  }
  reason = RangeAttackReasonBlock::Ok;
  return true;
}

// Player and unit are taken as present and the target as allowed. Units brought down stay in the
// game state with health below 1; nothing here removes them.
RangeAttackDetail RangeAttackRules::Attack(GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                                           const Tile& targetTile, CalculateLog* log) {
  RangeAttackDetail detail;
  detail.PlayerId = playerId;
  detail.UnitId = unitId;
  if (log != nullptr) {
    log->AddEvent("Range attack (handler intent), player " + playerId.ToString() + ", unit " + unitId.ToString() +
                  ", tile " + targetTile.ToString());
  }
  Unit& attacker = *GameStateExtention::GetPlayer(gameState, playerId)->Units.Get(unitId);
  detail.AttakerPositon = attacker.Position;
  detail.TargetTile = targetTile;
  detail.UnitType = attacker.UnitType;
  detail.AffectedTiles = AroundTilesRules::GetAreaTiles(gameState, attacker.Position, targetTile,
                                                        attacker.RealAttribute->Ability->DamagePattern);
  // Worked out once from the aimed tile, so the siege bonus won or missed there holds for every
  // tile of the area.
  const std::int32_t damage = GetDamageWithAbilities(gameState, attacker, targetTile);
  for (const Tile& tile : detail.AffectedTiles) {
    auto hits = AttackTile(gameState, attacker, tile, damage, log);
    for (auto& hit : hits) detail.AddDamages(std::move(hit));
  }
  // One shot counts once, however many tiles it covers and even if it hit nobody.
  ++attacker.RoundData->RangeAttackCount;
  return detail;
}

std::vector<std::shared_ptr<RangeAttackRules::RangeDamage>> RangeAttackRules::AttackTile(
    GameState& gameState, const Unit& attacker, const Tile& tile, std::int32_t damage, CalculateLog* log) {
  // The tile's units are looked up before the first hit; the other overload takes a list the
  // caller already has.
  return AttackTile(gameState, attacker, tile, GameStateExtention::GetUnitsInTile(gameState, tile), damage, log);
}

std::vector<std::shared_ptr<RangeAttackRules::RangeDamage>> RangeAttackRules::AttackTile(
    GameState& gameState, const Unit& attacker, const Tile& tile, const std::vector<std::shared_ptr<Unit>>& unitsOnTile,
    std::int32_t damage, CalculateLog* log) {
  Line(log, 1,
       "Range attack player " + attacker.PlayerId.ToString() + ", unit " + attacker.Id.ToString() + ", tile " +
           tile.ToString());
  std::vector<std::shared_ptr<RangeDamage>> hits;
  // Each unit takes the full damage less its own defence; the damage is not shared out among those
  // on the tile.
  for (const auto& target : unitsOnTile) {
    if (IsCanAttackUnit(gameState, attacker, *target, log))
      hits.push_back(AttackUnit(gameState, attacker, *target, log, damage));
  }
  return hits;
}

// The shooter never hits itself, even when its own tile lies in the area. Other units of its
// player are hit unless it has AvoidFriendlyFire.
bool RangeAttackRules::IsCanAttackUnit(const GameState&, const Unit& attacker, const Unit& target, CalculateLog* log) {
  Line(log, 2, "IsCanAttackUnit unit " + target.Id.ToString());
  // A unit already brought below 1 health in this phase is not hit again, so its death is
  // credited (and paid) once.
  const bool result = target.Id != attacker.Id && target.RealAttribute->Health >= 1 &&
                      !(attacker.RealAttribute->Ability->AvoidFriendlyFire && target.PlayerId == attacker.PlayerId);
  Line(log, 3, std::string("IsCanAttackUnit ") + (result ? "True" : "False"));
  return result;
}

std::shared_ptr<RangeAttackRules::RangeDamage> RangeAttackRules::AttackUnit(GameState& gameState, const Unit& attacker,
                                                                            Unit& target, CalculateLog* log,
                                                                            std::int32_t baseDamage) {
  auto& health = target.RealAttribute->Health;
  Line(log, 2, "Range attack to unit " + target.Id.ToString());
  Line(log, 3,
       "Target unit, current HP " + std::to_string(health) + ", unit is dead - " + (health < 1 ? "True" : "False"));
  // The share depends on the target and its tile, not on its health, so each unit in the area gets
  // its own cover. Base damage 10 with a share of 0.25 blocks 2 and deals 8.
  const float share = GetDefencePercentUnit(target, gameState, log);
  const std::int32_t defence = GetDefence(share, baseDamage);
  const std::int32_t dealt = baseDamage - defence;
  health -= dealt;
  Line(log, 4,
       "Result attack: target damage " + std::to_string(baseDamage) + ", defencePercent " + ToText(share) +
           ", defence " + std::to_string(defence) + ", result damage " + std::to_string(dealt) + ", result hp " +
           std::to_string(health));
  // Set for every unit shot at, even if its defence blocked all the damage.
  target.RoundData->IsTakingPartInRangedBattle = true;
  target.RoundData->IsTakingDamageInRangedBattle = true;
  attacker.RoundData->IsTakingPartInRangedBattle = true;
  // IsCanAttackUnit lets through only targets with at least 1 health, so this branch runs on the
  // hit that kills and pays for it once.
  if (health < 1) {
    Player& attackerPlayer = *GameStateExtention::GetPlayer(gameState, attacker.PlayerId);
    PlayerExtention::OnKilledEnemy(attackerPlayer, target, gameState);
    AddRewardForKilledUnits(attackerPlayer, attacker, *GameStateExtention::GetPlayer(gameState, target.PlayerId),
                            gameState);
    Line(log, 5, "Unit dead");
  } else {
    Line(log, 5, "Unit live before danger");
  }
  // The damage is reported in full and not capped at the remaining health, unlike in melee: 8
  // dealt to a unit with 5 health is reported as 8 and leaves -3.
  return std::make_shared<RangeDamage>(target.PlayerId, target.Id, dealt, attacker.UnitType);
}

std::int32_t RangeAttackRules::GetDamageWithAbilities(const GameState& gameState, const Unit& unit,
                                                      const Tile& targetTile) {
  const auto& real = *unit.RealAttribute;
  const auto damage = static_cast<std::int32_t>(real.ManualRangedDamage);
  // The aimed tile must hold a city or a fort, and the owner of either is not asked about.
  if (real.Ability->IsSiege &&
      (GameStateExtention::GetCityInTile(gameState, targetTile) != nullptr ||
       GameStateExtention::GetBuildingTypeInTile(gameState, targetTile) == BuildingTypeEnum::Fort)) {
    // The bonus is a percentage with its fraction cut off: damage 5 with SiegeValue 50 gives 2.5,
    // so 2 is added and the result is 7.
    const float bonus = static_cast<float>(real.Ability->SiegeValue) / 100.0f * static_cast<float>(damage);
    return damage + static_cast<std::int32_t>(bonus);
  }
  return damage;
}

// The first cover that applies wins and shares are never added up: dodge, forest, own fort, own
// city with walls, own city, none. A dodging unit in a forest therefore gets DodgeVal even where
// the forest's share is higher.
float RangeAttackRules::GetDefencePercentUnit(const Unit& target, const GameState& gameState, CalculateLog* log) {
  Line(log, 4, "Get defence percent");
  const auto& ability = *target.RealAttribute->Ability;
  const auto& defences = Defences(gameState);
  if (ability.IsDodge) {
    Line(log, 5, "IsDodge defence - " + ToText(ability.DodgeVal));
    return ability.DodgeVal;
  }
  if (GameStateExtention::IsCellHaveEnvResourceType(gameState, target.Position,
                                                    CommonsEntity::Map::EnviromentResourceTypeEnum::Forest)) {
    Line(log, 5, "Forest in tile - " + ToText(defences.Forest->Ranged));
    return defences.Forest->Ranged;
  }
  const Player& owner = *GameStateExtention::GetPlayer(gameState, target.PlayerId);
  if (HasOwnFortOnTile(owner, target.Position)) {
    Line(log, 5, "Fort defence - " + ToText(defences.Fort->Ranged));
    return defences.Fort->Ranged;
  }
  // Only a city of the target's owner protects it; a raider standing in a foreign city finds none
  // here and goes on to no defence.
  const auto city = GameStateExtention::GetPlayerCityInTile(owner, target.Position);
  if (!CityExtension::IsNull(city)) {
    if (city->HasWalls.Get()) {
      Line(log, 5, "City wall defence - " + ToText(defences.WallCity->Ranged));
      return defences.WallCity->Ranged;
    }
    Line(log, 5, "City defence - " + ToText(defences.City->Ranged));
    return defences.City->Ranged;
  }
  Line(log, 5, "No defence");
  return 0.0f;
}

// Rounds to the nearest whole number, with halves going to the even one in the default rounding
// mode: a share of 0.5 blocks 2 of 5 (from 2.5) and 4 of 7 (from 3.5). The blocked part is what
// gets rounded, and the damage dealt is the remainder.
std::int32_t RangeAttackRules::GetDefence(float share, std::int32_t baseDamage) {
  const float blocked = share * static_cast<float>(baseDamage);
  return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(blocked)));
}

RangeDamagesDetail RangeAttackRules::GetRangeAttackDetails(const GameState& gameState, const Unit& unit,
                                                           const Tile& targetTile) {
  RangeDamagesDetail detail;
  const TileSet area =
      AroundTilesRules::GetAreaTiles(gameState, unit.Position, targetTile, unit.RealAttribute->Ability->DamagePattern);
  for (const Tile& tile : area) {
    for (const auto& target : GameStateExtention::GetUnitsInTile(gameState, tile)) {
      // The forecast lists other players' units only, although the shot itself can also hit the
      // player's own when AvoidFriendlyFire is off.
      if (target->PlayerId == unit.PlayerId) continue;
      const std::int32_t base = GetDamageWithAbilities(gameState, unit, targetTile);
      const float share = GetDefencePercentUnit(*target, gameState, nullptr);
      const std::int32_t defence = GetDefence(share, base);
      // The share is passed as a whole percentage, 0.25 as 25, and the last argument is true for
      // tiles of the area other than the aimed one.
      detail.AddDamages(base, base - defence, static_cast<std::int32_t>(share * 100.0f), tile, !(tile == targetTile));
    }
  }
  return detail;
}

// The two rewards are independent and can both be paid for one kill: the first depends on the
// shooter's ability, the second on the kind of player that lost the unit.
void RangeAttackRules::AddRewardForKilledUnits(Player& attackerPlayer, const Unit& attacker, const Player& victimPlayer,
                                               GameState& gameState) {
  if (Abilities::StealCoinsPerKillAbilityRule::Validate(attacker)) {
    Abilities::StealCoinsPerKillAbilityRule::Apply(gameState, attacker);
  }
  if (victimPlayer.TypePlayer == TypePlayerEnum::CityBot) {
    // The coins are read only now, after the ability has run, so a change it made to them is kept.
    attackerPlayer.Coins.SetValue(attackerPlayer.Coins.GetValue() +
                                  gameState.GameSettings->Core->CommandCoreParameters->CoinPerKillCityAi);
  }
}

}  // namespace Torvane::CoreGameLogic::CoreRules::RangeAttack
