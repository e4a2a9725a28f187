#include "rules/geometry/AreasDeterminate.h"

#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"

namespace Torvane::CoreGameLogic::CoreRules {

using CommonsEntity::CoreGame::CellExtention;
using CommonsEntity::Map::Cell;

namespace {
// The answer of a fill: the instance's sets, copied out.
void HandOut(const std::vector<AreasDeterminate::Tile>& from, AreasDeterminate::TileSet& to) {
  to = AreasDeterminate::TileSet();
  to.Base::Add(from);  // each tile is marked once, so no repeats
}
}  // namespace

AreasDeterminate::AreasDeterminate(const CommonsEntity::CoreGame::GameState& gameState)
    : gameState_(&gameState),
      width_(gameState.Map->Width),
      height_(gameState.Map->Height),
      marked_(static_cast<std::size_t>(width_ > 0 && height_ > 0 ? width_ * height_ : 0), false) {}

// Depth first over the ring of each tile in ring order: an unmarked neighbour is marked; a body
// tile is filled from before it is added (post-order), a border tile is added when first seen.
// Each stack frame is a tile whose ring is being walked and the ring position reached.
template <class IsBody>
void AreasDeterminate::Fill(const Tile& start, IsBody isBody, std::vector<Tile>& body, std::vector<Tile>& border) {
  struct Frame {
    Tile centre;
    std::int32_t next;  // ring position 0..8 (4 is the centre itself)
  };
  const auto& cells = gameState_->Map->MapCells;
  std::vector<Frame> stack{{start, 0}};
  while (!stack.empty()) {
    Frame& f = stack.back();
    bool descended = false;
    while (f.next < 9) {
      const std::int32_t k = f.next++;
      if (k == 4) continue;
      const Tile t(f.centre.X + k / 3 - 1, f.centre.Y + k % 3 - 1);
      if (t.X < 0 || t.Y < 0 || t.X >= width_ || t.Y >= height_) continue;
      const std::size_t at = static_cast<std::size_t>(t.X) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(t.Y);
      if (marked_[at]) continue;
      marked_[at] = true;
      if (isBody(*cells.Get(t.X, t.Y))) {
        stack.push_back({t, 0});  // invalidates f
        descended = true;
        break;
      }
      border.push_back(t);
    }
    if (descended) continue;
    const Tile done = stack.back().centre;
    stack.pop_back();
    if (!stack.empty()) body.push_back(done);  // the start is not a body tile of its own fill
  }
}

void AreasDeterminate::SplitWaterArea(const Tile& start, TileSet& water, TileSet& coast) {
  Fill(start, [](const Cell& c) { return CellExtention::IsWater(c); }, waterTiles_, coastTiles_);
  HandOut(waterTiles_, water);
  HandOut(coastTiles_, coast);
}

void AreasDeterminate::SplitLandArea(const Tile& start, TileSet& land, TileSet& coastWater) {
  Fill(start, [](const Cell& c) { return CellExtention::IsLand(c); }, landTiles_, waterTiles_);
  HandOut(landTiles_, land);
  HandOut(waterTiles_, coastWater);
}

void AreasDeterminate::SplitLandArea(const Tile& start, std::vector<Tile>& land, std::vector<Tile>& coastWater) {
  Fill(start, [](const Cell& c) { return CellExtention::IsLand(c); }, landTiles_, waterTiles_);
  land = landTiles_;
  coastWater = waterTiles_;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
