#pragma once
// The map layers above the ground: fog clouds over unexplored tiles, the players' territory
// borders, buildings and cities.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/city/CityRender.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class Building;
class City;
class Player;
class TileSet;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::Platform::Tweening {
class Tween;
}

namespace Torvane::Quarn::Game::MapRender {

// Clouds over the tiles the user has never explored; they shrink away as tiles are explored.
class FogOfUnknownManager final : public MapCommonRenderer {
 public:
  float MinCloudPosY = 3.0f;
  float MaxCloudPosY = 4.5f;
  float FogScallDownDuraction = 0.8f;
  float willShowEffectShift = 1.0f;
  float CreateFogInTileProbability = 45;
  Vector3 fogShift{0, 0, 0};
  // The stream the cloud draws come from (the scene's own).
  SceneRandom* Random = nullptr;

  void Clear() override;
  // Reveals a tile: its cloud shrinks away and an exploration effect plays, once.
  void ExploreFog(const Tile& tile);
  Platform::SceneObject* CloudAt(const Tile& tile) const { return MeshAt(tile.X, tile.Y); }
  int WillShowEffects() const { return static_cast<int>(willShow_.size()); }
  int ExplorationEffects() const { return static_cast<int>(explored_.size()); }

 protected:
  void OnBind() override;
  Platform::SceneObject* InitMesh(const CommonsEntity::Map::Cell& cell, int column, int row, float x, float z,
                                  float height) override;

 private:
  Platform::SceneObject& Effect(const Tile& tile, Platform::Color colour);
  TileMap<Platform::ObjectRef<Platform::SceneObject>> willShow_;
  TileMap<Platform::ObjectRef<Platform::SceneObject>> explored_;
};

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

// One model per building the user knows of, tinted towards its owner's colour: new ones rise
// with a burst, destroyed ones sink, one being destroyed smokes, the selected one pulses.
class BuildingsRender final : public MapLayer {
 public:
  float startYShift = -2.0f;
  float moveDuraction = 0.6f;
  float finalYOnDestroy = -1.0f;

  void Clear();
  void Build();
  Platform::SceneObject* ModelAt(const Tile& tile) const;
  int Count() const;

 protected:
  void OnBind() override;

 private:
  void InitPlayerBuilding(const CommonsEntity::CoreGame::Player& owner, const CommonsEntity::CoreGame::Building& building);
  void Remove(const CommonsEntity::CoreGame::Building& building, bool immediate);
  void HandleMapEvent(MapEventType type, const std::any& payload);
  bool Known(const Tile& tile) const;
  // Smoke over a building being destroyed, under its model.
  void Smoke(const CommonsEntity::CoreGame::Building& building);
  // A captured city's buildings: in the new owner's colour when the user sees the city, else
  // removed until they are seen again.
  void Recapture(const CommonsEntity::CoreGame::City& city);
  TileMap<Platform::ObjectRef<Platform::SceneObject>> byTile_;
};

// One town per city the user knows of (`CityRender`, map_scene/city/): the seeded plan in the
// owner's tribal style and colour, its quarters hidden where units stand on the tile, darkened
// while out of sight. A city under capture flies a war banner and smokes, a destroyed one loses
// its town and burns, a level-up dips the town into the ground and raises it rebuilt, and a tap
// in the user's city's territory pulses it.
class CitiesRender final : public MapLayer {
 public:
  // The two halves of the level-up dip, seconds.
  float cityDownTime = 0.5f;
  float cityUpTime = 0.5f;

  void Clear();
  void Build();
  Platform::SceneObject* CityAt(const Tile& tile) const;
  // The town of the city on a tile, or null.
  CityRender::CityRender* RenderAt(const Tile& tile) const;
  int Count() const;
  // The capture banner, the smoke and the pillage effect of a city, or null.
  Platform::SceneObject* WarBannerAt(const Tile& tile) const;
  Platform::SceneObject* SmokeAt(const Tile& tile) const;
  Platform::SceneObject* PillageAt(const Tile& tile) const;
  // A city pulse is running (one at a time for all cities).
  bool IsCityAnimate() const { return *isCityAnimate_; }
  // The level-up dip last started, while it runs.
  bool IsLevelUpRunning() const;

 protected:
  void OnBind() override;

 private:
  struct CityView {
    Platform::ObjectRef<Platform::SceneObject> model, warBanner, smoke, pillaged;
    CityRender::CityRender* render = nullptr;  // a component of `model`
    bool destroyed = false;
  };
  void MakeCity(const std::shared_ptr<CommonsEntity::CoreGame::City>& city);
  void ShowCity(const std::shared_ptr<CommonsEntity::CoreGame::City>& city);
  void SetOwner(CityRender::CityRender& render, const CommonsEntity::CoreGame::City& city) const;
  void UpdateQuarters(const Tile& tile);
  void HandleMapEvent(MapEventType type, const std::any& payload);
  void HandleUnitsEvent(MatchClient::UnitsEventType type, const CommonsEntity::CoreGame::Unit& unit);
  void StartCapture(const CommonsEntity::CoreGame::City* city);
  void FinishCapture(const std::shared_ptr<CommonsEntity::CoreGame::City>& city);
  void CancelEffects(const CommonsEntity::CoreGame::City& city);
  void FinishDestroy(const CommonsEntity::CoreGame::City& city);
  void ChangedCityLevel(const CommonsEntity::CoreGame::City& city);
  void LevelUp(CityView& view, const Tile& tile);
  void OnSelectTile(const Tile& tile);
  CityView* ViewOf(const Tile& tile);
  const CityView* ViewOf(const Tile& tile) const;
  TileMap<CityView> byTile_;
  // Shared with the pulse's tween, whose end clears it even when the tween is killed early
  // (the city's model remade or gone mid-pulse) or outlives the layer.
  std::shared_ptr<bool> isCityAnimate_ = std::make_shared<bool>(false);
  std::shared_ptr<Platform::Tweening::Tween> cityLevelUpSequence_;
};

// The effects over map models: smoke rising (a building being destroyed, a city under
// capture) and the flames of a pillaged city, both until their object goes.
void MakeSmoke(Platform::Render::ParticleEffect& effect, int seed);
void MakeFlames(Platform::Render::ParticleEffect& effect, int seed);

// Whether the user knows a tile (explored, or the whole map without fog).
bool UserKnows(const CorePlay& play, const Tile& tile);
// The colour set of a player's borders and flags: its index, or the neutral set.
int ColourSetOf(const CommonsEntity::CoreGame::Player& player);

}  // namespace Torvane::Quarn::Game::MapRender
