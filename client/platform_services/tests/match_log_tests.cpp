// The client's match log, uploaded to the real meta server and read back there through the
// developer tools' --print-match-logs: what goes up for which game type and call, and what whole
// matches upload as the match's battle log: a PvP match of two clients on the real room server,
// and a single-player match on the in-process engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <sstream>

#include "MatchFakes.h"
#include "MatchStates.h"
#include "RoomHarness.h"
#include "SceneAnswers.h"
#include "ServiceTestSupport.h"
#include "StandIns.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "match_client/InProcessCorePlayController.h"
#include "match_client/NetworkCorePlayController.h"
#include "model/intents/items/MoveIntent.h"
#include "model/phase_events/PhaseEventContainer.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "platform_services/ClientGameStateLoggerApi.h"

namespace Torvane::ServiceTests {
namespace {

namespace fs = std::filesystem;
using Api::ClientGameStateLoggerApi;
using CommonsEntity::CoreGame::GameState;
using CommonsEntity::CoreGame::PhaseBattleEnum;
using CommonsEntity::CoreGame::PlayerId;
using CommonsEntity::CoreGame::Enums::GameTypeEnum;
using CommonsEntity::Intents::IntentContainer;
using MatchClient::CorePlayState;
using Utils::Serializable::BinarySerialization;

std::shared_ptr<GameState> State(GameTypeEnum type, std::int32_t turn) {
  auto state = std::make_shared<GameState>();
  state->GameInfo = std::make_shared<CommonsEntity::CoreGame::GameInfoEntity>();
  state->GameInfo->TypeGame = type;
  state->TurnInfo = std::make_shared<CommonsEntity::CoreGame::TurnInfoEntity>();
  state->TurnInfo->TurnNumber = turn;
  return state;
}

// One stored entry of a player's match log, as the developer tools print it.
struct Entry {
  int Turn = 0, Phase = 0, Kind = 0;
  std::string Data;
  std::string Head() const { return std::to_string(Turn) + " " + std::to_string(Phase) + " " + std::to_string(Kind); }
};
std::vector<Entry> MatchLogs(const MetaTests::ServerProcess& server, const std::string& player) {
  std::istringstream lines(CommandOutput(server, "--print-match-logs " + player));
  std::vector<Entry> entries;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    Entry e;
    fields >> e.Turn >> e.Phase >> e.Kind >> e.Data;
    entries.push_back(e);
  }
  return entries;
}
enum Kind { kState = 1, kPhaseEvents = 2, kIntent = 3, kErrorSendIntent = 4, kOkSendIntent = 5 };

// A meta server, one player's client on it and the match log uploading for that player; the
// server's data folder goes with it.
struct UploadingPlayer {
  struct Folder {
    fs::path path;
    ~Folder() { fs::remove_all(path); }
  } folder;
  MetaTests::ServerProcess server{folder.path / "data"};
  MetaTests::TestClient client{server.Url()};
  std::vector<std::string> warnings;
  ClientGameStateLoggerApi logger{&client.api, [this](const std::string& line) { warnings.push_back(line); }};
  explicit UploadingPlayer(const std::string& name) : folder{MetaTests::TempFolder(name)} {}
  std::vector<Entry> Logs() const { return MatchLogs(server, client.host.userId.ToString()); }
};

// The uploads queue behind one another on the network thread: once a later call is answered,
// all of them are.
void AwaitUploads(MetaTests::TestClient& client) {
  auto sync = client.Call<Api::Wire::GetServerTimerResponse>("GetServerTimer", std::make_shared<Api::Wire::GetServerTimerRequest>());
  ASSERT_TRUE(sync.reply);
  client.threads.PumpUntil([] { return false; }, std::chrono::milliseconds(200));
}

TEST(ClientMatchLog, OnlyAMultiplayerStateGoesUpAndARefusedIntentNothing) {
  UploadingPlayer p("client-match-log");
  ASSERT_TRUE(p.client.SignIn());
  const PlayerId player("5A3F");
  const Common::Guid battle = Common::Guid::NewGuid();
  const auto phase = static_cast<PhaseBattleEnum>(2);
  p.logger.LogState(State(GameTypeEnum::Singleplayer, 3), phase, player);
  p.logger.LogState(State(GameTypeEnum::Multiplayer, 4), phase, player);
  p.logger.LogPhaseEvent({}, battle, 5, phase, player);
  p.logger.LogSendIntent(IntentContainer(), player, battle, 6, phase);
  p.logger.LogSendIntentOkResult(Common::Guid::NewGuid(), player, battle, 7, phase);
  p.logger.LogSendIntentErrorResult(Common::Guid::NewGuid(), player, battle, 8, phase);
  AwaitUploads(p.client);
  EXPECT_TRUE(p.warnings.empty());

  std::vector<std::string> heads;
  std::string stateText;
  for (const auto& e : p.Logs()) {
    heads.push_back(e.Head());
    if (e.Kind == kState) stateText = e.Data;
  }
  EXPECT_EQ(heads, (std::vector<std::string>{"4 2 1", "5 2 2", "6 2 3", "7 2 5"}));
  // The state is the packed object-graph text of the match state.
  auto read = BinarySerialization::Deserialization<std::shared_ptr<GameState>>(stateText, true);
  ASSERT_TRUE(read && read->TurnInfo);
  EXPECT_EQ(read->TurnInfo->TurnNumber, 4);
}

// The match's battle log as the match calls it, handed on to the real upload.
struct CountingLog final : MatchClient::IPhaseEventLog {
  explicit CountingLog(MatchClient::IPhaseEventLog& inner) : inner(inner) {}
  MatchClient::IPhaseEventLog& inner;
  std::vector<PhaseBattleEnum> statePhases;
  int phaseEvents = 0;
  void LogState(const std::shared_ptr<GameState>& state, PhaseBattleEnum phase, const PlayerId& player) override {
    statePhases.push_back(phase);
    inner.LogState(state, phase, player);
  }
  void LogPhaseEvent(const MatchClient::PhaseEventList& events, const Common::Guid& battle, std::int32_t turn,
                     PhaseBattleEnum phase, const PlayerId& player) override {
    ++phaseEvents;
    inner.LogPhaseEvent(events, battle, turn, phase, player);
  }
};

TEST(ClientMatchLog, ASinglePlayerMatchLogsItsStateAtEveryPhaseButUploadsNone) {
  UploadingPlayer p("client-match-log-single");
  ASSERT_TRUE(p.client.SignIn());
  CountingLog log(p.logger);
  MatchClientTests::Services services;
  MatchClient::CorePlay play{[&] {
    auto wiring = services.Wiring();
    wiring.PhaseEventLog = &log;
    return wiring;
  }()};
  MatchClientTests::ClientScreens screens{play, services};
  MatchClientTests::SceneAnswers scene{play, services.Frames};
  screens.Bind();
  play.State.AddListener([&](auto&, const CorePlayState& state, const CorePlayState&) {
    if (state == CorePlayState::PlaningPhase || state == CorePlayState::GapPhase)
      play.RunNextFrame([&] { play.PhaseController->FinishStep(); });
  });
  MatchClientTests::MatchStateOptions options;
  options.Turns = 2;
  MatchClient::InProcessCorePlayController* transport = nullptr;
  play.StartOfflineGame(MatchClientTests::MatchState(options), MatchClientTests::LocalPlayer(), [&](auto state) {
    auto made = std::make_shared<MatchClient::InProcessCorePlayController>(state, MatchClientTests::LocalPlayer(), services.Frames,
                                                                           MatchClient::InProcessCorePlayController::Options{});
    made->GetResultRoundEvent().AddListener(
        [&](const CommonsEntity::NetworkCommunication::OnResultPhaseResponse& r) { MatchClientTests::ReadEndOfMatch(play, r); });
    transport = made.get();
    return made;
  });
  for (int frame = 0; frame < 5000 && !play.Finished.Get(); ++frame) {
    services.Frames.NextFrame();
    services.Scheduler.Advance(0.1f);
    p.client.threads.PumpOnce();
    if (services.Frames.Queued() == 0 && play.Tasks().Pending() == 0 && transport->Started()) transport->PassPhaseDeadline();
  }
  ASSERT_TRUE(play.Finished.Get());
  AwaitUploads(p.client);
  EXPECT_TRUE(p.warnings.empty());

  // Every phase the client ran was logged (both plannings); the round results went up, no state did.
  for (const auto phase : {PhaseBattleEnum::Planning, PhaseBattleEnum::MoveAndSync, PhaseBattleEnum::Gap,
                           PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep}) {
    EXPECT_GE(std::count(log.statePhases.begin(), log.statePhases.end(), phase), phase == PhaseBattleEnum::Planning ? 2 : 1)
        << static_cast<int>(phase);
  }
  const auto entries = p.Logs();
  ASSERT_GT(log.phaseEvents, 0);
  EXPECT_EQ(static_cast<int>(entries.size()), log.phaseEvents);
  for (const auto& e : entries) EXPECT_EQ(e.Kind, kPhaseEvents) << e.Head();
}

// One PvP player: its meta client signed in, the room client, and the match model on the network
// transport with the real match log as its battle log. The stand-in player ends every planning
// and gap at once; `onPhase` may act first.
struct LoggedPvpClient {
  MetaTests::TestClient meta;
  RoomClient::OstrelApi ostrel;
  RoomClient::TorvaneProtocolApi api{ostrel};
  MatchClientTests::Services services;
  std::vector<std::string> warnings;
  ClientGameStateLoggerApi logger{&meta.api, [this](const std::string& line) { warnings.push_back(line); }};
  MatchClient::CorePlay play{[this] {
    auto wiring = services.Wiring();
    wiring.PhaseEventLog = &logger;
    return wiring;
  }()};
  MatchClientTests::ClientScreens screens{play, services};
  MatchClientTests::SceneAnswers scene{play, services.Frames};
  std::string ticket;
  bool seated = false;
  int resultsRead = 0;
  std::function<void(CorePlayState)> onPhase;

