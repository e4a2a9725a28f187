/*
 * Models the raid lands of a player and the data exchanged about raids on them. PlayerLands maps a
 * compass position to a PlayerLand, whose RaidLandInfo holds the LandHistory that the event
 * methods append to. Around these stand the raid records: search results name possible targets,
 * the attacker's report lists what happened, and the reckoning holds the resulting counts, which
 * DestroyLandResultData copies for the history. Apart from the history methods, the land lookup
 * and that copying constructor, the types are plain data described by their Reflect functions.
 */
#pragma once
// The raid lands a player owns: each land's status, saved base, history and reward dates, and
// the records of raid searches, reports and rewards.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/RankIdEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/LandStatistic.h"
#include "model/meta_types/MetaReward.h"
#include "model/meta_types/PlayerRaidLandPositionEnum.h"
#include "model/meta_types/RaidLandCoreData.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::Lands::Enums {

// A new PlayerLand starts at None, which is a different value from Empty; code that tests for an
// unused land has to decide whether it means one or both.
enum class PlayerRaidLandStatusEnum : std::int32_t { None = 0, Empty = 1, Normal = 2, Attacked = 3, Destroyed = 4 };
TORVANE_ENUM(PlayerRaidLandStatusEnum, "Torvane.CommonsEntity.Lands.Enums.PlayerRaidLandStatusEnum", "Torvane.CommonsEntity",
             {PlayerRaidLandStatusEnum::None, "None"}, {PlayerRaidLandStatusEnum::Empty, "Empty"},
             {PlayerRaidLandStatusEnum::Normal, "Normal"}, {PlayerRaidLandStatusEnum::Attacked, "Attacked"},
             {PlayerRaidLandStatusEnum::Destroyed, "Destroyed"});

}  // namespace Torvane::CommonsEntity::Lands::Enums

namespace Torvane::CommonsEntity::Lands {

// Each value from 1 to 10 has a LandHistory method of the same name that appends it; None is what
// an item holds before Append sets its type. The numbers are written out, so reordering the lines
// does not change them.
enum class TypeLandHistoryEnum : std::int32_t {
  None = 0,
  StartAttackLand = 1,
  DestroyLand = 2,
  SaveLand = 3,
  RetreatLand = 4,
  UnLockLand = 5,
  RestoreLand = 6,
  RemoveLand = 7,
  CollectProfitLand = 8,
  TimeOutAttacked = 9,
  RetributionAttack = 10,
};
// The names are listed separately from the enum, so a new event needs an entry here as well as an
// enumerator and a LandHistory method.
TORVANE_ENUM(TypeLandHistoryEnum, "Torvane.CommonsEntity.Lands.TypeLandHistoryEnum", "Torvane.CommonsEntity",
             {TypeLandHistoryEnum::None, "None"}, {TypeLandHistoryEnum::StartAttackLand, "StartAttackLand"},
             {TypeLandHistoryEnum::DestroyLand, "DestroyLand"}, {TypeLandHistoryEnum::SaveLand, "SaveLand"},
             {TypeLandHistoryEnum::RetreatLand, "RetreatLand"}, {TypeLandHistoryEnum::UnLockLand, "UnLockLand"},
             {TypeLandHistoryEnum::RestoreLand, "RestoreLand"}, {TypeLandHistoryEnum::RemoveLand, "RemoveLand"},
             {TypeLandHistoryEnum::CollectProfitLand, "CollectProfitLand"},
             {TypeLandHistoryEnum::TimeOutAttacked, "TimeOutAttacked"},
             {TypeLandHistoryEnum::RetributionAttack, "RetributionAttack"});

// The Complexity fields of RaidLandInfo and FindLandsForAttackResultItem are plain integers, and a
// scoped enum like this one does not convert to them without a cast.
enum class TypeComplexityLandEnum : std::int32_t { None = 0, Easy = 1, Normal = 2, Hard = 3, VeryHard = 4 };
TORVANE_ENUM(TypeComplexityLandEnum, "Torvane.CommonsEntity.Lands.TypeComplexityLandEnum", "Torvane.CommonsEntity",
             {TypeComplexityLandEnum::None, "None"}, {TypeComplexityLandEnum::Easy, "Easy"},
             {TypeComplexityLandEnum::Normal, "Normal"}, {TypeComplexityLandEnum::Hard, "Hard"},
             {TypeComplexityLandEnum::VeryHard, "VeryHard"});

// The server's reckoning of a raid.
class ResultAttackRaidRewards {
 public:
  // Null until someone sets it, so check it before use. It does not travel into
  // DestroyLandResultData, which takes over only the numbers.
  std::shared_ptr<RewardContainers::Crate> Sack;
  // The record does not hold this count at or below MaxCountSack; the code that fills in both has
  // to keep them consistent.
  std::int32_t CountReceivedSacks = 0;
  std::int32_t MaxCountSack = 0;
  std::int32_t UnitKilled = 0;
  std::int32_t ChampionKilled = 0;
  std::int32_t CityDestroyed = 0;
  std::int32_t BuildingDestroyed = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Sack", &ResultAttackRaidRewards::Sack);
    v.Field("CountReceivedSacks", &ResultAttackRaidRewards::CountReceivedSacks);
    v.Field("MaxCountSack", &ResultAttackRaidRewards::MaxCountSack);
    v.Field("UnitKilled", &ResultAttackRaidRewards::UnitKilled);
    v.Field("ChampionKilled", &ResultAttackRaidRewards::ChampionKilled);
    v.Field("CityDestroyed", &ResultAttackRaidRewards::CityDestroyed);
    v.Field("BuildingDestroyed", &ResultAttackRaidRewards::BuildingDestroyed);
  }
};
TORVANE_RECORD(ResultAttackRaidRewards, void, "Torvane.CommonsEntity.Lands.ResultAttackRaidRewards", "Torvane.CommonsEntity");

