/*
 * Turns the text of a reward cell into a reward record and back. Parse cuts the cell at its
 * braces, reads an optional count from a piece and hands kind and count to Apply, which picks the
 * field by name: chests, crates and shards are lists that grow by count entries, the other kinds
 * are plain numbers. Write emits braced pieces again, folding runs of equal list entries into
 * counts. A new number kind needs an entry in both Apply and Write, while a new chest or crate
 * needs one only in Apply, since Write takes list names from the enum.
 */
#include "settings_sheets/ParseMetaReward.h"

#include <cctype>
#include <stdexcept>
#include <vector>

#include "settings_sheets/SheetRows.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::MetaGame::MetaReward;
using CommonsEntity::RewardContainers::ChestType;
using CommonsEntity::RewardContainers::CrateTypeEnum;
using Utils = ParseGameSettingsUtils;

namespace {

// The length test comes first because the loop indexes text by the prefix's length. The casts are
// needed because tolower is undefined for a negative char.
bool StartsIgnoringCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  }
  return true;
}
bool EqualsIgnoringCase(const std::string& text, std::string_view name) {
  return text.size() == name.size() && StartsIgnoringCase(text, name);
}

// The unit named between the first blank and the next one.
UnitTypeEnum ShardUnit(const std::string& kind) {
  // For "UnitShard Archer" the first blank is at 9 and there is no second, so the name runs to the
  // end: "Archer". With a further word after the unit, the name stops at the second blank and the
  // rest is dropped.
  const std::size_t first = kind.find(' ');
  if (first == std::string::npos) throw std::runtime_error("a shard kind names its unit after a blank");
  const std::size_t next = kind.find(' ', first + 1);
  const std::string name = kind.substr(first + 1, next == std::string::npos ? std::string::npos : next - first - 1);
  if (auto unit = Common::IO::Serialize::ParseEnum<UnitTypeEnum>(name)) return *unit;
  throw std::runtime_error("Requested value '" + name + "' was not found in UnitTypeEnum.");
}

template <class E>
void AddTimes(std::vector<E>& list, E value, std::int32_t count) {
  // A zero or negative count adds nothing to the list.
  for (std::int32_t i = 0; i < count; ++i) list.push_back(value);
}

// Whole names are tried before the two shard prefixes. A shard kind carries its unit in the same
// text, so it can only be matched by how it starts.
void Apply(MetaReward& r, const std::string& kind, std::int32_t count) {
  try {
    static const std::pair<const char*, ChestType> chests[] = {
        {"BattleChest", ChestType::BattleChest},     {"GreatChest", ChestType::GreatChest},
        {"ArcaneChest", ChestType::ArcaneChest},     {"JourneyChest", ChestType::JourneyChest},
        {"TutorialChest1", ChestType::TutorialChest1}, {"TutorialChest2", ChestType::TutorialChest2}};
    for (const auto& [name, chest] : chests) {
      if (EqualsIgnoringCase(kind, name)) return AddTimes(r.Chests, chest, count);
    }
    static const std::pair<const char*, CrateTypeEnum> crates[] = {{"SuperTrove", CrateTypeEnum::SuperTrove},
                                                                   {"MegaTrove", CrateTypeEnum::MegaTrove},
                                                                   {"EpicTrove", CrateTypeEnum::EpicTrove},
                                                                   {"LegendaryTrove", CrateTypeEnum::LegendaryTrove}};
    for (const auto& [name, crate] : crates) {
      if (EqualsIgnoringCase(kind, name)) return AddTimes(r.FixedCrate, crate, count);
    }
    const std::pair<const char*, std::int32_t MetaReward::*> values[] = {
        {"Scrolls", &MetaReward::Scrolls},       {"Fame", &MetaReward::Fames},
        {"Gold", &MetaReward::Gold},             {"Gems", &MetaReward::Gems},
        {"Hammers", &MetaReward::Hammers},       {"Experience", &MetaReward::Experience},
        {"BattlePoints", &MetaReward::BattlePoints}, {"TribalCoins", &MetaReward::TribalCoins},
        {"Elo", &MetaReward::EloRating},         {"SequencedChest", &MetaReward::ChestsCount}};
    for (const auto& [name, field] : values) {
      if (EqualsIgnoringCase(kind, name)) {
        // Numbers are assigned, not summed: {Gold,100}{Gold,50} leaves 50, whereas
        // {BattleChest,1}{BattleChest,2} leaves three chests in the list.
        r.*field = count;
        return;
      }
    }
    if (StartsIgnoringCase(kind, "UnitShard")) return AddTimes(r.UnitShards, ShardUnit(kind), count);
    if (StartsIgnoringCase(kind, "ChampShard")) return AddTimes(r.ChampionShards, ShardUnit(kind), count);
  } catch (const std::exception& e) {
    throw std::runtime_error("Can't parse metareward " + kind + " with count " + std::to_string(count) + " \n" + e.what());
  }
}

}  // namespace

