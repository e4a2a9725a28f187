/*
 * Draws a player's set of deals from the shop settings of the rank that the player's rating gives.
 * MakeDailyDeals fixes the UTC day and the rank, gives each unit that may be in a deck the same
 * weight, then draws the free deal, the shard deals and last the ad-paid deal. ShardDeal makes a
 * priced deal for one tier and also serves as the source of common shards for the free and ad-paid
 * deals. All draws come from one shared random generator, so adding or moving a draw changes the
 * ones after it.
 */
#include "meta_server/MakeDailyDeals.h"

#include <functional>

#include "app_base/RandomGenerator.h"
#include "meta/rules/ProgressRules.h"
#include "meta/rules/RewardContainerRules.h"
#include "model/meta_types/RankCalculatorRules.h"

namespace Torvane::MetaServer {

using CommonsEntity::GameSettings::Shop::DailyDealsUnitTierProperties;
using CommonsEntity::MetaGame::DailyDeals::DailyDealsEntity;
using CommonsEntity::MetaGame::DailyDeals::DailyDealsEntityItem;

namespace {
// A missing range or a negative draw counts as 0, so callers need to test only for zero.
std::int32_t Draw(const std::shared_ptr<CommonsEntity::GameSettings::TableRangedAttribute>& range) {
  return range ? std::max(0, range->GetCurrentRandomValue()) : 0;
}

// Index of a weight, drawn by weight; -1 when every weight is 0.
int PickWeighted(const std::vector<std::int32_t>& weights) {
  // Negative weights count as 0. With weights 70 and 30 the total is 100; a draw of 75 leaves 5
  // after the first weight and -25 after the second, so index 1 is picked. The sum is 64-bit so
  // that large weights cannot overflow it.
  std::int64_t total = 0;
  for (auto w : weights) total += std::max(0, w);
  if (total <= 0) return -1;
  std::int64_t r = Core::RandomGenerator::GetRandom(static_cast<std::int32_t>(std::min<std::int64_t>(total, INT32_MAX)));
  for (std::size_t i = 0; i < weights.size(); ++i) {
    r -= std::max(0, weights[i]);
    if (r < 0) return static_cast<int>(i);
  }
  return static_cast<int>(weights.size()) - 1;
}

// Gives no deal when the tier yields no unit or the quantity comes out as 0; both are drawn before
// that test, so the random stream moves on either way.
std::shared_ptr<DailyDealsEntityItem> ShardDeal(const DailyDealsUnitTierProperties& tier,
                                                const Meta::Rules::UnitTieredDistribution& units) {
  auto unit = units.GetRandomUnit(tier.Tier);
  std::int32_t quantity = Draw(tier.Quantity);
  if (unit == Meta::Rules::UnitTypeEnum::None || quantity <= 0) return nullptr;
  auto deal = std::make_shared<DailyDealsEntityItem>();
  deal->Id = Common::Guid::NewGuid();
  // A quantity is stored as that many copies of the unit: 3 shards are three equal entries.
  deal->Reward->UnitShards.assign(static_cast<std::size_t>(quantity), unit);
  // Only index 1 means gems, so a tier whose two price weights are both 0 (-1) is sold for gold.
  // The price is at least 1, so a missing price range does not make the deal free.
  bool gold = PickWeighted({Draw(tier.GoldPriceProbability), Draw(tier.GemsPriceProbability)}) != 1;
  (gold ? deal->PriceDeal->Gold : deal->PriceDeal->Gems) = std::max(1, Draw(gold ? tier.GoldPrice : tier.GemsPrice));
  return deal;
}

// Nothing to grant: no currency, shards, chests or crates.
bool GrantsNothing(const CommonsEntity::MetaGame::MetaReward& r) {
  return r.Gold <= 0 && r.Gems <= 0 && r.Hammers <= 0 && r.Experience <= 0 && r.TribalCoins <= 0 && r.UnitShards.empty() &&
         r.ChampionShards.empty() && r.Chests.empty() && r.Crates.empty() && r.FixedCrate.empty();
}

// Adds the ad-paid deal last, after every draw of the other deals: the placement's reward at the
// rank, or, when that grants nothing, a common shard deal (`fallback`, none without shop settings).
std::shared_ptr<DailyDealsEntity> AddAdDeal(std::shared_ptr<DailyDealsEntity> deals, CommonsEntity::RankSystem::RankIdEnum rank,
                                            const CommonsEntity::GameSettings::AdsRewards::AdsRewardsSettings* ads,
                                            const std::function<std::shared_ptr<DailyDealsEntityItem>()>& fallback) {
  const auto* placement = ads ? ads->AdsSettings.Find(DailyDealFreePlacement) : nullptr;
  // Without ad settings, the placement or a row for the rank, the set goes back unchanged.
  if (!placement || !*placement) return deals;
  auto row = AdsRowForRank(**placement, static_cast<std::int32_t>(rank));
  if (!row) return deals;
  auto deal = std::make_shared<DailyDealsEntityItem>();
  if (row->Reward && !GrantsNothing(*row->Reward)) {
    // Copied, so that a later change to the deal's reward cannot reach the shared settings.
    deal->Reward = std::make_shared<CommonsEntity::MetaGame::MetaReward>(*row->Reward);
  } else if (auto shards = fallback ? fallback() : nullptr) {
    // Only the reward of the shard deal is kept; its id and price are dropped, since this deal is
    // paid for by an ad.
    deal->Reward = shards->Reward;
  } else {
    return deals;
  }
  deal->Id = Common::Guid::NewGuid();
  deal->PriceDeal = std::make_shared<CommonsEntity::MetaGame::Price>();
  deal->PlacementId = DailyDealFreePlacement;
  deals->AdsDeals.push_back(deal);
  return deals;
}
}  // namespace

std::shared_ptr<CommonsEntity::GameSettings::AdsRewards::AdsRewardRankedItem> AdsRowForRank(
    const CommonsEntity::GameSettings::AdsRewards::AdsRewardItem& placement, std::int32_t rank) {
  std::shared_ptr<CommonsEntity::GameSettings::AdsRewards::AdsRewardRankedItem> row;
  // With rows for ranks 1, 5 and 10, rank 7 gets row 5 and rank 0 gets none. The rows may stand in
  // any order; of two with the same rank the first wins.
  for (const auto& item : placement.Items)
    if (item && item->Rank <= rank && (!row || item->Rank > row->Rank)) row = item;
  return row;
}

std::shared_ptr<DailyDealsEntity> MakeDailyDeals(const CommonsEntity::MetaGame::PlayerMeta& meta, Common::DateTime now,
                                                 const CommonsEntity::GameSettings::GameStateSettings& game,
                                                 const CommonsEntity::GameSettings::Shop::ShopSettings& shop,
                                                 const CommonsEntity::GameSettings::AdsRewards::AdsRewardsSettings* ads) {
  auto deals = std::make_shared<DailyDealsEntity>();
  constexpr std::int64_t day = 86400LL * 10000000LL;
  // Taking off the ticks since midnight gives the start of the UTC day, so every set made on one
  // day has the same bounds.
  deals->DateStart = Common::DateTime(now.Ticks() - now.Ticks() % day, Common::DateTimeKind::Utc);
  deals->DateEnd = Common::DateTime(deals->DateStart.Ticks() + day, Common::DateTimeKind::Utc);
  auto rank = MetaGame::RankCalculatorRules::GetRankLevelForELO(meta.EloRating, *game.Meta->Ranks);
  deals->PlayerRank = rank;
  const auto* found = shop.DailyDeals ? shop.DailyDeals->Items.Find(rank) : nullptr;
  // Without settings for the rank there are no tiers to draw shards from, so no fallback is
  // passed: the ad-paid deal appears only if its own row grants something.
  if (!found || !*found || !game.Units) return AddAdDeal(deals, rank, ads, nullptr);
  const auto& item = **found;

  Meta::Rules::UnitWeights weights;
  for (const auto& [unit, settings] : game.Units->Settings)
    if (settings && settings->MetaSettings && !Meta::Rules::DeckRules::IsHiddenFromDeck(unit)) weights.Set(unit, 1);
  Meta::Rules::UnitTieredDistribution units(weights, *game.Units);
  // The order must match the weights passed to PickWeighted in the loop below, whose result
  // indexes this array.
  const std::array<std::shared_ptr<DailyDealsUnitTierProperties>, 4> tiers{
      item.CommonTierProperties, item.RareTierProperties, item.EpicTierProperties, item.LegendaryTierProperties};

  deals->FreeDeal->Id = Common::Guid::NewGuid();
  if (item.FreeDeals && item.FreeDeals->Chest != CommonsEntity::RewardContainers::ChestType::EmptyChest &&
      Core::RandomGenerator::GotChance(item.FreeDeals->ChestChance)) {
    deals->FreeDeal->Reward->Chests.push_back(item.FreeDeals->Chest);
  } else if (tiers[0]) {
    if (auto common = ShardDeal(*tiers[0], units)) {
      // A quarter of a normal deal, but at least one shard: 10 become 2, and 3 become 1. ShardDeal
      // returns no empty deal, so this never adds entries.
      common->Reward->UnitShards.resize(std::max<std::size_t>(1, common->Reward->UnitShards.size() / 4));
      deals->FreeDeal->Reward = common->Reward;
    }
  }

  const auto& chances = item.ShardsDeals;
  // At most 8 deals, whatever the settings draw.
  std::int32_t count = chances ? std::min(Draw(chances->AmountTotalDeals), 8) : 0;
  for (std::int32_t i = 0; i < count; ++i) {
    // The chances are drawn anew for each deal, in the written order, which a braced list
    // guarantees.
    int tier = PickWeighted({Draw(chances->CommonTierChance), Draw(chances->RareTierChance), Draw(chances->EpicTierChance),
                             Draw(chances->LegendaryTierChance)});
    // A round without a usable tier is skipped and not repeated, so the set may hold fewer deals
    // than count.
    if (tier < 0 || !tiers[static_cast<std::size_t>(tier)]) continue;
    if (auto deal = ShardDeal(*tiers[static_cast<std::size_t>(tier)], units)) deals->Deals.push_back(deal);
  }
  return AddAdDeal(deals, rank, ads, [&] { return tiers[0] ? ShardDeal(*tiers[0], units) : nullptr; });
}

}  // namespace Torvane::MetaServer
