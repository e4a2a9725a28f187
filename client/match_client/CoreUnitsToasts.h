#pragma once
// Short toasts over a unit's tile naming the combat bonus it has just gained: charge after a
// move, sight from a hill, ranged defence in a forest, fortification in an own walled city or
// fort, and, at the start of the move phase, the standing bonuses of the units that did not move.
#include <memory>

#include "match_client/CorePlay.h"

namespace Torvane::MatchClient {

class CoreUnitsToasts final : public ListeningImplementer {
 public:
  using ListeningImplementer::ListeningImplementer;
  void OnStartGame() override;

 private:
  void OnUnitArrived(const CommonsEntity::CoreGame::Unit& unit);
  void OnMovePhase();
  void Toast(const CommonsEntity::CoreGame::Tile& tile, std::int32_t msg, std::int32_t value, std::int32_t postfix,
             bool percent);

};

}  // namespace Torvane::MatchClient
