/*
 * Turns the registered unit kinds into recruitment offers for one player. Both list methods run
 * the same loop, which filters the kinds and hands each new action to a callback that stores it.
 * An offer does not mean the unit can be had now: coins, technology, room and the spawn tile are
 * judged separately by IsCreateUnitActionAvailable, which passes the question to CreateUnitRules.
 * The player must be in the state.
 */
#include "rules/units/CityActionFactory.h"

#include <algorithm>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/units/CreateUnitAction.h"
#include "rules/units/CreateUnitRules.h"
#include "rules/units/UnitRecords.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using namespace CommonsEntity::CoreGame;
using CoreGameEnums::UnitTypeEnum;

// Every kind but None, in ascending order.
const std::vector<UnitTypeEnum>& AllKinds() {
  // Built on the first call and kept for the life of the process; the language makes this
  // initialisation run once even with several threads.
  static const std::vector<UnitTypeEnum> kinds = [] {
    std::vector<UnitTypeEnum> all;
    for (const auto& entry : Common::IO::Serialize::EnumTypeOf<UnitTypeEnum>().Entries) {
      if (entry.Value != UnitTypeEnum::None) all.push_back(entry.Value);
    }
    // The order of the offers comes from this sort, so it does not depend on the order in which
    // the kinds were registered.
    std::sort(all.begin(), all.end());
    return all;
  }();
  return kinds;
}

// The callback lets the two callers fill lists of different element types: a pointer to
// CreateUnitAction converts to a pointer to UserAction, but a vector of the one does not convert
// to a vector of the other.
template <class Append>
void ForEachRecruitable(const GameState& gameState, bool water, const PlayerId& playerId, Append&& append) {
  const Player& player = *gameState.Players.At(playerId);
  const auto& units = *gameState.GameSettings->Units;
  for (const UnitTypeEnum type : AllKinds()) {
    // Looked up at the player's level of the kind, so the Cost on the offer is the price at that
    // level.
    const auto attribute = units.GetUnitAttribute(type, UnitRecords::LevelOf(player, type));
    // The comparison keeps exactly one side: with water true a land kind gives false != true and
    // is skipped.
    if (!attribute->IsAvailablePlayer || attribute->IsWaterUnit() != water) continue;
    // BuildingId stays empty here, for water kinds as well.
    auto action = std::make_shared<CreateUnitAction>();
    action->Cost = attribute->Cost;
    action->UnitTypeEnum = type;
    append(std::move(action));
  }
}

}  // namespace

std::vector<std::shared_ptr<CreateUnitAction>> CityActionFactory::GetCreateUnitActions(const GameState& gameState,
                                                                                     const City&,
                                                                                     const PlayerId& playerId) {
  std::vector<std::shared_ptr<CreateUnitAction>> actions;
  ForEachRecruitable(gameState, false, playerId, [&](std::shared_ptr<CreateUnitAction> a) { actions.push_back(std::move(a)); });
  return actions;
}

void CityActionFactory::AddAvalibleToBuildUnitToList(const GameState& gameState, UserActionList& list, bool water,
                                                     const PlayerId& playerId) {
  ForEachRecruitable(gameState, water, playerId, [&](std::shared_ptr<CreateUnitAction> a) { list.push_back(std::move(a)); });
}

bool CityActionFactory::IsCreateUnitActionAvailable(const CreateUnitAction& action, const GameState& gameState,
                                                    const PlayerId& playerId, const City& city,
                                                    const std::optional<Common::Guid>& buildingId,
                                                    ActionBlockReasonCreateUnit& reason) {
  // Only the kind is taken from the action. The port comes from the separate argument, and the
  // price is looked up again, so the action's Cost has no say in the answer.
  return CreateUnitRules::Validate(gameState, *gameState.Players.At(playerId), city, buildingId, action.UnitTypeEnum,
                                   reason);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
