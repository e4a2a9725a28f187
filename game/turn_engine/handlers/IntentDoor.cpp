#include "turn_engine/handlers/IntentDoor.h"

#include <algorithm>

#include "model/intents/CityIntent.h"
#include "model/intents/UnitIntent.h"
#include "model/intents/items/CityTaxesIntent.h"
#include "model/intents/items/DisassembleBuildingIntent.h"
#include "model/intents/items/ExploreRuinsIntent.h"
#include "model/intents/items/RewardPerUpCityIntent.h"
#include "model/intents/items/SelectFirstUnitIntent.h"
#include "model/queries/PlayerExtention.h"
#include "model/state/game/GameState.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using namespace CommonsEntity;
using namespace CommonsEntity::CoreGame;
using namespace CommonsEntity::Intents;

bool OwnsUnit(const Player& player, const Common::Guid& id) { return player.Units.ContainsKey(id); }
bool OwnsCity(const Player& player, const Common::Guid& id) { return player.Cities.ContainsKey(id); }

// The unit the intent acts with, for the kinds that name one of the sender's units.
const Common::Guid* ActingUnit(const IIntent& intent) {
  if (auto* u = dynamic_cast<const UnitIntent*>(&intent)) return &u->UnitId;
  if (intent.GetType() == IntentEnum::ExploreRuin) return &static_cast<const Items::ExploreRuinsIntent&>(intent).UnitId;
  return nullptr;
}

// The unit, city or building the intent acts with, checked against the player where the
// intent's rule acts for that player. Ids that name something new (a unit to create) or an
// enemy's thing (a target) are the rules' business.
IntentDoorReason CheckOwnership(const Player& player, const IIntent& intent) {
  if (const Common::Guid* unit = ActingUnit(intent)) {
    return OwnsUnit(player, *unit) ? IntentDoorReason::None : IntentDoorReason::UnknownUnit;
  }
  if (auto* c = dynamic_cast<const CityIntent*>(&intent)) {
    return OwnsCity(player, c->CityId) ? IntentDoorReason::None : IntentDoorReason::UnknownCity;
  }
  switch (intent.GetType()) {
    case IntentEnum::TaxCity:
      return OwnsCity(player, static_cast<const Items::CityTaxesIntent&>(intent).CityId) ? IntentDoorReason::None
                                                                                      : IntentDoorReason::UnknownCity;
    case IntentEnum::RewardPerUpCity:
      return OwnsCity(player, static_cast<const Items::RewardPerUpCityIntent&>(intent).CityId)
                 ? IntentDoorReason::None
                 : IntentDoorReason::UnknownCity;
    case IntentEnum::DisassembleBuildingIntent:
      return PlayerExtention::GetCityForBuilding(player,
                                                 static_cast<const Items::DisassembleBuildingIntent&>(intent).BuildingId)
                 ? IntentDoorReason::None
                 : IntentDoorReason::UnknownBuilding;
    // The other kinds name nothing of the sender's to check here. A pillage reward's unit id
    // names the unit it creates (token and bonus rewards carry none); its rule checks the city
    // among the sender's pending rewards and that the id is unused.
    default:
      return IntentDoorReason::None;
  }
}
// Whether the sender's queue holds the first-unit intent that creates the unit: it is made when
// the phase is computed, before the later intents that act with it, and may act at once.
bool QueuesFirstUnit(const ServerGameState& state, const PlayerId& sender, const Common::Guid& unitId) {
  if (!state.StepIntents) return false;
  const auto* queued = state.StepIntents->Items.Find(sender);
  if (queued == nullptr) return false;
  return std::any_of(queued->begin(), queued->end(), [&](const auto& i) {
    const auto* first = dynamic_cast<const Items::SelectFirstUnitIntent*>(i.get());
    return first != nullptr && first->UnitId == unitId;
  });
}
}  // namespace

IntentDoorReason IntentDoor::CheckSender(const ServerGameState& state, const PlayerId& sender, const IIntent* intent) {
  if (intent == nullptr) return IntentDoorReason::NoIntent;
  if (!state.Players.ContainsKey(sender)) return IntentDoorReason::UnknownPlayer;
  if (intent->GetType() == IntentEnum::CoreCheat && !(state.GameInfo && state.GameInfo->IsTestRoom)) {
    return IntentDoorReason::CheatNotAllowed;
  }
  return IntentDoorReason::None;
}

IntentDoorReason IntentDoor::CheckIntake(const ServerGameState& state, const PlayerId& sender, const IIntent* intent) {
  if (IntentDoorReason r = CheckSender(state, sender, intent); r != IntentDoorReason::None) return r;
  const IntentDoorReason owned = CheckOwnership(**state.Players.Find(sender), *intent);
  if (owned == IntentDoorReason::UnknownUnit) {
    const Common::Guid* unit = ActingUnit(*intent);
    if (unit != nullptr && QueuesFirstUnit(state, sender, *unit)) return IntentDoorReason::None;
  }
  return owned;
}

IntentDoorReason IntentDoor::Check(const ServerGameState& state, const PlayerId& queueOwner, const IIntent* intent) {
  if (intent == nullptr) return IntentDoorReason::NoIntent;
  if (IntentDoorReason r = CheckSender(state, intent->PlayerId, intent); r != IntentDoorReason::None) return r;
  if (!(intent->PlayerId == queueOwner)) return IntentDoorReason::NotQueueOwner;
  const std::shared_ptr<Player>* player = state.Players.Find(queueOwner);
  return CheckOwnership(**player, *intent);
}

std::string_view IntentDoor::Name(IntentDoorReason reason) {
  switch (reason) {
    case IntentDoorReason::None: return "None";
    case IntentDoorReason::NoIntent: return "NoIntent";
    case IntentDoorReason::UnknownPlayer: return "UnknownPlayer";
    case IntentDoorReason::NotQueueOwner: return "NotQueueOwner";
    case IntentDoorReason::UnknownUnit: return "UnknownUnit";
    case IntentDoorReason::UnknownCity: return "UnknownCity";
    case IntentDoorReason::UnknownBuilding: return "UnknownBuilding";
    case IntentDoorReason::CheatNotAllowed: return "CheatNotAllowed";
  }
  return "Unknown";
}

}  // namespace Torvane::CoreGameLogic::CoreRules
