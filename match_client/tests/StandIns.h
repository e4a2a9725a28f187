#pragma once
// Stand-ins for the parts of the match client still to come: the playback that shows each
// action phase at once, and a reader that hands the end-of-match lines of every result to the
// end-of-game handler as it arrives (the dispatcher plays them only at the move phase and the
// upkeep, so a debug finish in the planning would otherwise wait for a phase that never comes).
#include "match_client/ActionPhaseStandIn.h"
#include "match_client/CorePlay.h"
#include "match_client/EndOfGame.h"
#include "match_client/PhaseSequencer.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "turn_engine/network/OnResultPhaseResponse.h"

namespace MatchClientTests {

// On the next frame, ends the action phase the match has just entered as a finished playback
// would; other states are left alone.
inline void ShowActionPhaseAtOnce(Torvane::MatchClient::CorePlay& play, Torvane::MatchClient::CorePlayState state) {
  Torvane::MatchClient::EndActionPhaseAtOnce(play, state);
}

inline void ReadEndOfMatch(Torvane::MatchClient::CorePlay& play,
                           const Torvane::CommonsEntity::NetworkCommunication::OnResultPhaseResponse& response) {
  using Torvane::CommonsEntity::PhaseEvents::Items::PlayerResultGamePhaseEvent;
  const auto result = response.Data.Unpack();
  for (const auto& event : result->PhaseEvents) {
    if (const auto* end = dynamic_cast<const PlayerResultGamePhaseEvent*>(event.get())) play.FinishGameHandler->Handle(*end);
  }
}

}  // namespace MatchClientTests
