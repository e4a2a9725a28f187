#include "turn_engine/fog/CalculateFilterPhaseEvents.h"

#include <algorithm>
#include <optional>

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
#include "model/phase_events/items/TeleportPhaseEvent.h"
#include "model/phase_events/items/TerraformingPhaseEvent.h"
#include "model/phase_events/items/WildSwingDamage.h"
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
using CommonsEntity::PhaseEvents::BasePhaseEvent;
using CommonsEntity::PhaseEvents::Items::TeleportPhaseEvent;
using CommonsEntity::PhaseEvents::Items::TerraformingPhaseEvent;
using CommonsEntity::PhaseEvents::Items::UnitPhaseEvent;
using CommonsEntity::PhaseEvents::Items::WildSwingPhaseEvent;

class Receiver {
 public:
  Receiver(const ServerGameState& state, const PlayerId& me, const TileSet& sight)
      : state_(state), me_(me), sight_(sight) {}

  bool Sees(const Tile& tile) const { return sight_.Contains(tile); }

  // Where another player's unit stands now; false when it is gone.
  bool UnitInSight(const PlayerId& owner, const Common::Guid& id) const {
    const std::shared_ptr<Player>* player = state_.Players.Find(owner);
    if (player == nullptr) return false;
    std::shared_ptr<Unit> unit;
    return (*player)->Units.TryGetValue(id, unit) && Sees(unit->Position);
  }

  // What of another player's event may reach the receiver: nothing (null), the event itself, or
  // a copy with what lies out of the receiver's sight taken out (see Trimmed*).
  std::shared_ptr<BasePhaseEvent> Filter(const std::shared_ptr<BasePhaseEvent>& event) const {
    const auto& e = static_cast<const PlayerPhaseEvent&>(*event);
    switch (e.GetType()) {
      case PhaseEventEnum::Move:
        return TrimmedMove<MovePhaseEvent>(event);
      case PhaseEventEnum::Teleport:
        return TrimmedMove<TeleportPhaseEvent>(event);
      case PhaseEventEnum::RangeAttack:
        return TrimmedShot(event);
      case PhaseEventEnum::WildSwing:
        return TrimmedSwing(event);
      default:
        return Passes(e) ? event : nullptr;
    }
  }

  // The receiver's own event with the units of others it names out of its sight taken out: its
  // shot into the fog tells it the damage it did to units it sees, no more.
  std::shared_ptr<BasePhaseEvent> FilterOwn(const std::shared_ptr<BasePhaseEvent>& event) const {
    switch (event->GetType()) {
      case PhaseEventEnum::RangeAttack: {
        const auto& a = static_cast<const RangeAttackPhaseEvent&>(*event);
        const bool hitsSeen = SeesHits(a);
        if (!AnyHidden(a.SetDamages, hitsSeen)) return event;
        auto copy = std::make_shared<RangeAttackPhaseEvent>(a);
        copy->SetDamages = Known(a.SetDamages, hitsSeen);
        return copy;
      }
      case PhaseEventEnum::WildSwing: {
        const auto& w = static_cast<const WildSwingPhaseEvent&>(*event);
        const bool hitsSeen = SeesAround(w.PlayerId, w.UnitId);
        if (!w.Damages || !AnyHidden(*w.Damages, hitsSeen)) return event;
        auto copy = std::make_shared<WildSwingPhaseEvent>(w);
        copy->Damages = Known(*w.Damages, hitsSeen);
        return copy;
      }
      default:
        return event;
    }
  }

