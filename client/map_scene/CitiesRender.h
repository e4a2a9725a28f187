#pragma once
#include <memory>

#include "data_keepers/Guid.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/city/CityRender.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::Platform::Tweening {
class Tween;
}

namespace Torvane::Quarn::Game::MapRender {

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

}  // namespace Torvane::Quarn::Game::MapRender
