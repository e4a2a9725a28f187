// The set-up names its own namespace inside the controller namespace: it comes first.
#include "turn_engine/setup/GameStateInitializer.h"
// (keep this order)
#include <algorithm>

#include "ai/CalculateAI.h"
#include "app_base/MatchRandom.h"
#include "battle_log/BattleLogLayout.h"
#include "battle_log/BattleLogWriter.h"
#include "app_base/RandomExtension.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "map_generator/MapGenerationException.h"
#include "map_generator/MapPresetConverter.h"
#include "model/enums/GameTypeEnum.h"
#include "model/intents/IIntent.h"
#include "model/intents/IntentContainer.h"
#include "model/enums/TypePlayerEnum.h"
#include "model/meta_types/RoomPlayerData.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameRulesEntity.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/map/MapData.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/player/Player.h"
#include "model/state/end_game/PlayerResultGame.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "meta_wire/Endpoints.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "model/state/end_game/PlayerEndGame.h"
#include "room_server/MetaReporter.h"
#include "room_server/RoomServerDetail.h"
#include "turn_engine/controller/CoreGameController.h"
#include "turn_engine/controller/SeenAfterMoveController.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "turn_engine/fog/CalculateFilterGameState.h"

namespace Torvane::RoomServer {

using namespace CommonsEntity::CoreGame;
using Clock = std::chrono::steady_clock;
using Engine = CoreGameLogic::CoreRules::CoreGameController::CoreGameController;
using CommonsEntity::CoreGame::Enums::ReasonServerClosedRoomEnum;

namespace Lobby = CommonsEntity::Lobby;
namespace MetaWire = CommonsEntity::NetworkCommunication::ServerClientDataEntities;
using Json = Utils::Serializable::JsonSerialization;

namespace {
// The timer is armed again after the work of a tick, so the real period is 100 ms plus that work.
// Stage time-outs are checked on this beat and can therefore run over by about one tick.
constexpr auto kTick = std::chrono::milliseconds(100);
// How many seeds a match is built from before the room gives up.
constexpr std::int32_t kMatchBuilds = 3;
// Seconds on the steady clock, so a change of the system time neither ends a stage early nor holds
// it open.
double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }
}  // namespace

// Takes the room's rules from the creator's ticket, but does not seat the creator: that is Enter's
// work. The ticking is left to Start, because shared_from_this() cannot be used before a
// shared_ptr owns the room.
Room::Room(Hub& hub, const RoomWire::RoomTicket& creator)
    : hub_(hub), strand_(asio::make_strand(hub.Io().get_executor())), timer_(strand_), id_(creator.RoomId) {
  const auto& rules = creator.Room;
  map_.Size = static_cast<CommonsEntity::GameSettings::Map::MapSizeEnum>(rules.MapSize);
  map_.Preset = rules.MapPreset;
  map_.Balanced = static_cast<decltype(map_.Balanced)>(rules.MapBalanced);
  property_.CountPlayer = rules.CountPlayer;
  property_.WaitConnectAllPlayers = rules.WaitConnectAllPlayers;
  property_.IsCloseRoomIfThereAreNotEnoughPlayers = rules.CloseIfTooFew;
  property_.IsTest = rules.IsTest;
  // An empty key in the ticket leaves the property's own default in place instead of overwriting
  // it with an empty value.
  if (!rules.SettingsKey.empty()) property_.SettingsKey = rules.SettingsKey;
  hasPassword_ = rules.HasPassword;
  created_ = stageSince_ = lastOnline_ = Clock::now();
}

Room::~Room() = default;

// Queues work on the room's strand. The timer is bound to the same strand, so posted work and
// ticks never overlap. This is how other threads, such as the builder and the reporter, hand their
// results back without a lock.
void Room::Post(std::function<void()> work) { asio::post(strand_, std::move(work)); }

// Arms one wait, whose handler ticks and then calls Start again, so at most one tick is pending.
// The handler holds a shared_ptr, which keeps the room alive while it waits. When Tick itself
// closes the room, one more wait is still armed; it fires, finds Closed and ends the chain.
void Room::Start() {
  timer_.expires_after(kTick);
  timer_.async_wait([self = shared_from_this()](const asio::error_code& ec) {
    if (ec || self->stage_ == Stage::Closed) return;
    self->Tick();
    self->Start();
  });
}

// Finds the seat by the player's id, not by the connection, so a new session of the same player
// finds its old seat (Return relies on this). Where the session must also be the current holder,
// the caller compares Connection itself. The pointer goes into seats_ and is void once a seat is
// added or erased.
Room::Seat* Room::SeatOf(const std::shared_ptr<Session>& session) {
  for (auto& seat : seats_) {
    if (seat.Player.ToString() == session->Ticket().PlayerId) return &seat;
  }
  return nullptr;
}

// Bots have no seat, so a match in which only bots are left counts as empty and runs towards the
// abandon limit in Tick.
bool Room::AnyoneOnline() const {
  return std::any_of(seats_.begin(), seats_.end(), [](const Seat& s) { return s.Connection != nullptr; });
}

std::shared_ptr<Wire::RoomData> Room::Data() const {
  auto data = std::make_shared<Wire::RoomData>();
  data->Id = id_;
  data->IsTest = property_.IsTest;
  data->IsOpen = stage_ == Stage::Waiting;
  data->IsPassword = hasPassword_;
  return data;
}

