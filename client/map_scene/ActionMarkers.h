#pragma once
// The map's signs of something pending on a tile: the action marker over a tile where the user's
// unit stands alone and can act ("Explore" on ruins, "Capture" on a city of someone else), and
// the battle-lock emblem over a tile where a melee has started, which stays while the battle goes
// on from turn to turn and plays its end (a shrink) once at most one unit is left there.
#include <cstdint>
#include <memory>
#include <string>

#include "map_scene/MapCommonRenderer.h"
#include "model/enums/SelectionEventType.h"

namespace Torvane::CommonsEntity::CoreGame {
class Unit;
}

namespace Torvane::Quarn::Game::MapRender {

enum class MapActionMarkerType : std::int32_t { None = 0, Explore = 1, Capture = 2 };

// One action marker: its model (`marker`, the part shown and hidden) in the colour of its type.
class MapActionMarkerView final : public Platform::Component {
 public:
  Platform::SceneObject* marker = nullptr;
  MapActionMarkerType Type = MapActionMarkerType::None;
  void Show();
  void Hide();
  bool Shown() const;
};

class MapActionMarkersController final : public MapLayer {
 public:
  // Only its height and depth are applied.
  Vector3 markerShift{0, 0.1f, 0};
  Vector3 markerRotation{0, 0, 0};

  MapActionMarkerView* MarkerAt(const Tile& tile) const;
  int Count() const;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void CreateMarkersForExistCases();
  void CreateMarkerIfNecessary(const Tile& tile);
  void RemoveMarkerIfPossible(const Tile& tile);
  void RemoveAllMarkers();
  MapActionMarkerType IsMapActionPresent(const Tile& tile) const;
  bool IsPlayerUnitAloneOnTile(const Tile& tile) const;
  void OnUnitEvent(MatchClient::UnitsEventType type, const CommonsEntity::CoreGame::Unit& unit);
  void OnMapEvent(MapEventType type, const std::any& payload);
  void OnSelectionEvent(CommonsEntity::CoreGame::SelectionEventType type, const std::any& payload);
  TileMap<Platform::ObjectRef<Platform::SceneObject>> markers_;
  // The one marker hidden because its unit is selected.
  Platform::ObjectRef<Platform::SceneObject> hidedMarker_;
};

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
