// Whole PvP matches of two client processes on the network transport against the real room
// server on loopback: each client's match model (CorePlay) with the stand-ins of the parts still
// to come (the player who ends every planning and gap phase, the playback that shows each action
// phase at once, the reader of round results).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "MatchFakes.h"
#include "RoomHarness.h"
#include "SceneAnswers.h"
#include "StandIns.h"
#include "app/ApiHolder.h"
#include "match_client/NetworkCorePlayController.h"
#include "match_client/PhaseEventManager.h"
#include "match_client/PhaseSequencer.h"
#include "model/intents/IntentContainer.h"
#include "model/intents/items/MoveIntent.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/units/MoveUnitBlockReason.h"
#include "rules/units/MoveUnitRules.h"

namespace MatchClientTests {
namespace {

namespace Wire = Torvane::CommonsEntity::NetworkCommunication::RoomEntities;
using Torvane::RoomClient::OstrelApi;
using Torvane::RoomClient::RoomPeerOptions;
using Torvane::RoomClient::TorvaneProtocolApi;
using Torvane::RoomTests::Secrets;
using Torvane::RoomTests::ServerProcess;

// The battle log's record of the intents sent and answered.
struct IntentLog final : IPhaseEventLog {
  std::vector<std::string> Lines;
  void LogPhaseEvent(const PhaseEventList&, const ::Common::Guid&, std::int32_t, Torvane::CommonsEntity::CoreGame::PhaseBattleEnum,
                     const Torvane::CommonsEntity::CoreGame::PlayerId&) override {}
  void LogSendIntent(const Torvane::CommonsEntity::Intents::IntentContainer& c, const Torvane::CommonsEntity::CoreGame::PlayerId& p,
                     const ::Common::Guid& battle, std::int32_t turn, Torvane::CommonsEntity::CoreGame::PhaseBattleEnum) override {
    Lines.push_back("send " + c.Intent->Id.ToString() + " " + p.ToString() + " " + battle.ToString() + " " + std::to_string(turn));
  }
  void LogSendIntentOkResult(const ::Common::Guid& id, const Torvane::CommonsEntity::CoreGame::PlayerId& p, const ::Common::Guid& battle,
                             std::int32_t turn, Torvane::CommonsEntity::CoreGame::PhaseBattleEnum) override {
    Lines.push_back("ok " + id.ToString() + " " + p.ToString() + " " + battle.ToString() + " " + std::to_string(turn));
  }
  void LogSendIntentErrorResult(const ::Common::Guid& id, const Torvane::CommonsEntity::CoreGame::PlayerId&, const ::Common::Guid&,
                                std::int32_t, Torvane::CommonsEntity::CoreGame::PhaseBattleEnum) override {
    Lines.push_back("error " + id.ToString());
  }
};

class NetworkClient {
 public:
  // The room service outlives the match, which leaves the room when it goes.
  OstrelApi ostrel;
  TorvaneProtocolApi api{ostrel};
  Services services;
  IntentLog intents;
  CorePlay play{[this] {
    auto wiring = services.Wiring();
    wiring.PhaseEventLog = &intents;
    return wiring;
  }()};
  ClientScreens screens{play, services};
  SceneAnswers scene{play, services.Frames};
  std::string id;
  int resultsRead = 0;
  bool seated = false;
  bool endPhases = true;  // ends each planning and gap at once
  std::vector<Torvane::RoomClient::ServerError> errors;
  // The ticket the room connection presents: the seat in the room the test made.
  std::string ticket;
  // Where the transport takes part in the application's lifecycle (none: not at all).
  Torvane::Core::ApiHolder* registry = nullptr;

  NetworkClient(const Secrets& secrets, std::string player) : id(std::move(player)) {
    screens.Bind();
    // The room's statuses reach its players from the moment they hold a seat.
    api.OnRoomPlayerStateChangedEvent.AddListener([this](const auto&) { seated = true; });
    ticket = secrets.Ticket(id);
    ostrel.Initialize(api, RoomPeerOptions{secrets.Ca(), [this] { return ticket; }});
    play.State.AddListener([this](auto&, const CorePlayState& state, const CorePlayState&) {
      if (endPhases && (state == CorePlayState::PlaningPhase || state == CorePlayState::GapPhase)) {
        play.RunNextFrame([this] { play.PhaseController->FinishStep(); });
      }
    });
  }
  NetworkCorePlayController& Transport() { return static_cast<NetworkCorePlayController&>(*play.CoreController); }

