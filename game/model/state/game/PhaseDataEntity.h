#pragma once
// The current phase of a match and its time window.
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/PhaseBattleEnum.h"

namespace Torvane::CommonsEntity::CoreGame {

class PhaseDataEntity {
 public:
  Common::DateTime TimeStartPhase;
  Common::DateTime TimeEndPhase;
  PhaseBattleEnum Phase = PhaseBattleEnum::Planning;
  // The phase has no time limit.
  bool IsInfinity = false;

  template <class V>
  static void Reflect(V& v) {
    v.Field("TimeStartPhase", &PhaseDataEntity::TimeStartPhase);
    v.Field("TimeEndPhase", &PhaseDataEntity::TimeEndPhase);
    v.Field("Phase", &PhaseDataEntity::Phase);
    v.Field("IsInfinity", &PhaseDataEntity::IsInfinity);
  }
};

TORVANE_RECORD(PhaseDataEntity, void, "Torvane.CommonsEntity.CoreGame.PhaseDataEntity", "Torvane.CommonsEntity");

// PhaseBattleEnum queries.
struct PhaseBattleEnumExt {
  // MoveAndSync and GapReceiveAndMeleeAndUpkeep: the phases in which the turn engine computes.
  static bool IsActionPhase(PhaseBattleEnum phase) {
    return phase == PhaseBattleEnum::MoveAndSync || phase == PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep;
  }
};

}  // namespace Torvane::CommonsEntity::CoreGame
