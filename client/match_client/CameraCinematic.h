#pragma once
// The match's queue of scripted camera moves. A move flies the camera to a tile over a time, with
// an easing curve and an optional zoom, and carries actions run when the camera has arrived: the
// playback of round results paces itself by them (an attack or a group of moves is shown only
// when the camera looks at it). Direct moves are queued at once, a move next to the last waiting
// one merging into it; prepared moves are collected while a phase's results are sorted and
// queued together, neighbours merged. The queue is played by a camera of the map scene
// (`ICinematicCamera`); with none attached, or in screen-record mode, every move arrives at once
// inside the adding call. A quit drops the moves still queued and the one in flight without
// running their actions: they belong to the match that ended. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data_keepers/Events.h"
#include "data_keepers/ObsList.h"
#include "match_client/CorePlay.h"
#include "model/state/Tile.h"

namespace Torvane::MatchClient {

// The easing curves a scripted move uses.
enum class CameraEase : std::int32_t { InOutCubic = 0, OutQuad = 1 };

class CameraCinematicItem {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;
  using Action = std::function<void()>;

  std::optional<float> Zoom;
  std::optional<float> ZoomTime;
  float Time = 0;
  float Delay = 0;
  Tile DestinationTile;
  std::vector<Action> ActionOnArrival;
  CameraEase Ease = CameraEase::InOutCubic;

  static std::shared_ptr<CameraCinematicItem> Create(const Tile& destination, Action action, float time, float delay,
                                                     CameraEase ease, std::optional<float> zoom = std::nullopt,
                                                     std::optional<float> zoomTime = std::nullopt);
  // Both a zoom level and a zoom time.
  bool IsNeedZoom() const { return Zoom.has_value() && ZoomTime.has_value(); }
  // Runs the actions in order (empty entries skipped), then empties the list. An exception stops
  // the run and leaves the list as it was.
  void CallAllActions();
};

enum class CinematicCameraEventType : std::int32_t { StartCameraAnimation = 0, FinishCameraAnimation = 1 };

// The map scene's camera as the queue drives it: one flight at a time.
class ICinematicCamera {
 public:
  virtual ~ICinematicCamera() = default;
  // Flies to the item's tile (its time, ease and zoom); `arrived` is called once when there.
  virtual void Fly(const CameraCinematicItem& item, std::function<void()> arrived) = 0;
};

class CameraCinematic final : public ListeningImplementer, public ICameraCinematic {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;
  using Action = std::function<void()>;
  using ItemPtr = std::shared_ptr<CameraCinematicItem>;

  static constexpr float defaultMoveTime = 0.3f;
  static constexpr float movingToRangeTime = 0.25f;
  static constexpr float movingToMeleeBattleTime = 0.3f;
  static constexpr float movingToNewVisibleUnit = 0.45f;
  static constexpr float ZOOM_TIME_DEFAULT = 0.3f;
  static constexpr float ZOOM_MAX = 0.5f;
  static constexpr float ZOOM_MIDDLE = 0.5f;
  static constexpr float ZOOM_MELEE = 0.5f;
  static constexpr float ZOOM_TIME_BACK_ON_PLANNING = 0.25f;
  static constexpr float ZOOM_TIME_BACK = 0.25f;
  static constexpr float ZOOM_DEFAULT = 0.5f;
  static constexpr float pauseAfterMove = 0.2f;

  // The developer tools' screen-record mode: nothing is queued, every action runs at once.
  static inline bool IsScreenRecordMode = false;

  explicit CameraCinematic(class CorePlay& corePlay);

  // The live queue, played from the front; an item leaves it when its flight starts.
  Common::DataKeepers::ObsList<ItemPtr> CinematicList;
  Common::DataKeepers::Events<CinematicCameraEventType> Events;

  // The map scene's camera; null detaches: the flight under way and the waiting moves arrive at
  // once, and so does every later move.
  void AttachCamera(ICinematicCamera* camera);
  // Detaches `camera` only if it is the one attached (a later screen's camera stays).
  void DetachCamera(const ICinematicCamera* camera) {
    if (camera_ == camera && camera != nullptr) AttachCamera(nullptr);
  }
  bool HasCamera() const { return camera_ != nullptr; }
  // A flight is under way.
  bool IsFlying() const { return flying_; }
  // The queue is playing: a flight under way, a start pending (the next frame or the pause
  // after a flight) or moves waiting.
  bool IsBusy() const { return flying_ || pending_ || CinematicList.Count() > 0; }
  const std::vector<ItemPtr>& Prepared() const { return preparedCinematicList_; }

  void AddCameraMovement(const Tile& destination, Action action, float time, float delay, CameraEase ease,
                         std::optional<float> zoom = std::nullopt, std::optional<float> zoomTime = std::nullopt);
  void MoveToTile(const Tile& destination, Action action = nullptr);
  // The spans do not change the move.
  void MoveToGap(const Tile& destination, Action action, float spanX, float spanY) override;
  void MoveToRange(const Tile& destination, Action action, float spanX, float spanY);
  void MoveToMelee(const Tile& destination, Action action);
  void PreparedCameraMovement(const Tile& destination, Action action, float time, float delay, CameraEase ease,
                              std::optional<float> zoom = std::nullopt, std::optional<float> zoomTime = std::nullopt);
  void MoveToNewVisibleCity(const Tile& destination, Action action) override;
  // A jump to the user's capital; false (nothing queued) without one.
  bool MoveToCapital();
  // A jump to the user's first unit, if any.
  void MoveToFirstUnit();
  // Queues the prepared moves: neighbours grouped (first item of each group kept, the others'
  // actions appended to it), one queue item per group in the order formed.
  void StartCameraMovements() override;
  // Runs the arrival actions of the queued items in order and empties both lists.
  void Clear();

  void OnStartGame() override;
  void OnQuitGame() override;

 private:
  bool PassThrough() const { return IsScreenRecordMode || camera_ == nullptr; }
  void Enqueue(ItemPtr item);
  void ScheduleNext(float delay);
  void PlayNext();
  void Arrived(std::uint64_t generation, const ItemPtr& item);

  std::vector<ItemPtr> preparedCinematicList_;
  ICinematicCamera* camera_ = nullptr;
  // The item of the flight under way.
  ItemPtr current_;
  bool flying_ = false;
  // A flight or a start is pending (next frame or after a pause).
  bool pending_ = false;
  // Moves on at each quit: a flight of the ended match that lands later is ignored.
  std::uint64_t generation_ = 0;
};

}  // namespace Torvane::MatchClient
