#include "ai/AiCityExtensions.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::AILogic {

using namespace CommonsEntity::CoreGame;

// Judges the first foreign unit of each tile of the rings 1 to 3 inside the map (danger when
// its owner is not a city bot), in the lookups' order (players in table order, then each
// player's units): each foreign player's units in the square, asked of its index of units by
// tile, marking the tiles already judged.
bool AiCityExtensions::IsInDanger(const City& city, const GameState& gameState) {
  constexpr std::int32_t kRadius = DangerRadius, kSide = 2 * kRadius + 1;
  const auto& map = *gameState.Map;
  const Tile centre = city.Position;
  const std::int64_t x0 = std::max<std::int64_t>(0, std::int64_t(centre.X) - kRadius);
  const std::int64_t y0 = std::max<std::int64_t>(0, std::int64_t(centre.Y) - kRadius);
  const std::int64_t x1 = std::min<std::int64_t>(map.Width - 1, std::int64_t(centre.X) + kRadius);
  const std::int64_t y1 = std::min<std::int64_t>(map.Height - 1, std::int64_t(centre.Y) + kRadius);
  if (x1 < x0 || y1 < y0) return false;
  bool judged[kSide * kSide] = {};
  for (const auto& [pid, owner] : gameState.Players) {
    if (owner->Id == city.PlayerId) continue;
    bool danger = false;
    owner->UnitIndex.ForEachIn(owner->Units, static_cast<std::int32_t>(x0), static_cast<std::int32_t>(y0),
                               static_cast<std::int32_t>(x1 - x0 + 1), static_cast<std::int32_t>(y1 - y0 + 1),
                               [&](const Tile& at, const std::shared_ptr<Unit>& unit) {
                                 if (danger || at == centre) return;
                                 bool& done = judged[(std::int64_t(at.X) - centre.X + kRadius) * kSide +
                                                     (std::int64_t(at.Y) - centre.Y + kRadius)];
                                 if (done) return;
                                 done = true;
                                 danger = gameState.Players.At(unit->PlayerId)->TypePlayer != TypePlayerEnum::CityBot;
                               });
    if (danger) return true;
  }
  return false;
}

}  // namespace Torvane::CoreGameLogic::AILogic
