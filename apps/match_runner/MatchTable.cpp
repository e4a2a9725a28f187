/*
 * Gathers the results of many matches into one balance report. MatchCatalogue::Of lists the names
 * the settings offer, Add folds one result at a time into running sums, and Text prints the rows,
 * the sums and the catalogue names that never turned up. Enum values are turned into names on the
 * way in, so the same helpers print every table. A failed match keeps its row and is counted as
 * failed, but adds nothing to the other statistics.
 */
#include "match_runner/MatchTable.h"

#include <algorithm>
#include <cstdio>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/settings/UnitsGameSettings.h"

namespace Torvane::Apps::MatchRunner {

namespace {
using Common::IO::Serialize::EnumName;

// Adds up by name, so enum maps of different key types end in the same kind of table. The names
// must come from EnumName, as those of the catalogue do, or Unused would not match them.
template <class K>
void AddAll(std::map<std::string, std::int32_t>& into, const std::map<K, std::int32_t>& from) {
  for (const auto& [key, n] : from) into[EnumName(key)] += n;
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty, as the
// even case reads the element before the middle. For 4, 1, 3, 2 the middle values are 2 and 3 and
// the answer is 2.5.
template <class T>
double Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? static_cast<double>(values[n / 2])
                    : (static_cast<double>(values[n / 2 - 1]) + static_cast<double>(values[n / 2])) / 2.0;
}

// "title: a 3, b 1" with the largest counts first.
std::string Counts(const std::string& title, const std::map<std::string, std::int32_t>& counts) {
  std::vector<std::pair<std::string, std::int32_t>> sorted(counts.begin(), counts.end());
  // Stable, so equal counts keep the name order of the map: a 1, b 3, c 1 prints as b 3, a 1, c 1.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string line = title + ":";
  if (sorted.empty()) line += " none";
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    line += (i == 0 ? " " : ", ") + sorted[i].first + " " + std::to_string(sorted[i].second);
  }
  return line + "\n";
}

// "title: a, b" of the names the counts do not hold.
std::string Unused(const std::string& title, const std::vector<std::string>& names,
                   const std::map<std::string, std::int32_t>& counts) {
  std::string line = title + ":";
  std::size_t n = 0;
  for (const std::string& name : names) {
    // The counter rises only for a missing name; it picks the separator and tells at the end
    // whether to print none.
    if (!counts.contains(name)) line += (n++ == 0 ? " " : ", ") + name;
  }
  return line + (n == 0 ? " none\n" : "\n");
}
}  // namespace

MatchCatalogue MatchCatalogue::Of(const CommonsEntity::GameSettings::TorvaneGameSettings& settings) {
  using CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
  using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  MatchCatalogue c;
  for (const auto& [kind, unit] : settings.UnitSettings->Settings) {
    // Kinds that bots may not field are left out, or the report would list them as never recruited
    // every time.
    if (unit->MetaSettings->AvailableAI) c.Units.push_back(EnumName(kind));
  }
  const auto& core = *settings.DefaultCoreSettings();
  // Without this table the list stays empty, and its line in the report reads none.
  if (core.BuildingAttributes) {
    for (const auto& [kind, building] : *core.BuildingAttributes) {
      if (kind != BuildingTypeEnum::None) c.Buildings.push_back(EnumName(kind));
    }
  }
  if (core.TechnologySettingsList) {
    for (const auto& [tech, node] : *core.TechnologySettingsList) {
      // None and Default are skipped so that they do not appear among the technologies never
      // researched.
      if (tech != TechnologyEnum::None && tech != TechnologyEnum::Default) c.Technologies.push_back(EnumName(tech));
    }
  }
  return c;
}

