/*
 * Receives packed phase-event lists, unpacks and checks them, and answers questions about the
 * latest ones. Both handlers go through one read step that either yields a complete list or counts
 * a refusal, shows a popup and yields nothing. A round result is logged in received order and then
 * stored with its seen-tiles events in front, while a pre-phase list is stored as read and
 * announced through an event. The queries filter the stored round result on each call, except the
 * melee one, which works from the current game state instead.
 */
#include "match_client/PhaseEventManager.h"

#include <algorithm>

#include "app/Log.h"
#include "app/ViewRequests.h"
#include "data_keepers/serialize/Record.h"
#include "match_client/ICorePlayController.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/UnitPhaseEvent.h"
#include "model/phase_events/items/MovePhaseEvent.h"
#include "model/phase_events/items/RangeAttackPhaseEvent.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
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

// A null pointer gives false here, because dynamic_cast of null yields null.
bool IsSeen(const BasePhaseEvent* event) { return dynamic_cast<const Items::SeenTilesContentsPhaseEvent*>(event) != nullptr; }

}  // namespace

// Three conditions must hold together: the type can be created, it descends from the base, and it
// was registered under the same module name as the base. A registered type that descends from the
// base but carries another module name is therefore still unknown.
bool PhaseEventReader::IsKnownKind(const BasePhaseEvent& event) {
  // The kinds are the concrete phase-event records of the model: registered below the base,
  // with a creator, in the model's module.
  const auto* type = Common::IO::Serialize::RuntimeTypeOf(event);
  const auto& base = Common::IO::Serialize::TypeOf<BasePhaseEvent>();
  return type != nullptr && type->Create != nullptr && type->IsA(base) && type->ModuleName == base.ModuleName;
}

// Data that does not unpack to an object gives an empty list, not an exception, so callers treat
// it as a valid round without events. Entries are moved out of the unpacked object, which is local
// to this call. An unknown kind throws midway and the events gathered so far are dropped with the
// local list.
PhaseEventList PhaseEventReader::Read(const CommonsEntity::NetworkCommunication::NetworkResultPhaseData& data) {
  PhaseEventList events;
  const auto unpacked = data.Unpack();
  if (!unpacked) return events;
  events.reserve(unpacked->PhaseEvents.size());
  for (auto& event : unpacked->PhaseEvents) {
    if (!event) continue;
    if (!IsKnownKind(*event)) {
      // The codec makes registered records only, so the type has its name.
      const auto* type = Common::IO::Serialize::RuntimeTypeOf(*event);
      throw UnknownPhaseEventKind("a phase event of the unknown kind \"" + (type != nullptr ? type->FullName : "?") + "\"");
    }
    events.push_back(std::move(event));
  }
  return events;
}

// Two events of the same rank compare as 0, which leaves their order to the caller's sort.
int PhaseEventManager::OnSort(const BasePhaseEvent* event1, const BasePhaseEvent* event2) {
  const bool first1 = IsSeen(event1);
  const bool first2 = IsSeen(event2);
  if (first1 && !first2) return -1;
  if (first2 && !first1) return 1;
  return 0;
}

// These subscriptions are the entry points for incoming data; the handlers capture `this`, so they
// must not outlive the manager.
void PhaseEventManager::OnStartGame() {
  subs_.Add(controller().GetResultRoundEvent(),
            [this](const CommonsEntity::NetworkCommunication::OnResultPhaseResponse& r) { OnRoundResult(r); });
  subs_.Add(controller().GetPrePhaseEventEvent(), [this](const OnPrePhaseEventResponse& r) { OnPrePhaseEvent(r); });
}

