/*
 * Takes a ruin from check to payout. Validate only reads the match and explains a refusal, while
 * Explore changes it: TakeReward draws and credits the reward, then the unit is flagged and the
 * ruin cleared from its tile. The draw depends on the seed together with the player's technologies
 * and the settings, so copies of a match must agree on all of these to get the same reward.
 */
#include "rules/ruins/ExploreRuinRules.h"

#include "model/queries/GameStateExtention.h"
#include "model/state/end_game/Reward.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "rules/geometry/AroundTilesRules.h"
#include "rules/ruins/ApplyRewardRules.h"
#include "rules/ruins/RuinsRewardRules.h"
#include "rules/technologies/TechnologyTable.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::Map::ResourceTypeEnum;

bool ExploreRuinRules::IsRuinsInTile(const GameState& state, const Player*, const Unit*, const Tile& tile) {
  return AroundTilesRules::IsTileInhereMap(tile, *state.Map) &&
         state.Map->MapCells.Get(tile)->ResourceType == ResourceTypeEnum::Ruins;
}

bool ExploreRuinRules::Validate(const GameState& state, const PlayerId& playerId, const Common::Guid& unitId,
                                const Tile& tile, ExploreRuinBlockReason& reason) {
  // Tested first, which also rules out tiles off the map. The two null pointers are fine because
  // IsRuinsInTile looks at neither the player nor the unit.
  if (!IsRuinsInTile(state, nullptr, nullptr, tile)) {
    reason = ExploreRuinBlockReason::NotRuins;
    return false;
  }
  const Unit& unit = *GameStateExtention::GetPlayer(state, playerId)->Units.Get(unitId);
  if (unit.RoundData->IsAnyMoved()) {
    reason = ExploreRuinBlockReason::MovedUnit;
    return false;
  }
  if (!(unit.Position == tile)) {
    reason = ExploreRuinBlockReason::UnitNotOnTile;
    return false;
  }
  reason = ExploreRuinBlockReason::Ok;
  return true;
}

std::shared_ptr<CommonsEntity::CoreGame::Rewards::Reward> ExploreRuinRules::TakeReward(const GameState& state, Player& player,
                                                                                       std::int32_t seed) {
  Technology::TechnologyTable::RemoveFirstNone(player);
  RewardTypeEnum type = RewardTypeEnum::None;
  // The kind is reported through type, which is not needed here: the filled field of the reward
  // already tells it.
  auto reward = RuinsRewardRules::GetRuinReward(state, player, seed, type);
  ApplyRewardRules::Apply(player, *reward, *state.GameSettings);
  return reward;
}

// Call it only after Validate has accepted the same unit and tile, since both are used here
// without a test.
ExploreRuinDetails ExploreRuinRules::Explore(GameState& state, const PlayerId& playerId, const Common::Guid& unitId,
                                             const Tile& target, std::int32_t seed) {
  Player& player = *GameStateExtention::GetPlayer(state, playerId);
  auto reward = TakeReward(state, player, seed);
  player.Units.Get(unitId)->RoundData->IsExploreRuins = true;
  // With the resource gone IsRuinsInTile answers false, so a later attempt on this tile is refused
  // as NotRuins.
  state.Map->MapCells.Get(target)->ResourceType = ResourceTypeEnum::None;
  return ExploreRuinDetails(unitId, target, std::move(reward));
}

}  // namespace Torvane::CoreGameLogic::CoreRules
