#pragma once
// Reads a journey level's start file: the JSON form of its start data.
#include <memory>
#include <string_view>

namespace Torvane::CommonsEntity::ChallengeBattle {
class InitialGameStateData;
}

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

struct JourneyLevelReader {
  // The level's start data; malformed text fails with the reader's SerializationError.
  static std::shared_ptr<CommonsEntity::ChallengeBattle::InitialGameStateData> GetChallengeBattleGameState(
      std::string_view json);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
