#pragma once
// One kind of action a bot's city may take in its planning: summoning a unit or developing a
// tile. Each action is applied to the working copy at once and appended as an intent.
#include "ai/core/AiModule.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
}

namespace Torvane::CoreGameLogic::AILogic::CityActions {

class CityActions : public Core::AiModule {
 public:
  CityActions(CommonsEntity::CoreGame::GameState& gameState, AiPlayer& player, Core::IntentList& intents)
      : AiModule(gameState, player), intents(intents) {}

  // One action for the city; true when one was taken.
  virtual bool DoAction(CommonsEntity::CoreGame::City& city) = 0;

  // The log source of a city's lines: "City" and the city's tile.
  static std::string Source(const CommonsEntity::CoreGame::City& city);

 protected:
  Core::IntentList& intents;
};

}  // namespace Torvane::CoreGameLogic::AILogic::CityActions
