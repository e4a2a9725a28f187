#pragma once
// The outcome of a capture, and of a pillage: the city, its former owner (the city bot for a
// village) and whether it was a village.
#include "data_keepers/Guid.h"
#include "model/state/PlayerId.h"

namespace Torvane::CoreGameLogic::CoreRules::Cities {

class CaptureRulesDetail {
 public:
  bool IsVillage = false;
  CommonsEntity::CoreGame::PlayerId LastOwnedPlayer;
  Common::Guid CityId;
};

// A pillage answers the same three values; IsVillage is always false there.
using DestroyRulesDetail = CaptureRulesDetail;

}  // namespace Torvane::CoreGameLogic::CoreRules::Cities
