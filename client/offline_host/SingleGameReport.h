#pragma once
// What the offline host tells the meta server of a single-player match, taken from its own
// authoritative match state rather than from the client's view of it: the start (before the
// first turn; the server answers with the battle's id) and the end (that id, players, the
// player's place and score, the rounds played). The meta server pays a result only for a match
// it issued that lasted as long as its rounds take. The server's id is kept beside the match,
// not written into its state: a match's bytes do not depend on whether a server was asked.
#include <cstdint>

#include "meta_wire/ProgressRecords.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}

namespace Torvane::OfflineHost {

namespace Wire = CommonsEntity::NetworkCommunication::ServerClientDataEntities;

struct SingleGameReport {
  static Wire::PlayerStartSingleGameRequest Start();
  // The end of the battle `battle` (the id the server issued at the start) as the host computed
  // it for `user`; std::invalid_argument when the state has no such player or the match has not
  // ended for it.
  static Wire::PlayerEndSingleGameRequest End(const CommonsEntity::CoreGame::ServerGameState& state,
                                              const CommonsEntity::CoreGame::PlayerId& user, const Common::Guid& battle);
  // The player's score weighted by the difficulty's modifier (1 without one), truncated and
  // kept in the 32-bit range.
  static std::int32_t WeightedScore(std::int32_t sum, const CommonsEntity::CoreGame::ServerGameState& state);
};

}  // namespace Torvane::OfflineHost
