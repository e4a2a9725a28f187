// Rewarded advertisements: the stand-in ad provider's calls, and the reward of a placement paid
// for a view the provider signed, once per view, within the placement's views a day and its
// pause at the player's rank, counted on the server clock.
#include "meta_server/MakeDailyDeals.h"
#include "meta_server/MetaServiceDetail.h"
#include "meta_server/ServerRewards.h"
#include "meta/rules/EconomyRules.h"
#include "model/meta_types/RankCalculatorRules.h"

namespace Torvane::MetaServer {

using namespace Detail;
using Wire::PlayerMeta;

void MetaService::RegisterAds() {
  using S = const Session&;
  ads_ = std::make_unique<AdProvider>(AdProviderOptions{options_.AdsKey.value_or(Secrets::RandomHex(32)),
                                                        std::max(0, options_.AdCountdownSeconds),
                                                        std::max(0, options_.AdViewsPerDay), options_.NowTicks});

  // ---- The ad provider: its own paths, its own key; it knows the player by the session ----
  Serve<Calls::StartAdView>([this](S session, auto& request) {
    Require(request.PlacementId.size() <= AdProvider::MaxPlacementBytes, Code::ErrorParams, "placement id too long");
    auto reply = std::make_shared<Wire::StartAdViewResponse>();
    if (auto view = ads_->Start(session.PlayerId, request.PlacementId)) {
      reply->Filled = true;
      reply->ViewId = view->Id;
      reply->StartTime = Common::DateTime(view->StartTicks, Common::DateTimeKind::Utc);
      reply->CountdownSeconds = view->CountdownSeconds;
    }
    return reply;
  });

  Serve<Calls::FinishAdView>([this](S session, auto& request) {
    auto reply = std::make_shared<Wire::FinishAdViewResponse>();
    if (auto signedView = ads_->Finish(session.PlayerId, request.ViewId)) {
      reply->Watched = true;
      reply->SignedView = *signedView;
    }
    return reply;
  });

  // ---- The reward of a watched ad ----
  Serve<Calls::ClaimAdsRewardRequest>([this](S session, auto& request) {
    Require(options_.GameState && options_.MetaSettings && options_.ShopSettings && options_.AdsSettings,
            Code::ServiceDontInited, "ads rewards are not served");
    const auto* placement = options_.AdsSettings->AdsSettings.Find(request.PlacementId);
    Require(request.PlacementId.size() <= AdProvider::MaxPlacementBytes && placement && *placement, Code::ErrorParams,
            "no such placement");
    // Only a view the provider signed for this player and placement pays.
    const auto view = ads_->Verify(request.SignedView);
    Require(view && view->PlayerId == session.PlayerId && view->PlacementId == request.PlacementId, Code::MisbehaveError,
            "the ad view is not signed");
    ServerRewards grant(*options_.GameState);
    enum class Outcome { NoRow, Used, Limited, DealSold, Done } outcome = Outcome::NoRow;
    auto reply = std::make_shared<Wire::ClaimAdsRewardResponse>();
    reply->ResultValue = Mutate(session, [&](PlayerMeta& m, IProfileTransaction& tx) {
      auto rank = static_cast<std::int32_t>(
          Torvane::MetaGame::RankCalculatorRules::GetRankLevelForELO(m.EloRating, *options_.MetaSettings->Ranks));
      auto row = AdsRowForRank(**placement, rank);
      if (!row) return false;
      // The day of the limit is the server's UTC day.
      Meta::Rules::AdsRules ads(request.PlacementId, m, [this] { return Now(); });
      if (ads.IsWatchedMaxTimePerDay(*row) || ads.IsInCooldown(*row)) {
        outcome = Outcome::Limited;
        return false;
      }
      // Today's deal paid by this placement's ad is sold once; its reward is the one shown.
      std::shared_ptr<CommonsEntity::MetaGame::DailyDeals::DailyDealsEntityItem> deal;
      if (m.DailyDeals)
        for (const auto& d : m.DailyDeals->AdsDeals)
          if (d && d->PlacementId == request.PlacementId) deal = d;
      if (deal && deal->IsBought) {
        outcome = Outcome::DealSold;
        return false;
      }
      // A declined change keeps nothing, so a view refused for a limit stays unused.
      if (!tx.ConsumeReceipt("ad-view:" + view->ViewId)) {
        outcome = Outcome::Used;
        return false;
      }
      ads.UpdateViewInfoInProfile();
      const auto& reward = deal ? deal->Reward : row->Reward;
      reply->AppliedReward = reward ? grant.Apply(m, *reward) : std::make_shared<Wire::AppliedMetaReward>();
      if (deal) deal->IsBought = true;
      outcome = Outcome::Done;
      return true;
    });
    Require(outcome != Outcome::NoRow, Code::ErrorParams, "the placement has no reward at the player's rank");
    Require(outcome != Outcome::Used, Code::MisbehaveError, "the ad view was paid before");
    Require(outcome != Outcome::Limited, Code::ErrorParams, "the placement's limit is reached");
    Require(outcome != Outcome::DealSold, Code::ErrorParams, "the deal is bought already");
    return reply;
  });
}

}  // namespace Torvane::MetaServer
