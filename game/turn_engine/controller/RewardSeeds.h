#pragma once
// The reward seeds the authority issues: one per player and turn, derived from the seed of the
// match's random stream, so a client cannot pick the seed that draws its best ruin or
// inspiration reward, and a replay from the match's seed issues the same seeds. Deriving instead
// of drawing leaves the match's stream where it was.
#include <cstdint>

namespace Torvane::CommonsEntity::CoreGame {
class PlayerId;
class ServerGameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

class RewardSeeds {
 public:
  RewardSeeds() = delete;

  // A seed in [0, 2^31) for the player in the turn.
  static std::int32_t For(std::int32_t matchSeed, const CommonsEntity::CoreGame::PlayerId& player, std::int32_t turn);
  // Writes every player's seed for the state's current turn into its round data.
  static void Issue(CommonsEntity::CoreGame::ServerGameState& state, std::int32_t matchSeed);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