// The state as this seat's player may see it, filtered afresh at each call. It dereferences
// state_, so it may be called only after Built has stored the match; Return refuses the earlier
// stages for this reason.
std::shared_ptr<Wire::NetworkGameState> Room::StateFor(const Seat& seat) const {
  return std::make_shared<Wire::NetworkGameState>(CoreGameLogic::CoreRules::CalculateFilterGameState::Calculate(*state_, seat.Player, true));
}

// Seats a player, but does not answer the request when it succeeds: the operation code is kept in
// AwaitsOpen, and the reply follows from Built once there is a state to send. A failed build or
// too few players answers the same code with an error. The entry that fills the last seat starts
// the build at once, without waiting for a tick.
void Room::Enter(const std::shared_ptr<Session>& session, OperationCode code, const Wire::PlayerProperty& property) {
  if (SeatOf(session) != nullptr) return session->Error(code, ErrorApiCodeEnum::WrongRequest, "already in this room");
  const bool full = static_cast<std::int32_t>(seats_.size()) >= property_.CountPlayer;
  if (stage_ != Stage::Waiting || full) return session->Error(code, ErrorApiCodeEnum::NoRoom, "the room is not open");
  // The lobby gave each seat once (and checked a password before it did).
  const auto& ticket = session->Ticket();
  if (std::any_of(seats_.begin(), seats_.end(), [&](const Seat& s) { return s.TicketSeat == ticket.Seat; })) {
    return session->Error(code, ErrorApiCodeEnum::WrongRequest, "the seat is taken");
  }
  Seat seat;
  seat.Player = PlayerId(ticket.PlayerId);
  seat.Name = ticket.PlayerName;
  seat.TicketSeat = ticket.Seat;
  seat.Property = property;
  seat.Deck = ticket.Deck;
  seat.Levels = ticket.Levels;
  seat.Connection = session;
  seat.AwaitsOpen = code;
  // Read before the push_back below, while seats_ can still be empty. It makes the opening of the
  // room reported by its creator and not by players who join later.
  const bool first = seats_.empty() && code == OperationCode::CreateRoom;
  seats_.push_back(std::move(seat));
  session->SetRoom(shared_from_this());
  if (first) ReportState(Lobby::RoomStateEnum::WaitingPlayers);
  BroadcastStatuses();
  if (static_cast<std::int32_t>(seats_.size()) >= property_.CountPlayer) Build();
}

