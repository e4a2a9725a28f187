#pragma once
// The JSON text of a match state, from one source so that the tests reading it do not each
// instantiate the writers.
#include <string>

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}

namespace TurnEngineTests {

std::string StateJson(const Torvane::CommonsEntity::CoreGame::GameState& state);

}  // namespace TurnEngineTests
