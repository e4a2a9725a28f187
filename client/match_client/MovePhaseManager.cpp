/*
 * Sorts the other players' moves of a round into camera visits and immediate playback, then waits
 * for the moved units to arrive. HandleMovePhases fills queueMove_, OnUnitArrived takes entries
 * out, and HandleEndPhase fires the end signal once the queue is empty. signalled_ and starting_
 * guard that signal, so their order of change matters. Init has to run first, since without its
 * subscription no arrival is noticed.
 */
#include "match_client/MovePhaseManager.h"

#include <algorithm>
#include <cstdlib>

#include "match_client/ActionHandler.h"
#include "match_client/CameraCinematic.h"
#include "match_client/CorePlay.h"
#include "match_client/ICorePlayController.h"
#include "match_client/PhaseEventManager.h"
#include "model/phase_events/items/MovePhaseEvent.h"
#include "model/phase_events/items/TeleportPhaseEvent.h"
#include "model/state/TileSet.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::MatchClient {

using CommonsEntity::PhaseEvents::Items::TeleportPhaseEvent;

namespace {
// True for the same tile and its eight neighbours, diagonals included: (4,4) and (5,5) match,
// (4,4) and (6,4) do not.
bool NextTo(const CommonsEntity::CoreGame::Tile& a, const CommonsEntity::CoreGame::Tile& b) {
  return std::abs(a.X - b.X) <= 1 && std::abs(a.Y - b.Y) <= 1;
}
}  // namespace

MovePhaseManager::MovePhaseManager(CorePlay& corePlay)
    : corePlay_(corePlay), moveActionHandler_(corePlay), teleportActionHandler_(corePlay) {}

void MovePhaseManager::Init() {
  // Clearing first keeps a repeated Init from handling each arrival twice.
  subs_.Clear();
  subs_.Add(corePlay_.UnitEvents, [this](const UnitsEventType& type, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit) {
    if (type == UnitsEventType::UnitArrivedToDestination && unit) OnUnitArrived(*unit);
  });
}

void MovePhaseManager::HandleMovePhases() { HandleMovePhases(corePlay_.PhaseEvents->GetMoveEvents()); }

void MovePhaseManager::HandleMovePhases(const MoveList& events) {
  ++playbacks_;
  // A playback starts from nothing: entries of an earlier one whose units never arrived would
  // hold the end signal back for good.
  queueMove_.clear();
  signalled_ = false;
  starting_ = true;
  if (!events.empty()) {
    const auto& state = *corePlay_.GameState;
    const auto& user = corePlay_.PlayerId;
    MoveList newlySeen, other;
    for (const auto& event : events) {
      // The user's own moves are left out, as are null entries.
      if (!event || event->PlayerId == user) continue;
      const auto& player = state.Players.At(event->PlayerId);
      if (const auto* unit = player->Units.Find(event->UnitId)) {
        // Only moves whose unit is found in the player's state are waited for; the others are
        // still played but cannot delay the end signal.
        queueMove_.push_back(event);
        ((*unit)->RoundData->IsFirstVisible ? newlySeen : other).push_back(event);
      } else {
        other.push_back(event);
      }
    }
    auto& camera = *corePlay_.CameraCinematic;
    // Clusters of neighbouring destinations, each visited at the middle of its targets.
    while (!newlySeen.empty()) {
      // A copy, because the events are moved out of the list below. Neighbours are measured from
      // this tile only, not along a chain: targets at x 0, 1 and 2 in one row give a cluster of 0
      // and 1, then one of 2. The first event matches itself, so each pass shrinks the list and
      // the loop ends.
      const Tile first = newlySeen.front()->TargetTile;
      MoveList cluster, rest;
      CommonsEntity::CoreGame::TileSet targets;
      for (auto& event : newlySeen) {
        if (NextTo(first, event->TargetTile)) {
          targets.Add(event->TargetTile);
          cluster.push_back(std::move(event));
        } else {
          rest.push_back(std::move(event));
        }
      }
      newlySeen = std::move(rest);
      const Tile key = targets.GetMiddleTile();
      camera.PreparedCameraMovement(key, [this, key, cluster] { MoveCameraToUnit(key, cluster); }, moveTime, pauseAfterMove,
                                    CameraEase::InOutCubic);
    }
    MoveList far;
    const auto& cities = corePlay_.UserPlayer().Cities;
    for (const auto& event : other) {
      bool near = false;
      for (const auto& [id, city] : cities) {
        // Strictly closer: a distance of 2 counts as near, 3 does not.
        if (city->Position.Distance(event->TargetTile) < nearCityDistance) {
          near = true;
          break;
        }
      }
      if (near) {
        const Tile target = event->TargetTile;
        camera.PreparedCameraMovement(target, [this, target, one = MoveList{event}] { MoveCameraToUnit(target, one); },
                                      moveTime, pauseAfterMove, CameraEase::InOutCubic);
      } else {
        far.push_back(event);
      }
    }
    HandleMoveEvents(far);
  }
  starting_ = false;
  // The start runs inside the change of CorePlay::State, which the end signal may change again
  // (the sequencer begins the next phase): the end check waits for the next frame, after the
  // transport has been told that the phase was taken on.
  corePlay_.RunNextFrame([this] {
    if (corePlay_.State.Get() == CorePlayState::MovePhase) corePlay_.CoreController->FinishedViewActionPhase();
    // With nothing queued, this call is what ends the phase, as no arrival will come to do it.
    HandleEndPhase();
  });
}

void MovePhaseManager::HandleMoveEvents(const MoveList& events) {
  for (const auto& event : events) {
    // A teleport is a kind of move event, so the more specific type has to be tested first.
    if (const auto* jump = dynamic_cast<const TeleportPhaseEvent*>(event.get())) {
      teleportActionHandler_.Handle(*jump);
    } else {
      moveActionHandler_.Handle(*event);
    }
  }
}

void MovePhaseManager::MoveCameraToUnit(const Tile&, MoveList events) { HandleMoveEvents(events); }

void MovePhaseManager::OnUnitArrived(const CommonsEntity::CoreGame::Unit& unit) {
  corePlay_.MapEvents.Fire(MapEventType::UpdateUnitAnglePosition, std::any(static_cast<Tile>(unit.Position)));
  // One arrival removes one entry, the earliest for that unit, so a unit queued twice has to
  // arrive twice. Arrivals of units not queued end here, after the map has been told.
  const auto it = std::find_if(queueMove_.begin(), queueMove_.end(), [&](const auto& e) { return e->UnitId == unit.Id; });
  if (it == queueMove_.end()) return;
  queueMove_.erase(it);
  HandleEndPhase();
}

void MovePhaseManager::HandleEndPhase() {
  if (!queueMove_.empty() || signalled_ || starting_) return;
  // Set before firing, so that a listener that leads back here finds the signal already given.
  signalled_ = true;
  ++endSignals_;
  corePlay_.FinishedDrawUIState.Fire(CommonsEntity::CoreGame::PhaseBattleEnum::MoveAndSync);
}

void MovePhaseManager::OnQuitGame() {
  queueMove_.clear();
  // Marks the signal as given, so a next-frame check still pending from HandleMovePhases does not
  // fire it after the quit.
  signalled_ = true;
  starting_ = false;
}

}  // namespace Torvane::MatchClient
