#pragma once
// The player's profile as the meta server owns it: identity, currencies, the match deck, shards
// and unit levels, chest slots, journey results, base buildings, what the player owns and what
// is under research. The server sends it inside most replies; the client keeps the latest copy.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/Chest.h"
#include "model/meta_types/DailyDeals.h"
#include "model/meta_types/DeckCellType.h"
#include "model/meta_types/GameQuests.h"
#include "model/meta_types/Journey.h"
#include "model/meta_types/MetaBuildingsEntity.h"
#include "model/meta_types/MetaChampionsDeck.h"
#include "model/meta_types/PlayerMessages.h"
#include "model/meta_types/ResearchTechnology.h"
#include "model/meta_types/RewardPools.h"
#include "model/meta_types/ShardsCollection.h"
#include "model/meta_types/TutorialType.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/meta_types/UnlockContentTypeEnum.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::MetaGame {

class PlayerMeta {
 public:
  using UnitTypeEnum = CoreGame::CoreGameEnums::UnitTypeEnum;
  using TechnologyEnum = CoreGame::CoreGameEnums::TechnologyEnum;
  using TribesEnum = CoreGame::TribesEnum;
  template <class T>
  using Ptr = std::shared_ptr<T>;

  PlayerMeta();  // out of line: its owned records are made in one source, not in every caller
  std::optional<std::string> Id;
  // Kept by the server alone: the client never fills, reads or forwards it.
  std::optional<std::string> HashedPassword;
  std::int32_t ProfileVersion = 0;
  std::int32_t ProfileStructureVersion = 0;
  std::optional<std::string> Name;
  bool IsDeveloper = false;
  std::int32_t Gold = 0;
  std::int32_t Gems = 0;
  std::int32_t Hammers = 0;
  std::int32_t Experience = 0;
  std::int32_t BattlePoints = 0;
  std::int32_t TribalCoins = 0;
  std::int32_t EloRating = 0;
  Common::DataKeepers::OrderedDictionary<Enums::DeckCellType, UnitTypeEnum> DeckUnits;
  Ptr<ShardsCollection> UnitShards = Common::IO::Serialize::MakeRecord<ShardsCollection>();
  Ptr<UnitsLevelEntity> UnitsLevels = Common::IO::Serialize::MakeRecord<UnitsLevelEntity>();
  Common::DataKeepers::OrderedDictionary<std::string, Ptr<AdsViewed::PlacementViewedInfo>> AdsViewedInfo;
  Ptr<ShardsCollection> ChampionShards = Common::IO::Serialize::MakeRecord<ShardsCollection>();
  Ptr<RaidUnitsPool> RaidUnits = Common::IO::Serialize::MakeRecord<RaidUnitsPool>();
  Ptr<ChestPool> Chests = Common::IO::Serialize::MakeRecord<ChestPool>();
  Ptr<CratePool> Crates = Common::IO::Serialize::MakeRecord<CratePool>();
  Ptr<MetaGame::Journey> Journey = Common::IO::Serialize::MakeRecord<MetaGame::Journey>();
  // Fortress, harbour and ship of the player's base.
  Ptr<MetaBuildings::MetaBuildingsEntity> MetaBuildings =
      Common::IO::Serialize::MakeRecord<MetaBuildings::MetaBuildingsEntity>();
  Common::DataKeepers::ObsList<Tutorial::TutorialType> CompletedTutorial;
  std::vector<TribesEnum> Tribes;
  std::vector<TechnologyEnum> Technologies;
  std::vector<Ptr<ResearchTechnology>> ResearchingTechnology;
  // Champions owned.
  std::vector<UnitTypeEnum> Champions;
  std::vector<UnitTypeEnum> OpenUnits;
  Common::DataKeepers::ObsList<Enums::UnlockContentTypeEnum> UnlockContents;
  UnitTypeEnum DefaultChampion = UnitTypeEnum::None;
  TribesEnum DefaultTribe = TribesEnum::Non;
  std::vector<Ptr<CommonsEntity::GameQuests::GameQuestParameters>> GameQuests;
  std::vector<CustomReward::ClaimedOneTimeRewardType> ClaimedOneTimeRewards;
  Ptr<MetaChampionsDeck> ChampionsDeck = Common::IO::Serialize::MakeRecord<MetaChampionsDeck>();
  Ptr<MetaGame::DailyDeals::DailyDealsEntity> DailyDeals =
      Common::IO::Serialize::MakeRecord<MetaGame::DailyDeals::DailyDealsEntity>();
  // Messages the server left for the player, by message id.
  Common::DataKeepers::ObsDictionary<Common::Guid, Ptr<PlayerMessages::PlayerMessage>> PlayerMessageCollection;

