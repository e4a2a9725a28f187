#pragma once
// The summary of many matches: one row per match and the totals a balance review reads (how turn
// counts spread, end reasons, winners and best scores by tribe and by difficulty, matches with a
// winner by map, units recruited by kind, technologies researched, buildings built, resources
// gathered, city levels, cities captured, refused intents) and, against the settings'
// catalogue, what the batch never used.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "match_runner/MatchRecord.h"

namespace Torvane::CommonsEntity::GameSettings {
class TorvaneGameSettings;
}

namespace Torvane::Apps::MatchRunner {

// What a match could use: the unit kinds bots may field, the buildings and the technologies
// (the free root left out) of the settings, by name.
struct MatchCatalogue {
  std::vector<std::string> Units, Buildings, Technologies;

  static MatchCatalogue Of(const CommonsEntity::GameSettings::TorvaneGameSettings& settings);
};

class MatchTable {
 public:
  explicit MatchTable(MatchCatalogue catalogue = {}) : catalogue_(std::move(catalogue)) {}

  void Add(const MatchResult& result);
  // The rows, then the totals, as aligned text.
  std::string Text() const;

  std::int32_t Matches() const { return static_cast<std::int32_t>(rows_.size()); }
  std::int32_t Failed() const { return failed_; }

  // Turn counts are spread over buckets of this many turns.
  static constexpr std::int32_t TurnBucket = 5;

 private:
  MatchCatalogue catalogue_;
  std::vector<std::string> rows_;
  std::int32_t failed_ = 0, played_ = 0, withErrors_ = 0, turnsMin_ = 0, turnsMax_ = 0;
  std::int64_t turnsSum_ = 0;
  std::map<std::string, std::int32_t> status_, reasons_, winnerTribe_, winnerDifficulty_, seatsTribe_,
      seatsDifficulty_, topTribe_, topDifficulty_, recruited_, researched_, built_, gathered_, cityLevels_, refusedBy_;
  struct Held {
    std::int64_t Seats = 0, Cities = 0, Score = 0;
  };
  std::map<std::string, Held> heldByTribe_;                    // at the end
  std::map<std::int32_t, std::int32_t> turnBuckets_;            // by bucket index
  std::map<std::string, std::pair<std::int32_t, std::int32_t>> wonByMap_;  // with a winner, played
  std::int64_t cities_ = 0, villages_ = 0, refused_ = 0;
  // Of each player still in its match at the end: coins held, income, and coins held in turns
  // of income (an income of 0 or less counts as one coin a turn).
  std::vector<std::int32_t> heldCoins_, income_;
  std::vector<double> heldTurns_;
};

}  // namespace Torvane::Apps::MatchRunner
