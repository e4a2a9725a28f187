/*
 * Draws territory outlines by turning the open sides of each owned tile into a few rotated pieces
 * and placing an object for each. The two static functions do the geometry from a tile and a
 * territory alone, and UpdateBorders applies them to the players' tiles that the user may see. Map
 * events that change ownership or sight cause a full rebuild, and borders_ keeps the placed pieces
 * by player so that the next rebuild can remove them.
 */
#include "map_scene/CitiesBordersRender.h"

#include "map_scene/MapElementsShared.h"
#include "map_scene/MapKit.h"
#include "model/state/TileSet.h"
#include "platform/Engine.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::CoreGame::Player;
using CommonsEntity::CoreGame::TileSet;
using Platform::SceneObject;

// Positions off the map count as outside, so a territory is closed along the map's edge too. The
// order of the results must match TileBorder's fields: left, right, top, bottom, where top is the
// neighbour at y - 1.
TileBorder CitiesBordersRender::GetTileBorder(const Tile& tile, const TileSet& territory, int width, int height) {
  auto outside = [&](int x, int y) { return x < 0 || y < 0 || x >= width || y >= height || !territory.Contains(Tile(x, y)); };
  return {outside(tile.X - 1, tile.Y), outside(tile.X + 1, tile.Y), outside(tile.X, tile.Y - 1), outside(tile.X, tile.Y + 1)};
}

// The number of open sides picks the kind of piece, and which sides they are picks the angle. The
// tile is taken to belong to the territory; that is not checked here.
std::vector<CellBorderData> CitiesBordersRender::CalculateBorderData(const Tile& tile, const TileSet& territory, int width,
                                                                     int height) {
  const TileBorder b = GetTileBorder(tile, territory, width, height);
  const int n = b.Count();
  std::vector<CellBorderData> out;
  auto line = [&](int angle) { out.push_back({BorderType::Line, angle}); };
  if (n == 1) {
    // A line at angle 0 lies on the top side, -90 on the right, -180 on the bottom and -270 on the
    // left.
    line(b.HasLeft ? -270 : b.HasBottom ? -180 : b.HasRight ? -90 : 0);
  } else if (n == 2) {
    if (b.HasLeft && b.HasRight) {
      line(-270);
      line(-90);
    } else if (b.HasTop && b.HasBottom) {
      line(0);
      line(-180);
    } else {
      // Only two adjacent sides reach this point, so the last value, 180, stands for left and
      // bottom.
      const int angle = b.HasTop && b.HasRight ? 0 : b.HasBottom && b.HasRight ? 270 : b.HasTop && b.HasLeft ? 90 : 180;
      out.push_back({BorderType::Corner, angle});
    }
  } else if (n == 3) {
    // The angle follows from the one closed side: with the bottom closed, the piece at 0 covers
    // left, top and right.
    const int angle = !b.HasBottom ? 0 : !b.HasTop ? 180 : !b.HasRight ? 90 : 270;
    out.push_back({BorderType::ThreeLine, angle});
  } else if (n == 4) {
    for (int angle : {0, -90, -180, -270}) line(angle);
  } else {
    // With no open side, the tile may still touch the outside at a diagonal. For tile (3, 3) with
    // only (2, 2) outside, the left neighbour has an open top and the upper neighbour an open
    // left, which together give an inner corner at 90.
    auto on = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
    auto sides = [&](int x, int y) { return GetTileBorder(Tile(x, y), territory, width, height); };
    const int x = tile.X, y = tile.Y;
    if (on(x, y - 1)) {
      if (on(x - 1, y) && sides(x - 1, y).HasTop && sides(x, y - 1).HasLeft) out.push_back({BorderType::InnerCorner, 90});
      if (on(x + 1, y) && sides(x + 1, y).HasTop && sides(x, y - 1).HasRight) out.push_back({BorderType::InnerCorner, 0});
    }
    if (on(x, y + 1)) {
      if (on(x - 1, y) && sides(x - 1, y).HasBottom && sides(x, y + 1).HasLeft) out.push_back({BorderType::InnerCorner, 180});
      if (on(x + 1, y) && sides(x + 1, y).HasBottom && sides(x, y + 1).HasRight) out.push_back({BorderType::InnerCorner, 270});
    }
  }
  return out;
}

void CitiesBordersRender::OnBind() {
  Subs().Add(Play().MapEvents, [this](const MapEventType& type, const std::any&) {
    if (type == MapEventType::Init || type == MapEventType::FinishedCaptureCity || type == MapEventType::UpdateCityTerritory ||
        type == MapEventType::SeenTiles) {
      UpdateBorders();
    }
  });
  Clear();
}

// Goes by the root's children rather than borders_, so objects that are not recorded there are
// removed as well.
void CitiesBordersRender::Clear() {
  for (Platform::Transform* child : Root().Children()) {
    if (!child->Object().PendingDestroy()) Host().Destroy(child->Object());
  }
  borders_.clear();
}

void CitiesBordersRender::UpdateBorders() {
  if (Play().GameState == nullptr) return;
  const Player* user = UserOf(Play());
  const bool all = FogDisabled(Play());
  const int width = Dimension().Width(), height = Dimension().Height();
  for (auto& [id, pieces] : borders_) {
    for (auto& piece : pieces) DestroyNow(piece);
  }
  borders_.clear();
  for (const auto& [id, player] : Play().GameState->Players) {
    auto& pieces = borders_.emplace_back(id, std::vector<Platform::ObjectRef<SceneObject>>{}).second;
    const int colourSet = ColourSetOf(*player);
    for (const Tile& tile : player->OwnedTerritory) {
      // With fog on and no user, nothing is drawn.
      if (!all && (user == nullptr || !user->VisibleTerritory.Contains(tile))) continue;
      for (const CellBorderData& d : CalculateBorderData(tile, player->OwnedTerritory, width, height)) {
        const float y = useSameY ? borderShiftY : Dimension().GetTileHeight(tile.X, tile.Y) + borderShiftY;
        SceneObject& piece = Place(MapKit::Border(static_cast<BorderPiece>(d.Type), colourSet), TileName("Border_", tile.X, tile.Y),
                                   {Dimension().GetTilePosX(tile.X), y, Dimension().GetTilePosY(tile.Y)}, static_cast<float>(d.angle));
        // The scale applies along the piece's own x axis and only to straight lines; corners keep
        // their shape.
        if (d.Type == BorderType::Line) piece.GetTransform().SetLocalScale({singleLBorderLineScaleValue, 1, 1});
        pieces.emplace_back(piece);
      }
    }
  }
}

void CitiesBordersRender::SetActiveStateForBorders(bool active) {
  for (auto& [id, pieces] : borders_) {
    for (auto& piece : pieces) {
      // The references may outlive their objects, so each is resolved before use.
      if (SceneObject* o = piece.Get()) o->SetActive(active);
    }
  }
}

int CitiesBordersRender::PieceCount() const {
  int n = 0;
  for (const auto& [id, pieces] : borders_) n += static_cast<int>(pieces.size());
  return n;
}

}  // namespace Torvane::Quarn::Game::MapRender
