/*
 * Covers the user's unexplored tiles with clouds and takes them away as tiles are explored.
 * InitMesh decides tile by tile whether a cloud is drawn, and ExploreFog removes it, driven by
 * changes to the user's explored territory and by SeenTiles map events. Two tile maps hold the
 * particle effects: one for tiles visible for a single time, one for tiles whose cloud has been
 * removed.
 */
#include "map_scene/FogOfUnknownManager.h"

#include <cstdint>

#include "map_scene/MapElementsShared.h"
#include "model/state/TileSet.h"
#include "model/state/map/Cell.h"
#include "platform/Engine.h"
#include "platform_render/MeshRenderer.h"
#include "platform_render/ParticleEffect.h"
#include "platform_tween/Tween.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::CoreGame::Player;
using CommonsEntity::CoreGame::TileSet;
using CommonsEntity::Map::Cell;
using Platform::SceneObject;
namespace Tweens = Platform::Tweening::Tweens;

void FogOfUnknownManager::OnBind() {
  Host().System<Platform::Tweening::TweenManager>().SetCapacity(200, 400);
  MapCommonRenderer::OnBind();
  if (Player* user = const_cast<Player*>(UserOf(Play()))) {
    Subs().Add(user->ExploredTerritory, [this](const Common::DataKeepers::ObsEventType& type, const TileSet::EventData& data) {
      if (type == Common::DataKeepers::ObsEventType::AddAfter) ExploreFog(data.Element);
    });
    Subs().Add(user->OneTimeVisibleTerritory,
               [this](const Common::DataKeepers::ObsEventType& type, const TileSet::EventData& data) {
                 // A tile already marked is skipped, since a second effect would overwrite the
                 // only reference to the first. The marks go when the territory is cleared, or one
                 // by one in ExploreFog.
                 if (type == Common::DataKeepers::ObsEventType::AddAfter && !willShow_.contains(data.Element) &&
                     Dimension().OnMap(data.Element.X, data.Element.Y)) {
                   willShow_[data.Element] = Effect(data.Element, {0.6f, 0.9f, 1, 1});
                 } else if (type == Common::DataKeepers::ObsEventType::ClearAfter) {
                   for (auto& [tile, effect] : willShow_) DestroyNow(effect);
                   willShow_.clear();
                 }
               });
  }
  Subs().Add(Play().MapEvents, [this](const MapEventType& type, const std::any& payload) {
    if (type == MapEventType::SeenTiles) {
      for (const Tile& t : TilesOf(payload)) ExploreFog(t);
    }
  });
}

void FogOfUnknownManager::Clear() {
  MapCommonRenderer::Clear();
  willShow_.clear();
}

SceneObject* FogOfUnknownManager::InitMesh(const Cell& /*cell*/, int column, int row, float x, float z, float /*height*/) {
  if (FogDisabled(Play())) return nullptr;
  const Player* user = UserOf(Play());
  if (user == nullptr || user->ExploredTerritory.Contains(Tile(column, row))) return nullptr;
  // A tile whose diagonal neighbour at column + 1, row + 1 is explored stays bare too, so the fog
  // stops one tile short of explored land on that side.
  if (Dimension().OnMap(column + 1, row + 1) && user->ExploredTerritory.Contains(Tile(column + 1, row + 1))) return nullptr;
  SceneRandom fallback;
  SceneRandom& random = Random != nullptr ? *Random : fallback;
  const int r = random.GetRandom(100);
  // The cloud appears when the draw is above the threshold: with 45, a draw of 46 makes one and 45
  // does not. Raising the field therefore thins the fog. A tile left bare here has used one draw,
  // a clouded one uses two, so reordering these checks changes the clouds of later tiles.
  if (!(CreateFogInTileProbability < static_cast<float>(r))) return nullptr;
  // With the default heights of 3 and 4.5, a draw of 50 gives 3.75.
  const float y = MinCloudPosY + (MaxCloudPosY - MinCloudPosY) * static_cast<float>(random.GetRandom(100)) / 100.0f;
  SceneObject& cloud = Place(MapKit::Cloud(), TileName("Cloud_", column, row), {x, y, z});
  auto& t = cloud.GetTransform();
  t.SetPosition(t.Position() + t.TransformDirection(fogShift));
  // The tile's own look, after the shift so the cloud stays where the shift put it.
  const CloudLook look = CloudLook::Of(column, row);
  t.SetRotation(Platform::Quaternion::Euler(0, look.yawDegrees, 0));
  t.SetLocalScale({look.scale, look.scale, look.scale});
  if (auto* renderer = cloud.GetComponent<Platform::Render::MeshRenderer>()) {
    renderer->Material.SetColor(Platform::Render::Material::MainColor, {look.shade, look.shade, look.shade, 1});
  }
  return &cloud;
}

