#pragma once
// The start data of a bot of a sandbox, single-player or PvP match, from its difficulty row.
#include <cstdint>
#include <memory>

#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/TribesEnum.h"
#include "turn_engine/setup/ICreatorPlayerStartBattleData.h"

namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::CoreGameLogic::DataForGameStateGenerator {

class DefaultBotStartBattleDataCreator : public ICreatorPlayerStartBattleData {
 public:
  DefaultBotStartBattleDataCreator(CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum difficulty,
                                   std::int32_t playerFame, CommonsEntity::CoreGame::TribesEnum botTribe,
                                   std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> settings,
                                   bool isSingleGame);

  // Fails with "Нет <difficulty>" when the difficulty has no row. A tribe Non is drawn once and
  // kept for later calls. Draws: the tribe (when Non), the champions, the technologies.
  std::shared_ptr<CommonsEntity::CoreGame::PlayerStartBattleData> Create() override;

 private:
  CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum difficulty_;
  std::int32_t playerFame_;
  CommonsEntity::CoreGame::TribesEnum botTribe_;
  std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> settings_;
  bool isSingleGame_;
};

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
