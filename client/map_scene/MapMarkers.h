#pragma once
// The map's markers of what the player can do: the selected unit's ring and its move, locked and
// range targets, its planned route, and the highlights of the user's territory (resource
// gathering open now, the guidance marker, the inspiration burst).
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"

#include "data_keepers/Holder.h"
#include "data_keepers/ObsList.h"
#include "map_scene/MapCommonRenderer.h"
#include "model/state/TileSet.h"

namespace Torvane::Quarn::Game::MapRender {

class CitiesBordersRender;
class TileUnitInfoIndicator;
namespace Units {
class UnitsRender;
}

// What the selected unit can do, as the map shows it. The match's selection logic fills it (a
// tile in both the move and the teleport list is one target); the markers draw from it.
class UnitTargets {
 public:
  // The selected unit's tile; Tile::None when no unit is selected.
  Common::DataKeepers::Holder<Tile> SelectedUnitTile{Tile::None};
  // Whether the selected unit has already moved this turn (the move markers' look).
  bool UnitMoved = false;
  Common::DataKeepers::ObsList<Tile> MoveTiles;
  Common::DataKeepers::ObsList<Tile> TeleportTiles;
  // Tiles the unit could reach with a technology the player lacks.
  Common::DataKeepers::ObsList<Tile> NotAvailableTiles;
  Common::DataKeepers::ObsList<Tile> RangeTiles;
};

namespace Units {

// The model of a unit marker: its tile, whether the unit has moved this turn (the move markers'
// look) and its lift above the tile's content height.
struct UnitMovedInfo {
  Tile Position{Tile::None};
  bool IsMoved = false;
  float markerShiftY = 0.1f;
};

// The ring under the selected unit. Bound to its tile, it names itself "SelectedMarker_" and the
// tile ("SelectedMarker_Tile 3,4") and stands on the tile, on top of hills and mountains. Hide
// plays its hide (the ring shrinks away) and removes its object `delayBeforeDestroy` later.
class UnitSelectedMarker final : public Platform::Component {
 public:
  float delayBeforeDestroy = 0.98f;
  const MapDimension* mapDimension = nullptr;

  void Bind(std::shared_ptr<UnitMovedInfo> info);
  void Hide();
  // Whether the hide has been asked for since the bind.
  bool HideTriggered() const { return hideTriggered_; }
  const std::shared_ptr<UnitMovedInfo>& Model() const { return info_; }

 private:
  std::shared_ptr<UnitMovedInfo> info_;
  bool hideTriggered_ = false;
};

// Where the damage labels over the units a shot would hit are made. The screen over the map may
// set one to put them on its badges; without one (or when it makes none for a unit) the markers
// make a world text of their own under the unit's indicator.
class IDamageLabels {
 public:
  virtual ~IDamageLabels() = default;
  // Makes the label "-<damage>" named `name` for the unit whose indicator object is `indicator`
  // and returns its object, or null when it shows none for that unit. The markers destroy it.
  virtual Platform::SceneObject* MakeDamageLabel(Platform::SceneObject& indicator, const std::string& name, int damage) = 0;
};

}  // namespace Units

// The selected unit's ring and target markers.
class SelectedUnitActionsMarkers final : public MapLayer {
 public:
  float markerShiftY = 0.1f;
  UnitTargets* Targets = nullptr;
  // Hidden while the range targets are drawn in the gap phase.
  CitiesBordersRender* citiesBordersRender = nullptr;
  // The units whose indicators carry the damage labels.
  Units::UnitsRender* unitsRender = nullptr;
  // Makes the damage labels in place of the markers' own when set.
  Units::IDamageLabels* DamageLabels = nullptr;

