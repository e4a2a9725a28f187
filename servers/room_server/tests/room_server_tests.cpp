// The room server as a separate process on loopback, driven by scripted room clients: PvP
// matches to their end, a connection lost and regained mid-match (and the orders a returning
// seat had queued), a player who never returns,
// the refusals of what a connection may not do and of numeric options out of range, malformed
// frames among running rooms, and many rooms at once on the real clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "RoomHarness.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "model/intents/IntentContainer.h"
#include "model/intents/items/MoveIntent.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/units/MoveUnitBlockReason.h"
#include "rules/units/MoveUnitRules.h"
#include "room_wire/RoomFrame.h"

namespace Torvane::RoomTests {
namespace {

using CommonsEntity::NetworkCommunication::ErrorApiCodeEnum;

// Two players meet in a room of two and start; answers the room. The room's id seeds its match,
// so a test that needs a certain map names its room.
Common::Guid Meet(ServerProcess& server, Client& a, Client& b, Common::Guid room = Common::Guid::NewGuid()) {
  a.Admit(room, 0, Secrets::Rules(2));
  b.Admit(room, 1, Secrets::Rules(2));
  a.Connect(server.Address());
  b.Connect(server.Address());
  EXPECT_TRUE(PumpUntil({&a, &b}, [&] { return a.Ostrel.Connected.Get() && b.Ostrel.Connected.Get(); }, 20));
  a.Create(room, 2, true);
  EXPECT_TRUE(PumpUntil({&a, &b}, [&] { return a.Statuses != nullptr; }, 20));
  b.Join(room);
  EXPECT_TRUE(PumpUntil({&a, &b}, [&] { return a.Prepared && b.Prepared; }, 30));
  return room;
}

TEST(RoomMatch, TwoPlayersPlayAPvpMatchToItsEndEachSeeingItsOwnState) {
  Secrets secrets("pvp");
  ServerProcess server(secrets, {"--turns", "3", "--phase-s", "20"});
  Client a(secrets, "anna"), b(secrets, "boris");
  Meet(server, a, b);
  ASSERT_TRUE(a.StartState && b.StartState);
  // Each start state is the player's own view: its own record whole, the other's filtered.
  const CommonsEntity::CoreGame::PlayerId annaId("anna"), borisId("boris");
  ASSERT_TRUE(a.StartState->Players.ContainsKey(annaId) && a.StartState->Players.ContainsKey(borisId));
  EXPECT_LE(a.StartState->Players.At(borisId)->Units.Count(), b.StartState->Players.At(borisId)->Units.Count());
  EXPECT_LE(b.StartState->Players.At(annaId)->Units.Count(), a.StartState->Players.At(annaId)->Units.Count());
  EXPECT_GT(a.StartState->Players.At(annaId)->Units.Count(), 0);
  // Both end every phase at once: the match ends well before its deadlines would.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.Finished && b.Finished; }, 60)) << a.Turn << " " << b.Turn;
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 40.0);
  EXPECT_EQ(a.Results, b.Results);
  EXPECT_GE(a.Turn, 2);
  EXPECT_TRUE(a.Errors.empty() && b.Errors.empty());
  ASSERT_TRUE(a.Statuses);
  EXPECT_EQ(a.Statuses->ListPlayer->Items.size(), 2u);
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST(RoomMatch, ADroppedClientReturnsToItsSeatAndPlaysOn) {
  Secrets secrets("return");
  ServerProcess server(secrets, {"--turns", "4", "--phase-s", "3"});
  Client a(secrets, "anna"), b(secrets, "boris");
  const auto room = Meet(server, a, b);
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.Turn >= 1; }, 30));
  // The connection drops without a word to the room.
  b.Ostrel.Disconnect();
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return !b.Ostrel.Connected.Get(); }, 10));
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] {
    return a.Statuses && std::any_of(a.Statuses->ListPlayer->Items.begin(), a.Statuses->ListPlayer->Items.end(),
                                     [](const auto& s) { return s->PlayerId.ToString() == "boris" && !s->IsOnline; });
  }, 10));
  // Another player's connection cannot take the seat, even with a ticket for the room.
  Client c(secrets, "carla");
  c.Admit(room, 1, Secrets::Rules(2));
  c.Connect(server.Address());
  ASSERT_TRUE(PumpUntil({&c}, [&] { return c.Ostrel.Connected.Get(); }, 10));
  c.Return(room, [](const auto&) {});
  ASSERT_TRUE(PumpUntil({&c}, [&] { return !c.Errors.empty(); }, 10));
  EXPECT_EQ(c.Errors[0].Status, ErrorApiCodeEnum::NoRoom);

  const auto back = std::chrono::steady_clock::now();
  b.Connect(server.Address());
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.Ostrel.Connected.Get(); }, 10));
  bool returned = false;
  b.Return(room, [&](const Wire::ReturnToRoomResponse& r) {
    returned = true;
    EXPECT_EQ(r.RoomData->Id, room);
    EXPECT_GE(r.NumberRound, 1);
  });
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return returned; }, 15));
  // How long the way back took: the new connection (TLS, the ticket) and the room's answer.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - back).count();
  std::printf("room reconnect: connected and back in the seat in %.3f s\n", seconds);
  RecordProperty("reconnect_ms", static_cast<int>(seconds * 1000));
  ASSERT_TRUE(b.StartState->Players.ContainsKey(CommonsEntity::CoreGame::PlayerId("boris")));
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.Finished && b.Finished; }, 90));
  EXPECT_TRUE(b.Errors.empty());
}

