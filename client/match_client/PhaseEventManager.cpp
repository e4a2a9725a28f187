#include "match_client/PhaseEventManager.h"

#include <algorithm>
#include <typeindex>
#include <unordered_set>

#include "app/Log.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/BuildPhaseEvent.h"
#include "model/phase_events/items/CaptureCityPhaseEvent.h"
#include "model/phase_events/items/ChangeTypePhaseEvent.h"
#include "model/phase_events/items/CreateAutoRoadPhaseEvent.h"
#include "model/phase_events/items/CreateRoadPhaseEvent.h"
#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "model/phase_events/items/DestroyBuildingPhaseEvent.h"
#include "model/phase_events/items/DestroyCityPhaseEvent.h"
#include "model/phase_events/items/DisassembleBuildingPhaseEvent.h"
#include "model/phase_events/items/ErrorServerPhaseEvent.h"
#include "model/phase_events/items/ExploreRuinsPhaseEvent.h"
#include "model/phase_events/items/HealPhaseEvent.h"
#include "model/phase_events/items/InspirationPhaseEvent.h"
#include "model/phase_events/items/MovePhaseEvent.h"
#include "model/phase_events/items/PlayerMeetEnemyBonusPhaseEvent.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "model/phase_events/items/PrepareCaptureCityPhaseEvent.h"
#include "model/phase_events/items/PrepareDestroyBuildingPhaseEvent.h"
#include "model/phase_events/items/PrepareTerraformingPhaseEvent.h"
#include "model/phase_events/items/RangeAttackPhaseEvent.h"
#include "model/phase_events/items/ResourceGatheringPhaseEvent.h"
#include "model/phase_events/items/RewardPerDestroyCityPhaseEvent.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/phase_events/items/StartInspirationPhaseEvent.h"
#include "model/phase_events/items/TeleportPhaseEvent.h"
#include "model/phase_events/items/TerraformingPhaseEvent.h"
#include "model/phase_events/items/WildSwingPhaseEvent.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/player/Player.h"
#include "rules/combat/BattleEntity.h"
#include "rules/combat/MeleeBattlesRules.h"
#include "turn_engine/network/NetworkResultPhaseData.h"