  LoggedPvpClient(const std::string& metaUrl, const std::string& caFile) : meta(metaUrl) {
    screens.Bind();
    api.OnRoomPlayerStateChangedEvent.AddListener([this](const auto&) { seated = true; });
    ostrel.Initialize(api, RoomClient::RoomPeerOptions{caFile, [this] { return ticket; }});
    play.State.AddListener([this](auto&, const CorePlayState& state, const CorePlayState&) {
      if (state != CorePlayState::PlaningPhase && state != CorePlayState::GapPhase) return;
      play.RunNextFrame([this, state] {
        if (onPhase) onPhase(state);
        play.PhaseController->FinishStep();
      });
    });
  }
  std::string Id() const { return meta.host.userId.ToString(); }
  MatchClient::NetworkCorePlayController& Transport() {
    return static_cast<MatchClient::NetworkCorePlayController&>(*play.CoreController);
  }
  void Start(const std::shared_ptr<CommonsEntity::NetworkCommunication::RoomEntities::NetworkGameState>& state) {
    auto transport = std::make_shared<MatchClient::NetworkCorePlayController>(ostrel, api);
    transport->GetResultRoundEvent().AddListener([this](const CommonsEntity::NetworkCommunication::OnResultPhaseResponse& r) {
      ++resultsRead;
      MatchClientTests::ReadEndOfMatch(play, r);
    });
    play.StartGame(PlayerId(Id()), state->Get(), transport);
  }
  void Frame() {
    meta.threads.PumpOnce();
    ostrel.Update();
    services.Frames.NextFrame();
    services.Scheduler.Advance(0.02f);
  }
  // A move of the player's first unit onto its own tile.
  Common::Guid SendStepNowhere() {
    const auto& unit = *play.UserPlayer().Units.begin()->second;
    IntentContainer intent;
    intent.Intent = std::make_shared<CommonsEntity::Intents::Items::MoveIntent>(unit, unit.Position);
    intent.Intent->PlayerId = play.PlayerId;
    Transport().SendIntent(intent);
    return intent.Intent->Id;
  }
};

bool Play(const std::vector<LoggedPvpClient*>& clients, const std::function<bool()>& done, double seconds) {
  return RoomTests::RunUntil([&] { for (auto* c : clients) c->Frame(); }, done, seconds);
}

TEST(ClientMatchLog, APvpMatchUploadsItsStatesRoundResultsIntentsAndAcceptances) {
  namespace RoomWire = CommonsEntity::NetworkCommunication::RoomEntities;
  RoomTests::Secrets secrets("pvp-match-log");
  RoomTests::ServerProcess room(secrets, {"--turns", "2", "--phase-s", "20"});
  MetaTests::ServerProcess meta(secrets.Dir / "meta-data");
  LoggedPvpClient a(meta.Url(), secrets.Ca()), b(meta.Url(), secrets.Ca());
  ASSERT_TRUE(a.meta.SignIn());
  ASSERT_TRUE(b.meta.SignIn());
  // In a's first planning a step the room takes; in its first gap a move, which the gap refuses.
  Common::Guid accepted, refused;
  a.onPhase = [&](CorePlayState state) {
    if (state == CorePlayState::PlaningPhase && accepted == Common::Guid::Empty()) accepted = a.SendStepNowhere();
    if (state == CorePlayState::GapPhase && refused == Common::Guid::Empty()) refused = a.SendStepNowhere();
  };

  const Common::Guid roomId = Common::Guid::NewGuid();
  a.ticket = secrets.Ticket(a.Id(), roomId, 0, RoomTests::Secrets::Rules(2));
  b.ticket = secrets.Ticket(b.Id(), roomId, 1, RoomTests::Secrets::Rules(2));
  a.ostrel.ConnectIfNeed(room.Address(), nullptr);
  b.ostrel.ConnectIfNeed(room.Address(), nullptr);
  ASSERT_TRUE(Play({&a, &b}, [&] { return a.ostrel.Connected.Get() && b.ostrel.Connected.Get(); }, 20));
  RoomWire::CreateRoomRequest create;
  create.RoomId = roomId;
  create.MapProperty = RoomWire::MapProperty::Default();
  create.MapProperty->Size = CommonsEntity::GameSettings::Map::MapSizeEnum::S;
  create.RoomProperty = RoomWire::RoomProperty::Default();
  create.RoomProperty->CountPlayer = 2;
  create.RoomProperty->WaitConnectAllPlayers = true;
  const auto failed = [](const RoomClient::ServerError& e) { ADD_FAILURE() << e.Data; };
  a.api.CreateRoom(create, [&](const auto& reply) { a.Start(reply->State); }, failed);
  ASSERT_TRUE(Play({&a, &b}, [&] { return a.seated; }, 20));
  RoomWire::JoinToRoomRequest join;
  join.RoomId = roomId;
  b.api.JoinToRoom(join, [&](const auto& reply) { b.Start(reply->State); }, failed);
  ASSERT_TRUE(Play({&a, &b}, [&] { return a.play.Finished.Get() && b.play.Finished.Get(); }, 120));
  ASSERT_FALSE(accepted == Common::Guid::Empty() || refused == Common::Guid::Empty());
  AwaitUploads(a.meta);
  EXPECT_TRUE(a.warnings.empty()) << a.warnings.front();

  const auto entries = MatchLogs(meta, a.Id());
  std::map<int, int> kinds;
  std::set<int> statePhases, stateTurns;
  std::vector<std::string> intents, acceptances;
  for (const auto& e : entries) {
    ++kinds[e.Kind];
    if (e.Kind == kState) {
      // The whole copy of the multiplayer match, at the turn the entry names.
      auto state = BinarySerialization::Deserialization<std::shared_ptr<GameState>>(e.Data, true);
      ASSERT_TRUE(state && state->GameInfo && state->TurnInfo);
      EXPECT_EQ(state->GameInfo->TypeGame, GameTypeEnum::Multiplayer);
      EXPECT_EQ(state->TurnInfo->TurnNumber, e.Turn);
      EXPECT_EQ(state->IdBattle, a.play.GameState->IdBattle);
      statePhases.insert(e.Phase);
      stateTurns.insert(e.Turn);
    }
    if (e.Kind == kPhaseEvents) {
      EXPECT_TRUE(BinarySerialization::Deserialization<std::shared_ptr<CommonsEntity::PhaseEvents::PhaseEventContainer>>(e.Data, true));
    }
    if (e.Kind == kIntent) {
      auto container = BinarySerialization::Deserialization<std::shared_ptr<IntentContainer>>(e.Data, true);
      ASSERT_TRUE(container && container->Intent);
      intents.push_back(container->Intent->Id.ToString() + " " + e.Head());
    }
    if (e.Kind == kOkSendIntent) {
      acceptances.push_back(BinarySerialization::Deserialization<Common::Guid>(e.Data, true).ToString() + " " + e.Head());
    }
  }
  // A state at every phase the client ran (a planning's is the copy as the planning finds it, of
  // the turn before), each round's result, both sends, one acceptance.
  EXPECT_EQ(statePhases, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(stateTurns, (std::set<int>{-1, 0, 1}));
  EXPECT_EQ(kinds[kPhaseEvents], a.resultsRead);
  EXPECT_EQ(kinds[kErrorSendIntent], 0);
  EXPECT_EQ(intents, (std::vector<std::string>{accepted.ToString() + " 0 0 3", refused.ToString() + " 0 2 3"}));
  EXPECT_EQ(acceptances, (std::vector<std::string>{accepted.ToString() + " 0 0 5"}));
  // The other player's log holds its own match only.
  const auto others = MatchLogs(meta, b.Id());
  EXPECT_EQ(std::count_if(others.begin(), others.end(), [](const Entry& e) { return e.Kind == kIntent; }), 0);
}

}  // namespace
}  // namespace Torvane::ServiceTests
