#pragma once
// A small match for the tile rules: an 8 x 8 grassland map, player A with its capital at (2, 2)
// (territory radius 1) and player B with its capital at (6, 6); every gathering kind costs 2
// and gives 1 food and 3 coins, every terraforming kind costs 2, a road costs 1, each player
// starts with 10 coins, and a city rises a level at 5 food (four levels).
#include <memory>

#include "model/enums/TechnologyEnum.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/City.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"

namespace Torvane::CoreGameLogic::CoreRules::TileTests {

using namespace CommonsEntity;
using namespace CommonsEntity::CoreGame;
using CoreGameEnums::BuildingTypeEnum;
using CoreGameEnums::ResourceGatheringTypeEnum;
using CoreGameEnums::TechnologyEnum;
using CoreGameEnums::TerraformingTypeEnum;
using CoreGameEnums::UnitTypeEnum;
using Map::EnviromentResourceTypeEnum;
using Map::ResourceTypeEnum;
using Map::TerrainTypeEnum;
using Testing::TestStateBuilder;

struct TileMatch {
  TestStateBuilder b;
  std::shared_ptr<Player> a;
  std::shared_ptr<Player> e;
  std::shared_ptr<City> capitalA;
  std::shared_ptr<City> capitalE;

  TileMatch() : TileMatch(8) {}
  // The same match on a larger square map.
  explicit TileMatch(std::int32_t side) : b(side, side) {
    auto& core = *b.Settings().Core;
    core.ResourceGatheringSettings.emplace();
    for (int t = 1; t <= 11; ++t) {
      core.ResourceGatheringSettings->Add(static_cast<ResourceGatheringTypeEnum>(t),
                                          std::make_shared<ResourceGatheringAttribute>(2, 1, 3));
    }
    core.TerraformingSettings.emplace();
    for (int t = 1; t <= 8; ++t) {
      core.TerraformingSettings->Add(static_cast<TerraformingTypeEnum>(t), std::make_shared<TerraformingAttribute>(2));
    }
    core.CommandCoreParameters->RoadCost = 1;
    core.Cities = std::make_shared<GameSettings::Core::CitySettings>();
    core.Cities->Levels.emplace();
    for (int food : {5, 5, 5, 0}) {
      auto row = std::make_shared<GameSettings::Core::CityLevelSettings>();
      row->FoodForUp = food;
      core.Cities->Levels->push_back(row);
    }
    a = b.AddPlayer(PlayerId("A"));
    e = b.AddPlayer(PlayerId("B"));
    capitalA = b.AddCity(*a, Tile(2, 2));
    capitalE = b.AddCity(*e, Tile(6, 6));
    for (auto* p : {a.get(), e.get()}) {
      p->Coins.SetValue(10);
      p->VisibleTerritory.Add(p->OwnedTerritory);
    }
  }

  GameState& State() { return b.State(); }
  ServerGameState& Server() { return b.State(); }
  Map::Cell& Cell(const Tile& tile) { return *State().Map->MapCells.Get(tile); }
  void Learn(Player& p, TechnologyEnum t) { p.Technologies.Add(t); }
  // A land building kind with no requirements beyond the ones the test sets.
  BuildingAttribute& Kind(BuildingTypeEnum type, int cost = 3) {
    auto& k = b.BuildingKind(type);
    k.TypeBuilding = type;
    k.Cost = cost;
    return k;
  }
};

}  // namespace Torvane::CoreGameLogic::CoreRules::TileTests
