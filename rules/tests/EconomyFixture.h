/*
 * Sets up a small match and connects the economy's links to lambdas for the lifetime of one
 * EconomyWorld. The food and preparation lambdas append to one list, so a test can check both what
 * was asked and in which order. The links are shared by the whole process, so only one world
 * should be alive at a time: a second takes them over, and the first one destroyed disconnects
 * them for both.
 */
#pragma once
// A match for the economy rules: two players with cities on a grassland, the city level table,
// and stand-ins for the calls the economy makes into other rule families (a city level's coins,
// a city's food, rewards, the player's preparation), which record what they were asked.
#include <memory>
#include <string>
#include <vector>

#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/end_game/Reward.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/testing/TestStateBuilder.h"
#include "rules/economy/EconomyLinks.h"

namespace EconomyTests {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::CoreGameLogic::CoreRules::EconomicRules::EconomyLinks;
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
    // The coin lambda below uses a city's level as a zero-based index into this table: level 0
    // yields 2 coins, level 1 yields 5, and a higher level makes at() throw std::out_of_range.
    for (int coins : {2, 5}) {
      auto level = std::make_shared<GameSettings::Core::CityLevelSettings>();
      level->CoinPerStep = coins;
      level->FoodForUp = 100;
      core.Cities->Levels->push_back(level);
    }
    red = b.AddPlayer("Red");
    blue = b.AddPlayer("Blue");
    redCity = b.AddCity(*red, {2, 2});
    b.AddCity(*blue, {7, 7});
    EconomyLinks::CoinPerStep = [](const City& city, const GameSettings::GameStateSettings& s) {
      return s.Core->Cities->Levels->at(static_cast<std::size_t>(city.Level.Get()))->CoinPerStep;
    };
    // Captures this, so the world must stay where it was built; a copy's calls list would not be
    // the one written to.
    EconomyLinks::AddFood = [this](City& city, std::int32_t food, const GameSettings::GameStateSettings&,
                                   const Tile& source) {
      calls.push_back("food " + std::to_string(food) + " " + source.ToString());
      city.Food.Add(food);
    };
    EconomyLinks::ApplyReward = [](GameState&, Player& player, const Rewards::Reward& reward) {
      // Changes the player directly and adds nothing to calls, so tests check rewards by the
      // player's coins and technologies.
      player.Coins.Add(reward.Coins);
      if (reward.Technology != TechnologyEnum::None) player.Technologies.Add(reward.Technology);
    };
    EconomyLinks::PreparePlayer = [this](GameState&, Player& player) {
      calls.push_back("prepare " + player.Id.ToString());
    };
  }
  ~EconomyWorld() {
    // Two of the lambdas hold a pointer to this object, so they must not outlive it.
    EconomyLinks::CoinPerStep = nullptr;
    EconomyLinks::AddFood = nullptr;
    EconomyLinks::ApplyReward = nullptr;
    EconomyLinks::PreparePlayer = nullptr;
  }
  ServerGameState& State() { return b.State(); }
};

}  // namespace EconomyTests
