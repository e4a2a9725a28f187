#pragma once
// The action marker over a tile where the user's unit stands alone and can act ("Explore" on
// ruins, "Capture" on a city of someone else).
#include <cstdint>

#include "map_scene/MapCommonRenderer.h"
#include "model/enums/SelectionEventType.h"

namespace Torvane::CommonsEntity::CoreGame {
class Unit;
}

namespace Torvane::Platform::Render {
class WorldText;
}

namespace Torvane::Quarn::Game::MapRender {

enum class MapActionMarkerType : std::int32_t { None = 0, Explore = 1, Capture = 2 };

// One action marker: its model (`marker`, the part shown and hidden) in the colour of its type,
// with the action's icon and name over it.
class MapActionMarkerView final : public Platform::Component {
 public:
  Platform::SceneObject* marker = nullptr;
  // The icon and the localized name of the action, one line over the sign.
  Platform::Render::WorldText* label = nullptr;
  MapActionMarkerType Type = MapActionMarkerType::None;
  // The icon's texture: the capture or explore icon, a placeholder mark for neither.
  static const char* GetIcon(MapActionMarkerType type);
  // The text key of the action's name (0 for neither, which shows no name).
  static std::uint32_t GetLabel(MapActionMarkerType type);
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

}  // namespace Torvane::Quarn::Game::MapRender
