#pragma once
// The turn counter of a match and the times at which each player ended the current phase.
#include <cstdint>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/Record.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {

class TurnInfoEntity {
 public:
  std::int32_t TurnNumber = 0;
  // Start of the round and end of the action phase in seconds (kept, not read).
  float TimeStartRound = 0.0f;
  float TimeFinishActionPhase = 0.0f;
  Common::DateTime TimeStartPhase;
  Common::DataKeepers::OrderedDictionary<PlayerId, Common::DateTime> TimePlayersEndPhase;

  // TimeStartPhase = now (UTC).
  void StartPhase();
  // Records now (UTC) as the player's end time, replacing an earlier entry.
  void SetTimePlayerEndPhase(const PlayerId& player);
  // Seconds from TimeStartPhase to the player's end time; the largest finite float when the
  // player has no entry.
  float GetTimePhasePlayer(const PlayerId& player) const;
  // Removes the player's entry (nothing when absent).
  void ClearBonusForRound(const PlayerId& player) { TimePlayersEndPhase.Remove(player); }

  template <class V>
  static void Reflect(V& v) {
    v.Field("TurnNumber", &TurnInfoEntity::TurnNumber);
    v.Field("TimeStartRound", &TurnInfoEntity::TimeStartRound);
    v.Field("TimeFinishActionPhase", &TurnInfoEntity::TimeFinishActionPhase);
    v.Field("TimeStartPhase", &TurnInfoEntity::TimeStartPhase);
    v.Field("TimePlayersEndPhase", &TurnInfoEntity::TimePlayersEndPhase);
  }
};

TORVANE_RECORD(TurnInfoEntity, void, "Torvane.CommonsEntity.CoreGame.TurnInfoEntity", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame

// The table of this member is compiled once, in TurnInfoEntity.cpp, rather than in every source that
// includes this header.
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::PlayerId, Common::DateTime>;
