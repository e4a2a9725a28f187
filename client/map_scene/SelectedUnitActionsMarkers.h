#pragma once
// The selected unit's ring and its move, locked and range targets.
#include <map>
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/UnitTargets.h"

namespace Torvane::Quarn::Game::MapRender {

class CitiesBordersRender;
class TileUnitInfoIndicator;

namespace Units {

class UnitsRender;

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

}  // namespace Torvane::Quarn::Game::MapRender