  // One marker per target tile, whether it came as a move or a teleport target.
  int MoveMarkers() const;
  int NotAvailableMarkers() const;
  int RangeMarkers() const;
  // The current ring (a ring hiding after a deselection is no longer current).
  Platform::SceneObject* Ring() const { return ring_.Get(); }
  // The tile detail indicator of a target tile ("Marker_Tile <x>,<y>"), kept and reused across
  // selections until the unit is deselected; null when none.
  TileUnitInfoIndicator* TileInfoIndicatorAt(const Tile& tile) const;
  // The damage label over a unit a shot of the selected unit would hit
  // ("PotentialDamage_<unit id>", "-<damage>"), drawn with the range targets in the gap phase.
  Platform::SceneObject* DamageLabelOf(const Common::Guid& unit) const;
  // The outline of the selected ranged unit's reach in the gap phase ("RangeArea_Tile <x>,<y>").
  Platform::SceneObject* RangeAreaMarker() const { return LiveObject(rangeArea_); }
  // The outline for a reach of min..max tiles: 1..1, 2..2 or 1..2; throws for any other.
  static MarkerKind GetRangeAreaMarker(int min, int max);

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void AddMoveMarker(const Tile& tile);
  void HideAllMoveMarkers();
  void RedrawNotAvailable();
  void RedrawRange();
  void ShowRing(const Tile& tile);
  void ShowMoveTileInfoIndicator(const Tile& tile);
  void HideAllTileInfoIndicators();
  void RemoveAllTileInfoIndicators();
  void DrawPotentialDamageMarkers();
  void ClearPotentialDamageMarkers();
  Vector3 MarkerPosition(const Tile& tile) const;
  TileMap<Platform::ObjectRef<Platform::SceneObject>> moveMarkers_;
  std::vector<Platform::ObjectRef<Platform::SceneObject>> notAvailablePool_;
  std::vector<Platform::ObjectRef<Platform::SceneObject>> rangeMarkers_;
  Platform::ObjectRef<Platform::SceneObject> ring_;
  TileMap<Platform::ObjectRef<Platform::SceneObject>> tileInfoIndicators_;
  std::map<Common::Guid, Platform::ObjectRef<Platform::SceneObject>> damageLabels_;
  Platform::ObjectRef<Platform::SceneObject> rangeArea_;
  void DrawDamageAreaIfNecessary();
};

// The planned route of the selected unit: a circle where it started the turn, one where it
// stands, a big dot on each tile between and small dots every world unit along each step. The
// route is drawn anew when the selected unit changes in the planning phase (selecting nothing
// clears it); in other phases the drawn route stays as it is.
class UnitPathsRender final : public MapLayer {
 public:
  float markerShiftY = 0.3f;

  // `route`: the tiles from the start of the turn to the unit's tile, both included.
  void ShowRoute(const std::vector<Tile>& route);
  // The route of the unit's walk this turn (its first path from where it stood when the turn
  // began to where it stands); cleared for no unit or a unit with no such path.
  void UpdateUnitPathsMarkers(const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit);
  void ClearAllPaths();
  const std::vector<Platform::ObjectRef<Platform::SceneObject>>& PathObjects() const { return paths_; }
  // The points from `from` towards `to` every `spacing` world units, both ends left out.
  static std::vector<Vector3> FindAllPoints(Vector3 from, Vector3 to, float spacing);

 private:
  Vector3 PositionOf(const Tile& tile) const;
  Platform::SceneObject& Marker(const Tile& tile, MarkerKind kind, float scale);
  std::vector<Platform::ObjectRef<Platform::SceneObject>> paths_;

 protected:
  void OnBind() override;
};

// Highlights over the user's territory. The resource highlights hang under a root of their own
// that stays active, so they show through the whole planning phase; the guidance marker (a tile
// or a unit) has its own root, shown and hidden on request.
class HighlightsManager final : public MapLayer {
 public:
  // Rebuilds the resource highlights over the user's territory.
  void HighlightAllPlayerTerritory();
  void HighlightResources(const std::vector<Tile>& tiles);
  void CleanUpHighlights();
  // Shows the guidance marker on a tile (a unit's when `unit`); Tile::None only hides.
  void Show(const Tile& tile, bool unit);
  void Hide();
  // The user's tiles where a resource-gathering action is open now.
  std::vector<Tile> CalculateResourcesAvaliable(const std::vector<Tile>& tiles) const;
  void ShowInspirationAnimation();

  Platform::SceneObject* HighlightAt(const Tile& tile) const;
  int HighlightCount() const { return static_cast<int>(highlights_.size()); }
  Platform::SceneObject* Guidance() const { return guidance_.Get(); }
  // The guidance requests of the match's animation events: a tile (sticky or not) or a unit
  // shown, a hide (ignored while a sticky tile is shown) or a hide in any case.
  void OnAnimationEvent(MatchClient::AnimationsEventType type, const std::any& payload);
  bool ResourceHighlightsVisible() const;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Destroy(const Tile& tile);
  Platform::Transform& ResourceRoot();
  Platform::ObjectRef<Platform::SceneObject> resourceRoot_;
  Platform::ObjectRef<Platform::SceneObject> guidance_;
  TileMap<Platform::ObjectRef<Platform::SceneObject>> highlights_;
  // A sticky tile is shown: plain hides are ignored.
  bool isNotDetectHide_ = false;
};

}  // namespace Torvane::Quarn::Game::MapRender
