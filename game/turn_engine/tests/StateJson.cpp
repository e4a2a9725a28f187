/*
 * Keeps the serializer and the full GameState definition in this one source, while callers compile
 * against the forward declaration.
 */
#include "StateJson.h"

#include "data_keepers/serialize/JsonSerialization.h"
#include "model/state/game/GameState.h"

namespace TurnEngineTests {

std::string StateJson(const Torvane::CommonsEntity::CoreGame::GameState& state) {
  return Torvane::Utils::Serializable::JsonSerialization::Serialization(state);
}

}  // namespace TurnEngineTests