// Reached from Enter when the room is full, or from Tick when the waiting time is over. The stage
// changes first, so that Enter refuses newcomers and Tick cannot start a second build while the
// builder thread works.
void Room::Build() {
  stage_ = Stage::Building;
  stageSince_ = Clock::now();
  ReportState(Lobby::RoomStateEnum::WaitingGenerateWorld);
  // Just the parts of a seat the builder needs. Seats go on changing on the strand during the
  // build, for instance when a player disconnects, so the builder thread must not read seats_
  // itself.
  struct Entrant {
    PlayerId Player;
    std::string Name;
    Wire::PlayerProperty Property;
    decltype(Seat::Deck) Deck;
    decltype(Seat::Levels) Levels;
  };
  std::vector<Entrant> entrants;
  for (const auto& seat : seats_) entrants.push_back({seat.Player, seat.Name, seat.Property, seat.Deck, seat.Levels});
  // The size of the match, never below the number of seats taken. With CountPlayer 4 and two seats
  // the count is 4, and the two places left go to bots.
  const auto count = std::max<std::int32_t>(property_.CountPlayer, static_cast<std::int32_t>(seats_.size()));
  // The match is made on a builder thread from copies; the room takes it back on its strand.
  asio::post(hub_.Builders(), [self = shared_from_this(), entrants, count, map = map_, property = property_] {
    const auto& options = self->hub_.Options();
    const auto& settings = *options.Settings;
    const auto& maps = *settings.MapSettings;
    std::shared_ptr<ServerGameState> state;
    std::shared_ptr<Engine> engine;
    std::string failure;
    // A map the generator cannot lay out from one seed is made again from the next: the seed
    // comes from the room id, so without another seed the room would fail every time.
    for (std::int32_t build = 0; build < kMatchBuilds && !engine; ++build) {
      try {
        // Built takes any text in failure as a failed build. Without this, the message of a first
        // failed seed would condemn a match that the second seed built.
        failure.clear();
        const auto* row = maps.Size->Find(map.Size);
        std::string presetName = map.Preset.value_or("Default");
        const auto* preset = maps.Presets->Find(presetName);
        // An unknown preset falls back to "Default", and the name is changed with it because
        // GetParameters receives both. An unknown map size has no such fallback: it throws below,
        // and since that is no generation error, the loop ends without another try.
        if (preset == nullptr || !*preset) {
          presetName = "Default";
          preset = maps.Presets->Find(presetName);
        }
        if (row == nullptr || !*row || preset == nullptr || !*preset) throw std::out_of_range("no such map");
        // The mask keeps the low 31 bits, so the seed is never negative and the step to the next
        // build wraps round. If those bits of the hash are all ones, build 0 uses 2147483647 and
        // build 1 uses 0.
        const std::int32_t seed =
            static_cast<std::int32_t>((std::hash<std::string>{}(self->id_.ToString()) + static_cast<std::size_t>(build)) & 0x7FFFFFFF);
        Core::RandomExtension stream(seed);
        // Declared after the stream it refers to, so it is destroyed first. Both live for one
        // attempt, and a retry starts with a fresh stream from its own seed.
        const Core::MatchRandom::Scope scope(stream);
        auto params = CoreGameLogic::MapGeneratorLogic::MapPresetConverter::GetParameters(**row, **preset, map.Balanced, count,
                                                                                           map.Size, presetName);
        auto info = std::make_shared<GameInfoEntity>();
        info->TypeGame = Enums::GameTypeEnum::Multiplayer;
        info->MaxPlayers = count;
        info->IsTestRoom = property.IsTest;
        // The options are shared by the rooms of the hub, so the builder is given a copy of the
        // default settings and not the shared object.
        auto gameSettings = Utils::Serializable::BinarySerialization::GetCopy(settings.GetDefaultGameSettings());
        CoreGameLogic::CoreRules::CoreGameController::GameStateInitializer builder;
        builder.Init(params, gameSettings, info);
        for (const auto& e : entrants) {
          CommonsEntity::Lobby::RoomPlayerData player;
          player.Name = e.Name;
          player.PlayerId = e.Player;
          player.Tribe = e.Property.PlayerTribe;
          player.LeaderType = e.Property.PlayerLeader;
          // The profile the match starts from is the server's own, never the one a client sends:
          // the deck and the unit levels are the ticket's.
          auto profile = std::make_shared<CommonsEntity::MetaGame::PlayerMeta>();
          profile->Id = e.Player.ToString();
          profile->Name = e.Name;
          for (const auto& [cell, unit] : e.Deck) profile->DeckUnits.Set(cell, unit);
          for (const auto& [unit, level] : e.Levels) profile->UnitsLevels->SetLevelUnit(unit, level);
          builder.AddRealPlayerToGameState(player, profile);
        }
        // The seats nobody took get bots.
        builder.GenerateResultStateForStartGame(CoreGameEnums::SingleGameDifficultyEnum::Medium, 0);
        state = builder.GameState();
        state->IdBattle = self->id_;
        // A positive TurnLimit replaces the number of turns in the rules; 0 or less keeps it. The
        // rules are read only here because info starts out new and is handed to the builder first.
        // ReportResult later uses this value as the highest round.
        info->MaxCountStep = options.TurnLimit > 0 ? options.TurnLimit : info->Rules->EndGameRules->CountSteps;
        if (options.PhaseSeconds > 0 && info->Rules && info->Rules->Timers) {
          auto& t = *info->Rules->Timers;
          // The option can shorten a phase but never lengthen it: with PhaseSeconds 30, a planning
          // time of 60 becomes 30, while a gap of 5 stays 5.
          t.TimePlanningPhase = std::min(t.TimePlanningPhase, options.PhaseSeconds);
          t.TimeMoveAndSyncPhase = std::min(t.TimeMoveAndSyncPhase, options.PhaseSeconds);
          t.TimeGapPhase = std::min(t.TimeGapPhase, options.PhaseSeconds);
          t.TimeGapReceiveAndMeleeAndUpkeepPhase = std::min(t.TimeGapReceiveAndMeleeAndUpkeepPhase, options.PhaseSeconds);
        }
        CoreGameLogic::CoreRules::CoreGameController::CoreGameControllerOptions engineOptions;
        engineOptions.AI = std::make_shared<CoreGameLogic::AILogic::CalculateAI>();
        // The engine's seed is drawn from the same stream, which was itself seeded from the room
        // id and the build number, and not from a new source of chance.
        engineOptions.Seed = stream.NextRaw();
        // The last step of an attempt, since the loop takes a set engine as success. Anything that
        // throws before it leaves the engine null, and the handlers below drop the half-made
        // state.
        engine = std::make_shared<Engine>(state, std::move(engineOptions));
      } catch (const CoreGameLogic::MapGeneratorLogic::MapGenerationException& e) {
        failure = e.what();
        state.reset();
        if (!e.Parameter().empty()) break;  // parameters no seed can mend
        self->hub_.Log("room " + self->id_.ToString() + ": " + failure + (build + 1 < kMatchBuilds ? "; trying another seed" : ""));
      } catch (const std::exception& e) {
        failure = e.what();
        state.reset();
        break;  // not a matter of the seed
      }
    }
    // Posted whether the build worked or not. After three failed seeds the text of the last
    // failure goes along, with a null state and engine.
    self->Post([self, state, engine, failure] { self->Built(state, engine, failure); });
  });
}

// Takes the match over on the strand. A result that arrives when the room is no longer Building,
// for instance because it was closed meanwhile, is dropped. The state and the engine must be
// stored before the listeners, the battle log and the replies, which all use them.
void Room::Built(std::shared_ptr<ServerGameState> state, std::shared_ptr<Engine> engine, std::string failure) {
  if (stage_ != Stage::Building) return;
  if (!failure.empty()) {
    hub_.Log("room " + id_.ToString() + " could not build its match: " + failure);
    // Reported before Close, whose own EndGame report is then held back, so the lobby keeps Error
    // as the last state. Close is told not to notify the players because the waiting ones are
    // answered with an error just below.
    ReportState(Lobby::RoomStateEnum::Error);
    for (auto& seat : seats_) {
      if (seat.Connection && seat.AwaitsOpen) seat.Connection->Error(*seat.AwaitsOpen, ErrorApiCodeEnum::Exception, "the match could not be built", 3);
    }
    return Close(ReasonServerClosedRoomEnum::None, false);
  }
  state_ = std::move(state);
  engine_ = std::move(engine);
  // Seats whose player left while the match was made stay in it, offline.
  Observe();
  OpenBattleLog();
  stage_ = Stage::Preparing;
  stageSince_ = Clock::now();
  for (auto& seat : seats_) {
    // A seat without a connection gets no reply here. Its player can take it again with
    // ReturnToRoom, which sends the state then.
    if (!seat.Connection || !seat.AwaitsOpen) continue;
    auto mine = StateFor(seat);
    if (*seat.AwaitsOpen == OperationCode::CreateRoom) {
      Wire::CreateRoomResponse reply;
      reply.RoomData = Data();
      reply.State = mine;
      seat.Connection->Reply(OperationCode::CreateRoom, reply);
    } else {
      Wire::JoinToRoomResponse reply;
      reply.RoomData = Data();
      reply.State = mine;
      seat.Connection->Reply(OperationCode::JoinToRoom, reply);
    }
    seat.AwaitsOpen.reset();
  }
  hub_.Log("room " + id_.ToString() + " built its match with " + std::to_string(seats_.size()) + " players of " +
           std::to_string(property_.CountPlayer));
}

