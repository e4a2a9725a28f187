#pragma once
// What a new profile holds, the deck's cells, meta research, and ranks and leaderboards: the
// rules the client and the meta server share.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/RankIdEnum.h"
#include "model/enums/UnitClassEnum.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/MetaBuildingsSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/RankSystemSettings.h"
#include "model/settings/UnitsGameSettings.h"

namespace Torvane::Meta::Rules {

using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitClassEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::GameSettings::Meta::MetaGameSettings;
using CommonsEntity::GameSettings::Units::UnitsGameSettings;
using CommonsEntity::MetaGame::PlayerMeta;
using CommonsEntity::MetaGame::Enums::DeckCellType;
using CommonsEntity::RankSystem::RankIdEnum;

struct DeckRules {
  static constexpr std::int32_t CommonTier = 1;
  static constexpr std::int32_t RareTier = 2;
  static constexpr std::int32_t EpicTier = 3;
  static constexpr std::int32_t LegendTier = 4;
  static constexpr std::int32_t HighestTier = 4;
  static constexpr std::array<UnitTypeEnum, 2> UnitsHiddenFromDeck{UnitTypeEnum::Peasant, UnitTypeEnum::Boat};
  // The level a new player's unit of each tier starts at.
  static constexpr std::array<std::int32_t, 5> StartTierLevels{0, 0, 2, 5, 9};

  static bool IsHiddenFromDeck(UnitTypeEnum unit);
  // The class of the unit's meta settings; std::out_of_range for a unit without settings.
  static UnitClassEnum GetUnitClass(UnitTypeEnum unit, const UnitsGameSettings& units);
  static DeckCellType GetSuitableDeckCellType(UnitClassEnum unitClass);
  static DeckCellType GetSuitableDeckCellType(UnitTypeEnum unit, const UnitsGameSettings& units) {
    return GetSuitableDeckCellType(GetUnitClass(unit, units));
  }
  using Deck = Common::DataKeepers::OrderedDictionary<DeckCellType, UnitTypeEnum>;
  // The deck `wanted` as the owner may have it in a match: the five cells LightUnits to
  // SiegeUnits in that order, each holding the wanted unit when the owner opened it, it is
  // shown in the deck, has settings, suits the cell (or the cell is FreeUnitType) and stands in
  // no earlier cell; None otherwise.
  static Deck CheckedDeck(const Deck& wanted, const PlayerMeta& owner, const UnitsGameSettings& units);
};

// A champions deck may hold only champions the player owns, each once.
struct ChampionMetaDeckValidateRules {
  static bool Validate(const std::vector<UnitTypeEnum>& championsDeck, const std::vector<UnitTypeEnum>& champions);
};

// Fills a brand-new profile: the starting tribe, its technologies, the start levels of the
// rarer units and five empty deck cells.
class CreateUserRules {
 public:
  CreateUserRules(PlayerMeta& playerData, const MetaGameSettings& meta, const UnitsGameSettings& units)
      : player_(playerData), meta_(meta), units_(units) {}
  void FillNewUser();
  void FillStartTribes();
  void FillStartTechnologies();
  void FillStartUnitsLevels();
  void FillStartDeck();

