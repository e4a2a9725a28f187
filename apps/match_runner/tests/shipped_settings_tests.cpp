// The shipped settings against the rules that play them: what the technology table says a
// technology opens is what the tile rules ask that technology for.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "rules/tiles/TileActionAvailableChecker.h"

namespace ShippedSettingsTests {
namespace {

using Common::IO::Serialize::EnumName;
using Common::IO::Serialize::EnumTypeOf;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum;
using Torvane::CoreGameLogic::CoreRules::TileActionAvailableChecker;

TEST(ShippedSettings, TheTechnologyTableOpensEachGatheringAndTerraformingWhereTheRulesAskForIt) {
  const auto settings = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  std::map<ResourceGatheringTypeEnum, TechnologyEnum> gatheringOpenedBy;
  std::map<TerraformingTypeEnum, TechnologyEnum> terraformingOpenedBy;
  for (const auto& [technology, opens] : settings->MetaSettings->TechnologyDependency) {
    for (const auto type : opens->ResourceGathering) {
      EXPECT_TRUE(gatheringOpenedBy.emplace(type, technology).second) << EnumName(type) << " is opened twice";
    }
    for (const auto type : opens->Terraforming) {
      EXPECT_TRUE(terraformingOpenedBy.emplace(type, technology).second) << EnumName(type) << " is opened twice";
    }
  }
  for (const auto& e : EnumTypeOf<ResourceGatheringTypeEnum>().Entries) {
    if (e.Value == ResourceGatheringTypeEnum::None) continue;
    EXPECT_EQ(EnumName(gatheringOpenedBy[e.Value]),
              EnumName(TileActionAvailableChecker::GetResourceGatheringTechnology(e.Value)))
        << e.Name;
  }
  for (const auto& e : EnumTypeOf<TerraformingTypeEnum>().Entries) {
    if (e.Value == TerraformingTypeEnum::None) continue;
    EXPECT_EQ(EnumName(terraformingOpenedBy[e.Value]), EnumName(TileActionAvailableChecker::GetTerraformingTechnology(e.Value)))
        << e.Name;
  }
}

}  // namespace
}  // namespace ShippedSettingsTests
