#pragma once
// The position of a match's random stream as one line of text: "inext inextp ids a0 ... a55".
#include <string>
#include <string_view>

#include "app_base/RandomExtension.h"

namespace Torvane::GameLogServerApi {

std::string WriteRandomPosition(const Core::RandomExtension::Position& position);
// Throws std::invalid_argument for text that is not a whole position.
Core::RandomExtension::Position ReadRandomPosition(std::string_view text);

}  // namespace Torvane::GameLogServerApi
