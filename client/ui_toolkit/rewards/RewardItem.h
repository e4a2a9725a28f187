/*
 * Plain data passed between the code that lists a reward and the code that draws it. An item is a
 * kind, an amount and a set of payload fields, and the kind decides which payload has a meaning:
 * the icon look-up, for instance, reads the chest type for a chest and the unit type for unit
 * shards and raid units. Nothing here checks that the kind and the payload agree.
 */
#pragma once
// One item of a reward as the screens show it (an icon and a title each), the kinds of items,
// and the shop's announcements of purchases.
#include <cstdint>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/ChestType.h"
#include "model/meta_types/CrateTypeEnum.h"

namespace Torvane::CommonsEntity::GameSettings {
class TableRangedAttribute;
}

namespace Torvane::Quarn::View::Shared {

enum class RewardType : std::int32_t {
  Gold = 0,
  Gems = 1,
  Experience = 2,
  Hammers = 3,
  TribalCoins = 4,
  Fame = 5,
  Scroll = 6,
  UnitShard = 7,
  RaidUnits = 8,
  Tribe = 9,
  Chest = 10,
  BattlePoints = 11,
  Crate = 12,
  ChampionShard = 13,
  EloRating = 14,
};

// The names are listed by hand beside the enum, so a new kind needs an entry here too. The
// registered type name is a separate string that does not follow the C++ namespace.
TORVANE_ENUM(RewardType, "Torvane.Quarn.View.Popups.RewardType", "Torvane.Quarn",
             {RewardType::Gold, "Gold"}, {RewardType::Gems, "Gems"}, {RewardType::Experience, "Experience"},
             {RewardType::Hammers, "Hammers"}, {RewardType::TribalCoins, "TribalCoins"}, {RewardType::Fame, "Fame"},
             {RewardType::Scroll, "Scroll"}, {RewardType::UnitShard, "UnitShard"}, {RewardType::RaidUnits, "RaidUnits"},
             {RewardType::Tribe, "Tribe"}, {RewardType::Chest, "Chest"}, {RewardType::BattlePoints, "BattlePoints"},
             {RewardType::Crate, "Crate"}, {RewardType::ChampionShard, "ChampionShard"}, {RewardType::EloRating, "EloRating"});

enum class ShardType : std::int32_t { None = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4 };

// Several members carry the name of their own type, so those types are written with a qualifier to
// keep them distinct from the member.
struct RewardItem {
  Shared::RewardType RewardType = Shared::RewardType::Gold;
  std::int32_t Count = 0;
  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum UnitType{};
  CommonsEntity::CoreGame::TribesEnum TribesEnum = CommonsEntity::CoreGame::TribesEnum::Non;
  CommonsEntity::RewardContainers::ChestType ChestType{};
  CommonsEntity::RewardContainers::CrateTypeEnum CrateType{};
  Shared::ShardType ShardType = Shared::ShardType::None;
  // Not owned: copying an item copies just the pointer, so the table must outlive the copies.
  const CommonsEntity::GameSettings::TableRangedAttribute* TableRangedAttribute = nullptr;
};

enum class ShopEventType : std::int32_t {
  None = 0,
  AllProductsUpdated = 1,
  DailyDealsUpdated = 2,
  CratesProductsUpdated = 3,
  CratePurchased = 4,
  GoldBarsPurchased = 5,
  HammersPurchased = 6,
  RaidUnitsPurchased = 7,
  UnitShardsPurchased = 8,
  IAPPurchased = 9,
  ExperiencePurchased = 10,
  TribalCoinsPurchased = 11,
  TribePurchased = 12,
  ChestPurchased = 13,
  BattlePointsPurchased = 14,
  SpecialOfferPurchased = 15,
  SingleDailyDealUpdated = 16,
  TribesItemsUpdated = 17,
  GemsBarsPurchased = 18,
};

}  // namespace Torvane::Quarn::View::Shared
