#pragma once
#include <cstdint>
#include <vector>

#include "map_scene/MapCommonRenderer.h"

namespace Torvane::CommonsEntity::CoreGame {
class TileSet;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::Quarn::Game::MapRender {

enum class BorderType : std::int32_t { None = 0, Line = 1, Corner = 2, ThreeLine = 3, InnerCorner = 4 };
struct TileBorder {
  bool HasLeft = false, HasRight = false, HasTop = false, HasBottom = false;
  int Count() const { return int(HasLeft) + int(HasRight) + int(HasTop) + int(HasBottom); }
};
struct CellBorderData {
  BorderType Type = BorderType::None;
  int angle = 0;
  bool operator==(const CellBorderData&) const = default;
};

// The outlines of the players' territories, as far as the user sees them.
class CitiesBordersRender final : public MapLayer {
 public:
  float borderShiftY = 0.08f;
  bool useSameY = false;
  float singleLBorderLineScaleValue = 1.0f;

  void Clear();
  void UpdateBorders();
  void SetActiveStateForBorders(bool active);
  int PieceCount() const;

  // The sides of a tile that face outside the territory (or the map).
  static TileBorder GetTileBorder(const Tile& tile, const CommonsEntity::CoreGame::TileSet& territory, int width, int height);
  // The pieces that outline one tile. Two opposite sides give two lines and a lone tile four, so
  // every side that faces outside is drawn.
  static std::vector<CellBorderData> CalculateBorderData(const Tile& tile, const CommonsEntity::CoreGame::TileSet& territory,
                                                         int width, int height);

 protected:
  void OnBind() override;

 private:
  std::vector<std::pair<CommonsEntity::CoreGame::PlayerId, std::vector<Platform::ObjectRef<Platform::SceneObject>>>> borders_;
};

}  // namespace Torvane::Quarn::Game::MapRender
