#pragma once
// A unit that has not moved this round explores the ruin it stands on: the ruin goes and the
// unit's owner gets the reward drawn from the seed.
#include <cstdint>
#include <memory>

#include "data_keepers/Guid.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "rules/ruins/ExploreRuinBlockReason.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
class Unit;
namespace Rewards {
class Reward;
}
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class ExploreRuinDetails {
 public:
  ExploreRuinDetails(Common::Guid unitId, CommonsEntity::CoreGame::Tile target,
                     std::shared_ptr<CommonsEntity::CoreGame::Rewards::Reward> reward)
      : UnitId(unitId), Target(target), Reward(std::move(reward)) {}
  const Common::Guid UnitId;
  const CommonsEntity::CoreGame::Tile Target;
  const std::shared_ptr<CommonsEntity::CoreGame::Rewards::Reward> Reward;
};

class ExploreRuinRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Tile = CommonsEntity::CoreGame::Tile;

  ExploreRuinRules() = delete;

  // Whether the tile holds a ruin (a tile outside the map holds none).
  static bool IsRuinsInTile(const GameState& state, const CommonsEntity::CoreGame::Player* player,
                            const CommonsEntity::CoreGame::Unit* unit, const Tile& tile);
  // NotRuins, then MovedUnit (moved, pushed back or pushing back this round), then
  // UnitNotOnTile; the player's unit must exist (std::out_of_range otherwise).
  static bool Validate(const GameState& state, const PlayerId& playerId, const Common::Guid& unitId, const Tile& tile,
                       ExploreRuinBlockReason& reason);
  // The player's seeded ruin reward, credited: the first None entry of the player's technologies
  // is taken out first, as every candidate computation does, so that a copy of the match (a
  // bot's, the client's) ends with the same list and the same prices as the engine.
  static std::shared_ptr<CommonsEntity::CoreGame::Rewards::Reward> TakeReward(const GameState& state,
                                                                              CommonsEntity::CoreGame::Player& player,
                                                                              std::int32_t seed);
  // Credits the seeded reward (TakeReward), flags the unit and removes the ruin. Checks nothing.
  static ExploreRuinDetails Explore(GameState& state, const PlayerId& playerId, const Common::Guid& unitId,
                                    const Tile& target, std::int32_t seed);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
