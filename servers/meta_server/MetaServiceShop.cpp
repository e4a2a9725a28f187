// The shop paid with the game's currencies: currency packs and crates at the prices of the shop
// settings for the player's rank, tribes at their cost in tribal coins (or the owned coins and
// the missing ones' worth in gems).
// Prices and contents are the server's; a call that cannot be paid is refused and changes nothing.
#include <algorithm>

#include "meta_server/MetaServiceDetail.h"
#include "meta_server/MakeDailyDeals.h"
#include "meta_server/ServerRewards.h"
#include "meta/rules/EconomyRules.h"
#include "meta/rules/ProfileRules.h"
#include "meta/rules/ProgressRules.h"
#include "model/meta_types/RankCalculatorRules.h"

namespace Torvane::MetaServer {

using namespace Detail;
using Wire::PlayerMeta;

namespace {
// The paid deals of a day's set that the shop shows and sells, from the first.
constexpr std::size_t kPaidDealsOnSale = 2;

void Pay(PlayerMeta& m, const CommonsEntity::MetaGame::Price& price) {
  m.Gold -= std::max(0, price.Gold);
  m.Gems -= std::max(0, price.Gems);
  m.Hammers -= std::max(0, price.Hammers);
}
}  // namespace

void MetaService::RegisterShop() {
  using S = const Session&;
  auto requireShop = [this] {
    Require(options_.GameState && options_.MetaSettings && options_.ShopSettings, Code::ServiceDontInited, "the shop is not served");
  };

  Serve<Calls::PurchaseCurrencies>([this, requireShop](S session, auto& request) {
    requireShop();
    const auto* item = options_.ShopSettings->Currencies->Items.Find(request.IdCurrencies);
    Require(item && *item && (*item)->Price && (*item)->Reward, Code::ErrorParams, "no such currency pack");
    ServerRewards grant(*options_.GameState);
    auto reply = std::make_shared<Wire::PurchaseCurrenciesResponse>();
    bool paid = false;
    reply->PM = Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction&) {
          if (!Meta::Rules::CheckPrice(m, *(*item)->Price)) return false;
          Pay(m, *(*item)->Price);
          reply->AMR = grant.Apply(m, *(*item)->Reward);
          return true;
        },
        &paid);
    Require(paid, Code::ErrorParams, "not enough currency");
    return reply;
  });

  Serve<Calls::PurchaseCrate>([this, requireShop](S session, auto& request) {
    requireShop();
    ServerRewards grant(*options_.GameState);
    auto reply = std::make_shared<Wire::PurchaseCrateResponse>();
    enum class Outcome { NotOffered, NoMoney, Done } outcome = Outcome::NotOffered;
    reply->PM = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      // The crates offered at the player's own rank, at their price there.
      auto rank = Torvane::MetaGame::RankCalculatorRules::GetRankLevelForELO(m.EloRating, *options_.MetaSettings->Ranks);
      const auto* offered = options_.ShopSettings->Crates->Crates.Find(rank);
      const auto* item = offered ? offered->Find(request.CrateType) : nullptr;
      if (!item || !*item || !(*item)->Price) return false;
      auto crate = grant.MakeCrate(m, request.CrateType);
      if (!crate) return false;
      if (!Meta::Rules::CheckPrice(m, *(*item)->Price)) {
        outcome = Outcome::NoMoney;
        return false;
      }
      Pay(m, *(*item)->Price);
      // A bought crate opens at once.
      reply->AMR = grant.Apply(m, *crate->Reward);
      reply->IssuedCrate = crate;
      outcome = Outcome::Done;
      return true;
    });
    Require(outcome != Outcome::NotOffered, Code::ErrorParams, "this crate is not offered at the player's rank");
    Require(outcome != Outcome::NoMoney, Code::ErrorParams, "not enough currency");
    return reply;
  });

  Serve<Calls::BuyTribe>([this, requireShop](S session, auto& request) {
    requireShop();
    const auto* entry = options_.MetaSettings->Tribes.Find(request.TypeTribe);
    Require(request.TypeTribe != Wire::TribesEnum::Non && entry && *entry, Code::ErrorParams, "no such tribe");
    const std::int32_t coins = std::max(0, (*entry)->Cost);
    enum class Outcome { Owned, NoMoney, Done } outcome = Outcome::Owned;
    auto reply = std::make_shared<Wire::BuyTribeResponse>();
    reply->PM = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      if (std::find(m.Tribes.begin(), m.Tribes.end(), request.TypeTribe) != m.Tribes.end()) return false;
      // With gems the owned coins go first and gems pay for the coins that are missing, at the
      // price the client's offer shows.
      const std::int32_t spentCoins = request.AllowSpendGems ? std::clamp(m.TribalCoins, 0, coins) : coins;
      const std::int32_t missing = coins - spentCoins;
      const std::int32_t gems = missing > 0 ? Meta::Rules::ConvertRules::TribalCoinsToGems(missing, *options_.MetaSettings) : 0;
      if (m.TribalCoins < spentCoins || m.Gems < gems) {
        outcome = Outcome::NoMoney;
        return false;
      }
      m.TribalCoins -= spentCoins;
      m.Gems -= gems;
      m.Tribes.push_back(request.TypeTribe);
      Meta::Rules::MetaTechnologyRules::AddTechnologyForBuyTribe(request.TypeTribe, m, *options_.MetaSettings);
      outcome = Outcome::Done;
      return true;
    });
    Require(outcome != Outcome::Owned, Code::ErrorParams, "the tribe is owned already");
    Require(outcome != Outcome::NoMoney, Code::ErrorParams, "not enough currency");
    return reply;
  });

  // ---- The day's deals (made by the server per player and UTC day, see Settle) ----
  Serve<Calls::PurchaseDailyDeals>([this, requireShop](S session, auto& request) {
    requireShop();
    ServerRewards grant(*options_.GameState);
    enum class Outcome { NoDeal, Bought, NoMoney, Done } outcome = Outcome::NoDeal;
    auto reply = std::make_shared<Wire::PurchaseDailyDealsResponse>();
    reply->PM = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      std::shared_ptr<CommonsEntity::MetaGame::DailyDeals::DailyDealsEntityItem> deal;
      if (m.DailyDeals->FreeDeal && m.DailyDeals->FreeDeal->Id == request.IdDD) deal = m.DailyDeals->FreeDeal;
      // On sale: the free deal and the first paid deals the shop shows, no others of the set.
      const std::size_t onSale = std::min(m.DailyDeals->Deals.size(), kPaidDealsOnSale);
      for (std::size_t i = 0; i < onSale; ++i)
        if (const auto& d = m.DailyDeals->Deals[i]; d && d->Id == request.IdDD) deal = d;
      if (!deal || !deal->PriceDeal || !deal->Reward || request.IdDD == Common::Guid()) return false;
      if (deal->IsBought) {
        outcome = Outcome::Bought;
        return false;
      }
      if (!Meta::Rules::CheckPrice(m, *deal->PriceDeal)) {
        outcome = Outcome::NoMoney;
        return false;
      }
      Pay(m, *deal->PriceDeal);
      reply->AMR = grant.Apply(m, *deal->Reward);
      deal->IsBought = true;
      outcome = Outcome::Done;
      return true;
    });
    Require(outcome != Outcome::NoDeal, Code::ErrorParams, "no such deal today");
    Require(outcome != Outcome::Bought, Code::ErrorParams, "the deal is bought already");
    Require(outcome != Outcome::NoMoney, Code::ErrorParams, "not enough currency");
    return reply;
  });

  Serve<Calls::TestGetDailyDeals>([this, requireShop](const Session& session, auto&) {
    requireShop();
    auto reply = std::make_shared<Wire::TestGetDailyDealsResponse>();
    auto meta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      m.DailyDeals = MakeDailyDeals(m, Now(), *options_.GameState, *options_.ShopSettings, options_.AdsSettings.get());
      return true;
    });
    reply->Result = meta->DailyDeals;
    return reply;
  });
}

}  // namespace Torvane::MetaServer