std::optional<PhaseEventList> PhaseEventManager::ReadOrRefuse(
    const CommonsEntity::NetworkCommunication::NetworkResultPhaseData& data, const char* what) {
  // UnknownPhaseEventKind derives from std::runtime_error, so this one handler covers both unknown
  // kinds and texts that do not read. Exceptions outside that family pass on to the caller.
  try {
    return PhaseEventReader::Read(data);
  } catch (const std::runtime_error& e) {
    // The client cannot replay a list it does not fully understand: its copy would leave the
    // authority's. The list is refused whole and the match shows the local error.
    ++refused_;
    const std::string title = std::string(what) + " not read";
    if (Core::Log::Logger() != nullptr) Core::Log::Error(title + ": " + e.what());
    auto popup = std::make_shared<Core::ErrorPopupData>();
    popup->IsLocalError = true;
    popup->Title = title;
    popup->Stacktrace = e.what();
    corePlay.Services().Views->Show(Core::View::ViewType::Popup_ErrorPopupView, popup, Core::View::ViewLayer::Popups, true);
    return std::nullopt;
  }
}

// A refused result empties the stored list, so the previous round's events cannot be played back
// as if they belonged to this one.
void PhaseEventManager::OnRoundResult(const CommonsEntity::NetworkCommunication::OnResultPhaseResponse& response) {
  auto read = ReadOrRefuse(response.Data, "round result");
  if (!read) {
    PhaseEvents.clear();
    return;
  }
  // Logging comes before the sort and takes the turn number and phase from the client's own copy
  // at this moment, not from the response.
  if (IPhaseEventLog* log = corePlay.Services().PhaseEventLog) {
    // The logged list is an object of its own: the sort and the playback never touch it.
    const auto logged = PhaseEventReader::Read(response.Data);
    const auto& state = *corePlay.GameState;
    log->LogPhaseEvent(logged, state.IdBattle, state.TurnInfo->TurnNumber, state.PhaseData->Phase, corePlay.PlayerId);
  }
  PhaseEvents = std::move(*read);
  // The sort must be stable because OnSort ranks only seen-tiles events. For example, move A, seen
  // S, move B becomes S, A, B, with A still ahead of B.
  std::stable_sort(PhaseEvents.begin(), PhaseEvents.end(),
                   [](const auto& a, const auto& b) { return OnSort(a.get(), b.get()) < 0; });
}

void PhaseEventManager::OnPrePhaseEvent(const OnPrePhaseEventResponse& response) {
  auto read = ReadOrRefuse(response.Data, "pre-phase events");
  // Moving the list out leaves the optional engaged, so the test on the next line still tells a
  // read list from a refused one. The list is stored before the event fires, so listeners find the
  // new one.
  PrePhaseEvents = read ? std::move(*read) : PhaseEventList{};
  if (read) Events.Fire(PhaseManagerEventType::PrePhaseEventReady);
}

std::vector<std::shared_ptr<MovePhaseEvent>> PhaseEventManager::GetMoveEvents() const {
  std::vector<std::shared_ptr<MovePhaseEvent>> moves;
  for (const auto& event : PhaseEvents) {
    auto move = std::dynamic_pointer_cast<MovePhaseEvent>(event);
    // The user's own moves are left out; use GetMoveEventsWithPushedBack where they matter.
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
    // Passing one of these two checks is what makes the static cast below valid, so a kind added
    // here must also be a UnitPhaseEvent.
    if (!std::dynamic_pointer_cast<Items::RangeAttackPhaseEvent>(event) &&
        !std::dynamic_pointer_cast<Items::WildSwingPhaseEvent>(event)) {
      continue;
    }
    auto shot = std::static_pointer_cast<UnitPhaseEvent>(event);
    if (shot->PlayerId != corePlay.PlayerId) shots.push_back(std::move(shot));
  }
  return shots;
}

// Battles are computed from the map, not read from PhaseEvents, so the answer can change between
// two calls as the game state changes.
std::vector<CoreGameLogic::CoreRules::BattleEntity> PhaseEventManager::GetMeleeEvents() const {
  CoreGameLogic::CoreRules::MeleeBattle::MeleeBattlesRules rules(*corePlay.GameState, nullptr);
  auto battles = rules.GetAllBattleOnMap();
  const auto& visible = corePlay.UserPlayer().VisibleTerritory;
  std::erase_if(battles, [&](const auto& battle) { return !visible.Contains(battle.Tile); });
  return battles;
}

// Emptiness follows the filters of the queries. A round with three moves, all by the user, counts
// as an empty move phase because GetMoveEvents returns none of them.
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
