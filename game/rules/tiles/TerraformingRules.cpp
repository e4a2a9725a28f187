/*
 * Runs terraforming in two stages. In planning, PrepareValidate tests a request and
 * PrepareTerraforming takes the coins and queues the intent in the player's round data. Later
 * Terraforming walks those queues, looks again for enemy units, and has TerraformingItem rewrite
 * the cell and name the units that can no longer stand there. GetAppliedChange holds the actual
 * rules and works on a copy of the values, so a change can be computed without touching the map.
 */
#include "rules/tiles/TerraformingRules.h"

#include <stdexcept>

#include "model/enums/UnitEventType.h"
#include "model/intents/items/TerraformingIntent.h"
#include "model/phase_events/BasePhaseEvent.h"
#include "model/phase_events/items/TerraformingPhaseEvent.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/BuildingAttribute.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/UnitExt.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/tiles/TileActionFactory.h"
#include "rules/tiles/TileSettings.h"
#include "rules/tiles/UserAction.h"
#include "rules/utils/CalculateLog.h"

namespace Torvane::CoreGameLogic::CoreRules::Terraforming {

namespace {
using namespace CommonsEntity::CoreGame;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CommonsEntity::Map::ResourceTypeEnum;
using TerraformingType = TerraformingRules::TerraformingType;
using PhaseEvent = CommonsEntity::PhaseEvents::Items::TerraformingPhaseEvent;
}  // namespace

bool TerraformingRules::PrepareValidate(const GameState& state, const PlayerId& playerId, TerraformingType type,
                                        const Tile& tile, ActionBlockReason& reason) {
  const Player& player = *GameStateExtention::GetPlayer(state, playerId);
  // A kind the settings do not know is offered on no tile.
  if (!TileSettings::HasTerraforming(state, type)) {
    reason = ActionBlockReason::NoFitAction;
    return false;
  }
  // Tested before the tile's actions are listed, so a player who is short of coins gets
  // NotEnoughCoin even on a tile that does not offer this kind.
  if (player.Coins.GetValue() < TileSettings::Terraforming(state, type).Cost) {
    reason = ActionBlockReason::NotEnoughCoin;
    return false;
  }
  for (const auto& action : TileActionFactory::GetTerraformingActions(state, playerId, tile)) {
    const auto* terraforming = action->As<TileTerraformingAction>();
    if (terraforming == nullptr || terraforming->TerraformingType != type) continue;
    // The first action of the wanted kind decides, and the checker sets the reason, which becomes
    // None on success. The last argument keeps a unit that has moved this round from blocking the
    // request; the later stage is stricter.
    return TileActionAvailableChecker::IsAvailableAction(*terraforming, state, playerId, reason, false);
  }
  reason = ActionBlockReason::NoFitAction;
  return false;
}

TerraformingRules::TerraformingRulesDetail TerraformingRules::PrepareTerraforming(
    GameState& state, const PlayerId& playerId,
    const std::shared_ptr<CommonsEntity::Intents::Items::TerraformingIntent>& intent) {
  Player& player = *GameStateExtention::GetPlayer(state, playerId);
  // Keeps the shared intent itself, which is read again when the queue is applied; its tile and
  // kind must stay as validated until then.
  player.RoundData->TerraformingTiles.push_back(intent);
  TerraformingRulesDetail detail;
  detail.Cost = TileSettings::Terraforming(state, intent->TerraformingType).Cost;
  player.Coins.Add(-detail.Cost);
  return detail;
}

// The items are applied one after another on the live map, so a later item on the same tile builds
// on the earlier result: RaiseHill followed by PumpSpring leaves a hill with a spring. Each queued
// intent yields exactly one event, successful or not.
TerraformingRules::EventList TerraformingRules::Terraforming(ServerGameState& state, CalculateLog& log) {
  EventList events;
  for (const auto& [playerId, player] : state.Players) {
    for (const auto& intent : player->RoundData->TerraformingTiles) {
      auto event = std::make_shared<PhaseEvent>();
      event->PlayerId = player->Id;
      event->Tile = intent->Tile;
      event->ResourceGatheringType = intent->TerraformingType;
      std::shared_ptr<Unit> enemy;
      // Here moved units count as well, so a tile that was free in planning may be lost by now.
      // The failed event keeps its default result fields, and nothing on the map changes.
      if (GameStateExtention::HasEnemyUnitOnTile(state, player->Id, intent->Tile, enemy, true)) {
        event->IsSuccess = false;
        events.push_back(std::move(event));
        log.AddEvent("[Handler:TerraformingRules][NotValid]Terraforming item: tile=" + intent->Tile.ToString());
        continue;
      }
      // The cost in this detail serves the log line below; the coins were already taken when the
      // intent was queued.
      TerraformingRulesDetail detail = TerraformingItem(state, player.get(), intent->TerraformingType, intent->Tile);
      event->IsSuccess = true;
      // The result fields are filled in before the event is handed to the list, because the local
      // pointer is empty after the move.
      event->ResultEnvironmentResourceType = detail.ResultEnvironmentResourceType;
      event->ResultResourceType = detail.ResultResourceType;
      event->IsEnvironmentResource = detail.IsEnvironmentResource;
      events.push_back(std::move(event));
      log.AddEvent("[Handler:TerraformingRules]Terraforming item: tile=" + intent->Tile.ToString() +
                   " cost=" + std::to_string(detail.Cost));
      for (const auto& unit : detail.KillUnits) {
        // Die is raised before the unit is removed, so its listeners run while the owner still has
        // it. If the owner cannot be found the event has fired all the same and just the removal
        // is skipped.
        unit->Events.Fire(UnitEventType::Die, std::any());
        if (const auto* owner = state.Players.Find(unit->PlayerId)) PlayersUnitsManagment::RemoveUnit(**owner, *unit);
      }
    }
  }
  return events;
}

TerraformingRules::TerraformingRulesDetail TerraformingRules::TerraformingItem(GameState& state, const Player*,
                                                                               TerraformingType type,
                                                                               const Tile& tile) {
  TerraformingRulesDetail detail;
  detail.Cost = TileSettings::Terraforming(state, type).Cost;
  auto& cell = *state.Map->MapCells.Get(tile);
  // Computed in full before the cell is written: a kind that makes GetAppliedChange throw leaves
  // the tile as it was.
  const TerraformingAppliedChange change = GetAppliedChange(cell, type);
  cell.EnviromentResourceType = change.EnviromentResourceType;
  cell.ResourceType = change.ResourceType;
  detail.IsEnvironmentResource = change.IsEnvironmentResource;
  detail.ResultEnvironmentResourceType = change.EnviromentResourceType;
  detail.ResultResourceType = change.ResourceType;
  // Must follow the two writes above, since the cell passed in has to be the changed one for the
  // standing test to mean anything.
  detail.KillUnits = GetListKillUnitsInTerraformingTileIfCanNotStand(state, tile, cell);
  return detail;
}

TerraformingAppliedChange TerraformingRules::GetAppliedChange(const CommonsEntity::Map::Cell& cell,
                                                              TerraformingType type) {
  TerraformingAppliedChange change;
  // Starting from the present values lets each case name only what it alters. GrowForest on a tile
  // with a fruit resource, for example, yields a forest that still has the fruit.
  change.EnviromentResourceType = cell.EnviromentResourceType;
  change.ResourceType = cell.ResourceType;
  switch (type) {
    case TerraformingType::GrowForest:
      change.EnviromentResourceType = EnviromentResourceTypeEnum::Forest;
      change.IsEnvironmentResource = true;
      break;
    case TerraformingType::GrowGreatTree:
      change.EnviromentResourceType = EnviromentResourceTypeEnum::GreatTree;
      change.IsEnvironmentResource = true;
      break;
    case TerraformingType::RaiseHill:
      change.EnviromentResourceType = EnviromentResourceTypeEnum::Hill;
      change.IsEnvironmentResource = true;
      break;
    case TerraformingType::RaiseMountain:
      change.EnviromentResourceType = EnviromentResourceTypeEnum::Mountain;
      // A mountain, like the reefs below, also wipes the plain resource, while a hill or forest
      // keeps it.
      change.ResourceType = ResourceTypeEnum::None;
      change.IsEnvironmentResource = true;
      break;
    case TerraformingType::CreateReefOnShallowWater:
    case TerraformingType::CreateReefOnDeepWater:
      change.EnviromentResourceType = EnviromentResourceTypeEnum::Reefs;
      change.ResourceType = ResourceTypeEnum::None;
      change.IsEnvironmentResource = true;
      break;
    // Changes the plain resource alone, so a spring can appear on a hill without removing the
    // hill.
    case TerraformingType::PumpSpring:
      change.ResourceType = ResourceTypeEnum::Spring;
      break;
    case TerraformingType::SlashAndBurn:
      change.EnviromentResourceType = EnviromentResourceTypeEnum::None;
      change.ResourceType = ResourceTypeEnum::Crop;
      break;
    default:
      throw std::out_of_range(
          "Specified argument was out of the range of valid values. (Parameter 'terraformingType')");
  }
  return change;
}

// Only gathers the units and removes none, so the walk over the tile's units is finished before
// the caller starts to take them out.
TerraformingRules::Units TerraformingRules::GetListKillUnitsInTerraformingTileIfCanNotStand(
    const GameState& state, const Tile& tile, const CommonsEntity::Map::Cell& cell) {
  Units dying;
  for (const auto& unit : GameStateExtention::GetUnitsInTile(state, tile)) {
    if (!UnitExt::IsCanStandInTile(*unit, cell)) dying.push_back(unit);
  }
  return dying;
}

// Repeats just the enemy test of the applying stage, for moved and unmoved units alike; coins,
// technology and the kind are not considered.
bool TerraformingRules::Validate(const GameState& state, const PlayerId& playerId, TerraformingType, const Tile& tile) {
  std::shared_ptr<Unit> enemy;
  return !GameStateExtention::HasEnemyUnitOnTile(state, playerId, tile, enemy, true);
}

}  // namespace Torvane::CoreGameLogic::CoreRules::Terraforming