// Writes the room's starting files into a folder named by its id, then attaches the writer to the
// engine. It runs before StartGame, so these files show the match as built; StartMatch writes a
// second set afterwards. With no folder configured battleLog_ stays null, which is why its users
// test it first.
void Room::OpenBattleLog() {
  const auto& dir = hub_.Options().BattleLogDir;
  if (dir.empty()) return;
  namespace Layout = GameLogServerApi::Layout;
  // The writer reports a file it could not write from its own thread: the hub outlives the room.
  battleLog_ = std::make_unique<GameLogServerApi::BattleLogWriter>(
      std::filesystem::path(dir) / id_.ToString(), [hub = &hub_, id = id_.ToString()](const std::string& line) { hub->Log("room " + id + ": " + line); });
  // The server never holds a room's password (the lobby checks it), and a log keeps none.
  Wire::RoomProperty property = property_;
  property.Password.reset();
  battleLog_->WriteStartFile(Layout::RoomProperty, GameLogServerApi::BattleLogWriter::LogJson(property));
  battleLog_->WriteStartState(Layout::CreateRoomGameState, *state_);
  if (state_->Map) battleLog_->WriteStartFile(Layout::CreateRoomMap, GameLogServerApi::BattleLogWriter::LogJson(state_->Map));
  if (state_->GameSettings && state_->GameSettings->Core)
    battleLog_->WriteStartFile(Layout::GameSettings, GameLogServerApi::BattleLogWriter::LogJson(state_->GameSettings->Core));
  for (const auto& [id, player] : state_->Players)
    if (player && player->TypePlayer == TypePlayerEnum::User)
      battleLog_->WriteStartFile(std::string(Layout::AddPlayersToState) + "/" + id.ToString() + ".json", GameLogServerApi::BattleLogWriter::LogJson(player));
  battleLog_->RoomLog("built with " + std::to_string(seats_.size()) + " players of " + std::to_string(property_.CountPlayer));
  battleLog_->Attach(*engine_);
}

// Connects the engine's events to the seats. It must run once per match and before StartGame: a
// later call would miss the first phases, and a second one would send each event twice. The
// listeners hold a plain `this`, because the room owns the engine, and a shared_ptr to the room
// inside it would form a cycle that never frees either.
void Room::Observe() {
  engine_->OnRoomChangePhaseEvent.AddListener([this](const CommonsEntity::NetworkCommunication::OnRoomChangePhaseResponse& change) {
    Wire::OnRoomChangePhaseResponse event;
    event.PhaseData = std::make_shared<PhaseDataEntity>(*change.PhaseData);
    event.StepNumber = change.StepNumber;
    const bool planning = change.PhaseData->Phase == CommonsEntity::CoreGame::PhaseBattleEnum::Planning;
    for (auto& seat : seats_) {
      // The flags of the past phase are cleared before the connection is tested, so offline seats
      // are reset too. Otherwise a returning player would still show as having ended the round,
      // with intents of an earlier phase counted as current.
      seat.EndRound = false;
      seat.PhaseIntents.clear();
      if (!seat.Connection) continue;
      // Each player hears only its own seed.
      event.SeedReward.reset();
      // The seed is kept with the step it was issued for and sent only with the planning of that
      // step: one issued for step 5 is not sent with the planning of step 6.
      if (planning && seat.Seed && seat.Seed->first == change.StepNumber) event.SeedReward = seat.Seed->second;
      seat.Connection->Event(EventCode::OnRoomChangePhase, event);
    }
  });
  // The engine issues the seeds just before it announces a planning.
  engine_->OnPlayerRewardSeedEvent.AddListener(
      [this](const PlayerId& player, const CommonsEntity::NetworkCommunication::OnRewardSeedResponse& seed) {
        for (auto& seat : seats_)
          if (seat.Player == player) seat.Seed = std::make_pair(seed.StepNumber, seed.SeedReward);
      });
  // Each player gets its own filtered result, and only its own; the engine filters and packs one
  // only for the players who hold a seat (not for the bots).
  engine_->ResultReceivers = [this](const CommonsEntity::CoreGame::Player& p) {
    // The test is on the seat and not on its connection, so the engine goes on making results for
    // a player who is offline for a while. They are dropped at sending, and Return hands over the
    // current state instead.
    for (const auto& seat : seats_)
      if (seat.Player == p.Id) return true;
    return false;
  };
  engine_->OnPlayerResultPhaseEvent.AddListener(
      [this](const PlayerId& player, const CommonsEntity::NetworkCommunication::OnResultPhaseResponse& result) {
        for (auto& seat : seats_) {
          if (seat.Player != player || !seat.Connection) continue;
          Wire::OnResultPhaseResponse event;
          event.Data = std::make_shared<Wire::NetworkResultPhaseData>();
          event.Data->StrGS = result.Data.StrGS;
          seat.Connection->Event(EventCode::OnResultPhase, event);
        }
      });
  engine_->OnNotValidIntent.AddListener([this](const CommonsEntity::NotValidIntentEventArgs& e) {
    for (auto& seat : seats_) {
      if (seat.Player != e.PlayerId || !seat.Connection) continue;
      Wire::OnNotValidIntentResponse event;
      event.IdIntent = e.IntentId;
      event.TypeIntent = e.Type;
      event.Data = e.Data;
      event.PlayerId = e.PlayerId.ToString();
      seat.Connection->Event(EventCode::OnNotValidIntent, event);
    }
  });
  // A human whose match ended is reported with its result (the engine tells only of humans).
  engine_->OnPlayerEndGame.AddListener([this](const CoreGameLogic::CoreRules::CoreGameController::PlayerEndGameEventEntity& e) {
    // The event may list several players. Only the entry of the player it was raised for is
    // reported, so the others do not get a second report through it.
    if (!e.PhaseEvent) return;
    for (const auto& entry : e.PhaseEvent->Players)
      if (entry && entry->Id == e.Player) ReportResult(*entry);
  });
  engine_->OnError.AddListener([this](const std::exception& e) { hub_.Log("room " + id_.ToString() + ": " + e.what()); });
}

