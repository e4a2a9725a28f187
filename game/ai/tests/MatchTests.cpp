#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ai/tests/BotMatch.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/meta_types/DeckCellType.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"

namespace AiTests {
namespace {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using Intents::IntentEnum;

TEST(BotsInAMatch, ManySeededTurnsAndNoIntentOfABotIsRefusedButForEngagedMovers) {
  for (const int seed : {3, 17}) {
    const BotMatchResult r = PlayBotMatch(seed);
    EXPECT_GE(r.turn, 8) << seed << " status " << r.status << " players " << r.players;
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    EXPECT_GT(r.Queued(IntentEnum::MoveIntent), 0);
    EXPECT_GT(r.Queued(IntentEnum::HealUnit) + r.Queued(IntentEnum::MoveIntent), 0);
    EXPECT_TRUE(r.refused.empty()) << r.refused.size() << " refused, first: " << r.refused.front();
    EXPECT_GT(r.botCalls, 0);
    EXPECT_EQ(r.settingsChanged, 0) << seed;
  }
}

// The same board as a land raid: the first bot raids and the others defend; every bot recruits
// from a deck of the start technology's kinds.
void LandRaid(ServerGameState& state) {
  state.GameInfo->TypeGame = Enums::GameTypeEnum::AttackLand;
  bool raider = true;
  for (const auto& [id, player] : state.Players) {
    if (player->TypePlayer != TypePlayerEnum::Bot) continue;
    if (raider) state.GameInfo->RaiderPlayerId = id;
    raider = false;
    player->PlayerStartData->DeckUnits.Set(MetaGame::Enums::DeckCellType::LightUnits,
                                           CoreGameEnums::UnitTypeEnum::Spearman);
    player->PlayerStartData->DeckUnits.Set(MetaGame::Enums::DeckCellType::FreeUnitType,
                                           CoreGameEnums::UnitTypeEnum::Peasant);
  }
}

// The defenders recruit by their plan and the raider marches; the rules accept every recruit.
TEST(BotsInAMatch, LandRaidOfBotsRecruitsAndNoIntentIsRefusedButForEngagedMovers) {
  for (const int seed : {3, 17}) {
    const BotMatchResult r = PlayBotMatch(seed, LandRaid);
    EXPECT_GE(r.turn, 8) << seed;
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    EXPECT_GT(r.Queued(IntentEnum::CreateUnit), 0);
    EXPECT_GT(r.Queued(IntentEnum::MoveIntent), 0);
    EXPECT_TRUE(r.refused.empty()) << r.refused.size() << " refused, first: " << r.refused.front();
    EXPECT_GT(r.botCalls, 0);
    EXPECT_EQ(r.settingsChanged, 0) << seed;
  }
}

// Bots that brought every technology and a deck, on land rich in resources around their cities:
// they research, summon, develop and take level-up rewards, and the engine accepts all of it.
void RichBots(ServerGameState& state) {
  std::vector<CoreGameEnums::TechnologyEnum> all;
  for (const auto& [technology, row] : *state.GameSettings->Core->TechnologySettingsList) all.push_back(technology);
  const Map::ResourceTypeEnum resources[] = {Map::ResourceTypeEnum::Fruits, Map::ResourceTypeEnum::Animals,
                                             Map::ResourceTypeEnum::Crop, Map::ResourceTypeEnum::Fruits};
  for (const auto& [id, player] : state.Players) {
    if (player->TypePlayer != TypePlayerEnum::Bot) continue;
    auto& start = *player->PlayerStartData;
    start.Technologies = all;
    start.DeckUnits.Set(MetaGame::Enums::DeckCellType::LightUnits, CoreGameEnums::UnitTypeEnum::Peasant);
    start.DeckUnits.Set(MetaGame::Enums::DeckCellType::HeavyUnits, CoreGameEnums::UnitTypeEnum::Spearman);
    start.DeckUnits.Set(MetaGame::Enums::DeckCellType::RangedUnits, CoreGameEnums::UnitTypeEnum::Archer);
    for (const auto& [cityId, city] : player->Cities) {
      int i = 0;
      for (const Tile& tile : city->Territory) {
        if (tile == city->Position) continue;
        auto& cell = *state.Map->MapCells.Get(tile);
        cell.ResourceType = resources[i % 4];
        if (i % 3 == 0) cell.EnviromentResourceType = Map::EnviromentResourceTypeEnum::Forest;
        ++i;
      }
    }
  }
}

TEST(BotsInAMatch, TheEngineAcceptsTheBotsResearchSummonsDevelopmentAndRewards) {
  int research = 0, summons = 0, development = 0, rewards = 0;
  for (const int seed : {3, 17}) {
    const BotMatchResult r = PlayBotMatch(seed, RichBots);
    EXPECT_GE(r.turn, 8) << seed << " status " << r.status << " players " << r.players;
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    EXPECT_TRUE(r.refused.empty()) << r.refused.size() << " refused, first: " << r.refused.front();
    EXPECT_GT(r.botCalls, 0);
    EXPECT_EQ(r.settingsChanged, 0) << seed;
    research += r.Queued(IntentEnum::ResearchTechnology);
    summons += r.Queued(IntentEnum::CreateUnit);
    development +=
        r.Queued(IntentEnum::Build) + r.Queued(IntentEnum::ResourceGathering) + r.Queued(IntentEnum::Terraforming);
    rewards += r.Queued(IntentEnum::RewardPerUpCity);
  }
  EXPECT_GT(research, 0);
  EXPECT_GT(summons, 0);
  EXPECT_GT(development, 0);
  EXPECT_GT(rewards, 0);
}

// Rich bots without Armories, which their cities ask for from level 2 on: a technology they did
// not bring can never be bought, so their cities go on summoning and developing instead of
// saving coins for it.
void RichBotsWithoutArmories(ServerGameState& state) {
  RichBots(state);
  for (const auto& [id, player] : state.Players) {
    if (player->TypePlayer != TypePlayerEnum::Bot) continue;
    std::erase(player->PlayerStartData->Technologies, CoreGameEnums::TechnologyEnum::Armories);
  }
}

TEST(BotsInAMatch, ATechnologyTheBotsDidNotBringDoesNotStopTheirCities) {
  const BotMatchResult rich = PlayBotMatch(3, RichBots);
  const BotMatchResult r = PlayBotMatch(3, RichBotsWithoutArmories);
  EXPECT_TRUE(r.errors.empty()) << r.errors.front();
  EXPECT_TRUE(r.refused.empty()) << r.refused.size() << " refused, first: " << r.refused.front();
  // Saving for Armories from the first level-up on would have left them with far fewer recruits.
  EXPECT_GE(r.Queued(IntentEnum::CreateUnit), rich.Queued(IntentEnum::CreateUnit));
}

}  // namespace
}  // namespace AiTests
