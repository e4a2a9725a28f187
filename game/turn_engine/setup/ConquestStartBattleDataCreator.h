#pragma once
// The start data of a conquest bot, drawn from the conquest level's tables.
#include <memory>

#include "turn_engine/setup/ICreatorPlayerStartBattleData.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}
namespace Torvane::CommonsEntity::GameSettings {
class ConquestDiffLevelSettings;
}

namespace Torvane::CoreGameLogic::DataForGameStateGenerator {

class ConquestStartBattleDataCreator : public ICreatorPlayerStartBattleData {
 public:
  // Both are kept by reference for the creator's life.
  ConquestStartBattleDataCreator(const CommonsEntity::GameSettings::ConquestDiffLevelSettings& conquestDiff,
                                 const CommonsEntity::CoreGame::GameState& gameState);

  // Draws, in order: the tribe, the leader, the coin ranges, then the unit levels of every unit
  // type (the champion range for champions and reinforcements). A unit type missing from the
  // unit settings fails with std::out_of_range.
  std::shared_ptr<CommonsEntity::CoreGame::PlayerStartBattleData> Create() override;

 private:
  const CommonsEntity::GameSettings::ConquestDiffLevelSettings& conquestDiff_;
  const CommonsEntity::CoreGame::GameState& gameState_;
};

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
