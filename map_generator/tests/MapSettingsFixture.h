#pragma once
// The shipped map settings, loaded once for the tests (they run from the project folder).
#include <memory>

#include "model/settings/MapSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic::Testing {

inline const CommonsEntity::GameSettings::TorvaneGameSettings& ShippedSettings() {
  static const auto settings = CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  return *settings;
}

inline const CommonsEntity::GameSettings::Map::MapSettings& ShippedMapSettings() { return *ShippedSettings().MapSettings; }

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic::Testing
