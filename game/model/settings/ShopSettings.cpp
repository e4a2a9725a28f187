/*
 * Turns the content lines of a timed offer into one MetaReward and gives the shop records their
 * constructors. A null line is skipped, while a line that is refused throws and discards the
 * reward built so far.
 */
#include "model/settings/ShopSettings.h"

#include <stdexcept>

namespace Torvane::CommonsEntity::GameSettings::Shop {

std::shared_ptr<MetaReward> OfferShopSettings::GetReward() const {
  auto reward = std::make_shared<MetaReward>();
  for (const auto& item : ContentItems) {
    if (!item) continue;
    switch (item->Type) {
      case TypeOfferContentItemEnum::Gems:
        reward->Gems = item->Value;
        break;
      case TypeOfferContentItemEnum::GoldBars:
        reward->Gold = item->Value;
        break;
      case TypeOfferContentItemEnum::TribeCoins:
        reward->TribalCoins = item->Value;
        break;
      case TypeOfferContentItemEnum::Hammers:
        reward->Hammers = item->Value;
        break;
      case TypeOfferContentItemEnum::ChampionShards:
        // Subtracting on the right keeps a large Value from overflowing a sum. With 99990 shards
        // held, 10 more pass and 11 throw.
        if (item->Value > MaxChampionShards - static_cast<std::int32_t>(reward->ChampionShards.size())) {
          throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'Value')");
        }
        // A negative Value would convert to a huge unsigned count in insert, so only positive ones
        // append.
        if (item->Value > 0) reward->ChampionShards.insert(reward->ChampionShards.end(), item->Value, item->TypeShardUnit);
        break;
      default:
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'Type')");
    }
  }
  return reward;
}

// Creates AmountTotalDeals as (3, 3); the four tier chances stay null until filled.
DailyDealsShardsDeals::DailyDealsShardsDeals() = default;
DailyDealsShopSettingsItem::DailyDealsShopSettingsItem() = default;
CurreciesShopSettingsItem::CurreciesShopSettingsItem() = default;
CratesShopSettingsItem::CratesShopSettingsItem() = default;
IAPShopSettingsItem::IAPShopSettingsItem() = default;
ShopSettings::ShopSettings() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::Shop
