#pragma once
// Start states of real matches for the tests: the shipped settings, a generated small map, the
// local player and bots, all drawn from the given seed.
#include <cstdint>
#include <memory>

#include "model/enums/GameTypeEnum.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}

namespace MatchClientTests {

inline const Torvane::CommonsEntity::CoreGame::PlayerId& LocalPlayer() {
  static const Torvane::CommonsEntity::CoreGame::PlayerId id("5A3F");
  return id;
}

struct MatchStateOptions {
  std::int32_t Seed = 9;
  std::int32_t Turns = 4;
  // Seats: the local player and bots.
  std::int32_t Players = 2;
  Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum Type =
      Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum::Singleplayer;
};

// The local player and bots (one by default; and the neutral cities' owner) on a small generated
// map.
std::shared_ptr<Torvane::CommonsEntity::CoreGame::ServerGameState> MatchState(const MatchStateOptions& options = {});

}  // namespace MatchClientTests