CloudLook CloudLook::Of(int column, int row) {
  // A small integer hash of the tile (no draw from any random stream: the match's draws stay
  // as they are); three of its bytes pick the turn, the size and the shade.
  std::uint32_t h = static_cast<std::uint32_t>(column) * 0x9E3779B1u ^ static_cast<std::uint32_t>(row) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // Byte i of the hash scaled to 0..1, both ends included. Tile (0, 0) hashes to 0 and so gets no
  // turn, scale 0.75 and shade 0.82; the upper ends are 360 degrees, 1.25 and 1.
  const auto byte = [h](int i) { return static_cast<float>((h >> (8 * i)) & 0xFFu) / 255.0f; };
  CloudLook look;
  look.yawDegrees = 360.0f * byte(0);
  look.scale = 0.75f + 0.5f * byte(1);
  look.shade = 0.82f + 0.18f * byte(2);
  return look;
}

// Makes a burst above the highest cloud, at 4.5 + 1 = 5.5 by default, that fades to transparent.
// The seed comes from the tile, so a tile repeats its own pattern. The caller keeps the reference.
SceneObject& FogOfUnknownManager::Effect(const Tile& tile, Platform::Color colour) {
  SceneObject& object = Host().NewObject(TileName("Effect_", tile.X, tile.Y), &Root());
  object.GetTransform().SetPosition(
      {Dimension().GetTilePosX(tile.X), MaxCloudPosY + willShowEffectShift, Dimension().GetTilePosY(tile.Y)});
  auto& effect = object.AddComponent<Platform::Render::ParticleEffect>();
  effect.Duration = 0.6f;
  effect.Size = 0.5f;
  effect.StartColour = colour;
  effect.EndColour = colour.WithAlpha(0);
  effect.Seed = static_cast<std::uint32_t>(tile.X * 977 + tile.Y + 3);
  return object;
}

void FogOfUnknownManager::ExploreFog(const Tile& tile) {
  SceneObject* cloud = MeshAt(tile.X, tile.Y);
  if (cloud == nullptr) return;
  // The slot is emptied before the shrinking starts, so a second report of the same tile, from the
  // territory or from SeenTiles, finds no cloud and returns above.
  SetMesh(tile.X, tile.Y, nullptr);
  if (auto it = willShow_.find(tile); it != willShow_.end()) {
    DestroyNow(it->second);
    willShow_.erase(it);
  }
  // The cloud can be destroyed while it shrinks, so the callback holds a reference it can test
  // instead of a raw pointer. It does not capture the layer either.
  Platform::ObjectRef<SceneObject> shrinking(*cloud);
  Tweens::ScaleTo(cloud->GetTransform(), 0.0f, FogScallDownDuraction)->OnComplete([shrinking] {
    if (SceneObject* o = shrinking.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
  });
  if (!explored_.contains(tile)) explored_[tile] = Effect(tile, {1, 1, 1, 0.9f});
}

}  // namespace Torvane::Quarn::Game::MapRender