// What a land's owner is shown about a raid that destroyed the land.
class DestroyLandResultData {
 public:
  // An absent name and an empty name are different values here, so a reader has to handle both.
  std::optional<std::string> PlayerName;
  std::int32_t CountReceivedSacks = 0;
  std::int32_t MaxCountSack = 0;
  std::int32_t UnitKilled = 0;
  std::int32_t ChampionKilled = 0;
  std::int32_t CityDestroyed = 0;
  std::int32_t BuildingDestroyed = 0;

  // Declaring the constructor below suppresses the implicit default one, so it is requested here
  // to keep an empty record possible.
  DestroyLandResultData() = default;
  // Copies the six counts by value and leaves the crate behind. Rewards with 2 sacks received out
  // of 5 and 12 units killed give a record with 2, 5 and 12, and later changes to the rewards do
  // not reach it.
  DestroyLandResultData(std::optional<std::string> playerName, const ResultAttackRaidRewards& rewards)
      : PlayerName(std::move(playerName)),
        CountReceivedSacks(rewards.CountReceivedSacks),
        MaxCountSack(rewards.MaxCountSack),
        UnitKilled(rewards.UnitKilled),
        ChampionKilled(rewards.ChampionKilled),
        CityDestroyed(rewards.CityDestroyed),
        BuildingDestroyed(rewards.BuildingDestroyed) {}

  template <class V>
  static void Reflect(V& v) {
    v.Field("PlayerName", &DestroyLandResultData::PlayerName);
    v.Field("CountReceivedSacks", &DestroyLandResultData::CountReceivedSacks);
    v.Field("MaxCountSack", &DestroyLandResultData::MaxCountSack);
    v.Field("UnitKilled", &DestroyLandResultData::UnitKilled);
    v.Field("ChampionKilled", &DestroyLandResultData::ChampionKilled);
    v.Field("CityDestroyed", &DestroyLandResultData::CityDestroyed);
    v.Field("BuildingDestroyed", &DestroyLandResultData::BuildingDestroyed);
  }
};
TORVANE_RECORD(DestroyLandResultData, void, "Torvane.CommonsEntity.Lands.DestroyLandResultData", "Torvane.CommonsEntity");

