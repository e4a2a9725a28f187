/*
 * Places a model on each tile that has a resource, adds a glow to ruins, and records both per tile
 * for lookup. OnInited sizes the two arrays, InitMesh fills them as tiles are drawn, and
 * ForgetTile and Clear reset them. A ChangeResource event first replaces a glow with a short burst
 * and then passes the tile to ChangeTile; other events go to TileContentView.
 */
#include "map_scene/ResourcesView.h"

#include <stdexcept>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/state/map/Cell.h"
#include "platform/Engine.h"
#include "platform_render/ParticleEffect.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::Map::Cell;
using CommonsEntity::Map::ResourceTypeEnum;
using Platform::SceneObject;

void ResourcesView::OnInited() {
  kinds_.assign(static_cast<std::size_t>(MeshWidth() * MeshHeight()), ResourceTypeEnum::None);
  glows_.assign(kinds_.size(), {});
}

void ResourcesView::Clear() {
  MapCommonRenderer::Clear();
  kinds_.assign(kinds_.size(), ResourceTypeEnum::None);
  for (auto& g : glows_) g.Reset();
}

// A tile without a resource leaves kinds_ untouched, so going back to None is up to ForgetTile and
// Clear. A resource without a model throws before anything is placed or recorded.
SceneObject* ResourcesView::InitMesh(const Cell& cell, int column, int row, float x, float z, float height) {
  if (cell.ResourceType == ResourceTypeEnum::None) return nullptr;
  const std::string model = MapKit::Resource(cell.ResourceType);
  if (model.empty()) throw std::runtime_error("Can't find tile for resources " + Common::IO::Serialize::EnumName(cell.ResourceType));
  SceneObject& object = Place(model, TileName("Res_", column, row), {x, height, z});
  kinds_[Index(column, row)] = cell.ResourceType;
  if (cell.ResourceType == ResourceTypeEnum::Ruins && glows_[Index(column, row)].Get() == nullptr) {
    glows_[Index(column, row)] =
        Place(MapKit::Marker(MarkerKind::RuinsGlow), TileName("RuinsGlow_", column, row), {x, height, z}, 0, &object.GetTransform());
  }
  return &object;
}

void ResourcesView::ForgetTile(int column, int row) {
  // kinds_ is empty until OnInited has run, and glows_ has the same size, so one test covers both.
  if (!Dimension().OnMap(column, row) || kinds_.empty()) return;
  kinds_[Index(column, row)] = ResourceTypeEnum::None;
  glows_[Index(column, row)].Reset();
}

void ResourcesView::HandleMapEvent(MapEventType type, const std::any& payload) {
  if (type != MapEventType::ChangeResource) {
    TileContentView::HandleMapEvent(type, payload);
    return;
  }
  for (const Tile& t : TilesOf(payload)) {
    if (!Dimension().OnMap(t.X, t.Y) || kinds_.empty()) continue;
    // Only ruins get a glow, so other resources go straight to ChangeTile.
    if (SceneObject* glow = glows_[Index(t.X, t.Y)].Get()) {
      // The ruins are explored: a burst where they stood, the glow goes out.
      SceneObject* model = MeshAt(t.X, t.Y);
      SceneObject& burst = Host().NewObject(TileName("Effect_", t.X, t.Y), model != nullptr ? &model->GetTransform() : &Root());
      // The position is read while the glow still exists; it is destroyed below.
      burst.GetTransform().SetPosition(glow->GetTransform().Position());
      auto& effect = burst.AddComponent<Platform::Render::ParticleEffect>();
      effect.Duration = 0.5f;
      effect.StartColour = {1, 0.95f, 0.5f, 1};
      effect.DestroyWhenDone = true;
      Host().Destroy(*glow);
      // InitMesh places a glow only in an empty slot, so the reference is dropped at once.
      glows_[Index(t.X, t.Y)].Reset();
    }
    ChangeTile(t);
  }
}

ResourceTypeEnum ResourcesView::KindAt(int column, int row) const {
  if (column < 0 || row < 0 || column >= MeshWidth() || row >= MeshHeight() || kinds_.empty()) return ResourceTypeEnum::None;
  return kinds_[Index(column, row)];
}

// A glow already marked for destruction counts as gone.
SceneObject* ResourcesView::GlowAt(int column, int row) const {
  if (column < 0 || row < 0 || column >= MeshWidth() || row >= MeshHeight() || glows_.empty()) return nullptr;
  SceneObject* g = glows_[Index(column, row)].Get();
  return g != nullptr && !g->PendingDestroy() ? g : nullptr;
}

}  // namespace Torvane::Quarn::Game::MapRender
