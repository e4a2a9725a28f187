#pragma once
// The tile rules' match (rules/tests/TileFixture.h) with a calculation log and a refusal
// channel, for running the tile handlers one by one or through the planning calculator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "rules/tests/TileFixture.h"
#include "turn_engine/calculators/PlaningPhaseCalculator.h"

namespace TurnEngineTests {

struct TileHandlerScene : Torvane::CoreGameLogic::CoreRules::TileTests::TileMatch {
  NotValidIntentChannel onNotValid;
  std::vector<NotValidIntentEventArgs> refused;
  std::string logText;
  DateTime t0 = DateTime(2026, 5, 1, 10, 0, 0);
  int queued = 0;

  TileHandlerScene() {
    onNotValid.AddListener([this](const NotValidIntentEventArgs& n) { refused.push_back(n); });
  }
  template <class H, class I>
  PhaseEventList Perform(const Player& sender, std::shared_ptr<I> intent) {
    intent->PlayerId = sender.Id;
    CalculateLog log(Server().IdBattle, 1, "");
    H handler(Server(), log);
    PhaseEventList events = handler.PerformIntent(intent, onNotValid);
    logText = log.GetLog();
    return events;
  }
  // Queues the intent as the player's, one second after the one queued before.
  template <class I>
  std::shared_ptr<I> Queue(const Player& p, std::shared_ptr<I> intent) {
    intent->PlayerId = p.Id;
    intent->TimeCreateIntent = t0 + TimeSpan::FromSeconds(++queued);
    auto& items = Server().StepIntents->Items;
    if (!items.ContainsKey(p.Id)) items.Set(p.Id, {});
    items.At(p.Id).push_back(intent);
    return intent;
  }
  CalculateRoundResult Plan() {
    PlaningPhaseCalculator calculator(Server());
    return calculator.Calculate(onNotValid);
  }
  bool Logged(const std::string& line) const { return logText.find(line + "\n") != std::string::npos; }
  std::string LastRefusal() const { return refused.empty() ? std::string() : refused.back().Data; }
};

// The scene with a farm kind (cost 4, on crops, 6 food when built, taken apart for 1) and a crop
// at (1, 1).
struct Builds : TileHandlerScene {
  Builds() {
    auto& farm = Kind(CoreGameEnums::BuildingTypeEnum::Farm, 4);
    farm.RequredResourceOnTile = {Map::ResourceTypeEnum::Crop};
    farm.FoodForCreate = 6;
    farm.DisassembleBuildingCost = 1;
    b.Resource({1, 1}, Map::ResourceTypeEnum::Crop);
  }
};

// The one event of the list, as E (null when it is not one).
template <class E>
std::shared_ptr<const E> Only(const PhaseEventList& events) {
  EXPECT_EQ(events.size(), 1u);
  return events.empty() ? nullptr : std::dynamic_pointer_cast<const E>(events.front());
}

}  // namespace TurnEngineTests
