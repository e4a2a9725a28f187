#pragma once
// The shop part: daily deals per rank, currency packs, crates per rank, timed offers and store
// products.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "model/enums/RankIdEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/ChestType.h"
#include "model/meta_types/CrateTypeEnum.h"
#include "model/meta_types/MetaReward.h"
#include "model/meta_types/Price.h"
#include "model/settings/TableRangedAttribute.h"
#include "model/settings/VersionSettingsData.h"

namespace Torvane::CommonsEntity {

// The store a purchase was made in.
enum class TypeIAPShopEnum : std::int32_t { None = 0, GooglePlay = 1, AppleStore = 2 };
TORVANE_ENUM(TypeIAPShopEnum, "Torvane.CommonsEntity.TypeIAPShopEnum", "Torvane.CommonsEntity",
             {TypeIAPShopEnum::None, "None"}, {TypeIAPShopEnum::GooglePlay, "GooglePlay"},
             {TypeIAPShopEnum::AppleStore, "AppleStore"});

}  // namespace Torvane::CommonsEntity

namespace Torvane::CommonsEntity::GameSettings::Shop {

using RankSystem::RankIdEnum;
using CoreGame::CoreGameEnums::UnitTypeEnum;
using MetaGame::MetaReward;
using MetaGame::Price;
using RewardContainers::ChestType;
using RewardContainers::CrateTypeEnum;
template <class K, class V>
using Table = Common::DataKeepers::OrderedDictionary<K, V>;

// The kind of one line of an offer's content.
enum class TypeOfferContentItemEnum : std::int32_t {
  None = 0,
  Gems = 1,
  GoldBars = 2,
  ChampionShards = 3,
  TribeCoins = 4,
  Hammers = 5,
};
TORVANE_ENUM(TypeOfferContentItemEnum, "Torvane.CommonsEntity.GameSettings.Shop.TypeOfferContentItemEnum",
             "Torvane.CommonsEntity", {TypeOfferContentItemEnum::None, "None"},
             {TypeOfferContentItemEnum::Gems, "Gems"}, {TypeOfferContentItemEnum::GoldBars, "GoldBars"},
             {TypeOfferContentItemEnum::ChampionShards, "ChampionShards"},
             {TypeOfferContentItemEnum::TribeCoins, "TribeCoins"}, {TypeOfferContentItemEnum::Hammers, "Hammers"});

// A value with a chance.
class IntWithChance {
 public:
  std::int32_t Val = 0;
  std::int32_t Chance = 0;

  IntWithChance() = default;
  IntWithChance(std::int32_t val, std::int32_t chance) : Val(val), Chance(chance) {}

  template <class V>
  static void Reflect(V& v) {
    v.Field("Val", &IntWithChance::Val);
    v.Field("Chance", &IntWithChance::Chance);
  }
};
TORVANE_RECORD(IntWithChance, void, "Torvane.CommonsEntity.GameSettings.Shop.IntWithChance", "Torvane.CommonsEntity");

// The free chest of the daily deals.
class DailyDealsFreeDeals {
 public:
  ChestType Chest = ChestType::EmptyChest;
  std::int32_t ChestChance = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Chest", &DailyDealsFreeDeals::Chest);
    v.Field("ChestChance", &DailyDealsFreeDeals::ChestChance);
  }
};
TORVANE_RECORD(DailyDealsFreeDeals, void, "Torvane.CommonsEntity.GameSettings.Shop.DailyDealsFreeDeals", "Torvane.CommonsEntity");

// How many shard deals a day offers and the chance of each tier.
class DailyDealsShardsDeals {
 public:
  DailyDealsShardsDeals();  // out of line: its owned records are made in one source, not in every caller
  std::shared_ptr<TableRangedAttribute> AmountTotalDeals = std::make_shared<TableRangedAttribute>(3, 3);
  std::shared_ptr<TableRangedAttribute> CommonTierChance;
  std::shared_ptr<TableRangedAttribute> RareTierChance;
  std::shared_ptr<TableRangedAttribute> EpicTierChance;
  std::shared_ptr<TableRangedAttribute> LegendaryTierChance;

  template <class V>
  static void Reflect(V& v) {
    v.Field("AmountTotalDeals", &DailyDealsShardsDeals::AmountTotalDeals);
    v.Field("CommonTierChance", &DailyDealsShardsDeals::CommonTierChance);
    v.Field("RareTierChance", &DailyDealsShardsDeals::RareTierChance);
    v.Field("EpicTierChance", &DailyDealsShardsDeals::EpicTierChance);
    v.Field("LegendaryTierChance", &DailyDealsShardsDeals::LegendaryTierChance);
  }
};
TORVANE_RECORD(DailyDealsShardsDeals, void, "Torvane.CommonsEntity.GameSettings.Shop.DailyDealsShardsDeals", "Torvane.CommonsEntity");

