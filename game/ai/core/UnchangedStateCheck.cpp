#include "ai/core/UnchangedStateCheck.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/state/game/GameState.h"

namespace Torvane::CoreGameLogic::AILogic::Core {

namespace {

// The stream bytes of the state's packed form (without the Base64 step).
std::string PackedStateBytes(const CommonsEntity::CoreGame::ServerGameState& state) {
  ::Common::IO::Serialize::BinOut out;
  ::Torvane::Utils::Serializable::Detail::WriteBinaryHeader(out);
  // A root reference that owns nothing: the writer only reads through it.
  const std::shared_ptr<CommonsEntity::CoreGame::ServerGameState> root(
      std::shared_ptr<void>(), const_cast<CommonsEntity::CoreGame::ServerGameState*>(&state));
  ::Common::IO::Serialize::WriteBinValue(root, out);
  return out.Bytes.Take();
}

}  // namespace

UnchangedStateCheck::UnchangedStateCheck(const CommonsEntity::CoreGame::ServerGameState& state)
    : state_(state), packed_(PackedStateBytes(state)) {}

void UnchangedStateCheck::Verify(const char* calculation) const {
  if (PackedStateBytes(state_) != packed_) {
    throw std::logic_error(std::string(calculation) + " changed the state it was only to read");
  }
}

}  // namespace Torvane::CoreGameLogic::AILogic::Core
