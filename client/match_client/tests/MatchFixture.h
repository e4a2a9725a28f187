#pragma once
// One CorePlay with recording services and the client's screens, and a client copy of a real
// match state, for tests that drive a match through a scripted transport.
#include <gtest/gtest.h>

#include <memory>

#include "MatchFakes.h"
#include "MatchStates.h"
#include "ScriptedController.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "model/state/game/GameState.h"
#include "turn_engine/fog/CalculateFilterGameState.h"

namespace MatchClientTests {

struct ScriptedMatch {
  Services services;
  CorePlay play{services.Wiring()};
  ClientScreens screens{play, services};
  std::shared_ptr<ScriptedController> transport = std::make_shared<ScriptedController>();
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::ServerGameState> server;

  explicit ScriptedMatch(const MatchStateOptions& options = {}) : server(MatchState(options)) {
    screens.Bind();
    transport->Prepared = Client();
  }
  // A plain match state (not the engine's kind) holding everything of the server's.
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::GameState> Client() const {
    return Torvane::Utils::Serializable::BinarySerialization::GetCopy(
        Torvane::CoreGameLogic::CoreRules::CalculateFilterGameState::Calculate(*server, LocalPlayer(), false));
  }
  void Start() { play.StartGame(LocalPlayer(), Client(), transport); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) services.Frames.NextFrame();
  }
  // Start, the match screen and the first map build: State is WaitingOtherPlayer after this.
  void StartAndBuild() {
    Start();
    Frames(4);
  }
};

}  // namespace MatchClientTests
