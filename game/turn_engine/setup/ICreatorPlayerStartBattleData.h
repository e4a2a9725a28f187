#pragma once
// A builder of one bot's start data.
#include <memory>

namespace Torvane::CommonsEntity::CoreGame {
class PlayerStartBattleData;
}

namespace Torvane::CoreGameLogic::DataForGameStateGenerator {

class ICreatorPlayerStartBattleData {
 public:
  virtual ~ICreatorPlayerStartBattleData() = default;
  // A new start data record that shares no list with an earlier one.
  virtual std::shared_ptr<CommonsEntity::CoreGame::PlayerStartBattleData> Create() = 0;
};

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
