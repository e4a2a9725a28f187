#pragma once
// A player's own outcome once the match ends for them.
#include <cstdint>

#include "data_keepers/serialize/Record.h"
#include "model/enums/DefeatReasonEnum.h"
#include "model/enums/ResultGameActionTypeEnum.h"

namespace Torvane::CommonsEntity::CoreGame {

class PlayerResultGame {
 public:
  // Non while the player is still playing.
  Enums::ResultGameActionTypeEnum ResultGame = Enums::ResultGameActionTypeEnum::Non;
  // Final place, 1 for the best; -1 while not placed.
  std::int32_t Place = -1;
  EndGame::DefeatReasonEnum DefeatReason = EndGame::DefeatReasonEnum::None;

  template <class V>
  static void Reflect(V& v) {
    v.Field("ResultGame", &PlayerResultGame::ResultGame);
    v.Field("Place", &PlayerResultGame::Place);
    v.Field("DefeatReason", &PlayerResultGame::DefeatReason);
  }
};

TORVANE_RECORD(PlayerResultGame, void, "Torvane.CommonsEntity.CoreGame.PlayerResultGame", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame
