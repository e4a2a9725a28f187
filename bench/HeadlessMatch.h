/*
 * Implements three service interfaces with the least behaviour a match can be driven with.
 * Main-queue work runs inside the call, while delayed or next-time work is dropped, and intents go
 * nowhere. Methods that take a completion callback still call it before they return, so a caller
 * must be ready for it to run inside its own call. No callback is stored and no thread is started.
 */
#pragma once
// What a headless CorePlay needs in a benchmark: a main-thread queue that runs at once, a
// scheduler that never fires, and a transport that takes everything and answers nothing.
#include <functional>
#include <memory>

#include "match_client/CorePlay.h"
#include "match_client/ICorePlayController.h"
#include "match_client/MatchServices.h"

namespace BenchSupport {

using namespace Torvane::CommonsEntity;
using namespace Torvane::MatchClient;

struct Queue final : IMainQueue {
  // The action finishes before this returns, and one that queues another runs it nested inside
  // itself, not after itself.
  void RunInMain(Action action) override { action(); }
  void RunNextTime(Action) override {}
};
struct Clock final : IScheduler {
  // Returns a fresh non-null handle although the callback is discarded; IsScheduled answers false
  // for it from the start.
  Handle ScheduleAfterSec(std::function<void()>, float) override { return std::make_shared<int>(0); }
  void Cancel(const Handle&) override {}
  bool IsScheduled(const Handle&) const override { return false; }
};
struct Quiet final : ICorePlayController {
  Events<NetworkCommunication::OnRoomChangePhaseResponse> a;
  Events<NetworkCommunication::OnResultPhaseResponse> b;
  Events<OnPrePhaseEventResponse> c;
  Events<OnGamePreparedResponse> d;
  Events<OnNotValidIntentResponse> e;
  void AttachTo(CorePlay&) override {}
  // The getters return references to the fields above, so this object must outlive their users. No
  // method here raises these events.
  Events<NetworkCommunication::OnRoomChangePhaseResponse>& GetPhaseChangeEvent() override { return a; }
  Events<NetworkCommunication::OnResultPhaseResponse>& GetResultRoundEvent() override { return b; }
  Events<OnPrePhaseEventResponse>& GetPrePhaseEventEvent() override { return c; }
  Events<OnGamePreparedResponse>& GetGamePreparedEvent() override { return d; }
  Events<OnNotValidIntentResponse>& GetNotValidIntentResponse() override { return e; }
  // An empty callback is allowed; calling an empty std::function would throw.
  void EndStep(Callback done) override { if (done) done(); }
  void CancelEndStep(Callback done) override { if (done) done(); }
  void FinishedViewActionPhase() override {}
  void FinishedViewActionPhase(std::int32_t, CoreGame::PhaseBattleEnum) override {}
  void SendIntent(const Intents::IntentContainer&) override {}
  void CancelIntent(const Common::Guid&) override {}
  void FinishedPrepareGame() override {}
  void OnQuitGame() override {}
  void OnStartGame() override {}
  // Reads the real clock, so values that depend on it differ between runs.
  Common::DateTime GetTimeNow() const override { return Common::DateTime::UtcNow(); }
  void Cheat(CheatKind, Callback done) override { if (done) done(); }
  void ContinueAfterWin(std::function<void(bool)> done) override { if (done) done(false); }
  bool AllowsDeveloperActions() const override { return false; }
  void ForceDebugFinish(bool) override {}
};

}  // namespace BenchSupport
