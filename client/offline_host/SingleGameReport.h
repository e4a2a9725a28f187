#pragma once
// What the offline host tells the meta server of a single-player match, taken from its own
// authoritative match state rather than from the client's view of it: the start (the battle's
// id, before the first turn) and the end (players, the player's place and score, the rounds
// played). The meta server pays a result only for a match it saw start that lasted as long as
// its rounds take.
#include <cstdint>

#include "meta_wire/ProgressRecords.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}

namespace Torvane::OfflineHost {

namespace Wire = CommonsEntity::NetworkCommunication::ServerClientDataEntities;

struct SingleGameReport {
  static Wire::PlayerStartSingleGameRequest Start(const CommonsEntity::CoreGame::ServerGameState& state);
  // The end as the host computed it for `user`; std::invalid_argument when the state has no
  // such player or the match has not ended for it.
  static Wire::PlayerEndSingleGameRequest End(const CommonsEntity::CoreGame::ServerGameState& state,
                                              const CommonsEntity::CoreGame::PlayerId& user);
  // The player's score weighted by the difficulty's modifier (1 without one), truncated and
  // kept in the 32-bit range.
  static std::int32_t WeightedScore(std::int32_t sum, const CommonsEntity::CoreGame::ServerGameState& state);
};

}  // namespace Torvane::OfflineHost
