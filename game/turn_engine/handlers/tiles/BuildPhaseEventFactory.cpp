/*
 * Puts up a building in one call: the id check, the placement check, the creation, then the event
 * and the log. The creation's detail tells which city received the building, whether that city
 * rose a level and what was spent. The order supplies the remaining values.
 */
#include "turn_engine/handlers/tiles/BuildPhaseEventFactory.h"

#include "model/intents/RecordText.h"
#include "model/intents/items/BuildIntent.h"
#include "model/phase_events/items/BuildPhaseEvent.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "rules/buildings/CreateBuildingRules.h"

namespace Torvane::CoreGameLogic::CoreRules {

using CommonsEntity::RecordText::Of;

PhaseEventList BuildPhaseEventFactory::PerformIntent(const std::shared_ptr<CommonsEntity::Intents::IIntent>& intent,
                                                     NotValidIntentChannel& onNotValidIntent) {
  const auto& build = dynamic_cast<const CommonsEntity::Intents::Items::BuildIntent&>(*intent);
  // GetBuilding needs somewhere to put the building's holder; only whether a building was found
  // matters here.
  std::shared_ptr<CommonsEntity::CoreGame::Player> holder;
  ActionBlockReason reason = ActionBlockReason::None;
  // The new building's id comes from the sender: one already in the match is refused.
  const bool idInUse =
      static_cast<bool>(CommonsEntity::CoreGame::GameStateExtention::GetBuilding(gameState, build.BuildingId, holder));
  // The id test comes first and short-circuits: with an id in use, ValidateBuilding is not run and
  // `reason` stays None.
  if (idInUse || !BuildingRules::CreateBuildingRules::ValidateBuilding(gameState, build.PlayerId, build.BuildingType,
                                                                       build.Tile, reason)) {
    // For that case the enum has nothing to tell, so a fixed name is used. A fresh id on a tile
    // the rules reject gives the enum's own name instead. Either way the same text goes to the
    // notice and the log.
    const std::string reasonName = idInUse ? std::string("DuplicateBuildingId") : Of(reason);
    return NotValid(*intent, onNotValidIntent, reasonName,
                    "NotValid building: player " + Of(build.PlayerId) + " buildingId " + Of(build.BuildingId) +
                        " buildingTile " + Of(build.Tile) + " BuildingType " + Of(build.BuildingType) + " - " +
                        reasonName);
  }
  // Creates the building under the sender's id, which is why that id had to be checked against the
  // match beforehand.
  const auto detail = BuildingRules::CreateBuildingRules::CreateBuilding(gameState, build.PlayerId, build.BuildingType,
                                                                         build.Tile, build.BuildingId);
  auto event = std::make_shared<CommonsEntity::PhaseEvents::Items::BuildPhaseEvent>();
  event->PlayerId = build.PlayerId;
  event->TypeBuildingEnum = build.BuildingType;
  event->Position = build.Tile;
  // The city is taken from the creation's result, since the order is read only for player, type,
  // tile and building id.
  event->CityId = detail.City->Id();
  event->BuildingId = build.BuildingId;
  // The level is read after the creation, so the line shows the new level. A build that raises the
  // city therefore logs two lines, this one first.
  if (detail.CityLevelUp) {
    LogValid("City " + Of(detail.City->Id()) + " add Level now to " + std::to_string(detail.City->Level.Get()));
  }
  // The food and coin figures come from the creation's detail, so the log shows what the rules
  // reported and not a second calculation.
  LogValid("Player " + Of(build.PlayerId) + " cityId " + Of(detail.City->Id()) + " buildingId " + Of(build.BuildingId) +
           " buildingTile " + Of(build.Tile) + " BuildingType " + Of(build.BuildingType) + " foodPerCreate " +
           std::to_string(detail.FoodForCreate) + " coinPerCreate " + std::to_string(detail.CoinsForCreate));
  return GetEventList(std::move(event));
}

}  // namespace Torvane::CoreGameLogic::CoreRules
