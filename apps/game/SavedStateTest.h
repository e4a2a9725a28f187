#pragma once
// The developers' saved-state test match: a stored authoritative match state played again through
// the offline host, by its first human player (in the state's order); every other human player
// becomes a bot, and the host runs the state itself rather than a copy.
//
// The state to test is the process-wide TestingGameState slot. When it is empty the start fills
// it with a copy of the stored conquest match (the continue-or-new choice's match); with no
// stored match either, nothing starts.
#include <memory>

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
class PlayerId;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::OfflineHost {
class OfflineGame;
}

namespace Torvane::Apps::Game {

class TestSavedGameState {
 public:
  using ServerGameState = CommonsEntity::CoreGame::ServerGameState;

  TestSavedGameState() = delete;

  // The state the next start tests; it keeps its state (and the changes the test made to its
  // players) for the process.
  static inline std::shared_ptr<ServerGameState> TestingGameState;

  // Chooses who plays: the first human player of the state; every later human player's type
  // becomes a bot (bots and the city bot stay). The empty id when the state has no human player.
  static CommonsEntity::CoreGame::PlayerId PreparePlayers(ServerGameState& state);

  // Starts the test on the host's loading screen; false (nothing shown) when there is no state.
  static bool StartGame(OfflineHost::OfflineGame& game);
};

}  // namespace Torvane::Apps::Game
