#pragma once
// Why a unit may not pillage the city on its tile (None: it may).
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CoreGameLogic::CoreRules::Cities {

enum class ActionBlockReasonCityDestroy : std::int32_t {
  None = 0,
  NoUnit = 1,
  NoCityInTile = 2,
  EnemyUnitInTile = 3,
  UnitDoActionBeforeDestroy = 4,
  DestroyedCity = 5,
  GameIsNotAttackLandType = 6,
  // The unit does not stand on the city's tile.
  UnitNotOnTile = 7,
};

TORVANE_ENUM(ActionBlockReasonCityDestroy, "Torvane.CoreGameLogic.CoreRules.Cities.ActionBlockReasonCityDestroy",
             "Torvane.CoreGameLogic", {ActionBlockReasonCityDestroy::None, "None"},
             {ActionBlockReasonCityDestroy::NoUnit, "NoUnit"},
             {ActionBlockReasonCityDestroy::NoCityInTile, "NoCityInTile"},
             {ActionBlockReasonCityDestroy::EnemyUnitInTile, "EnemyUnitInTile"},
             {ActionBlockReasonCityDestroy::UnitDoActionBeforeDestroy, "UnitDoActionBeforeDestroy"},
             {ActionBlockReasonCityDestroy::DestroyedCity, "DestroyedCity"},
             {ActionBlockReasonCityDestroy::GameIsNotAttackLandType, "GameIsNotAttackLandType"},
             {ActionBlockReasonCityDestroy::UnitNotOnTile, "UnitNotOnTile"});

}  // namespace Torvane::CoreGameLogic::CoreRules::Cities
