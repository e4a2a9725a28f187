#pragma once
// The map's geometry and the common base of the layers that put at most one model on each tile.
//
// A layer is a component on its own scene object, which is also the parent of every model it
// makes. `Bind` ties it to the running match (`CorePlay`): it listens to `MapEvents` until
// `Unbind`. On `Init` it clears its old content (at most 51 objects a frame) and builds the new
// map one column a frame, bracketed by the match's loading logic: one start, one end. A second
// `Init` while a build runs stops that build (its bracket is closed) and starts again; a model
// that fails to build ends the build, closes its bracket and is reported (`LastError`).
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "map_scene/MapDimensionAdapter.h"
#include "map_scene/MapKit.h"
#include "match_client/CorePlay.h"
#include "match_client/Subscriptions.h"
#include "model/state/Tile.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/Routine.h"
#include "platform/SceneObject.h"
#include "platform/Vector3.h"
#include "platform_render/MeshRenderer.h"

namespace Torvane::CommonsEntity::Map {
class Cell;
}
namespace Torvane::Platform::Render {
class ParticleEffect;
}

namespace Torvane::Quarn::Game::MapRender {

using MatchClient::CorePlay;
using MatchClient::MapEventType;
using CommonsEntity::CoreGame::Tile;
using Platform::Vector3;

struct TileLess {
  bool operator()(const Tile& a, const Tile& b) const { return a.X < b.X || (a.X == b.X && a.Y < b.Y); }
};
template <class V>
using TileMap = std::map<Tile, V, TileLess>;

// Tile-to-world geometry: tile (column i, row j) has its centre at x = startX + PrefabSize * i,
// z = startY + PrefabSize * j, the map centred on the origin. The positions and heights are the
// geometry adapter's: binding configures it with this component's three settings and takes the
// bound match's world rectangle (the adapter takes it again whenever a match enters its loading
// screen). Without an adapter given (UseAdapter), the component keeps one of its own. Off the
// map the heights are 0 and the cell is the empty cell; the adapter is asked only on the map.
class MapDimension {
 public:
  float PrefabSize = 5;
  float HeightStep = 0.75f;
  float hillHeight = 2;

  MapDimension() = default;
  MapDimension(const MapDimension&) = delete;
  MapDimension& operator=(const MapDimension&) = delete;

  // The adapter the queries go to from the next Bind on; it must outlive the binding.
  void UseAdapter(Core::Adapters::MapDimensionAdapter& adapter) { adapter_ = &adapter; }
  const Core::Adapters::MapDimensionAdapter& Adapter() const { return *adapter_; }
  void Bind(CorePlay& play);
  // Its own adapter stops listening to the match; a given one is its owner's to let go.
  void Unbind() {
    play_ = nullptr;
    if (adapter_ == &own_) own_.Unbind();
  }

  int Width() const;
  int Height() const;
  float GetTilePosX(int column) const { return adapter_->GetTilePosX(column); }
  float GetTilePosY(int row) const { return adapter_->GetTilePosY(row); }
  float GetTileHeight(int column, int row) const { return OnMap(column, row) ? adapter_->GetTileHeight(column, row) : 0.0f; }
  float GetContentTileHeight(int column, int row) const {
    return OnMap(column, row) ? adapter_->GetContentTileHeight(column, row, true) : 0.0f;
  }
  Vector3 GetTilePosition(int column, int row) const {
    return {GetTilePosX(column), GetContentTileHeight(column, row), GetTilePosY(row)};
  }
  Vector3 GetMinBounds() const { return adapter_->GetMinBounds(); }
  Vector3 GetMaxBounds() const { return adapter_->GetMaxBounds(); }
  // The tile under a world point on the ground (truncated towards the tile whose square holds
  // it); Tile::None off the map.
  Tile TileAt(float worldX, float worldZ) const;
  bool OnMap(int column, int row) const { return column >= 0 && row >= 0 && column < Width() && row < Height(); }
  // The cell at a tile; the empty cell off the map or without a match.
  const CommonsEntity::Map::Cell& CellAt(int column, int row) const;

 private:
  Core::Adapters::MapDimensionAdapter own_;
  Core::Adapters::MapDimensionAdapter* adapter_ = &own_;
  const CorePlay* play_ = nullptr;
};

// The colour of each player index, with a default outside the table.
class PlayersColorHolder {
 public:
  std::vector<Platform::Color> colors;
  Platform::Color defaultColor{0.6f, 0.6f, 0.6f, 1};
  Platform::Color GetPlayerColor(int index) const {
    return index >= 0 && index < static_cast<int>(colors.size()) ? colors[static_cast<std::size_t>(index)] : defaultColor;
  }
};

// A small stream of the scene's own for its cosmetic choices (cloud heights, model variants):
// the match's streams are never touched, so drawing cannot change a match or its replay.
class SceneRandom {
 public:
  explicit SceneRandom(std::uint64_t seed = 0x5eed) { Seed(seed); }
  void Seed(std::uint64_t seed) { state_ = seed + 0x9e3779b97f4a7c15ull; }
  // Uniform in [0, bound); 0 for a bound below 1.
  int GetRandom(int bound);

