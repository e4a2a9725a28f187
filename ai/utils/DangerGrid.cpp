/*
 * Marks map cells by the first foreign unit found there and answers danger questions about the
 * owner's cities from those marks. The constructor does the whole walk over the units and the
 * query just reads, so a unit moved later is not noticed. Cities of other players go to
 * AiCityExtensions, because the marks leave out the owner's own units.
 */
#include "ai/utils/DangerGrid.h"

#include <algorithm>

#include "ai/AiCityExtensions.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CoreGameLogic::AILogic::Utils {

using namespace CommonsEntity::CoreGame;

DangerGrid::DangerGrid(const GameState& gameState, const PlayerId& owner)
    : gameState_(gameState), owner_(owner), grid_(gameState.Map->Width, gameState.Map->Height), first_(grid_.Cells(), kNobody) {
  for (const auto& [pid, player] : gameState.Players) {
    if (player->Id == owner) continue;
    for (const auto& [id, unit] : player->Units) {
      if (!grid_.Contains(unit->Position)) continue;
      const std::size_t cell = grid_.Cell(unit->Position);
      // If a city bot's unit is met first on a tile, the cell stays kCityBot even when another
      // player's unit shares it.
      if (first_[cell] != kNobody) continue;  // judged by an earlier unit
      first_[cell] = gameState.Players.At(unit->PlayerId)->TypePlayer == TypePlayerEnum::CityBot ? kCityBot : kThreat;
    }
  }
}

bool DangerGrid::IsInDanger(const City& city) const {
  if (city.PlayerId != owner_) return AiCityExtensions::IsInDanger(city, gameState_);
  constexpr std::int32_t kRadius = AiCityExtensions::DangerRadius;
  const Tile at = city.Position;
  // Clipping to the map keeps Cell within range: with a radius of 2, a city at X 1 scans from X 0
  // to 3.
  for (std::int32_t x = std::max(0, at.X - kRadius); x <= std::min(grid_.Width() - 1, at.X + kRadius); ++x) {
    for (std::int32_t y = std::max(0, at.Y - kRadius); y <= std::min(grid_.Height() - 1, at.Y + kRadius); ++y) {
      if ((x != at.X || y != at.Y) && first_[grid_.Cell(x, y)] == kThreat) return true;
    }
  }
  return false;
}

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
