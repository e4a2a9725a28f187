/*
 * Takes the events of a match and drops them, so callers can report without asking whether logging
 * is on. The only state is a log-data pointer and an optional path, which outside code may read
 * and replace; no event method touches either, so the events may come in any order. The class is
 * registered as an adapter at the end.
 */
#pragma once
// The match-log sink of single-player matches: the offline transport and the client's player
// syncer call it at fixed points of a match, and every operation does nothing.
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameAdapter.h"
#include "data_keepers/Guid.h"
#include "data_keepers/OrderedDictionary.h"
#include "model/enums/PhaseBattleEnum.h"
#include "model/logs/SingleGameLogsData.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity {
// Forward declarations are enough here: the event methods take these types by reference or pointer
// and never look inside them.
class NotValidIntentEventArgs;
namespace CoreGame {
class GameState;
class PhaseDataEntity;
class PhaseLog;
class Player;
class ServerGameState;
}  // namespace CoreGame
namespace Intents {
class IIntent;
}
}  // namespace Torvane::CommonsEntity

namespace Torvane::OfflineHost {

class SingleGameLoggerAdapter : public Core::GameAdapter {
 public:
  using ServerGameState = CommonsEntity::CoreGame::ServerGameState;
  using PhaseBattleEnum = CommonsEntity::CoreGame::PhaseBattleEnum;

  // Returns a reference to the member, so a reference kept by a caller shows the new pointer after
  // SetLogData. Copy the pointer to hold on to the old data.
  const std::shared_ptr<CommonsEntity::SingleGameLogger::SingleGameLogsData>& LogData() const { return logData_; }
  // Null is accepted and stored as it is; LogData() then returns null.
  void SetLogData(std::shared_ptr<CommonsEntity::SingleGameLogger::SingleGameLogsData> data) { logData_ = std::move(data); }
  const std::optional<std::string>& PathFile() const { return pathFile_; }
  void SetPathFile(std::optional<std::string> path) { pathFile_ = std::move(path); }

  // From here on the parameters are unnamed because the bodies are empty; nothing passed in is
  // kept, so callers keep full ownership of their arguments.
  void CreateController(const ServerGameState&) {}
  void OnLog(const CommonsEntity::CoreGame::PhaseLog&) {}
  void ContinueAfterWin() {}
  void FinishedViewActionPhase() {}
  void OnError(const std::exception&) {}
  void EndStep(std::int32_t) {}
  void AddIntent(std::int32_t, const std::shared_ptr<CommonsEntity::Intents::IIntent>&) {}
  void QuitGame() {}
  void NotValidIntent(std::int32_t, const CommonsEntity::NotValidIntentEventArgs&) {}
  void SetGameStates(std::int32_t, PhaseBattleEnum, const CommonsEntity::CoreGame::GameState*, const ServerGameState&) {}
  void SaveData() {}
  void RoomChangePhaseEvent(std::int32_t, const CommonsEntity::CoreGame::PhaseDataEntity&) {}
  void FinishedPrepareGame(const CommonsEntity::CoreGame::GameState*) {}
  void ResultPhaseEvent(std::int32_t, PhaseBattleEnum) {}
  void CancelIntent(std::int32_t, const Common::Guid&) {}
  void AddDesyncData(std::int32_t, const CommonsEntity::CoreGame::Player&, const CommonsEntity::CoreGame::Player&,
                     const std::vector<std::string>&) {}

 private:
  // Starts as an empty record, not null, so LogData() can be dereferenced until someone sets a
  // null pointer.
  std::shared_ptr<CommonsEntity::SingleGameLogger::SingleGameLogsData> logData_ =
      std::make_shared<CommonsEntity::SingleGameLogger::SingleGameLogsData>();
  // Unset until SetPathFile is called; it is only stored, and no method here opens a file.
  std::optional<std::string> pathFile_;
};

}  // namespace Torvane::OfflineHost

#include "app/AdaptersManager.h"
namespace Torvane::OfflineHost {
// Placed below the class and in its namespace, so that the macro can name the class unqualified.
TORVANE_ADAPTER(SingleGameLoggerAdapter, 21);
}  // namespace Torvane::OfflineHost