void MatchTable::Add(const MatchResult& r) {
  const PlayerOutcome* winner = r.Winner();
  char row[256];
  // The column widths must match the heading in Text. The strings made for the arguments live
  // until the call returns, so their c_str() pointers hold long enough.
  std::snprintf(row, sizeof row, "%8d  %-36s %4d  %5d  %-12s %-24s %6zu %7d\n", r.Seed, r.Plan.c_str(), r.Side, r.Turns,
                r.Failure.empty() ? EnumName(r.Status).c_str() : "FAILED",
                winner ? ("P" + std::to_string(winner->Seat + 1) + " " + EnumName(winner->Tribe) + " " +
                          EnumName(winner->Difficulty))
                             .c_str()
                       : "-",
                r.Errors.size(), r.Counts.Refused);
  rows_.emplace_back(row);
  if (!r.Failure.empty()) {
    ++failed_;
    ++status_["FAILED"];
    // Leaves before the sums: a match cut short would distort the turn counts, the shares and the
    // medians. Its errors and refused intents show only in its row.
    return;
  }
  if (!r.Errors.empty()) ++withErrors_;
  // The first played match sets both minimum and maximum; starting from zero, the minimum could
  // never rise.
  const bool first = played_++ == 0;
  turnsMin_ = first ? r.Turns : std::min(turnsMin_, r.Turns);
  turnsMax_ = first ? r.Turns : std::max(turnsMax_, r.Turns);
  turnsSum_ += r.Turns;
  // Turns count from one, so the shift puts an exact multiple in the lower bucket: with a bucket
  // of 5, turn count 5 falls in bucket 0 and 6 in bucket 1. A match of zero turns goes to bucket
  // 0.
  ++turnBuckets_[std::max(r.Turns - 1, 0) / TurnBucket];
  ++status_[EnumName(r.Status)];
  // The pair holds matches with a winner first and matches played second, so the second rises even
  // when nobody won.
  auto& byMap = wonByMap_[r.Map];
  ++byMap.second;
  if (winner) {
    ++byMap.first;
    ++winnerTribe_[EnumName(winner->Tribe)];
    ++winnerDifficulty_[EnumName(winner->Difficulty)];
  }
  if (!r.Places.empty()) {
    // The best score: at the turn limit the engine places the players in map order, so the
    // places say nothing about who did best.
    const PlayerOutcome& top = *std::max_element(r.Places.begin(), r.Places.end(), [](const auto& a, const auto& b) {
      return a.Score < b.Score;
    });
    ++topTribe_[EnumName(top.Tribe)];
    ++topDifficulty_[EnumName(top.Difficulty)];
  }
  for (const PlayerOutcome& p : r.Places) {
    Held& held = heldByTribe_[EnumName(p.Tribe)];
    ++held.Seats;
    held.Cities += p.Cities;
    held.Score += p.Score;
    ++seatsTribe_[EnumName(p.Tribe)];
    ++seatsDifficulty_[EnumName(p.Difficulty)];
    // Covers everyone who did not win, also players still alive when the match ended.
    if (p.Result != CommonsEntity::CoreGame::Enums::ResultGameActionTypeEnum::Win) ++reasons_[EnumName(p.Reason)];
    if (p.Result != CommonsEntity::CoreGame::Enums::ResultGameActionTypeEnum::Defeat) {
      // The three lists grow together, so a check that one is filled holds for all of them.
      heldCoins_.push_back(p.Coins);
      income_.push_back(p.Income);
      // How many turns of income the held coins equal: 12 coins at 5 a turn give 2.4. An income
      // below one counts as one, which avoids dividing by zero, so 12 coins without income give
      // 12.
      heldTurns_.push_back(static_cast<double>(p.Coins) / std::max(p.Income, 1));
    }
  }
  AddAll(recruited_, r.Counts.Recruited);
  AddAll(researched_, r.Counts.Researched);
  AddAll(built_, r.Counts.Built);
  AddAll(gathered_, r.Counts.Gathered);
  for (const auto& [level, n] : r.Counts.CityLevels) cityLevels_["level " + std::to_string(level)] += n;
  cities_ += r.Counts.CitiesCaptured;
  villages_ += r.Counts.VillagesCaptured;
  refused_ += r.Counts.Refused;
  for (const auto& [kind, n] : r.Counts.RefusedBy) refusedBy_[kind] += n;
}