// The shard deal of one rarity tier.
class DailyDealsUnitTierProperties {
 public:
  std::shared_ptr<TableRangedAttribute> Quantity;
  std::int32_t Tier = 0;
  std::shared_ptr<TableRangedAttribute> GoldPrice;
  std::shared_ptr<TableRangedAttribute> GoldPriceProbability;
  std::shared_ptr<TableRangedAttribute> GemsPrice;
  std::shared_ptr<TableRangedAttribute> GemsPriceProbability;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Quantity", &DailyDealsUnitTierProperties::Quantity);
    v.Field("Tier", &DailyDealsUnitTierProperties::Tier);
    v.Field("GoldPrice", &DailyDealsUnitTierProperties::GoldPrice);
    v.Field("GoldPriceProbability", &DailyDealsUnitTierProperties::GoldPriceProbability);
    v.Field("GemsPrice", &DailyDealsUnitTierProperties::GemsPrice);
    v.Field("GemsPriceProbability", &DailyDealsUnitTierProperties::GemsPriceProbability);
  }
};
TORVANE_RECORD(DailyDealsUnitTierProperties, void, "Torvane.CommonsEntity.GameSettings.Shop.DailyDealsUnitTierProperties", "Torvane.CommonsEntity");

// The daily deals of one rank.
class DailyDealsShopSettingsItem {
 public:
  DailyDealsShopSettingsItem();  // out of line: its owned records are made in one source, not in every caller
  RankIdEnum Rank = RankIdEnum::None;
  std::shared_ptr<DailyDealsFreeDeals> FreeDeals = Common::IO::Serialize::MakeRecord<DailyDealsFreeDeals>();
  std::shared_ptr<DailyDealsShardsDeals> ShardsDeals = Common::IO::Serialize::MakeRecord<DailyDealsShardsDeals>();
  std::shared_ptr<DailyDealsUnitTierProperties> CommonTierProperties =
      Common::IO::Serialize::MakeRecord<DailyDealsUnitTierProperties>();
  std::shared_ptr<DailyDealsUnitTierProperties> RareTierProperties =
      Common::IO::Serialize::MakeRecord<DailyDealsUnitTierProperties>();
  std::shared_ptr<DailyDealsUnitTierProperties> EpicTierProperties =
      Common::IO::Serialize::MakeRecord<DailyDealsUnitTierProperties>();
  std::shared_ptr<DailyDealsUnitTierProperties> LegendaryTierProperties =
      Common::IO::Serialize::MakeRecord<DailyDealsUnitTierProperties>();

  template <class V>
  static void Reflect(V& v) {
    v.Field("Rank", &DailyDealsShopSettingsItem::Rank);
    v.Field("FreeDeals", &DailyDealsShopSettingsItem::FreeDeals);
    v.Field("ShardsDeals", &DailyDealsShopSettingsItem::ShardsDeals);
    v.Field("CommonTierProperties", &DailyDealsShopSettingsItem::CommonTierProperties);
    v.Field("RareTierProperties", &DailyDealsShopSettingsItem::RareTierProperties);
    v.Field("EpicTierProperties", &DailyDealsShopSettingsItem::EpicTierProperties);
    v.Field("LegendaryTierProperties", &DailyDealsShopSettingsItem::LegendaryTierProperties);
  }
};
TORVANE_RECORD(DailyDealsShopSettingsItem, void, "Torvane.CommonsEntity.GameSettings.Shop.DailyDealsShopSettingsItem", "Torvane.CommonsEntity");

// Daily deals by rank.
class DailyDealsShopSettings {
 public:
  std::optional<std::string> Version;
  Table<RankIdEnum, std::shared_ptr<DailyDealsShopSettingsItem>> Items;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Version", &DailyDealsShopSettings::Version);
    v.Field("Items", &DailyDealsShopSettings::Items);
  }
};
TORVANE_RECORD(DailyDealsShopSettings, void, "Torvane.CommonsEntity.GameSettings.Shop.DailyDealsShopSettings", "Torvane.CommonsEntity");

