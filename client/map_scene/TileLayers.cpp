/*
 * Builds and updates the models of a tile map's ground in layers: terrain, resources, environment,
 * decorations and roads. A layer's InitMesh turns one cell into models, and HandleMapEvent changes
 * tiles later, mostly by dropping the old models and their records and calling FillTile again.
 * Beside the mesh slot behind MeshAt and SetMesh, several layers keep per-tile records of extra
 * pieces, kinds or glows. Those records have to be cleared before a refill, because filling
 * appends to them or skips what they still list. Terrain and roads also redo neighbouring tiles,
 * since their pieces depend on the cells next door.
 */
#include "map_scene/TileLayers.h"

#include <algorithm>
#include <stdexcept>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform_render/ParticleEffect.h"
#include "platform_tween/Tween.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::Map::Cell;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CommonsEntity::Map::ResourceTypeEnum;
using CommonsEntity::Map::TerrainTypeEnum;
using Platform::SceneObject;
namespace Tweens = Platform::Tweening::Tweens;

namespace {
bool IsWater(TerrainTypeEnum t) { return t == TerrainTypeEnum::ShallowWater || t == TerrainTypeEnum::DeepWater; }
}  // namespace

void Pulse(SceneObject& model) {
  auto& t = model.GetTransform();
  // The resting scale must be read before the model is enlarged, because it is what the tween
  // returns to: a scale of 1 jumps to 1.12 and shrinks back to 1 in 0.25 seconds.
  const Vector3 scale = t.LocalScale();
  t.SetLocalScale(scale * 1.12f);
  Tweens::ScaleTo(t, scale, 0.25f);
}

void SetTint(SceneObject& model, Platform::Color tint) {
  auto* r = model.GetComponent<Platform::Render::MeshRenderer>();
  // A model without a mesh renderer is left as it is.
  if (r == nullptr) return;
  // Out of sight a model takes the darker palette; anything else is tinted.
  const bool dark = tint == kOutOfSightTint || tint == kOutOfSightWaterTint;
  // Texture and colour are both set on every call, so a later call with an ordinary tint also
  // brings back the normal palette. The dark palette already carries the darkening, hence the
  // white colour with it.
  r->Material.SetTexture(Platform::Render::Material::MainTexture, std::string(dark ? MapKit::DarkPalette : MapKit::Palette));
  r->Material.SetColor(Platform::Render::Material::MainColor, dark ? Platform::Color::White() : tint);
}

TerrainFamily FamilyOf(TerrainTypeEnum terrain) {
  switch (terrain) {
    case TerrainTypeEnum::Winter: return TerrainFamily::Frozen;
    case TerrainTypeEnum::Tundra: return TerrainFamily::Tundra;
    case TerrainTypeEnum::Grassland: return TerrainFamily::Grassland;
    case TerrainTypeEnum::Desert: return TerrainFamily::Desert;
    case TerrainTypeEnum::Rocky: return TerrainFamily::Rocky;
    // Water has no family of its own and borrows Tundra, so content standing on water, such as
    // reefs, does not run into the exception below.
    case TerrainTypeEnum::ShallowWater:
    case TerrainTypeEnum::DeepWater: return TerrainFamily::Tundra;
    default: throw std::runtime_error("Unsupported terrain type");
  }
}

// ---- terrain

void TerrainView::Clear() {
  // The maps cleared here refer to pieces kept beside the base class's meshes. AfterFillTile skips
  // a tile still listed in slabSides_ or grids_, so entries left behind would keep the next fill
  // from drawing its sides and grid cell.
  MapCommonRenderer::Clear();
  sideMeshes_.clear();
  slabSides_.clear();
  grids_.clear();
  terraforming_.clear();
}

