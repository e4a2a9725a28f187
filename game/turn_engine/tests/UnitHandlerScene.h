#pragma once
// A planning scene for the unit handlers: a grassland map that players "A" and "B" see whole,
// warriors of speed 1, and the registered handlers and rule steps run as the engine runs them.
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "model/enums/TechnologyEnum.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "turn_engine/calculators/PlaningPhaseCalculator.h"

namespace TurnEngineTests {

struct UnitHandlerScene {
  Testing::TestStateBuilder b{7, 7};
  std::shared_ptr<Player> a;
  std::shared_ptr<Player> e;
  NotValidIntentChannel onNotValid;
  std::vector<NotValidIntentEventArgs> refused;
  DateTime t0 = DateTime(2026, 5, 1, 10, 0, 0);
  int created = 0;

  UnitHandlerScene() {
    a = AddPlayer("A");
    e = AddPlayer("B");
    b.UnitKind(CoreGameEnums::UnitTypeEnum::Warrior, {.Speed = 1});
    auto cities = std::make_shared<GameSettings::Core::CitySettings>();
    cities->Levels.emplace();
    auto row = std::make_shared<GameSettings::Core::CityLevelSettings>();
    row->PopulationLimit = 5;
    cities->Levels->push_back(row);
    b.Settings().Core->Cities = cities;
    onNotValid.AddListener([this](const NotValidIntentEventArgs& n) { refused.push_back(n); });
  }
  std::shared_ptr<Player> AddPlayer(const char* id) {
    auto p = b.AddPlayer(PlayerId(id));
    for (int x = 0; x < 7; ++x) {
      for (int y = 0; y < 7; ++y) p->VisibleTerritory.Add(Tile(x, y));
    }
    p->Technologies.Add(CoreGameEnums::TechnologyEnum::None);
    return p;
  }
  std::shared_ptr<Unit> Warrior(Player& owner, const Tile& at, int health = 10) {
    auto unit = b.AddUnit(owner, CoreGameEnums::UnitTypeEnum::Warrior, at);
    unit->RoundData->StartRoundPosition = at;
    unit->RoundData->StartRoundTypeUnit = unit->UnitType;
    unit->RealAttribute->Health = health;
    return unit;
  }
  ServerGameState& S() { return b.State(); }
  // Queues the intent as the player's, created one second after the one queued before.
  template <class I>
  std::shared_ptr<I> Queue(const Player& p, std::shared_ptr<I> intent) {
    intent->PlayerId = p.Id;
    intent->TimeCreateIntent = t0 + TimeSpan::FromSeconds(++created);
    auto& items = S().StepIntents->Items;
    if (!items.ContainsKey(p.Id)) items.Set(p.Id, {});
    items.At(p.Id).push_back(intent);
    return intent;
  }
  std::shared_ptr<Intents::Items::MoveIntent> QueueMove(const Player& p, const Unit& unit, const Tile& to) {
    return Queue(p, std::make_shared<Intents::Items::MoveIntent>(unit, to));
  }
  // The planning calculation with the program's registered handlers and steps.
  CalculateRoundResult Plan() {
    PlaningPhaseCalculator calculator(S());
    return calculator.Calculate(onNotValid);
  }
  // Runs one handler directly; the log text lands in `logText`.
  template <class H>
  PhaseEventList Perform(const std::shared_ptr<Intents::IIntent>& intent) {
    CalculateLog log(S().IdBattle, 1, "");
    H handler(S(), log);
    PhaseEventList events = handler.PerformIntent(intent, onNotValid);
    logText = log.GetLog();
    return events;
  }
  std::vector<std::string> RefusedData() const {
    std::vector<std::string> data;
    for (const auto& n : refused) data.push_back(n.Data);
    return data;
  }
  std::string logText;
};

}  // namespace TurnEngineTests
