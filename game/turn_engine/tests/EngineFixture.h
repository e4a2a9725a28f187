#pragma once
// Test doubles and small matches for the turn engine: a clock the test moves, an AI that answers
// scripted intents and keeps a per-bot table, and handlers that record what they performed.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_keepers/serialize/TimeSpan.h"
#include "model/intents/items/MoveIntent.h"
#include "model/intents/items/RangeAttackIntent.h"
#include "model/phase_events/items/MovePhaseEvent.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"
#include "rules/utils/CalculateLog.h"
#include "turn_engine/IClock.h"
#include "turn_engine/ICalculateAI.h"
#include "turn_engine/calculators/CalculatorSetup.h"
#include "turn_engine/handlers/IntentHandler.h"

namespace TurnEngineTests {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using namespace Torvane::CoreGameLogic::CoreRules;
using ::Common::DateTime;
using ::Common::Guid;
using ::Common::TimeSpan;

class FakeClock final : public IClock {
 public:
  DateTime Now = DateTime(2026, 5, 1, 12, 0, 0);
  DateTime UtcNow() const override { return Now; }
  void Advance(double seconds) { Now = Now + TimeSpan::FromSeconds(seconds); }
};

// Answers the scripted intents of each bot and keeps one "brain" per bot id, made on first use,
// like the real AI's controller table.
class FakeAI final : public ICalculateAI {
 public:
  std::map<std::string, std::function<IntentList(const ServerGameState&)>> Planning;
  std::map<std::string, int> Brains;  // bot id -> planning calls seen by its brain
  int Clears = 0;

  void clear() override {
    ++Clears;
    Brains.clear();
  }
  IntentList DoPlaningPhase(const ServerGameState& state, const PlayerId& bot, AiLogsEntities::AiLogList& logs,
                            ErrorChannel&) override {
    ++Brains[bot.ToString()];
    logs.push_back(std::make_shared<AiLogsEntities::AiLog>("planning", 0));
    auto it = Planning.find(bot.ToString());
    return it == Planning.end() ? IntentList{} : it->second(state);
  }
  IntentList DoGapPhase(const ServerGameState&, const PlayerId&, AiLogsEntities::AiLogList& logs,
                        ErrorChannel&) override {
    logs.push_back(std::make_shared<AiLogsEntities::AiLog>("gap", 0));
    return {};
  }
};

// What the recording handlers saw.
struct Record {
  std::vector<Guid> Performed;
  std::vector<std::string> Steps;
  Guid ThrowOn;
  int HandlersMade = 0;
};

// Performs any intent by noting it; refuses an intent whose unit has no health left ("UnitDead");
// throws for Record::ThrowOn.
class RecordingHandler final : public IntentHandler {
 public:
  RecordingHandler(ServerGameState& state, CalculateLog& log, Record& record)
      : IntentHandler(state, log, "RecordingHandler"), record_(record) {
    ++record_.HandlersMade;
  }
  PhaseEventList PerformIntent(const std::shared_ptr<Intents::IIntent>& intent,
                               NotValidIntentChannel& onNotValidIntent) override {
    if (intent->Id == record_.ThrowOn) throw std::runtime_error("handler failed");
    if (auto* u = dynamic_cast<const Intents::UnitIntent*>(intent.get())) {
      const auto& unit = gameState.Players.At(intent->PlayerId)->Units[u->UnitId];
      if (unit->RealAttribute->Health < 1) return NotValid(*intent, onNotValidIntent, "UnitDead", "dead unit");
    }
    record_.Performed.push_back(intent->Id);
    LogValid("performed " + intent->Id.ToString());
    return GetEventList(std::make_shared<PhaseEvents::Items::MovePhaseEvent>());
  }

 private:
  Record& record_;
};

// Handler and step tables that record into one Record: the recording handler for moves,
// teleports, range attacks and cheats; every rule step notes its name.
struct RecordingTables {
  Record record;
  IntentHandlerTable handlers;
  PhaseSteps steps;

  RecordingTables() {
    for (auto kind : {Intents::IntentEnum::MoveIntent, Intents::IntentEnum::Teleport, Intents::IntentEnum::RangeAttack,
                      Intents::IntentEnum::CoreCheat, Intents::IntentEnum::DisassembleBuildingIntent}) {
      handlers.Set(kind, "RecordingHandler", [this](ServerGameState& s, CalculateLog& l) {
        return std::unique_ptr<IIntentHandler>(std::make_unique<RecordingHandler>(s, l, record));
      });
    }
    steps = PhaseSteps::Registered();
    for (int i = 0; i < static_cast<int>(PhaseStep::Count); ++i) {
      const auto slot = static_cast<PhaseStep>(i);
      if (slot == PhaseStep::UpkeepEndGame) continue;  // the real end of match
      steps.Replace(slot, [this, i](StepContext& c) {
        record.Steps.push_back(std::to_string(i) + (c.Player ? ":" + c.Player->Id.ToString() : std::string()));
        return PhaseEventList{};
      });
    }
  }
  CalculatorSetup Setup() const { return CalculatorSetup{&handlers, &steps}; }
};

// A small match: grassland, timers Planning 30 s, MoveAndSync 5 s, Gap 10 s, playback 5 s,
// turn -1, every end-of-match rule off.
struct Match {
  Testing::TestStateBuilder b{6, 6};
  Match() {
    auto& timers = *b.State().GameInfo->Rules->Timers;
    timers.TimePlanningPhase = 30;
    timers.TimeMoveAndSyncPhase = 5;
    timers.TimeGapPhase = 10;
    timers.TimeGapReceiveAndMeleeAndUpkeepPhase = 5;
    b.State().TurnInfo->TurnNumber = -1;
    b.UnitKind(CoreGameEnums::UnitTypeEnum::Warrior);
  }
  ServerGameState& State() { return b.State(); }
  // A player with one city (its capital) and one warrior on it; humans start online.
  std::shared_ptr<Player> AddPlayer(const std::string& id, TypePlayerEnum type, Tile at) {
    auto p = b.AddPlayer(PlayerId(id), type);
    b.AddCity(*p, at, 0);
    b.AddUnit(*p, CoreGameEnums::UnitTypeEnum::Warrior, at);
    p->IsOnline.Set(type == TypePlayerEnum::User);
    return p;
  }
  static std::shared_ptr<Unit> FirstUnit(const Player& p) { return p.Units.begin()->second; }
};

inline std::shared_ptr<Intents::Items::MoveIntent> Move(const Player& p, DateTime created) {
  auto i = std::make_shared<Intents::Items::MoveIntent>();
  i->UnitId = Match::FirstUnit(p)->Id;
  i->PlayerId = p.Id;
  i->TimeCreateIntent = created;
  return i;
}

inline std::shared_ptr<Intents::Items::RangeAttackIntent> Shot(const Player& p) {
  auto i = std::make_shared<Intents::Items::RangeAttackIntent>(Match::FirstUnit(p)->Id, Tile(0, 0));
  i->PlayerId = p.Id;
  return i;
}

}  // namespace TurnEngineTests
