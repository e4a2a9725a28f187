#pragma once
// The recruiting scene of the unit creation tests.
#include <optional>
#include <tuple>
#include <vector>

#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/TerrainTypeEnum.h"
#include "model/state/city/City.h"
#include "rules/tests/UnitScene.h"
#include "rules/units/CreateUnitRules.h"

namespace Torvane::CoreGameLogic::CoreRules::Testing {

using CoreGameEnums::BuildingTypeEnum;
using Reasons = std::vector<ActionBlockReasonCreateUnit>;

// Player A with 10 coins and a city at (1, 1) (population limit 5) with a port at (2, 0) on the
// water of row 0; player B with a city at (5, 5). Warriors cost 3 and use 1 population; boats
// are water units.
struct Recruiting : UnitScene {
  Recruiting() {
    b.Terrain({0, 0}, {6, 0}, Map::TerrainTypeEnum::ShallowWater);
    red->Coins.SetValue(10);
    city = b.AddCity(*red, {1, 1});
    port = b.AddBuilding(*city, BuildingTypeEnum::Port, {2, 0});
    b.BuildingKind(BuildingTypeEnum::Port);
    farm = b.AddBuilding(*city, BuildingTypeEnum::Farm, {0, 2});
    b.BuildingKind(BuildingTypeEnum::Farm);
    enemyCity = b.AddCity(*blue, {5, 5});
    b.UnitKind(UnitTypeEnum::Warrior, {.Cost = 3});
    Row(UnitTypeEnum::Warrior).Core->PopulationCost = 1;
    b.UnitKind(UnitTypeEnum::Boat, {.Cost = 4, .Path = UnitPathTypeEnum::Water});
  }
  ActionBlockReasonCreateUnit First(UnitTypeEnum type, CreateUnitRules::BuildingId building = std::nullopt, City* at = nullptr,
               Player* who = nullptr) {
    ActionBlockReasonCreateUnit reason = ActionBlockReasonCreateUnit::None;
    Player& player = who ? *who : *red;
    City& in = at ? *at : *city;
    const bool ok = CreateUnitRules::Validate(S(), player, in, building, type, reason);
    EXPECT_EQ(ok, reason == ActionBlockReasonCreateUnit::None);
    // The same answer with facts kept from validations of other kinds (in the city, at the port
    // and in the other city, so kept for another spawn tile or city before).
    for (const auto& [before, from, fromCity] : {std::tuple{UnitTypeEnum::Warrior, CreateUnitRules::BuildingId{}, &in},
                                                 std::tuple{UnitTypeEnum::Boat, CreateUnitRules::BuildingId{port->Id}, &in},
                                                 std::tuple{UnitTypeEnum::Archer, CreateUnitRules::BuildingId{}, &in},
                                                 std::tuple{UnitTypeEnum::Warrior, CreateUnitRules::BuildingId{}, enemyCity.get()}}) {
      CreateUnitRules::KindlessFacts facts;
      ActionBlockReasonCreateUnit first = ActionBlockReasonCreateUnit::None, kept = ActionBlockReasonCreateUnit::None;
      CreateUnitRules::Validate(S(), player, *fromCity, from, before, first, facts);
      EXPECT_EQ(CreateUnitRules::Validate(S(), player, in, building, type, kept, facts), ok);
      EXPECT_EQ(kept, reason);
    }
    return reason;
  }
  Reasons All(UnitTypeEnum type, CreateUnitRules::BuildingId building = std::nullopt, Player* who = nullptr) {
    return CreateUnitRules::ValidateAllBlockReasons(S(), who ? *who : *red, *city, building, type);
  }

  std::shared_ptr<City> city;
  std::shared_ptr<City> enemyCity;
  std::shared_ptr<Building> port;
  std::shared_ptr<Building> farm;
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Testing