// One currency pack.
class CurreciesShopSettingsItem {
 public:
  CurreciesShopSettingsItem();  // out of line: its owned records are made in one source, not in every caller
  std::optional<std::string> Id;
  std::optional<std::string> Title;
  std::optional<std::string> Description;
  std::shared_ptr<MetaReward> Reward = Common::IO::Serialize::MakeRecord<MetaReward>();
  std::shared_ptr<Shop::Price> Price = Common::IO::Serialize::MakeRecord<Shop::Price>();
  std::optional<std::string> DealBadge;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &CurreciesShopSettingsItem::Id);
    v.Field("Title", &CurreciesShopSettingsItem::Title);
    v.Field("Description", &CurreciesShopSettingsItem::Description);
    v.Field("Reward", &CurreciesShopSettingsItem::Reward);
    v.Field("Price", &CurreciesShopSettingsItem::Price);
    v.Field("DealBadge", &CurreciesShopSettingsItem::DealBadge);
  }
};
TORVANE_RECORD(CurreciesShopSettingsItem, void, "Torvane.CommonsEntity.GameSettings.Shop.CurreciesShopSettingsItem", "Torvane.CommonsEntity");

// Currency packs by id.
class CurreciesShopSettings {
 public:
  std::optional<std::string> Version;
  Table<std::string, std::shared_ptr<CurreciesShopSettingsItem>> Items;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Version", &CurreciesShopSettings::Version);
    v.Field("Items", &CurreciesShopSettings::Items);
  }
};
TORVANE_RECORD(CurreciesShopSettings, void, "Torvane.CommonsEntity.GameSettings.Shop.CurreciesShopSettings", "Torvane.CommonsEntity");

// One crate for sale.
class CratesShopSettingsItem {
 public:
  CratesShopSettingsItem();  // out of line: its owned records are made in one source, not in every caller
  CrateTypeEnum Id = CrateTypeEnum::None;
  std::shared_ptr<Shop::Price> Price = Common::IO::Serialize::MakeRecord<Shop::Price>();

  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &CratesShopSettingsItem::Id);
    v.Field("Price", &CratesShopSettingsItem::Price);
  }
};
TORVANE_RECORD(CratesShopSettingsItem, void, "Torvane.CommonsEntity.GameSettings.Shop.CratesShopSettingsItem", "Torvane.CommonsEntity");

// Crates by rank and kind.
class CratesShopSettings {
 public:
  std::optional<std::string> Version;
  Table<RankIdEnum, Table<CrateTypeEnum, std::shared_ptr<CratesShopSettingsItem>>> Crates;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Version", &CratesShopSettings::Version);
    v.Field("Crates", &CratesShopSettings::Crates);
  }
};
TORVANE_RECORD(CratesShopSettings, void, "Torvane.CommonsEntity.GameSettings.Shop.CratesShopSettings", "Torvane.CommonsEntity");

// One store product; prices are asked of the store by IAPAndroid.
class IAPShopSettingsItem {
 public:
  IAPShopSettingsItem();  // out of line: its owned records are made in one source, not in every caller
  std::optional<std::string> Id;
  std::optional<std::string> Title;
  std::optional<std::string> Description;
  std::shared_ptr<MetaReward> Value = Common::IO::Serialize::MakeRecord<MetaReward>();
  std::shared_ptr<MetaReward> Bonus = Common::IO::Serialize::MakeRecord<MetaReward>();
  std::optional<std::string> Image;
  std::optional<std::string> DealBonusBadge;
  std::optional<std::string> IAPAndroid;
  std::optional<std::string> IAPiOS;
  std::optional<std::string> IAPuwp;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &IAPShopSettingsItem::Id);
    v.Field("Title", &IAPShopSettingsItem::Title);
    v.Field("Description", &IAPShopSettingsItem::Description);
    v.Field("Value", &IAPShopSettingsItem::Value);
    v.Field("Bonus", &IAPShopSettingsItem::Bonus);
    v.Field("Image", &IAPShopSettingsItem::Image);
    v.Field("DealBonusBadge", &IAPShopSettingsItem::DealBonusBadge);
    v.Field("IAPAndroid", &IAPShopSettingsItem::IAPAndroid);
    v.Field("IAPiOS", &IAPShopSettingsItem::IAPiOS);
    v.Field("IAPuwp", &IAPShopSettingsItem::IAPuwp);
  }
};
TORVANE_RECORD(IAPShopSettingsItem, void, "Torvane.CommonsEntity.GameSettings.Shop.IAPShopSettingsItem", "Torvane.CommonsEntity");

// Store products by product id.
class IAPShopSettings {
 public:
  std::optional<std::string> Version;
  Table<std::string, std::shared_ptr<IAPShopSettingsItem>> Items;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Version", &IAPShopSettings::Version);
    v.Field("Items", &IAPShopSettings::Items);
  }
};
TORVANE_RECORD(IAPShopSettings, void, "Torvane.CommonsEntity.GameSettings.Shop.IAPShopSettings", "Torvane.CommonsEntity");

