#pragma once
// Scripted players: actions bound to a turn number (creating a unit of a kind on a tile) run in
// the upkeep of that turn, in player order and each player's list order. A scripted unit costs
// nothing and ignores placement and population limits.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/phase_events/BasePhaseEvent.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
class PlayerPreDefinedBehaviour;
class ServerGameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {

class CalculateLog;

// A scripted action failed. The units created before it stay in the match; their creation
// events travel with the error and their ids are named in its message.
class PreDefinedBehaviourError : public std::runtime_error {
 public:
  PreDefinedBehaviourError(const std::string& message,
                           std::vector<std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>> created)
      : std::runtime_error(message), Created(std::move(created)) {}

  std::vector<std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>> Created;
};

class PreDefinedBehaviourRules {
 public:
  using Events = std::vector<std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>>;
  using Actions = std::vector<std::shared_ptr<CommonsEntity::CoreGame::PlayerPreDefinedBehaviour>>;

  PreDefinedBehaviourRules() = delete;

  // The events of every action due this turn. A failing action raises PreDefinedBehaviourError.
  static Events Calculate(CommonsEntity::CoreGame::ServerGameState& state, CalculateLog& log);
  // Runs the player's due actions in order, appending their events; an action of another kind
  // fails with std::out_of_range.
  static void CalculatePlayer(CommonsEntity::CoreGame::GameState& state, CommonsEntity::CoreGame::Player& player,
                              const Actions& actions, Events& events);
  // Creates the scripted unit in the player's first city (without a home city when the player
  // holds none); parameters of another kind fail with std::bad_cast.
  static Events ExecuteCreateUnitAction(CommonsEntity::CoreGame::GameState& state,
                                        CommonsEntity::CoreGame::Player& player,
                                        const CommonsEntity::CoreGame::PlayerPreDefinedBehaviour& action);
};

}  // namespace Torvane::CoreGameLogic::CoreRules
