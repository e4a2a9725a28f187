#pragma once
// A small scene for the unit rules: a grassland map that players "A" and "B" see whole, unit
// kinds whose settings rows a test can change, and a city level table.
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "model/enums/TechnologyEnum.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"
#include "rules/utils/CalculateUtils.h"

namespace Torvane::CoreGameLogic::CoreRules::Testing {

using namespace CommonsEntity;
using namespace CommonsEntity::CoreGame;
using CoreGameEnums::TechnologyEnum;
using CoreGameEnums::UnitTypeEnum;
using CommonsEntity::Testing::TestStateBuilder;
using CommonsEntity::Testing::UnitStats;

struct LevelRow {
  std::int32_t PopulationLimit = 0;
  std::int32_t FoodForUp = 0;
  std::int32_t CoinPerStep = 0;
};

struct UnitScene {
  explicit UnitScene(std::int32_t w = 7, std::int32_t h = 7) : b(w, h) {
    red = AddPlayer("A");
    blue = AddPlayer("B");
    CityLevels({{5, 3, 1}, {5, 3, 2}, {6, 5, 3}, {7, 8, 4}});
  }
  std::shared_ptr<Player> AddPlayer(const char* id, TypePlayerEnum type = TypePlayerEnum::User) {
    auto p = b.AddPlayer(PlayerId(id), type);
    p->VisibleTerritory = CalculateUtils::GetAllTilesForMap(*b.State().Map);
    p->Technologies.Add(TechnologyEnum::None);
    return p;
  }
  // A unit standing where it began the round.
  std::shared_ptr<Unit> Add(Player& owner, UnitTypeEnum type, const Tile& at) {
    auto unit = b.AddUnit(owner, type, at);
    unit->RoundData->StartRoundPosition = at;
    unit->RoundData->StartRoundTypeUnit = type;
    return unit;
  }
  // The kind's only settings row (the kind is defined with default stats when it is new).
  GameSettings::Units::UnitLevelSettings& Row(UnitTypeEnum type, const UnitStats& stats = {}) {
    if (!b.Settings().Units->Settings.ContainsKey(type)) b.UnitKind(type, stats);
    return *b.Settings().Units->Settings.At(type)->InitSettings.front();
  }
  GameSettings::Units::MetaUnitSettingsNew& Meta(UnitTypeEnum type) {
    Row(type);
    return *b.Settings().Units->Settings.At(type)->MetaSettings;
  }
  void CityLevels(std::initializer_list<LevelRow> rows) {
    auto cities = std::make_shared<GameSettings::Core::CitySettings>();
    cities->Levels.emplace();
    for (const LevelRow& r : rows) {
      auto row = std::make_shared<GameSettings::Core::CityLevelSettings>();
      row->PopulationLimit = r.PopulationLimit;
      row->FoodForUp = r.FoodForUp;
      row->CoinPerStep = r.CoinPerStep;
      cities->Levels->push_back(row);
    }
    b.Settings().Core->Cities = cities;
  }
  ServerGameState& S() const { return b.State(); }

  TestStateBuilder b;
  std::shared_ptr<Player> red;
  std::shared_ptr<Player> blue;
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Testing
