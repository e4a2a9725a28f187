#pragma once
// A seeded match of three Hard bots on a 14 x 14 grassland (three capitals, two neutral cities)
// with the shipped settings, played through the real controller and handlers until it ends or
// 60 phases have passed. It records every intent the bots queued, every refusal and every error.
// A move is not counted as refused when another player's move of the same step entered the
// mover's tile first (the mover is then held in the fight); any other refusal is a fault of
// the bots. It also checks that no bot call changes the match settings.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/intents/IntentEnum.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}

namespace AiTests {

struct BotMatchResult {
  std::vector<std::string> refused;
  std::vector<std::string> errors;
  std::map<Torvane::CommonsEntity::Intents::IntentEnum, int> queued;
  int turn = 0;
  int status = 0;
  int players = 0;
  // The bots' calls, and those after which the match settings (which the bots' working copies
  // share with the match) no longer serialize as before the call.
  int botCalls = 0;
  int settingsChanged = 0;

  int Queued(Torvane::CommonsEntity::Intents::IntentEnum kind) const {
    const auto it = queued.find(kind);
    return it == queued.end() ? 0 : it->second;
  }
};

// `prepare` may change the start state after the set-up has built it.
BotMatchResult PlayBotMatch(
    int seed, const std::function<void(Torvane::CommonsEntity::CoreGame::ServerGameState&)>& prepare = {});

}  // namespace AiTests