TEST(RoomMatch, APlayerWhoNeverReturnsLeavesItsPhasesToTheirDeadlines) {
  Secrets secrets("gone");
  ServerProcess server(secrets, {"--turns", "2", "--phase-s", "1"});
  Client a(secrets, "anna"), b(secrets, "boris");
  Meet(server, a, b);
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.Turn >= 1; }, 30));
  b.Ostrel.Disconnect();
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.Finished; }, 60));
  EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
  EXPECT_FALSE(b.Finished);
  EXPECT_TRUE(a.Errors.empty());
}

// A planned move is answered with what the mover will see from its target; anything else with
// no preview at all, so a sender cannot look around tiles its units could not reach.
TEST(RoomMatch, AnAcceptedMoveIsAnsweredWithWhatTheMoverSeesFromItsTarget) {
  using CommonsEntity::Intents::Items::MoveIntent;
  Secrets secrets("seen");
  ServerProcess server(secrets, {"--turns", "3", "--phase-s", "30"});
  Client a(secrets, "anna"), b(secrets, "boris");
  a.AutoPlan = b.AutoPlan = false;
  Meet(server, a, b);
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.Phases > 0 && a.Phase == PhaseBattleEnum::Planning; }, 30));
  const CommonsEntity::CoreGame::PlayerId annaId("anna"), borisId("boris");
  const auto& own = *a.StartState->Players.At(annaId);
  ASSERT_GT(own.Units.Count(), 0);
  const auto& unit = *own.Units.begin()->second;
  // A step the rules take, found on the player's own copy.
  std::optional<CommonsEntity::CoreGame::Tile> target;
  for (int dx = -1; dx <= 1 && !target; ++dx)
    for (int dy = -1; dy <= 1 && !target; ++dy) {
      const CommonsEntity::CoreGame::Tile t(unit.Position.X + dx, unit.Position.Y + dy);
      CoreGameLogic::CoreRules::MoveUnitBlockReason reason{};
      if ((dx || dy) && CoreGameLogic::CoreRules::MoveUnitRules::ValidateMove(*a.StartState, annaId, unit.Id, t, reason)) target = t;
    }
  ASSERT_TRUE(target);

  // Three intents in flight at once: each callback gets the reply to its own request.
  std::vector<std::shared_ptr<Wire::SendIntentResponse>> replies(3);
  auto send = [&](std::size_t slot, const CommonsEntity::CoreGame::Unit& mover, CommonsEntity::CoreGame::Tile to) {
    Wire::SendIntentRequest r;
    r.Data = std::make_shared<CommonsEntity::Intents::IntentContainer>();
    auto move = std::make_shared<MoveIntent>(mover, to);
    move->PlayerId = annaId;
    r.Data->Intent = move;
    a.Api.SendIntent(r, [&replies, slot](const auto& reply) {
      EXPECT_FALSE(replies[slot]) << "a second reply for request " << slot;
      replies[slot] = reply;
    }, a.Fail());
  };
  send(0, unit, *target);
  // Another player's unit, and a tile far out of reach.
  send(1, *b.StartState->Players.At(borisId)->Units.begin()->second, *target);
  // A request refused in the middle fails on its own callback alone.
  int emptyFailed = 0;
  a.Api.SendIntent(Wire::SendIntentRequest(), [&](const auto&) { ADD_FAILURE() << "the empty request succeeded"; },
                   [&](const ServerError& e) {
                     ++emptyFailed;
                     EXPECT_EQ(e.Status, ErrorApiCodeEnum::ErrorParams);
                   });
  send(2, unit, CommonsEntity::CoreGame::Tile(unit.Position.X + 9, unit.Position.Y + 9));
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return (replies[0] && replies[1] && replies[2] && emptyFailed) || !a.Errors.empty(); }, 20));
  ASSERT_TRUE(a.Errors.empty()) << a.Errors[0].Data;
  EXPECT_EQ(emptyFailed, 1);
  // The move of the opponent's unit is not taken, and the room says so.
  EXPECT_TRUE(replies[0]->Result);
  EXPECT_FALSE(replies[1]->Result);
  ASSERT_TRUE(replies[0]->IsSetSeenAction && replies[0]->SeenAction);
  const auto event = Utils::Serializable::BinarySerialization::Deserialization<std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent>>(
      *replies[0]->SeenAction, true);
  const auto* seen = dynamic_cast<const CommonsEntity::PhaseEvents::Items::SeenTilesContentsPhaseEvent*>(event.get());
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->PlayerId, annaId);
  EXPECT_TRUE(seen->VisibleTiles.Contains(*target));
  for (std::size_t i = 1; i < replies.size(); ++i) {
    EXPECT_FALSE(replies[i]->IsSetSeenAction) << i;
    EXPECT_FALSE(replies[i]->SeenAction) << i;
  }
}

