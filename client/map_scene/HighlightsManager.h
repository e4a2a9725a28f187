#pragma once
#include <any>
#include <vector>

#include "map_scene/MapCommonRenderer.h"

namespace Torvane::Quarn::Game::MapRender {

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
