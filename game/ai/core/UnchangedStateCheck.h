#pragma once
// A check that a calculation only read a match state: the state's packed form is taken when the
// check is made and compared when it is verified, so a write fails loudly instead of changing
// the match behind its engine.
#include <string>

namespace Torvane::CommonsEntity::CoreGame {
class ServerGameState;
}

namespace Torvane::CoreGameLogic::AILogic::Core {

class UnchangedStateCheck {
 public:
  explicit UnchangedStateCheck(const CommonsEntity::CoreGame::ServerGameState& state);
  // std::logic_error naming `calculation` when the state's packed form is no longer the one taken.
  void Verify(const char* calculation) const;

 private:
  const CommonsEntity::CoreGame::ServerGameState& state_;
  std::string packed_;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Core