// A seat that comes back within the planning in which it gave an order hears the order with the
// state, which does not show it. A client that kept its own copy leaves it queued, and the room
// carries it out; a game started afresh withdraws it and orders the unit anew, and the new order
// is neither refused nor added to the old one.
TEST(RoomMatch, AReturningSeatHearsTheOrdersItQueuedInTheRunningPlanning) {
  using CommonsEntity::Intents::Items::MoveIntent;
  using CommonsEntity::CoreGame::Tile;
  const struct {
    const char* name;
    bool afresh;  // a new client object (its copy and its order ids lost with the process)
  } cases[] = {{"kept its copy", false}, {"started afresh", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Secrets secrets(std::string("queued-") + (c.afresh ? "afresh" : "kept"));
    ServerProcess server(secrets, {"--turns", "3", "--phase-s", "30"});
    Client a(secrets, "anna"), b(secrets, "boris");
    a.AutoPlan = false;
    // A room whose map gives the player a unit with two steps (the map differs from room to room).
    const auto room = Meet(server, a, b, Common::Guid::Parse("5b0e8c4e-7a51-4c1e-9d0f-2f6a3c1b8e47"));
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.Phases > 0 && a.Phase == PhaseBattleEnum::Planning; }, 30));
    const int turn = a.Turn;
    const CommonsEntity::CoreGame::PlayerId annaId("anna");
    // A unit with two steps the rules take from its place.
    std::shared_ptr<CommonsEntity::CoreGame::Unit> unit;
    std::vector<Tile> steps;
    for (const auto& [id, candidate] : a.StartState->Players.At(annaId)->Units) {
      steps.clear();
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          const Tile t(candidate->Position.X + dx, candidate->Position.Y + dy);
          CoreGameLogic::CoreRules::MoveUnitBlockReason reason{};
          if ((dx || dy) && CoreGameLogic::CoreRules::MoveUnitRules::ValidateMove(*a.StartState, annaId, id, t, reason))
            steps.push_back(t);
        }
      if (steps.size() >= 2) {
        unit = candidate;
        break;
      }
    }
    ASSERT_TRUE(unit) << "no unit of the player can step to two tiles";
    auto order = [annaId, unit](Tile to) {
      Wire::SendIntentRequest r;
      r.Data = std::make_shared<CommonsEntity::Intents::IntentContainer>();
      r.Data->Intent = std::make_shared<MoveIntent>(*unit, to);
      r.Data->Intent->PlayerId = annaId;
      return r;
    };
    const auto first = order(steps[0]);
    bool taken = false;
    a.Api.SendIntent(first, [&](const auto& reply) { taken = reply->Result; }, a.Fail());
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return taken; }, 10));

    // The connection drops with the game; the same player comes back in the same planning.
    a.Ostrel.Disconnect();
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return !a.Ostrel.Connected.Get(); }, 10));
    std::unique_ptr<Client> fresh;
    if (c.afresh) {
      fresh = std::make_unique<Client>(secrets, "anna");
      fresh->Admit(room, 0, Secrets::Rules(2));
      fresh->AutoPlan = false;
    }
    Client& back = c.afresh ? *fresh : a;
    int refused = 0;
    back.Api.OnNotValidIntentEvent.AddListener([&](const auto&) { ++refused; });
    back.Connect(server.Address());
    ASSERT_TRUE(PumpUntil({&back, &b}, [&] { return back.Ostrel.Connected.Get(); }, 10));
    std::vector<Common::Guid> queued;
    bool returned = false;
    back.Return(room, [&](const Wire::ReturnToRoomResponse& r) {
      returned = true;
      for (const auto& q : r.QueuedIntents) queued.push_back(q->Intent->Id);
      EXPECT_EQ(r.NumberRound, turn);
    });
    ASSERT_TRUE(PumpUntil({&back, &b}, [&] { return returned; }, 15));
    ASSERT_EQ(queued, std::vector<Common::Guid>{first.Data->Intent->Id});
    Tile expected = steps[0];
    if (c.afresh) {
      Wire::CancelIntentRequest cancel;
      cancel.IdIntent = queued[0];
      bool withdrawn = false, again = false;
      back.Api.CancelIntent(cancel, [&](const auto& reply) { withdrawn = reply->Result; }, back.Fail());
      back.Api.SendIntent(order(steps[1]), [&](const auto& reply) { again = reply->Result; }, back.Fail());
      ASSERT_TRUE(PumpUntil({&back, &b}, [&] { return withdrawn && again; }, 10));
      expected = steps[1];
    }
    Wire::EndStepRequest end;
    end.NumberRound = turn;
    end.Phase = PhaseBattleEnum::Planning;
    back.Api.EndStep(end, nullptr, back.Fail());
    // The next planning's state: the unit stands where the order that stood took it.
    ASSERT_TRUE(PumpUntil({&back, &b}, [&] { return back.Turn > turn && back.Phase == PhaseBattleEnum::Planning; }, 60));
    returned = false;
    back.Return(room, [&](const Wire::ReturnToRoomResponse& r) {
      returned = true;
      EXPECT_TRUE(r.QueuedIntents.empty());
    });
    ASSERT_TRUE(PumpUntil({&back, &b}, [&] { return returned; }, 15));
    const auto& units = back.StartState->Players.At(annaId)->Units;
    ASSERT_TRUE(units.ContainsKey(unit->Id));
    EXPECT_EQ(units.Get(unit->Id)->Position, expected);
    EXPECT_EQ(refused, 0);
    EXPECT_TRUE(back.Errors.empty()) << back.Errors[0].Data;
  }
}

