#pragma once
// Whether a city is threatened: a unit of a player other than its owner and other than a city
// bot stands 1 to 3 tiles away (square rings; the city's own tile does not count).
#include <cstdint>

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::AILogic {

struct AiCityExtensions {
  // The outermost ring that counts (3).
  static constexpr std::int32_t DangerRadius = 3;

  // Only the first foreign unit found on a tile is judged.
  static bool IsInDanger(const CommonsEntity::CoreGame::City& city, const CommonsEntity::CoreGame::GameState& gameState);
};

}  // namespace Torvane::CoreGameLogic::AILogic
