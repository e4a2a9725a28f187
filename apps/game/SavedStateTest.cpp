/*
 * Starts a match from a saved state held in a process-wide slot. StartGame fills the slot if it is
 * empty, checks the services, lets PreparePlayers change the state in place, and hands that same
 * object to the match from the loading screen's callback.
 */
#include "game/SavedStateTest.h"

#include "data_keepers/serialize/BinarySerialization.h"
#include "match_client/CorePlay.h"
#include "model/logs/SingleStoredGameState.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "offline_host/OfflineGame.h"
#include "offline_host/SingleGameStoreAdapter.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Apps::Game {

namespace CoreGame = CommonsEntity::CoreGame;

// With users A, B and C in that order, A is returned and B and C become bots. A second run on the
// same state gives A again, since the others no longer count as users.
CoreGame::PlayerId TestSavedGameState::PreparePlayers(ServerGameState& state) {
  CoreGame::PlayerId chosen = CoreGame::PlayerId::Empty();
  bool found = false;
  for (const auto& [id, player] : state.Players) {
    if (player == nullptr || player->TypePlayer != CoreGame::TypePlayerEnum::User) continue;
    if (!found) {
      chosen = id;
      found = true;
    } else {
      player->TypePlayer = CoreGame::TypePlayerEnum::Bot;
    }
  }
  return chosen;
}

bool TestSavedGameState::StartGame(OfflineHost::OfflineGame& game) {
  const auto& services = game.Services();
  if (TestingGameState == nullptr && services.Store != nullptr) {
    // A copy: the stored record stays as it is for the continue-or-new choice.
    if (const auto& stored = services.Store->GetConquestGameState(); stored != nullptr && stored->State != nullptr) {
      TestingGameState = Utils::Serializable::BinarySerialization::GetCopyKeepingSlots(stored->State);
    }
  }
  // Checked before any player is changed or any screen shown, though the slot may already have
  // been filled.
  if (TestingGameState == nullptr || services.CorePlay == nullptr || services.Views == nullptr || !services.MakeTransport) return false;
  auto state = TestingGameState;
  const CoreGame::PlayerId player = PreparePlayers(*state);
  services.Views->ShowLoadingWithTransition([&services, state, player] {
    if (services.ActivateMainCamera) services.ActivateMainCamera();
    auto make = services.MakeTransport;
    try {
      services.CorePlay->StartTestGame(player, state, [make](std::shared_ptr<ServerGameState> own) { return make(std::move(own), nullptr); });
    } catch (...) {
      // The match screen has told why (a match still running); the loading screen must not stay.
      services.Views->HideLoading();
    }
  });
  // Says that the loading screen was asked for; a failure inside the callback is not reported to
  // the caller.
  return true;
}

}  // namespace Torvane::Apps::Game
