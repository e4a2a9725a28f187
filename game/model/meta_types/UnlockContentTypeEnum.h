/*
 * Numbers fifteen campaign ranks and the raids in one enum, with None at 0, and registers their
 * text names.
 */
#pragma once
// Content of the meta game that opens step by step: the campaign ranks and the raids.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CommonsEntity::MetaGame::Enums {

// A campaign rank's value equals the number in its name, so casting 7 gives CampaignRank7. Check
// for 1 to 15 before such a cast: 0 would give None and 16 would give Raids.
enum class UnlockContentTypeEnum : std::int32_t {
  None = 0,
  CampaignRank1 = 1,
  CampaignRank2 = 2,
  CampaignRank3 = 3,
  CampaignRank4 = 4,
  CampaignRank5 = 5,
  CampaignRank6 = 6,
  CampaignRank7 = 7,
  CampaignRank8 = 8,
  CampaignRank9 = 9,
  CampaignRank10 = 10,
  CampaignRank11 = 11,
  CampaignRank12 = 12,
  CampaignRank13 = 13,
  CampaignRank14 = 14,
  CampaignRank15 = 15,
  // Takes the number right after the last rank, so a sixteenth rank could not continue the pattern
  // without a clash. Ordered comparisons place Raids above the ranks.
  Raids = 16,
};

// Names are listed by hand; a new enumerator needs its own pair here.
TORVANE_ENUM(UnlockContentTypeEnum, "Torvane.CommonsEntity.MetaGame.Enums.UnlockContentTypeEnum", "Torvane.CommonsEntity",
            {UnlockContentTypeEnum::None, "None"},
            {UnlockContentTypeEnum::CampaignRank1, "CampaignRank1"},
            {UnlockContentTypeEnum::CampaignRank2, "CampaignRank2"},
            {UnlockContentTypeEnum::CampaignRank3, "CampaignRank3"},
            {UnlockContentTypeEnum::CampaignRank4, "CampaignRank4"},
            {UnlockContentTypeEnum::CampaignRank5, "CampaignRank5"},
            {UnlockContentTypeEnum::CampaignRank6, "CampaignRank6"},
            {UnlockContentTypeEnum::CampaignRank7, "CampaignRank7"},
            {UnlockContentTypeEnum::CampaignRank8, "CampaignRank8"},
            {UnlockContentTypeEnum::CampaignRank9, "CampaignRank9"},
            {UnlockContentTypeEnum::CampaignRank10, "CampaignRank10"},
            {UnlockContentTypeEnum::CampaignRank11, "CampaignRank11"},
            {UnlockContentTypeEnum::CampaignRank12, "CampaignRank12"},
            {UnlockContentTypeEnum::CampaignRank13, "CampaignRank13"},
            {UnlockContentTypeEnum::CampaignRank14, "CampaignRank14"},
            {UnlockContentTypeEnum::CampaignRank15, "CampaignRank15"},
            {UnlockContentTypeEnum::Raids, "Raids"});

}  // namespace Torvane::CommonsEntity::MetaGame::Enums