// One line of an offer's content.
class OfferContentItemShopSettings {
 public:
  TypeOfferContentItemEnum Type = TypeOfferContentItemEnum::None;
  std::int32_t Value = 0;
  std::optional<std::string> Icon;
  UnitTypeEnum TypeShardUnit = UnitTypeEnum::None;
  std::optional<std::string> HeaderKey;
  std::optional<std::string> DescriptionKey;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Type", &OfferContentItemShopSettings::Type);
    v.Field("Value", &OfferContentItemShopSettings::Value);
    v.Field("Icon", &OfferContentItemShopSettings::Icon);
    v.Field("TypeShardUnit", &OfferContentItemShopSettings::TypeShardUnit);
    v.Field("HeaderKey", &OfferContentItemShopSettings::HeaderKey);
    v.Field("DescriptionKey", &OfferContentItemShopSettings::DescriptionKey);
  }
};
TORVANE_RECORD(OfferContentItemShopSettings, void, "Torvane.CommonsEntity.GameSettings.Shop.OfferContentItemShopSettings", "Torvane.CommonsEntity");

// One timed offer.
class OfferShopSettings {
 public:
  std::optional<std::string> IAPAndroid;
  std::optional<std::string> IAPiOS;
  std::optional<std::string> IAPuwp;
  std::optional<std::string> Id;
  std::optional<std::string> ValueRibbon;
  std::optional<std::string> Title;
  std::optional<std::string> Description;
  std::optional<std::string> TitleImage;
  Common::TimeSpan TimeLimit;
  std::vector<std::shared_ptr<OfferContentItemShopSettings>> ContentItems;
  // The reward of buying the offer: amounts are set (a later line of a kind wins), shard lines
  // append their unit Value times; a line of another type fails with std::out_of_range, and so
  // do shard lines that together ask for more than MaxChampionShards shards.
  std::shared_ptr<MetaReward> GetReward() const;
  // The most shards one offer grants; far above any real offer, it keeps a bad value from
  // allocating gigabytes.
  static constexpr std::int32_t MaxChampionShards = 100000;

  template <class V>
  static void Reflect(V& v) {
    v.Field("IAPAndroid", &OfferShopSettings::IAPAndroid);
    v.Field("IAPiOS", &OfferShopSettings::IAPiOS);
    v.Field("IAPuwp", &OfferShopSettings::IAPuwp);
    v.Field("Id", &OfferShopSettings::Id);
    v.Field("ValueRibbon", &OfferShopSettings::ValueRibbon);
    v.Field("Title", &OfferShopSettings::Title);
    v.Field("Description", &OfferShopSettings::Description);
    v.Field("TitleImage", &OfferShopSettings::TitleImage);
    v.Field("TimeLimit", &OfferShopSettings::TimeLimit);
    v.Field("ContentItems", &OfferShopSettings::ContentItems);
  }
};
TORVANE_RECORD(OfferShopSettings, void, "Torvane.CommonsEntity.GameSettings.Shop.OfferShopSettings", "Torvane.CommonsEntity");

// Timed offers; the first is the client's timed first offer.
class OffersShopSettings {
 public:
  std::vector<std::shared_ptr<OfferShopSettings>> Items;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Items", &OffersShopSettings::Items);
  }
};
TORVANE_RECORD(OffersShopSettings, void, "Torvane.CommonsEntity.GameSettings.Shop.OffersShopSettings", "Torvane.CommonsEntity");

// The shop part.
class ShopSettings : public BaseGameSettings {
 public:
  ShopSettings();  // out of line: its owned records are made in one source, not in every caller
  std::shared_ptr<DailyDealsShopSettings> DailyDeals = Common::IO::Serialize::MakeRecord<DailyDealsShopSettings>();
  std::shared_ptr<CurreciesShopSettings> Currencies = Common::IO::Serialize::MakeRecord<CurreciesShopSettings>();
  std::shared_ptr<CratesShopSettings> Crates = Common::IO::Serialize::MakeRecord<CratesShopSettings>();
  std::shared_ptr<OffersShopSettings> Offers = Common::IO::Serialize::MakeRecord<OffersShopSettings>();
  std::shared_ptr<IAPShopSettings> Iap = Common::IO::Serialize::MakeRecord<IAPShopSettings>();

  template <class V>
  static void Reflect(V& v) {
    BaseGameSettings::Reflect(v);
    v.Field("DailyDeals", &ShopSettings::DailyDeals);
    v.Field("Currencies", &ShopSettings::Currencies);
    v.Field("Crates", &ShopSettings::Crates);
    v.Field("Offers", &ShopSettings::Offers);
    v.Field("Iap", &ShopSettings::Iap);
  }
};
TORVANE_RECORD(ShopSettings, BaseGameSettings, "Torvane.CommonsEntity.GameSettings.Shop.ShopSettings", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings::Shop
