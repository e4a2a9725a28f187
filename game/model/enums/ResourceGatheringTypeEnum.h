/*
 * Numbers the gathering actions in three runs, harvest 1 to 4, demolish 5 to 7 and chop 8 to 11,
 * and pairs each with its name.
 */
#pragma once
// Kinds of resource gathering.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums {

// The order does not follow ResourceTypeEnum: HarvestFish is 2 but Fish is 3, and HarvestAnimals
// is 3 but Animals is 2. Map between them by member, not by number.
enum class ResourceGatheringTypeEnum : std::int32_t {
  None = 0,
  HarvestFruit = 1,
  HarvestFish = 2,
  HarvestAnimals = 3,
  HarvestWhales = 4,
  DemolishHill = 5,
  DemolishMountain = 6,
  DemolishSpring = 7,
  ChopForest = 8,
  ChopGreatTree = 9,
  ChopCrop = 10,
  ChopReef = 11,
};

// Holds one pair for each of the 12 values, in the order of the enum, which makes a missing one
// easy to spot.
TORVANE_ENUM(ResourceGatheringTypeEnum, "Torvane.CommonsEntity.CoreGame.CoreGameEnums.ResourceGatheringTypeEnum", "Torvane.CommonsEntity",
            {ResourceGatheringTypeEnum::None, "None"},
            {ResourceGatheringTypeEnum::HarvestFruit, "HarvestFruit"},
            {ResourceGatheringTypeEnum::HarvestFish, "HarvestFish"},
            {ResourceGatheringTypeEnum::HarvestAnimals, "HarvestAnimals"},
            {ResourceGatheringTypeEnum::HarvestWhales, "HarvestWhales"},
            {ResourceGatheringTypeEnum::DemolishHill, "DemolishHill"},
            {ResourceGatheringTypeEnum::DemolishMountain, "DemolishMountain"},
            {ResourceGatheringTypeEnum::DemolishSpring, "DemolishSpring"},
            {ResourceGatheringTypeEnum::ChopForest, "ChopForest"},
            {ResourceGatheringTypeEnum::ChopGreatTree, "ChopGreatTree"},
            {ResourceGatheringTypeEnum::ChopCrop, "ChopCrop"},
            {ResourceGatheringTypeEnum::ChopReef, "ChopReef"});

}  // namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums
