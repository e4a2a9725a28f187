#pragma once
// The start data of a bot of a sandbox, single-player or PvP match, from its difficulty row.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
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
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;

  // The unit kinds the bot's deck is chosen from: the common kinds of its tribe that bots may
  // field and that a technology it brings (or none) opens, in the settings' order.
  std::vector<UnitTypeEnum> DeckPool(const std::vector<TechnologyEnum>& technologies) const;

  CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum difficulty_;
  std::int32_t playerFame_;
  CommonsEntity::CoreGame::TribesEnum botTribe_;
  std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> settings_;
  bool isSingleGame_;
};

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