SceneObject* TerrainView::InitMesh(const Cell& cell, int column, int row, float x, float z, float /*height*/) {
  // With no model for Void, PlaceSlabSides adds no sides there either.
  if (cell.TerrainTypeCell == TerrainTypeEnum::Void) return nullptr;
  const float h = Dimension().GetTileHeight(column, row);
  const bool water = IsWater(cell.TerrainTypeCell);
  SceneObject& tile = Place(MapKit::Terrain(cell.TerrainTypeCell, ShowGrid), TileName(water ? "Water_" : "Tile_", column, row), {x, h, z});
  if (water) {
    const bool deep = cell.TerrainTypeCell == TerrainTypeEnum::DeepWater;
    // Water gets skirts along the last row and the last column. On a 10 by 8 map tile (9, 7) gets
    // both, tile (9, 3) gets the one turned by 90 degrees, and tile (4, 3) gets an empty list, for
    // which SideCount gives 0.
    auto& sides = sideMeshes_[Tile(column, row)];
    if (row == Dimension().Height() - 1) sides.emplace_back(Place(MapKit::WaterSide(deep), TileName("Water_", column, row), {x, h, z}));
    if (column == Dimension().Width() - 1) {
      sides.emplace_back(Place(MapKit::WaterSide(deep), TileName("Water_", column, row), {x, h, z}, 90));
    }
  }
  return &tile;
}

float TerrainView::SurfaceTop(int column, int row) const {
  const auto terrain = Dimension().CellAt(column, row).TerrainTypeCell;
  // A very low value stands for no surface: subtracted from a real top it gives a huge drop, which
  // PlaceSlabSides cuts to SlabDepth.
  if (!Dimension().OnMap(column, row) || terrain == TerrainTypeEnum::Void) return -1e9f;
  // Water lies 0.1 below its tile height. Land at the same height therefore has a drop of 0.1
  // towards it and shows a side, while the water tile's own drop is -0.1 and gives none.
  return Dimension().GetTileHeight(column, row) + (IsWater(terrain) ? -0.1f : 0.0f);
}

// Compares the tile's top with the tops of its four neighbours and places a side piece where it
// stands higher. The heights come from the map data and not from the neighbours' models, so the
// neighbours need not be filled yet. Pieces are appended, so an existing set has to go through
// DropSlabSides first.
void TerrainView::PlaceSlabSides(int column, int row) {
  SceneObject* tile = MeshAt(column, row);
  if (tile == nullptr) return;
  // Only the part of a side above its neighbour's top can show (down to the slab's bottom at
  // the map's edge), so that is all that is drawn: a slab buried in its neighbours costs nothing.
  struct Side {
    int dx, dy;
    float yaw;
  };
  static constexpr Side kSides[] = {{0, -1, 0}, {-1, 0, 90}, {0, 1, 180}, {1, 0, 270}};
  const float top = SurfaceTop(column, row);
  const bool water = IsWater(Dimension().CellAt(column, row).TerrainTypeCell);
  // This makes an entry even when no side shows. AfterFillTile takes an entry, empty or not, to
  // mean that the tile's sides are done.
  auto& sides = slabSides_[Tile(column, row)];
  for (const Side& side : kSides) {
    // A top of 0.5 beside one of 0.2 gives a drop of 0.3. A higher neighbour gives a negative
    // drop, which the threshold below skips along with rounding differences between level tiles.
    const float drop = std::min(top - SurfaceTop(column + side.dx, row + side.dy), MapKit::SlabDepth);
    if (drop <= 0.001f) continue;
    SceneObject& piece = Place(MapKit::SlabSide(water), TileName("Side_", column, row),
                               {Dimension().GetTilePosX(column), top, Dimension().GetTilePosY(row)}, side.yaw, &tile->GetTransform());
    // The piece is placed at the tile's top and stretched in height alone, so one model serves
    // every drop.
    piece.GetTransform().SetLocalScale({1, drop, 1});
    sides.emplace_back(piece);
  }
}

void TerrainView::DropSlabSides(const Tile& tile) {
  auto it = slabSides_.find(tile);
  if (it == slabSides_.end()) return;
  for (auto& piece : it->second) DestroyNow(piece);
  slabSides_.erase(it);
}

// Pieces that are gone or marked for destruction are left out, so BlackOut tints just the ones
// still in use.
std::vector<SceneObject*> TerrainView::SlabSidesAt(const Tile& tile) const {
  std::vector<SceneObject*> out;
  if (auto it = slabSides_.find(tile); it != slabSides_.end()) {
    for (const auto& piece : it->second) {
      if (SceneObject* o = piece.Get(); o != nullptr && !o->PendingDestroy()) out.push_back(o);
    }
  }
  return out;
}

