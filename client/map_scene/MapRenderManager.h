#pragma once
// The root of the match map: makes the layers' scene objects and binds them to the running match
// in their fixed order (the order in which they hear every map event), and the selection marker.
//
//   MapRenderManager& map = engine.CreateObject<MapRenderManager>("Map");
//   map.Bind(corePlay);   // layers listen from now on; the map builds on MapEvents Init
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/Holder.h"
#include "map_scene/BattleLockMarkersController.h"
#include "map_scene/BuildingsRender.h"
#include "map_scene/CitiesBordersRender.h"
#include "map_scene/CitiesRender.h"
#include "map_scene/DecorationView.h"
#include "map_scene/EnvResourcesView.h"
#include "map_scene/FogOfUnknownManager.h"
#include "map_scene/HighlightsManager.h"
#include "map_scene/MapActionMarkersController.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/ResourcesView.h"
#include "map_scene/RoadsView.h"
#include "map_scene/SelectedUnitActionsMarkers.h"
#include "map_scene/TerrainView.h"
#include "map_scene/TileActionMarkers.h"
#include "map_scene/UnitPathsRender.h"
#include "map_scene/UnitTargets.h"
#include "map_scene/units/ProjectilesRender.h"
#include "map_scene/units/UnitsRender.h"

namespace Torvane::Quarn::Game::MapRender {

// A marker on the match's selected tile.
class SelectedTileIndicator final : public MapLayer {
 public:
  Platform::SceneObject* Marker() const { return marker_.Get(); }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Show(const Tile& tile);
  Platform::ObjectRef<Platform::SceneObject> marker_;
};

class MapRenderManager final : public Platform::Component {
 public:
  // The number of layer slots in the bind order.
  static constexpr int LayerSlots = 19;

  void Awake() override;
  void OnDestroy() override;
  void Bind(CorePlay& play);
  void Unbind();

  MapDimension mapDimension;
  UnitTargets Targets;
  SceneRandom Random;

  TerrainView* terrainView = nullptr;
  ResourcesView* resourcesView = nullptr;
  EnvResourcesView* envResourcesView = nullptr;
  DecorationView* decorationView = nullptr;
  CitiesRender* citiesRender = nullptr;
  CitiesBordersRender* citiesBordersRender = nullptr;
  FogOfUnknownManager* fogOfUnknownManager = nullptr;
  SelectedTileIndicator* selectedTileIndicator = nullptr;
  BuildingsRender* buildingsRender = nullptr;
  RoadsView* roadsView = nullptr;
  SelectedUnitActionsMarkers* actionsMarker = nullptr;
  UnitPathsRender* unitPathsRender = nullptr;
  HighlightsManager* highlightsManager = nullptr;
  Units::UnitsEffects* unitsEffects = nullptr;
  Units::UnitsRender* unitsRender = nullptr;
  Units::ProjectilesRender* projectilesRender = nullptr;
  TileActionMarkers* tileActionMarkers = nullptr;
  BattleLockMarkersController* battleLockMarkers = nullptr;
  MapActionMarkersController* mapActionMarkers = nullptr;

  // The bound layers in bind order.
  const std::vector<MapLayer*>& Layers() const { return layers_; }

 private:
  template <class L>
  L* Add(const char* name);
  // Keeps Targets in step with the match's selected unit and its target lists.
  void FeedTargets(CorePlay& play);
  std::vector<MapLayer*> layers_;
  CorePlay* play_ = nullptr;
  MatchClient::Subscriptions feed_;
};

}  // namespace Torvane::Quarn::Game::MapRender
