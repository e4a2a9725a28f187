#pragma once
// One line of a match's phase log: turn, phase and text.
#include <cstdint>
#include <optional>
#include <string>

#include "data_keepers/serialize/EnumInfo.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/PhaseBattleEnum.h"

namespace Torvane::CommonsEntity::CoreGame {

class PhaseLog {
 public:
  PhaseLog() = default;
  PhaseLog(std::int32_t turnNumber, PhaseBattleEnum phase, std::optional<std::string> log)
      : TurnNumber_(turnNumber), Phase_(phase), Log_(std::move(log)) {}

  std::int32_t TurnNumber() const { return TurnNumber_; }
  PhaseBattleEnum Phase() const { return Phase_; }
  const std::optional<std::string>& Log() const { return Log_; }

  // "T:{0} P:{1} D:{2}" with the turn, the phase's name and the text.
  std::string GetStrLog() const {
    return "T:" + std::to_string(TurnNumber_) + " P:" + Common::IO::Serialize::EnumName(Phase_) +
           " D:" + Log_.value_or(std::string());
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("TurnNumber", &PhaseLog::TurnNumber_);
    v.Field("Phase", &PhaseLog::Phase_);
    v.Field("Log", &PhaseLog::Log_);
  }

 private:
  std::int32_t TurnNumber_ = 0;
  PhaseBattleEnum Phase_ = PhaseBattleEnum::Planning;
  std::optional<std::string> Log_;
};

TORVANE_RECORD(PhaseLog, void, "Torvane.CommonsEntity.CoreGame.PhaseLog", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame
