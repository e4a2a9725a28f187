#include "ai/utils/ClosestEnemyUnits.h"

#include <algorithm>
#include <vector>

#include "model/state/game/GameState.h"

namespace Torvane::CoreGameLogic::AILogic::Utils {

using namespace CommonsEntity::CoreGame;

// The ring holds at most (2 radius + 1)^2 tiles but a match far fewer foreign units: the units
// are walked once and each tile holding one counts once.
std::int32_t ClosestEnemyUnits::GetEnemyUnitsCountInSquares(const Tile& tile, std::int32_t radius) const {
  const auto& map = *gameState.Map;
  std::vector<Tile> held;
  for (const auto& [pid, other] : gameState.Players) {
    if (other->Id == player.Id()) continue;
    for (const auto& [id, unit] : other->Units) {
      const Tile& at = unit->Position;
      const auto d = std::max(at.X > tile.X ? at.X - tile.X : tile.X - at.X, at.Y > tile.Y ? at.Y - tile.Y : tile.Y - at.Y);
      if (d >= 1 && d <= radius && at.X >= 0 && at.Y >= 0 && at.X < map.Width && at.Y < map.Height) held.push_back(at);
    }
  }
  std::sort(held.begin(), held.end(), [](const Tile& a, const Tile& b) { return a.X != b.X ? a.X < b.X : a.Y < b.Y; });
  return static_cast<std::int32_t>(std::unique(held.begin(), held.end()) - held.begin());
}

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
