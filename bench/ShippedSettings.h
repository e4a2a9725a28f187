#pragma once
// The default settings snapshot of the shipped configuration files, as a real match carries it;
// null when the files cannot be read. Found from this source's folder, so a benchmark runs from
// anywhere.
#include <exception>
#include <filesystem>
#include <memory>

#include "model/settings/GameStateSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"

namespace BenchSupport {

inline std::shared_ptr<Torvane::CommonsEntity::GameSettings::GameStateSettings> ShippedSettings() {
  using namespace Torvane::CommonsEntity::GameSettings;
  static const std::shared_ptr<GameStateSettings> settings = [] {
    const auto folder = std::filesystem::path(TORVANE_SOURCE_DIR) / "resources" / "ConfigFiles";
    try {
      return SettingsLoader::LoadFromFolder(folder)->GetDefaultGameSettings();
    } catch (const std::exception&) {
      return std::shared_ptr<GameStateSettings>();
    }
  }();
  return settings;
}

}  // namespace BenchSupport
