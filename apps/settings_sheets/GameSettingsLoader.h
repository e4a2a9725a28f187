#pragma once
// Reads the settings files that the update wrote into a server's folder back into a settings
// root, part by part in the update's order, with a log of what it read.
#include <memory>
#include <string>

#include "model/settings/TorvaneGameSettings.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

class GameSettingsLoader {
 public:
  // A settings file's path below the server's folder; {0} is the part's kind.
  static constexpr const char* pathSettingsFile = "bin/ConfigFiles/{0}Settings.json";

  explicit GameSettingsLoader(std::shared_ptr<CommonsEntity::GameSettings::TorvaneGameSettings> settings,
                              std::string pathPrefix = "")
      : GameSettings(std::move(settings)), pathPrefix_(std::move(pathPrefix)) {}

  // Fills the settings part by part; a missing file is logged and skipped, a file that cannot
  // be read fails the load (the parts read before it stay set). An empty file is skipped too.
  void LoadGameSettings();

  const std::string& LogString() const { return logString_; }

  std::shared_ptr<CommonsEntity::GameSettings::TorvaneGameSettings> GameSettings;

 private:
  std::string pathPrefix_;
  std::string logString_;
};

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
