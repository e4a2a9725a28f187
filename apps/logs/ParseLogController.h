#pragma once
// Reads one room's downloaded battle-log folder (BattleLogLayout.h) into a BattleDescription.
// It only reads. Folders and files are taken in name order. The records are read through the
// JSON reader, which knows only the registered record types.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logs/ToolkitEntity.h"

namespace Torvane::CommonsEntity::CoreGame {
class StepIntents;
}

namespace Torvane::GameLogServerApi::ParseLogs {

// One server phase folder as read.
struct SourceLogServerPhaseData {
  std::shared_ptr<CommonsEntity::CoreGame::StepIntents> Intents;
  std::optional<std::vector<ToolkitEntity::EventPtr>> PhaseEvents;
  std::string ResultStatePath;
  std::string CalculateLog;
  // Player id text -> the ids of the intents that player took back.
  std::map<std::string, std::vector<Common::Guid>> CancelIntentsList;
};

class ParseLogController {
 public:
  // The folder the rooms were downloaded into (one folder per room id).
  explicit ParseLogController(std::filesystem::path downloads) : downloads_(std::move(downloads)) {}

  // Empty when the room's folder does not exist. Throws on a malformed folder (a round folder
  // not named by a number, a cancel marker without an intent id, a record that does not read,
  // a player's round given twice, no GenerateRoom/AddPlayersToState).
  ToolkitEntity::BattleDescription GetBattleDescription(const Common::Guid& idBattle) const;
  // The same for a room folder anywhere.
  static ToolkitEntity::BattleDescription ParseRoomFolder(const std::filesystem::path& root);

  static SourceLogServerPhaseData ParseStep(const std::filesystem::path& folder, bool& exists);
  static std::map<std::string, std::vector<Common::Guid>> GetListCanceledIntents(const std::filesystem::path& folder);

 private:
  std::filesystem::path downloads_;
};

// The file's text (a leading byte-order mark skipped); none when it does not exist.
std::optional<std::string> ReadTxtFile(const std::filesystem::path& file);
// The same, or the empty text.
std::string GetTxtFile(const std::filesystem::path& file);

}  // namespace Torvane::GameLogServerApi::ParseLogs
