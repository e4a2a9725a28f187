#pragma once
// The playback of other players' moves and teleports when the client enters the move phase.
// Moves of units that have just come into sight are gathered into clusters of neighbouring
// destinations and played when the camera reaches each cluster; moves ending near one of the
// user's cities get a camera visit of their own; the rest are played at once. The phase counts as
// drawn when every tracked unit has reported its arrival: the end signal (FinishedDrawUIState
// with MoveAndSync) then fires, exactly once per playback, and never inside the start itself (at
// the earliest on the next frame, after the transport has been told the phase was taken on). Each playback starts from an empty
// wait list and a quit empties it, so arrivals that never came in an earlier match or phase
// cannot hold the signal back. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "match_client/Subscriptions.h"
#include "match_client/UnitEventHandlers.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {
class MovePhaseEvent;
}

namespace Torvane::MatchClient {

class CorePlay;

class MovePhaseManager {
 public:
  using MovePhaseEvent = CommonsEntity::PhaseEvents::Items::MovePhaseEvent;
  using MoveList = std::vector<std::shared_ptr<MovePhaseEvent>>;
  using Tile = CommonsEntity::CoreGame::Tile;

  static constexpr float moveTime = 0.45f;
  static constexpr float pauseAfterMove = 0.2f;
  // A move ending closer than this to one of the user's cities gets its own camera visit.
  static constexpr std::int32_t nearCityDistance = 3;

  explicit MovePhaseManager(CorePlay& corePlay);
  MovePhaseManager(const MovePhaseManager&) = delete;
  MovePhaseManager& operator=(const MovePhaseManager&) = delete;

  // Listens to the unit arrivals for the life of the process.
  void Init();
  // Plays the other players' moves of the stored round result.
  void HandleMovePhases();
  void HandleMovePhases(const MoveList& events);
  // Fires the end signal when nothing is left to wait for and it has not fired in this playback.
  void HandleEndPhase();
  // Forgets the playback of the ended match.
  void OnQuitGame();

  // The moves still waited for, in playback order.
  const MoveList& Queue() const { return queueMove_; }
  // Playbacks started since the process began, and end signals fired.
  int Playbacks() const { return playbacks_; }
  int EndSignals() const { return endSignals_; }

 private:
  void HandleMoveEvents(const MoveList& events);
  void MoveCameraToUnit(const Tile& tile, MoveList events);
  void OnUnitArrived(const CommonsEntity::CoreGame::Unit& unit);

  CorePlay& corePlay_;
  Subscriptions subs_;
  MoveList queueMove_;
  MoveActionHandler moveActionHandler_;
  TeleportActionHandler teleportActionHandler_;
  // The end signal has fired for the playback that is running.
  bool signalled_ = true;
  // Inside HandleMovePhases: arrivals reported during the start (teleports, moves shown at once)
  // leave the end check to the frame after.
  bool starting_ = false;
  int playbacks_ = 0, endSignals_ = 0;
};

}  // namespace Torvane::MatchClient