 private:
  PlayerMeta& player_;
  const MetaGameSettings& meta_;
  const UnitsGameSettings& units_;
};

enum class StartResearchMetaTechnologyResultEnum : std::int32_t {
  Ok = 0,
  ExistTechnology = 3,
  NoGold = 4,
  ThisTechnologyResearchingInProgress = 5,
  NoParentTechnology = 6,
  LowFortressLevel = 8,
};

struct TimeToEndResearchEntity {
  float SecondsToEnd = 0.0f;
  std::int32_t FullTimeSecons = 0;
};

struct DurationResearchTechnologyEntity {
  Common::TimeSpan FullTime;
  Common::TimeSpan TimeWithGoldenAge;
};

// Where a golden age comes from: none, the main one, or a special offer.
enum class TypeGoldenAge : std::int32_t { None = 0, Main = 1, SpecialOffer = 2 };

// A research's end with and without a running golden age, and what the golden age saves.
struct ResearchTechnologyDate {
  bool IsGoldenAge = false;
  Common::DateTime EndDateWithoutGoldenAge;
  std::int32_t SecondsEconomy = 0;
  std::int32_t TimeEconomyGoldenAge = 0;
  Common::DateTime EndDateWithGoldenAge;
  bool IsGoldenAgeWillEnd = false;
};

struct MetaTechnologyRules {
  // Adds the technologies opened by buying the tribe; true when any was added.
  static bool AddTechnologyForBuyTribe(TribesEnum tribe, PlayerMeta& meta, const MetaGameSettings& settings);
  // Owned, parents, running, fortress level, hammers: the first check that fails decides.
  static bool ValidateStartResearchMetaTechnology(const PlayerMeta& meta, const MetaGameSettings& settings,
                                                  const CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsSettings& buildings,
                                                  TechnologyEnum technology, StartResearchMetaTechnologyResultEnum& result);
  // Seconds left (negative once over) of a research at the server time.
  static TimeToEndResearchEntity TimeToEndResearch(Common::DateTime serverTime,
                                                   const CommonsEntity::MetaGame::ResearchTechnology& research,
                                                   const MetaGameSettings& settings);
  static Common::DateTime GetResearchDate(TechnologyEnum technology, Common::DateTime start, const MetaGameSettings& settings);
  static bool IsEndResearch(TechnologyEnum technology, Common::DateTime start, const MetaGameSettings& settings,
                            Common::DateTime serverTime);
  // `utcNow` (the device's UTC clock when empty) plus the fraction of the technology's research
  // seconds; GetDateEndResearch takes the whole of them.
  static Common::DateTime GetDateEndResearchForCurrentPercent(float fraction,
                                                              const CommonsEntity::MetaGame::ResearchTechnology& research,
                                                              const MetaGameSettings& settings,
                                                              const std::function<Common::DateTime()>& utcNow = {});
  static Common::DateTime GetDateEndResearch(const CommonsEntity::MetaGame::ResearchTechnology& research,
                                             const MetaGameSettings& settings,
                                             const std::function<Common::DateTime()>& utcNow = {}) {
    return GetDateEndResearchForCurrentPercent(1.0f, research, settings, utcNow);
  }
  static DurationResearchTechnologyEntity GetDurationResearchTechnology(TechnologyEnum technology,
                                                                        const MetaGameSettings& settings);
  // The technology's research seconds; std::out_of_range without settings for it.
  static std::int32_t ResearchSeconds(TechnologyEnum technology, const MetaGameSettings& settings);
};

struct RankRules {
  using RankSystemSettings = CommonsEntity::RankSystem::Settings::RankSystemSettings;
  static constexpr std::int32_t GetRanksCount() { return 16; }
  static bool IsLastRank(RankIdEnum rank) { return rank == RankIdEnum::TorvaneIV; }
  // The Experience of the next rank; the Elo itself on the last rank.
  static std::int32_t GetNextRankELO(std::int32_t elo, const RankSystemSettings& settings);
  // The first reward item with the key, ranks and items in order; null when none.
  static std::shared_ptr<CommonsEntity::RankSystem::Settings::RewardRankItemSettings> GetRankReward(
      const std::string& key, const RankSystemSettings& settings);
  // Each rank's ExperienceMax becomes the next rank's Experience, the last rank's the int32 maximum.
  static void FillExperienceMax(RankSystemSettings& settings);
};

enum class LeaderboardsTypeEnum : std::int32_t {
  Non = 0,
  Rank1SP = 1, Rank2SP = 2, Rank3SP = 3, Rank4SP = 4, Rank5SP = 5, Rank6SP = 6,
  Rank7SP = 7, Rank8SP = 8, Rank9SP = 9, Rank10SP = 10, Rank11SP = 11, Rank12SP = 12,
  Multiplayer = 13,
};
enum class LeaderboardsTimeFrequencyType : std::int32_t { Non = 0, Monthly = 1, Total = 2 };

struct LeaderboardNameRules {
  using GameTypeEnum = CommonsEntity::CoreGame::Enums::GameTypeEnum;
  static LeaderboardsTypeEnum GetTypeLeaderboard(RankIdEnum rank, GameTypeEnum gameType);
  // "<type><frequency>", or "NoLeaderboard".
  static std::string GetLeaderboardKey(RankIdEnum rank, GameTypeEnum gameType, LeaderboardsTimeFrequencyType frequency);
  static std::string GetRankBattleLeaderboardKey(RankIdEnum rank);
};

struct LeaderboardTimeResetRules {
  // Monthly boards reset at the start of the next month; the others never (the largest span).
  static Common::TimeSpan GetTimeToReset(Common::DateTime time, LeaderboardsTimeFrequencyType frequency);
  static Common::TimeSpan TimeToNextMonthly(Common::DateTime time);
  static Common::TimeSpan TimeToNextDay(Common::DateTime time);
  // To the next Monday's midnight: a full week from a Monday.
  static Common::TimeSpan TimeToMonday(Common::DateTime time);
};

}  // namespace Torvane::Meta::Rules
