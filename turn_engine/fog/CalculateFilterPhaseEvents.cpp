/*
 * Reduces the events of a computed phase to those one player receives. The player's sight is
 * worked out once from the given state, and each event then takes one of three paths: events
 * without a player pass only for two kinds, other players' events are put to Receiver, and the
 * player's own pass, with the seen-tiles event rebuilt on the way. Order is kept, and events that
 * pass unchanged are the same shared objects as in the input, so the answer must be treated as
 * read-only.
 */
#include "turn_engine/fog/CalculateFilterPhaseEvents.h"

#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/BuildPhaseEvent.h"
#include "model/phase_events/items/CaptureCityPhaseEvent.h"
#include "model/phase_events/items/CreateAutoRoadPhaseEvent.h"
#include "model/phase_events/items/CreateRoadPhaseEvent.h"
#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "model/phase_events/items/DestroyBuildingPhaseEvent.h"
#include "model/phase_events/items/DestroyCityPhaseEvent.h"
#include "model/phase_events/items/DisassembleBuildingPhaseEvent.h"
#include "model/phase_events/items/MovePhaseEvent.h"
#include "model/phase_events/items/PrepareCaptureCityPhaseEvent.h"
#include "model/phase_events/items/PrepareDestroyBuildingPhaseEvent.h"
#include "model/phase_events/items/PrepareTerraformingPhaseEvent.h"
#include "model/phase_events/items/RangeAttackPhaseEvent.h"
#include "model/phase_events/items/ResourceGatheringPhaseEvent.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/phase_events/items/TerraformingPhaseEvent.h"
#include "model/phase_events/items/WildSwingPhaseEvent.h"
#include "model/results/RangeDamage.h"
#include "model/state/city/CityRoad.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/utils/CalculateUtils.h"
#include "turn_engine/fog/CalculateFilterGameState.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::NetworkCommunication::ResultPhaseData;
using CommonsEntity::PhaseEvents::Items::SeenTilesContentsPhaseEvent;

namespace {

using CommonsEntity::PhaseEvents::PhaseEventEnum;
using CommonsEntity::PhaseEvents::Items::BuildPhaseEvent;
using CommonsEntity::PhaseEvents::Items::CaptureCityPhaseEvent;
using CommonsEntity::PhaseEvents::Items::CreateAutoRoadPhaseEvent;
using CommonsEntity::PhaseEvents::Items::CreateRoadPhaseEvent;
using CommonsEntity::PhaseEvents::Items::CreateUnitPhaseEvent;
using CommonsEntity::PhaseEvents::Items::DestroyBuildingPhaseEvent;
using CommonsEntity::PhaseEvents::Items::DestroyCityPhaseEvent;
using CommonsEntity::PhaseEvents::Items::DisassembleBuildingPhaseEvent;
using CommonsEntity::PhaseEvents::Items::MovePhaseEvent;
using CommonsEntity::PhaseEvents::Items::PlayerPhaseEvent;
using CommonsEntity::PhaseEvents::Items::PrepareCaptureCityPhaseEvent;
using CommonsEntity::PhaseEvents::Items::PrepareDestroyBuildingPhaseEvent;
using CommonsEntity::PhaseEvents::Items::PrepareTerraformingPhaseEvent;
using CommonsEntity::PhaseEvents::Items::RangeAttackPhaseEvent;
using CommonsEntity::PhaseEvents::Items::ResourceGatheringPhaseEvent;
using CommonsEntity::PhaseEvents::Items::TerraformingPhaseEvent;
using CommonsEntity::PhaseEvents::Items::UnitPhaseEvent;
using CommonsEntity::PhaseEvents::Items::WildSwingPhaseEvent;

// Decides on other players' events for one receiving player. Most kinds are judged by a tile
// stored in the event; kinds without one fall back on where the unit stands in the state, and
// events that harm the receiver can pass from out of sight.
class Receiver {
 public:
  Receiver(const ServerGameState& state, const PlayerId& me, const TileSet& sight)
      : state_(state), me_(me), sight_(sight) {}

  bool Sees(const Tile& tile) const { return sight_.Contains(tile); }

