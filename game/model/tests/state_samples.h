#pragma once
// A small whole match state for the round-trip tests of the state forms.
#include <gtest/gtest.h>

#include <functional>

#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"

namespace StateSamples {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::Utils::Serializable::BinarySerialization;
using Torvane::Utils::Serializable::JsonSerialization;

// Two players with cities, units and a building on a small map, linked the way a match links them.
std::shared_ptr<ServerGameState> SmallState();

// The state as JSON with type names.
std::string Json(const std::shared_ptr<ServerGameState>& s);

}  // namespace StateSamples