 private:
  std::uint64_t state_ = 0;
};

// Destroys the object a handle points at, if it still lives and is not already going, and
// resets the handle.
void DestroyNow(Platform::ObjectRef<Platform::SceneObject>& ref);
// The object a handle points at while it lives and is not going; null otherwise.
Platform::SceneObject* LiveObject(const Platform::ObjectRef<Platform::SceneObject>& ref);

// The tiles a map event carries: a TileSet, a list of tiles or one Tile (by value or shared);
// nothing for any other payload.
std::vector<Tile> TilesOf(const std::any& payload);

// How a particle effect of the map looks: emitting for `Duration` at `Rate` a second, each
// particle living `Lifetime`, fading from `Start` to `End`.
struct EffectLook {
  float Duration, Rate, Lifetime, Speed, Size;
  Platform::Color Start, End;
  void ApplyTo(Platform::Render::ParticleEffect& effect, std::uint32_t seed) const;
};

// The common parts of every layer bound to the match: the binding and the model making.
class MapLayer : public Platform::Component {
 public:
  void Bind(CorePlay& play, MapDimension& dimension);
  void Unbind();
  bool IsBound() const { return play_ != nullptr; }

  // Makes a model object under `parent` (this layer's object when null), at a world point,
  // turned about the vertical axis. Its renderer is static (merged with its neighbours).
  Platform::SceneObject& Place(const std::string& model, const std::string& name, Vector3 at, float yawDegrees = 0,
                               Platform::Transform* parent = nullptr, bool castShadows = false);
  // The object of this layer that models go under.
  Platform::Transform& Root() const { return GetTransform(); }
  // The short burst of a tile whose content changes ("Effect_<column>_<row>", under the layer).
  void InitAndPlayEffect(int column, int row);
  // A particle effect object "Effect_<column>_<row>" at a tile's content height, pointing up,
  // under `parent` (this layer's object when null).
  Platform::Render::ParticleEffect& TileEffect(int column, int row, Platform::Transform* parent = nullptr);

 protected:
  virtual void OnBind() {}
  virtual void OnUnbind() {}
  CorePlay& Play() const { return *play_; }
  MapDimension& Dimension() const { return *dimension_; }
  MatchClient::Subscriptions& Subs() { return subs_; }
  static std::string TileName(const char* prefix, int column, int row) {
    return std::string(prefix) + std::to_string(column) + "_" + std::to_string(row);
  }

 private:
  CorePlay* play_ = nullptr;
  MapDimension* dimension_ = nullptr;
  MatchClient::Subscriptions subs_;
};

class MapCommonRenderer : public MapLayer {
 public:
  static constexpr int ClearBatch = 51;

  void OnMapEventType(MapEventType type, const std::any& payload);
  virtual void Clear();
  virtual void FillTiles();
  void FillTile(int column, int row);

  // The model of a tile in this layer, or null.
  Platform::SceneObject* MeshAt(int column, int row) const;
  bool Building() const { return building_; }
  int BuiltColumns() const { return column_; }
  // The last build failure's message ("" when none).
  const std::string& LastError() const { return lastError_; }
  // Objects still waiting in the batched clearing.
  int PendingClear() const { return static_cast<int>(clearList_.size() - clearNext_); }

 protected:
  void OnBind() override;
  void OnUnbind() override;
  virtual void OnInited() {}
  virtual void AfterFillTile(int /*column*/, int /*row*/) {}
  virtual void HandleMapEvent(MapEventType /*type*/, const std::any& /*payload*/) {}
  virtual Platform::SceneObject* InitMesh(const CommonsEntity::Map::Cell& cell, int column, int row, float x, float z,
                                          float height) = 0;
  void SetMesh(int column, int row, Platform::SceneObject* model);
  int MeshWidth() const { return width_; }
  int MeshHeight() const { return height_; }

 private:
  Platform::Routine Build();
  Platform::Routine ClearBatches();
  void EndBracket();

  std::vector<Platform::ObjectRef<Platform::SceneObject>> meshes_;
  int width_ = 0, height_ = 0;
  bool building_ = false;
  bool bracketOpen_ = false;
  int column_ = 0;
  Platform::RoutineId buildRoutine_ = 0;
  Platform::RoutineId clearRoutine_ = 0;
  std::vector<Platform::ObjectRef<Platform::SceneObject>> clearList_;
  std::size_t clearNext_ = 0;
  std::string lastError_;
};

}  // namespace Torvane::Quarn::Game::MapRender
