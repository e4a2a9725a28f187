#pragma once
// Why a unit may not order the capture of the city or village on its tile (None: it may).
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CoreGameLogic::CoreRules::Cities {

enum class ActionBlockReasonCityCapture : std::int32_t {
  None = 0,
  NoUnit = 1,
  NoCityInTile = 2,
  EnemyUnitInTile = 3,
  UnitDoActionBeforeCapture = 4,
  YourCity = 5,
  MineCity = 6,
  AttackLandGame = 7,
  // The unit does not stand on the city's tile (the order and its execution both ask).
  UnitNotOnTile = 8,
};

TORVANE_ENUM(ActionBlockReasonCityCapture, "Torvane.CoreGameLogic.CoreRules.Cities.ActionBlockReasonCityCapture",
             "Torvane.CoreGameLogic", {ActionBlockReasonCityCapture::None, "None"},
             {ActionBlockReasonCityCapture::NoUnit, "NoUnit"},
             {ActionBlockReasonCityCapture::NoCityInTile, "NoCityInTile"},
             {ActionBlockReasonCityCapture::EnemyUnitInTile, "EnemyUnitInTile"},
             {ActionBlockReasonCityCapture::UnitDoActionBeforeCapture, "UnitDoActionBeforeCapture"},
             {ActionBlockReasonCityCapture::YourCity, "YourCity"}, {ActionBlockReasonCityCapture::MineCity, "MineCity"},
             {ActionBlockReasonCityCapture::AttackLandGame, "AttackLandGame"},
             {ActionBlockReasonCityCapture::UnitNotOnTile, "UnitNotOnTile"});

}  // namespace Torvane::CoreGameLogic::CoreRules::Cities
