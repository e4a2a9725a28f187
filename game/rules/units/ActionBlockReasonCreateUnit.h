/*
 * Gives the recruitment checks one shared set of answers and registers a text name for each value.
 * CreateUnitRules chooses among them: Validate hands back the first that applies,
 * ValidateAllBlockReasons a list of those that do.
 */
#pragma once
// Why a city may not recruit a unit (None: it may).
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CoreGameLogic::CoreRules {

// The numbers do not give the order of testing: Validate looks at NoConfigDataForUnit (15) first
// and reaches NotEnoughCoin (1) only after the tile and technology tests.
enum class ActionBlockReasonCreateUnit : std::int32_t {
  None = 0,
  NotEnoughCoin = 1,
  CityPopulationLimit = 2,
  WrongUnitPath = 3,
  TileBlockedByOtherUnit = 4,
  HaveNotTechnology = 5,
  BuildingNotPort = 6,
  WrongTypeUnitForTile = 7,
  NotBuildingInTile = 8,
  NoSummonToken = 9,
  // Judged by the units the player has now, unlike ChamptionAlreadySummoned, which is judged by
  // the record of past summons.
  OnlyOneTypeChampionAllowed = 10,
  NoAvailableTribe = 11,
  WrongTribe = 12,
  ChamptionAlreadySummoned = 13,
  // CreateUnitRules gives this to bots only.
  NotAllowedTypes = 14,
  NoConfigDataForUnit = 15,
  NotPlayerCity = 16,
};

// The pairs are written out by hand, so a value added to the enum needs its own pair here.
TORVANE_ENUM(ActionBlockReasonCreateUnit, "Torvane.CoreGameLogic.CoreRules.ActionBlockReasonCreateUnit",
             "Torvane.CoreGameLogic", {ActionBlockReasonCreateUnit::None, "None"},
             {ActionBlockReasonCreateUnit::NotEnoughCoin, "NotEnoughCoin"},
             {ActionBlockReasonCreateUnit::CityPopulationLimit, "CityPopulationLimit"},
             {ActionBlockReasonCreateUnit::WrongUnitPath, "WrongUnitPath"},
             {ActionBlockReasonCreateUnit::TileBlockedByOtherUnit, "TileBlockedByOtherUnit"},
             {ActionBlockReasonCreateUnit::HaveNotTechnology, "HaveNotTechnology"},
             {ActionBlockReasonCreateUnit::BuildingNotPort, "BuildingNotPort"},
             {ActionBlockReasonCreateUnit::WrongTypeUnitForTile, "WrongTypeUnitForTile"},
             {ActionBlockReasonCreateUnit::NotBuildingInTile, "NotBuildingInTile"},
             {ActionBlockReasonCreateUnit::NoSummonToken, "NoSummonToken"},
             {ActionBlockReasonCreateUnit::OnlyOneTypeChampionAllowed, "OnlyOneTypeChampionAllowed"},
             {ActionBlockReasonCreateUnit::NoAvailableTribe, "NoAvailableTribe"},
             {ActionBlockReasonCreateUnit::WrongTribe, "WrongTribe"},
             {ActionBlockReasonCreateUnit::ChamptionAlreadySummoned, "ChamptionAlreadySummoned"},
             {ActionBlockReasonCreateUnit::NotAllowedTypes, "NotAllowedTypes"},
             {ActionBlockReasonCreateUnit::NoConfigDataForUnit, "NoConfigDataForUnit"},
             {ActionBlockReasonCreateUnit::NotPlayerCity, "NotPlayerCity"});

}  // namespace Torvane::CoreGameLogic::CoreRules
