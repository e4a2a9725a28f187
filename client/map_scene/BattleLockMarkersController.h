#pragma once
// The battle-lock emblem over a tile where a melee has started, which stays while the battle goes
// on from turn to turn and plays its end (a shrink) once at most one unit is left there.
#include <cstdint>
#include <string>

#include "map_scene/MapCommonRenderer.h"

namespace Torvane::Quarn::Game::MapRender {

class BattleLockMarkersController;

// One battle-lock emblem. Its states follow the three triggers: "FromFightToIdle" (the battle
// rests), "FromIdleToFight" (it flares up again), "FromAnyToEnd" (it shrinks away, then asks its
// controller to remove it).
class BattleLockMarkerView final : public Platform::Component {
 public:
  enum class State : std::int32_t { Fight, Idle, End };
  float endDuration = 0.4f;

  void SetController(BattleLockMarkersController* controller) { controller_ = controller; }
  void SetPosition(const Tile& tile) { position_ = tile; }
  void SetTrigger(const std::string& trigger);
  State Current() const { return state_; }
  // The end animation has finished.
  void AnimationEnd();

 private:
  BattleLockMarkersController* controller_ = nullptr;
  Tile position_;
  State state_ = State::Fight;
  float restScale_ = 1;
};

class BattleLockMarkersController final : public MapLayer {
 public:
  float markerShiftY = 0.1f;

  BattleLockMarkerView* MarkerAt(const Tile& tile) const;
  int Count() const;
  void AnimationEnd(const Tile& tile);

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void InitMarker(const Tile& tile);
  void FinishShowingMarker(const Tile& tile);
  void RemoveMarker(const Tile& tile);
  void RemoveAllMarkers();
  bool IsOneOrNoUnitPresentOnTile(const Tile& tile) const;
  void OnMapEventType(MapEventType type, const std::any& payload);
  TileMap<Platform::ObjectRef<Platform::SceneObject>> markers_;
};

}  // namespace Torvane::Quarn::Game::MapRender