// Gives the connected players their state before the engine starts, so that OnGamePrepared reaches
// them ahead of the first phase events. If the start throws, the room closes and the players are
// told.
void Room::StartMatch() {
  stage_ = Stage::Playing;
  stageSince_ = Clock::now();
  ReportState(Lobby::RoomStateEnum::Playing);
  for (auto& seat : seats_) {
    if (!seat.Connection) continue;
    Wire::OnGamePreparedResponse event;
    event.State = StateFor(seat);
    seat.Connection->Event(EventCode::OnGamePrepared, event);
  }
  try {
    engine_->StartGame();
    if (battleLog_) {
      battleLog_->WriteStartState(GameLogServerApi::Layout::StartGameState, *state_);
      if (state_->Map)
        battleLog_->WriteStartFile(GameLogServerApi::Layout::StartGameMap, GameLogServerApi::BattleLogWriter::LogJson(state_->Map));
    }
  } catch (const std::exception& e) {
    hub_.Log("room " + id_.ToString() + " could not start: " + e.what());
    Close(ReasonServerClosedRoomEnum::None, true);
  }
}

// Drives the room through its stages. Each limit is measured from stageSince_, which is set anew
// at a change of stage, except for the abandon limit, which counts from the last tick that saw a
// connected seat. Building has no limit here: it ends when Built runs.
void Room::Tick() {
  const auto& options = hub_.Options();
  if (AnyoneOnline()) lastOnline_ = Clock::now();
  switch (stage_) {
    case Stage::Waiting:
      // Counted from the making of the room, not from the last entry, so newcomers do not prolong
      // the wait.
      if (Since(stageSince_) < options.WaitPlayersSeconds) break;
      // An empty room closes in any case. With CountPlayer 4 and two seats taken, it closes only
      // if both flags are set; if either is off, the match is built and bots fill the other two
      // places.
      if (seats_.empty() ||
          (property_.WaitConnectAllPlayers && property_.IsCloseRoomIfThereAreNotEnoughPlayers &&
           static_cast<std::int32_t>(seats_.size()) < property_.CountPlayer)) {
        for (auto& seat : seats_) {
          if (seat.Connection && seat.AwaitsOpen) seat.Connection->Error(*seat.AwaitsOpen, ErrorApiCodeEnum::NoRoom, "not enough players");
        }
        return Close(ReasonServerClosedRoomEnum::NoRequiredNumberOfPlayers, true);
      }
      Build();
      break;
    case Stage::Preparing: {
      // A seat without a connection counts as prepared, so an absent player does not hold up the
      // others until PrepareSeconds is over.
      const bool allPrepared = std::all_of(seats_.begin(), seats_.end(), [](const Seat& s) { return s.Prepared || !s.Connection; });
      if (allPrepared || Since(stageSince_) >= options.PrepareSeconds) StartMatch();
      break;
    }
    case Stage::Playing:
      try {
        // An exception in one tick is logged and the match goes on with the next tick; it does not
        // close the room.
        engine_->OnTick();
      } catch (const std::exception& e) {
        hub_.Log("room " + id_.ToString() + " tick: " + e.what());
      }
      // AfterWin is not an end here, since a player may go on after winning
      // (ContinueGameAfterWin), so the engine keeps ticking. Other values than None move the room
      // to Finished, where the engine is no longer ticked.
      if (state_->CompleteStatus != CoreGameEnums::CompleteStatusEnum::None &&
          state_->CompleteStatus != CoreGameEnums::CompleteStatusEnum::AfterWin) {
        stage_ = Stage::Finished;
        stageSince_ = Clock::now();
        ReportState(Lobby::RoomStateEnum::EndGame);
        hub_.Log("room " + id_.ToString() + " finished at turn " + std::to_string(state_->TurnInfo->TurnNumber));
      } else if (Since(lastOnline_) >= options.AbandonSeconds) {
        hub_.Log("room " + id_.ToString() + " abandoned");
        Close(ReasonServerClosedRoomEnum::None, false);
      }
      break;
    case Stage::Finished:
      // The finished room stays for a while with its seats connected, so requests are still
      // answered and a reward that arrives late from the meta server still reaches its player.
      if (Since(stageSince_) >= options.FinishedKeepSeconds) Close(ReasonServerClosedRoomEnum::None, false);
      break;
    case Stage::Building:
    case Stage::Closed:
      break;
  }
}

