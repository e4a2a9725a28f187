#pragma once
// The log of one single-player match, turn by turn; filled through SingleGameLogsDataUtils.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data_keepers/Guid.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/logs/SingleGameLogsDataRound.h"
#include "model/state/PlayerId.h"
#include "model/state/game/GameState.h"

namespace Torvane::CommonsEntity::SingleGameLogger {

class SingleGameLogsData {
 public:
  // The local player.
  CoreGame::PlayerId Player;
  Common::Guid BattleId;
  std::shared_ptr<CoreGame::ServerGameState> StartState;
  // The client's state when the match was ready.
  std::shared_ptr<CoreGame::GameState> FinishedPrepareGame;
  // Free log, one line per entry; absent until the first line.
  std::optional<std::string> TextLog;
  Common::DataKeepers::OrderedDictionary<std::int32_t, std::shared_ptr<SingleGameLogsDataRound>> TurnsData;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Player", &SingleGameLogsData::Player);
    v.Field("BattleId", &SingleGameLogsData::BattleId);
    v.Field("StartState", &SingleGameLogsData::StartState);
    v.Field("FinishedPrepareGame", &SingleGameLogsData::FinishedPrepareGame);
    v.Field("TextLog", &SingleGameLogsData::TextLog);
    v.Field("TurnsData", &SingleGameLogsData::TurnsData);
  }
};

TORVANE_RECORD(SingleGameLogsData, void, "Torvane.CommonsEntity.SingleGameLogger.SingleGameLogsData",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::SingleGameLogger
