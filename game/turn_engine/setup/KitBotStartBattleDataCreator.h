#pragma once
// The start data of a bot described field by field by a developer toolkit.
#include <memory>

#include "model/enums/TribesEnum.h"
#include "turn_engine/setup/ICreatorPlayerStartBattleData.h"
#include "turn_engine/setup/KitBotInitializeData.h"

namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::CoreGameLogic::DataForGameStateGenerator {

class KitBotStartBattleDataCreator : public ICreatorPlayerStartBattleData {
 public:
  KitBotStartBattleDataCreator(CoreRules::CoreGameController::KitBotInitializeData initializeData,
                               std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> settings);

  // The described tribe, or a drawn one for Non.
  CommonsEntity::CoreGame::TribesEnum SelectTribe() const;
  // Default and the tribe's start technology as start technologies, every technology above
  // Default as meta technologies, the described deck (None cells kept) and opened units.
  std::shared_ptr<CommonsEntity::CoreGame::PlayerStartBattleData> Create() override;

 private:
  CoreRules::CoreGameController::KitBotInitializeData data_;
  std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> settings_;
};

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
