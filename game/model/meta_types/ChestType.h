/*
 * Gives every chest kind a fixed 32-bit number and pairs it with the text name handed to the enum
 * macro.
 */
#pragma once
// Chest kinds.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::RewardContainers {

enum class ChestType : std::int32_t {
  // Zero is a real kind here, so a value-initialized ChestType reads as EmptyChest rather than as
  // "not set".
  EmptyChest = 0,
  BattleChest = 1,
  GreatChest = 2,
  ArcaneChest = 3,
  JourneyChest = 4,
  TutorialChest1 = 5,
  TutorialChest2 = 6,
};

TORVANE_ENUM(ChestType, "Torvane.CommonsEntity.RewardContainers.ChestType", "Torvane.CommonsEntity",
            {ChestType::EmptyChest, "EmptyChest"}, {ChestType::BattleChest, "BattleChest"},
            {ChestType::GreatChest, "GreatChest"}, {ChestType::ArcaneChest, "ArcaneChest"},
            {ChestType::JourneyChest, "JourneyChest"},
            {ChestType::TutorialChest1, "TutorialChest1"},
            {ChestType::TutorialChest2, "TutorialChest2"});

}  // namespace Torvane::CommonsEntity::RewardContainers
