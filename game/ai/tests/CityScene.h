#pragma once
// The economy scene of the AI tests: the bot of AiScene with a city at (5, 5) (3 x 3 territory,
// four levels, each with a population limit of 1 and 1 food to rise), a rival far away, every
// technology a root of cost `TechCost` that the bot brought from the meta game, gathering kinds
// of cost 2 giving nothing, and terraforming too dear to take. Run* call one module on the scene
// and keep its intents and its log lines ("source|message").
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ai/AiPlayer.h"
#include "ai/core/AiLogger.h"
#include "ai/core/AiModule.h"
#include "ai/tests/AiScene.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/logs/AiLogs.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/player/PlayerStartBattleData.h"

namespace AiTests {

using CoreGameEnums::ResourceGatheringTypeEnum;
using CoreGameEnums::TechnologyEnum;
using Lines = std::vector<std::string>;

struct CityScene : AiScene {
  static constexpr int TechCost = 3;
  std::shared_ptr<City> city;
  std::shared_ptr<Player> rival;
  Torvane::CoreGameLogic::AILogic::AiPlayer memory;
  Torvane::CoreGameLogic::AILogic::Core::IntentList intents;
  AiLogsEntities::AiLogList logs;

  CityScene() {
    rival = AddPlayer("Rival");
    b.AddCity(*rival, Tile(0, 0));
    city = b.AddCity(*bot, Tile(5, 5));
    auto& core = *b.Settings().Core;
    core.Cities = std::make_shared<GameSettings::Core::CitySettings>();
    core.Cities->Levels.emplace();
    for (int level = 0; level < 4; ++level) {
      auto row = std::make_shared<GameSettings::Core::CityLevelSettings>();
      row->PopulationLimit = 1;
      row->FoodForUp = 1;
      core.Cities->Levels->push_back(row);
    }
    core.CostTechnology->CityPower = {0, 0, 0, 0, 0};
    core.CostTechnology->TechnologyPower = {0, 0, 0, 0, 0};
    for (int t = 2; t <= 44; ++t) Tech(static_cast<TechnologyEnum>(t), {TechnologyEnum::None});
    core.ResourceGatheringSettings.emplace();
    for (int t = 1; t <= 11; ++t) {
      core.ResourceGatheringSettings->Add(static_cast<ResourceGatheringTypeEnum>(t),
                                          std::make_shared<ResourceGatheringAttribute>(2, 0, 0));
    }
    core.TerraformingSettings.emplace();
    for (int t = 1; t <= 8; ++t) {
      core.TerraformingSettings->Add(static_cast<CoreGameEnums::TerraformingTypeEnum>(t),
                                     std::make_shared<TerraformingAttribute>(1000));
    }
    bot->Coins.SetValue(100);
    bot->Technologies.Add(TechnologyEnum::None);
    memory.Player = bot;
  }

  // The technology's row: tier 1, cost TechCost, these parents; and a meta technology of the bot.
  GameSettings::Core::TechnologySettings& Tech(TechnologyEnum id, std::vector<TechnologyEnum> parents) {
    auto row = std::make_shared<GameSettings::Core::TechnologySettings>();
    row->Id = id;
    row->Tier = 1;
    row->Cost = TechCost;
    row->Parents = std::move(parents);
    b.Settings().Core->TechnologySettingsList->Set(id, row);
    auto& meta = bot->PlayerStartData->Technologies;
    if (std::find(meta.begin(), meta.end(), id) == meta.end()) meta.push_back(id);
    return *row;
  }

  template <class F>
  Lines Run(F&& step) {
    logs.clear();
    Torvane::CoreGameLogic::AILogic::Core::AiLogger::Scope scope(logs);
    step();
    Lines out;
    for (const auto& l : logs) out.push_back(l->Source.value_or("-") + "|" + l->Message);
    return out;
  }
};

}  // namespace AiTests
