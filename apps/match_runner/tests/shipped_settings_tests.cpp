// The shipped settings against the rules that play them: what the technology table says a
// technology opens is what the tile rules ask that technology for, and every room the lobby
// offers can be built.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "match_runner/MatchRunner.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/ruins/RuinsRewardRules.h"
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

// Over many seeds, each ruin reward comes up with its share of the shipped settings.
TEST(ShippedSettings, RuinRewardsComeUpWithTheirSharesOverManySeeds) {
  using Torvane::CoreGameLogic::CoreRules::RuinsRewardRules;
  using Type = Torvane::CoreGameLogic::CoreRules::RewardTypeEnum;
  const auto settings = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  Torvane::Apps::MatchRunner::MatchPlan plan;
  plan.Bots.resize(2);
  Torvane::Apps::MatchRunner::MatchRunner runner(*settings, plan);
  const auto& state = runner.State();
  const auto& player = *state.Players.begin()->second;
  const auto& weights = *state.GameSettings->Core->RuinsReward;
  const std::map<Type, double> intended = {{Type::Coin, weights.CoinsWeight},
                                           {Type::Technology, weights.TechnologyWeight},
                                           {Type::SummonToken, weights.SummonTokenWeight},
                                           {Type::Food, weights.FoodWeight}};
  double total = 0;
  for (const auto& [type, weight] : intended) {
    EXPECT_GT(weight, 0.0) << static_cast<int>(type);
    total += weight;
  }
  EXPECT_NEAR(total, 1.0, 1e-6) << "the weights are shares of one draw in [0, 1)";
  ASSERT_FALSE(RuinsRewardRules::GetNotOpenTechnology(state, player).empty());
  constexpr int kSeeds = 20000;
  std::map<Type, int> drawn;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    Type type = Type::None;
    RuinsRewardRules::GetRuinReward(state, player, seed * 7919, type);
    ++drawn[type];
  }
  for (const auto& [type, weight] : intended) {
    EXPECT_NEAR(static_cast<double>(drawn[type]) / kSeeds, weight / total, 0.015) << static_cast<int>(type);
  }
}

// Every room the lobby offers is built and played on the shipped settings: each player count
// with each size the settings allow for it (the quick game's size for the count among them),
// on every preset, with no side length given.
TEST(ShippedSettings, EveryOfferedSizeAndPlayerCountBuildsAndPlays) {
  using Torvane::Apps::MatchRunner::MatchPlan;
  using Torvane::CommonsEntity::GameSettings::Map::MapSizeEnum;
  const auto settings = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  const auto& maps = *settings->MapSettings;
  ASSERT_TRUE(maps.AllowedMapSizeByPlayerCount && maps.Presets);
  const auto& allowed = *maps.AllowedMapSizeByPlayerCount;
  // The size the lobby's quick game picks for a count.
  const auto quickSize = [](std::int32_t players) {
    return players <= 2 ? MapSizeEnum::S : players <= 4 ? MapSizeEnum::M : players <= 6 ? MapSizeEnum::L : MapSizeEnum::XL;
  };
  for (std::int32_t players = MatchPlan::MinBots; players <= MatchPlan::MaxBots; ++players) {
    ASSERT_TRUE(allowed.ContainsKey(players)) << players;
    const auto& sizes = allowed.At(players);
    EXPECT_NE(std::find(sizes.begin(), sizes.end(), quickSize(players)), sizes.end()) << players;
    for (const MapSizeEnum size : sizes) {
      for (const auto& [preset, ignored] : *maps.Presets) {
        {
          // One seed per layout, a different one each.
          MatchPlan plan;
          plan.Seed = static_cast<std::int32_t>(7919 * players + 104729 * static_cast<int>(size) + preset.size());
          plan.Size = size;
          plan.Preset = preset;
          plan.Bots.resize(static_cast<std::size_t>(players));
          const std::string what = plan.Describe();
          try {
            Torvane::Apps::MatchRunner::MatchRunner runner(*settings, plan);
            std::int32_t bots = 0;
            for (const auto& [id, player] : runner.State().Players) {
              bots += player->TypePlayer == Torvane::CommonsEntity::CoreGame::TypePlayerEnum::Bot;
            }
            EXPECT_EQ(bots, players) << what;
            EXPECT_TRUE(runner.PlayTurn()) << what;
          } catch (const std::exception& e) {
            ADD_FAILURE() << what << ": " << e.what();
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace ShippedSettingsTests