// A player's named statistics, as the player service keeps them; nothing in the client reads
// or writes it.
class FindPlayerStatisticPlayfab {
 public:
  // Optional, so a default record has no player at all rather than one with an empty name.
  std::optional<std::string> Player;
  Common::DataKeepers::OrderedDictionary<std::string, std::int32_t> Statistics;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Player", &FindPlayerStatisticPlayfab::Player);
    v.Field("Statistics", &FindPlayerStatisticPlayfab::Statistics);
  }
};
TORVANE_RECORD(FindPlayerStatisticPlayfab, void, "Torvane.CommonsEntity.Lands.FindPlayerStatisticPlayfab", "Torvane.CommonsEntity");

// One dated event; which fields are filled depends on TypeItem. Starting an attack and retreating
// set PlayerId and IdBattle, destroying a land sets Data too, and a retribution attack sets
// IdBattle alone. The other events carry only their date and type, so a reader must look at the
// type before using the rest.
class LandHistoryItem {
 public:
  Common::DateTime Date;
  TypeLandHistoryEnum TypeItem = TypeLandHistoryEnum::None;
  // Holds the text made by PlayerId::ToString, not the identity object, and stays absent for
  // events that name no player.
  std::optional<std::string> PlayerId;
  Common::Guid IdBattle;
  // JSON kept as text inside the record, so reading the history does not unpack it; it needs a
  // second deserialization, into DestroyLandResultData. Of the history methods only DestroyLand
  // fills it.
  std::optional<std::string> Data;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Date", &LandHistoryItem::Date);
    v.Field("TypeItem", &LandHistoryItem::TypeItem);
    v.Field("PlayerId", &LandHistoryItem::PlayerId);
    v.Field("IdBattle", &LandHistoryItem::IdBattle);
    v.Field("Data", &LandHistoryItem::Data);
  }
};
TORVANE_RECORD(LandHistoryItem, void, "Torvane.CommonsEntity.Lands.LandHistoryItem", "Torvane.CommonsEntity");

// A land's events, oldest first; each append is dated with the current UTC time.
class LandHistory {
 public:
  // The order comes only from appending at the end, not from sorting by date. The methods never
  // remove an item, so the list grows with each event, and an item pushed in directly would miss
  // the date and type that Append sets.
  std::vector<std::shared_ptr<LandHistoryItem>> Items;

  // Storing the battle id lets this item be matched with a later destroy or retreat item that was
  // given the same id.
  void StartAttackLand(const CoreGame::PlayerId& playerId, Common::Guid idBattle);
  // The item's data is the packed JSON (with type names) of what the owner is shown.
  void DestroyLand(const CoreGame::PlayerId& playerId, std::optional<std::string> playerName, Common::Guid idBattle,
                   const ResultAttackRaidRewards& rewards);
  // This event needs nothing beyond the date and type, so the reference returned by Append is
  // dropped; the same holds for the other one-line methods below.
  void SaveLand() { Append(TypeLandHistoryEnum::SaveLand); }
  void RetreatLand(const CoreGame::PlayerId& playerId, Common::Guid idBattle);
  void UnLockLand() { Append(TypeLandHistoryEnum::UnLockLand); }
  void RestoreLand() { Append(TypeLandHistoryEnum::RestoreLand); }
  void RemoveLand() { Append(TypeLandHistoryEnum::RemoveLand); }
  void CollectProfitLand() { Append(TypeLandHistoryEnum::CollectProfitLand); }
  void TimeOutAttacked() { Append(TypeLandHistoryEnum::TimeOutAttacked); }
  void RetributionAttack(Common::Guid idBattle);

  template <class V>
  static void Reflect(V& v) {
    v.Field("Items", &LandHistory::Items);
  }

 private:
  // Returns the stored item, not a copy, so that the calling method can add its player, battle or
  // data after the item is already in the list.
  LandHistoryItem& Append(TypeLandHistoryEnum type);
};
TORVANE_RECORD(LandHistory, void, "Torvane.CommonsEntity.Lands.LandHistory", "Torvane.CommonsEntity");

