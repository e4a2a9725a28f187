/*
 * Plays camera moves one after another and runs the actions attached to each move when the camera
 * lands. A move enters the queue through Enqueue, ScheduleNext plans its start, PlayNext takes it
 * out and flies it, and Arrived runs its actions and plans the next. The flags pending_ and
 * flying_ tell whether a start is planned or a flight is under way, so that a single chain runs.
 * Raising generation_ abandons the chain: callbacks that captured an older number do nothing.
 * Prepared moves wait in a separate list until StartCameraMovements groups them.
 */
#include "match_client/CameraCinematic.h"

#include <cstdlib>

#include "match_client/Selection.h"
#include "model/state/city/City.h"
#include "model/state/city/CityExtension.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"

namespace Torvane::MatchClient {

using CommonsEntity::CoreGame::City;
using CommonsEntity::CoreGame::CityExtension;
using CommonsEntity::CoreGame::PlayersCitiesManagment;
using CommonsEntity::CoreGame::Unit;
using CommonsEntity::CoreGame::UnitExt;

namespace {
// True for the same tile and its eight neighbours: (4,4) and (5,3) are next to each other, (4,4)
// and (6,4) are not.
bool NextTo(const CommonsEntity::CoreGame::Tile& a, const CommonsEntity::CoreGame::Tile& b) {
  return std::abs(a.X - b.X) <= 1 && std::abs(a.Y - b.Y) <= 1;
}
}  // namespace

std::shared_ptr<CameraCinematicItem> CameraCinematicItem::Create(const Tile& destination, Action action, float time,
                                                                 float delay, CameraEase ease, std::optional<float> zoom,
                                                                 std::optional<float> zoomTime) {
  auto item = std::make_shared<CameraCinematicItem>();
  item->DestinationTile = destination;
  item->Time = time;
  item->Delay = delay;
  item->Ease = ease;
  item->Zoom = zoom;
  item->ZoomTime = zoomTime;
  if (action) item->ActionOnArrival.push_back(std::move(action));
  return item;
}

void CameraCinematicItem::CallAllActions() {
  // The list as it stands: an action may queue further moves, never into this item (it has left
  // the queue), so running a copy and emptying afterwards is the same as running in place.
  const auto actions = ActionOnArrival;
  for (const auto& action : actions) {
    // Entries can be empty, because AddCameraMovement appends an action to a waiting move without
    // testing it.
    if (action) action();
  }
  ActionOnArrival.clear();
}

CameraCinematic::CameraCinematic(class CorePlay& corePlay) : ListeningImplementer(corePlay) {}

void CameraCinematic::AttachCamera(ICinematicCamera* camera) {
  camera_ = camera;
  if (camera_ == nullptr) {
    // Nothing will play the queue any more: the flight under way and what waits arrive now.
    ++generation_;
    flying_ = pending_ = false;
    std::vector<ItemPtr> waiting;
    // The flight under way goes ahead of the queue, so actions run in the order the moves would
    // have landed.
    if (current_) waiting.push_back(std::move(current_));
    current_ = nullptr;
    waiting.insert(waiting.end(), CinematicList.begin(), CinematicList.end());
    CinematicList.Clear();
    // Actions run last, with flags and queue already reset, so a move they request does not mix
    // with the ones being flushed.
    for (const auto& item : waiting) item->CallAllActions();
  } else if (!flying_ && !pending_ && CinematicList.Count() > 0) {
    ScheduleNext(0);
  }
}

void CameraCinematic::Enqueue(ItemPtr item) {
  CinematicList.Add(std::move(item));
  // With a start planned or a flight under way, the running chain will reach the new item by
  // itself.
  if (!flying_ && !pending_) ScheduleNext(0);
}

void CameraCinematic::ScheduleNext(float delay) {
  // Set at once rather than when the start runs, so several moves queued in the same frame plan
  // only one start.
  pending_ = true;
  const std::uint64_t generation = generation_;
  auto start = [this, generation] {
    if (generation != generation_) return;
    pending_ = false;
    PlayNext();
  };
  if (delay > 0) {
    corePlay.Tasks().ScheduleAfterSec(start, delay);
  } else {
    // Even without a delay the start waits for the next frame, which lets the caller finish and
    // queue or merge further moves first.
    corePlay.RunNextFrame(start);
  }
}

void CameraCinematic::PlayNext() {
  if (CinematicList.Count() == 0 || camera_ == nullptr) return;
  ItemPtr item = CinematicList[0];
  Events.Fire(CinematicCameraEventType::StartCameraAnimation);
  // Once out of the queue, the item can no longer be merged into: AddCameraMovement looks only at
  // waiting moves.
  CinematicList.RemoveAt(0);
  // The state is set before Fly, so a camera that reports its landing from inside the call finds
  // it complete.
  flying_ = true;
  current_ = item;
  const std::uint64_t generation = generation_;
  // Shared, so that all copies of the callback see the same flag.
  auto landed = std::make_shared<bool>(false);
  camera_->Fly(*item, [this, generation, item, landed] {
    if (*landed) return;  // a camera that reports twice lands once
    *landed = true;
    Arrived(generation, item);
  });
}

void CameraCinematic::Arrived(std::uint64_t generation, const ItemPtr& item) {
  if (generation != generation_) return;
  flying_ = false;
  current_ = nullptr;
  Events.Fire(CinematicCameraEventType::FinishCameraAnimation);
  // The next flight is planned before the actions run, so an action that queues a move does not
  // start a second chain of flights.
  if (CinematicList.Count() > 0) {
    // Delay is the pause after this landing: an item with 0.5 holds the camera half a second
    // before the next flight starts.
    ScheduleNext(item->Delay);
  }
  item->CallAllActions();
  // Picks up moves that wait with no start planned. The generation test matters because an action
  // may have detached the camera or ended the match, and the chain must not revive then.
  if (generation == generation_ && !flying_ && !pending_ && CinematicList.Count() > 0) ScheduleNext(item->Delay);
}

void CameraCinematic::AddCameraMovement(const Tile& destination, Action action, float time, float delay, CameraEase ease,
                                        std::optional<float> zoom, std::optional<float> zoomTime) {
  // In this case the action runs inside the call and nothing is queued, so callers must cope with
  // both an immediate and a later run.
  if (PassThrough()) {
    if (action) action();
    return;
  }
  if (CinematicList.Count() > 0) {
    const ItemPtr& last = CinematicList[CinematicList.Count() - 1];
    // A move close to the last waiting one adds only its action; its own tile, times and zoom are
    // dropped. With (4,4) waiting, (5,5) joins it, but (6,6) is then still measured against (4,4)
    // and becomes a new flight.
    if (NextTo(last->DestinationTile, destination)) {
      last->ActionOnArrival.push_back(std::move(action));
      return;
    }
  }
  Enqueue(CameraCinematicItem::Create(destination, std::move(action), time, delay, ease, zoom, zoomTime));
}

void CameraCinematic::MoveToTile(const Tile& destination, Action action) {
  AddCameraMovement(destination, std::move(action), defaultMoveTime, pauseAfterMove, CameraEase::InOutCubic, std::nullopt,
                    ZOOM_TIME_DEFAULT);
}

void CameraCinematic::MoveToGap(const Tile& destination, Action action, float, float) {
  AddCameraMovement(destination, std::move(action), movingToRangeTime, pauseAfterMove, CameraEase::InOutCubic, ZOOM_MAX,
                    ZOOM_TIME_DEFAULT);
}

void CameraCinematic::MoveToRange(const Tile& destination, Action action, float, float) {
  AddCameraMovement(destination, std::move(action), movingToRangeTime, pauseAfterMove, CameraEase::InOutCubic, ZOOM_MIDDLE,
                    ZOOM_TIME_DEFAULT);
}

void CameraCinematic::MoveToMelee(const Tile& destination, Action action) {
  AddCameraMovement(destination, std::move(action), movingToMeleeBattleTime, pauseAfterMove, CameraEase::InOutCubic,
                    ZOOM_MELEE, std::nullopt);
}

void CameraCinematic::PreparedCameraMovement(const Tile& destination, Action action, float time, float delay,
                                             CameraEase ease, std::optional<float> zoom, std::optional<float> zoomTime) {
  if (PassThrough()) {
    if (action) action();
    return;
  }
  // Held back without starting anything; StartCameraMovements releases the whole list.
  preparedCinematicList_.push_back(CameraCinematicItem::Create(destination, std::move(action), time, delay, ease, zoom, zoomTime));
}

void CameraCinematic::MoveToNewVisibleCity(const Tile& destination, Action action) {
  PreparedCameraMovement(destination, std::move(action), movingToNewVisibleUnit, pauseAfterMove, CameraEase::InOutCubic);
}

// False means the user has no capital and nothing was requested; true does not mean that the
// camera has arrived.
bool CameraCinematic::MoveToCapital() {
  const auto capital = PlayersCitiesManagment::GetCapitalCity(corePlay.UserPlayer());
  if (CityExtension::IsNull(capital)) return false;
  AddCameraMovement(capital->Position, nullptr, 0, 0, CameraEase::OutQuad);
  return true;
}

void CameraCinematic::MoveToFirstUnit() {
  const auto& units = corePlay.UserPlayer().Units;
  if (units.Count() == 0) return;
  // "First" is the first entry in the table's iteration order.
  AddCameraMovement(units.begin()->second->Position, nullptr, 0, 0, CameraEase::OutQuad);
}

void CameraCinematic::StartCameraMovements() {
  std::vector<ItemPtr> rest = std::move(preparedCinematicList_);
  preparedCinematicList_.clear();
  // Each round takes the first remaining move and absorbs those next to it, not the neighbours of
  // those. For (1,1), (2,2), (3,3), (9,9), the first flight takes in (2,2), while (3,3) leads the
  // second and (9,9) the third. Each round removes at least one item, so the loop ends.
  while (!rest.empty()) {
    const ItemPtr first = rest.front();
    std::vector<ItemPtr> left;
    bool isFirst = true;
    for (auto& item : rest) {
      if (isFirst) {
        isFirst = false;
        continue;
      }
      if (NextTo(first->DestinationTile, item->DestinationTile)) {
        for (auto& action : item->ActionOnArrival) first->ActionOnArrival.push_back(std::move(action));
      } else {
        left.push_back(std::move(item));
      }
    }
    rest = std::move(left);
    Enqueue(first);
  }
}

void CameraCinematic::Clear() {
  // Iterates over a copy because an action may add to the queue. A flight already under way is not
  // touched and lands as usual.
  const std::vector<ItemPtr> waiting(CinematicList.begin(), CinematicList.end());
  for (const auto& item : waiting) item->CallAllActions();
  CinematicList.Clear();
  // Prepared moves are dropped without running their actions, unlike the waiting ones above.
  preparedCinematicList_.clear();
}

void CameraCinematic::OnStartGame() {
  Clear();
  auto& selection = *corePlay.Selection;
  subs_.Add(selection.SelectedUnit, [this](auto&, const std::shared_ptr<Unit>& unit, const std::shared_ptr<Unit>&) {
    // An emptied selection leaves the camera where it is.
    if (!UnitExt::IsNull(unit)) MoveToTile(unit->Position);
  });
  subs_.Add(selection.SelectedCity, [this](auto&, const std::shared_ptr<City>& city, const std::shared_ptr<City>&) {
    if (!CityExtension::IsNull(city)) MoveToTile(city->Position);
  });
}

void CameraCinematic::OnQuitGame() {
  // Selection changes during the teardown can no longer queue moves.
  subs_.Clear();
  // The moves of the ended match are dropped unrun: their actions name its players and units.
  ++generation_;
  flying_ = pending_ = false;
  current_ = nullptr;
  CinematicList.Clear();
  preparedCinematicList_.clear();
}

}  // namespace Torvane::MatchClient
