/*
 * Turns settings tables plus a player's profile into answers: which units fit a deck, whether a
 * research may start and when it ends, which rank or leaderboard applies, and how long until a
 * reset. The callers pass in the profile and the settings, and nothing is cached between calls.
 * Profile changes come from the new-user fill and from the tribe technology grant it calls;
 * FillExperienceMax instead writes into the rank settings. The other functions just compute a
 * result. Research functions share one settings lookup that throws for an unknown technology, so
 * times and costs are never worked out from a missing entry.
 */
#include "meta/rules/ProgressRules.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "data_keepers/serialize/EnumInfo.h"
#include "meta/rules/Lists.h"
#include "model/meta_types/RankCalculatorRules.h"

namespace Torvane::Meta::Rules {

using Common::DateTime;
using Common::TimeSpan;
namespace Settings = CommonsEntity::RankSystem::Settings;

namespace {
// Rejects both an absent entry and a null one, so callers can dereference the result at once. The
// reference points into the settings and lasts as long as that entry does.
const std::shared_ptr<CommonsEntity::GameSettings::Meta::MetaTechnologySettings>& TechnologySettings(
    TechnologyEnum technology, const MetaGameSettings& settings) {
  const auto* entry = settings.Technologies.Find(technology);
  if (entry == nullptr || !*entry) {
    throw std::out_of_range("The technology has no settings: " + Common::IO::Serialize::EnumName(technology));
  }
  return *entry;
}
}  // namespace

bool DeckRules::IsHiddenFromDeck(UnitTypeEnum unit) {
  return std::find(UnitsHiddenFromDeck.begin(), UnitsHiddenFromDeck.end(), unit) != UnitsHiddenFromDeck.end();
}

// An empty deck passes. None fails even if the owned list were to contain it.
bool ChampionMetaDeckValidateRules::Validate(const std::vector<UnitTypeEnum>& championsDeck,
                                             const std::vector<UnitTypeEnum>& champions) {
  for (std::size_t i = 0; i < championsDeck.size(); ++i) {
    UnitTypeEnum champion = championsDeck[i];
    if (champion == UnitTypeEnum::None || !Has(champions, champion)) return false;
    // Searches just the cells after this one; earlier pairs were compared when the earlier cell
    // was visited.
    if (std::find(championsDeck.begin() + static_cast<std::ptrdiff_t>(i) + 1, championsDeck.end(), champion) != championsDeck.end())
      return false;
  }
  return true;
}

// Throws rather than returning a default class, so code that can't accept an exception must check
// for MetaSettings first, as CheckedDeck does.
UnitClassEnum DeckRules::GetUnitClass(UnitTypeEnum unit, const UnitsGameSettings& units) {
  const auto* entry = units.Settings.Find(unit);
  if (entry == nullptr || !*entry || !(*entry)->MetaSettings) {
    throw std::out_of_range("The unit has no settings: " + Common::IO::Serialize::EnumName(unit));
  }
  return (*entry)->MetaSettings->Class;
}

DeckCellType DeckRules::GetSuitableDeckCellType(UnitClassEnum unitClass) {
  switch (unitClass) {
    case UnitClassEnum::Soldier:
    case UnitClassEnum::Scout: return DeckCellType::LightUnits;
    case UnitClassEnum::Assault:
    case UnitClassEnum::Defend: return DeckCellType::HeavyUnits;
    case UnitClassEnum::Ranged: return DeckCellType::RangedUnits;
    case UnitClassEnum::Support:
    case UnitClassEnum::Sedge: return DeckCellType::SiegeUnits;
    // A class without a cell of its own maps to the free cell, which CheckedDeck opens to units of
    // any class.
    default: return DeckCellType::FreeUnitType;
  }
}

// Builds a new deck instead of editing the wanted one, so cells outside the five are dropped and a
// missing cell comes out as None. Cell order settles duplicates: a ranged unit wanted in both
// FreeUnitType and RangedUnits stays in the free cell, which is visited first, and the ranged cell
// becomes None.
DeckRules::Deck DeckRules::CheckedDeck(const Deck& wanted, const PlayerMeta& owner, const UnitsGameSettings& units) {
  Deck deck;
  for (DeckCellType cell : {DeckCellType::LightUnits, DeckCellType::HeavyUnits, DeckCellType::FreeUnitType,
                            DeckCellType::RangedUnits, DeckCellType::SiegeUnits}) {
    const UnitTypeEnum* unit = wanted.Find(cell);
    // Looks at the cells accepted so far, not at the wanted deck, so a unit refused in an earlier
    // cell can still be placed in a later one.
    auto placed = [&deck](UnitTypeEnum kind) {
      for (const auto& [earlier, held] : deck)
        if (held == kind) return true;
      return false;
    };
    auto settings = [&units](UnitTypeEnum kind) {
      const auto* entry = units.Settings.Find(kind);
      return entry != nullptr && *entry && (*entry)->MetaSettings;
    };
    // The order of the tests matters: the null test guards each dereference, and the settings test
    // must precede GetSuitableDeckCellType, which throws for a unit without meta settings.
    const bool fits = unit != nullptr && *unit != UnitTypeEnum::None && !IsHiddenFromDeck(*unit) && Has(owner.OpenUnits, *unit) &&
                      settings(*unit) && !placed(*unit) &&
                      (cell == DeckCellType::FreeUnitType || GetSuitableDeckCellType(*unit, units) == cell);
    deck.Set(cell, fits ? *unit : UnitTypeEnum::None);
  }
  return deck;
}

// Meant for one run per profile, since the tribe step appends without looking for an existing
// entry. The level step also needs UnitsLevels to be set already.
void CreateUserRules::FillNewUser() {
  FillStartTribes();
  FillStartTechnologies();
  FillStartUnitsLevels();
  FillStartDeck();
}

void CreateUserRules::FillStartTribes() {
  player_.Tribes.push_back(TribesEnum::Europeans);
  player_.DefaultTribe = TribesEnum::Europeans;
}

void CreateUserRules::FillStartTechnologies() {
  for (const auto& [id, technology] : meta_.Technologies) {
    // The default profile holds start technologies already: each id is kept once.
    if (technology && technology->IsOpenInNewPlayer && !Has(player_.Technologies, technology->Id))
      player_.Technologies.push_back(technology->Id);
  }
  // Adds what the starting tribe brings on top of the open-for-all technologies. This call skips
  // owned ids too, so a technology that carries both flags is still stored once.
  MetaTechnologyRules::AddTechnologyForBuyTribe(TribesEnum::Europeans, player_, meta_);
}

void CreateUserRules::FillStartUnitsLevels() {
  for (const auto& [unit, settings] : units_.Settings) {
    if (DeckRules::IsHiddenFromDeck(unit) || !settings || !settings->MetaSettings) continue;
    const auto& meta = *settings->MetaSettings;
    if (!meta.AvailablePlayer) continue;
    // A tier outside the table has no start level.
    if (meta.Tier < 0 || meta.Tier >= static_cast<std::int32_t>(DeckRules::StartTierLevels.size())) continue;
    // The tier is the index into the table: tier 3 starts at level 5, while tiers 0 and 1 give 0
    // and get no entry written.
    const std::int32_t level = DeckRules::StartTierLevels[static_cast<std::size_t>(meta.Tier)];
    if (level > 0) player_.UnitsLevels->SetLevelUnit(unit, level);
  }
}

// Writes None explicitly so that each of the five cells exists as a key, and clears whatever those
// cells held before.
void CreateUserRules::FillStartDeck() {
  for (DeckCellType cell : {DeckCellType::LightUnits, DeckCellType::HeavyUnits, DeckCellType::FreeUnitType,
                            DeckCellType::RangedUnits, DeckCellType::SiegeUnits}) {
    player_.DeckUnits.Set(cell, UnitTypeEnum::None);
  }
}

// Ownership is tested by the technology's own Id, not by the dictionary key. A repeated call for
// the same tribe therefore adds nothing and returns false.
bool MetaTechnologyRules::AddTechnologyForBuyTribe(TribesEnum tribe, PlayerMeta& meta, const MetaGameSettings& settings) {
  bool added = false;
  for (const auto& [id, technology] : settings.Technologies) {
    if (!technology || !technology->IsOpenPerBuyTribe || !Has(technology->OpenTribes, tribe)) continue;
    if (!Has(meta.Technologies, technology->Id)) {
      meta.Technologies.push_back(technology->Id);
      added = true;
    }
  }
  return added;
}

// Writes a result on each return path, but leaves it untouched when the lookup throws for a
// technology without settings. An owned technology is reported before that lookup, so it needs no
// settings.
bool MetaTechnologyRules::ValidateStartResearchMetaTechnology(
    const PlayerMeta& meta, const MetaGameSettings& settings,
    const CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsSettings& buildings, TechnologyEnum technology,
    StartResearchMetaTechnologyResultEnum& result) {
  using R = StartResearchMetaTechnologyResultEnum;
  if (Has(meta.Technologies, technology)) {
    result = R::ExistTechnology;
    return false;
  }
  const auto& entry = TechnologySettings(technology, settings);
  // One owned parent is enough. The alternative is a list of exactly two extra conditions, both
  // owned; a list of any other length never unlocks, and a technology with neither route is
  // refused.
  const bool ownsParent =
      std::any_of(entry->Parents.begin(), entry->Parents.end(), [&](TechnologyEnum p) { return Has(meta.Technologies, p); });
  const auto& extra = entry->AdditionalUnlockConditions;
  const bool ownsBothConditions =
      extra.size() == 2 && Has(meta.Technologies, extra[0]) && Has(meta.Technologies, extra[1]);
  if (!ownsParent && !ownsBothConditions) {
    result = R::NoParentTechnology;
    return false;
  }
  for (const auto& running : meta.ResearchingTechnology) {
    if (running && running->Technology == technology) {
      result = R::ThisTechnologyResearchingInProgress;
      return false;
    }
  }
  bool unlocked = false;
  // A profile without a fortress counts as level 0, so technologies listed in the first row can
  // still be available to it.
  const std::int32_t fortressLevel = meta.MetaBuildings && meta.MetaBuildings->Fortress ? meta.MetaBuildings->Fortress->Level : 0;
  if (buildings.Fortress) {
    const auto& levels = buildings.Fortress->Levels;
    // Unlocks add up over the levels: at fortress level 2, rows 0, 1 and 2 are searched. The
    // second bound stops a level above the table from reading past its end.
    for (std::int32_t level = 0; level <= fortressLevel && level < static_cast<std::int32_t>(levels.size()); ++level) {
      const auto& row = levels[static_cast<std::size_t>(level)];
      if (row && Has(row->UnlockAvailableTechnologies, technology)) {
        unlocked = true;
        break;
      }
    }
  }
  if (!unlocked) {
    result = R::LowFortressLevel;
    return false;
  }
  // The cost is compared with hammers, although the result is called NoGold. Holding exactly the
  // cost is enough; nothing is deducted here.
  if (meta.Hammers < entry->Cost) {
    result = R::NoGold;
    return false;
  }
  result = R::Ok;
  return true;
}

std::int32_t MetaTechnologyRules::ResearchSeconds(TechnologyEnum technology, const MetaGameSettings& settings) {
  return TechnologySettings(technology, settings)->ResearchingTechnologyTimeSeconds;
}

TimeToEndResearchEntity MetaTechnologyRules::TimeToEndResearch(DateTime serverTime,
                                                               const CommonsEntity::MetaGame::ResearchTechnology& research,
                                                               const MetaGameSettings& settings) {
  TimeToEndResearchEntity result;
  result.FullTimeSecons = ResearchSeconds(research.Technology, settings);
  // Divides as double to keep fractions of a second: a 600-second research started 250.5 seconds
  // ago has 349.5 seconds left.
  const double elapsed = static_cast<double>((serverTime - research.StartDate).Ticks()) /
                         static_cast<double>(TimeSpan::TicksPerSecond);
  result.SecondsToEnd = static_cast<float>(static_cast<double>(result.FullTimeSecons) - elapsed);
  return result;
}

DateTime MetaTechnologyRules::GetResearchDate(TechnologyEnum technology, DateTime start, const MetaGameSettings& settings) {
  return start + TimeSpan(static_cast<std::int64_t>(ResearchSeconds(technology, settings)) * TimeSpan::TicksPerSecond);
}

bool MetaTechnologyRules::IsEndResearch(TechnologyEnum technology, DateTime start, const MetaGameSettings& settings,
                                        DateTime serverTime) {
  // The comparison is strict, so at the exact end tick the research still counts as running.
  return serverTime > GetResearchDate(technology, start, settings);
}

// Counts from the present moment and does not read the research's StartDate: fraction 0.25 of a
// 3600-second research gives now plus 900 seconds. The fraction is not clamped.
DateTime MetaTechnologyRules::GetDateEndResearchForCurrentPercent(float fraction,
                                                                 const CommonsEntity::MetaGame::ResearchTechnology& research,
                                                                 const MetaGameSettings& settings,
                                                                 const std::function<DateTime()>& utcNow) {
  const DateTime now = utcNow ? utcNow() : DateTime::UtcNow();
  const double seconds = static_cast<double>(fraction) * ResearchSeconds(research.Technology, settings);
  return now + TimeSpan(static_cast<std::int64_t>(seconds * static_cast<double>(TimeSpan::TicksPerSecond)));
}

DurationResearchTechnologyEntity MetaTechnologyRules::GetDurationResearchTechnology(TechnologyEnum technology,
                                                                                    const MetaGameSettings& settings) {
  const std::int32_t seconds = ResearchSeconds(technology, settings);
  const float reduction = settings.GoldenAge ? settings.GoldenAge->ReductionTechnologyTime : 0.0f;
  // The saving is cut down to whole seconds before it is subtracted: 1001 seconds with a reduction
  // of 0.25 save 250, leaving 751. Without golden age settings both durations are equal.
  const auto cut = static_cast<std::int64_t>(static_cast<float>(seconds) * reduction);
  DurationResearchTechnologyEntity result;
  result.FullTime = TimeSpan(static_cast<std::int64_t>(seconds) * TimeSpan::TicksPerSecond);
  result.TimeWithGoldenAge = TimeSpan((static_cast<std::int64_t>(seconds) - cut) * TimeSpan::TicksPerSecond);
  return result;
}

std::int32_t RankRules::GetNextRankELO(std::int32_t elo, const RankSystemSettings& settings) {
  const RankIdEnum rank = MetaGame::RankCalculatorRules::GetRankLevelForELO(elo, settings);
  // Must come before the increment below, because the last rank has no successor to look up.
  if (IsLastRank(rank)) return elo;
  const auto next = static_cast<RankIdEnum>(static_cast<std::int32_t>(rank) + 1);
  const auto* entry = settings.Ranks.Find(next);
  if (entry == nullptr || !*entry) throw std::out_of_range("The rank table lacks the next rank.");
  return (*entry)->Experience;
}

std::shared_ptr<Settings::RewardRankItemSettings> RankRules::GetRankReward(const std::string& key,
                                                                          const RankSystemSettings& settings) {
  for (const auto& [id, rank] : settings.Ranks) {
    if (!rank) continue;
    for (const auto& item : rank->Items) {
      // Items of other kinds cast to null and are skipped. The returned pointer shares the object
      // with the settings, so changing it changes them.
      auto reward = std::dynamic_pointer_cast<Settings::RewardRankItemSettings>(item);
      if (reward && reward->Id == key) return reward;
    }
  }
  return nullptr;
}

// Each rank is closed when the next one is reached, so the result relies on the dictionary
// yielding ranks in ascending order. Experiences 0, 100 and 250 give maxima 100, 250 and
// INT32_MAX. A null rank is passed over, and its neighbours are joined directly.
void RankRules::FillExperienceMax(RankSystemSettings& settings) {
  std::shared_ptr<Settings::RankSettings> previous;
  for (const auto& [id, rank] : settings.Ranks) {
    if (!rank) continue;
    if (previous) previous->ExperienceMax = rank->Experience;
    previous = rank;
  }
  if (previous) previous->ExperienceMax = INT32_MAX;
}

LeaderboardsTypeEnum LeaderboardNameRules::GetTypeLeaderboard(RankIdEnum rank, GameTypeEnum gameType) {
  if (gameType == GameTypeEnum::Multiplayer) return LeaderboardsTypeEnum::Multiplayer;
  if (gameType != GameTypeEnum::Singleplayer) return LeaderboardsTypeEnum::Non;
  const auto r = static_cast<std::int32_t>(rank);
  // Ranks 1 to 11 convert by number, so the two enumerations must keep matching values. Ranks 12
  // to 15 share one board; rank 0 has none.
  if (r >= 1 && r <= 11) return static_cast<LeaderboardsTypeEnum>(r);
  if (r >= 12 && r <= 15) return LeaderboardsTypeEnum::Rank12SP;
  return LeaderboardsTypeEnum::Non;
}

std::string LeaderboardNameRules::GetLeaderboardKey(RankIdEnum rank, GameTypeEnum gameType,
                                                    LeaderboardsTimeFrequencyType frequency) {
  const LeaderboardsTypeEnum type = GetTypeLeaderboard(rank, gameType);
  // A frequency outside its enumeration names no board.
  if (type == LeaderboardsTypeEnum::Non || (frequency != LeaderboardsTimeFrequencyType::Monthly &&
                                            frequency != LeaderboardsTimeFrequencyType::Total))
    return "NoLeaderboard";
  const auto t = static_cast<std::int32_t>(type);
  // Uses the board's number, not the rank's: a single-player rank 13 on the monthly frequency
  // gives "Rank12SPMonthly".
  const std::string typeName = type == LeaderboardsTypeEnum::Multiplayer ? "Multiplayer" : "Rank" + std::to_string(t) + "SP";
  const std::string frequencyName = frequency == LeaderboardsTimeFrequencyType::Monthly ? "Monthly" : "Total";
  return typeName + frequencyName;
}

// Built from the enumerator's name, so renaming a rank changes its key. Unlike the boards above,
// ranks 12 to 15 are not merged here.
std::string LeaderboardNameRules::GetRankBattleLeaderboardKey(RankIdEnum rank) {
  return Common::IO::Serialize::EnumName(rank) + "ChallengeBattle";
}

TimeSpan LeaderboardTimeResetRules::GetTimeToReset(DateTime time, LeaderboardsTimeFrequencyType frequency) {
  return frequency == LeaderboardsTimeFrequencyType::Monthly ? TimeToNextMonthly(time) : TimeSpan::MaxValue();
}

// December rolls over to January of the next year: from 15 December 12:00 the result is 16.5 days.
// Exactly at a month's start it is that whole month.
TimeSpan LeaderboardTimeResetRules::TimeToNextMonthly(DateTime time) {
  const int year = time.Month() == 12 ? time.Year() + 1 : time.Year();
  const int month = time.Month() == 12 ? 1 : time.Month() + 1;
  return DateTime(year, month, 1) - time;
}

TimeSpan LeaderboardTimeResetRules::TimeToNextDay(DateTime time) {
  // Integer division drops the time of day, so adding one lands on the next midnight; a time
  // exactly at midnight gets a full day.
  const std::int64_t day = time.Ticks() / TimeSpan::TicksPerDay;
  return DateTime((day + 1) * TimeSpan::TicksPerDay) - time;
}

TimeSpan LeaderboardTimeResetRules::TimeToMonday(DateTime time) {
  const std::int64_t day = time.Ticks() / TimeSpan::TicksPerDay;
  const auto dayOfWeek = static_cast<int>((day + 1) % 7);  // 0001-01-01 was a Monday; Sunday is 0
  // Days from today's midnight to Monday's: Sunday (0) gives 1 and Wednesday (3) gives 5. Monday
  // gives 0, which is raised to 7 so that the target is never today's midnight, already reached.
  // Wednesday 18:00 thus yields 4 days and 6 hours.
  int add = (8 - dayOfWeek) % 7;
  if (add == 0) add = 7;
  return DateTime((day + add) * TimeSpan::TicksPerDay) - time;
}

}  // namespace Torvane::Meta::Rules