// Ends the room once; further calls return at once. The closing event goes out before the
// connections are dropped, as it needs them. After a normal finish the EndGame report here does
// nothing, because Tick has already sent it.
void Room::Close(ReasonServerClosedRoomEnum reason, bool tellPlayers) {
  if (stage_ == Stage::Closed) return;
  // A room closed before its match ended is over for the lobby too.
  ReportState(Lobby::RoomStateEnum::EndGame);
  stage_ = Stage::Closed;
  timer_.cancel();
  if (battleLog_) battleLog_->RoomLog("closed");
  if (tellPlayers) {
    Wire::OnServerClosedRoomResponse event;
    event.ReasonServerClosedRoom = reason;
    for (auto& seat : seats_) {
      if (seat.Connection) seat.Connection->Event(EventCode::OnServerClosedRoom, event);
    }
  }
  for (auto& seat : seats_) seat.Connection.reset();
  hub_.RemoveRoom(id_);
}

// Sends the complete player list to the connected seats, not just the change. Seats come first,
// then the bots, which exist only in the state and therefore appear only once the match is built.
void Room::BroadcastStatuses() {
  Wire::OnRoomPlayerStateChangedResponse event;
  event.ListPlayer = std::make_shared<Wire::PlayerStatusList>();
  std::int32_t index = 0;
  for (const auto& seat : seats_) {
    auto status = std::make_shared<Wire::PlayerStatus>();
    status->PlayerId = seat.Player;
    // A provisional index by order of entry: the first two players get 0 and 1. As soon as there
    // is a state, the engine's own index replaces it, so a player's number may change when the
    // match is built.
    status->PlayerIndex = index++;
    status->IsOnline = seat.Connection != nullptr;
    status->IsEndRound = seat.EndRound;
    status->PlayerName = seat.Name;
    if (state_ && state_->Players.ContainsKey(seat.Player)) {
      const auto& player = state_->Players.At(seat.Player);
      status->PlayerIndex = player->Index;
      status->IsDefeat = player->ResultGameData &&
                         player->ResultGameData->ResultGame == Enums::ResultGameActionTypeEnum::Defeat;
    }
    event.ListPlayer->Items.push_back(status);
  }
  if (state_) {
    for (const auto& [id, player] : state_->Players) {
      if (player->TypePlayer != TypePlayerEnum::Bot) continue;
      auto status = std::make_shared<Wire::PlayerStatus>();
      status->PlayerId = id;
      status->PlayerIndex = player->Index;
      status->IsOnline = true;
      status->IsBot = true;
      status->PlayerName = player->PlayerName;
      event.ListPlayer->Items.push_back(status);
    }
  }
  for (auto& seat : seats_) {
    if (seat.Connection) seat.Connection->Event(EventCode::OnRoomPlayerStateChanged, event);
  }
}

// Queues the state for the meta server and returns without waiting for it. Once EndGame or Error
// has been queued, later states are ignored, which lets Close report an end without asking whether
// one was sent.
void Room::ReportState(Lobby::RoomStateEnum state) {
  auto& reports = hub_.Reports();
  if (!reports.Enabled() || reportedEnd_) return;
  // The first end the lobby hears is the room's last state (a failed build then closes it).
  reportedEnd_ = state == Lobby::RoomStateEnum::EndGame || state == Lobby::RoomStateEnum::Error;
  lobbyState_ = state;
  MetaWire::SetPvpRoomStatusRequest request;
  request.RoomId = id_;
  request.State = state;
  const std::string id = id_.ToString();
  // The callback runs on the reporter's thread, so it takes copies and the hub and touches nothing
  // of the room. A missing body means that the meta server refused the report for good.
  reports.Send(MetaWire::MetaCalls::SetPvpRoomStatus::Path, Json::Serialization(request), [&hub = hub_, id, state](const std::optional<std::string>& body) {
    if (!body) hub.Log("room " + id + ": state " + std::to_string(static_cast<int>(state)) + " not reported");
  });
}