TEST(RoomServer, RefusesWhatAConnectionMayNotDo) {
  Secrets secrets("refuse");
  ServerProcess server(secrets, {"--wait-players-s", "4", "--turns", "2", "--phase-s", "2"});
  // A ticket signed with another key never connects.
  Client forged(secrets, "x");
  forged.Ostrel.Initialize(forged.Api, RoomPeerOptions{secrets.Ca(), [&] { return secrets.Ticket("x", true, std::string(40, 'q')); }});
  int disconnects = 0;
  forged.Ostrel.Events.AddListener([&](OstrelApi::NetworkEventsType t, OstrelApi&) { disconnects += t == OstrelApi::NetworkEventsType::Disconnect; });
  forged.Connect(server.Address());
  ASSERT_TRUE(PumpUntil({&forged}, [&] { return disconnects > 0; }, 10));
  EXPECT_FALSE(forged.Ostrel.Connected.Get());

  // Humans and bots: two players in a room of three (on the map size the lobby gives three),
  // started by the waiting time.
  const auto room = Common::Guid::NewGuid();
  const auto three = Secrets::Rules(3, false, CommonsEntity::GameSettings::Map::MapSizeEnum::M);
  Client plain(secrets, "plain"), dev(secrets, "dev", true);
  plain.Admit(room, 0, three);
  dev.Admit(room, 1, three);
  plain.Connect(server.Address());
  dev.Connect(server.Address());
  ASSERT_TRUE(PumpUntil({&plain, &dev}, [&] { return plain.Ostrel.Connected.Get() && dev.Ostrel.Connected.Get(); }, 10));
  // No room yet: turn operations and the ticket's room are refused.
  Wire::EndStepRequest step;
  plain.Api.EndStep(step, nullptr, plain.Fail());
  Wire::JoinToRoomRequest join;
  join.RoomId = room;
  plain.Api.JoinToRoom(join, nullptr, plain.Fail());
  ASSERT_TRUE(PumpUntil({&plain}, [&] { return plain.Errors.size() == 2; }, 10));
  EXPECT_EQ(plain.Errors[0].Status, ErrorApiCodeEnum::NoRoom);
  EXPECT_EQ(plain.Errors[1].Status, ErrorApiCodeEnum::NoRoom);
  plain.Errors.clear();

  plain.AutoPlan = dev.AutoPlan = false;
  plain.Create(room, 3, false, CommonsEntity::GameSettings::Map::MapSizeEnum::M);
  // The room exists once its creator hears of its own seat; a join sent earlier could reach the
  // server first and find no room.
  ASSERT_TRUE(PumpUntil({&plain, &dev}, [&] { return plain.Statuses != nullptr; }, 20));
  dev.Join(room);
  // A refused join or a failed build ends the wait at once.
  ASSERT_TRUE(PumpUntil({&plain, &dev}, [&] {
    return (plain.Prepared && dev.Prepared && plain.Phases > 0) || !plain.Errors.empty() || !dev.Errors.empty();
  }, 30));
  ASSERT_TRUE(plain.Errors.empty()) << plain.Errors[0].Data;
  ASSERT_TRUE(dev.Errors.empty()) << dev.Errors[0].Data;
  int bots = 0;
  for (const auto& [id, p] : plain.StartState->Players) bots += p->TypePlayer == CommonsEntity::CoreGame::TypePlayerEnum::Bot;
  EXPECT_EQ(bots, 1);
  // The developer finish is refused to a plain account and taken from a developer's.
  Wire::ForceFinishRequest finish;
  finish.Win = true;
  plain.Api.ForceFinish(finish, nullptr, plain.Fail());
  ASSERT_TRUE(PumpUntil({&plain}, [&] { return plain.Errors.size() == 1; }, 10));
  EXPECT_EQ(plain.Errors[0].Status, ErrorApiCodeEnum::WrongRequest);
  EXPECT_FALSE(plain.Finished);
  bool accepted = false;
  dev.Api.ForceFinish(finish, [&](const auto&) { accepted = true; }, dev.Fail());
  ASSERT_TRUE(PumpUntil({&plain, &dev}, [&] { return accepted; }, 10));
  EXPECT_TRUE(dev.Errors.empty());
}

