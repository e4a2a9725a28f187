#pragma once
// A stand-in for the action phases' playback while it is still to come: on the next frame the
// action phase the match has just entered is ended as a finished playback would end it (the
// move phase reports its drawing done, the range and melee phases pass on, the upkeep ends or
// catches up with the authority); other states are left alone.
#include "match_client/CorePlay.h"
#include "match_client/PhaseSequencer.h"

namespace Torvane::MatchClient {

inline void EndActionPhaseAtOnce(CorePlay& play, CorePlayState state) {
  switch (state) {
    case CorePlayState::MovePhase:
      play.RunNextFrame([&play] {
        play.FinishedDrawUIState.Fire(CommonsEntity::CoreGame::PhaseBattleEnum::MoveAndSync);
        play.CoreController->FinishedViewActionPhase();
      });
      break;
    case CorePlayState::RangePhase:
      play.RunNextFrame([&play] { play.AnimationController->PhaseState.Set(CorePlayState::MeleePhase); });
      break;
    case CorePlayState::MeleePhase:
      play.RunNextFrame([&play] { play.AnimationController->PhaseState.Set(CorePlayState::Upkeep); });
      break;
    case CorePlayState::Upkeep:
      play.RunNextFrame([&play] {
        if (play.PhaseController->IsServerOnFinishPhase()) {
          play.CoreController->FinishedViewActionPhase();
        } else {
          play.PhaseController->ForceSwitchToCorrectPhase();
        }
      });
      break;
    default:
      break;
  }
}

}  // namespace Torvane::MatchClient
