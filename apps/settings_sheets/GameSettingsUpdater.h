#pragma once
// The settings update: every sheet parser of the registry reads its part, and each part is
// written as a JSON file into the server's and the client's settings folders. The files are
// written into a staging folder beside each output folder first and moved into place once the
// update has finished, so a failed update leaves the existing files as they were.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "settings_sheets/BaseSettingsParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

class GameSettingsUpdater {
 public:
  // The parsers, made once per process, in the order the result text lists them.
  static const std::vector<std::shared_ptr<BaseSettingsParser>>& Parsers();

  // The output folders: the server's first, then the client's (the same folder is written once).
  explicit GameSettingsUpdater(std::vector<std::filesystem::path> foldersConfigs);
  // The folders of the repository around `workingDirectory`: the server's and the client's
  // settings folders below the base folder (see BaseFolder).
  static std::vector<std::filesystem::path> DefaultFolders(const std::string& workingDirectory);
  // The working directory with the build folder's and the client project's part removed.
  static std::string BaseFolder(std::string workingDirectory);

  // The whole registry; the first failure (in registry order) fails the update, and then no
  // file is replaced.
  std::string UpdateAllSettings(GoogleDocsSettingsType settingsType);
  // The whole registry; a part that fails is an "ERROR" line of the result, the others are written.
  std::string SafetyUpdateAllSettings(GoogleDocsSettingsType settingsType);
  // The parsers of the listed parts, in the list's order; a part without a parser (or one listed
  // twice) fails before anything is read.
  std::string UpdateCustomListSettings(GoogleDocsSettingsType settingsType,
                                       const std::vector<CommonsEntity::GameSettings::TypeGameSettingsEnum>& parts,
                                       bool isSafety);

  const std::vector<std::filesystem::path>& FoldersConfigs() const { return foldersConfigs_; }

 private:
  std::string ParseListSettings(GoogleDocsSettingsType settingsType,
                                const std::vector<std::shared_ptr<BaseSettingsParser>>& parsers, bool isSafety);

  std::vector<std::filesystem::path> foldersConfigs_;
};

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
