#include "map_scene/FogOfUnknownManager.h"

#include "map_scene/MapElementsShared.h"
#include "model/state/TileSet.h"
#include "model/state/map/Cell.h"
#include "platform/Engine.h"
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
  if (Dimension().OnMap(column + 1, row + 1) && user->ExploredTerritory.Contains(Tile(column + 1, row + 1))) return nullptr;
  SceneRandom fallback;
  SceneRandom& random = Random != nullptr ? *Random : fallback;
  const int r = random.GetRandom(100);
  if (!(CreateFogInTileProbability < static_cast<float>(r))) return nullptr;
  const float y = MinCloudPosY + (MaxCloudPosY - MinCloudPosY) * static_cast<float>(random.GetRandom(100)) / 100.0f;
  SceneObject& cloud = Place(MapKit::Cloud(), TileName("Cloud_", column, row), {x, y, z});
  auto& t = cloud.GetTransform();
  t.SetPosition(t.Position() + t.TransformDirection(fogShift));
  return &cloud;
}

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
  SetMesh(tile.X, tile.Y, nullptr);
  if (auto it = willShow_.find(tile); it != willShow_.end()) {
    DestroyNow(it->second);
    willShow_.erase(it);
  }
  Platform::ObjectRef<SceneObject> shrinking(*cloud);
  Tweens::ScaleTo(cloud->GetTransform(), 0.0f, FogScallDownDuraction)->OnComplete([shrinking] {
    if (SceneObject* o = shrinking.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
  });
  if (!explored_.contains(tile)) explored_[tile] = Effect(tile, {1, 1, 1, 0.9f});
}

}  // namespace Torvane::Quarn::Game::MapRender