// Adds the sides and the grid cell that go with a tile's model. Each is skipped when the tile
// already has it, so filling a tile twice does not double them.
void TerrainView::AfterFillTile(int column, int row) {
  const Tile tile(column, row);
  if (!slabSides_.contains(tile)) PlaceSlabSides(column, row);
  if (!ShowGrid || grids_.contains(tile)) return;
  const float h = Dimension().GetTileHeight(column, row);
  // The lines themselves are drawn by the tile's model (one draw instead of two per tile); the
  // grid cell marks the cell, Void tiles included.
  SceneObject& cell = Host().NewObject(TileName("Grid_", column, row), &Root());
  cell.GetTransform().SetPosition({Dimension().GetTilePosX(column), h + gridShiftY, Dimension().GetTilePosY(row)});
  grids_[tile] = cell;
}

// AfterFillTile has to follow FillTile, because PlaceSlabSides looks for the model in its slot and
// does nothing without one.
void TerrainView::FillTiles(const std::vector<Tile>& tiles) {
  for (const Tile& t : tiles) {
    if (!Dimension().OnMap(t.X, t.Y)) continue;
    FillTile(t.X, t.Y);
    AfterFillTile(t.X, t.Y);
  }
}

// Replaces a tile after a terrain change: drops what is recorded for it, fills it again and then
// redoes the sides of its four neighbours. The map data must hold the new terrain by then, because
// the side depths are worked out from it.
void TerrainView::Rebuild(const Tile& tile) {
  // Just the entry is dropped: the marker was placed on the transform of the tile's model, which
  // is destroyed next. Without this a new StartTerraformingTile would be ignored for the tile.
  if (auto it = terraforming_.find(tile); it != terraforming_.end()) terraforming_.erase(it);
  if (SceneObject* model = MeshAt(tile.X, tile.Y)) {
    Host().Destroy(*model);
    SetMesh(tile.X, tile.Y, nullptr);
    // Skirts are made in InitMesh together with a water model and appended to the list, so old
    // entries would pile up if they stayed.
    if (auto it = sideMeshes_.find(tile); it != sideMeshes_.end()) {
      for (auto& side : it->second) DestroyNow(side);
      sideMeshes_.erase(it);
    }
  }
  if (auto it = grids_.find(tile); it != grids_.end()) {
    DestroyNow(it->second);
    grids_.erase(it);
  }
  // The old sides have to go before AfterFillTile, which leaves the sides alone while slabSides_
  // lists the tile.
  DropSlabSides(tile);
  FillTile(tile.X, tile.Y);
  AfterFillTile(tile.X, tile.Y);
  // A changed top changes how far the neighbours' sides reach down to it.
  for (const auto& [dx, dy] : {std::pair{0, -1}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{1, 0}}) {
    // If a tile sinks from 0.5 to 0.2 beside one at 0.5, that neighbour had no side here and now
    // needs one of 0.3. Diagonal neighbours share no edge with the tile and need no update.
    const Tile n(tile.X + dx, tile.Y + dy);
    if (!Dimension().OnMap(n.X, n.Y)) continue;
    DropSlabSides(n);
    PlaceSlabSides(n.X, n.Y);
  }
}

void TerrainView::BlackOut(const std::vector<Tile>& tiles) {
  for (const Tile& tile : tiles) {
    SceneObject* model = MeshAt(tile.X, tile.Y);
    // A tile without a model, such as Void, is logged and passed over, and the remaining tiles are
    // still darkened.
    if (model == nullptr) {
      Platform::EngineLog::Write(Platform::LogType::Log, "BlackOutTiles meshes.Get(tile) == null");
      continue;
    }
    const Platform::Color tint = IsWater(Dimension().CellAt(tile.X, tile.Y).TerrainTypeCell) ? kOutOfSightWaterTint : kOutOfSightTint;
    SetTint(*model, tint);
    // The sides are separate models with their own materials, so tinting the tile alone would
    // leave them bright.
    for (SceneObject* side : SlabSidesAt(tile)) SetTint(*side, tint);
  }
}