  // Where another player's unit stands now; false when it is gone.
  bool UnitInSight(const PlayerId& owner, const Common::Guid& id) const {
    // An owner who is not in the match counts as not in sight instead of raising an error.
    const std::shared_ptr<Player>* player = state_.Players.Find(owner);
    if (player == nullptr) return false;
    std::shared_ptr<Unit> unit;
    // The position is read from the state, not from the event, so the answer depends on when the
    // state was taken: a unit that acted in sight and has since moved into the fog gives false.
    return (*player)->Units.TryGetValue(id, unit) && Sees(unit->Position);
  }

  // Whether another player's event may reach the receiver.
  bool Passes(const PlayerPhaseEvent& e) const {
    switch (e.GetType()) {
      case PhaseEventEnum::Move:
      case PhaseEventEnum::Teleport:
        // Only the destination counts: a unit stepping from the fog onto a seen tile is reported,
        // while one stepping from a seen tile into the fog is not. The cast is unchecked, so both
        // kinds must be carried by MovePhaseEvent objects.
        return Sees(static_cast<const MovePhaseEvent&>(e).TargetTile);
      case PhaseEventEnum::Build:
        return Sees(static_cast<const BuildPhaseEvent&>(e).Position);
      case PhaseEventEnum::CreateRoad:
        return Sees(static_cast<const CreateRoadPhaseEvent&>(e).Position);
      case PhaseEventEnum::CreateAutoRoad: {
        const auto& road = static_cast<const CreateAutoRoadPhaseEvent&>(e).Road;
        if (!road) return false;
        // The road passes whole or not at all, because the event carries its full tile list: with
        // four tiles of which three are seen, it is withheld.
        for (const Tile& t : road->Tiles) {
          if (!Sees(t)) return false;
        }
        return true;
      }
      case PhaseEventEnum::CreateUnit:
        return Sees(static_cast<const CreateUnitPhaseEvent&>(e).Tile);
      case PhaseEventEnum::DisassembleBuilding:
        return Sees(static_cast<const DisassembleBuildingPhaseEvent&>(e).Tile);
      case PhaseEventEnum::ResourceGathering:
        return Sees(static_cast<const ResourceGatheringPhaseEvent&>(e).Tile);
      case PhaseEventEnum::PrepareTerraforming:
        return Sees(static_cast<const PrepareTerraformingPhaseEvent&>(e).Tile);
      case PhaseEventEnum::Terraforming:
        return Sees(static_cast<const TerraformingPhaseEvent&>(e).Tile);
      case PhaseEventEnum::PrepareCaptureCity:
        return Sees(static_cast<const PrepareCaptureCityPhaseEvent&>(e).Tile);
      case PhaseEventEnum::CaptureCity: {
        const auto& c = static_cast<const CaptureCityPhaseEvent&>(e);
        // The former owner is told of the loss even when the tile is no longer in sight; everyone
        // else needs to see it.
        return c.LastOwnerPlayerId == me_ || Sees(c.Tile);
      }
      case PhaseEventEnum::DestroyCity: {
        const auto& c = static_cast<const DestroyCityPhaseEvent&>(e);
        return c.LastOwnerPlayerId == me_ || Sees(c.Tile);
      }
      case PhaseEventEnum::PrepareDestroyBuilding: {
        const auto& d = static_cast<const PrepareDestroyBuildingPhaseEvent&>(e);
        // The owner of the building gets the warning regardless of sight, as with the destruction
        // itself below.
        return d.DestroyingBuildingOwner == me_ || Sees(d.Tile);
      }
      case PhaseEventEnum::DestroyBuilding: {
        const auto& d = static_cast<const DestroyBuildingPhaseEvent&>(e);
        return d.DestroyingBuildingOwner == me_ || Sees(d.Tile);
      }
      case PhaseEventEnum::RangeAttack: {
        const auto& a = static_cast<const RangeAttackPhaseEvent&>(e);
        // Seeing the attacker's tile is enough. Otherwise the event passes only if one of the
        // damage entries names the receiver, so a player hit from the fog still learns of it,
        // while a bystander who sees only the target does not. Empty entries are skipped.
        if (Sees(a.AttakerPositon)) return true;
        for (const auto& d : a.SetDamages) {
          if (d && d->PlayerId == me_) return true;
        }
        return false;
      }
      case PhaseEventEnum::WildSwing: {
        const auto& w = static_cast<const WildSwingPhaseEvent&>(e);
        // This event is judged by the attacker's present position. If the attacker is gone from
        // the state, the first test fails and only a damage entry naming the receiver lets the
        // event through.
        if (UnitInSight(w.PlayerId, w.UnitId)) return true;
        if (w.Damages) {
          for (const auto& d : *w.Damages) {
            if (d && d->PlayerId == me_) return true;
          }
        }
        return false;
      }
      case PhaseEventEnum::HealUnit:
      case PhaseEventEnum::ChangeType: {
        const auto& u = static_cast<const UnitPhaseEvent&>(e);
        return UnitInSight(u.PlayerId, u.UnitId);
      }
      default:
        // Rewards, inspirations, seen tiles and any kind added later stay with their player.
        return false;
    }
  }

