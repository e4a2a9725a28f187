#pragma once
// The start data of a journey level's scripted bot, from the level's AI start settings.
#include <memory>

#include "turn_engine/setup/ICreatorPlayerStartBattleData.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}
namespace Torvane::CommonsEntity::GameSettings::Core {
class AiStartSettings;
}
namespace Torvane::CommonsEntity::ChallengeBattle {
class BotInitialGameStateData;
}

namespace Torvane::CoreGameLogic::DataForGameStateGenerator {

class JourneyStartBattleDataCreator : public ICreatorPlayerStartBattleData {
 public:
  // All three are kept by reference for the creator's life.
  JourneyStartBattleDataCreator(const CommonsEntity::GameSettings::Core::AiStartSettings& startSettings,
                                const CommonsEntity::CoreGame::GameState& gameState,
                                const CommonsEntity::ChallengeBattle::BotInitialGameStateData& botData);

  // The level's technologies, the bot's tribe (Non stays Non) and champion, a deck chosen from
  // the level's units and their 0-based levels; a unit type listed twice fails with
  // std::invalid_argument.
  std::shared_ptr<CommonsEntity::CoreGame::PlayerStartBattleData> Create() override;

 private:
  const CommonsEntity::GameSettings::Core::AiStartSettings& startSettings_;
  const CommonsEntity::CoreGame::GameState& gameState_;
  const CommonsEntity::ChallengeBattle::BotInitialGameStateData& botData_;
};

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
