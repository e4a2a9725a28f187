#pragma once
// Small rules over the profile's records, shared by the client and the meta server: summing
// rewards, the affordability of a price, what the player owns and may buy next (with random
// picks among what is not owned yet), and the compact text forms of the shard and unit-level
// collections.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/meta_types/AppliedMetaReward.h"
#include "model/meta_types/MetaReward.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/Price.h"
#include "model/settings/MetaGameSettings.h"

namespace Torvane::Meta::Rules {

using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::GameSettings::Meta::MetaGameSettings;
using CommonsEntity::MetaGame::MetaReward;
using CommonsEntity::MetaGame::PlayerMeta;
using CommonsEntity::MetaGame::Price;

// Adds the other reward's amounts (wrapping at 32 bits) and appends its lists; rank, champion,
// tribe and technology stay this reward's.
void AddReward(MetaReward& into, const MetaReward& other);

// The amounts (" Gold:5\n" ...), then each list that is there; fames, scrolls and the opened
// champion, tribe and technology are not part of the text.
std::string AppliedRewardToString(const CommonsEntity::MetaGame::Rewards::AppliedMetaReward& reward);

// Every part of the price above 0 is covered by the player's hammers, gems and gold.
bool CheckPrice(const PlayerMeta& meta, const Price& price);

struct TechnologyPurchase {
  static bool IsPurchasedTechnology(const PlayerMeta& meta, TechnologyEnum technology);
  static bool IsExistNotPurchasedTechnology(const PlayerMeta& meta, const MetaGameSettings& settings);
  // The technology's cost; std::out_of_range when the settings lack it.
  static std::int32_t GetPriceNextTechnology(TechnologyEnum technology, const MetaGameSettings& settings);
  static bool IsExistGoldForPurchaseTechnology(const PlayerMeta& meta, TechnologyEnum technology,
                                               const MetaGameSettings& settings);
  // A random technology not owned (never None); std::out_of_range when every one is owned.
  static TechnologyEnum GetRandomNotPurchasedTechnologyType(const PlayerMeta& meta);
};

struct TribePurchase {
  static bool IsPurchasedTribe(const PlayerMeta& meta, TribesEnum tribe);
  static bool IsExistNotPurchasedTribe(const PlayerMeta& meta, const MetaGameSettings& settings);
  // A random tribe not owned (never Non); std::out_of_range when every one is owned.
  static TribesEnum GetRandomNotPurchasedTribeType(const PlayerMeta& meta);
};

struct ChampionPurchase {
  static bool IsPurchasedChampion(const PlayerMeta& meta, UnitTypeEnum champion);
  static bool IsExistNotPurchasedChampion(const PlayerMeta& meta, const MetaGameSettings& settings);
  static std::int32_t GetPriceNextChampion(const MetaGameSettings& settings) { return settings.PriceChampion; }
  static UnitTypeEnum GetRandomFirstChampionType() { return UnitTypeEnum::ExileKing; }
  // A random champion of the settings not owned; None when there is none left.
  static UnitTypeEnum GetRandomNotPurchasedChampionType(const PlayerMeta& meta, const MetaGameSettings& settings);
  // A random one of the six quest champions not owned; None when there is none left.
  static UnitTypeEnum GetRandomChampionForQuestType(const PlayerMeta& meta);
};

// "Spearman:5,Archer:12": entries in dictionary order; empty text for none.
std::string ShardsToStringStorage(const CommonsEntity::MetaGame::ShardsCollection& shards);
// None, blank or any malformed text (an unknown kind, a bad number, a missing part, a kind twice)
// gives an empty collection.
CommonsEntity::MetaGame::ShardsCollection ShardsFromStringStorage(const std::optional<std::string>& text);
// "Spearman&3,Archer&1"; none or blank gives an empty entity; a malformed text fails with
// std::invalid_argument.
CommonsEntity::MetaGame::UnitsLevelEntity UnitsLevelsFromStringStorage(const std::optional<std::string>& text);

// The JSON forms (not packed, with type names) of the profile parts kept as one text value.
// Reading never fails: none, empty or unreadable text gives a new pool, journey, set of
// buildings (three at level 0) or list.
std::string ChestPoolToStringStorage(const CommonsEntity::MetaGame::ChestPool& pool);
std::shared_ptr<CommonsEntity::MetaGame::ChestPool> ChestPoolFromStringStorage(const std::optional<std::string>& text);
std::string JourneyToStringStorage(const CommonsEntity::MetaGame::Journey& journey);
std::shared_ptr<CommonsEntity::MetaGame::Journey> JourneyFromStringStorage(const std::optional<std::string>& text);
std::shared_ptr<CommonsEntity::MetaGame::MetaBuildings::MetaBuildingsEntity> MetaBuildingsFromStringStorage(
    const std::optional<std::string>& text);
using UnlockContentsList = Common::DataKeepers::ObsList<CommonsEntity::MetaGame::Enums::UnlockContentTypeEnum>;
std::string UnlockContentsToStringStorage(const UnlockContentsList& list);
std::shared_ptr<UnlockContentsList> UnlockContentsFromStringStorage(const std::optional<std::string>& text);

}  // namespace Torvane::Meta::Rules
