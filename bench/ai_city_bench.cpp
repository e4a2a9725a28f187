// Benchmark of a bot's research and cities steps on a 100 x 100 state: the bot holds 8 cities
// (5 x 5 territories with fruit, animals, crop and forest around them, one city of each level
// from 1 to 4 twice), brought every technology and a deck, and has the coins to research, summon
// and develop everything it may. Each iteration works on a fresh copy of the state, made outside
// the timing.
#include <benchmark/benchmark.h>

#include <memory>

#include "ai/AiPlayer.h"
#include "ai/cities/AiCitiesActions.h"
#include "ai/core/AiLogger.h"
#include "ai/research/AiTechnology.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "model/logs/AiLogs.h"
#include "model/meta_types/DeckCellType.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/testing/TestStateBuilder.h"

namespace {

using namespace Torvane::CommonsEntity;
using CoreGame::Tile;
using CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;
using CoreGame::CoreGameEnums::TechnologyEnum;
using CoreGame::CoreGameEnums::UnitTypeEnum;
namespace AILogic = Torvane::CoreGameLogic::AILogic;

// Times a bot's research step followed by its cities step on a state that is built once per call
// of the benchmark function. The technology loop and the deck write into the bot's start data, so
// the bot is added before them. Neither step runs on the built state itself: each iteration takes
// a copy, and both steps share that copy, one bot memory and one intent list.
struct Economy {
  static constexpr int Size = 100;
  Testing::TestStateBuilder b{Size, Size};
  std::shared_ptr<CoreGame::Player> bot;

  Economy() {
    auto& core = *b.Settings().Core;
    core.Cities = std::make_shared<GameSettings::Core::CitySettings>();
    core.Cities->Levels.emplace();
    // Makes five rows with population limits 2, 3, 4, 5 and 6. The cities below are set to levels
    // 0 to 3, so there are more rows than distinct levels in use.
    for (int level = 0; level < 5; ++level) {
      auto row = std::make_shared<GameSettings::Core::CityLevelSettings>();
      row->PopulationLimit = 2 + level;
      row->FoodForUp = 3;
      core.Cities->Levels->push_back(row);
    }
    core.CostTechnology->CityPower = {1, 1, 1, 1, 1};
    core.CostTechnology->TechnologyPower = {1, 1, 1, 1, 1};
    core.ResourceGatheringSettings.emplace();
    for (int t = 1; t <= 11; ++t) {
      core.ResourceGatheringSettings->Add(static_cast<ResourceGatheringTypeEnum>(t),
                                          std::make_shared<CoreGame::ResourceGatheringAttribute>(2, 1, 1));
    }
    core.TerraformingSettings.emplace();
    for (int t = 1; t <= 8; ++t) {
      core.TerraformingSettings->Add(static_cast<CoreGame::CoreGameEnums::TerraformingTypeEnum>(t),
                                     std::make_shared<CoreGame::TerraformingAttribute>(4));
    }
    bot = b.AddPlayer(CoreGame::PlayerId("Bot"), CoreGame::TypePlayerEnum::Bot);
    b.AddPlayer(CoreGame::PlayerId("Red"));
    for (int t = 2; t <= 44; ++t) {
      auto row = std::make_shared<GameSettings::Core::TechnologySettings>();
      row->Id = static_cast<TechnologyEnum>(t);
      row->Tier = 1;
      row->Cost = 5;
      row->Parents = {TechnologyEnum::None};
      core.TechnologySettingsList->Set(row->Id, row);
      bot->PlayerStartData->Technologies.push_back(row->Id);
    }
    // Each row above names None as its only parent, so with None among the bot's technologies no
    // row waits for another row to be researched.
    bot->Technologies.Add(TechnologyEnum::None);
    b.UnitKind(UnitTypeEnum::Warrior, {.Cost = 3});
    b.UnitKind(UnitTypeEnum::Archer, {.Cost = 5});
    bot->PlayerStartData->DeckUnits.Set(MetaGame::Enums::DeckCellType::LightUnits, UnitTypeEnum::Warrior);
    bot->PlayerStartData->DeckUnits.Set(MetaGame::Enums::DeckCellType::RangedUnits, UnitTypeEnum::Archer);
    const Map::ResourceTypeEnum resources[] = {Map::ResourceTypeEnum::Fruits, Map::ResourceTypeEnum::Animals,
                                               Map::ResourceTypeEnum::Crop, Map::ResourceTypeEnum::Fish};
    for (int i = 0; i < 8; ++i) {
      const Tile at(10 + 10 * i, 40);
      auto city = b.AddCity(*bot, at, 2);
      // Cities 0 to 7 get 0, 1, 2, 3, 0, 1, 2, 3, so each value is held by two cities.
      city->Level.Set(i % 4);
      int k = 0;
      for (const Tile& tile : city->Territory) {
        if (tile == at) continue;
        b.Resource(tile, resources[k % 4]);
        // k counts the tiles other than the city's own. Of the 24 in a 5 x 5 territory, k = 0, 3,
        // 6 ... 21 get forest, 8 in all; as 3 and 4 share no factor, each of the four resources
        // lies under forest twice.
        if (k % 3 == 0) b.EnvResource(tile, Map::EnviromentResourceTypeEnum::Forest);
        ++k;
      }
    }
    bot->Coins.SetValue(400);
  }
};

void BM_BotResearchAndCitiesSteps(benchmark::State& st) {
  Economy e;
  for (auto _ : st) {
    st.PauseTiming();
    auto copy = Torvane::Utils::Serializable::BinarySerialization::GetCopy(e.b.StatePtr());
    AILogic::AiPlayer memory;
    // The player is looked up in the copy by id; using e.bot here would tie the memory to the
    // source state, which must stay unchanged for the next iteration.
    memory.Player = copy->Players.At(e.bot->Id);
    AILogic::Core::IntentList intents;
    AiLogsEntities::AiLogList logs;
    st.ResumeTiming();
    AILogic::Core::AiLogger::Scope scope(logs);
    AILogic::Economics::AiTechnology research(*copy, memory, intents);
    // Must run before the cities step, which takes HaveToSaveCoin from this same object as its
    // argument.
    research.ResearchNecessaryTechnologies();
    AILogic::Economics::AiCitiesActions(*copy, memory, intents, nullptr).DoCitiesActions(research.HaveToSaveCoin());
    benchmark::DoNotOptimize(intents.size());
    // Assigned, not added up, so the report shows the count of the last iteration.
    st.counters["intents"] = static_cast<double>(intents.size());
  }
}
BENCHMARK(BM_BotResearchAndCitiesSteps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
