#pragma once
#include <functional>

#include "map_scene/CameraNavigation.h"
#include "map_scene/MapCommonRenderer.h"
#include "platform/Vector2.h"

namespace Torvane::Quarn::Game::MapRender {

// Turns a short press-and-release on the map into a tap on a tile. A press fires SelectTile
// (the layers' press feedback); a tap goes to `OnTap` when set, otherwise it switches the
// match's selected tile (a second tap on the selected tile clears it). Nothing is seen while the
// match loads, the loading screen or a popup is shown, outside the planning and gap phases,
// once the player has ended the step, or while the pointer is over the interface.
class SelectionController final : public Platform::Component {
 public:
  float touchThresholdDpx = 0.09f;
  std::function<void(const Tile&)> OnTap;

  void Bind(CorePlay& play, MapDimension& dimension, CameraNavigation& camera);
  void Unbind() { play_ = nullptr; }
  void Update() override;
  void SwitchTileSelections(const Tile& tile);

 private:
  bool IsStateAllowSelection() const;
  bool IsStepFinish() const;
  CorePlay* play_ = nullptr;
  MapDimension* dimension_ = nullptr;
  CameraNavigation* camera_ = nullptr;
  Platform::Vector2 startTouchPos_{};
  bool isBeginTouch_ = false;
  float touchThreshold_ = 20;
};

}  // namespace Torvane::Quarn::Game::MapRender
