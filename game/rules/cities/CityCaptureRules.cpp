/*
 * Lets a unit take the city or village it stands on, in two stages. PrepareValidateCapture decides
 * whether the order may be given and PrepareCapture queues it in the player's RoundData;
 * CaptureAll later runs the queues one order at a time, so a later order sees the results of
 * earlier ones. At that point the shorter Validate asks again about what may have changed since,
 * and Capture either founds a city on a village site or moves an existing city between players.
 * Both of these ways also recompute territories.
 */
#include "rules/cities/CityCaptureRules.h"

#include <algorithm>
#include <cstdint>

#include "model/enums/GameTypeEnum.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/phase_events/items/CaptureCityPhaseEvent.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStatisticsManager.h"
#include "model/state/unit/Unit.h"
#include "rules/roads/RoadsRules.h"
#include "rules/territories/TerritoriesRules.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules::Cities {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::Intents::Items::CaptureIntent;
using CommonsEntity::PhaseEvents::Items::CaptureCityPhaseEvent;

// Runs the full ordering check for the unit's own tile and drops the reason.
bool CityCaptureRules::IsAllowCapture(const GameState& gameState, const Unit& unit) {
  ActionBlockReasonCityCapture reason = ActionBlockReasonCityCapture::None;
  return PrepareValidateCapture(gameState, unit.PlayerId, unit.Id, unit.Position, reason);
}

// The order of the tests decides which reason is reported when several apply; reason is set on
// each path.
bool CityCaptureRules::PrepareValidateCapture(const GameState& gameState, const PlayerId& playerId,
                                              const Common::Guid& unitId, const Tile& tile,
                                              ActionBlockReasonCityCapture& reason) {
  const Player& attacker = *GameStateExtention::GetPlayer(gameState, playerId);
  std::shared_ptr<Unit> unit;
  if (!attacker.Units.TryGetValue(unitId, unit)) {
    reason = ActionBlockReasonCityCapture::NoUnit;
    return false;
  }
  if (gameState.GameInfo->TypeGame == Enums::GameTypeEnum::AttackLand) {
    reason = ActionBlockReasonCityCapture::AttackLandGame;
    return false;
  }
  // PrepareCapture sets IsCaptureCity, so a second order for the same unit is refused here while
  // that flag stands.
  if (unit->RoundData->IsCaptureCity || unit->RoundData->IsMoved) {
    reason = ActionBlockReasonCityCapture::UnitDoActionBeforeCapture;
    return false;
  }
  // The unit captures the tile it stands on, not one named from afar.
  if (!(unit->Position == tile)) {
    reason = ActionBlockReasonCityCapture::UnitNotOnTile;
    return false;
  }
  const auto city = GameStateExtention::GetCityInTile(gameState, tile);
  // A tile without a city may still be a village: a position listed in the map's CityPositions.
  // The answer is given here, so the ownership and enemy tests below apply to existing cities
  // only.
  if (city == nullptr) {
    const auto& sites = gameState.Map->CityPositions;
    const bool village = std::find(sites.begin(), sites.end(), tile) != sites.end();
    reason = village ? ActionBlockReasonCityCapture::None : ActionBlockReasonCityCapture::NoCityInTile;
    return village;
  }
  // Ownership is recorded in two places, the player's Cities and the city's PlayerId; either one
  // naming the attacker is enough to refuse, each with its own reason.
  if (attacker.Cities.ContainsKey(city->Id())) {
    reason = ActionBlockReasonCityCapture::MineCity;
    return false;
  }
  if (city->PlayerId == playerId) {
    reason = ActionBlockReasonCityCapture::YourCity;
    return false;
  }
  std::shared_ptr<Unit> enemy;
  if (GameStateExtention::HasEnemyUnitOnTile(gameState, playerId, tile, enemy, false)) {
    reason = ActionBlockReasonCityCapture::EnemyUnitInTile;
    return false;
  }
  reason = ActionBlockReasonCityCapture::None;
  return true;
}

// Does no checks itself: PrepareValidateCapture must have accepted the order, and the unit must be
// the player's.
void CityCaptureRules::PrepareCapture(GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                                      const std::shared_ptr<CaptureIntent>& intent) {
  Player& player = *GameStateExtention::GetPlayer(gameState, playerId);
  player.RoundData->CapturesCity.push_back(intent);
  player.Units.Get(unitId)->RoundData->IsCaptureCity = true;
}

// Covers what can change after the order: an enemy on the tile, a unit that is gone or one that
// has left the tile. Whether the city may change hands is left to Capture.
bool CityCaptureRules::Validate(const GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                                const Tile& tile) {
  std::shared_ptr<Unit> enemy;
  if (GameStateExtention::HasEnemyUnitOnTile(gameState, playerId, tile, enemy, true)) return false;
  std::shared_ptr<Unit> unit;
  if (!GameStateExtention::GetPlayer(gameState, playerId)->Units.TryGetValue(unitId, unit)) return false;
  // Still on the tile: a unit pushed off it in the turn's battles takes nothing.
  return unit->Position == tile;
}

