#pragma once
// A match for the economy rules: two players with cities on a grassland, a city level table
// (level 0: 2 coins, 3 food to rise; level 1: 5 coins), and a record of the food events of
// Red's first city.
#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/enums/CityEventType.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/end_game/Reward.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/testing/TestStateBuilder.h"

namespace EconomyTests {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using CoreGameEnums::BuildingTypeEnum;
using CoreGameEnums::TechnologyEnum;

struct EconomyWorld {
  Testing::TestStateBuilder b{10, 10};
  std::shared_ptr<Player> red, blue;
  std::shared_ptr<City> redCity;
  std::vector<std::string> calls;

  EconomyWorld() {
    auto& core = *b.Settings().Core;
    core.Cities = std::make_shared<GameSettings::Core::CitySettings>();
    core.Cities->Levels.emplace();
    for (auto [coins, food] : {std::pair{2, 3}, std::pair{5, 100}, std::pair{9, 100}}) {
      auto level = std::make_shared<GameSettings::Core::CityLevelSettings>();
      level->CoinPerStep = coins;
      level->FoodForUp = food;
      core.Cities->Levels->push_back(level);
    }
    red = b.AddPlayer("Red");
    blue = b.AddPlayer("Blue");
    redCity = b.AddCity(*red, {2, 2});
    b.AddCity(*blue, {7, 7});
    redCity->Events.AddListener([this](const CityEventType& type, const std::any&) {
      if (type == CityEventType::IncFoodStart) calls.push_back("food");
    });
  }
  ServerGameState& State() { return b.State(); }
};

}  // namespace EconomyTests