std::string MatchTable::Text() const {
  std::string text = "    seed  match                                side  turns  end          winner                   errors refused\n";
  for (const std::string& row : rows_) text += row;
  text += "\nmatches " + std::to_string(Matches()) + ", failed " + std::to_string(failed_) + ", with errors " +
          std::to_string(withErrors_) + "\n";
  // Guards the mean against division by zero when every match failed or none was added.
  if (played_ > 0) {
    char turns[96];
    std::snprintf(turns, sizeof turns, "turns: min %d, mean %.1f, max %d\n", turnsMin_,
                  static_cast<double>(turnsSum_) / played_, turnsMax_);
    text += turns;
    text += "turn counts:";
    for (const auto& [bucket, n] : turnBuckets_) {
      // Turns a bucket back into its range: with a bucket of 5, bucket 1 prints as 6-10. Buckets
      // without matches have no entry and are not printed. The last key ends the line, the others
      // add a comma.
      text += " " + std::to_string(bucket * TurnBucket + 1) + "-" + std::to_string((bucket + 1) * TurnBucket) + " " +
              std::to_string(n) + (bucket == turnBuckets_.rbegin()->first ? "\n" : ",");
    }
  }
  text += Counts("end", status_);
  text += Counts("winners by tribe", winnerTribe_);
  text += Counts("best scores by tribe", topTribe_);
  text += Counts("seats by tribe", seatsTribe_);
  text += "mean cities and score at the end by tribe:";
  for (const auto& [tribe, held] : heldByTribe_) {
    char item[96];
    // Seats is at least one here, because Add creates an entry only while counting a seat.
    std::snprintf(item, sizeof item, "%s %s %.1f cities %.0f score", tribe == heldByTribe_.begin()->first ? "" : ",",
                  tribe.c_str(), static_cast<double>(held.Cities) / held.Seats, static_cast<double>(held.Score) / held.Seats);
    text += item;
  }
  text += heldByTribe_.empty() ? " none\n" : "\n";
  text += Counts("winners by difficulty", winnerDifficulty_);
  text += Counts("best scores by difficulty", topDifficulty_);
  text += Counts("seats by difficulty", seatsDifficulty_);
  text += "with a winner by map:";
  for (const auto& [map, n] : wonByMap_) {
    // Reads as matches with a winner out of matches played: "M 3/5" means two of five ended
    // without one.
    text += " " + map + " " + std::to_string(n.first) + "/" + std::to_string(n.second) +
            (map == wonByMap_.rbegin()->first ? "\n" : ",");
  }
  if (wonByMap_.empty()) text += " none\n";
  text += Counts("end reasons of the others", reasons_);
  // Empty when no played match left a living player; Median must not be called then, so the line
  // is left out.
  if (!heldCoins_.empty()) {
    char held[160];
    std::snprintf(held, sizeof held,
                  "coins of the living players at the end: median %.1f held, %.1f income, %.2f turns of income\n",
                  Median(heldCoins_), Median(income_), Median(heldTurns_));
    text += held;
  }
  text += Counts("units recruited", recruited_);
  text += Counts("technologies researched", researched_);
  text += Counts("buildings built", built_);
  text += Counts("resources gathered", gathered_);
  text += Counts("the players' cities at the end", cityLevels_);
  text += "cities captured: " + std::to_string(cities_) + " from tribes, " + std::to_string(villages_) +
          " neutral; intents refused: " + std::to_string(refused_) + "\n";
  text += Counts("refused by kind", refusedBy_);
  text += Unused("never recruited (of the kinds bots may field)", catalogue_.Units, recruited_);
  text += Unused("never researched", catalogue_.Technologies, researched_);
  text += Unused("never built", catalogue_.Buildings, built_);
  return text;
}

}  // namespace Torvane::Apps::MatchRunner
