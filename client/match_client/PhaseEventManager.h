#pragma once
// The store of what the authoritative side reports about resolved phases: the latest round
// result (its seen-tiles events first) and the latest pre-phase list, and the playback's
// questions about them. Nothing here changes the client's copy; the dispatcher (ActionHandler)
// and the playback apply the lists. Main thread only.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_keepers/Events.h"
#include "data_keepers/Guid.h"
#include "match_client/CorePlay.h"
#include "match_client/IPhaseEventLog.h"
#include "model/phase_events/BasePhaseEvent.h"

namespace Torvane::CommonsEntity::NetworkCommunication {
class NetworkResultPhaseData;
class OnResultPhaseResponse;
}  // namespace Torvane::CommonsEntity::NetworkCommunication
namespace Torvane::CommonsEntity::PhaseEvents {
class UnitPhaseEvent;
namespace Items {
class MovePhaseEvent;
}
}  // namespace Torvane::CommonsEntity::PhaseEvents
namespace Torvane::CoreGameLogic::CoreRules {
class BattleEntity;
}

namespace Torvane::MatchClient {

class OnPrePhaseEventResponse;

// A record the reader made that is no phase-event kind of the model.
class UnknownPhaseEventKind : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A packed list of phase events read back from the other side. The reader makes only records
// the declared types allow and keeps to its bounds of size, depth and count. The kinds it
// accepts follow from the record registry: every concrete record the model registers below
// BasePhaseEvent, so a new kind needs nothing here. Null entries are skipped (there is nothing
// to play back); any other record fails the whole list.
struct PhaseEventReader {
  // UnknownPhaseEventKind for a record of another kind; std::runtime_error (the codec's
  // SerializationError) for a text that does not read or names a type that is not registered.
  static PhaseEventList Read(const CommonsEntity::NetworkCommunication::NetworkResultPhaseData& data);
  static bool IsKnownKind(const CommonsEntity::PhaseEvents::BasePhaseEvent& event);
};

enum class PhaseManagerEventType : std::int32_t { PrePhaseEventReady = 0 };

class PhaseEventManager final : public ListeningImplementer {
 public:
  using MovePhaseEvent = CommonsEntity::PhaseEvents::Items::MovePhaseEvent;
  using UnitPhaseEvent = CommonsEntity::PhaseEvents::UnitPhaseEvent;
  using ListeningImplementer::ListeningImplementer;

  Common::DataKeepers::Events<PhaseManagerEventType> Events;
  // The latest pre-phase list as received; the latest round result, seen-tiles events first.
  PhaseEventList PrePhaseEvents;
  PhaseEventList PhaseEvents;
  // Round results and pre-phase lists refused since the process started: each showed the
  // local error popup and left an empty list behind.
  int RefusedLists() const { return refused_; }

  void OnStartGame() override;

  void OnRoundResult(const CommonsEntity::NetworkCommunication::OnResultPhaseResponse& response);
  void OnPrePhaseEvent(const OnPrePhaseEventResponse& response);

  // Other players' moves and teleports, in list order.
  std::vector<std::shared_ptr<MovePhaseEvent>> GetMoveEvents() const;
  std::vector<std::shared_ptr<MovePhaseEvent>> GetMoveEventsForUnit(const Common::Guid& unitId) const;
  // Every pushed-back move, the user's included.
  std::vector<std::shared_ptr<MovePhaseEvent>> GetMoveEventsWithPushedBack() const;
  // Other players' range attacks and wild swings.
  std::vector<std::shared_ptr<UnitPhaseEvent>> GetRangeEvents() const;
  // The melee battles on the client's map now, on tiles the user sees.
  std::vector<CoreGameLogic::CoreRules::BattleEntity> GetMeleeEvents() const;
  // Whether the move, range or melee state has nothing to show; false for every other state.
  bool IsEmptyPhase(CorePlayState state) const;
  // Seen-tiles events rank first: -1, +1 or 0.
  static int OnSort(const CommonsEntity::PhaseEvents::BasePhaseEvent* event1,
                    const CommonsEntity::PhaseEvents::BasePhaseEvent* event2);

 private:
  // The list read, or nothing after the refusal was reported.
  std::optional<PhaseEventList> ReadOrRefuse(
      const CommonsEntity::NetworkCommunication::NetworkResultPhaseData& data, const char* what);

  int refused_ = 0;
};

}  // namespace Torvane::MatchClient
