#pragma once
// The day's deals the server makes for a player: one free deal (a chest by its chance, else a
// handful of common shards) and a few shard deals whose tier, unit, quantity and price (gold or
// gems) are drawn from the shop settings of the player's rank. A set lasts one UTC day of the
// server clock. Internal to meta_server.
#include <memory>

#include "data_keepers/serialize/DateTime.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/ShopSettings.h"

namespace Torvane::MetaServer {

// A new set for the UTC day of `now`; an empty set (no free deal reward, no deals) when the
// settings have nothing for the player's rank.
std::shared_ptr<CommonsEntity::MetaGame::DailyDeals::DailyDealsEntity> MakeDailyDeals(
    const CommonsEntity::MetaGame::PlayerMeta& meta, Common::DateTime now,
    const CommonsEntity::GameSettings::GameStateSettings& game, const CommonsEntity::GameSettings::Shop::ShopSettings& shop);

}  // namespace Torvane::MetaServer