  // The identity made from Id.
  CoreGame::PlayerId PlayerId() const { return CoreGame::PlayerId(Id); }

  // The shared default profile: a constructed one with the empty name, the eleven starting
  // technologies and the five deck cells, each empty. Copy it before changing anything.
  static const PlayerMeta& DefaultMeta();

  // Takes over a server profile: name and daily deals (the same record), the currencies but not
  // the rating, the structure version, the collections' contents, the opened units, the deck
  // and the completed tutorials.
  void Sync(const PlayerMeta& from);
  // Opens each kind of the list (once).
  void OnShardsAdd(const std::vector<UnitTypeEnum>& types);
  void OnShardsAdd(UnitTypeEnum type);

  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &PlayerMeta::Id);
    v.Field("HashedPassword", &PlayerMeta::HashedPassword, Common::IO::Serialize::Member::NotSerialized);
    v.Field("ProfileVersion", &PlayerMeta::ProfileVersion);
    v.Field("ProfileStructureVersion", &PlayerMeta::ProfileStructureVersion);
    v.Field("Name", &PlayerMeta::Name);
    v.Field("IsDeveloper", &PlayerMeta::IsDeveloper);
    v.Field("Gold", &PlayerMeta::Gold);
    v.Field("Gems", &PlayerMeta::Gems);
    v.Field("Hammers", &PlayerMeta::Hammers);
    v.Field("Experience", &PlayerMeta::Experience);
    v.Field("BattlePoints", &PlayerMeta::BattlePoints);
    v.Field("TribalCoins", &PlayerMeta::TribalCoins);
    v.Field("EloRating", &PlayerMeta::EloRating);
    v.Field("DeckUnits", &PlayerMeta::DeckUnits);
    v.Field("UnitShards", &PlayerMeta::UnitShards);
    v.Field("UnitsLevels", &PlayerMeta::UnitsLevels);
    v.Field("AdsViewedInfo", &PlayerMeta::AdsViewedInfo);
    v.Field("ChampionShards", &PlayerMeta::ChampionShards);
    v.Field("RaidUnits", &PlayerMeta::RaidUnits);
    v.Field("Chests", &PlayerMeta::Chests);
    v.Field("Crates", &PlayerMeta::Crates);
    v.Field("Journey", &PlayerMeta::Journey);
    v.Field("MetaBuildings", &PlayerMeta::MetaBuildings);
    v.Field("CompletedTutorial", &PlayerMeta::CompletedTutorial);
    v.Field("Tribes", &PlayerMeta::Tribes);
    v.Field("Technologies", &PlayerMeta::Technologies);
    v.Field("ResearchingTechnology", &PlayerMeta::ResearchingTechnology);
    v.Field("Champions", &PlayerMeta::Champions);
    v.Field("OpenUnits", &PlayerMeta::OpenUnits);
    v.Field("UnlockContents", &PlayerMeta::UnlockContents);
    v.Field("DefaultChampion", &PlayerMeta::DefaultChampion);
    v.Field("DefaultTribe", &PlayerMeta::DefaultTribe);
    v.Field("GameQuests", &PlayerMeta::GameQuests);
    v.Field("ClaimedOneTimeRewards", &PlayerMeta::ClaimedOneTimeRewards);
    v.Field("ChampionsDeck", &PlayerMeta::ChampionsDeck);
    v.Field("DailyDeals", &PlayerMeta::DailyDeals);
    v.Field("PlayerMessageCollection", &PlayerMeta::PlayerMessageCollection);
  }
};
TORVANE_RECORD(PlayerMeta, void, "Torvane.CommonsEntity.MetaGame.PlayerMeta", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame

// The table of this member is compiled once, in PlayerMeta.cpp, rather than in every source that
// includes this header.
extern template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::MetaGame::Enums::DeckCellType, Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum>;
