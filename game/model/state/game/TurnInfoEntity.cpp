/*
 * Stamps the phase start and each player's end in UTC, then derives the time a player took from
 * the two.
 */
#include "model/state/game/TurnInfoEntity.h"

#include <limits>

namespace Torvane::CommonsEntity::CoreGame {

// Earlier end times stay in the table; one from before this start yields negative seconds until
// replaced or cleared.
void TurnInfoEntity::StartPhase() { TimeStartPhase = Common::DateTime::UtcNow(); }

void TurnInfoEntity::SetTimePlayerEndPhase(const PlayerId& player) {
  TimePlayersEndPhase.Set(player, Common::DateTime::UtcNow());
}

float TurnInfoEntity::GetTimePhasePlayer(const PlayerId& player) const {
  const Common::DateTime* end = TimePlayersEndPhase.Find(player);
  // A player who has not ended thus compares as slowest.
  if (end == nullptr) return std::numeric_limits<float>::max();
  return static_cast<float>((*end - TimeStartPhase).TotalSeconds());
}

}  // namespace Torvane::CommonsEntity::CoreGame

template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::PlayerId, Common::DateTime>;