  // Whether another player's event of a kind without hidden parts may reach the receiver.
  bool Passes(const PlayerPhaseEvent& e) const {
    switch (e.GetType()) {
      case PhaseEventEnum::Build:
        return Sees(static_cast<const BuildPhaseEvent&>(e).Position);
      case PhaseEventEnum::CreateRoad:
        return Sees(static_cast<const CreateRoadPhaseEvent&>(e).Position);
      case PhaseEventEnum::CreateAutoRoad: {
        const auto& road = static_cast<const CreateAutoRoadPhaseEvent&>(e).Road;
        if (!road) return false;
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
        return c.LastOwnerPlayerId == me_ || Sees(c.Tile);
      }
      case PhaseEventEnum::DestroyCity: {
        const auto& c = static_cast<const DestroyCityPhaseEvent&>(e);
        return c.LastOwnerPlayerId == me_ || Sees(c.Tile);
      }
      case PhaseEventEnum::PrepareDestroyBuilding: {
        const auto& d = static_cast<const PrepareDestroyBuildingPhaseEvent&>(e);
        return d.DestroyingBuildingOwner == me_ || Sees(d.Tile);
      }
      case PhaseEventEnum::DestroyBuilding: {
        const auto& d = static_cast<const DestroyBuildingPhaseEvent&>(e);
        return d.DestroyingBuildingOwner == me_ || Sees(d.Tile);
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
  // A move reaches the receiver when its target is in sight. A start out of sight is where the
  // unit was hidden at the round's start: the copy starts where the unit is seen, as the unit of
  // the filtered state does.
  template <class E>
  std::shared_ptr<BasePhaseEvent> TrimmedMove(const std::shared_ptr<BasePhaseEvent>& event) const {
    const auto& m = static_cast<const E&>(*event);
    if (!Sees(m.TargetTile)) return nullptr;
    if (Sees(m.StartTile) || PushesBack(m)) return event;
    auto copy = std::make_shared<E>(m);
    copy->StartTile = m.TargetTile;
    return copy;
  }

  // A shot reaches the receiver when the shooter is in sight or the shot hits it. The copy holds
  // of the hit tiles and damaged units only those in sight (and the receiver's own units); a
  // shooter out of sight is unnamed, and its tile, like an aimed tile out of sight, is given as a
  // hit tile in sight.
  std::shared_ptr<BasePhaseEvent> TrimmedShot(const std::shared_ptr<BasePhaseEvent>& event) const {
    const auto& a = static_cast<const RangeAttackPhaseEvent&>(*event);
    const bool shooterSeen = Sees(a.AttakerPositon);
    bool hitsMe = false;
    for (const auto& d : a.SetDamages) hitsMe = hitsMe || (d && d->PlayerId == me_);
    if (!shooterSeen && !hitsMe) return nullptr;
    const bool hitsSeen = SeesHits(a);
    if (shooterSeen && hitsSeen && !AnyHidden(a.SetDamages, hitsSeen)) return event;
    auto copy = std::make_shared<RangeAttackPhaseEvent>(a);
    copy->SetDamages = Known(a.SetDamages, hitsSeen);
    std::optional<Tile> seenHit;
    if (a.AffectedTiles) {
      TileSet kept;
      for (const Tile& t : *a.AffectedTiles) {
        if (!Sees(t)) continue;
        kept.Add(t);
        if (!seenHit) seenHit = t;
      }
      copy->AffectedTiles = std::move(kept);
    }
    if (!seenHit) seenHit = OwnHitTile(a.SetDamages);
    // A unit of the receiver the shot killed is gone from its list: the shot still reaches it,
    // at the aimed tile, so that its client removes the unit too.
    if (!seenHit && hitsMe) seenHit = a.TargetTile;
    if (!shooterSeen && !seenHit) return nullptr;  // nothing of it in sight to show
    if (!Sees(a.TargetTile)) copy->TargetTile = seenHit ? *seenHit : a.AttakerPositon;
    if (!shooterSeen) {
      copy->UnitId = Common::Guid();
      copy->AttakerPositon = copy->TargetTile;
    }
    return copy;
  }

  // A push-back's start is where the pushed unit stood: its owner's client moves it from there.
  static bool PushesBack(const MovePhaseEvent& m) { return m.IsPushBack; }
  static bool PushesBack(const TeleportPhaseEvent&) { return false; }

  // A wild swing is shown where the swinging unit is seen, or to a player it hits; its hits are
  // trimmed as a shot's.
  std::shared_ptr<BasePhaseEvent> TrimmedSwing(const std::shared_ptr<BasePhaseEvent>& event) const {
    const auto& w = static_cast<const WildSwingPhaseEvent&>(*event);
    bool hitsMe = false;
    if (w.Damages) {
      for (const auto& d : *w.Damages) hitsMe = hitsMe || (d && d->PlayerId == me_);
    }
    // A swing that hits the receiver reaches it wherever the swinger stands: its units' wounds
    // and deaths are its own to know.
    if (!UnitInSight(w.PlayerId, w.UnitId) && !hitsMe) return nullptr;
    const bool hitsSeen = SeesAround(w.PlayerId, w.UnitId);
    if (!w.Damages || !AnyHidden(*w.Damages, hitsSeen)) return event;
    auto copy = std::make_shared<WildSwingPhaseEvent>(w);
    copy->Damages = Known(*w.Damages, hitsSeen);
    return copy;
  }

  // A damaged unit the receiver may hear of: its own, one standing in its sight, or one the hit
  // removed from the match when every tile the hit reached is in sight (it fell there).
  template <class D>
  bool Shown(const std::shared_ptr<D>& d, bool hitsSeen) const {
    if (!d) return false;
    if (d->PlayerId == me_) return true;
    const std::shared_ptr<Player>* player = state_.Players.Find(d->PlayerId);
    std::shared_ptr<Unit> unit;
    if (player == nullptr || !(*player)->Units.TryGetValue(d->UnitId, unit)) return hitsSeen;
    return Sees(unit->Position);
  }
  template <class D>
  bool AnyHidden(const std::vector<std::shared_ptr<D>>& damages, bool hitsSeen) const {
    return std::any_of(damages.begin(), damages.end(), [&](const auto& d) { return !Shown(d, hitsSeen); });
  }
  template <class D>
  std::vector<std::shared_ptr<D>> Known(const std::vector<std::shared_ptr<D>>& damages, bool hitsSeen) const {
    std::vector<std::shared_ptr<D>> kept;
    for (const auto& d : damages) {
      if (Shown(d, hitsSeen)) kept.push_back(d);
    }
    return kept;
  }
  // Where the first of the receiver's units that the hit reached stands, when it still does.
  std::optional<Tile> OwnHitTile(const std::vector<std::shared_ptr<CommonsEntity::RangeAttack::RangeDamage>>& damages) const {
    const Player& me = *state_.Players.At(me_);
    for (const auto& d : damages) {
      std::shared_ptr<Unit> unit;
      if (d && d->PlayerId == me_ && me.Units.TryGetValue(d->UnitId, unit)) return unit->Position;
    }
    return std::nullopt;
  }
  // Whether the receiver sees every tile a shot reached.
  bool SeesHits(const RangeAttackPhaseEvent& a) const {
    if (!Sees(a.TargetTile)) return false;
    if (a.AffectedTiles) {
      for (const Tile& t : *a.AffectedTiles) {
        if (!Sees(t)) return false;
      }
    }
    return true;
  }
  // Whether the receiver sees the swinging unit's tile and every tile next to it.
  bool SeesAround(const PlayerId& owner, const Common::Guid& id) const {
    const std::shared_ptr<Player>* player = state_.Players.Find(owner);
    std::shared_ptr<Unit> unit;
    if (player == nullptr || !(*player)->Units.TryGetValue(id, unit)) return false;
    const Tile at = unit->Position;
    for (std::int32_t dx = -1; dx <= 1; ++dx) {
      for (std::int32_t dy = -1; dy <= 1; ++dy) {
        const Tile t(at.X + dx, at.Y + dy);
        if (t.X < 0 || t.Y < 0 || t.X >= state_.Map->Width || t.Y >= state_.Map->Height) continue;
        if (!Sees(t)) return false;
      }
    }
    return true;
  }

  const ServerGameState& state_;
  const PlayerId& me_;
  const TileSet& sight_;
};

}  // namespace

std::shared_ptr<ResultPhaseData> CalculateFilterPhaseEvents::GetFilterPhases(
    const std::shared_ptr<ResultPhaseData>& result, const ServerGameState& state, const PlayerId& playerId) {
  const Player& me = *state.Players.At(playerId);
  auto answer = std::make_shared<ResultPhaseData>();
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
    if (own == nullptr) {
      const PhaseEventEnum type = event->GetType();
      if (type == PhaseEventEnum::ResultGame || type == PhaseEventEnum::Error) answer->PhaseEvents.push_back(event);
      continue;
    }
    if (own->PlayerId != playerId) {
      if (auto passed = receiver.Filter(event)) answer->PhaseEvents.push_back(std::move(passed));
      continue;
    }
    if (event->GetType() == PhaseEventEnum::SeenTilesContents) {
      answer->PhaseEvents.push_back(
          GetFilteredSeen(static_cast<const SeenTilesContentsPhaseEvent&>(*event), state, sight));
    } else {
      answer->PhaseEvents.push_back(receiver.FilterOwn(event));
    }
  }
  return answer;
}

std::shared_ptr<SeenTilesContentsPhaseEvent> CalculateFilterPhaseEvents::GetFilteredSeen(
    const SeenTilesContentsPhaseEvent& event, const GameState& state, const TileSet& sight) {
  auto copy = std::make_shared<SeenTilesContentsPhaseEvent>();
  copy->PlayerId = event.PlayerId;
  copy->MePlayer = event.MePlayer;
  copy->StatisticKilledUnits = event.StatisticKilledUnits;
  copy->CellsData = event.CellsData;
  copy->Buildings = event.Buildings;
  copy->VisibleTiles = event.VisibleTiles;
  copy->AllDeadUnits = event.AllDeadUnits;
  for (const auto& unit : event.Units) {
    copy->Units.push_back(unit->PlayerId == event.PlayerId ? unit : CalculateFilterGameState::GetVisibleUnit(unit));
  }
  for (const auto& city : event.Cities) {
    if (city->PlayerId == event.PlayerId) {
      copy->Cities.push_back(city);
      continue;
    }
    const std::shared_ptr<Player>* owner = state.Players.Find(city->PlayerId);
    copy->Cities.push_back(CalculateFilterGameState::GetVisibleCity(city, owner ? **owner : *Player::None(), sight));
  }
  return copy;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