std::shared_ptr<MetaReward> ParseMetaReward::Parse(const std::string& data) {
  // Only a cell of no characters gives null. A cell of one blank passes on and gives a record with
  // nothing filled in, which is what Write emits for such a reward.
  if (data.empty()) return nullptr;
  try {
    auto reward = Common::IO::Serialize::MakeRecord<MetaReward>();
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : data) {
      if (c == '{' || c == '}') {
        // Both braces cut, so "{Gold,100}{BattleChest,2}" becomes "", "Gold,100", "",
        // "BattleChest,2" and, from the push after the loop, "". The clear is needed because a
        // moved-from string has no specified content.
        pieces.push_back(std::move(piece));
        piece.clear();
      } else {
        piece += c;
      }
    }
    pieces.push_back(std::move(piece));
    for (const auto& p : pieces) {
      // Drops the empty pieces between and around braces, along with stray blanks or a single
      // leftover character.
      if (Utils::Trim(p).size() <= 1) continue;
      const auto parts = Utils::SplitAt(p, ',');
      // A piece without a comma counts once, so {GreatChest} is one chest. Parts after the second
      // are not read.
      std::int32_t count = 1;
      if (parts.size() >= 2) {
        try {
          const std::string t = Utils::Trim(parts[1]);
          std::size_t used = 0;
          // stoll stops at the first character it can't use, so the used length is compared with
          // the whole text: "12x" uses 2 of 3 and fails. Reading into a wider type lets the range
          // test catch values that don't fit 32 bits.
          const long long v = t.empty() ? throw std::invalid_argument("empty") : std::stoll(t, &used);
          if (used != t.size() || v < INT32_MIN || v > INT32_MAX) throw std::invalid_argument("format");
          count = static_cast<std::int32_t>(v);
        } catch (const std::logic_error&) {
          throw std::runtime_error("Input string '" + parts[1] + "' was not in a correct format.");
        }
      }
      Apply(*reward, parts[0], count);
    }
    return reward;
  } catch (const std::exception& e) {
    throw std::runtime_error("Can't parse metaReward " + data + " \n" + e.what());
  }
}

namespace {

template <class E>
void WriteCounted(std::string& out, const std::vector<E>& list, const std::string& prefix) {
  // Runs of one kind in list order: a cell appends them in the same order.
  for (std::size_t i = 0; i < list.size();) {
    // j runs to the end of the equal entries, so two BattleChest and one GreatChest give
    // {BattleChest,2}{GreatChest,1}. Equal entries that are not adjacent stay separate pieces,
    // which keeps the list order.
    std::size_t j = i;
    while (j < list.size() && list[j] == list[i]) ++j;
    out += "{" + prefix + Common::IO::Serialize::EnumName(list[i]) + "," + std::to_string(j - i) + "}";
    i = j;
  }
}

}  // namespace

std::string ParseMetaReward::Write(const MetaReward& r) {
  std::string out;
  WriteCounted(out, r.Chests, "");
  WriteCounted(out, r.FixedCrate, "");
  const std::pair<const char*, std::int32_t> values[] = {
      {"Scrolls", r.Scrolls},     {"Fame", r.Fames},           {"Gold", r.Gold},
      {"Gems", r.Gems},           {"Hammers", r.Hammers},      {"Experience", r.Experience},
      {"BattlePoints", r.BattlePoints}, {"TribalCoins", r.TribalCoins}, {"Elo", r.EloRating},
      {"SequencedChest", r.ChestsCount}};
  for (const auto& [name, value] : values) {
    // Zeros are left out, while a negative value is written like any other.
    if (value != 0) out += "{" + std::string(name) + "," + std::to_string(value) + "}";
  }
  WriteCounted(out, r.UnitShards, "UnitShard ");
  WriteCounted(out, r.ChampionShards, "ChampShard ");
  // A reward with nothing in it is a cell of one blank: an empty cell would mean no reward.
  return out.empty() ? " " : out;
}

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