std::vector<std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>> CityCaptureRules::CaptureAll(
    ServerGameState& gameState, CalculateLog& log) {
  std::vector<std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>> events;
  // The queues are read and left in place.
  for (const auto& [id, player] : gameState.Players) {
    for (const auto& intent : player->RoundData->CapturesCity) {
      if (Validate(gameState, intent->PlayerId, intent->UnitId, intent->TileCity)) {
        const CaptureRulesDetail detail = Capture(gameState, intent->PlayerId, intent->UnitId, intent->TileCity);
        log.AddEvent("Capture city player " + intent->PlayerId.ToString() + " unit " + intent->UnitId.ToString() +
                     " tile " + intent->TileCity.ToString() + " lastOwnedPlayer " + detail.LastOwnedPlayer.ToString() +
                     " cityId " + detail.CityId.ToString());
        events.push_back(std::make_shared<CaptureCityPhaseEvent>(intent->PlayerId, intent->UnitId, intent->TileCity,
                                                                 detail.LastOwnedPlayer, detail.CityId, true));
      } else {
        // A failed order is reported too, with false and an empty former owner and city id, so
        // each queued intent yields one event.
        events.push_back(std::make_shared<CaptureCityPhaseEvent>(intent->PlayerId, intent->UnitId, intent->TileCity,
                                                                 PlayerId::Empty(), Common::Guid(), false));
      }
    }
  }
  return events;
}

CaptureRulesDetail CityCaptureRules::Capture(GameState& gameState, const PlayerId& playerId, const Common::Guid& unitId,
                                             const Tile& tile) {
  Player& attacker = *GameStateExtention::GetPlayer(gameState, playerId);
  const auto city = GameStateExtention::GetCityInTile(gameState, tile);
  std::shared_ptr<Unit> unit;
  if (attacker.Units.TryGetValue(unitId, unit)) unit->RoundData->IsCaptureCity = true;
  // Any tile without a city is taken for a village site here, so the tile must have been checked
  // when the order was given.
  if (city == nullptr) return CaptureVillage(gameState, attacker, tile);
  std::shared_ptr<Player> owner;
  for (const auto& [id, player] : gameState.Players) {
    if (player->Cities.ContainsKey(city->Id())) {
      owner = player;
      break;
    }
  }
  // False when the attacker already holds the city; then ownership stays as it is and the details
  // name the present owner.
  if (ValidateCaptureCity(gameState, attacker, *owner, *city)) {
    return CapturePlayerCity(gameState, attacker, *owner, city);
  }
  CaptureRulesDetail detail;
  detail.CityId = city->Id();
  detail.LastOwnedPlayer = owner->Id;
  return detail;
}

CaptureRulesDetail CityCaptureRules::CaptureVillage(GameState& gameState, Player& attacker, const Tile& tile) {
  auto city = std::make_shared<City>(tile);
  // The id is set before AddCity, because a player's cities are looked up by id.
  city->SetId(Common::Guid::NewGuid());  // from the match's id source while its scope is open
  PlayersCitiesManagment::AddCity(attacker, city);
  attacker.StatisticsManager->OnCaptureVillage();
  // Only the attacker's territory is recomputed, as no other player lost a city.
  TerritoriesRules::UpdateAllTerritories(gameState, attacker);
  CaptureRulesDetail detail;
  detail.CityId = city->Id();
  detail.LastOwnedPlayer = PlayerId::CityBot();
  detail.IsVillage = true;
  return detail;
}

bool CityCaptureRules::ValidateCaptureCity(const GameState&, const Player& attacker, const Player& owner,
                                           const City& city) {
  return owner.Cities.ContainsKey(city.Id()) && !attacker.Cities.ContainsKey(city.Id());
}

CaptureRulesDetail CityCaptureRules::CapturePlayerCity(GameState& gameState, Player& attacker, Player& owner,
                                                       const std::shared_ptr<City>& city) {
  PlayersCitiesManagment::RemoveCity(owner, *city);
  PlayersCitiesManagment::AddCity(attacker, city);
  // The list dates from the former owner, so it is emptied and refilled with those attacker units
  // whose CityId is this city; if one of three units has it, the list ends with that one id.
  city->Units.Clear();
  for (const auto& [id, unit] : attacker.Units) {
    if (unit->CityId == city->Id()) city->Units.Add(id);
  }
  attacker.StatisticsManager->OnCaptureCity(owner, *city, gameState, attacker);
  owner.StatisticsManager->OnLostCity();
  // Buildings carry their own PlayerId, which has to follow the city to its new owner.
  for (const auto& [id, building] : city->Buildings) building->PlayerId = attacker.Id;
  // Both players are recomputed, since one gained the city and the other lost it; the road
  // connections below are redone for both for the same reason.
  TerritoriesRules::UpdateAllTerritories(gameState, attacker);
  TerritoriesRules::UpdateAllTerritories(gameState, owner);
  CaptureRulesDetail detail;
  detail.CityId = city->Id();
  detail.LastOwnedPlayer = owner.Id;
  RoadsRules::UpdateCitiesConnection(gameState, attacker);
  RoadsRules::UpdateCitiesConnection(gameState, owner);
  return detail;
}

}  // namespace Torvane::CoreGameLogic::CoreRules::Cities
