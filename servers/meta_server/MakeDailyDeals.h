#pragma once
// The day's deals the server makes for a player: one free deal (a chest by its chance, else a
// handful of common shards) and a few shard deals whose tier, unit, quantity and price (gold or
// gems) are drawn from the shop settings of the player's rank. A set lasts one UTC day of the
// server clock. Internal to meta_server.
//
// The ad-paid deal (AdsDeals): the reward of the placement DailyDealFreePlacement at the player's
// rank (a common shard deal when that grants nothing), free for a watched ad of that placement
// and sold once a day (ClaimAdsRewardRequest pays it).
#include <memory>

#include "data_keepers/serialize/DateTime.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/AdsRewardsSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/ShopSettings.h"

namespace Torvane::MetaServer {

inline constexpr const char* DailyDealFreePlacement = "DailyDealFree";

// A new set for the UTC day of `now`; an empty set (no free deal reward, no deals) when the
// settings have nothing for the player's rank. `ads` none: no ad-paid deal.
std::shared_ptr<CommonsEntity::MetaGame::DailyDeals::DailyDealsEntity> MakeDailyDeals(
    const CommonsEntity::MetaGame::PlayerMeta& meta, Common::DateTime now,
    const CommonsEntity::GameSettings::GameStateSettings& game, const CommonsEntity::GameSettings::Shop::ShopSettings& shop,
    const CommonsEntity::GameSettings::AdsRewards::AdsRewardsSettings* ads = nullptr);

// The row of an ad placement for a rank level: the rank's own, else the highest rank below it;
// none when the placement has no row that low.
std::shared_ptr<CommonsEntity::GameSettings::AdsRewards::AdsRewardRankedItem> AdsRowForRank(
    const CommonsEntity::GameSettings::AdsRewards::AdsRewardItem& placement, std::int32_t rank);

}  // namespace Torvane::MetaServer