// Turns the engine's result into the meta server's report, with the numbers forced into consistent
// ranges, and passes the reward on to the player when the answer comes. Test rooms stop before
// anything is queued.
void Room::ReportResult(const EndGame::PlayerEndGame& result) {
  auto& reports = hub_.Reports();
  if (!reports.Enabled() || !state_) return;
  if (property_.IsTest) {
    hub_.Log("room " + id_.ToString() + ": a test room pays nothing; no result of " + result.Id.ToString() + " reported");
    return;
  }
  // Held between 2 and 8, and 2 when there is no game info. The place below is limited by it: in a
  // match of 4, the engine's place 0 is reported as 1 and place 3 as 4.
  const std::int32_t players = std::clamp<std::int32_t>(state_->GameInfo ? state_->GameInfo->MaxPlayers : 0, 2, 8);
  MetaWire::SendPvpResultRequest request;
  request.PlayerId = result.Id;
  request.RoomId = id_;
  request.CountMaxPlayer = players;
  // The engine counts places from 0 (the winner's is 0); the report from 1 to the count.
  request.Place = std::clamp<std::int32_t>(result.Place + 1, 1, players);
  // At least 1, so the range 0 to MaxCountRound used for the next field is valid. With a limit of
  // 30, a match that ends while the turn number is 31 is reported as ended in round 30.
  request.MaxCountRound = std::max<std::int32_t>(1, state_->GameInfo ? state_->GameInfo->MaxCountStep : 1);
  request.NumberEndRound = std::clamp<std::int32_t>(state_->TurnInfo ? state_->TurnInfo->TurnNumber : 0, 0, request.MaxCountRound);
  // A player can eliminate at most the others, so 3 in a match of 4. The list of ratings is then
  // cut to this count, though it may be shorter.
  request.CountEliminationEnemy = std::clamp<std::int32_t>(result.CountEliminationEnemy, 0, players - 1);
  request.EleminatedEnemyRating = result.EleminatedEnemyRating;
  if (static_cast<std::int32_t>(request.EleminatedEnemyRating.size()) > request.CountEliminationEnemy)
    request.EleminatedEnemyRating.resize(static_cast<std::size_t>(request.CountEliminationEnemy));
  request.EleminatedByPlayerWithRating = result.EleminatedByPlayerWithRating;
  const auto player = result.Id;
  hub_.Log("room " + id_.ToString() + ": result of " + player.ToString() + ", place " + std::to_string(request.Place) + " of " +
           std::to_string(players) + ", " + std::to_string(request.CountEliminationEnemy) + " eliminated");
  // The callback holds the room, which therefore lives until the report is settled, even if it has
  // closed by then. It runs on the reporter's thread and so reads only the hub and the id there;
  // the seats are left to the posted part.
  reports.Send(MetaWire::MetaCalls::SendPvpResult::Path, Json::Serialization(request), [self = shared_from_this(), player](const std::optional<std::string>& body) {
    std::shared_ptr<MetaWire::SendPvpResultResponse> reply;
    if (body) {
      try {
        reply = Json::Deserialization<MetaWire::SendPvpResultResponse>(*body);
      } catch (const std::exception&) {
      }
    }
    // A refused report, an answer that cannot be parsed, an error record and a reply without a
    // reward end alike: one line in the log and nothing sent to the player.
    if (!reply || reply->Error || !reply->AppliedMetaReward) {
      self->hub_.Log("room " + self->id_.ToString() + ": no reward for " + player.ToString());
      return;
    }
    // Back on the strand, where seats_ may be read. The connection is looked up only now, so a
    // player who came back meanwhile gets the reward on the new one; after Close there is none and
    // nothing is sent.
    self->Post([self, player, reply] {
      for (auto& seat : self->seats_) {
        if (seat.Player != player || !seat.Connection) continue;
        Wire::OnApplyMetaRewardPerBattleResponse event;
        event.Reward = reply->AppliedMetaReward;
        event.IdBattle = self->id_;
        event.PlayerData = reply->PlayerMeta;
        event.RankResult = reply->RankResult;
        seat.Connection->Event(EventCode::OnApplyMetaRewardPerBattle, event);
      }
    });
  });
}

// Gives a player the old seat on a new connection, together with what is needed to go on: the
// filtered state, the phase, the round and the queued orders. Before the match is built there is
// no state to answer with, hence the refusal in Waiting and Building.
void Room::Return(const std::shared_ptr<Session>& session) {
  Seat* seat = SeatOf(session);
  if (seat == nullptr || stage_ == Stage::Closed || stage_ == Stage::Waiting || stage_ == Stage::Building) {
    return session->Error(OperationCode::ReturnToRoom, ErrorApiCodeEnum::NoRoom, "no seat in this room");
  }
  // The newest connection of a player takes the seat; an older one still open stops receiving.
  seat->Connection = session;
  session->SetRoom(shared_from_this());
  Wire::ReturnToRoomResponse reply;
  reply.State = StateFor(*seat);
  reply.RoomData = Data();
  reply.Phase = std::make_shared<PhaseDataEntity>(*state_->PhaseData);
  reply.NumberRound = state_->TurnInfo->TurnNumber;
  // The seat's orders still queued for this phase: the state answered shows none of them, so the
  // client learns them here (to keep them with its own copy, or to withdraw them when it starts
  // afresh and its player orders again).
  if (state_->StepIntents && state_->StepIntents->Items.ContainsKey(seat->Player)) {
    // Only intents that came in through SendIntent in the present phase are listed. If the
    // engine's queue holds ids 7 and 9 and PhaseIntents holds 9, the client hears of 9 alone.
    const auto& taken = seat->PhaseIntents;
    for (const auto& intent : state_->StepIntents->Items.At(seat->Player)) {
      if (!intent || std::find(taken.begin(), taken.end(), intent->Id) == taken.end()) continue;
      auto queued = std::make_shared<CommonsEntity::Intents::IntentContainer>();
      queued->Intent = intent;
      reply.QueuedIntents.push_back(std::move(queued));
    }
  }
  session->Reply(OperationCode::ReturnToRoom, reply);
  BroadcastStatuses();
}

// Matches the session itself and not the player, so the late end of a connection that Return has
// already replaced finds no seat and does not put the player offline. Once the build has begun the
// seat stays, without a connection.
void Room::Disconnected(const std::shared_ptr<Session>& session) {
  for (auto& seat : seats_) {
    if (seat.Connection != session) continue;
    seat.Connection.reset();
    if (stage_ == Stage::Waiting) {
      // A player who leaves before the match is built gives the seat back.
      const auto player = seat.Player;
      // The id was copied first because remove_if moves later seats over the one that `seat`
      // refers to. The erase also breaks the running loop, which is why the method returns
      // straight after the broadcast.
      seats_.erase(std::remove_if(seats_.begin(), seats_.end(), [&](const Seat& s) { return s.Player == player; }), seats_.end());
    }
    BroadcastStatuses();
    return;
  }
}