  void Create(const ::Common::Guid& room) {
    Wire::CreateRoomRequest r;
    r.RoomId = room;
    r.MapProperty = Wire::MapProperty::Default();
    r.MapProperty->Size = Torvane::CommonsEntity::GameSettings::Map::MapSizeEnum::S;
    r.RoomProperty = Wire::RoomProperty::Default();
    r.RoomProperty->CountPlayer = 2;
    r.RoomProperty->WaitConnectAllPlayers = true;
    api.CreateRoom(r, [this](const auto& reply) { Start(reply->State); }, Fail());
  }
  void Join(const ::Common::Guid& room) {
    Wire::JoinToRoomRequest r;
    r.RoomId = room;
    api.JoinToRoom(r, [this](const auto& reply) { Start(reply->State); }, Fail());
  }
  void Frame() {
    ostrel.Update();
    services.Frames.NextFrame();
    services.Scheduler.Advance(0.02f);
  }

 private:
  TorvaneProtocolApi::Failure Fail() {
    return [this](const Torvane::RoomClient::ServerError& e) { errors.push_back(e); };
  }
  void Start(const std::shared_ptr<Wire::NetworkGameState>& state) {
    auto transport = std::make_shared<NetworkCorePlayController>(ostrel, api, false, registry);
    transport->GetResultRoundEvent().AddListener(
        [this](const Torvane::CommonsEntity::NetworkCommunication::OnResultPhaseResponse& r) {
          ++resultsRead;
          ReadEndOfMatch(play, r);
        });
    play.StartGame(Torvane::CommonsEntity::CoreGame::PlayerId(id), state->Get(), transport);
  }
};

bool PlayFrames(std::vector<NetworkClient*> clients, const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    for (auto* c : clients) c->Frame();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// Both connect, a opens a room of two and b joins it once it exists; the room, or an empty id.
::Common::Guid Meet(const ServerProcess& server, NetworkClient& a, NetworkClient& b,
                    const ::Common::Guid& id = ::Common::Guid::NewGuid()) {
  a.ticket = server.Keys().Ticket(a.id, id, 0, Secrets::Rules(2));
  b.ticket = server.Keys().Ticket(b.id, id, 1, Secrets::Rules(2));
  a.ostrel.ConnectIfNeed(server.Address(), nullptr);
  b.ostrel.ConnectIfNeed(server.Address(), nullptr);
  if (!PlayFrames({&a, &b}, [&] { return a.ostrel.Connected.Get() && b.ostrel.Connected.Get(); }, 20)) return ::Common::Guid::Empty();
  const auto room = id;
  a.Create(room);
  if (!PlayFrames({&a, &b}, [&] { return a.seated; }, 20)) return ::Common::Guid::Empty();
  b.Join(room);
  return room;
}

TEST(NetworkMatch, TwoClientsPlayAPvpMatchOnTheRoomServerToItsEnd) {
  Secrets secrets("netmatch");
  ServerProcess server(secrets, {"--turns", "3", "--phase-s", "20"});
  NetworkClient a(secrets, "anna"), b(secrets, "boris");
  const auto room = Meet(server, a, b);
  ASSERT_FALSE(room == ::Common::Guid::Empty());
  ASSERT_TRUE(PlayFrames({&a, &b}, [&] { return a.play.Playing.Get() && b.play.Playing.Get(); }, 30));
  ASSERT_TRUE(PlayFrames({&a, &b}, [&] { return a.play.Finished.Get() && b.play.Finished.Get(); }, 120))
      << a.play.GameState->TurnInfo->TurnNumber << " " << b.play.GameState->TurnInfo->TurnNumber;
  EXPECT_TRUE(a.errors.empty() && b.errors.empty());
  EXPECT_GE(a.resultsRead, 4);
  EXPECT_EQ(a.resultsRead, b.resultsRead);
  EXPECT_EQ(a.play.PlayerStatuses.Count(), 2);
  // Quitting leaves the room and closes the connection.
  a.play.QuitGame();
  ASSERT_TRUE(PlayFrames({&a}, [&] { return !a.ostrel.Connected.Get(); }, 10));
}

}  // namespace
}  // namespace MatchClientTests

namespace MatchClientTests {
namespace {

TEST(NetworkMatch, AClientWhoseConnectionDropsMidMatchReturnsAndPlaysOn) {
  Secrets secrets("netreturn");
  ServerProcess server(secrets, {"--turns", "4", "--phase-s", "3"});
  NetworkClient a(secrets, "anna"), b(secrets, "boris");
  const auto room = Meet(server, a, b);
  ASSERT_FALSE(room == ::Common::Guid::Empty());
  ASSERT_TRUE(PlayFrames({&a, &b}, [&] { return b.play.Playing.Get() && b.play.GameState->TurnInfo->TurnNumber >= 1; }, 60));
  b.ostrel.Disconnect();
  ASSERT_TRUE(PlayFrames({&a, &b}, [&] { return !b.ostrel.Connected.Get(); }, 10));
  // The room plays on without b: its phases pass at their deadlines.
  const int awayTurn = b.play.GameState->TurnInfo->TurnNumber;
  ASSERT_TRUE(PlayFrames({&a}, [&] { return a.play.GameState->TurnInfo->TurnNumber > awayTurn; }, 30));
  b.ostrel.Connect(nullptr);
  ASSERT_TRUE(PlayFrames({&a, &b}, [&] { return b.Transport().Returns() == 1; }, 20));
  // The return brings b's copy up to the room's state, turn included.
  EXPECT_GT(b.play.GameState->TurnInfo->TurnNumber, awayTurn);
  EXPECT_TRUE(b.play.Playing.Get());
  // No developer text reaches the player on the way back.
  for (const auto& toast : b.services.Toasts.Shown) EXPECT_EQ(toast.find("Units in cities"), std::string::npos) << toast;
  ASSERT_TRUE(PlayFrames({&a, &b}, [&] { return a.play.Finished.Get() && b.play.Finished.Get(); }, 120))
      << a.play.GameState->TurnInfo->TurnNumber << " " << b.play.GameState->TurnInfo->TurnNumber << " "
      << static_cast<int>(b.play.State.Get());
  EXPECT_TRUE(b.errors.empty());
}

int Count(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// Back from the background the loading screen shows for four seconds; when the connection was
// lost meanwhile, the return to the room takes the loading screen over.
TEST(NetworkMatch, BackFromTheBackgroundTheLoadingScreenShowsForFourSecondsOrUntilTheReturn) {
  Torvane::Core::ApiHolder registry;  // outlives the clients' transports
  Secrets secrets("netresume");
  ServerProcess server(secrets, {"--turns", "4", "--phase-s", "30"});
  NetworkClient a(secrets, "anna"), b(secrets, "boris");
  a.registry = &registry;
  a.endPhases = b.endPhases = false;
  ASSERT_FALSE(Meet(server, a, b) == ::Common::Guid::Empty());
  ASSERT_TRUE(PlayFrames({&a, &b}, [&] { return a.play.State.Get() == CorePlayState::PlaningPhase; }, 60));
  auto& calls = a.services.Views.Calls;

  // The battle log hears of an intent sent and of the room's answer (a step nowhere, which the
  // engine refuses: an answer all the same).
  const auto& own = a.play.UserPlayer();
  ASSERT_GT(own.Units.Count(), 0);
  Torvane::CommonsEntity::Intents::IntentContainer intent;
  intent.Intent = std::make_shared<Torvane::CommonsEntity::Intents::Items::MoveIntent>(*own.Units.begin()->second,
                                                                                        own.Units.begin()->second->Position);
  intent.Intent->PlayerId = own.Id;
  a.Transport().SendIntent(intent);
  ASSERT_TRUE(PlayFrames({&a, &b}, [&] { return a.intents.Lines.size() == 2; }, 20));
  const std::string tail = " anna " + a.play.GameState->IdBattle.ToString() + " " + std::to_string(a.play.GameState->TurnInfo->TurnNumber);
  EXPECT_EQ(a.intents.Lines, (std::vector<std::string>{"send " + intent.Intent->Id.ToString() + tail,
                                                      "ok " + intent.Intent->Id.ToString() + tail}));

  calls.clear();
  registry.Pause();
  registry.Resume();
  EXPECT_EQ(Count(calls, "ShowLoadingWithTransition"), 1);
  a.services.Scheduler.Advance(3.9f);
  EXPECT_EQ(Count(calls, "HideLoading"), 0);
  a.services.Scheduler.Advance(0.2f);
  EXPECT_EQ(Count(calls, "HideLoading"), 1);

  // Away long enough for the connection to go: the return hides the loading screen, not the timer.
  registry.Pause();
  a.ostrel.Disconnect();
  ASSERT_TRUE(PlayFrames({&a, &b}, [&] { return !a.ostrel.Connected.Get(); }, 10));
  registry.Resume();
  calls.clear();
  a.ostrel.Connect(nullptr);
  ASSERT_TRUE(PlayFrames({&a, &b}, [&] { return a.Transport().Returns() == 1; }, 20));
  const int hides = Count(calls, "HideLoading");
  EXPECT_EQ(hides, 1) << "the same planning: the return only hides the loading screen";
  a.services.Scheduler.Advance(5.0f);
  EXPECT_EQ(Count(calls, "HideLoading"), hides);

  // After the match the transport has left the lifecycle: a resume shows nothing.
  a.play.QuitGame();
  calls.clear();
  registry.Resume();
  EXPECT_EQ(Count(calls, "ShowLoadingWithTransition"), 0);
}

}  // namespace
}  // namespace MatchClientTests

namespace MatchClientTests {
namespace {

// A planned move shows at once what the unit will see from its target: the room's answer to the
// move reaches the client's copy before the planning's result.
TEST(NetworkMatch, AMovesAnswerRevealsTheTilesAroundItsTargetBeforeThePlanningEnds) {
  using Torvane::CommonsEntity::CoreGame::Tile;
  Secrets secrets("netseen");
  ServerProcess server(secrets, {"--turns", "3", "--phase-s", "40"});
  NetworkClient a(secrets, "anna"), b(secrets, "boris");
  a.endPhases = false;
  // The room server makes the map from the room id: this one's map has a move that reveals tiles.
  const auto room = Meet(server, a, b, ::Common::Guid::Parse("11111111-1111-1111-1111-111111111111"));
  ASSERT_FALSE(room == ::Common::Guid::Empty());
  ASSERT_TRUE(PlayFrames({&a, &b}, [&] { return a.play.State.Get() == CorePlayState::PlaningPhase; }, 60));
  const auto& state = *a.play.GameState;
  const auto& me = a.play.UserPlayer();
  // A move the rules take that brings an unseen tile of the map next to the unit.
  auto inMap = [&](Tile t) { return t.X >= 0 && t.Y >= 0 && t.X < state.Map->Width && t.Y < state.Map->Height; };
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit> mover;
  Tile target, unseen;
  for (const auto& [id, unit] : me.Units) {
    for (int dx = -3; dx <= 3 && !mover; ++dx)
      for (int dy = -3; dy <= 3 && !mover; ++dy) {
        const Tile to(unit->Position.X + dx, unit->Position.Y + dy);
        Torvane::CoreGameLogic::CoreRules::MoveUnitBlockReason reason{};
        if ((!dx && !dy) || !Torvane::CoreGameLogic::CoreRules::MoveUnitRules::ValidateMove(state, me.Id, unit->Id, to, reason)) continue;
        for (int nx = -1; nx <= 1 && !mover; ++nx)
          for (int ny = -1; ny <= 1 && !mover; ++ny) {
            const Tile near(to.X + nx, to.Y + ny);
            if (inMap(near) && !me.VisibleTerritory.Contains(near)) {
              mover = unit;
              target = to;
              unseen = near;
            }
          }
      }
    if (mover) break;
  }
  if (!mover) GTEST_SKIP() << "no move of this map reveals a tile";
  Torvane::CommonsEntity::Intents::IntentContainer intent;
  intent.Intent = std::make_shared<Torvane::CommonsEntity::Intents::Items::MoveIntent>(*mover, target);
  intent.Intent->PlayerId = me.Id;
  a.Transport().SendIntent(intent);
  const int turn = state.TurnInfo->TurnNumber;
  ASSERT_TRUE(PlayFrames({&a, &b}, [&] { return a.play.UserPlayer().VisibleTerritory.Contains(unseen); }, 20));
  EXPECT_EQ(a.play.State.Get(), CorePlayState::PlaningPhase);
  EXPECT_EQ(a.play.GameState->TurnInfo->TurnNumber, turn);
  EXPECT_TRUE(a.errors.empty());
}

}  // namespace
}  // namespace MatchClientTests
