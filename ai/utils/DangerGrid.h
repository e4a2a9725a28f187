#pragma once
// For the many danger questions about one owner's cities (AiCityExtensions::IsInDanger), the
// first unit of another player on each map cell (players in table order, then their units) and
// whether a city bot owns it, marked in one walk instead of one walk per city. It describes the
// other players' units as they stood when it was made.
#include <cstdint>
#include <vector>

#include "model/state/PlayerId.h"
#include "model/state/map/MapGrid.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class GameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::AILogic::Utils {

class DangerGrid {
 public:
  using City = CommonsEntity::CoreGame::City;
  using GameState = CommonsEntity::CoreGame::GameState;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;

  DangerGrid(const GameState& gameState, const PlayerId& owner);

  // AiCityExtensions::IsInDanger for a city of the owner (another's is walked).
  bool IsInDanger(const City& city) const;

 private:
  static constexpr std::uint8_t kNobody = 0, kCityBot = 1, kThreat = 2;

  const GameState& gameState_;
  PlayerId owner_;
  CommonsEntity::Map::MapGrid grid_;
  std::vector<std::uint8_t> first_;  // per cell: kNobody, kCityBot or kThreat
};

}  // namespace Torvane::CoreGameLogic::AILogic::Utils