// The raid side of a land: its event history, statistics and the dates from which reward and
// attack are counted. The history and statistics exist from construction, so a new land can log
// events at once.
class RaidLandInfo {
 public:
  // Shared on copy: a copied RaidLandInfo appends to the same history as its source until one of
  // them is given a new record.
  std::shared_ptr<LandHistory> History = Common::IO::Serialize::MakeRecord<LandHistory>();
  std::int32_t Version = 0;
  std::int32_t Complexity = 0;
  std::shared_ptr<LandStatistic> StateStatistic = Common::IO::Serialize::MakeRecord<LandStatistic>();
  // This and DateStartAttack are starting points without a stored end or duration, so elapsed time
  // has to be worked out by the code that reads them.
  Common::DateTime DateStartAccumulationReward;
  Common::DateTime DateStartAttack;

  template <class V>
  static void Reflect(V& v) {
    v.Field("History", &RaidLandInfo::History);
    v.Field("Version", &RaidLandInfo::Version);
    v.Field("Complexity", &RaidLandInfo::Complexity);
    v.Field("StateStatistic", &RaidLandInfo::StateStatistic);
    v.Field("DateStartAccumulationReward", &RaidLandInfo::DateStartAccumulationReward);
    v.Field("DateStartAttack", &RaidLandInfo::DateStartAttack);
  }
};
TORVANE_RECORD(RaidLandInfo, void, "Torvane.CommonsEntity.Lands.RaidLandInfo", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Lands

namespace Torvane::CommonsEntity::MetaGame {

// One land of a player at its compass position.
class PlayerLand {
 public:
  std::optional<std::string> Id;
  // The same position serves as the key in PlayerLands. The two are not compared, so code that
  // stores a land has to set both to the same value.
  Lands::Enums::PlayerRaidLandPositionEnum Position = Lands::Enums::PlayerRaidLandPositionEnum::None;
  std::int32_t Rank = 0;
  // One of three separate numbers: LandInfo has its own Version and StructureVersion stands below.
  // Changing one does not change the others.
  std::int32_t Version = 0;
  // This record and CoreData are created with the land, so both pointers are non-null on a new
  // one, though code can still reset them later.
  std::shared_ptr<Lands::RaidLandInfo> LandInfo = Common::IO::Serialize::MakeRecord<Lands::RaidLandInfo>();
  std::shared_ptr<Lands::RaidLandCoreData> CoreData = Common::IO::Serialize::MakeRecord<Lands::RaidLandCoreData>();
  Lands::Enums::PlayerRaidLandStatusEnum Status = Lands::Enums::PlayerRaidLandStatusEnum::None;
  std::int32_t StructureVersion = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &PlayerLand::Id);
    v.Field("Position", &PlayerLand::Position);
    v.Field("Rank", &PlayerLand::Rank);
    v.Field("Version", &PlayerLand::Version);
    v.Field("LandInfo", &PlayerLand::LandInfo);
    v.Field("CoreData", &PlayerLand::CoreData);
    v.Field("Status", &PlayerLand::Status);
    v.Field("StructureVersion", &PlayerLand::StructureVersion);
  }
};
TORVANE_RECORD(PlayerLand, void, "Torvane.CommonsEntity.MetaGame.PlayerLand", "Torvane.CommonsEntity");

// The lands of one player, at most one for each position because the position is the key. Copying
// the collection shares the land records, so an edit made through one copy shows in the other.
class PlayerLands {
 public:
  using Position = CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum;
  // An entry may hold a null pointer; GetLand treats that as no land, and code that walks the
  // dictionary directly needs the same check.
  Common::DataKeepers::OrderedDictionary<Position, std::shared_ptr<PlayerLand>> Lands;

  // The land at the position; a new land that is not stored when there is none.
  std::shared_ptr<PlayerLand> GetLand(Position position) const;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Lands", &PlayerLands::Lands);
  }
};
TORVANE_RECORD(PlayerLands, void, "Torvane.CommonsEntity.MetaGame.PlayerLands", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame

namespace Torvane::CommonsEntity::Lands {

// One land offered as a raid target.
class FindLandsForAttackResultItem {
 public:
  // Position is unique only within one player's lands, so it takes Player and Position together to
  // identify the target.
  CoreGame::PlayerId Player;
  Enums::PlayerRaidLandPositionEnum Position = Enums::PlayerRaidLandPositionEnum::None;
  std::int32_t Complexity = 0;
  // Typed as RankIdEnum, while PlayerLand::Rank is a plain integer, so passing a value between
  // them needs a cast.
  RankSystem::RankIdEnum Rank = RankSystem::RankIdEnum::None;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Player", &FindLandsForAttackResultItem::Player);
    v.Field("Position", &FindLandsForAttackResultItem::Position);
    v.Field("Complexity", &FindLandsForAttackResultItem::Complexity);
    v.Field("Rank", &FindLandsForAttackResultItem::Rank);
  }
};
TORVANE_RECORD(FindLandsForAttackResultItem, void, "Torvane.CommonsEntity.Lands.FindLandsForAttackResultItem",
               "Torvane.CommonsEntity");

// The outcome of a target search. An empty list is also the default state, so a search without
// targets looks the same as a result that was never filled.
class FindRaidLandsForAttackResult {
 public:
  std::vector<std::shared_ptr<FindLandsForAttackResultItem>> Lands;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Lands", &FindRaidLandsForAttackResult::Lands);
  }
};
TORVANE_RECORD(FindRaidLandsForAttackResult, void, "Torvane.CommonsEntity.Lands.FindRaidLandsForAttackResult",
               "Torvane.CommonsEntity");

// The attacker's report of a raid.
class ResultAttackRaidLandData {
 public:
  Common::Guid IdBattle;
  bool IsDestoyedLand = false;
  float LandBonus = 0.0f;
  std::vector<std::int32_t> LevelPillagedCities;
  // Lists unit kinds and can repeat one, where ResultAttackRaidRewards keeps only a total. The
  // same difference holds between DestroyBuildings and BuildingDestroyed.
  std::vector<CoreGame::CoreGameEnums::UnitTypeEnum> KillUnits;
  std::vector<CoreGame::CoreGameEnums::BuildingTypeEnum> DestroyBuildings;
  // Together with LandPosition this says which land was raided; the report carries no land id.
  CoreGame::PlayerId PlayerOwner;
  Enums::PlayerRaidLandPositionEnum LandPosition = Enums::PlayerRaidLandPositionEnum::None;
  // Stored apart from AllCitiesOnBotLevels. The record does not compare this number with the
  // length of that list, so the sender has to fill both consistently.
  std::int32_t AllCountCitiesOnBot = 0;
  RankSystem::RankIdEnum LandRank = RankSystem::RankIdEnum::None;
  std::int32_t AllCountBuildingsOnBot = 0;
  std::vector<std::int32_t> AllCitiesOnBotLevels;

  template <class V>
  static void Reflect(V& v) {
    using R = ResultAttackRaidLandData;
    v.Field("IdBattle", &R::IdBattle);
    // The string is the key in the serialized data and uses the member's exact spelling; changing
    // it would stop it from matching data written under this key.
    v.Field("IsDestoyedLand", &R::IsDestoyedLand);
    v.Field("LandBonus", &R::LandBonus);
    v.Field("LevelPillagedCities", &R::LevelPillagedCities);
    v.Field("KillUnits", &R::KillUnits);
    v.Field("DestroyBuildings", &R::DestroyBuildings);
    v.Field("PlayerOwner", &R::PlayerOwner);
    v.Field("LandPosition", &R::LandPosition);
    v.Field("AllCountCitiesOnBot", &R::AllCountCitiesOnBot);
    v.Field("LandRank", &R::LandRank);
    v.Field("AllCountBuildingsOnBot", &R::AllCountBuildingsOnBot);
    v.Field("AllCitiesOnBotLevels", &R::AllCitiesOnBotLevels);
  }
};
TORVANE_RECORD(ResultAttackRaidLandData, void, "Torvane.CommonsEntity.Lands.ResultAttackRaidLandData", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Lands
