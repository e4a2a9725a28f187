#pragma once
// Helpers for the match set-up tests: the shipped settings (read once), a fresh snapshot per
// test, small hand-made maps, and a stand-in for the unit operations the set-up calls.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data_keepers/serialize/TimeSpan.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "turn_engine/IClock.h"
#include "turn_engine/setup/GameStateInitializer.h"

namespace SetupTests {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using namespace Torvane::CoreGameLogic::CoreRules;
using namespace Torvane::CoreGameLogic::CoreRules::CoreGameController;
using CoreGameEnums::SingleGameDifficultyEnum;
using CoreGameEnums::TechnologyEnum;
using CoreGameEnums::UnitTypeEnum;
using GameSettings::GameStateSettings;

// The settings files of resources/ConfigFiles (tests run from the repository root).
inline const GameSettings::TorvaneGameSettings& Shipped() {
  static const auto settings = GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  return *settings;
}
// A private deep copy of the shipped settings' snapshot, free for a test to change.
std::shared_ptr<GameStateSettings> FreshSettings();

class FixedClock final : public IClock {
 public:
  ::Common::DateTime Now = ::Common::DateTime(2026, 5, 1, 12, 0, 0);
  ::Common::DateTime UtcNow() const override { return Now; }
};

// A width x height grassland map; `capitals` are the seats, `cities` the neutral cities, each
// with a 3 x 3 territory (base) and nothing more.
std::shared_ptr<Map::MapData> SmallMap(std::int32_t width, std::int32_t height, std::vector<Tile> capitals,
                                       std::vector<Tile> cities, bool withTerritories = true);

// A fresh profile with an id and a name.
std::shared_ptr<MetaGame::PlayerMeta> Profile(const char* id = "5A3F", const char* name = "Anna");

}  // namespace SetupTests
