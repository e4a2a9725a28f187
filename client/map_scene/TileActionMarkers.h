#pragma once
// The yield labels: while the city menu offers a development, each offered building or gathering
// tile that would yield food or coins shows the amounts ("+2" and a corn sprite), one label a
// tile ("Marker_Tile <x>,<y>"), all gone when the offer list is cleared.
#include <string>

#include "map_scene/MapCommonRenderer.h"
#include "platform/Component.h"

namespace Torvane::Quarn::Game::MapRender {

struct TileActionDetails {
  std::string text;
  Tile tile;
};

// One yield label: `info` is the text it shows.
class TileActionInfoIndicator final : public Platform::Component {
 public:
  void Bind(const TileActionDetails& details);
  const TileActionDetails& Model() const { return model_; }
  const std::string& Info() const { return info_; }

 private:
  TileActionDetails model_;
  std::string info_;
};

// The yield labels of the city menu's offered tiles (SelectionImplementer::AvailableBuildTiles).
class TileActionMarkers final : public MapLayer {
 public:
  void ShowTileInfoIndicator(const TileActionDetails& details);
  void RemoveAllTileInfoIndicators();
  TileActionInfoIndicator* LabelAt(const Tile& tile) const;
  int LabelCount() const;

 protected:
  void OnBind() override;

 private:
  TileActionInfoIndicator& InitTileInfoIndicator(const Tile& tile);
  TileMap<Platform::ObjectRef<Platform::SceneObject>> labels_;
};

}  // namespace Torvane::Quarn::Game::MapRender
