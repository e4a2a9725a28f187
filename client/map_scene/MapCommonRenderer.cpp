#include "map_scene/MapCommonRenderer.h"

#include <cmath>
#include <exception>
#include <memory>

#include "match_client/InitCorePlayLogic.h"
#include "model/state/TileSet.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/Quaternion.h"
#include "platform_render/ParticleEffect.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::CoreGame::TileSet;
using CommonsEntity::Map::Cell;
using Platform::SceneObject;

namespace {
const CommonsEntity::Map::MapData* MapOf(const CorePlay* play) {
  if (play == nullptr || play->GameState == nullptr) return nullptr;
  return play->MapData().get();
}
}  // namespace

void MapDimension::Bind(CorePlay& play) {
  play_ = &play;
  adapter_->Bind(play);
  adapter_->Init(PrefabSize, HeightStep, hillHeight);
  adapter_->Start();
  // A scene bound to a match already past its loading screen still stands on that match's map.
  adapter_->CalculateWorldRect();
}

int MapDimension::Width() const {
  const auto* map = MapOf(play_);
  return map != nullptr ? map->Width : 0;
}
int MapDimension::Height() const {
  const auto* map = MapOf(play_);
  return map != nullptr ? map->Height : 0;
}

const Cell& MapDimension::CellAt(int column, int row) const {
  const auto* map = MapOf(play_);
  if (map == nullptr || !OnMap(column, row)) return *Cell::None();
  const auto& cell = map->MapCells.Get(column, row);
  return cell != nullptr ? *cell : *Cell::None();
}

Tile MapDimension::TileAt(float worldX, float worldZ) const {
  // Tile centres sit on multiples of PrefabSize from the start corner: a tile's square reaches
  // half a tile either side of its centre.
  const float size = adapter_->prefabSize;
  const float i = std::floor((worldX - adapter_->startX) / size + 0.5f);
  const float j = std::floor((worldZ - adapter_->startY) / size + 0.5f);
  if (!std::isfinite(i) || !std::isfinite(j)) return Tile::None;
  const int column = static_cast<int>(i), row = static_cast<int>(j);
  return OnMap(column, row) ? Tile(column, row) : Tile::None;
}

int SceneRandom::GetRandom(int bound) {
  if (bound < 1) return 0;
  // SplitMix64.
  std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  z ^= z >> 31;
  return static_cast<int>(z % static_cast<std::uint64_t>(bound));
}

void DestroyNow(Platform::ObjectRef<SceneObject>& ref) {
  if (SceneObject* o = ref.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
  ref.Reset();
}

SceneObject* LiveObject(const Platform::ObjectRef<SceneObject>& ref) {
  SceneObject* o = ref.Get();
  return o != nullptr && !o->PendingDestroy() ? o : nullptr;
}

std::vector<Tile> TilesOf(const std::any& payload) {
  if (const auto* set = std::any_cast<TileSet>(&payload)) return set->RawList();
  if (const auto* shared = std::any_cast<std::shared_ptr<TileSet>>(&payload)) {
    return *shared != nullptr ? (*shared)->RawList() : std::vector<Tile>{};
  }
  if (const auto* list = std::any_cast<std::vector<Tile>>(&payload)) return *list;
  if (const auto* tile = std::any_cast<Tile>(&payload)) return {*tile};
  if (const auto* shared = std::any_cast<std::shared_ptr<Tile>>(&payload)) {
    return *shared != nullptr ? std::vector<Tile>{**shared} : std::vector<Tile>{};
  }
  return {};
}

void MapLayer::Bind(CorePlay& play, MapDimension& dimension) {
  if (play_ != nullptr) Unbind();
  play_ = &play;
  dimension_ = &dimension;
  OnBind();
}

void MapLayer::Unbind() {
  if (play_ == nullptr) return;
  subs_.Clear();
  OnUnbind();
  play_ = nullptr;
}

SceneObject& MapLayer::Place(const std::string& model, const std::string& name, Vector3 at, float yawDegrees,
                             Platform::Transform* parent, bool castShadows) {
  SceneObject& object = Host().NewObject(name, parent != nullptr ? parent : &Root());
  object.GetTransform().SetPosition(at);
  if (yawDegrees != 0) object.GetTransform().SetRotation(Platform::Quaternion::Euler(0, yawDegrees, 0));
  auto& renderer = object.AddComponent<Platform::Render::MeshRenderer>();
  renderer.MeshFile = model;
  renderer.Material.SetTexture(Platform::Render::Material::MainTexture, std::string(MapKit::Palette));
  renderer.CastShadows = castShadows;
  // The map's models stay where they are made, so the window merges them with their
  // neighbours; the few that move (a pulse, a sinking building) are drawn alone meanwhile.
  renderer.Static = true;
  return object;
}

void MapCommonRenderer::OnBind() {
  Subs().Add(Play().MapEvents, [this](const MapEventType& type, const std::any& payload) { OnMapEventType(type, payload); });
}

void MapCommonRenderer::OnUnbind() {
  // A build of a match that is gone cannot finish: it stops, and its bracket is closed so the
  // loading logic does not wait for it.
  if (buildRoutine_ != 0) StopRoutine(buildRoutine_);
  buildRoutine_ = 0;
  building_ = false;
  EndBracket();
}

void MapCommonRenderer::OnMapEventType(MapEventType type, const std::any& payload) {
  if (type == MapEventType::Init) {
    Clear();
    FillTiles();
  } else {
    HandleMapEvent(type, payload);
  }
}

void MapCommonRenderer::Clear() {
  if (Object().PendingDestroy() || Object().Destroyed()) return;
  for (Platform::Transform* child : Root().Children()) {
    if (!child->Object().PendingDestroy()) clearList_.emplace_back(child->Object());
  }
  if (clearRoutine_ == 0) clearRoutine_ = StartRoutine(ClearBatches());
}

Platform::Routine MapCommonRenderer::ClearBatches() {
  while (clearNext_ < clearList_.size()) {
    for (int n = 0; n < ClearBatch && clearNext_ < clearList_.size(); ++n) {
      // An entry whose object is already gone still counts towards the batch.
      if (SceneObject* object = clearList_[clearNext_++].Get(); object != nullptr && !object->PendingDestroy()) {
        Host().Destroy(*object);
      }
    }
    // The next batch goes in the next frame: a frame destroys what it marked at its end.
    if (clearNext_ < clearList_.size()) co_await Platform::NextFrame{};
  }
  clearList_.clear();
  clearNext_ = 0;
  clearRoutine_ = 0;
}

void MapCommonRenderer::FillTiles() {
  // A build still running is stopped: its models stay (the clearing above collected them) and
  // its bracket is closed after the new one opens, so the loading count never drops to zero in
  // between.
  const bool wasOpen = bracketOpen_;
  if (buildRoutine_ != 0) StopRoutine(buildRoutine_);
  buildRoutine_ = 0;
  Play().InitLogic->StartGeneratedRenderer();
  if (wasOpen) Play().InitLogic->EndGeneratedRenderer();
  bracketOpen_ = true;
  building_ = true;
  lastError_.clear();
  width_ = Dimension().Width();
  height_ = Dimension().Height();
  meshes_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), {});
  column_ = 0;
  buildRoutine_ = StartRoutine(Build());
}

