#pragma once
// Caps the unit levels a player brings into a journey match at the level's MaxUnitLevel. The
// journey and tutorial preparers call it on the human player of the start state they built.
#include "model/settings/JourneyGameSettings.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}

namespace Torvane::Core::Adapters {

class JourneyUnitLevelPatcher {
 public:
  // Every unit type of the player's start data above the cap is set to it; lower levels stay.
  // The levels are changed on a copy: the start data shares its record with the profile's.
  // std::out_of_range when the state has no player of that id.
  static void Patch(CommonsEntity::CoreGame::ServerGameState& state, const CommonsEntity::CoreGame::PlayerId& playerId,
                    const CommonsEntity::GameSettings::Journey::JourneyLevelSettings& settings);
};

}  // namespace Torvane::Core::Adapters
