#pragma once
// Why a player may not use inspiration (None: it may). NoCoins is kept for the stored forms;
// the rules never give it.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::CoreGameLogic::CoreRules::Inspiration {

enum class InspirationBlockReason : std::int32_t {
  None = 0,
  NoInspiration = 1,
  NoCoins = 2,
  OffForThisTypeGame = 3,
  UsedInspirationThisRound = 4,
  NoAvailableTechnology = 5,
};

TORVANE_ENUM(InspirationBlockReason, "Torvane.CoreGameLogic.CoreRules.Inspiration.InspirationBlockReason",
             "Torvane.CoreGameLogic", {InspirationBlockReason::None, "None"},
             {InspirationBlockReason::NoInspiration, "NoInspiration"}, {InspirationBlockReason::NoCoins, "NoCoins"},
             {InspirationBlockReason::OffForThisTypeGame, "OffForThisTypeGame"},
             {InspirationBlockReason::UsedInspirationThisRound, "UsedInspirationThisRound"},
             {InspirationBlockReason::NoAvailableTechnology, "NoAvailableTechnology"});

}  // namespace Torvane::CoreGameLogic::CoreRules::Inspiration
