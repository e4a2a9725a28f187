/*
 * Numbers the building kinds 0 to 20 as 32-bit values and pairs each number with its name text.
 */
#pragma once
// Kinds of building.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums {

// The numbers are written out, so a new kind can be added at the end without moving the others.
// Mine is 13 here but 6 in ResourceTypeEnum, so the two must not be converted by number.
enum class BuildingTypeEnum : std::int32_t {
  None = 0,
  Farm = 1,
  Windmill = 2,
  Orchard = 3,
  Cottage = 4,
  Market = 5,
  Pasture = 6,
  Port = 7,
  TradeHouse = 8,
  Trawler = 9,
  Cabin = 10,
  Sawmill = 11,
  Palace = 12,
  Mine = 13,
  Forge = 14,
  Bank = 15,
  Fort = 16,
  WaterTemple = 17,
  EarthTemple = 18,
  WoodsTemple = 19,
  Armory = 20,
};

// Holds one pair for each of the 21 values. The names are plain strings, so the compiler does not
// notice when a renamed member leaves its old text here.
TORVANE_ENUM(BuildingTypeEnum, "Torvane.CommonsEntity.CoreGame.CoreGameEnums.BuildingTypeEnum", "Torvane.CommonsEntity",
            {BuildingTypeEnum::None, "None"}, {BuildingTypeEnum::Farm, "Farm"},
            {BuildingTypeEnum::Windmill, "Windmill"}, {BuildingTypeEnum::Orchard, "Orchard"},
            {BuildingTypeEnum::Cottage, "Cottage"}, {BuildingTypeEnum::Market, "Market"},
            {BuildingTypeEnum::Pasture, "Pasture"}, {BuildingTypeEnum::Port, "Port"},
            {BuildingTypeEnum::TradeHouse, "TradeHouse"}, {BuildingTypeEnum::Trawler, "Trawler"},
            {BuildingTypeEnum::Cabin, "Cabin"}, {BuildingTypeEnum::Sawmill, "Sawmill"},
            {BuildingTypeEnum::Palace, "Palace"}, {BuildingTypeEnum::Mine, "Mine"},
            {BuildingTypeEnum::Forge, "Forge"}, {BuildingTypeEnum::Bank, "Bank"},
            {BuildingTypeEnum::Fort, "Fort"}, {BuildingTypeEnum::WaterTemple, "WaterTemple"},
            {BuildingTypeEnum::EarthTemple, "EarthTemple"},
            {BuildingTypeEnum::WoodsTemple, "WoodsTemple"}, {BuildingTypeEnum::Armory, "Armory"});

}  // namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums
