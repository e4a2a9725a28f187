/*
 * Plays a match of bots from start to end without waiting for real time. The constructor builds
 * the state and the controller and hooks listeners to the controller; each turn then moves the
 * clock past a deadline and ticks, phase by phase. While the engine computes, the listeners gather
 * counts, hashes and errors in Impl, and Result joins them with what the state holds at that
 * moment. State, controller and clock are shared objects, so the runner reads the engine's changes
 * directly. OnTurn and LogFolder take effect from the next turn played, so they are set before the
 * first one.
 */
#include "match_runner/MatchRunner.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>
#include <vector>

#include "ai/CalculateAI.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "match_runner/MatchSetup.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/BuildPhaseEvent.h"
#include "model/phase_events/items/CaptureCityPhaseEvent.h"
#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "model/phase_events/items/ErrorServerPhaseEvent.h"
#include "model/phase_events/items/ResourceGatheringPhaseEvent.h"
#include "model/state/city/City.h"
#include "model/queries/PlayerExtention.h"
#include "model/state/end_game/PlayerScores.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/economy/CoinRules.h"
#include "turn_engine/controller/CoreGameController.h"

namespace Torvane::Apps::MatchRunner {

namespace {
using namespace CommonsEntity::CoreGame;
using CommonsEntity::NetworkCommunication::ResultPhaseData;
using Common::IO::Serialize::EnumName;
namespace Engine = CoreGameLogic::CoreRules::CoreGameController;
namespace Events = CommonsEntity::PhaseEvents::Items;
using CoreGameEnums::CompleteStatusEnum;

// Build, Summary and Result must all filter with this same test: Result looks each player up with
// at() in the maps Build filled, and a player Build had skipped would throw there.
bool InMatch(const Player& p) { return p.TypePlayer != TypePlayerEnum::CityBot; }

}  // namespace

void MatchClock::PassDeadline(const ServerGameState& state) {
  // Set from the deadline rather than added to Now, so the size of the previous step does not
  // matter.
  Now = state.PhaseData->TimeEndPhase + Common::TimeSpan::FromSeconds(1);
}

std::string MatchPlan::MapName() const {
  return Side > 0 ? std::to_string(Side) + "x" + std::to_string(Side) : EnumName(Size);
}

std::string MatchPlan::Describe() const {
  std::string text = "seed " + std::to_string(Seed) + ", " + MapName();
  text += ", " + Preset + ", " + std::to_string(Bots.size()) + " bots";
  return text;
}

std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t h) {
  // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which would
  // flip the upper bits and make the hash depend on the platform. Empty input returns h unchanged,
  // and passing an earlier result as h continues that hash.
  for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

std::uint64_t StateHash(const std::shared_ptr<ServerGameState>& state) {
  // The bytes of the packed form before its Base64 step, in its version-3 form: the hash does
  // not change with the writer's search for runs of Guids, and skips its cost.
  Common::IO::Serialize::BinOut out;
  out.CopyGuidRuns = false;
  Utils::Serializable::Detail::WriteBinaryHeader(out);
  Common::IO::Serialize::WriteBinValue(state, out);
  return Fnv1a(out.Bytes);
}

// The listeners set in Observe capture this object's address, so it must stay where it was made;
// the runner holds it through a pointer and cannot be copied.
struct MatchRunner::Impl {
  std::shared_ptr<MatchClock> clock = std::make_shared<MatchClock>();
  std::shared_ptr<ServerGameState> state;
  std::unique_ptr<Engine::CoreGameController> controller;
  std::vector<std::string> errors;
  std::int32_t refused = 0;
  // Set back to zero before each turn, while the other counts run through the whole match.
  std::int32_t turnEvents = 0;
  std::int32_t turnsPlayed = 0;
  std::string failure;
  MatchCounts counts;
  std::vector<std::uint64_t> stepHashes;
  // What each player knew before the first turn; Result takes it away from the final technologies
  // to find the researched ones.
  std::map<std::string, std::set<CoreGameEnums::TechnologyEnum>> startTechnologies;  // by player id
  std::map<std::string, CoreGameEnums::SingleGameDifficultyEnum> difficulty;
  std::ofstream calculationLog, resultsLog;

  void Build(const CommonsEntity::GameSettings::TorvaneGameSettings& settings, const MatchPlan& plan);
  void Observe();
  // What the runner keeps of each step, inside the engine's call: the events of the result as the
  // engine is about to pack it (Count), then the hash of the packed text and its line in the
  // results log (Record). Both only read what the engine hands them: they draw nothing and write
  // nothing of the match, and keep no copy of a result (late in a long match each is megabytes).
  void Count(const ResultPhaseData& result);
  void Record(const std::string& packed);
  TurnSummary Summary() const;
};

void MatchRunner::Impl::Build(const CommonsEntity::GameSettings::TorvaneGameSettings& settings, const MatchPlan& plan) {
  MatchSetup setup = MatchSetup::Build(settings, plan, *clock);
  // The controller gets this same pointer below, and the listeners, Summary and Result rely on it
  // to see the match as it stands.
  state = std::move(setup.State);
  for (const auto& [id, player] : state->Players) {
    if (!InMatch(*player)) continue;
    // Taken before the engine runs. A bot that starts with A and B and ends with A, B and C then
    // counts one researched technology, C.
    startTechnologies[id.ToString()] = {player->Technologies.begin(), player->Technologies.end()};
    difficulty[id.ToString()] = player->BotData->BotComplexity;
  }

  Engine::CoreGameControllerOptions options;
  options.Clock = clock;
  options.AI = std::make_shared<CoreGameLogic::AILogic::CalculateAI>();
  options.Seed = setup.EngineSeed;
  controller = std::make_unique<Engine::CoreGameController>(state, options);
  // Listeners go in before the first PlayTurn starts the game, so the results of the opening turn
  // are recorded too.
  Observe();
}

void MatchRunner::Impl::Observe() {
  auto& c = *controller;
  c.OnResultPhaseEvent.AddListener([this](const CommonsEntity::NetworkCommunication::OnResultPhaseResponse& r) {
    Record(r.Data.StrGS);
  });
  c.OnResultPhaseData.AddListener([this](const ResultPhaseData& result) { Count(result); });
  c.OnLog.AddListener([this](const PhaseLog& log) {
    // The listener is set before a log can be open, so lines that come without an open log are
    // dropped.
    if (calculationLog.is_open()) calculationLog << log.GetStrLog() << '\n';
  });
  c.OnError.AddListener([this](const std::exception& e) {
    // An engine error is noted and play goes on; it does not set the failure, so a match can
    // finish normally and still list errors.
    errors.push_back("turn " + std::to_string(state->TurnInfo->TurnNumber) + " " +
                     EnumName(state->PhaseData->Phase) + ": " + e.what());
  });
  c.OnNotValidIntent.AddListener([this](const CommonsEntity::NotValidIntentEventArgs& e) {
    // Each refusal adds one to the total and one to its kind, so the kinds sum to the total.
    // Result copies the total into the counts.
    ++refused;
    ++counts.RefusedBy[EnumName(e.Type) + (e.Data.empty() ? "" : ": " + e.Data)];
  });
}

void MatchRunner::Impl::Count(const ResultPhaseData& result) {
  // Counts events of every kind, also those that match no branch below.
  turnEvents += static_cast<std::int32_t>(result.PhaseEvents.size());
  for (const auto& event : result.PhaseEvents) {
    if (const auto* made = dynamic_cast<const Events::CreateUnitPhaseEvent*>(event.get())) {
      ++counts.Recruited[made->UnitType];
    } else if (const auto* built = dynamic_cast<const Events::BuildPhaseEvent*>(event.get())) {
      ++counts.Built[built->TypeBuildingEnum];
    } else if (const auto* gathered = dynamic_cast<const Events::ResourceGatheringPhaseEvent*>(event.get())) {
      ++counts.Gathered[gathered->ResourceGatheringType];
    } else if (const auto* taken = dynamic_cast<const Events::CaptureCityPhaseEvent*>(event.get())) {
      // A capture event without success changes no owner count.
      if (!taken->IsSuccess) continue;
      // The previous owner decides: a city of the neutral player counts as a village, that of
      // another player as a captured city.
      ++(taken->LastOwnerPlayerId == PlayerId::CityBot() ? counts.VillagesCaptured : counts.CitiesCaptured);
    } else if (const auto* failed = dynamic_cast<const Events::ErrorServerPhaseEvent*>(event.get())) {
      // A calculator that failed inside its own guard reports it as an event, not through OnError.
      errors.push_back("turn " + std::to_string(state->TurnInfo->TurnNumber) + " " +
                       EnumName(state->PhaseData->Phase) + ": calculation failed: " + failed->Error);
    }
  }
}

void MatchRunner::Impl::Record(const std::string& packed) {
  // Hashed whether or not the logs are open, so switching logs on leaves the step hashes as they
  // are.
  stepHashes.push_back(Fnv1a(packed));
  if (resultsLog.is_open()) {
    resultsLog << "T:" << state->TurnInfo->TurnNumber << " P:" << EnumName(state->PhaseData->Phase) << ' ' << packed
               << '\n';
  }
}

TurnSummary MatchRunner::Impl::Summary() const {
  TurnSummary s;
  // PlayTurn has raised turnsPlayed before it asks for the summary, so the first turn is reported
  // as 0 and the second as 1.
  s.Turn = turnsPlayed - 1;
  s.Events = turnEvents;
  for (const auto& [id, player] : state->Players) {
    if (!InMatch(*player)) continue;
    PlayerTurn p;
    p.Seat = player->Index;
    p.Cities = player->Cities.Count();
    p.Units = player->Units.Count();
    p.Coins = player->Coins.GetValue();
    p.Score = PlayerExtention::GetScores(*player, *state)->TotalScores();
    // Only a defeat takes a player out; a winner and a player without a result yet both stay in.
    p.InMatch = player->ResultGameData->ResultGame != Enums::ResultGameActionTypeEnum::Defeat;
    s.Players.push_back(p);
  }
  // The player map has its own order; by seat, the same player stands in the same column every
  // turn.
  std::sort(s.Players.begin(), s.Players.end(), [](const PlayerTurn& a, const PlayerTurn& b) { return a.Seat < b.Seat; });
  s.StateHash = StateHash(state);
  return s;
}

MatchRunner::MatchRunner(const CommonsEntity::GameSettings::TorvaneGameSettings& settings, MatchPlan plan)
    : plan_(std::move(plan)), impl_(std::make_unique<Impl>()) {
  // Uses the member, since the parameter has already been moved from.
  impl_->Build(settings, plan_);
}

// Defined here because destroying the pointer needs the full Impl, which the header only declares.
MatchRunner::~MatchRunner() = default;

ServerGameState& MatchRunner::State() { return *impl_->state; }
Engine::CoreGameController& MatchRunner::Controller() { return *impl_->controller; }

bool MatchRunner::Ended() const {
  return impl_->state->CompleteStatus != CompleteStatusEnum::None || !impl_->failure.empty();
}

void MatchRunner::PlayTurn(Engine::CoreGameController& controller, MatchClock& clock) {
  // A turn number below zero marks a game that has not started, so the first call starts it and
  // later calls go straight to the phases.
  if (controller.ServerGameState->TurnInfo->TurnNumber < 0) controller.StartGame();
  // Planning, MoveAndSync, Gap (both computations are done by then), then the upkeep phase's
  // end, which starts the next turn's planning.
  for (int phase = 0; phase < 4; ++phase) {
    // Checked before every phase: a match that ends in the middle of a turn gets no further ticks.
    if (controller.ServerGameState->CompleteStatus != CompleteStatusEnum::None) return;
    // The deadline is read afresh in each pass because a tick can move the state to a phase with
    // another end. The clock must move first, or the tick would find the phase still running.
    clock.PassDeadline(*controller.ServerGameState);
    controller.OnTick();
  }
}

bool MatchRunner::PlayTurn() {
  Impl& m = *impl_;
  if (Ended()) return false;
  // Opened at the first turn that finds a folder set, since LogFolder can only be given after
  // construction. The names hold just the seed, so a later match with the same seed and folder
  // replaces the files.
  if (LogFolder && !m.resultsLog.is_open()) {
    std::filesystem::create_directories(*LogFolder);
    const std::string base = "match-" + std::to_string(plan_.Seed);
    m.calculationLog.open(*LogFolder / (base + ".log"));
    m.resultsLog.open(*LogFolder / (base + ".results"));
    if (!m.calculationLog || !m.resultsLog) throw std::runtime_error("cannot write the logs in " + LogFolder->string());
    m.calculationLog << "match " << plan_.Describe() << ", engine seed " << m.controller->Seed() << '\n';
  }
  const std::int32_t limit = m.state->GameInfo->MaxCountStep;
  // With a limit of 30, the runner plays up to 31 turns and fails on the next call. A limit of
  // zero or less still allows one turn. Setting the failure makes Ended true, so later calls
  // return at once.
  if (m.turnsPlayed > std::max(limit, 0)) {
    // The end rules should have ended the match at its limit: stop instead of looping.
    m.failure = "the match did not end by its turn limit " + std::to_string(limit);
    return false;
  }
  m.turnEvents = 0;
  PlayTurn(*m.controller, *m.clock);
  ++m.turnsPlayed;
  // The summary packs and hashes the whole state, a cost paid only when someone listens. A turn
  // that ends the match is still reported and still returns true.
  if (OnTurn) OnTurn(m.Summary());
  return true;
}

MatchResult MatchRunner::Run() {
  // Carries on from wherever the match stands, so turns already played one by one are kept.
  while (PlayTurn()) {
  }
  return Result();
}

MatchResult MatchRunner::Result() const {
  const Impl& m = *impl_;
  MatchResult r;
  r.Seed = plan_.Seed;
  r.Plan = plan_.Describe();
  r.Map = plan_.MapName();
  r.Side = m.state->Map->Width;
  r.Turns = m.turnsPlayed;
  r.Status = m.state->CompleteStatus;
  // Works on a copy: the city levels and researched technologies are added to the result alone, so
  // asking again does not count them twice.
  r.Counts = m.counts;
  r.Counts.Refused = m.refused;
  r.StepHashes = m.stepHashes;
  r.Errors = m.errors;
  r.Failure = m.failure;
  for (const auto& [id, player] : m.state->Players) {
    if (!InMatch(*player)) continue;
    // Levels are stored from zero and reported from one: a stored 0 counts under level 1.
    for (const auto& [cityId, city] : player->Cities) ++r.Counts.CityLevels[city->Level.Get() + 1];
    const auto& start = m.startTechnologies.at(id.ToString());
    for (const auto tech : player->Technologies) {
      if (!start.contains(tech)) ++r.Counts.Researched[tech];
    }
    PlayerOutcome o;
    o.Seat = player->Index;
    o.Tribe = player->Tribe;
    o.Difficulty = m.difficulty.at(id.ToString());
    o.Result = player->ResultGameData->ResultGame;
    o.Reason = player->ResultGameData->DefeatReason;
    o.Place = player->ResultGameData->Place;
    o.Score = PlayerExtention::GetScores(*player, *m.state)->TotalScores();
    o.Cities = player->Cities.Count();
    o.Coins = player->Coins.GetValue();
    o.Income = CoreGameLogic::CoreRules::EconomicRules::CoinRules::GetCountCoinsPerRound(*m.state, *player);
    r.Places.push_back(o);
  }
  // Players who share a place are ordered by seat, which keeps the list the same from run to run.
  std::sort(r.Places.begin(), r.Places.end(), [](const PlayerOutcome& a, const PlayerOutcome& b) {
    return a.Place != b.Place ? a.Place < b.Place : a.Seat < b.Seat;
  });
  return r;
}

}  // namespace Torvane::Apps::MatchRunner
