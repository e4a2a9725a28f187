/*
 * Builds the requests that report a single-player match at its start and its end. The end request
 * is read from the final state: the player's result and scores, the round counts and the
 * difficulty, with the total score weighted by difficulty. Nothing is stored between calls, and
 * the match state is only read.
 */
#include "offline_host/SingleGameReport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "model/enums/ResultGameActionTypeEnum.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/state/end_game/PlayerScores.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/player/Player.h"

namespace Torvane::OfflineHost {

using CommonsEntity::CoreGame::ServerGameState;

Wire::PlayerStartSingleGameRequest SingleGameReport::Start() { return {}; }

std::int32_t SingleGameReport::WeightedScore(std::int32_t sum, const ServerGameState& state) {
  // Stays 1, leaving the sum unweighted, when any part of the difficulty settings or the game info
  // is missing.
  float modifier = 1;
  if (state.GameSettings && state.GameSettings->Meta && state.GameSettings->Meta->SingleGameDifficulty && state.GameInfo)
    modifier = state.GameSettings->Meta->SingleGameDifficulty->GetScorePowerForSingleGame(state.GameInfo->SingleGameDifficulty);
  // Truncates toward zero: 101 with a modifier of 1.5 gives 151.5 and so 151, and -101 gives -151.
  const double value = std::trunc(static_cast<double>(sum) * static_cast<double>(modifier));
  // Only NaN differs from itself. It would pass through the clamp, and converting it to an integer
  // is undefined.
  if (!(value == value)) return 0;
  // Clamped while still a double, because converting an out-of-range value is undefined too.
  return static_cast<std::int32_t>(std::clamp(value, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                              static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

Wire::PlayerEndSingleGameRequest SingleGameReport::End(const ServerGameState& state,
                                                       const CommonsEntity::CoreGame::PlayerId& user,
                                                       const Common::Guid& battle) {
  const auto* found = state.Players.Find(user);
  if (found == nullptr || !*found || !state.GameInfo || !state.TurnInfo)
    throw std::invalid_argument("the match has no such player");
  const auto& player = **found;
  // A result of Non counts as still playing, so End may be called only once the player's result is
  // set.
  if (!player.ResultGameData ||
      player.ResultGameData->ResultGame == CommonsEntity::CoreGame::Enums::ResultGameActionTypeEnum::Non)
    throw std::invalid_argument("the match has not ended for the player");
  const auto scores = CommonsEntity::CoreGame::PlayerExtention::GetScores(player, state);
  Wire::PlayerEndSingleGameRequest request;
  request.MaxPlayerInRoom = state.GameInfo->MaxPlayers;
  request.PlaceResult = player.ResultGameData->Place;
  request.MaxCountRounds = state.GameInfo->MaxCountStep;
  request.EndCountRounds = state.TurnInfo->TurnNumber;
  request.IdBattle = battle;
  // Missing scores are reported as 0 and do not stop the request.
  request.Scores = WeightedScore(scores ? scores->TotalScores() : 0, state);
  request.SingleGameDifficulty = state.GameInfo->SingleGameDifficulty;
  request.CountEliminationEnemy = scores && scores->Elimination ? scores->Elimination->Count : 0;
  return request;
}

}  // namespace Torvane::OfflineHost
