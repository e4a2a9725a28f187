#pragma once
// The shop document: a title tab naming the tabs of the daily deals, currency packs, crate
// prices, in-app purchases and offers, each read in turn.
#include <memory>
#include <optional>
#include <string>

#include "model/settings/ShopSettings.h"
#include "settings_sheets/BaseSettingsParser.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

namespace ShopSheet {
using namespace CommonsEntity::GameSettings::Shop;
// The tier groups and the shard chances of a daily deals row, in column order.
using TierGroup = std::shared_ptr<DailyDealsUnitTierProperties> DailyDealsShopSettingsItem::*;
inline constexpr TierGroup kTierGroups[] = {&DailyDealsShopSettingsItem::CommonTierProperties,
                                            &DailyDealsShopSettingsItem::RareTierProperties,
                                            &DailyDealsShopSettingsItem::EpicTierProperties,
                                            &DailyDealsShopSettingsItem::LegendaryTierProperties};
using ChanceColumn = std::shared_ptr<CommonsEntity::GameSettings::TableRangedAttribute> DailyDealsShardsDeals::*;
inline constexpr ChanceColumn kChances[] = {&DailyDealsShardsDeals::CommonTierChance, &DailyDealsShardsDeals::RareTierChance,
                                            &DailyDealsShardsDeals::EpicTierChance, &DailyDealsShardsDeals::LegendaryTierChance};
// The cell of a text field: an empty cell is no text.
inline std::string TextCell(const std::optional<std::string>& text) { return text.value_or(""); }
}  // namespace ShopSheet

class ShopSettingParser final
    : public PartParser<CommonsEntity::GameSettings::Shop::ShopSettings, CommonsEntity::GameSettings::TypeGameSettingsEnum::Shop> {
 public:
  std::shared_ptr<CommonsEntity::GameSettings::BaseGameSettings> Parse(GoogleDocsSettingsType settingsType) override;

  static std::shared_ptr<CommonsEntity::GameSettings::Shop::DailyDealsShopSettings> ParseDailyDeals(const SheetTab& tab);
  static std::shared_ptr<CommonsEntity::GameSettings::Shop::CurreciesShopSettings> ParseCurrencies(const SheetTab& tab);
  static std::shared_ptr<CommonsEntity::GameSettings::Shop::CratesShopSettings> ParseCrates(const SheetTab& tab);
  static std::shared_ptr<CommonsEntity::GameSettings::Shop::IAPShopSettings> ParseIAPs(const SheetTab& tab);
  static std::shared_ptr<CommonsEntity::GameSettings::Shop::OffersShopSettings> ParseOffers(const SheetTab& tab);

 private:
  std::shared_ptr<CommonsEntity::GameSettings::Shop::ShopSettings> result;
};

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
