#pragma once
// The base of every AI module: the working copy of the call and the bot's memory. Modules that
// emit intents also hold the calculator's intent list and append to it.
#include <memory>
#include <vector>

#include "ai/AiPlayer.h"
#include "model/intents/IIntent.h"
#include "model/state/game/GameState.h"

namespace Torvane::CoreGameLogic::AILogic::Core {

using IntentList = std::vector<std::shared_ptr<CommonsEntity::Intents::IIntent>>;

class AiModule {
 public:
  AiModule(CommonsEntity::CoreGame::GameState& gameState, AiPlayer& player) : gameState(gameState), player(player) {}
  virtual ~AiModule() = default;
  AiModule(const AiModule&) = delete;
  AiModule& operator=(const AiModule&) = delete;

 protected:
  CommonsEntity::CoreGame::GameState& gameState;
  AiPlayer& player;
};

// One phase's calculation for one bot.
class IAiPhaseCalculator {
 public:
  virtual ~IAiPhaseCalculator() = default;
  virtual IntentList DoPlaningPhase() = 0;
};

// A calculator that plans nothing unless a subclass says otherwise.
class AiPhaseCalculator : public AiModule, public IAiPhaseCalculator {
 public:
  using AiModule::AiModule;
  IntentList DoPlaningPhase() override { return {}; }
};

}  // namespace Torvane::CoreGameLogic::AILogic::Core
