#pragma once
// A small match with a technology table: rows are added by id, tier, cost and parents; the
// player "A" owns one city and brings the meta technologies a test gives it.
#include <memory>
#include <vector>

#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/testing/TestStateBuilder.h"

namespace TechnologyTests {

using namespace Torvane::CommonsEntity;
using CoreGame::CoreGameEnums::TechnologyEnum;
using GameSettings::Core::TechnologySettings;
using T = TechnologyEnum;

struct TechWorld {
  Testing::TestStateBuilder b{6, 6};
  std::shared_ptr<CoreGame::Player> red;

  TechWorld() {
    red = b.AddPlayer("A");
    b.AddCity(*red, {2, 2});
    auto& cost = *Core().CostTechnology;
    cost.CityPower = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    cost.TechnologyPower = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
  }
  GameSettings::Core::CoreGameSettings& Core() { return *b.Settings().Core; }
  CoreGame::ServerGameState& State() { return b.State(); }

  TechnologySettings& Tech(T id, int tier, int cost, std::vector<T> parents = {T::None}, std::vector<T> extra = {}) {
    auto row = std::make_shared<TechnologySettings>();
    row->Id = id;
    row->Tier = tier;
    row->Cost = cost;
    row->Parents = std::move(parents);
    row->AdditionalUnlockConditions = std::move(extra);
    Core().TechnologySettingsList->Set(id, row);
    return *row;
  }
  void Meta(std::vector<T> technologies) { red->PlayerStartData->Technologies = std::move(technologies); }
  void Has(std::vector<T> technologies) {
    for (T t : technologies) red->Technologies.Add(t);
  }
  void Coins(int coins) { red->Coins.SetValue(coins); }
};

}  // namespace TechnologyTests
