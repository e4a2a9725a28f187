/*
 * Plays the transport's side of a match under a test's control. What the client sends is appended
 * to one ordered log, and what the client hears comes from public event members that the getters
 * hand out by reference, so a listener added through the interface hears exactly what the test
 * fires. Completion callbacks run inside the call that receives them, so nothing here needs a
 * frame or a timer. The clock stands still until a test changes it.
 */
#pragma once
// A transport for the tests of single implementers: it records every call, fires its events
// only when the test does, and can answer FinishedPrepareGame with the prepared event at once
// (as a transport running the engine in the client may).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/serialize/BinarySerialization.h"
#include "match_client/ICorePlayController.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"

namespace MatchClientTests {

class ScriptedController : public Torvane::MatchClient::ICorePlayController {
 public:
  using PhaseBattleEnum = Torvane::CommonsEntity::CoreGame::PhaseBattleEnum;
  // Names in call order. Both forms of FinishedViewActionPhase write the same name, so Count adds
  // them together; Cheat, ContinueAfterWin and ForceDebugFinish leave no entry.
  std::vector<std::string> Calls;
  // The intents handed over and the ids of those taken back, in order.
  std::vector<std::shared_ptr<Torvane::CommonsEntity::Intents::IIntent>> Sent;
  std::vector<::Common::Guid> Cancelled;
  // The state the prepared event carries (a copy on every Get).
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::GameState> Prepared;
  // When true, the prepared event reaches its listeners before FinishedPrepareGame returns, so the
  // caller is re-entered in the middle of its own call.
  bool PrepareAnswersAtOnce = false;
  // The start is logged before it throws, so a failed start still counts as one OnStartGame.
  bool FailStart = false;
  ::Common::DateTime Now = ::Common::DateTime(2026, 1, 1, 0, 0, 0, 0, ::Common::DateTimeKind::Utc);

  void AttachTo(Torvane::MatchClient::CorePlay&) override {}
  Events<Torvane::CommonsEntity::NetworkCommunication::OnRoomChangePhaseResponse>& GetPhaseChangeEvent() override {
    return PhaseChange;
  }
  Events<Torvane::CommonsEntity::NetworkCommunication::OnResultPhaseResponse>& GetResultRoundEvent() override {
    return Results;
  }
  Events<Torvane::MatchClient::OnPrePhaseEventResponse>& GetPrePhaseEventEvent() override { return PrePhase; }
  Events<Torvane::MatchClient::OnGamePreparedResponse>& GetGamePreparedEvent() override { return GamePrepared; }
  Events<Torvane::MatchClient::OnNotValidIntentResponse>& GetNotValidIntentResponse() override { return NotValid; }
  void EndStep(Callback done) override {
    Calls.emplace_back("EndStep");
    if (done) done();
  }
  void CancelEndStep(Callback done) override {
    Calls.emplace_back("CancelEndStep");
    if (done) done();
  }
  void FinishedViewActionPhase() override { Calls.emplace_back("FinishedViewActionPhase"); }
  // The turn and phase are dropped; a test can see that the call came, not what it reported.
  void FinishedViewActionPhase(std::int32_t, PhaseBattleEnum) override { Calls.emplace_back("FinishedViewActionPhase"); }
  void SendIntent(const Torvane::CommonsEntity::Intents::IntentContainer& intent) override {
    Calls.emplace_back("SendIntent");
    // Keeps the pointer out of the container rather than cloning the intent, so a later change to
    // that object shows here too.
    Sent.push_back(intent.Intent);
  }
  void CancelIntent(const ::Common::Guid& id) override {
    Calls.emplace_back("CancelIntent");
    Cancelled.push_back(id);
  }
  void FinishedPrepareGame() override {
    Calls.emplace_back("FinishedPrepareGame");
    // Runs after the log entry, so a listener of the prepared event already finds the call in
    // Calls.
    if (PrepareAnswersAtOnce) FirePrepared();
  }
  void OnQuitGame() override { Calls.emplace_back("OnQuitGame"); }
  void OnStartGame() override {
    Calls.emplace_back("OnStartGame");
    if (FailStart) throw std::runtime_error("transport down");
  }
  ::Common::DateTime GetTimeNow() const override { return Now; }
  void Cheat(Torvane::MatchClient::CheatKind, Callback done) override {
    if (done) done();
  }
  void ContinueAfterWin(std::function<void(bool)> done) override {
    if (done) done(false);
  }
  bool AllowsDeveloperActions() const override { return false; }
  void ForceDebugFinish(bool) override { throw std::logic_error("debug finish is a developer action"); }

  void FirePrepared() {
    Torvane::MatchClient::OnGamePreparedResponse prepared;
    // The getter holds its own pointer: assigning another state to Prepared later does not alter
    // an event already fired, while each State() call still yields a fresh copy that the client
    // can change freely.
    auto state = Prepared;
    prepared.State = [state] { return Torvane::Utils::Serializable::BinarySerialization::GetCopy(state); };
    GamePrepared.Fire(prepared);
  }
  void FirePhase(PhaseBattleEnum phase, std::int32_t turn) {
    // Only the phase is filled in; the other fields keep their defaults, and the turn travels
    // beside the entity in the response.
    auto data = std::make_shared<Torvane::CommonsEntity::CoreGame::PhaseDataEntity>();
    data->Phase = phase;
    PhaseChange.Fire({data, turn});
  }
  int Count(const std::string& call) const {
    int n = 0;
    for (const auto& c : Calls) n += c == call ? 1 : 0;
    return n;
  }

  Events<Torvane::CommonsEntity::NetworkCommunication::OnRoomChangePhaseResponse> PhaseChange;
  Events<Torvane::CommonsEntity::NetworkCommunication::OnResultPhaseResponse> Results;
  Events<Torvane::MatchClient::OnPrePhaseEventResponse> PrePhase;
  Events<Torvane::MatchClient::OnGamePreparedResponse> GamePrepared;
  Events<Torvane::MatchClient::OnNotValidIntentResponse> NotValid;
};

}  // namespace MatchClientTests
