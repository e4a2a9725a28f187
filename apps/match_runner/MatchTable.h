#pragma once
// The summary of many matches: one row per match and the totals a balance review reads (turn
// counts, end reasons, winners by tribe and by difficulty, units recruited by kind, technologies
// researched, buildings built, cities captured).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "match_runner/MatchRecord.h"

namespace Torvane::Apps::MatchRunner {

class MatchTable {
 public:
  void Add(const MatchResult& result);
  // The rows, then the totals, as aligned text.
  std::string Text() const;

  std::int32_t Matches() const { return static_cast<std::int32_t>(rows_.size()); }
  std::int32_t Failed() const { return failed_; }

 private:
  std::vector<std::string> rows_;
  std::int32_t failed_ = 0, played_ = 0, withErrors_ = 0, turnsMin_ = 0, turnsMax_ = 0;
  std::int64_t turnsSum_ = 0;
  std::map<std::string, std::int32_t> status_, reasons_, winnerTribe_, winnerDifficulty_, seatsTribe_,
      seatsDifficulty_, recruited_, researched_, built_;
  std::int64_t cities_ = 0, villages_ = 0, refused_ = 0;
};

}  // namespace Torvane::Apps::MatchRunner