void TerrainView::HandleMapEvent(MapEventType type, const std::any& payload) {
  switch (type) {
    case MapEventType::ChangeTerrain:
      for (const Tile& t : TilesOf(payload)) {
        if (Dimension().OnMap(t.X, t.Y)) Rebuild(t);
      }
      break;
    case MapEventType::BlackOutTiles: BlackOut(TilesOf(payload)); break;
    case MapEventType::StartTerraformingTile:
      for (const Tile& t : TilesOf(payload)) {
        SceneObject* model = MeshAt(t.X, t.Y);
        // A tile listed twice keeps its one marker. A tile without a model gets none, since the
        // marker is placed on the model's transform.
        if (terraforming_.contains(t) || model == nullptr) continue;
        terraforming_[t] = Place(MapKit::Marker(MarkerKind::Terraforming), TileName("Terratorm_Construction_Effect_", t.X, t.Y),
                                 Dimension().GetTilePosition(t.X, t.Y), 0, &model->GetTransform());
      }
      break;
    case MapEventType::CanceledTerraformingTile:
      for (const Tile& t : TilesOf(payload)) {
        if (auto it = terraforming_.find(t); it != terraforming_.end()) {
          DestroyNow(it->second);
          terraforming_.erase(it);
        }
      }
      break;
    default: break;
  }
}

// Counts the water skirts at the map's edge, not the slab sides.
int TerrainView::SideCount(const Tile& tile) const {
  auto it = sideMeshes_.find(tile);
  return it == sideMeshes_.end() ? 0 : static_cast<int>(it->second.size());
}

SceneObject* TerrainView::GridAt(const Tile& tile) const {
  auto it = grids_.find(tile);
  return it == grids_.end() ? nullptr : it->second.Get();
}

// ---- what the content layers share

void TileContentView::RebuildTiles(const std::vector<Tile>& tiles) {
  for (const Tile& t : tiles) {
    if (!Dimension().OnMap(t.X, t.Y)) continue;
    if (SceneObject* model = MeshAt(t.X, t.Y)) {
      Host().Destroy(*model);
      SetMesh(t.X, t.Y, nullptr);
    }
    // This must come before FillTile: the resource and environment layers note the new kind while
    // the tile is built, and forgetting afterwards would wipe it.
    ForgetTile(t.X, t.Y);
    FillTile(t.X, t.Y);
  }
}

void TileContentView::HandleMapEvent(MapEventType type, const std::any& payload) {
  switch (type) {
    case MapEventType::ChangeTerrain: RebuildTiles(TilesOf(payload)); break;
    case MapEventType::BlackOutTiles:
      for (const Tile& t : TilesOf(payload)) {
        // The land tint serves over water too, because SetTint treats both out-of-sight tints
        // alike.
        if (SceneObject* model = MeshAt(t.X, t.Y)) SetTint(*model, kOutOfSightTint);
      }
      break;
    case MapEventType::SelectTile:
      for (const Tile& t : TilesOf(payload)) {
        if (SceneObject* model = MeshAt(t.X, t.Y)) Pulse(*model);
      }
      break;
    default: break;
  }
}

