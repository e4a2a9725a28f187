/*
 * Numbers the cheats that add or remove champions, tribes and technologies, and pairs each number
 * with its name.
 */
#pragma once
// Developer cheats of the meta game.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::CoreGame::Enums {

// CheatItemOf in CheatItemAttribute.h switches over these values, and its default gives no entry.
// A cheat added here stays off the panel until it gets a case there.
enum class CheatTypeEnum : std::int32_t {
  None = 0,
  AddMetaChampion = 1,
  AddMetaTribe = 2,
  RemoveMetaChampion = 3,
  RemoveMetaTribe = 4,
  AddMetaTechnology = 5,
  RemoveMetaTechnology = 6,
  RemoveMetaResearchingTechnology = 7,
  AddAllMetaTechnology = 8,
};

// The names here are also written out in CheatItemOf, so a rename has to be made in both places.
TORVANE_ENUM(CheatTypeEnum, "Torvane.CommonsEntity.CoreGame.Enums.CheatTypeEnum", "Torvane.CommonsEntity",
            {CheatTypeEnum::None, "None"}, {CheatTypeEnum::AddMetaChampion, "AddMetaChampion"},
            {CheatTypeEnum::AddMetaTribe, "AddMetaTribe"},
            {CheatTypeEnum::RemoveMetaChampion, "RemoveMetaChampion"},
            {CheatTypeEnum::RemoveMetaTribe, "RemoveMetaTribe"},
            {CheatTypeEnum::AddMetaTechnology, "AddMetaTechnology"},
            {CheatTypeEnum::RemoveMetaTechnology, "RemoveMetaTechnology"},
            {CheatTypeEnum::RemoveMetaResearchingTechnology, "RemoveMetaResearchingTechnology"},
            {CheatTypeEnum::AddAllMetaTechnology, "AddAllMetaTechnology"});

}  // namespace Torvane::CommonsEntity::CoreGame::Enums
