/*
 * Gives each kind of terraforming a fixed 32-bit number and registers a text name beside it; the
 * list of names is written out by hand, so a kind added to the enum does not appear in it by
 * itself.
 */
#pragma once
// Kinds of terraforming.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums {

enum class TerraformingTypeEnum : std::int32_t {
  None = 0,
  GrowForest = 1,
  GrowGreatTree = 2,
  RaiseHill = 3,
  RaiseMountain = 4,
  // Reefs have one value per water depth, 5 for shallow and 6 for deep, so a test for one does not
  // match the other.
  CreateReefOnShallowWater = 5,
  CreateReefOnDeepWater = 6,
  PumpSpring = 7,
  SlashAndBurn = 8,
};

TORVANE_ENUM(TerraformingTypeEnum, "Torvane.CommonsEntity.CoreGame.CoreGameEnums.TerraformingTypeEnum", "Torvane.CommonsEntity",
            {TerraformingTypeEnum::None, "None"}, {TerraformingTypeEnum::GrowForest, "GrowForest"},
            {TerraformingTypeEnum::GrowGreatTree, "GrowGreatTree"},
            {TerraformingTypeEnum::RaiseHill, "RaiseHill"},
            {TerraformingTypeEnum::RaiseMountain, "RaiseMountain"},
            {TerraformingTypeEnum::CreateReefOnShallowWater, "CreateReefOnShallowWater"},
            {TerraformingTypeEnum::CreateReefOnDeepWater, "CreateReefOnDeepWater"},
            {TerraformingTypeEnum::PumpSpring, "PumpSpring"},
            {TerraformingTypeEnum::SlashAndBurn, "SlashAndBurn"});

}  // namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums
