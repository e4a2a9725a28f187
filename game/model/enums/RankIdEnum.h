/*
 * Numbers the ladder from Warrior at 1 to TorvaneIV at 15, with 0 for no rank, and pairs each
 * number with its name.
 */
#pragma once
// The ranks of the league ladder.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::RankSystem {

// The numbers run without gaps, so a rank put in the middle would mean renumbering those after it.
// Warrior is also the name of a unit kind, so keep the enum's name in front.
enum class RankIdEnum : std::int32_t {
  None = 0,
  Warrior = 1,
  ChieftainI = 2,
  ChieftainII = 3,
  ChieftainIII = 4,
  CommanderI = 5,
  CommanderII = 6,
  CommanderIII = 7,
  GeneralI = 8,
  GeneralII = 9,
  WarloardI = 10,
  WarloardII = 11,
  TorvaneI = 12,
  TorvaneII = 13,
  TorvaneIII = 14,
  TorvaneIV = 15,
};

// The strings repeat the members' spelling, Warloard included; changing one side alone makes them
// differ.
TORVANE_ENUM(RankIdEnum, "Torvane.CommonsEntity.RankSystem.RankIdEnum", "Torvane.CommonsEntity",
            {RankIdEnum::None, "None"}, {RankIdEnum::Warrior, "Warrior"},
            {RankIdEnum::ChieftainI, "ChieftainI"}, {RankIdEnum::ChieftainII, "ChieftainII"},
            {RankIdEnum::ChieftainIII, "ChieftainIII"}, {RankIdEnum::CommanderI, "CommanderI"},
            {RankIdEnum::CommanderII, "CommanderII"}, {RankIdEnum::CommanderIII, "CommanderIII"},
            {RankIdEnum::GeneralI, "GeneralI"}, {RankIdEnum::GeneralII, "GeneralII"},
            {RankIdEnum::WarloardI, "WarloardI"}, {RankIdEnum::WarloardII, "WarloardII"},
            {RankIdEnum::TorvaneI, "TorvaneI"}, {RankIdEnum::TorvaneII, "TorvaneII"},
            {RankIdEnum::TorvaneIII, "TorvaneIII"}, {RankIdEnum::TorvaneIV, "TorvaneIV"});

}  // namespace Torvane::CommonsEntity::RankSystem
