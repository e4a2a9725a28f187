#include "turn_engine/controller/BotsController.h"

#include "data_keepers/serialize/TimeSpan.h"
#include "model/intents/IIntent.h"
#include "model/state/game/GameState.h"
#include "turn_engine/controller/CoreGameController.h"
#include "turn_engine/controller/IntentsController.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

BotsController::BotsController(CoreGameController& controller, std::shared_ptr<ICalculateAI> ai)
    : CoreGameModule(controller), ai_(std::move(ai)) {
  if (ai_) ai_->clear();
}

void BotsController::DoPlaningPhase() { DoPhase(true); }

void BotsController::DoGapPhase() { DoPhase(false); }

void BotsController::DoPhase(bool planning) {
  if (!ai_) return;
  auto& state = *coreGameController.ServerGameState;
  // The queue may grow while the bots are asked; the players are walked from a snapshot.
  std::vector<std::shared_ptr<CommonsEntity::CoreGame::Player>> bots;
  for (const auto& [id, player] : state.Players) {
    if (player->TypePlayer == CommonsEntity::CoreGame::TypePlayerEnum::Bot) bots.push_back(player);
  }
  // A bot decides inside this call and has no clock of its own: its intents are made at the
  // match's time, one tick apart in the order they are queued, so that a replay on another
  // machine stamps them alike and the creation order stays the order the bots gave them.
  const Common::DateTime now = coreGameController.Clock().UtcNow();
  std::int64_t tick = 0;
  for (const auto& bot : bots) {
    auto& logs = *aiLogs.GetLogForPlayer(*bot);
    if (planning) logs.clear();
    const auto intents = planning ? ai_->DoPlaningPhase(state, bot->Id, logs, coreGameController.OnError)
                                  : ai_->DoGapPhase(state, bot->Id, logs, coreGameController.OnError);
    for (const auto& intent : intents) {
      if (intent) intent->TimeCreateIntent = now + Common::TimeSpan(++tick);
      coreGameController.Intents->AddIntent(bot->Id, intent);
    }
  }
}

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
