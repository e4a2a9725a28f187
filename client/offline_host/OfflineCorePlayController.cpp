#include "offline_host/OfflineCorePlayController.h"

#include <stdexcept>

#include "ai/CalculateAI.h"
#include "battle_log/BattleLogLayout.h"
#include "battle_log/BattleLogWriter.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "match_client/CorePlay.h"
#include "match_client/PhaseSequencer.h"
#include "model/intents/IIntent.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/game/TurnInfoEntity.h"
#include "offline_host/SingleGameLoggerAdapter.h"
#include "offline_host/SingleGameStoreAdapter.h"
#include "offline_host/SingleGameStoreConverters.h"
#include "offline_host/StoredRandom.h"
#include "turn_engine/controller/CoreGameController.h"

namespace Torvane::OfflineHost {

namespace Net = CommonsEntity::NetworkCommunication;
using CommonsEntity::CoreGame::PhaseDataEntity;
using MatchClient::CorePlayStateExtension;
using Utils::Serializable::BinarySerialization;

namespace {
// Records draw an id when they are made (a unit its IdClassObj), also as parts of a copy whose
// values then replace them. A copy taken inside the engine's computation would move the match's
// id stream, so a resumed match (which takes one more, at its start) would make other ids than
// the uninterrupted one: the save point's copy draws from a source of its own. The copy keeps
// the tables' freed slots, so that units and cities made after a resume take the slots they
// take in the uninterrupted match, and every walk of them keeps its order.
class CopyIds final : public Common::Guid::IdSource {
 public:
  std::uint64_t Next64() noexcept override { return state_ += 0x9E3779B97F4A7C15ull; }