// Swaps a tile's content while the old model is still on screen: it sinks to moveFinalY, by
// default -3 within 0.6 seconds, and the new model takes over the slot meanwhile.
void TileContentView::ChangeTile(const Tile& tile) {
  if (!Dimension().OnMap(tile.X, tile.Y)) return;
  InitAndPlayEffect(tile.X, tile.Y);
  if (SceneObject* model = MeshAt(tile.X, tile.Y)) {
    auto move = Tweens::MoveYTo(model->GetTransform(), moveFinalY, moveDuraction);
    // The callback holds a reference and not a plain pointer, because the model may be destroyed
    // before the move ends. It also reaches the host through the model, so it does not depend on
    // this view.
    Platform::ObjectRef<SceneObject> sinking(*model);
    move->OnComplete([sinking] {
      if (SceneObject* o = sinking.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
    });
    // The slot is freed at once, so MeshAt no longer finds the sinking model and the refill below
    // can use the slot.
    SetMesh(tile.X, tile.Y, nullptr);
  }
  ForgetTile(tile.X, tile.Y);
  FillTile(tile.X, tile.Y);
}

// ---- resources

void ResourcesView::OnInited() {
  // One entry per mesh slot, row by row: with a width of 10, column 3 of row 2 is entry 23. glows_
  // gets the same size, so checks made on kinds_ hold for both. Until this has run both are empty,
  // which the other methods test for before indexing.
  kinds_.assign(static_cast<std::size_t>(MeshWidth() * MeshHeight()), ResourceTypeEnum::None);
  glows_.assign(kinds_.size(), {});
}

void ResourcesView::Clear() {
  MapCommonRenderer::Clear();
  // The values are reset but the size stays, so the tables can be filled again without another
  // OnInited.
  kinds_.assign(kinds_.size(), ResourceTypeEnum::None);
  for (auto& g : glows_) g.Reset();
}

SceneObject* ResourcesView::InitMesh(const Cell& cell, int column, int row, float x, float z, float height) {
  if (cell.ResourceType == ResourceTypeEnum::None) return nullptr;
  const std::string model = MapKit::Resource(cell.ResourceType);
  // Thrown before anything is placed or noted, so a resource without a model leaves no half-built
  // tile behind.
  if (model.empty()) throw std::runtime_error("Can't find tile for resources " + Common::IO::Serialize::EnumName(cell.ResourceType));
  SceneObject& object = Place(model, TileName("Res_", column, row), {x, height, z});
  kinds_[Index(column, row)] = cell.ResourceType;
  // Ruins also get a glow on the model's transform. Checking the stored reference keeps a repeated
  // fill from adding a second one.
  if (cell.ResourceType == ResourceTypeEnum::Ruins && glows_[Index(column, row)].Get() == nullptr) {
    glows_[Index(column, row)] =
        Place(MapKit::Marker(MarkerKind::RuinsGlow), TileName("RuinsGlow_", column, row), {x, height, z}, 0, &object.GetTransform());
  }
  return &object;
}

void ResourcesView::ForgetTile(int column, int row) {
  if (!Dimension().OnMap(column, row) || kinds_.empty()) return;
  kinds_[Index(column, row)] = ResourceTypeEnum::None;
  glows_[Index(column, row)].Reset();
}

void ResourcesView::HandleMapEvent(MapEventType type, const std::any& payload) {
  // Terrain changes, darkening and selection go to the shared handler; a resource change needs the
  // extra step for the glow first.
  if (type != MapEventType::ChangeResource) {
    TileContentView::HandleMapEvent(type, payload);
    return;
  }
  for (const Tile& t : TilesOf(payload)) {
    if (!Dimension().OnMap(t.X, t.Y) || kinds_.empty()) continue;
    if (SceneObject* glow = glows_[Index(t.X, t.Y)].Get()) {
      // The ruins are explored: a burst where they stood, the glow goes out.
      SceneObject* model = MeshAt(t.X, t.Y);
      // The burst takes its position from the glow, so it is set up before the glow is destroyed.
      // It hangs under the old model if there is one, and its 0.5 seconds are shorter than the
      // default sinking move of 0.6.
      SceneObject& burst = Host().NewObject(TileName("Effect_", t.X, t.Y), model != nullptr ? &model->GetTransform() : &Root());
      burst.GetTransform().SetPosition(glow->GetTransform().Position());
      auto& effect = burst.AddComponent<Platform::Render::ParticleEffect>();
      effect.Duration = 0.5f;
      effect.StartColour = {1, 0.95f, 0.5f, 1};
      effect.DestroyWhenDone = true;
      Host().Destroy(*glow);
      glows_[Index(t.X, t.Y)].Reset();
    }
    // This comes after the glow is dealt with, because ChangeTile takes the model out of its slot
    // and forgets the glow's reference.
    ChangeTile(t);
  }
}

ResourceTypeEnum ResourcesView::KindAt(int column, int row) const {
  // Positions outside the mesh table, and calls before OnInited, give None.
  if (column < 0 || row < 0 || column >= MeshWidth() || row >= MeshHeight() || kinds_.empty()) return ResourceTypeEnum::None;
  return kinds_[Index(column, row)];
}

SceneObject* ResourcesView::GlowAt(int column, int row) const {
  if (column < 0 || row < 0 || column >= MeshWidth() || row >= MeshHeight() || glows_.empty()) return nullptr;
  SceneObject* g = glows_[Index(column, row)].Get();
  return g != nullptr && !g->PendingDestroy() ? g : nullptr;
}

// ---- environment

void EnvResourcesView::OnInited() {
  kinds_.assign(static_cast<std::size_t>(MeshWidth() * MeshHeight()), EnviromentResourceTypeEnum::None);
}

SceneObject* EnvResourcesView::InitMesh(const Cell& cell, int column, int row, float x, float z, float /*height*/) {
  // Unknown has to be caught here because FamilyOf throws for it. Void is not caught, so a Void
  // cell with an environment resource does throw.
  if (cell.EnviromentResourceType == EnviromentResourceTypeEnum::None || cell.TerrainTypeCell == TerrainTypeEnum::Unknown) {
    return nullptr;
  }
  const TerrainFamily family = FamilyOf(cell.TerrainTypeCell);
  // Forests, hills and mountains draw one number each, while great trees and reefs draw none. The
  // variants therefore depend on the order in which tiles are filled. Without a stream variant 0
  // is taken.
  auto pick = [this](EnvSet set) { return Random != nullptr ? Random->GetRandom(MapKit::Variants(set)) : 0; };
  std::string model;
  switch (cell.EnviromentResourceType) {
    case EnviromentResourceTypeEnum::Forest: {
      // A forest that shares its cell with a resource takes its model from a separate set.
      const EnvSet set = cell.ResourceType != ResourceTypeEnum::None ? EnvSet::ForestWithBuildingTiles : EnvSet::Forests;
      model = MapKit::Env(family, set, pick(set));
      break;
    }
    case EnviromentResourceTypeEnum::Hill: model = MapKit::Env(family, EnvSet::Hills, pick(EnvSet::Hills)); break;
    case EnviromentResourceTypeEnum::Mountain: model = MapKit::Env(family, EnvSet::Mountains, pick(EnvSet::Mountains)); break;
    case EnviromentResourceTypeEnum::GreatTree: model = MapKit::GreatTree(); break;
    case EnviromentResourceTypeEnum::Reefs: model = MapKit::Reefs(); break;
    default: return nullptr;
  }
  SceneObject& object = Place(model, TileName("EnvRes_", column, row), {x, Dimension().GetTileHeight(column, row), z});
  // Noted after the model is placed, so a cell that left by one of the early returns adds no kind.
  kinds_[static_cast<std::size_t>(row * MeshWidth() + column)] = cell.EnviromentResourceType;
  return &object;
}

void EnvResourcesView::ForgetTile(int column, int row) {
  if (Dimension().OnMap(column, row) && !kinds_.empty()) {
    kinds_[static_cast<std::size_t>(row * MeshWidth() + column)] = EnviromentResourceTypeEnum::None;
  }
}

void EnvResourcesView::HandleMapEvent(MapEventType type, const std::any& payload) {
  if (type != MapEventType::ChangeEnvResource) {
    TileContentView::HandleMapEvent(type, payload);
    return;
  }
  // ChangeTile does its own check for tiles off the map.
  for (const Tile& t : TilesOf(payload)) ChangeTile(t);
}

EnviromentResourceTypeEnum EnvResourcesView::KindAt(int column, int row) const {
  if (column < 0 || row < 0 || column >= MeshWidth() || row >= MeshHeight() || kinds_.empty()) return EnviromentResourceTypeEnum::None;
  return kinds_[static_cast<std::size_t>(row * MeshWidth() + column)];
}

// ---- decorations

SceneObject* DecorationView::InitMesh(const Cell& cell, int column, int row, float x, float z, float height) {
  if (cell.DecorationId == 0 || cell.TerrainTypeCell == TerrainTypeEnum::Unknown) return nullptr;
  const TerrainFamily family = FamilyOf(cell.TerrainTypeCell);
  // Ids count from 1 and 0 means no decoration, so id 3 becomes model index 2 below. Negative ids
  // and ids above DecorationsPerFamily are refused.
  if (cell.DecorationId < 0 || cell.DecorationId > MapKit::DecorationsPerFamily) {
    throw std::runtime_error("Can't find decor with Id" + std::to_string(cell.DecorationId));
  }
  return &Place(MapKit::Decoration(family, cell.DecorationId - 1), TileName("EnvRes_", column, row), {x, height, z},
                static_cast<float>(cell.DecorationAngle));
}

// ---- roads

void RoadsView::Clear() {
  MapCommonRenderer::Clear();
  roads_.clear();
}

// Builds a road tile from halves, one towards each of the eight neighbours that has a road, plus a
// centre and sometimes a sign. The neighbour draws the other half of the link, so a new road
// affects the tiles around it too.
SceneObject* RoadsView::InitMesh(const Cell& cell, int column, int row, float x, float z, float height) {
  if (!cell.HaveRoad) return nullptr;
  const bool water = IsWater(cell.TerrainTypeCell);
  const bool hill = !water && cell.EnviromentResourceType == EnviromentResourceTypeEnum::Hill;
  // Water takes precedence over a hill, and the centre has no hill form.
  const RoadPiece line = water ? RoadPiece::WaterLine : hill ? RoadPiece::HillLine : RoadPiece::Line;
  const RoadPiece diagonal = water ? RoadPiece::WaterDiagonal : hill ? RoadPiece::HillDiagonal : RoadPiece::Diagonal;
  const RoadPiece centre = water ? RoadPiece::WaterCenter : RoadPiece::Center;
  struct Neighbour {
    int dx, dy;
    bool straight;
    float turn;
  };
  // The turn points a half at its neighbour: the straight model needs none towards (-1, 0), the
  // diagonal none towards (-1, 1).
  static constexpr Neighbour kNeighbours[] = {{-1, 0, true, 0},    {1, 0, true, 180},   {0, -1, true, 270},  {0, 1, true, 90},
                                              {-1, -1, false, 270}, {1, -1, false, 180}, {-1, 1, false, 0}, {1, 1, false, 90}};
  auto& pieces = roads_[Tile(column, row)];
  const std::string name = TileName("Road_", column, row);
  int halves = 0;
  for (const Neighbour& n : kNeighbours) {
    if (!Dimension().CellAt(column + n.dx, row + n.dy).HaveRoad) continue;
    pieces.emplace_back(Place(MapKit::Road(n.straight ? line : diagonal), name, {x, height, z}, n.turn));
    ++halves;
  }
  pieces.emplace_back(Place(MapKit::Road(centre), name, {x, height, z}));
  // A plain four-way crossing has 4 halves and gets no sign; a fifth road neighbour brings one.
  if (halves > 4 && CommonsEntity::Map::TerrainExtensions::IsLand(cell.TerrainTypeCell)) {
    pieces.emplace_back(Place(MapKit::Road(RoadPiece::Sign), name, {x, height, z}));
  }
  // The pieces are kept in roads_ and not in the mesh slot, so they are removed through
  // DropPieces.
  return nullptr;
}

void RoadsView::DropPieces(const Tile& tile) {
  auto it = roads_.find(tile);
  if (it == roads_.end()) return;
  for (auto& piece : it->second) DestroyNow(piece);
  roads_.erase(it);
}

void RoadsView::HandleMapEvent(MapEventType type, const std::any& payload) {
  if (type == MapEventType::CreateRoad) {
    for (const Tile& t : TilesOf(payload)) {
      if (roads_.contains(t) || !Dimension().OnMap(t.X, t.Y)) continue;
      // A new road adds a half to the road tiles around it, so the whole 3 by 3 block is redone.
      for (int x = t.X - 1; x <= t.X + 1; ++x) {
        for (int y = t.Y - 1; y <= t.Y + 1; ++y) {
          if (!Dimension().OnMap(x, y)) continue;
          // InitMesh appends to the tile's list, so the old pieces must go first or they would be
          // drawn twice.
          DropPieces(Tile(x, y));
          FillTile(x, y);
          InitAndPlayEffect(x, y);
        }
      }
    }
  } else if (type == MapEventType::HideRoads) {
    for (const Tile& t : TilesOf(payload)) DropPieces(t);
  }
}

std::vector<SceneObject*> RoadsView::PiecesAt(const Tile& tile) const {
  std::vector<SceneObject*> out;
  if (auto it = roads_.find(tile); it != roads_.end()) {
    for (const auto& p : it->second) {
      // Pieces gone or marked for destruction are left out; the rest keep their order, halves
      // first, then the centre, then the sign.
      if (SceneObject* o = p.Get(); o != nullptr && !o->PendingDestroy()) out.push_back(o);
    }
  }
  return out;
}

}  // namespace Torvane::Quarn::Game::MapRender
