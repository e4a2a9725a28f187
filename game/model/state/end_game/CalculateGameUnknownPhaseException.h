#pragma once
// An error for a phase the turn calculation does not know.
#include <stdexcept>

#include "model/enums/PhaseBattleEnum.h"

namespace Torvane::CommonsEntity::CoreGame::Exceptions {

class CalculateGameUnknownPhaseException : public std::runtime_error {
 public:
  explicit CalculateGameUnknownPhaseException(PhaseBattleEnum phase)
      : std::runtime_error("Exception of type 'Torvane.CommonsEntity.CoreGame.Exceptions."
                           "CalculateGameUnknownPhaseException' was thrown."),
        Phase(phase) {}
  PhaseBattleEnum Phase;
};

}  // namespace Torvane::CommonsEntity::CoreGame::Exceptions
