#include "ai/AiCityExtensions.h"

#include <cstdint>

#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::AILogic {

using namespace CommonsEntity::CoreGame;

// Judges the first foreign unit of each tile of the rings 1 to 3 inside the map (danger when
// its owner is not a city bot): one walk over the foreign units in the lookups' order (players in
// table order, then each player's units), marking the tiles already judged, instead of a walk per
// tile.
bool AiCityExtensions::IsInDanger(const City& city, const GameState& gameState) {
  constexpr std::int32_t kRadius = DangerRadius, kSide = 2 * kRadius + 1;
  const auto& map = *gameState.Map;
  const Tile centre = city.Position;
  bool judged[kSide * kSide] = {};
  for (const auto& [pid, owner] : gameState.Players) {
    if (owner->Id == city.PlayerId) continue;
    for (const auto& [id, unit] : owner->Units) {
      const Tile at = unit->Position;
      const std::int64_t dx = std::int64_t(at.X) - centre.X, dy = std::int64_t(at.Y) - centre.Y;
      if (dx < -kRadius || dx > kRadius || dy < -kRadius || dy > kRadius || (dx == 0 && dy == 0)) continue;
      if (at.X < 0 || at.Y < 0 || at.X >= map.Width || at.Y >= map.Height) continue;
      bool& done = judged[(dx + kRadius) * kSide + (dy + kRadius)];
      if (done) continue;
      done = true;
      if (gameState.Players.At(unit->PlayerId)->TypePlayer != TypePlayerEnum::CityBot) return true;
    }
  }
  return false;
}

}  // namespace Torvane::CoreGameLogic::AILogic
