#pragma once
// A stand-in for a part of the match client still to come: a reader that hands the end-of-match
// lines of every result to the end-of-game handler as it arrives (the dispatcher plays them only at the move phase and the
// upkeep, so a debug finish in the planning would otherwise wait for a phase that never comes).
#include "match_client/CorePlay.h"
#include "match_client/EndOfGame.h"
#include "match_client/PhaseSequencer.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "turn_engine/network/OnResultPhaseResponse.h"

namespace MatchClientTests {

inline void ReadEndOfMatch(Torvane::MatchClient::CorePlay& play,
                           const Torvane::CommonsEntity::NetworkCommunication::OnResultPhaseResponse& response) {
  using Torvane::CommonsEntity::PhaseEvents::Items::PlayerResultGamePhaseEvent;
  const auto result = response.Data.Unpack();
  for (const auto& event : result->PhaseEvents) {
    if (const auto* end = dynamic_cast<const PlayerResultGamePhaseEvent*>(event.get())) play.FinishGameHandler->Handle(*end);
  }
}

}  // namespace MatchClientTests
