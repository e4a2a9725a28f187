#pragma once
// The client side of a turn's phases. PhaseController receives the authoritative side's phase
// changes, queues them without duplicates so that a phase is begun only after the previous one
// has been shown, prepares each phase on the client copy and sends the user's end of a phase.
// AnimationController turns the requested client state (PhaseState) into rails-bar animations,
// one at a time, and sets CorePlay::State when the right one ends (at once when the phase has
// nothing to show).
#include <deque>
#include <functional>
#include <memory>

#include "data_keepers/BoolHolder.h"
#include "data_keepers/Events.h"
#include "data_keepers/Holder.h"
#include "match_client/CorePlay.h"
#include "model/state/game/PhaseDataEntity.h"

namespace Torvane::MatchClient {

struct CorePlayStateExtension {
  // The user may give orders.
  static bool AllowMove(CorePlayState state);
  // The phase button works.
  static bool AllowEndPhase(CorePlayState state);
  static CommonsEntity::CoreGame::PhaseBattleEnum ToPhaseBattleEnum(CorePlayState state);
  // std::out_of_range naming "corePlayState" for a value outside the four phases.
  static CorePlayState ToCorePlayState(CommonsEntity::CoreGame::PhaseBattleEnum phase);
};

class PhaseController final : public ListeningImplementer {
 public:
  using Callback = std::function<void()>;
  using ListeningImplementer::ListeningImplementer;

  // The user has ended the current planning or gap phase.
  Common::DataKeepers::BoolHolder FinishedTurn;
  // The last phase data received from the authoritative side.
  CommonsEntity::CoreGame::PhaseDataEntity ServerPhaseEntity;

  void OnStartGame() override;
  void OnQuitGame() override;

  // The user ends the current planning or gap phase; `done` (may be empty) runs on the main
  // thread once the transport has handled it.
  void FinishStep(Callback done = nullptr);
  void CancelFinishStep(Callback done);
  // A phase change of the authoritative side; `reset` first empties the queue (a rejoin).
  void UpdatePhase(const CommonsEntity::CoreGame::PhaseDataEntity& phase, std::int32_t stepNumber, bool reset);
  // Applies the last phase data again with the current turn number.
  void ForceSwitchToCorrectPhase();
  // The range, melee and upkeep playback of the turn's last phase is done: that phase leaves the
  // queue, and a planning the server began meanwhile (its timer does not wait for the client)
  // runs now rather than in the middle of the playback.
  void FinishedUpkeepPlayback();
  bool IsServerOnFinishPhase() const;
  // Phases received and not yet finished on the client, head first.
  const std::deque<CommonsEntity::CoreGame::PhaseBattleEnum>& Queue() const { return queuePhase_; }

 private:
  void CheckAndNextRunPhase(CommonsEntity::CoreGame::PhaseBattleEnum phase);
  void RunPhase(CommonsEntity::CoreGame::PhaseBattleEnum phase);
  void EndPhase();
  void EndAllQueuePhase();
  void SetCityIndicators(bool show);

  std::deque<CommonsEntity::CoreGame::PhaseBattleEnum> queuePhase_;
  // While a map rebuild drains the queue, phases that end themselves must not take the next one
  // out as well: the drain runs each of them exactly once, in order.
  bool draining_ = false;
};

class AnimationController final : public ListeningImplementer {
 public:
  using ListeningImplementer::ListeningImplementer;

  Common::DataKeepers::Events<AnimationsRailsStateEventType> AnimationRailsBarPhaseStartEvent;
  Common::DataKeepers::Events<AnimationsRailsStateEventType> AnimationRailsBarPhaseEndEvent;
  Common::DataKeepers::Holder<AnimationsRailsStateEventType> AnimationRailsBarPhaseState{AnimationsRailsStateEventType::None};
  Common::DataKeepers::Events<AnimationsEventType, std::any> AnimationEvent;
  Common::DataKeepers::Events<AnimationIncomeEventType, std::any> AnimationIncomeEvent;
  Common::DataKeepers::Events<AnimationsEventType> AnimationStartEvent;
  Common::DataKeepers::Events<AnimationsEventType> AnimationEndEvent;
  Common::DataKeepers::Holder<AnimationsEventType> AnimationState{AnimationsEventType::None};
  // The client state requested by the sequencer and the playback.
  Common::DataKeepers::Holder<CorePlayState> PhaseState{CorePlayState::Initialize};

  // Whether the stored round results hold no events to show for a state (move, range or
  // melee). The store of the round results answers it; until one is wired every phase counts
  // as having something to show, so its animation always plays.
  std::function<bool(CorePlayState)> IsEmptyPhase;

  void OnStartGame() override;
  void OnQuitGame() override;
  const std::deque<AnimationsRailsStateEventType>& Queue() const { return queueActions_; }

 private:
  void AddAndRunAnimationIfNeed(AnimationsRailsStateEventType type);
  void RunAnimation(AnimationsRailsStateEventType type);
  void EndAnimation(AnimationsRailsStateEventType ended);
  void OnPhaseStateChange(CorePlayState state);
  bool Empty(CorePlayState state) const { return IsEmptyPhase && IsEmptyPhase(state); }

  std::deque<AnimationsRailsStateEventType> queueActions_;
};

}  // namespace Torvane::MatchClient