Platform::Routine MapCommonRenderer::Build() {
  try {
    OnInited();
    while (column_ < width_) {
      for (int row = 0; row < height_; ++row) {
        FillTile(column_, row);
        AfterFillTile(column_, row);
      }
      ++column_;
      if (column_ < width_) co_await Platform::EndOfFrame{};
    }
  } catch (const std::exception& e) {
    // The loading screen must not wait for a build that cannot finish: the bracket closes and
    // the failure is reported.
    lastError_ = e.what();
    Platform::EngineLog::Write(Platform::LogType::Exception, lastError_);
  }
  building_ = false;
  buildRoutine_ = 0;
  EndBracket();
}

void MapCommonRenderer::EndBracket() {
  if (!bracketOpen_) return;
  bracketOpen_ = false;
  if (IsBound()) Play().InitLogic->EndGeneratedRenderer();
}

void MapCommonRenderer::FillTile(int column, int row) {
  const Cell& cell = Dimension().CellAt(column, row);
  const float x = Dimension().GetTilePosX(column), z = Dimension().GetTilePosY(row);
  const float h = Dimension().GetContentTileHeight(column, row);
  if (SceneObject* model = InitMesh(cell, column, row, x, z, h)) SetMesh(column, row, model);
}

void MapCommonRenderer::SetMesh(int column, int row, SceneObject* model) {
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return;
  auto& slot = meshes_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column)];
  slot = model != nullptr ? Platform::ObjectRef<SceneObject>(*model) : Platform::ObjectRef<SceneObject>();
}

SceneObject* MapCommonRenderer::MeshAt(int column, int row) const {
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return nullptr;
  SceneObject* object =
      meshes_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(column)].Get();
  return object != nullptr && !object->PendingDestroy() ? object : nullptr;
}

Platform::Render::ParticleEffect& MapLayer::TileEffect(int column, int row, Platform::Transform* parent) {
  SceneObject& object = Host().NewObject(TileName("Effect_", column, row), parent != nullptr ? parent : &Root());
  object.GetTransform().SetPosition(Dimension().GetTilePosition(column, row));
  object.GetTransform().SetRotation(Platform::Quaternion::Euler(-90, 0, 0));
  return object.AddComponent<Platform::Render::ParticleEffect>();
}

void EffectLook::ApplyTo(Platform::Render::ParticleEffect& effect, std::uint32_t seed) const {
  effect.Duration = Duration;
  effect.Rate = Rate;
  effect.Lifetime = Lifetime;
  effect.Speed = Speed;
  effect.Size = Size;
  effect.StartColour = Start;
  effect.EndColour = End;
  effect.Seed = seed;
}

void MapLayer::InitAndPlayEffect(int column, int row) {
  static constexpr EffectLook kBurst{0.4f, 40, 0.6f, 2.5f, 0.35f, {1, 0.95f, 0.7f, 1}, {1, 1, 1, 0}};
  auto& effect = TileEffect(column, row);
  kBurst.ApplyTo(effect, static_cast<std::uint32_t>(column * 131 + row * 7 + 1));
  effect.DestroyWhenDone = true;
}

}  // namespace Torvane::Quarn::Game::MapRender
