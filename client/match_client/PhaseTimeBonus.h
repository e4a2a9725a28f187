#pragma once
// Keeps the user's end-of-phase time in the client's copy and, once a turn, credits and shows
// the speed bonus of ending the planning early (the authority computes the same; the client
// applies it at once so the coins appear before the next synchronisation).
#include <cstdint>

#include "match_client/CorePlay.h"

namespace Torvane::MatchClient {

class PhaseTimeBonusActionHandler final : public ListeningImplementer {
 public:
  using ListeningImplementer::ListeningImplementer;
  void OnStartGame() override;
  void OnGameTurnEvents(GameTurnEventType type);
  // The turn whose bonus was credited last; -1 at each match start.
  std::int32_t LastCreditedTurn() const { return numberLastPhaseCalculate_; }

 private:
  std::int32_t numberLastPhaseCalculate_ = -1;
};

}  // namespace Torvane::MatchClient
