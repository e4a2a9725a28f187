/*
 * Turns the records of a match into report text and finds its winner. Both texts are built from
 * the stored fields alone, so equal records give equal text and two runs can be compared line by
 * line.
 */
#include "match_runner/MatchRecord.h"

#include <cinttypes>
#include <cstdio>

#include "data_keepers/serialize/EnumInfo.h"

namespace Torvane::Apps::MatchRunner {

using Common::IO::Serialize::EnumName;

std::string TurnSummary::Line() const {
  std::string line = "turn " + std::to_string(Turn);
  for (const PlayerTurn& p : Players) {
    // Seats count from zero and print from one: seat 0 is P1.
    line += " | P" + std::to_string(p.Seat + 1);
    if (!p.InMatch) {
      line += " out";
      continue;
    }
    line += " c" + std::to_string(p.Cities) + " u" + std::to_string(p.Units) + " $" + std::to_string(p.Coins) + " s" +
            std::to_string(p.Score);
  }
  // Sixteen hex digits and the closing null; the zero padding keeps every hash the same width.
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016" PRIx64, StateHash);
  return line + " | events " + std::to_string(Events) + " | state " + hash;
}

const PlayerOutcome* MatchResult::Winner() const {
  for (const PlayerOutcome& p : Places) {
    if (p.Result == CommonsEntity::CoreGame::Enums::ResultGameActionTypeEnum::Win) return &p;
  }
  return nullptr;
}

std::string MatchResult::Text() const {
  std::string text = "result: " + Plan + ": ";
  text += Failure.empty() ? EnumName(Status) : "FAILED (" + Failure + ")";
  text += " after " + std::to_string(Turns) + " turns\n";
  for (const PlayerOutcome& p : Places) {
    text += "  place " + std::to_string(p.Place + 1) + ": P" + std::to_string(p.Seat + 1) + " " + EnumName(p.Tribe) +
            " " + EnumName(p.Difficulty) + " " + EnumName(p.Result);
    if (p.Reason != CommonsEntity::CoreGame::EndGame::DefeatReasonEnum::None) text += " (" + EnumName(p.Reason) + ")";
    text += " score " + std::to_string(p.Score) + "\n";
  }
  // Folds the step hashes into one with the constants of Fnv1a, but a whole 64-bit hash at a time
  // instead of a byte. The order counts, so the same steps in another order give another value.
  std::uint64_t all = 14695981039346656037ull;
  for (const std::uint64_t h : StepHashes) all = (all ^ h) * 1099511628211ull;
  char steps[96];
  std::snprintf(steps, sizeof steps, "  steps %zu, results %016" PRIx64 ", intents refused %d\n", StepHashes.size(), all,
                Counts.Refused);
  text += steps;
  for (const std::string& e : Errors) text += "  error: " + e + "\n";
  return text;
}

}  // namespace Torvane::Apps::MatchRunner