 private:
  std::uint64_t state_ = 0;
};

std::shared_ptr<CommonsEntity::CoreGame::ServerGameState> CopyOutsideTheMatch(
    const std::shared_ptr<CommonsEntity::CoreGame::ServerGameState>& state) {
  CopyIds ids;
  Common::Guid::DrawScope scope(ids);
  return BinarySerialization::GetCopyKeepingSlots(state);
}
}  // namespace

// What queued work keeps alive: the engine on its state, and the channels the client listens to.
struct OfflineCorePlayController::Shared {
  std::shared_ptr<ServerGameState> state;
  std::unique_ptr<Engine> engine;
  std::shared_ptr<CoreGameLogic::CoreRules::ICalculateAI> ai;
  MatchClient::IMainQueue* main = nullptr;
  SingleGameStoreAdapter* store = nullptr;
  SingleGameLoggerAdapter* logger = nullptr;
  Events<Net::OnRoomChangePhaseResponse> phaseChange;
  Events<Net::OnResultPhaseResponse> resultRound;
  Events<MatchClient::OnPrePhaseEventResponse> prePhase;
  Events<MatchClient::OnGamePreparedResponse> gamePrepared;
  Events<MatchClient::OnNotValidIntentResponse> notValid;
  // The client's match, read and written on the main thread only; cleared when the transport goes.
  MatchClient::CorePlay* corePlay = nullptr;
  Common::DataKeepers::ListenerKey errorListener{};
  Common::DataKeepers::ListenerKey logListener{};
  bool listening = false;
  // The match's battle log; written from the Loader executor, where the engine runs.
  std::unique_ptr<GameLogServerApi::BattleLogWriter> battleLog;
  bool battleLogStart = false;  // the start state is still to be written
};

OfflineCorePlayController::OfflineCorePlayController(std::shared_ptr<ServerGameState> state, OfflineServices services,
                                                     Options options)
    : services_(services),
      shared_(std::make_shared<Shared>()),
      tickSeconds_(options.TickSeconds),
      developerActions_(options.DeveloperActions) {
  if (!state || !services_.Main || !services_.Scheduler || !services_.Loader || !services_.Store || !services_.Logger) {
    throw std::invalid_argument("an offline match needs its state, the main queue, the scheduler, the Loader executor, "
                                "the save store and the logger");
  }
  Shared& s = *shared_;
  s.state = std::move(state);
  s.main = services_.Main;
  s.store = services_.Store;
  s.logger = services_.Logger;

  CoreGameLogic::CoreRules::CoreGameController::CoreGameControllerOptions engine;
  engine.Clock = std::move(options.Clock);
  s.ai = options.AI ? std::move(options.AI) : std::make_shared<CoreGameLogic::AILogic::CalculateAI>();
  engine.AI = s.ai;
  std::optional<Core::RandomExtension::Position> resumeAt;
  const auto& resumed = options.ResumedFrom;
  if (resumed && resumed->RandomPosition) {
    resumeAt = PositionOf(*resumed->RandomPosition);
    engine.Seed = resumed->RandomPosition->Seed;
  }
  s.engine = std::make_unique<Engine>(s.state, std::move(engine));
  if (resumeAt) s.engine->Random().Restore(*resumeAt);
  if (resumed) s.ai->RestoreMemory(*s.state, resumed->BotsMemory);
  s.logger->CreateController(*s.state);
  if (!options.BattleLogFolder.empty()) {
    s.battleLog = std::make_unique<GameLogServerApi::BattleLogWriter>(options.BattleLogFolder / s.state->IdBattle.ToString());
    s.battleLog->Attach(*s.engine);
    // A resumed match's log goes on in the folder its first start wrote.
    s.battleLogStart = !resumed;
  }

  // The engine fires on the Loader thread; each listener hands a copy to the main thread. The
  // weak reference lets a listener find the block without keeping it alive from inside itself.
  std::weak_ptr<Shared> weak = shared_;
  Engine& e = *s.engine;
  e.OnRoomChangePhaseEvent.AddListener([weak](const Net::OnRoomChangePhaseResponse& change) {
    auto s = weak.lock();
    if (!s) return;
    Net::OnRoomChangePhaseResponse copy(std::make_shared<PhaseDataEntity>(*change.PhaseData), change.StepNumber);
    s->main->RunInMain([s, copy] { s->phaseChange.Fire(copy); });
  });
  // The local player's reward seed reaches its own copy of the state before the planning is
  // announced, so the previews of ruin and inspiration rewards draw as the engine will; the bots'
  // seeds never leave the engine.
  e.OnPlayerRewardSeedEvent.AddListener(
      [weak](const CommonsEntity::CoreGame::PlayerId& player, const Net::OnRewardSeedResponse& seed) {
        auto s = weak.lock();
        if (!s) return;
        s->main->RunInMain([s, player, seed] {
          MatchClient::CorePlay* play = s->corePlay;
          if (!play || player != play->PlayerId || !play->GameState) return;
          const auto& players = play->GameState->Players;
          if (!players.ContainsKey(player)) return;
          if (auto& round = players.At(player)->RoundData) round->SeedReward = seed.SeedReward;
        });
      });
  // The local player gets what it may receive of each result, as a room's player does (a test
  // room's filter passes everything), through the engine's per-player results; only the human
  // seats' results are filtered and packed.
  e.ResultReceivers = [](const CommonsEntity::CoreGame::Player& player) {
    return player.TypePlayer == CommonsEntity::CoreGame::TypePlayerEnum::User;
  };
  e.OnPlayerResultPhaseEvent.AddListener(
      [weak](const CommonsEntity::CoreGame::PlayerId& player, const Net::OnResultPhaseResponse& result) {
        auto s = weak.lock();
        if (!s) return;
        s->main->RunInMain([s, player, result] {
          if (s->corePlay != nullptr && s->corePlay->PlayerId == player) s->resultRound.Fire(result);
        });
      });
  // The log notes each result from the records: no whole result is packed for it.
  e.OnResultPhaseData.AddListener([weak](const Net::ResultPhaseData&) {
    if (auto s = weak.lock()) s->logger->ResultPhaseEvent(s->state->TurnInfo->TurnNumber, s->state->PhaseData->Phase);
  });
  e.OnNotValidIntent.AddListener([weak](const CommonsEntity::NotValidIntentEventArgs& args) {
    auto s = weak.lock();
    if (!s) return;
    MatchClient::OnNotValidIntentResponse response;
    response.IdIntent = args.IntentId;
    response.TypeIntent = static_cast<std::int32_t>(args.Type);
    response.Data = args.Data;
    response.PlayerId = args.PlayerId.ToString();
    s->main->RunInMain([s, response] { s->notValid.Fire(response); });
  });
  // The save point: a copy of the state at the start of planning, with the stream's position and
  // the bots' memory at that moment, goes to the store on the main thread (the store decides
  // whether to keep it).
  e.OnRoomChangePhaseEvent.AddListener([weak](const Net::OnRoomChangePhaseResponse& change) {
    auto s = weak.lock();
    if (!s) return;
    s->logger->RoomChangePhaseEvent(change.StepNumber, *change.PhaseData);
    const auto phase = change.PhaseData->Phase;
    if (phase == PhaseBattleEnum::MoveAndSync || phase == PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep) {
      s->logger->SetGameStates(change.StepNumber, phase, nullptr, *s->state);
    }
    if (phase != PhaseBattleEnum::Planning) return;
    auto record = std::make_shared<SingleStoredGameState>();
    record->State = CopyOutsideTheMatch(s->state);
    record->RandomPosition = StoreRandom(s->engine->Seed(), s->engine->Random());
    record->BotsMemory = s->ai->SaveMemory();
    // The texts of the file are packed here too, when the store will keep the match, so that
    // the main thread's save only copies them.
    std::shared_ptr<const PackedStoredGame> packed;
    const auto& info = *record->State->GameInfo;
    using CommonsEntity::CoreGame::Enums::GameTypeEnum;
    if ((info.TypeGame == GameTypeEnum::Singleplayer && SingleGameStoreAdapter::IsSaveConquestGameState(*record->State)) ||
        (info.TypeGame == GameTypeEnum::Journey && SingleGameStoreAdapter::IsSaveJourneyGameState(*record->State))) {
      packed = PackedStoredGame::Pack(record);
    }
    s->main->RunInMain([s, record = std::move(record), packed = std::move(packed)]() mutable {
      s->store->SaveRecord(std::move(record), std::move(packed));
    });
  });
  e.OnNotValidIntent.AddListener([weak](const CommonsEntity::NotValidIntentEventArgs& args) {
    if (auto s = weak.lock()) s->logger->NotValidIntent(s->state->TurnInfo->TurnNumber, args);
  });
}

void OfflineCorePlayController::AddDesyncData(std::int32_t turn, const CommonsEntity::CoreGame::Player& before,
                                              const CommonsEntity::CoreGame::Player& server,
                                              const std::vector<std::string>& lines) {
  shared_->logger->AddDesyncData(turn, before, server, lines);
}

OfflineCorePlayController::~OfflineCorePlayController() {
  shared_->corePlay = nullptr;
  if (tickTask_) services_.Scheduler->Cancel(tickTask_);
}

void OfflineCorePlayController::AttachTo(MatchClient::CorePlay& corePlay) {
  corePlay_ = &corePlay;
  shared_->corePlay = &corePlay;
}

void OfflineCorePlayController::OnLoader(std::function<void(Shared&)> work) {
  services_.Loader->Run([shared = shared_, work = std::move(work)] { work(*shared); });
}

Common::DataKeepers::Events<Net::OnRoomChangePhaseResponse>& OfflineCorePlayController::GetPhaseChangeEvent() {
  return shared_->phaseChange;
}
Common::DataKeepers::Events<Net::OnResultPhaseResponse>& OfflineCorePlayController::GetResultRoundEvent() {
  return shared_->resultRound;
}
Common::DataKeepers::Events<MatchClient::OnPrePhaseEventResponse>& OfflineCorePlayController::GetPrePhaseEventEvent() {
  return shared_->prePhase;
}
Common::DataKeepers::Events<MatchClient::OnGamePreparedResponse>& OfflineCorePlayController::GetGamePreparedEvent() {
  return shared_->gamePrepared;
}
Common::DataKeepers::Events<MatchClient::OnNotValidIntentResponse>& OfflineCorePlayController::GetNotValidIntentResponse() {
  return shared_->notValid;
}

OfflineCorePlayController::Engine& OfflineCorePlayController::coreGameController() { return *shared_->engine; }

void OfflineCorePlayController::EndStep(Callback done) {
  const std::int32_t turn = corePlay_->GameState->TurnInfo->TurnNumber;
  const PhaseBattleEnum phase = CorePlayStateExtension::ToPhaseBattleEnum(corePlay_->State.Get());
  const auto player = corePlay_->PlayerId;
  OnLoader([player, turn, phase, done = std::move(done)](Shared& s) {
    s.engine->ForceFinishPhase(player, turn, phase);
    s.logger->EndStep(turn);
    if (done) done();
  });
}

void OfflineCorePlayController::CancelEndStep(Callback done) {
  if (done) done();
}

void OfflineCorePlayController::FinishedViewActionPhase() {
  FinishedViewActionPhase(corePlay_->GameState->TurnInfo->TurnNumber,
                          CorePlayStateExtension::ToPhaseBattleEnum(corePlay_->State.Get()));
}

void OfflineCorePlayController::FinishedViewActionPhase(std::int32_t turn, PhaseBattleEnum phase) {
  const auto player = corePlay_->PlayerId;
  OnLoader([player, turn, phase](Shared& s) {
    s.engine->ForceFinishPhase(player, turn, phase);
    s.logger->FinishedViewActionPhase();
  });
}

void OfflineCorePlayController::SendIntent(const CommonsEntity::Intents::IntentContainer& intent) {
  if (!intent.Intent) return;
  auto copy = BinarySerialization::GetCopy(intent.Intent);
  const auto player = corePlay_->PlayerId;
  OnLoader([player, copy = std::move(copy)](Shared& s) {
    s.engine->AddIntent(player, copy);
    s.logger->AddIntent(s.state->TurnInfo->TurnNumber, copy);
  });
}

void OfflineCorePlayController::CancelIntent(const Common::Guid& intentId) {
  const auto player = corePlay_->PlayerId;
  OnLoader([player, intentId](Shared& s) {
    const bool cancelled = s.engine->CancelIntent(player, intentId);
    s.logger->CancelIntent(s.state->TurnInfo->TurnNumber, intentId);
    if (cancelled && s.battleLog) s.battleLog->CancelIntent(s.state->TurnInfo->TurnNumber, s.engine->Phase.Get(), player, intentId);
  });
}

void OfflineCorePlayController::FinishedPrepareGame() {
  // What the client holds of the match, packed as a server would send it.
  const std::string packed = BinarySerialization::Serialization(corePlay_->GameState, true);
  MatchClient::OnGamePreparedResponse prepared;
  prepared.State = [packed] {
    return BinarySerialization::Deserialization<CommonsEntity::CoreGame::GameState>(packed, true);
  };
  shared_->gamePrepared.Fire(prepared);
  if (engineStarted_) return;
  engineStarted_ = true;
  const CommonsEntity::CoreGame::GameState* client = corePlay_->GameState.get();
  services_.Logger->FinishedPrepareGame(client);
  OnLoader([](Shared& s) {
    s.engine->StartGame();
    if (s.battleLog && s.battleLogStart) s.battleLog->WriteStartState(GameLogServerApi::Layout::StartGameState, *s.state);
    s.battleLogStart = false;
  });
}

void OfflineCorePlayController::OnStartGame() {
  if (corePlay_) corePlay_->PlayerStatuses.Clear();
  ticking_ = true;
  ScheduleTick();
  OnLoader([](Shared& s) {
    if (s.listening) return;
    s.listening = true;
    SingleGameLoggerAdapter* logger = s.logger;
    s.errorListener = s.engine->OnError.AddListener([logger](const std::exception& e) { logger->OnError(e); });
    s.logListener = s.engine->OnLog.AddListener([logger](const CommonsEntity::CoreGame::PhaseLog& log) { logger->OnLog(log); });
  });
}

void OfflineCorePlayController::ScheduleTick() {
  // Re-armed from the time of each run: runs are at least one period of game time apart and
  // stop while the game clock stands.
  tickTask_ = services_.Scheduler->ScheduleAfterSec(
      [this] {
        if (!ticking_) return;
        if (engineStarted_) {
          ++ticksQueued_;
          OnLoader([](Shared& s) { s.engine->OnTick(); });
        }
        ScheduleTick();
      },
      tickSeconds_);
}

bool OfflineCorePlayController::TickScheduled() const { return tickTask_ && services_.Scheduler->IsScheduled(tickTask_); }

void OfflineCorePlayController::OnQuitGame() {
  ticking_ = false;
  if (tickTask_ && services_.Scheduler->IsScheduled(tickTask_)) services_.Scheduler->Cancel(tickTask_);
  services_.Logger->QuitGame();
  OnLoader([](Shared& s) {
    if (!s.listening) return;
    s.listening = false;
    s.engine->OnError.RemoveListener(s.errorListener);
    s.engine->OnLog.RemoveListener(s.logListener);
  });
}

Common::DateTime OfflineCorePlayController::GetTimeNow() const { return shared_->engine->Clock().UtcNow(); }

void OfflineCorePlayController::Cheat(MatchClient::CheatKind, Callback done) {
  if (done) done();
}

void OfflineCorePlayController::ContinueAfterWin(std::function<void(bool)> done) {
  services_.Logger->ContinueAfterWin();
  const auto player = corePlay_->PlayerId;
  OnLoader([player, done = std::move(done)](Shared& s) {
    const bool allowed = s.engine->ContinueGameAfterWin(player);
    if (done) s.main->RunInMain([done, allowed] { done(allowed); });
  });
}

bool OfflineCorePlayController::AllowsDeveloperActions() const {
  return developerActions_ || shared_->state->GameInfo->IsTestRoom;
}

void OfflineCorePlayController::ForceDebugFinish(bool win) {
  if (!AllowsDeveloperActions()) throw std::logic_error("debug finish is a developer action");
  OnLoader([win](Shared& s) { s.engine->ForceDebugFinish(win); });
}

void OfflineCorePlayController::CopyState(std::function<void(std::shared_ptr<ServerGameState>)> done) {
  OnLoader([done = std::move(done)](Shared& s) {
    auto copy = BinarySerialization::GetCopy(s.state);
    s.main->RunInMain([done, copy] { done(copy); });
  });
}

}  // namespace Torvane::OfflineHost
