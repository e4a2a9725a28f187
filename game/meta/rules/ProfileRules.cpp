/*
 * Answers what a profile owns and can afford, draws random items it does not own yet, sums
 * rewards, and turns shards, unit levels and JSON records into stored text and back. The purchase
 * checks compare the profile's lists with the settings or with an enum's members, and the draws
 * share one pair of pick helpers. The readers differ in how they take bad text: shards fall back
 * to an empty collection, unit levels throw, and JSON records fall back to a new one. The profile
 * is only read here; a caller that completes a purchase has to change it itself.
 */
#include "meta/rules/ProfileRules.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <vector>

#include "app_base/RandomGenerator.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "meta/rules/Lists.h"

namespace Torvane::Meta::Rules {

namespace {
// Adds as unsigned because signed overflow is undefined in C++. The sum wraps instead: 2147483647
// plus 1 becomes -2147483648.
std::int32_t Wrap(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
// The two must be different vectors, since a vector cannot insert a range of its own elements.
template <class T>
void Append(std::vector<T>& into, const std::vector<T>& from) {
  into.insert(into.end(), from.begin(), from.end());
}
// The named members of E in declared order, without `empty` and without the owned ones.
template <class E>
std::vector<E> NotOwned(const std::vector<E>& owned, E empty) {
  std::vector<E> candidates;
  for (const auto& entry : Common::IO::Serialize::EnumTypeOf<E>().Entries) {
    if (entry.Value != empty && !Has(owned, entry.Value)) candidates.push_back(entry.Value);
  }
  return candidates;
}
// The empty check comes first because an empty list has no valid index to draw.
template <class E>
E PickOrThrow(const std::vector<E>& candidates) {
  if (candidates.empty()) throw std::out_of_range("Index was out of range: no candidate left.");
  return candidates[static_cast<std::size_t>(Core::RandomGenerator::GetRandom(static_cast<std::int32_t>(candidates.size())))];
}
// For draws where owning everything is an ordinary outcome: an empty list gives `none`, and no
// random number is used up.
template <class E>
E PickOr(const std::vector<E>& candidates, E none) {
  return candidates.empty() ? none : PickOrThrow(candidates);
}
// Returns a view of the same characters, not a copy. Only space, tab, carriage return and line
// feed are cut.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}
std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Runs one step past the last character so that the final piece is stored without a separator
  // behind it. "a,b" gives two pieces, "a," gives "a" and an empty one, and an empty text gives a
  // single empty piece. The pieces are views, so the text must outlive them.
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == separator) {
      parts.push_back(s.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}
std::optional<std::int32_t> ParseInt(std::string_view s) {
  s = Trim(s);
  // std::from_chars takes a minus sign but no plus, so a plus is removed by hand.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be the number: " +12 " reads as 12, while "12a", an empty text or a value
  // beyond 32 bits gives no result.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return value;
}
std::optional<UnitTypeEnum> ParseUnit(std::string_view s) {
  return Common::IO::Serialize::ParseEnum<UnitTypeEnum>(Trim(s));
}
bool Blank(const std::optional<std::string>& text) { return !text || Trim(*text).empty(); }
}  // namespace

// Amounts are added and lists are joined end to end, so equal entries stay as separate ones: one
// chest in each reward makes two. The champion, tribe and technology of `into` stay as they were.
void AddReward(MetaReward& into, const MetaReward& other) {
  into.Fames = Wrap(into.Fames, other.Fames);
  into.Scrolls = Wrap(into.Scrolls, other.Scrolls);
  into.Gold = Wrap(into.Gold, other.Gold);
  into.Gems = Wrap(into.Gems, other.Gems);
  into.Experience = Wrap(into.Experience, other.Experience);
  into.Hammers = Wrap(into.Hammers, other.Hammers);
  into.BattlePoints = Wrap(into.BattlePoints, other.BattlePoints);
  into.TribalCoins = Wrap(into.TribalCoins, other.TribalCoins);
  into.EloRating = Wrap(into.EloRating, other.EloRating);
  into.ChestsCount = Wrap(into.ChestsCount, other.ChestsCount);
  Append(into.UnitShards, other.UnitShards);
  Append(into.ChampionShards, other.ChampionShards);
  Append(into.RaidUnits, other.RaidUnits);
  Append(into.Chests, other.Chests);
  Append(into.Crates, other.Crates);
  Append(into.FixedCrate, other.FixedCrate);
}

std::string AppliedRewardToString(const CommonsEntity::MetaGame::Rewards::AppliedMetaReward& r) {
  using Common::IO::Serialize::EnumName;
  std::string text;
  // Amounts are printed even when zero, whereas the lists below appear only when present; a list
  // that is present but empty still prints its label. Gold of 5 gives the line " Gold:5".
  const std::pair<const char*, std::int32_t> amounts[] = {{" Gold:", r.Gold},        {" Gems:", r.Gems},
                                                          {" Exp:", r.Experience},   {" Hmr:", r.Hammers},
                                                          {" Bpt:", r.BattlePoints}, {" Trc:", r.TribalCoins},
                                                          {" ELO:", r.EloRating}};
  for (const auto& [label, amount] : amounts) text.append(label).append(std::to_string(amount)).append("\n");
  const auto names = [&](const char* label, const auto& list) {
    if (!list) return;
    text += label;
    for (const auto& value : *list) text.append(EnumName(value)).append(", ");
    text += "\n";
  };
  names(" UnitShards:", r.UnitShards);
  names(" ChampionShards:", r.ChampionShards);
  // Written out by hand because `names` expects plain enum values, while these entries are
  // pointers with a type and a level, shown as "(type,level), ". Null entries are left out.
  if (r.RaidUnits) {
    text += " RaidUnits:";
    for (const auto& unit : *r.RaidUnits) {
      if (unit) text.append("(").append(EnumName(unit->TypeUnit)).append(",").append(std::to_string(unit->Level)).append("), ");
    }
    text += "\n";
  }
  names(" ChestTypeList:", r.ChestTypeList);
  if (r.Crates) {
    text += " Crates:";
    for (const auto& crate : *r.Crates) {
      if (crate) text.append(EnumName(crate->CrateType)).append(", ");
    }
    text += "\n";
  }
  return text;
}

// Each currency must cover its own part of the price. A part below 1 asks for nothing, so a
// balance below zero does not block it. At a price of 100 hammers a profile with exactly 100
// passes and one with 99 fails.
bool CheckPrice(const PlayerMeta& meta, const Price& price) {
  if (price.Hammers >= 1 && meta.Hammers < price.Hammers) return false;
  if (price.Gems >= 1 && meta.Gems < price.Gems) return false;
  return price.Gold < 1 || meta.Gold >= price.Gold;
}

bool TechnologyPurchase::IsPurchasedTechnology(const PlayerMeta& meta, TechnologyEnum technology) {
  return Has(meta.Technologies, technology);
}
bool TechnologyPurchase::IsExistNotPurchasedTechnology(const PlayerMeta& meta, const MetaGameSettings& settings) {
  // Compares only the sizes, not the items: an owned technology without a settings row counts
  // toward the total as well. The tribe and champion versions work the same way.
  return meta.Technologies.size() < settings.Technologies.size();
}
std::int32_t TechnologyPurchase::GetPriceNextTechnology(TechnologyEnum technology, const MetaGameSettings& settings) {
  const auto* entry = settings.Technologies.Find(technology);
  // A technology without settings throws rather than counting as free, and
  // IsExistGoldForPurchaseTechnology passes that exception on to its caller.
  if (entry == nullptr || !*entry) throw std::out_of_range("The technology has no settings: " + Common::IO::Serialize::EnumName(technology));
  return (*entry)->Cost;
}
bool TechnologyPurchase::IsExistGoldForPurchaseTechnology(const PlayerMeta& meta, TechnologyEnum technology,
                                                          const MetaGameSettings& settings) {
  return meta.Gold >= GetPriceNextTechnology(technology, settings);
}
TechnologyEnum TechnologyPurchase::GetRandomNotPurchasedTechnologyType(const PlayerMeta& meta) {
  // Draws from the enum's members, not from the settings' rows, so a technology without a price
  // can come out. Once all of them are owned it throws std::out_of_range.
  return PickOrThrow(NotOwned(meta.Technologies, TechnologyEnum::None));
}

bool TribePurchase::IsPurchasedTribe(const PlayerMeta& meta, TribesEnum tribe) { return Has(meta.Tribes, tribe); }
bool TribePurchase::IsExistNotPurchasedTribe(const PlayerMeta& meta, const MetaGameSettings& settings) {
  return meta.Tribes.size() < settings.Tribes.size();
}
TribesEnum TribePurchase::GetRandomNotPurchasedTribeType(const PlayerMeta& meta) {
  // Drawn from the enum like the technologies, and it throws in the same way when no tribe is
  // left.
  return PickOrThrow(NotOwned(meta.Tribes, TribesEnum::Non));
}

bool ChampionPurchase::IsPurchasedChampion(const PlayerMeta& meta, UnitTypeEnum champion) {
  return Has(meta.Champions, champion);
}
bool ChampionPurchase::IsExistNotPurchasedChampion(const PlayerMeta& meta, const MetaGameSettings& settings) {
  return meta.Champions.size() < settings.Champions.size();
}
// Unlike the tribe and technology draws, this one takes its candidates from the keys of the
// settings and returns None once all are owned, so the caller must test for None.
UnitTypeEnum ChampionPurchase::GetRandomNotPurchasedChampionType(const PlayerMeta& meta, const MetaGameSettings& settings) {
  std::vector<UnitTypeEnum> candidates;
  for (const auto& [champion, entry] : settings.Champions) {
    if (!Has(meta.Champions, champion)) candidates.push_back(champion);
  }
  return PickOr(candidates, UnitTypeEnum::None);
}
UnitTypeEnum ChampionPurchase::GetRandomChampionForQuestType(const PlayerMeta& meta) {
  std::vector<UnitTypeEnum> candidates;
  // Quests draw from this fixed set, whatever the settings hold. A champion added to the settings
  // does not become a quest reward until it is listed here.
  for (UnitTypeEnum c : {UnitTypeEnum::Dreadbeard, UnitTypeEnum::Hellion, UnitTypeEnum::Deadeye, UnitTypeEnum::Axebiter,
                         UnitTypeEnum::BlackKnight, UnitTypeEnum::Hammerdude}) {
    if (!Has(meta.Champions, c)) candidates.push_back(c);
  }
  return PickOr(candidates, UnitTypeEnum::None);
}

std::string ShardsToStringStorage(const CommonsEntity::MetaGame::ShardsCollection& shards) {
  std::string text;
  for (const auto& [type, count] : shards.Values) {
    // The separator goes before each item but the first. One at the end would read back as an
    // empty item, and ShardsFromStringStorage drops the whole collection for that.
    if (!text.empty()) text += CommonsEntity::MetaGame::ShardsCollection::ItemSeparator;
    text += Common::IO::Serialize::EnumName(type);
    text += CommonsEntity::MetaGame::ShardsCollection::SeparatorDataInItem;
    text += std::to_string(count);
  }
  return text;
}

// All or nothing: one bad item discards the items already read, so the caller gets either the full
// collection or an empty one. It cannot tell damaged text from blank text by the result.
CommonsEntity::MetaGame::ShardsCollection ShardsFromStringStorage(const std::optional<std::string>& text) {
  using Shards = CommonsEntity::MetaGame::ShardsCollection;
  Shards shards;
  if (Blank(text)) return shards;
  for (std::string_view item : Split(*text, Shards::ItemSeparator)) {
    const auto parts = Split(item, Shards::SeparatorDataInItem);
    // Parts after the second are ignored; only a missing count is an error.
    if (parts.size() < 2) return Shards();
    const auto type = ParseUnit(parts[0]);
    const auto count = ParseInt(parts[1]);
    // A unit type given twice counts as damage too, since neither count can be preferred.
    if (!type || !count || shards.Contains(*type)) return Shards();
    shards.Values.Set(*type, *count);
  }
  return shards;
}

// Stricter than the shard reader: only absent or blank text gives an empty result, and malformed
// text throws std::invalid_argument naming the item. Items are parted by commas and the level
// follows "&", as in "Hellion&3,Deadeye&5".
CommonsEntity::MetaGame::UnitsLevelEntity UnitsLevelsFromStringStorage(const std::optional<std::string>& text) {
  CommonsEntity::MetaGame::UnitsLevelEntity levels;
  if (Blank(text)) return levels;
  for (std::string_view item : Split(*text, ',')) {
    const auto parts = Split(item, '&');
    if (parts.size() < 2) throw std::invalid_argument("Unit level without a level: " + std::string(item));
    const auto type = ParseUnit(parts[0]);
    const auto level = ParseInt(parts[1]);
    if (!type || !level) throw std::invalid_argument("Malformed unit level: " + std::string(item));
    // Checked before the Set so that a repeated unit type is reported instead of one of its two
    // levels being chosen silently.
    if (levels.UnitsData.ContainsKey(*type)) throw std::invalid_argument("Unit kind given twice: " + std::string(item));
    levels.UnitsData.Set(*type, *level);
  }
  return levels;
}

namespace {

// The one place that sets the serializer's flags, so the stored records all share the same form.
template <class T>
std::string ToJsonStorage(const T& value) {
  return Utils::Serializable::JsonSerialization::Serialization(value, false, false, true);
}

// The record read from the text, or a new one for none, empty or unreadable text.
template <class T>
std::shared_ptr<T> FromJsonStorage(const std::optional<std::string>& text) {
  if (text && !text->empty()) {
    try {
      auto read = Utils::Serializable::JsonSerialization::Deserialization<std::shared_ptr<T>>(*text);
      // Text can parse and still give a null record, so that case also falls through to the new
      // one. Callers therefore cannot tell stored text that failed to read from no text at all.
      if (read) return read;
    } catch (const std::exception&) {
    }
  }
  return Common::IO::Serialize::MakeRecord<T>();
}

}  // namespace

std::string ChestPoolToStringStorage(const CommonsEntity::MetaGame::ChestPool& pool) { return ToJsonStorage(pool); }
std::shared_ptr<CommonsEntity::MetaGame::ChestPool> ChestPoolFromStringStorage(const std::optional<std::string>& text) {
  return FromJsonStorage<CommonsEntity::MetaGame::ChestPool>(text);
}
std::string JourneyToStringStorage(const CommonsEntity::MetaGame::Journey& journey) { return ToJsonStorage(journey); }
std::shared_ptr<CommonsEntity::MetaGame::Journey> JourneyFromStringStorage(const std::optional<std::string>& text) {
  return FromJsonStorage<CommonsEntity::MetaGame::Journey>(text);
}
std::shared_ptr<CommonsEntity::MetaGame::MetaBuildings::MetaBuildingsEntity> MetaBuildingsFromStringStorage(
    const std::optional<std::string>& text) {
  return FromJsonStorage<CommonsEntity::MetaGame::MetaBuildings::MetaBuildingsEntity>(text);
}
std::string UnlockContentsToStringStorage(const UnlockContentsList& list) { return ToJsonStorage(list); }
std::shared_ptr<UnlockContentsList> UnlockContentsFromStringStorage(const std::optional<std::string>& text) {
  auto list = std::make_shared<UnlockContentsList>();
  if (!text || text->empty()) return list;
  try {
    // The text is parsed completely into a separate list before an item is added, so a parse
    // failure leaves the returned list empty rather than half filled.
    const auto read = Utils::Serializable::JsonSerialization::Deserialization<UnlockContentsList>(*text);
    for (int i = 0; i < read.Count(); ++i) list->Add(read.Get(i));
  } catch (const std::exception&) {
  }
  return list;
}

}  // namespace Torvane::Meta::Rules
