/*
 * Replays logged battle steps in two ways. One loads a step folder's state, random position and
 * logged texts, runs the phase calculators directly on that state, then renders the outcome and
 * compares it with the log. The other keeps a whole engine over a state given by the caller and
 * advances it by phase switches. Both hold a MatchRandom scope open while the phases compute, and
 * both turn a failed computation into std::runtime_error.
 */
#include "battle_log/StepRecalculation.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "battle_log/BattleLogLayout.h"
#include "battle_log/BattleLogWriter.h"
#include "battle_log/RandomPosition.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "model/phase_events/BasePhaseEvent.h"
#include "model/state/game/GameState.h"
#include "turn_engine/StandardRules.h"
#include "turn_engine/calculators/GapPhaseCalculator.h"
#include "turn_engine/calculators/MeleePhaseCalculator.h"
#include "turn_engine/calculators/PlaningPhaseCalculator.h"
#include "turn_engine/calculators/UpKeepPhaseCalculator.h"
#include "turn_engine/controller/CoreGameController.h"
#include "turn_engine/controller/PhaseController.h"

namespace Torvane::GameLogServerApi::CalculateStep {

namespace fs = std::filesystem;
using Json = Utils::Serializable::JsonSerialization;
using namespace CommonsEntity::CoreGame;
using namespace CoreGameLogic::CoreRules;

namespace {

// Binary mode keeps the bytes as stored, which the binary state and the byte for byte comparison
// both need. An empty file gives an empty string.
std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("no file " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test comes first because the unsigned subtraction would wrap around for a text
  // shorter than the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Gives the line that holds the offset, without its newline. The backward search starts one
// character before the offset, so an offset standing on a newline gives the line it ends: in
// "ab\ncd" offset 2 gives "ab" and offset 3 gives "cd".
std::string LineAt(const std::string& text, std::size_t offset) {
  const std::size_t begin = text.rfind('\n', offset == 0 ? 0 : offset - 1);
  const std::size_t from = begin == std::string::npos || offset == 0 ? 0 : begin + 1;
  const std::size_t to = text.find('\n', from);
  return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

}  // namespace

std::string FirstDifference(const std::string& logged, const std::string& recomputed) {
  if (logged == recomputed) return {};
  std::size_t at = 0;
  while (at < logged.size() && at < recomputed.size() && logged[at] == recomputed[at]) ++at;
  std::size_t line = 1;
  for (std::size_t i = 0; i < at; ++i) line += logged[i] == '\n' ? 1 : 0;
  return "line " + std::to_string(line) + ": logged \"" + LineAt(logged, at) + "\" / recomputed \"" +
         LineAt(recomputed, at) + "\"";
}

StepCheck RecalculateStep(const fs::path& stepFolder) {
  // A path with a trailing slash has an empty filename, so the folder's name is then taken from
  // its parent path.
  const std::string name = stepFolder.filename().empty() ? stepFolder.parent_path().filename().string()
                                                         : stepFolder.filename().string();
  const bool planning = EndsWith(name, "PhasePlanning");
  if (!planning && !EndsWith(name, "PhaseGap")) throw std::runtime_error(name + " is no step folder");
  auto state = Utils::Serializable::BinarySerialization::Deserialization<ServerGameState>(
      ReadWhole(stepFolder / Layout::BeforeGameState), true);
  if (!state) throw std::runtime_error("no state in " + (stepFolder / Layout::BeforeGameState).string());
  // The seed does not matter, since Restore puts the stream at the logged position before anything
  // draws from it.
  Core::RandomExtension random(0);
  random.Restore(ReadRandomPosition(ReadWhole(stepFolder / Layout::Random)));
  const std::string loggedEvents = ReadWhole(stepFolder / Layout::PhaseEvents);
  const std::string loggedState = ReadWhole(stepFolder / Layout::ResultGameState);

  LinkStandardRules();
  NotValidIntentChannel refusals;
  CalculateRoundResult result;
  try {
    // The calculators are not handed the stream; this scope is what ties it to their draws, so it
    // must outlive all the Calculate calls.
    const Core::MatchRandom::Scope scope(random);
    const CalculatorSetup setup;
    if (planning) {
      result = PlaningPhaseCalculator(*state, setup).Calculate(refusals);
    } else {
      // A gap step covers three calculators over one state and one stream. Their order is part of
      // the result: each starts from the state and the stream position the one before it left.
      result = GapPhaseCalculator(*state, setup).Calculate(refusals);
      result.AddCalculateData(MeleePhaseCalculator(*state, setup).Calculate(refusals));
      result.AddCalculateData(UpKeepPhaseCalculator(*state, setup).Calculate(refusals));
    }
  } catch (const std::exception& e) {
    throw std::runtime_error("the engine failed on " + name + ": " + e.what());
  }
  StepCheck check;
  check.PhaseEvents = BattleLogWriter::LogJson(result.PhaseEvents);
  // The calculators work on *state in place, so after they have run it is the result state and no
  // longer the one loaded.
  check.ResultGameState = BattleLogWriter::StateJson(*state);
  // The file's name, then where it first differs (built by appending: GCC 12 warns of a bound
  // it cannot see on the chain of string additions).
  const auto named = [](std::string_view file, const std::string& where) {
    std::string text;
    text.reserve(file.size() + 1 + where.size());
    text.append(file).append(1, ' ').append(where);
    return text;
  };
  // Events are compared first; a difference in the state is reported only when the events are
  // equal.
  if (auto d = FirstDifference(loggedEvents, check.PhaseEvents); !d.empty()) {
    check.Difference = named(Layout::PhaseEvents, d);
  } else if (d = FirstDifference(loggedState, check.ResultGameState); !d.empty()) {
    check.Difference = named(Layout::ResultGameState, d);
  }
  check.Equal = check.Difference.empty();
  return check;
}

GameStateCalculator::GameStateCalculator(std::shared_ptr<ServerGameState> gs) : GS(std::move(gs)) {
  CoreGameLogic = std::make_unique<CoreGameController::CoreGameController>(GS);
  // The engine reports failures through this event, so the text is kept for SwitchToNextPhase to
  // throw. Only the first is kept, as later ones may merely follow from it. The listener holds
  // this, so the object must stay at its address.
  CoreGameLogic->OnError.AddListener([this](const std::exception& e) {
    if (error_.empty()) error_ = e.what();
  });
  CoreGameLogic->StartGame();
}

// Defined here because the header only forward declares the controller, and unique_ptr needs the
// complete type to delete it.
GameStateCalculator::~GameStateCalculator() = default;

void GameStateCalculator::AddIntents(const std::shared_ptr<StepIntents>& intents) { GS->StepIntents = intents; }

void GameStateCalculator::SwitchToNextPhase() {
  error_.clear();
  const Core::MatchRandom::Scope scope(CoreGameLogic->Random());
  for (int i = 0; i < 4; ++i) {
    CoreGameLogic->PhaseController->SwitchToNextPhase();
    // Checked after each switch, so the phases after a failed one do not run.
    if (!error_.empty()) throw std::runtime_error("the engine failed: " + error_);
  }
}

}  // namespace Torvane::GameLogServerApi::CalculateStep