// The match's seed comes from the room id; this id's first seed gives a map of three on the
// smallest size on which the generator cannot place the capitals. The room is built anyway.
// A numeric option the program cannot take is refused by name with its range and exit code 2,
// before anything starts: not thrown out of a conversion, not wrapped or cut to another value.
TEST(RoomServer, RefusesANumericOptionOutsideItsRange) {
  const struct {
    const char* option;
    const char* value;
    const char* expected;
  } cases[] = {
      {"--port", "70000", "--port needs a whole number from 0 to 65535, not \"70000\""},
      {"--threads", "0", "--threads needs a whole number from 1 to 1024, not \"0\""},
      {"--turns", "3x", "--turns needs a whole number from 0 to 1000, not \"3x\""},
      {"--rooms-per-account", "4294967299", "--rooms-per-account needs a whole number from 1 to 1000"},
      {"--heartbeat-s", "soon", "--heartbeat-s needs a number from 0.2 to 86400, not \"soon\""},
      {"--heartbeat-s", "nan", "--heartbeat-s needs a number from 0.2 to 86400"},
      {"--report-retry-max-s", "-5", "--report-retry-max-s needs a number from 0 to 86400, not \"-5\""},
      {"--phase-s", "1e9", "--phase-s needs a number from 0 to 86400"},
      {"--wait-players-s", "inf", "--wait-players-s needs a number from 0 to 86400"},
      {"--meta-url", "https://127.0.0.1:99999/", "the port of --meta-url needs a whole number from 1 to 65535, not \"99999\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.value);
    const std::string command = DefaultRoomServerPath() + " " + c.option + " '" + c.value + "' 2>&1";
    FILE* out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
    const int status = ::pclose(out);
    ASSERT_TRUE(WIFEXITED(status)) << text;
    EXPECT_EQ(WEXITSTATUS(status), 2) << text;
    EXPECT_EQ(text.rfind("torvane-room-server: ", 0), 0u) << text;
    EXPECT_NE(text.find(c.expected), std::string::npos) << text;
  }
}

TEST(RoomServer, ARoomWhoseFirstMapCannotBeLaidOutIsBuiltFromAnotherSeed) {
  Secrets secrets("seed");
  ServerProcess server(secrets, {"--wait-players-s", "1", "--turns", "2", "--phase-s", "2"});
  Client a(secrets, "anna");
  a.AutoPlan = false;
  const auto room = Common::Guid::Parse("0d5d2eb7-033d-4035-8834-423f08b3c7b7");
  a.Admit(room, 0, Secrets::Rules(3, false));
  a.Connect(server.Address());
  ASSERT_TRUE(PumpUntil({&a}, [&] { return a.Ostrel.Connected.Get(); }, 10));
  a.Create(room, 3, false);
  ASSERT_TRUE(PumpUntil({&a}, [&] { return (a.Prepared && a.Phases > 0) || !a.Errors.empty(); }, 30));
  ASSERT_TRUE(a.Errors.empty()) << a.Errors[0].Data;
  int bots = 0;
  for (const auto& [id, p] : a.StartState->Players) bots += p->TypePlayer == CommonsEntity::CoreGame::TypePlayerEnum::Bot;
  EXPECT_EQ(bots, 2);
}

// A frame that makes the server close the connection, of one of several kinds of fault.
std::string ClosingFrame(std::mt19937& random) {
  auto header = [](std::uint8_t kind, std::uint8_t code, std::uint8_t status, std::uint8_t reserved, std::uint32_t length) {
    std::string h{static_cast<char>(kind), static_cast<char>(code), static_cast<char>(status), static_cast<char>(reserved)};
    for (int i = 0; i < 4; ++i) h.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    return h;
  };
  switch (random() % 5) {
    case 0: return header(5, 3, 0, 0, 2) + "{}";                      // an event sent to the server
    case 1: return header(3, 99, 0, 0, 0);                            // an unknown operation
    case 2: return header(3, 24, 0, 0, 0x7FFFFFFF);                   // an oversized body
    case 3: return header(static_cast<std::uint8_t>(random() % 256 | 8), 24, 0, 0, 0);  // an unknown kind
    default: return header(3, 24, 0, 0, 100) + "{\"trunc";            // truncated, then the connection ends
  }
}

// A well-framed operation whose payload is wrong: answered with an error, the connection stays.
std::string BadPayloadFrame(std::mt19937& random) {
  using RoomWire::Frame;
  using RoomWire::FrameKind;
  static const std::vector<std::string> bodies{
      "", "{", "not base64!", "AAAAQAAAAAAAAAAA", "{\"$type\":\"No.Such.Type, Torvane.CommonsEntity\"}",
      RoomWire::WriteRecord(Wire::CancelIntentRequest()),  // the wrong request for EndStep
  };
  const std::uint8_t codes[] = {24, 50, 14, 27, 52, 23, 34, 42};
  // A forged sender: an intent for a room the connection is not in.
  if (random() % 4 == 0) {
    Wire::SendIntentRequest r;
    return RoomWire::EncodeFrame(Frame{FrameKind::Operation, 50, 0, RoomWire::WriteRecord(r)});
  }
  return RoomWire::EncodeFrame(Frame{FrameKind::Operation, codes[random() % 8], 0, bodies[random() % bodies.size()]});
}

TEST(RoomServer, TenThousandMalformedFramesDisturbNoRoom) {
  Secrets secrets("malformed");
  ServerProcess server(secrets, {"--turns", "3", "--phase-s", "2"});
  Client a(secrets, "anna"), b(secrets, "boris");
  // The players let each planning run to its deadline, so that the attack meets a live room.
  a.AutoPlan = b.AutoPlan = false;
  Meet(server, a, b);
  std::mt19937 random(7);
  int sent = 0;
  // Connections that send faulty frames: each is closed by the server after its first fault.
  std::vector<std::unique_ptr<Client>> attackers;
  for (int i = 0; i < 8; ++i) attackers.push_back(std::make_unique<Client>(secrets, "m" + std::to_string(i)));
  int closings = 0;
  while (sent < 10000) {
    for (auto& m : attackers) {
      if (!m->Ostrel.Connected.Get()) {
        m->Connect(server.Address());
        continue;
      }
      // Mostly payload faults on the open connection, now and then a frame that ends it.
      if (random() % 40 == 0) {
        if (m->Ostrel.SendRaw(ClosingFrame(random))) {
          ++closings;
          ++sent;
        }
      } else {
        std::string burst;
        for (int k = 0; k < 25; ++k) burst += BadPayloadFrame(random);
        if (m->Ostrel.SendRaw(burst)) sent += 25;
      }
    }
    a.Pump();
    b.Pump();
    // The attackers' own clients refuse the error replies they never asked for.
    for (auto& m : attackers) {
      try {
        m->Pump();
      } catch (const std::exception&) {
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_GT(closings, 3);
  attackers.clear();
  // The room the two players share goes on to its end untouched.
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return a.Finished && b.Finished; }, 120));
  EXPECT_TRUE(a.Errors.empty() && b.Errors.empty());
  EXPECT_TRUE(server.Alive());
  EXPECT_EQ(server.Stop(SIGTERM), 0);
}

TEST(RoomLoad, HundredClientsInFiftyRoomsOnTwoServersHoldThePhaseTimes) {
  Secrets secrets("load");
  const LoadFigures figures = RunRoomLoad(secrets, 50);
  ASSERT_TRUE(figures.Connected);
  ASSERT_TRUE(figures.Completed);
  EXPECT_EQ(figures.Errors, 0);
  ASSERT_FALSE(figures.Lateness.empty());
  const double p50 = figures.Quantile(0.5), p99 = figures.Quantile(0.99), worst = figures.Lateness.back();
  std::printf("room load: %zu deadline phase changes, lateness p50 %.3f s, p99 %.3f s, max %.3f s\n", figures.Lateness.size(),
              p50, p99, worst);
  RecordProperty("lateness_p99_ms", static_cast<int>(p99 * 1000));
  // The server checks deadlines every 100 ms; a change comes that much after one, plus the
  // phase's computation and delivery. All 50 rooms reach their deadlines at the same moment, so
  // the tail is the time two processes take to compute 50 phases; the checked build (sanitizers,
  // no optimisation, a shared machine) computes at a fraction of a release build's speed.
  EXPECT_LT(p50, 5.0);
  EXPECT_LT(worst, 20.0);
}

}  // namespace
}  // namespace Torvane::RoomTests
