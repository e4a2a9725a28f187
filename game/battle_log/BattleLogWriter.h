#pragma once
// Writes the battle log of one match while its host runs the turn engine: attached to the
// engine, it records every computed phase in its step folder (see BattleLogLayout.h); the host
// adds the start files, the room's own log lines and the cancel markers.
//
// The engine's thread only turns records into text; the files are written by one writer thread
// of the process, in the order they were handed over, so a host's clock does not wait for the
// disk. Flush waits until everything handed over so far is on disk. A file that cannot be
// written is reported once to the log callback and the match goes on.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "model/enums/PhaseBattleEnum.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}
namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {
class CoreGameController;
}

namespace Torvane::GameLogServerApi {

class BattleLogWriter {
 public:
  // The log of one room in `roomFolder` (made when missing, with GenerateRoom/AddPlayersToState).
  explicit BattleLogWriter(std::filesystem::path roomFolder, std::function<void(const std::string&)> onError = {});
  ~BattleLogWriter();
  BattleLogWriter(const BattleLogWriter&) = delete;
  BattleLogWriter& operator=(const BattleLogWriter&) = delete;

  const std::filesystem::path& Folder() const { return folder_; }

  // Listens to the engine's computations; the engine must outlive the writer or be detached
  // with it (the listeners hold only this writer's shared core).
  void Attach(CoreGameLogic::CoreRules::CoreGameController::CoreGameController& engine);

  // A file of GenerateRoom/ (a name of BattleLogLayout.h, or AddPlayersToState/<name>.json).
  void WriteStartFile(const std::string& name, std::string text);
  // The state as JSON into GenerateRoom/<name>.
  void WriteStartState(const std::string& name, const CommonsEntity::CoreGame::ServerGameState& state);
  // One line of GenerateRoom/RoomLog.txt.
  void RoomLog(const std::string& line);
  // The marker of an intent its player took back in the current phase of `step`.
  void CancelIntent(std::int32_t step, CommonsEntity::CoreGame::PhaseBattleEnum phase,
                    const CommonsEntity::CoreGame::PlayerId& player, const Common::Guid& intent);

  // Waits until the files handed over so far are written.
  void Flush();
  // Waits until every writer's files are written (tests, a host before it serves a log).
  static void FlushAll();

  // The JSON form every log file of a record uses: indented, with the type name of every
  // record and collection, so that a reader makes the same classes again.
  template <class T>
  static std::string LogJson(const T& value) {
    return Utils::Serializable::JsonSerialization::Serialization(value, true, false, true);
  }
  static std::string StateJson(const CommonsEntity::CoreGame::ServerGameState& state);

 private:
  struct Core;
  std::filesystem::path folder_;
  std::shared_ptr<Core> core_;
};

}  // namespace Torvane::GameLogServerApi
