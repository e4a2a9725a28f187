/*
 * Computes reward seeds by hashing the match seed, the player's id and the turn, and stores them
 * in the players' round data. No state is kept between calls, so neither the order of the players
 * nor issuing twice in a turn changes a seed.
 */
#include "turn_engine/controller/RewardSeeds.h"

#include <string>

#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

namespace {
// SplitMix64's finaliser: every input bit reaches every output bit.
std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
}  // namespace

std::int32_t RewardSeeds::For(std::int32_t matchSeed, const CommonsEntity::CoreGame::PlayerId& player,
                              std::int32_t turn) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a of the id's text: the same on every machine
  for (const char c : player.ToString()) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  // The casts stop a negative seed from sign-extending over the upper half of the hash: -1 enters
  // as 0xffffffff.
  const std::uint64_t z = Mix(Mix(static_cast<std::uint32_t>(matchSeed) ^ h) + static_cast<std::uint32_t>(turn));
  // Clearing bit 31 keeps the result non-negative: low bits 0x80000005 give 5.
  return static_cast<std::int32_t>(z & 0x7fffffffu);
}

void RewardSeeds::Issue(CommonsEntity::CoreGame::ServerGameState& state, std::int32_t matchSeed) {
  const std::int32_t turn = state.TurnInfo ? state.TurnInfo->TurnNumber : 0;
  for (const auto& [id, player] : state.Players) {
    // Players without round data are skipped.
    if (player && player->RoundData) player->RoundData->SeedReward = For(matchSeed, id, turn);
  }
}

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
