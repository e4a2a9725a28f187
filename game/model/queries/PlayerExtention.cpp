/*
 * Each lookup walks the player's own containers in stored order and keeps no cache, so an answer
 * reflects the player at the moment of the call. Two functions write to the player:
 * DeleteAllDeadUnits takes units out, and OnKilledEnemy books a kill in the player's statistics
 * and advances its summon counter. GetScores later reads that same statistics object, together
 * with the cities, technologies and explored tiles, and fills a new sheet without changing the
 * player. Prices and thresholds come from the match settings, reached through CoreOf, and the
 * score sums go through the wrapping 32-bit helpers.
 */
#include "model/queries/PlayerExtention.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/enums/UnitGroupEnum.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/end_game/PlayerScores.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/StartProperties.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CommonsEntity::CoreGame {

namespace {

// 32-bit signed arithmetic that wraps like the rest of the rules' figures.
std::int32_t Add32(std::int32_t a, std::int32_t b) {
  // Signed overflow is undefined in C++, so the sum is made on unsigned values and converted back:
  // 2147483647 plus 1 gives -2147483648.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t Sub32(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t Mul32(std::int32_t a, std::int32_t b) {
  // Keeps the low 32 bits of the product: 65536 times 65536 gives 0.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// Books one item: Count goes up by one even when the item is worth 0 points.
void AddScore(EndGame::ScorePair& pair, std::int32_t score) {
  pair.Score = Add32(pair.Score, score);
  pair.Count = Add32(pair.Count, 1);
}

// The reference points into the state's settings, so it must not outlive them.
const GameSettings::Core::CoreGameSettings& CoreOf(const GameState& state) {
  if (!state.GameSettings || !state.GameSettings->Core) {
    throw std::logic_error("the match state has no core settings");
  }
  return *state.GameSettings->Core;
}

}  // namespace

// A player without start data gets an empty list, not an error.
std::vector<CoreGameEnums::UnitTypeEnum> PlayerExtention::GetAvailableReinforcementUnits(const Player& player) {
  std::vector<CoreGameEnums::UnitTypeEnum> units;
  if (!player.PlayerStartData) return units;
  for (TribesEnum tribe : player.PlayerStartData->Tribes) {
    const auto& reinforcements = Tribes::TribesStartProperties::GetStartProperties(tribe).ReinforcementsUnits;
    units.insert(units.end(), reinforcements.begin(), reinforcements.end());
  }
  return units;
}

// The match is on the key in the city's Buildings. A miss is a null pointer here, while
// GetCityForTile answers a miss with City::None(), so callers of the two must test differently.
std::shared_ptr<City> PlayerExtention::GetCityForBuilding(const Player& player, const Common::Guid& idBuilding) {
  for (const auto& [id, city] : player.Cities) {
    if (city->Buildings.ContainsKey(idBuilding)) return city;
  }
  return nullptr;
}

// Example: a city with a port at distance 1 starts a road to a second own city. The port gives 1
// and the road gives 1, also when both cities list the road, so the total is 2.
std::int32_t PlayerExtention::GetCoinsPerRoads(const Player& player) {
  std::int32_t total = 0;
  for (const auto& [cityId, city] : player.Cities) {
    for (const auto& [id, building] : city->Buildings) {
      if (building->TypeBuilding == CoreGameEnums::BuildingTypeEnum::Port &&
          building->Position.Distance(city->Position) < 2) {
        ++total;
      }
    }
    for (const auto& road : city->Roads) {
      // Tested before the target city, so a road ending at a port pays whatever IdTarget holds.
      // Any other road pays nothing unless its target is a city of this player.
      if (road->TypeEnd == PhaseEvents::Items::TypeTargetEndRoad::Port) {
        ++total;
      } else if (player.Cities.ContainsKey(road->IdTarget)) {
        // A road between two own cities counts once, at the city where it starts.
        if (road->IdStartCity == city->Id()) ++total;
      }
    }
  }
  return total;
}

std::shared_ptr<City> PlayerExtention::GetCityForTile(const Player& player, const Tile& tile) {
  for (const auto& [id, city] : player.Cities) {
    if (city->Territory.Contains(tile)) return city;
  }
  return City::None();
}

std::vector<std::shared_ptr<Building>> PlayerExtention::GetAllBuilding(const Player& player) {
  std::vector<std::shared_ptr<Building>> buildings;
  for (const auto& [cityId, city] : player.Cities) {
    for (const auto& [id, building] : city->Buildings) buildings.push_back(building);
  }
  return buildings;
}

// The dead are gathered first and removed afterwards, because removal changes the collection being
// walked. The gathered pointers also keep each unit alive while RemoveUnit works on it. A unit
// without RealAttribute is never taken for dead.
void PlayerExtention::DeleteAllDeadUnits(Player& player) {
  std::vector<std::shared_ptr<Unit>> dead;
  for (const auto& [id, unit] : player.Units) {
    if (unit->RealAttribute && unit->RealAttribute->Health < 1) dead.push_back(unit);
  }
  for (const auto& unit : dead) PlayersUnitsManagment::RemoveUnit(player, *unit);
}

void PlayerExtention::OnKilledEnemy(Player& player, const Unit& killedUnit, const GameState& state) {
  auto& statistics = *player.StatisticsManager;
  // A second report of the same unit stops here, so it advances neither the statistics nor the
  // summon counter.
  if (statistics.HasKilled(killedUnit.Id)) return;
  // Looked up before anything is recorded: an unknown owner throws while the statistics and the
  // counter are still untouched.
  Player& owner = *state.Players.At(killedUnit.PlayerId);
  statistics.OnKilledUnit(killedUnit, owner, state, player);
  player.UnitKillCounterForSummon.Next();
  const std::int32_t needed = CoreOf(state).CommandCoreParameters->CountKilledForAddSummon;
  if (player.UnitKillCounterForSummon.Get() >= needed) {
    // The surplus is carried over instead of resetting to zero: with 3 needed, a counter at 3
    // drops to 0 and one at 5 drops to 2. One call gives at most one token.
    player.UnitKillCounterForSummon.Set(Sub32(player.UnitKillCounterForSummon.Get(), needed));
    player.SummonToken.Next();
  }
}

std::shared_ptr<EndGame::PlayerScores> PlayerExtention::GetScores(const Player& player, const GameState& state) {
  const auto& core = CoreOf(state);
  if (!core.Scores) throw std::logic_error("the core settings have no score settings");
  const auto& factors = *core.Scores;
  const auto& statistics = *player.StatisticsManager;
  auto sheet = std::make_shared<EndGame::PlayerScores>();

  // Kills, valued at the scoring player's own unit levels.
  static const MetaGame::UnitsLevelEntity noLevels;
  // Missing start data or levels fall back to a default level entity; it is static, so the
  // reference stays valid for the whole function.
  const MetaGame::UnitsLevelEntity& levels = player.PlayerStartData && player.PlayerStartData->UnitsLevels
                                                 ? *player.PlayerStartData->UnitsLevels
                                                 : noLevels;
  // A kill list holds a few kinds many times over (thousands of kills late in a long match): each
  // kind's attribute is made once.
  std::vector<std::pair<CoreGameEnums::UnitTypeEnum, std::shared_ptr<UnitAttribute>>> killedKinds;
  for (const auto& kill : statistics.KilledUnits) {
    auto known = std::find_if(killedKinds.begin(), killedKinds.end(),
                              [&](const auto& kind) { return kind.first == kill->TypeUnit; });
    if (known == killedKinds.end()) {
      killedKinds.emplace_back(kill->TypeUnit, state.GameSettings->Units->GetUnitAttribute(kill->TypeUnit, levels));
      // Adding to the vector may move its elements and invalidates the end iterator, so the new
      // last entry is looked up afresh.
      known = killedKinds.end() - 1;
    }
    const auto& attribute = known->second;
    // A champion scores a flat amount whatever it costs. Any other unit scores by price: cost 4 at
    // 10 points per coin gives 40.
    if (attribute->UnitGroup == CoreGameEnums::UnitGroupEnum::Champions) {
      AddScore(*sheet->KillChampion, factors.KillingChampionsPerCount);
    } else {
      AddScore(*sheet->KillUnits, Mul32(attribute->Cost, factors.KillingRegularUnitsPerCoinCost));
    }
  }

  // Cities, monuments and buildings.
  for (const auto& [cityId, city] : player.Cities) {
    AddScore(*sheet->Cities, factors.OwningCitiesPerCount);
    if (city->HasMonument.Get()) AddScore(*sheet->Monuments, factors.OwningMonumentsPerCount);
    for (const auto& [id, building] : city->Buildings) {
      // Checked inside the loop, so a player without buildings gets a sheet even when the settings
      // hold no building attributes.
      if (!core.BuildingAttributes) throw std::out_of_range("The given key was not present in the dictionary.");
      const auto& attribute = *core.BuildingAttributes->At(building->TypeBuilding);
      AddScore(*sheet->Buildings, Mul32(attribute.Cost, factors.OwningBuildingsPerCoinCost));
      // Such a building counts under Buildings and under Temples. Only the Temples count is built
      // here; its score is the running figure taken from the statistics after the loop.
      if (attribute.ScorePerRound > 0) sheet->Temples->Count = Add32(sheet->Temples->Count, 1);
    }
  }
  sheet->Temples->Score = statistics.BuildingRoundScore;

  // Technologies with an entry in the tree.
  for (const auto technology : player.Technologies) {
    const auto* settings = core.TechnologySettingsList ? core.TechnologySettingsList->Find(technology) : nullptr;
    // A technology without an entry adds neither points nor to the count.
    if (settings == nullptr) continue;
    AddScore(*sheet->Technologies, Mul32((*settings)->Cost, factors.TechsUnlockedPerCoinCost));
  }

  const std::int32_t explored = player.ExploredTerritory.Count();
  sheet->ExploredTerritory->Count = explored;
  sheet->ExploredTerritory->Score = Mul32(explored, factors.RevealingTilesPerCount);

  const auto eliminated = static_cast<std::int32_t>(statistics.EliminationPlayers.size());
  sheet->Elimination->Count = eliminated;
  sheet->Elimination->Score = Mul32(factors.EliminatingSide, eliminated);

  // Turns left of the match's limit; negative when the player played past it.
  const std::int32_t maxSteps = state.GameInfo ? state.GameInfo->MaxCountStep : 0;
  // With a limit of 30 and 12 rounds ended, 18 are left; with 32 ended the result is -2, and a
  // positive bonus factor then makes the score negative. Without GameInfo the limit is taken as 0.
  const std::int32_t left = Sub32(maxSteps, statistics.CountEndRound);
  sheet->EarlyFinish->Count = left;
  sheet->EarlyFinish->Score = Mul32(factors.EarlyFinishBonus, left);
  return sheet;
}

}  // namespace Torvane::CommonsEntity::CoreGame
