#pragma once
#include <memory>

#include "map_scene/MapCommonRenderer.h"
#include "platform/Component.h"

namespace Torvane::Quarn::Game::MapRender {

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

}  // namespace Units

}  // namespace Torvane::Quarn::Game::MapRender
