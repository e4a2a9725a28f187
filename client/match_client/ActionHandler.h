#pragma once
// The dispatcher of round results: applies the phase events of the authority to the client's
// copy and tells the views about each change. The stored round result is replayed when the client
// reaches the move phase and again at the upkeep; a pre-phase list is played the moment it
// arrives. Each event goes to the handler of its kind (seen tiles, tiles and cities, end of
// match) or to a small rule applied in place; moves and teleports are played by the move
// phase manager it owns, range attacks by the action phases' playback. A server error becomes
// the error popup. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "match_client/CorePlay.h"
#include "match_client/MovePhaseManager.h"
#include "match_client/PhaseEventManager.h"
#include "match_client/SeenActionHandler.h"
#include "match_client/TileEventHandlers.h"

namespace Torvane::MatchClient {

class ActionHandler final : public ListeningImplementer {
 public:
  explicit ActionHandler(class CorePlay& corePlay);

  // The move playback's start: the move phase manager's unless replaced; empty: nothing is
  // played.
  std::function<void()> HandleMovePhases;

  void Init() override;
  void OnStartGame() override;
  void OnQuitGame() override;
  MovePhaseManager& MovePhases() { return movePhaseManager_; }

  const PhaseEventList& PhaseEvents() const;
  const PhaseEventList& PrePhaseEvents() const;
  void ShowEvents();
  void ShowPrePhaseEvent();
  // Applies one event; the network transport calls it with the seen-tiles event a room returns
  // in reply to an intent. An exception of one event ends the replay of its list and goes on.
  void PerformBaseEvent(const std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>& event);
  // The error popup names the error only: the other side's stack text is neither shown nor
  // logged nor reported (it stays in that side's own log).
  void OnServerError(const std::string& error, const std::string& stacktrace);

  SeenActionHandler& Seen() { return seenActionHandler_; }

 private:
  void OnStateChanged(CorePlayState state);
  // Applies the list as it stands when the replay starts (a handler that changes the store
  // does not change the replay).
  void Replay(const PhaseEventList& events);

  BuildActionHandler buildActionHandler_;
  SeenActionHandler seenActionHandler_;
  CaptureActionHandler captureActionHandler_;
  TerraformingActionHandler terraformingActionHandler_;
  ExploreRuinsActionHandler exploreRuinsActionHandler_;
  ExploreRoadsActionHandler exploreRoadsActionHandler_;
  MovePhaseManager movePhaseManager_;
};

}  // namespace Torvane::MatchClient
