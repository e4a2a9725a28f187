/*
 * Creates the map's layers once and binds or unbinds them together for each match. Awake makes a
 * child object for each and hands the shared Random, Selection and Targets to those that use them.
 * Bind relies on Awake having filled layers_, and gives each layer the same mapDimension. The tile
 * indicator is such a layer, and follows the selection through a subscription.
 */
#include "map_scene/MapRenderManager.h"

#include "platform/Engine.h"

namespace Torvane::Quarn::Game::MapRender {

using Platform::SceneObject;

void SelectedTileIndicator::OnBind() {
  if (Selection == nullptr) return;
  Subs().Add(Selection->SelectedTile, [this](Common::DataKeepers::Holder<Tile>&, const Tile& now, const Tile&) { Show(now); });
  // Shows a tile that was already selected at bind time, without waiting for the next change.
  Show(Selection->SelectedTile.Get());
}

void SelectedTileIndicator::OnUnbind() {
  if (SceneObject* m = marker_.Get()) m->SetActive(false);
}

void SelectedTileIndicator::Show(const Tile& tile) {
  // Tile::None is off the map too, so clearing the selection ends here and hides the marker.
  if (!Dimension().OnMap(tile.X, tile.Y)) {
    if (SceneObject* m = marker_.Get()) m->SetActive(false);
    return;
  }
  // The marker is made on first use and then only moved; it is made again if the handle has become
  // empty.
  if (marker_.Get() == nullptr) marker_ = Place(MapKit::Marker(MarkerKind::SelectedTile), "SelectedTile", {});
  SceneObject& m = *marker_.Get();
  m.GetTransform().SetPosition({Dimension().GetTilePosX(tile.X), Dimension().GetTileHeight(tile.X, tile.Y) + 0.05f,
                                Dimension().GetTilePosY(tile.Y)});
  m.SetActive(true);
}

// The new object hangs under the manager's transform. The returned pointer does not own the
// component.
template <class L>
L* MapRenderManager::Add(const char* name) {
  return &Host().NewObject(name, &GetTransform()).AddComponent<L>();
}

void MapRenderManager::Awake() {
  // The scene set-up of the map, in bind order.
  terrainView = Add<TerrainView>("Terrain");
  resourcesView = Add<ResourcesView>("Resources");
  envResourcesView = Add<EnvResourcesView>("EnvResources");
  envResourcesView->Random = &Random;
  decorationView = Add<DecorationView>("Decorations");
  citiesRender = Add<CitiesRender>("Cities");
  citiesBordersRender = Add<CitiesBordersRender>("Borders");
  fogOfUnknownManager = Add<FogOfUnknownManager>("Fog");
  fogOfUnknownManager->Random = &Random;
  selectedTileIndicator = Add<SelectedTileIndicator>("SelectedTile");
  selectedTileIndicator->Selection = &Selection;
  buildingsRender = Add<BuildingsRender>("Buildings");
  roadsView = Add<RoadsView>("Roads");
  actionsMarker = Add<SelectedUnitActionsMarkers>("UnitActionMarkers");
  actionsMarker->Targets = &Targets;
  unitPathsRender = Add<UnitPathsRender>("UnitPaths");
  highlightsManager = Add<HighlightsManager>("Highlights");
  unitsEffects = Add<Units::UnitsEffects>("UnitsEffects");
  unitsEffects->Random = &Random;
  unitsRender = Add<Units::UnitsRender>("Units");
  // Needs unitsEffects to exist already, which is why it is added before unitsRender.
  unitsRender->unitsEffects = unitsEffects;
  unitsRender->Random = &Random;
  unitsRender->UsePlayerColours(MapKit::PlayerColours);
  unitsRender->changeEffect = [](Platform::Transform& parent, Vector3 at, Platform::Quaternion rotation) -> SceneObject& {
    return parent.Object().Host().Instantiate("Units/Effects/Change", at, rotation, &parent);
  };
  projectilesRender = Add<Units::ProjectilesRender>("Projectiles");
  battleLockMarkers = Add<BattleLockMarkersController>("BattleLockMarkers");
  mapActionMarkers = Add<MapActionMarkersController>("MapActionMarkers");
  // This list sets the order of binding and unbinding, so a new layer must be entered here as well
  // or it is never bound. unitsEffects is not in it; unitsRender reaches it through its own
  // pointer.
  layers_ = {terrainView,         resourcesView,    envResourcesView,      decorationView,  citiesRender,
             citiesBordersRender, fogOfUnknownManager, selectedTileIndicator, buildingsRender, roadsView,
             actionsMarker,       unitPathsRender,  highlightsManager,     unitsRender,     projectilesRender,
             battleLockMarkers,   mapActionMarkers};
}

void MapRenderManager::OnDestroy() { Unbind(); }

void MapRenderManager::Bind(CorePlay& play) {
  // Releases the previous match first, so no layer stays bound to it; on the first call play_ is
  // null and nothing happens.
  Unbind();
  play_ = &play;
  // Must precede the layers, since a layer may place things while binding, as
  // SelectedTileIndicator does through Show.
  mapDimension.Bind(play);
  for (MapLayer* layer : layers_) layer->Bind(play, mapDimension);
}

void MapRenderManager::Unbind() {
  if (play_ == nullptr) return;
  // Layers go before mapDimension, so it is still bound while they let go.
  for (MapLayer* layer : layers_) layer->Unbind();
  mapDimension.Unbind();
  play_ = nullptr;
}

}  // namespace Torvane::Quarn::Game::MapRender
