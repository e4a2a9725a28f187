#pragma once
// Shared by the tests: the shipped settings, loaded once (the tests run from the project
// folder), and the Chebyshev distance of two tiles.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "model/settings/MapSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/Tile.h"

namespace Torvane::CoreGameLogic::MapGeneratorLogic::Testing {

inline const CommonsEntity::GameSettings::TorvaneGameSettings& ShippedSettings() {
  static const auto settings = CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  return *settings;
}

inline const CommonsEntity::GameSettings::Map::MapSettings& ShippedMapSettings() { return *ShippedSettings().MapSettings; }

inline std::int32_t Chebyshev(const CommonsEntity::CoreGame::Tile& a, const CommonsEntity::CoreGame::Tile& b) {
  return std::max(std::abs(a.X - b.X), std::abs(a.Y - b.Y));
}

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic::Testing
