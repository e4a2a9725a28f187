/*
 * Applies tile-related phase events to the client's copy of the match and announces them on the
 * map channel. Each handler changes the state first and fires its notices afterwards, so listeners
 * read the new state. Events of the user's own are passed over for buildings, ruins and single
 * roads, but not for automatic roads, captures or finished terraforming. Visibility mostly limits
 * the notices and not the state changes, so the copy also follows what happens out of sight.
 */
#include "match_client/TileEventHandlers.h"

#include "match_client/CorePlay.h"
#include "model/phase_events/items/BuildPhaseEvent.h"
#include "model/phase_events/items/CaptureCityPhaseEvent.h"
#include "model/phase_events/items/CreateAutoRoadPhaseEvent.h"
#include "model/phase_events/items/CreateRoadPhaseEvent.h"
#include "model/phase_events/items/ExploreRuinsPhaseEvent.h"
#include "model/phase_events/items/PrepareCaptureCityPhaseEvent.h"
#include "model/phase_events/items/PrepareTerraformingPhaseEvent.h"
#include "model/phase_events/items/TerraformingPhaseEvent.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/cities/CityCaptureRules.h"
#include "rules/roads/RoadsRules.h"
#include "rules/tiles/TerraformingRules.h"

namespace Torvane::MatchClient {

namespace Items = CommonsEntity::PhaseEvents::Items;
using namespace CommonsEntity::CoreGame;
using CommonsEntity::Map::EnviromentResourceTypeEnum;

bool TileEventHandler::IsUser(const PlayerId& player) const { return player == corePlay.PlayerId; }

bool TileEventHandler::IsVisible(const Tile& tile) const { return corePlay.UserPlayer().VisibleTerritory.Contains(tile); }

void BuildActionHandler::Handle(const Items::BuildPhaseEvent& event) {
  if (IsUser(event.PlayerId)) return;
  const auto* player = corePlay.GameState->Players.Find(event.PlayerId);
  // With an unknown player or city the event is dropped whole, without a notice.
  if (player == nullptr) return;
  const auto* city = (*player)->Cities.Find(event.CityId);
  if (city == nullptr) return;
  auto building = std::make_shared<Building>();
  building->Id = event.BuildingId;
  building->Position = event.Position;
  building->TypeBuilding = event.TypeBuildingEnum;
  building->PlayerId = event.PlayerId;
  // The building may already be there, since SeenActionHandler adds the buildings of seen cities.
  // It is then not added twice, but the notice below still goes out.
  if (BuildingExt::IsNull(CityBuildingExtension::GetBuilding(**city, event.BuildingId))) {
    CityBuildingExtension::AddBuilding(**city, building);
  }
  if (IsVisible(event.Position)) corePlay.MapEvents.Fire(MapEventType::CreateBuilding, std::any(building));
}

void CaptureActionHandler::HandlePrepare(const Items::PrepareCaptureCityPhaseEvent& event) {
  if (auto city = GameStateExtention::GetCityInTile(*corePlay.GameState, event.Tile); !CityExtension::IsNull(city)) {
    corePlay.MapEvents.Fire(MapEventType::StartedCapturingCity, std::any(city));
  }
}

void CaptureActionHandler::Handle(const Items::CaptureCityPhaseEvent& event) {
  auto& state = *corePlay.GameState;
  // Looked up before the capture rule runs; the notices below go on using this same pointer.
  const auto city = GameStateExtention::GetCityInTile(state, event.Tile);
  if (CityExtension::IsNull(city)) return;
  // A failed capture leaves the owner as it is and only tells the map to end the capture display.
  if (!event.IsSuccess) {
    corePlay.MapEvents.Fire(MapEventType::CanceledCaptureCity, std::any(city));
    return;
  }
  // Already the capturer's on the client: the capture stands, only the rule is not applied again.
  if (city->PlayerId != event.PlayerId) {
    CoreGameLogic::CoreRules::Cities::CityCaptureRules::Capture(state, event.PlayerId, event.UnitId, event.Tile);
  }
  corePlay.MapEvents.Fire(MapEventType::FinishedCaptureCity, std::any(city));
  if (IsVisible(event.Tile)) {
    corePlay.Camera().MoveToNewVisibleCity(event.Tile, [] {});
  }
  // The former owner is taken from the event, because the city already names the capturer here. If
  // the user lost the city, PlayerLostCity carries the city; if the user took it,
  // PlayerCaptureCity carries the former owner's id instead.
  if (event.LastOwnerPlayerId == corePlay.PlayerId) {
    corePlay.MapEvents.Fire(MapEventType::PlayerLostCity, std::any(city));
  } else if (city->PlayerId == corePlay.PlayerId) {
    corePlay.MapEvents.Fire(MapEventType::PlayerCaptureCity, std::any(event.LastOwnerPlayerId));
  }
}

void ExploreRuinsActionHandler::Handle(const Items::ExploreRuinsPhaseEvent& event) {
  Handle(event.PlayerId, event.UnitId, event.Target);
}

// Needs only ids and a tile, so it can be called without a phase event.
void ExploreRuinsActionHandler::Handle(const PlayerId& playerId, const Common::Guid& unitId, const Tile& target) {
  if (IsUser(playerId)) return;
  auto& state = *corePlay.GameState;
  // An unknown player or unit only skips the flag; the resource is removed from the tile in either
  // case.
  if (const auto* player = state.Players.Find(playerId)) {
    if (const auto* unit = (*player)->Units.Find(unitId)) (*unit)->RoundData->IsExploreRuins = true;
  }
  // There is no bounds check here, so the target has to be a tile of the map.
  state.Map->MapCells.Get(target)->ResourceType = CommonsEntity::Map::ResourceTypeEnum::None;
  corePlay.MapEvents.Fire(MapEventType::ChangeResource, std::any(target));
}

void ExploreRoadsActionHandler::Handle(const Items::CreateRoadPhaseEvent& event) {
  if (IsUser(event.PlayerId)) return;
  corePlay.GameState->Map->MapCells.Get(event.Position)->HaveRoad = true;
  if (IsVisible(event.Position)) corePlay.MapEvents.Fire(MapEventType::CreateRoad, std::any(event.Position));
}

void ExploreRoadsActionHandler::Handle(const Items::CreateAutoRoadPhaseEvent& event) {
  auto& state = *corePlay.GameState;
  if (!event.Road) return;
  const auto& road = *event.Road;
  for (const Tile& tile : road.Tiles) {
    state.Map->MapCells.Get(tile)->HaveRoad = true;
    if (IsVisible(tile)) corePlay.MapEvents.Fire(MapEventType::CreateRoad, std::any(tile));
  }
  const auto& player = GameStateExtention::GetPlayer(state, event.PlayerId);
  // Looks among the player's own cities first and then in the whole state, as a road may end at
  // another player's city. A city that is not found is skipped. Both ends share the one road
  // object from the event.
  const auto attach = [&](const Common::Guid& cityId) {
    std::shared_ptr<City> city;
    if (const auto* own = player->Cities.Find(cityId)) {
      city = *own;
    } else {
      city = GameStateExtention::GetCityForId(state, cityId);
    }
    if (!CityExtension::IsNull(city)) city->Roads.push_back(event.Road);
  };
  attach(road.IdStartCity);
  // IdTarget is used as a city id only when the road ends at a city; for other ends the start city
  // alone gets the road.
  if (road.TypeEnd != Items::TypeTargetEndRoad::City) return;
  attach(road.IdTarget);
  // Runs last, when both cities already list the new road.
  CoreGameLogic::CoreRules::RoadsRules::UpdateCitiesConnection(state, *GameStateExtention::GetPlayer(state, event.PlayerId));
}

void TerraformingActionHandler::HandlePrepare(const Items::PrepareTerraformingPhaseEvent& event) {
  if (!IsUser(event.PlayerId) && IsVisible(event.Tile)) {
    corePlay.MapEvents.Fire(MapEventType::StartTerraformingTile, std::any(event.Tile));
  }
}

void TerraformingActionHandler::Handle(const Items::TerraformingPhaseEvent& event) {
  if (!event.IsSuccess) {
    // Sent whether or not the tile is visible, unlike the start notice.
    corePlay.MapEvents.Fire(MapEventType::CanceledTerraformingTile, std::any(event.Tile));
    return;
  }
  auto& state = *corePlay.GameState;
  // Applied before the visibility test, so the tile's data changes even when nothing is announced.
  CoreGameLogic::CoreRules::Terraforming::TerraformingRules::TerraformingItem(state, &corePlay.UserPlayer(),
                                                                             event.ResourceGatheringType, event.Tile);
  if (!IsVisible(event.Tile)) return;
  corePlay.MapEvents.Fire(MapEventType::ChangeResource, std::any(event.Tile));
  corePlay.MapEvents.Fire(MapEventType::ChangeEnvResource, std::any(event.Tile));
  if (event.ResultEnvironmentResourceType == EnviromentResourceTypeEnum::Hill) {
    corePlay.MapEvents.Fire(MapEventType::ChangeHill, std::any(event.Tile));
  }
  // ChangeTerrain carries a TileSet, as in UpdateCellMap, while the neighbouring notices carry a
  // single Tile. The payload is a std::any, so a listener has to ask for exactly the type that was
  // put in.
  corePlay.MapEvents.Fire(MapEventType::ChangeTerrain, std::any(TileSet::InitWithTile(event.Tile)));
  // TerraformTile is kept for tiles in the territory of one of the user's cities, and it carries
  // the gathering type instead of the tile.
  if (!CityExtension::IsNull(GameStateExtention::GetCityByCityTerritoryTile(state, corePlay.PlayerId, event.Tile))) {
    corePlay.MapEvents.Fire(MapEventType::TerraformTile, std::any(event.ResourceGatheringType));
  }
}

}  // namespace Torvane::MatchClient