// Answers one request of a seated player. Preparing and leaving are handled first, as they need no
// match; the other operations need the engine and are refused until play begins. The request must
// already have the type that belongs to its code, since the casts below are not checked. An
// exception is logged and answered as an error, and the room goes on.
void Room::Handle(const std::shared_ptr<Session>& session, OperationCode code, std::shared_ptr<Wire::BaseRequest> request) {
  Seat* seat = SeatOf(session);
  // Only the connection that holds the seat acts for it.
  if (seat == nullptr || seat->Connection != session || stage_ == Stage::Closed) {
    return session->Error(code, ErrorApiCodeEnum::NoRoom, "not in this room");
  }
  // Finished is included, so requests sent while the match was ending get an ordinary answer
  // during the time the room is kept.
  const bool playing = (stage_ == Stage::Playing || stage_ == Stage::Finished) && engine_;
  try {
    switch (code) {
      case OperationCode::FinishedPrerareGame: {
        seat->Prepared = true;
        session->Reply(code, Wire::FinishedPrerareGameResponse());
        return;
      }
      case OperationCode::LeaveRoom: {
        // The reply goes out while the session still belongs to the room. The seat itself stays in
        // the list, so in a built match Return can find it again by the player's id.
        session->Reply(code, Wire::LeaveRoomResponse());
        seat->Connection.reset();
        session->SetRoom(nullptr);
        BroadcastStatuses();
        return;
      }
      default:
        break;
    }
    if (!playing) return session->Error(code, ErrorApiCodeEnum::WrongRequest, "the match has not started");
    switch (code) {
      case OperationCode::EndStep: {
        const auto& r = static_cast<const Wire::EndStepRequest&>(*request);
        engine_->ForceFinishPhase(seat->Player, r.NumberRound, r.Phase);
        seat->EndRound = true;
        session->Reply(code, Wire::EndStepResponse());
        BroadcastStatuses();
        return;
      }
      case OperationCode::CancelStep:
        engine_->CancelForceFinishPhase(seat->Player);
        seat->EndRound = false;
        session->Reply(code, Wire::CancelStepResponse());
        BroadcastStatuses();
        return;
      case OperationCode::FinishedViewActionPhase: {
        const auto& r = static_cast<const Wire::FinishedViewActionPhaseRequest&>(*request);
        // Unlike EndStep, this neither marks the round as ended nor tells the other players: it
        // only says that this client has finished showing the phase.
        engine_->ForceFinishPhase(seat->Player, r.NumberRound, r.Phase);
        session->Reply(code, Wire::FinishedViewActionPhaseResponse());
        return;
      }
      case OperationCode::SendIntent: {
        const auto& r = static_cast<const Wire::SendIntentRequest&>(*request);
        if (!r.Data || !r.Data->Intent) return session->Error(code, ErrorApiCodeEnum::ErrorParams, "no intent");
        // The intent acts for the connection's player whatever it names.
        const bool accepted = engine_->AddIntent(seat->Player, r.Data->Intent);
        // Remembered only when the engine took it, because Return uses these ids to tell which
        // queued intents the client sent in this phase.
        if (accepted) seat->PhaseIntents.push_back(r.Data->Intent->Id);
        // An accepted move is answered with what the mover will see from its target, so the
        // tiles it reveals show before the planning's result.
        std::optional<std::string> seen;
        if (accepted) {
          std::shared_ptr<CommonsEntity::PhaseEvents::BasePhaseEvent> event =
              engine_->SeenAfterMoveController->CalculateSeen(seat->Player, r.Data->Intent);
          if (event) seen = Utils::Serializable::BinarySerialization::Serialization(event, true);
        }
        session->Reply(code, Wire::SendIntentResponse(accepted, std::move(seen)));
        return;
      }
      case OperationCode::CancelIntent: {
        const auto& r = static_cast<const Wire::CancelIntentRequest&>(*request);
        Wire::CancelIntentResponse reply;
        // The id stays in PhaseIntents after a cancel. That does no harm, as Return starts from
        // the engine's queue and uses the ids only as a filter. Only a cancel that succeeded goes
        // into the battle log.
        reply.Result = engine_->CancelIntent(seat->Player, r.IdIntent);
        if (reply.Result && battleLog_)
          battleLog_->CancelIntent(state_->TurnInfo->TurnNumber, engine_->Phase.Get(), seat->Player, r.IdIntent);
        session->Reply(code, reply);
        return;
      }
      case OperationCode::ContinueGameAfterWin: {
        Wire::ContinueGameAfterWinResponse reply;
        reply.Result = engine_->ContinueGameAfterWin(seat->Player);
        session->Reply(code, reply);
        return;
      }
      case OperationCode::ForceFinish: {
        // The right comes from the session's ticket and not from the request, so a client cannot
        // claim it in the message.
        if (!session->Ticket().Developer) return session->Error(code, ErrorApiCodeEnum::WrongRequest, "a developer action");
        const auto& r = static_cast<const Wire::ForceFinishRequest&>(*request);
        engine_->ForceDebugFinish(r.Win);
        session->Reply(code, Wire::ForceFinishResponse());
        return;
      }
      default:
        return session->Error(code, ErrorApiCodeEnum::NotImplemented, "not an operation of a room");
    }
  } catch (const std::exception& e) {
    hub_.Log("room " + id_.ToString() + " " + Ops::OperationName(code) + ": " + e.what());
    session->Error(code, ErrorApiCodeEnum::Exception, "the operation failed", 3);
  }
}

}  // namespace Torvane::RoomServer
