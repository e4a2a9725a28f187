/*
 * Builds one child object for each part of the match map, then binds those parts to a running
 * match and releases them again. Awake creates and wires the layers and fixes their order in
 * layers_, so it has to run before Bind, which otherwise has nothing to bind. Bind hands each
 * layer the match and the shared mapDimension, then connects the selection and reachable-tile
 * events to Targets, the state that the unit action markers draw from. Unbind takes this down
 * again and also runs at the start of Bind and on destruction.
 */
#include "map_scene/MapRenderManager.h"

#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"

namespace Torvane::Quarn::Game::MapRender {

using Platform::SceneObject;

void SelectedTileIndicator::OnBind() {
  if (Play().Selection == nullptr) return;
  auto& selected = Play().Selection->SelectedTile;
  Subs().Add(selected, [this](Common::DataKeepers::Holder<Tile>&, const Tile& now, const Tile&) { Show(now); });
  // The subscription reports later changes; this call shows a tile that was selected before the
  // bind.
  Show(selected.Get());
}

void SelectedTileIndicator::OnUnbind() {
  if (SceneObject* m = marker_.Get()) m->SetActive(false);
}

// Places the marker for the first tile on the map and from then on moves that one object. For a
// tile off the map it is only switched off, ready for the next selection.
void SelectedTileIndicator::Show(const Tile& tile) {
  if (!Dimension().OnMap(tile.X, tile.Y)) {
    if (SceneObject* m = marker_.Get()) m->SetActive(false);
    return;
  }
  if (marker_.Get() == nullptr) marker_ = Place(MapKit::Marker(MarkerKind::SelectedTile), "SelectedTile", {});
  SceneObject& m = *marker_.Get();
  m.GetTransform().SetPosition({Dimension().GetTilePosX(tile.X), Dimension().GetTileHeight(tile.X, tile.Y) + 0.05f,
                                Dimension().GetTilePosY(tile.Y)});
  m.SetActive(true);
}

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
  buildingsRender = Add<BuildingsRender>("Buildings");
  roadsView = Add<RoadsView>("Roads");
  actionsMarker = Add<SelectedUnitActionsMarkers>("UnitActionMarkers");
  // SelectedUnitActionsMarkers subscribes to nothing if this is null when it is bound, so it has
  // to be set before Bind.
  actionsMarker->Targets = &Targets;
  actionsMarker->citiesBordersRender = citiesBordersRender;
  unitPathsRender = Add<UnitPathsRender>("UnitPaths");
  highlightsManager = Add<HighlightsManager>("Highlights");
  unitsEffects = Add<Units::UnitsEffects>("UnitsEffects");
  unitsEffects->Random = &Random;
  unitsRender = Add<Units::UnitsRender>("Units");
  unitsRender->unitsEffects = unitsEffects;
  // Linked here because unitsRender did not exist yet when actionsMarker was made.
  actionsMarker->unitsRender = unitsRender;
  unitsRender->Random = &Random;
  unitsRender->UsePlayerColours(MapKit::PlayerColours);
  unitsRender->changeEffect = [](Platform::Transform& parent, Vector3 at, Platform::Quaternion rotation) -> SceneObject& {
    return parent.Object().Host().Instantiate("Units/Effects/Change", at, rotation, &parent);
  };
  projectilesRender = Add<Units::ProjectilesRender>("Projectiles");
  tileActionMarkers = Add<TileActionMarkers>("TileActionMarkers");
  battleLockMarkers = Add<BattleLockMarkersController>("BattleLockMarkers");
  mapActionMarkers = Add<MapActionMarkersController>("MapActionMarkers");
  // This list, not the order of creation above, decides the order of binding: units come before
  // roads here although they are made after them. unitsEffects is not in it; unitsRender holds it,
  // and it gets no Bind from here.
  layers_ = {terrainView,         resourcesView,    envResourcesView,      decorationView,  citiesRender,
             citiesBordersRender, fogOfUnknownManager, selectedTileIndicator, buildingsRender, unitsRender,
             roadsView,           actionsMarker,    projectilesRender,     unitPathsRender, highlightsManager,
             tileActionMarkers,   battleLockMarkers, mapActionMarkers};
}

void MapRenderManager::OnDestroy() { Unbind(); }

void MapRenderManager::Bind(CorePlay& play) {
  Unbind();
  play_ = &play;
  mapDimension.Bind(play);
  for (MapLayer* layer : layers_) layer->Bind(play, mapDimension);
  FeedTargets(play);
}

void MapRenderManager::FeedTargets(CorePlay& play) {
  if (play.Selection == nullptr || play.AvailableTiles == nullptr) return;
  // The callbacks below keep these raw pointers, so the match has to live until Unbind has cleared
  // feed_.
  auto* tiles = play.AvailableTiles.get();
  auto* selection = play.Selection.get();
  feed_.Add(selection->SelectedUnit, [this, selection](auto&, const auto&, const auto&) {
    const auto unit = selection->Unit_();  // null for the holder's sentinel too
    Targets.SelectedUnitTile.Set(unit != nullptr ? Tile(unit->Position) : Tile::None);
  });
  // Copies one tile at a time, so a listener on the target list can see it partly filled before
  // the last Add.
  auto refill = [](Common::DataKeepers::ObsList<Tile>& into, const CommonsEntity::CoreGame::TileSet& from) {
    into.Clear();
    for (const Tile& t : from) into.Add(t);
  };
  using Event = MatchClient::SelectedUnitTileEventType;
  feed_.Add(tiles->SelectedUnitAvailableTilesEvents, [this, tiles, refill](const Event& type, const bool& moved) {
    switch (type) {
      case Event::AvailableTilesAdded:
        // A teleporting unit announces its list twice; a tile keeps one marker.
        Targets.UnitMoved = moved;
        // UnitMoved is set before the first Add because AddMoveMarker reads it to tint the marker
        // it makes in answer.
        for (const Tile& t : tiles->SelectedUnitAvailableMoveTiles) {
          if (!Targets.MoveTiles.Contains(t)) Targets.MoveTiles.Add(t);
        }
        break;
      case Event::AvailableTilesCleared: Targets.MoveTiles.Clear(); break;
      case Event::NotAvailableTilesAdded:
      case Event::NotAvailableTilesCleared: refill(Targets.NotAvailableTiles, tiles->SelectedUnitNotAvailableMoveTiles); break;
      case Event::AvailableRangeTilesAdded:
      case Event::AvailableRangeTilesCleared: refill(Targets.RangeTiles, tiles->SelectedUnitAvailableRangeTiles); break;
      default: break;  // the teleport targets are also move targets
    }
  });
}

// play_ doubles as the bound flag, so a call without a match does nothing. The feed stops first,
// so no match event changes Targets while the layers let go, and mapDimension is released after
// the layers that use it.
void MapRenderManager::Unbind() {
  if (play_ == nullptr) return;
  feed_.Clear();
  for (MapLayer* layer : layers_) layer->Unbind();
  mapDimension.Unbind();
  play_ = nullptr;
}

}  // namespace Torvane::Quarn::Game::MapRender