namespace Torvane::MatchClient {

namespace Items = CommonsEntity::PhaseEvents::Items;
using CommonsEntity::PhaseEvents::BasePhaseEvent;
using CommonsEntity::PhaseEvents::UnitPhaseEvent;
using Items::MovePhaseEvent;

namespace {

const std::unordered_set<std::type_index>& KnownKinds() {
  static const std::unordered_set<std::type_index> kinds = {
      typeid(Items::BuildPhaseEvent),
      typeid(Items::CaptureCityPhaseEvent),
      typeid(Items::ChangeTypePhaseEvent),
      typeid(Items::CreateAutoRoadPhaseEvent),
      typeid(Items::CreateRoadPhaseEvent),
      typeid(Items::CreateUnitPhaseEvent),
      typeid(Items::DestroyBuildingPhaseEvent),
      typeid(Items::DestroyCityPhaseEvent),
      typeid(Items::DisassembleBuildingPhaseEvent),
      typeid(Items::ErrorServerPhaseEvent),
      typeid(Items::ExploreRuinsPhaseEvent),
      typeid(Items::HealPhaseEvent),
      typeid(Items::InspirationPhaseEvent),
      typeid(Items::MovePhaseEvent),
      typeid(Items::PlayerMeetEnemyBonusPhaseEvent),
      typeid(Items::PlayerResultGamePhaseEvent),
      typeid(Items::PrepareCaptureCityPhaseEvent),
      typeid(Items::PrepareDestroyBuildingPhaseEvent),
      typeid(Items::PrepareTerraformingPhaseEvent),
      typeid(Items::RangeAttackPhaseEvent),
      typeid(Items::ResourceGatheringPhaseEvent),
      typeid(Items::RewardPerDestroyCityPhaseEvent),
      typeid(Items::SeenTilesContentsPhaseEvent),
      typeid(Items::StartInspirationPhaseEvent),
      typeid(Items::TeleportPhaseEvent),
      typeid(Items::TerraformingPhaseEvent),
      typeid(Items::WildSwingPhaseEvent),
  };
  return kinds;
}

bool IsSeen(const BasePhaseEvent* event) { return dynamic_cast<const Items::SeenTilesContentsPhaseEvent*>(event) != nullptr; }

}  // namespace

bool PhaseEventReader::IsKnownKind(const BasePhaseEvent& event) { return KnownKinds().contains(typeid(event)); }

PhaseEventReader::Result PhaseEventReader::Read(const CommonsEntity::NetworkCommunication::NetworkResultPhaseData& data) {
  Result result;
  const auto unpacked = data.Unpack();
  if (!unpacked) return result;
  result.Events.reserve(unpacked->PhaseEvents.size());
  for (auto& event : unpacked->PhaseEvents) {
    if (event && IsKnownKind(*event)) {
      result.Events.push_back(std::move(event));
    } else {
      ++result.Dropped;
    }
  }
  return result;
}

int PhaseEventManager::OnSort(const BasePhaseEvent* event1, const BasePhaseEvent* event2) {
  const bool first1 = IsSeen(event1);
  const bool first2 = IsSeen(event2);
  if (first1 && !first2) return -1;
  if (first2 && !first1) return 1;
  return 0;
}

void PhaseEventManager::OnStartGame() {
  subs_.Add(controller().GetResultRoundEvent(),
            [this](const CommonsEntity::NetworkCommunication::OnResultPhaseResponse& r) { OnRoundResult(r); });
  subs_.Add(controller().GetPrePhaseEventEvent(), [this](const OnPrePhaseEventResponse& r) { OnPrePhaseEvent(r); });
}

void PhaseEventManager::OnRoundResult(const CommonsEntity::NetworkCommunication::OnResultPhaseResponse& response) {
  auto read = PhaseEventReader::Read(response.Data);
  if (read.Dropped > 0) {
    dropped_ += read.Dropped;
    if (Core::Log::Logger() != nullptr) {
      Core::Log::Warn("round result: " + std::to_string(read.Dropped) + " events of unknown kinds dropped");
    }
  }
  if (IPhaseEventLog* log = corePlay.Services().PhaseEventLog) {
    // The logged list is an object of its own: the sort and the playback never touch it.
    const auto logged = PhaseEventReader::Read(response.Data);
    const auto& state = *corePlay.GameState;
    log->LogPhaseEvent(logged.Events, state.IdBattle, state.TurnInfo->TurnNumber, state.PhaseData->Phase, corePlay.PlayerId);
  }
  PhaseEvents = std::move(read.Events);
  std::stable_sort(PhaseEvents.begin(), PhaseEvents.end(),
                   [](const auto& a, const auto& b) { return OnSort(a.get(), b.get()) < 0; });
}

void PhaseEventManager::OnPrePhaseEvent(const OnPrePhaseEventResponse& response) {
  auto read = PhaseEventReader::Read(response.Data);
  dropped_ += read.Dropped;
  PrePhaseEvents = std::move(read.Events);
  Events.Fire(PhaseManagerEventType::PrePhaseEventReady);
}

std::vector<std::shared_ptr<MovePhaseEvent>> PhaseEventManager::GetMoveEvents() const {
  std::vector<std::shared_ptr<MovePhaseEvent>> moves;
  for (const auto& event : PhaseEvents) {
    auto move = std::dynamic_pointer_cast<MovePhaseEvent>(event);
    if (move && move->PlayerId != corePlay.PlayerId) moves.push_back(std::move(move));
  }
  return moves;
}

std::vector<std::shared_ptr<MovePhaseEvent>> PhaseEventManager::GetMoveEventsForUnit(const Common::Guid& unitId) const {
  auto moves = GetMoveEvents();
  std::erase_if(moves, [&](const auto& m) { return m->UnitId != unitId; });
  return moves;
}

std::vector<std::shared_ptr<MovePhaseEvent>> PhaseEventManager::GetMoveEventsWithPushedBack() const {
  std::vector<std::shared_ptr<MovePhaseEvent>> moves;
  for (const auto& event : PhaseEvents) {
    auto move = std::dynamic_pointer_cast<MovePhaseEvent>(event);
    if (move && move->IsPushBack) moves.push_back(std::move(move));
  }
  return moves;
}

std::vector<std::shared_ptr<UnitPhaseEvent>> PhaseEventManager::GetRangeEvents() const {
  std::vector<std::shared_ptr<UnitPhaseEvent>> shots;
  for (const auto& event : PhaseEvents) {
    if (!std::dynamic_pointer_cast<Items::RangeAttackPhaseEvent>(event) &&
        !std::dynamic_pointer_cast<Items::WildSwingPhaseEvent>(event)) {
      continue;
    }
    auto shot = std::static_pointer_cast<UnitPhaseEvent>(event);
    if (shot->PlayerId != corePlay.PlayerId) shots.push_back(std::move(shot));
  }
  return shots;
}

std::vector<CoreGameLogic::CoreRules::BattleEntity> PhaseEventManager::GetMeleeEvents() const {
  CoreGameLogic::CoreRules::MeleeBattle::MeleeBattlesRules rules(*corePlay.GameState, nullptr);
  auto battles = rules.GetAllBattleOnMap();
  const auto& visible = corePlay.UserPlayer().VisibleTerritory;
  std::erase_if(battles, [&](const auto& battle) { return !visible.Contains(battle.Tile); });
  return battles;
}

bool PhaseEventManager::IsEmptyPhase(CorePlayState state) const {
  switch (state) {
    case CorePlayState::MovePhase:
      return GetMoveEvents().empty();
    case CorePlayState::RangePhase:
      return GetRangeEvents().empty();
    case CorePlayState::MeleePhase:
      return GetMeleeEvents().empty();
    default:
      return false;
  }
}

}  // namespace Torvane::MatchClient