 private:
  // These are references, not copies, so the state, the id and the tile set must all outlive the
  // Receiver; GetFilterPhases keeps them alive for the whole loop.
  const ServerGameState& state_;
  const PlayerId& me_;
  const TileSet& sight_;
};

}  // namespace

std::shared_ptr<ResultPhaseData> CalculateFilterPhaseEvents::GetFilterPhases(
    const std::shared_ptr<ResultPhaseData>& result, const ServerGameState& state, const PlayerId& playerId) {
  // Looked up before the test room branch, so a player who is not in the match fails there too.
  const Player& me = *state.Players.At(playerId);
  auto answer = std::make_shared<ResultPhaseData>();
  // Test rooms skip all filtering, including the rebuild of the seen-tiles event, and empty
  // entries stay in the list.
  if (state.GameInfo->IsTestRoom) {
    answer->PhaseEvents = result->PhaseEvents;
    return answer;
  }
  const TileSet sight =
      state.GameInfo->DisabledFog ? CalculateUtils::GetAllTilesForMap(*state.Map) : me.VisibleTerritory;
  const Receiver receiver(state, playerId, sight);
  for (const auto& event : result->PhaseEvents) {
    if (!event) continue;
    const auto* own = dynamic_cast<const PlayerPhaseEvent*>(event.get());
    // An event that belongs to no player has no owner or tile to judge by, so just the match
    // result and errors go through; a new kind of this sort is dropped until it is added here.
    if (own == nullptr) {
      const PhaseEventEnum type = event->GetType();
      if (type == PhaseEventEnum::ResultGame || type == PhaseEventEnum::Error) answer->PhaseEvents.push_back(event);
      continue;
    }
    if (own->PlayerId != playerId) {
      if (receiver.Passes(*own)) answer->PhaseEvents.push_back(event);
      continue;
    }
    // Even the player's own event needs work here, since it lists units and cities of other
    // players.
    if (event->GetType() == PhaseEventEnum::SeenTilesContents) {
      answer->PhaseEvents.push_back(
          GetFilteredSeen(static_cast<const SeenTilesContentsPhaseEvent&>(*event), state, sight));
    } else {
      answer->PhaseEvents.push_back(event);
    }
  }
  return answer;
}

std::shared_ptr<SeenTilesContentsPhaseEvent> CalculateFilterPhaseEvents::GetFilteredSeen(
    const SeenTilesContentsPhaseEvent& event, const GameState& state, const TileSet& sight) {
  // A new event is filled because the original is shared with the input result and must not
  // change. A field added to the event class has to be copied here as well, or it reaches the
  // player with its default value.
  auto copy = std::make_shared<SeenTilesContentsPhaseEvent>();
  copy->PlayerId = event.PlayerId;
  copy->MePlayer = event.MePlayer;
  copy->StatisticKilledUnits = event.StatisticKilledUnits;
  copy->CellsData = event.CellsData;
  copy->Buildings = event.Buildings;
  copy->VisibleTiles = event.VisibleTiles;
  copy->AllDeadUnits = event.AllDeadUnits;
  for (const auto& unit : event.Units) {
    // The player's own units are passed on as they are; foreign ones are replaced by what
    // GetVisibleUnit returns. The entry is read without a check, so the list must hold no empty
    // pointers.
    copy->Units.push_back(unit->PlayerId == event.PlayerId ? unit : CalculateFilterGameState::GetVisibleUnit(unit));
  }
  for (const auto& city : event.Cities) {
    if (city->PlayerId == event.PlayerId) {
      copy->Cities.push_back(city);
      continue;
    }
    // A city's owner may be absent from the match's players, in which case Player::None() takes
    // the owner's place and the city is still listed.
    const std::shared_ptr<Player>* owner = state.Players.Find(city->PlayerId);
    copy->Cities.push_back(CalculateFilterGameState::GetVisibleCity(city, owner ? **owner : *Player::None(), sight));
  }
  return copy;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
