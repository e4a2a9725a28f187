#pragma once
// Leads the local player through the gap phase's shots: when the phase begins, and again after
// each shot or swing, it waits half a second, picks the next own unit that can still attack
// (nearest the capital first), flies the camera to the area it can reach and selects it; with
// no unit left it ends the player's gap step through the rails chains.
#include <cstdint>
#include <functional>
#include <memory>

#include "match_client/CorePlay.h"

namespace Torvane::MatchClient {

class GAPPhaseController final : public ListeningImplementer {
 public:
  using Unit = CommonsEntity::CoreGame::Unit;
  // Where the diagnostic lines of a selection pass go (the engine's log; none by default).
  using LogSink = std::function<void(const std::string&)>;

  explicit GAPPhaseController(class CorePlay& corePlay) : ListeningImplementer(corePlay) {}

  float delayBeforeSwitchNextUnit = 0.5f;
  LogSink Log;

  void OnStartGame() override;

  // One selection pass; run through the delayed task.
  void SelectAvailableRangeUnitOrEndPhase();
  // The next unit to offer, or Unit::None() when there is none.
  std::shared_ptr<Unit> GetFirstAvailableUnitForGap() const;
  bool IsUnitCanAttackInGap(const Unit& unit) const;
  std::int32_t DistanceToCapital(const Unit& unit) const;

 private:
  void SchedulePass();
};

}  // namespace Torvane::MatchClient
