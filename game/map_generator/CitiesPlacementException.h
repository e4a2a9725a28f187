#pragma once
// Capitals that do not fit on the land of a base-map attempt.
#include <stdexcept>
#include <string>

namespace Torvane::CoreGameLogic::MapGeneratorLogic {

class CitiesPlacementException : public std::runtime_error {
 public:
  explicit CitiesPlacementException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Torvane::CoreGameLogic::MapGeneratorLogic
