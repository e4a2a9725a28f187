/*
 * Records match events on the statistics of the player who caused them, and decides when a loss
 * puts the other player out. Captures and kills first append their record, then read the end
 * conditions of the match kind from the state, and may call Eliminate, which writes to the
 * managers of both players. The kill list also feeds a lookup index that HasKilled extends on
 * demand, so appending a kill costs no index work.
 */
#include "model/state/player/PlayerStatisticsManager.h"

#include <algorithm>
#include <stdexcept>

#include "data_keepers/CheckedBuild.h"
#include "data_keepers/serialize/CopyBlock.h"
#include "model/settings/CoreGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"

namespace Torvane::CommonsEntity::CoreGame {

namespace {
// The end conditions of the state's match kind; a kind missing from the rules, or left null by
// a stream, fails with the table's key-not-found error.
const EndGameRulesEntity& EndRules(const GameState& state) {
  const char* const missing = "The given key was not present in the dictionary.";
  // Null links and a missing key end in the same exception type, so callers have one failure to
  // handle. The returned reference points into the state's settings and must not outlive them.
  if (!state.GameSettings || !state.GameSettings->Core || !state.GameInfo) throw std::out_of_range(missing);
  const auto& rules = state.GameSettings->Core->GameRules;
  if (!rules) throw std::out_of_range(missing);
  const auto& entry = rules->At(state.GameInfo->TypeGame);
  if (!entry || !entry->EndGameRules) throw std::out_of_range(missing);
  return *entry->EndGameRules;
}
std::int32_t RatingOf(const Player& p) { return p.PlayerStartData ? p.PlayerStartData->EloRating : 0; }
// Known at compile time, so the full scan in HasKilled runs in checked builds only.
constexpr bool kCheckKillIndex = Common::kCheckedBuild;
}  // namespace

bool PlayerStatisticsManager::HasKilled(const Common::Guid& unitId) {
  // The size test comes first because it makes killedIndexed_ - 1 a valid place in the list.
  // Address and id are both compared: a new record may be allocated at the address of a freed one,
  // and an equal address alone would then hide a replaced list.
  if (killedIndexed_ > KilledUnits.size() ||
      (killedIndexed_ > 0 && (KilledUnits[killedIndexed_ - 1].get() != killedLast_ ||
                              KilledUnits[killedIndexed_ - 1]->IdUnit != killedLastId_))) {
    killedIds_.clear();
    killedIndexed_ = 0;
  }
  // Only the tail is read: with 3 records indexed and 5 in the list, places 3 and 4 are added. The
  // records must not be null.
  for (; killedIndexed_ < KilledUnits.size(); ++killedIndexed_) {
    killedLast_ = KilledUnits[killedIndexed_].get();
    killedLastId_ = killedLast_->IdUnit;
    killedIds_.insert(killedLastId_);
  }
  const bool found = killedIds_.contains(unitId);
  if constexpr (kCheckKillIndex) {
    const bool listed = std::any_of(KilledUnits.begin(), KilledUnits.end(),
                                    [&](const auto& kill) { return kill->IdUnit == unitId; });
    if (found != listed) throw std::logic_error("the index of killed units is out of step with KilledUnits");
  }
  return found;
}

std::shared_ptr<PlayerStatisticsManager> PlayerStatisticsManager::PrivateCopy(const PlayerStatisticsManager& from,
                                                                              Common::IO::Serialize::CopyContext& c) {
  // Room for the manager, each kill record and their control blocks.
  const std::size_t bytes = sizeof(PlayerStatisticsManager) + 64 + from.KilledUnits.size() * (sizeof(KilledUnitStatistic) + 32);
  // The size counts the objects themselves; buffers that their vectors allocate are not part of
  // it.
  return Common::IO::Serialize::CopyInBlock<PlayerStatisticsManager, KilledUnitStatistic>(from, c, bytes);
}

void PlayerStatisticsManager::Eliminate(Player& owner, const Player& by) {
  // One event can meet two end conditions, e.g. when the captured capital is also the last city,
  // and Eliminate then runs twice. The search keeps the owner listed once, and the second write of
  // the rating repeats the same value.
  if (std::find(EliminationPlayers.begin(), EliminationPlayers.end(), owner.Id) == EliminationPlayers.end()) {
    EliminationPlayers.push_back(owner.Id);
  }
  owner.StatisticsManager->EleminatedByPlayerWithRating = RatingOf(by);
}

void PlayerStatisticsManager::OnCaptureCity(Player& owner, const City& city, const GameState& state,
                                            const Player& attacker) {
  ListLevelCapturedCities.push_back(city.Level.Get());
  const EndGameRulesEntity& rules = EndRules(state);
  if (rules.IsLostCapital && city.Id() == owner.IdCapitalCity) Eliminate(owner, attacker);
  if (!rules.IsLostAllCities) return;
  // Looks for a city other than the captured one instead of testing the count, so the answer is
  // the same before and after the city leaves owner.Cities: {A} and {} both mean that A was the
  // last, {A, B} does not.
  bool onlyThis = true;
  for (const auto& [id, c] : owner.Cities) {
    if (id != city.Id()) {
      onlyThis = false;
      break;
    }
  }
  if (onlyThis) Eliminate(owner, attacker);
}

void PlayerStatisticsManager::OnDestroyCity(const Player&, const City& city, const GameState&) {
  ListLevelsDestroyedCities.push_back(city.Level.Get());
}

void PlayerStatisticsManager::OnCreateUnit(const Unit& unit) {
  // A unit without RealAttribute is not counted.
  if (unit.RealAttribute && unit.RealAttribute->UnitGroup == CoreGameEnums::UnitGroupEnum::Champions) {
    ++CreatedChampions;
  }
}

void PlayerStatisticsManager::OnKilledUnit(const Unit& unit, Player& owner, const GameState& state,
                                           const Player& killer) {
  // Copies the ids and the type, so the record stays valid after the unit is gone.
  auto kill = std::make_shared<KilledUnitStatistic>();
  kill->IdPlayer = unit.PlayerId;
  kill->IdUnit = unit.Id;
  kill->TypeUnit = unit.UnitType;
  KilledUnits.push_back(std::move(kill));
  const EndGameRulesEntity& rules = EndRules(state);
  if (rules.IsLostLeader && unit.Id == owner.IdLeaderUnit) Eliminate(owner, killer);
  if (!rules.IsLostAllUnits) return;
  // The same test as for cities: the killed unit may still be in owner.Units or already be
  // removed.
  bool onlyThis = true;
  for (const auto& [id, u] : owner.Units) {
    if (id != unit.Id) {
      onlyThis = false;
      break;
    }
  }
  if (onlyThis) Eliminate(owner, killer);
}

void PlayerStatisticsManager::OnDestroyBuilding(const Building& building) {
  // One entry per building, so two destroyed buildings of one type give two equal entries.
  ListTypeDestroyedBuilding.push_back(building.TypeBuilding);
}

void PlayerStatisticsManager::OnLostBuilding(const Building& building) {
  ListTypeLostBuilding.push_back(building.TypeBuilding);
}

}  // namespace Torvane::CommonsEntity::CoreGame
