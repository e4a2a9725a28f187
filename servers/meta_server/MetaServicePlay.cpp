// Battle results and purchases: a result once per registered battle within caps, a purchase
// once per receipt whose signature checks.
#include "meta_server/MetaServiceDetail.h"
#include "meta/rules/EconomyRules.h"
#include "meta/rules/ProgressRules.h"
#include "meta_server/ServerRewards.h"

namespace Torvane::MetaServer {

using namespace Detail;
using Wire::PlayerMeta;

void MetaService::RegisterPlay() {
  using S = const Session&;
  // ---- Single-player results: once per battle the server issued to the player, for a match
  // that could have been played in the time since its start, within caps. The server issues
  // the battle's id and pays its own reward for a finished match: nothing the client reports
  // of the match (place, score, eliminations) is paid for, it is only checked for sense ----
  Serve<Calls::PlayerStartSingleGame>([this](S session, auto&) {
    auto reply = std::make_shared<Wire::PlayerStartSingleGameResponse>();
    const Common::Guid battle = Common::Guid::NewGuid();
    Mutate(
        session,
        [&](PlayerMeta&, IProfileTransaction& tx) {
          // A player plays one single-player match at a time: starting one ends the one
          // before, which then pays nothing. Results of many matches started at once
          // would otherwise all come due together.
          tx.FinishOpenBattles("single");
          tx.IssueBattle(battle.ToString(), "single", (options_.NowTicks() - kUnixEpochTicks) / kTicksPerSecond);
          return true;
        },
        nullptr);
    reply->Result = Wire::PlayerStartSingleGameResultEnum::Ok;
    reply->IdBattle = battle;
    return reply;
  });

  Serve<Calls::PlayerEndSingleGame>([this](S session, auto& request) {
    using Caps = SingleGameCaps;
    // Places count from 0 (first), as the match's results give them.
    Require(request.MaxPlayerInRoom >= 2 && request.MaxPlayerInRoom <= Caps::MaxPlayers && request.PlaceResult >= 0 &&
                request.PlaceResult < request.MaxPlayerInRoom && request.MaxCountRounds >= 1 &&
                request.MaxCountRounds <= Caps::MaxRounds && request.EndCountRounds >= 1 &&
                request.EndCountRounds <= request.MaxCountRounds && request.Scores >= 0 &&
                request.Scores <= Caps::MaxScores && request.CountEliminationEnemy >= 0 &&
                request.CountEliminationEnemy < request.MaxPlayerInRoom && request.EndCountRounds >= Caps::MinRounds,
            Code::ErrorParams, "implausible result");
    auto reward = std::make_shared<Wire::AppliedMetaReward>();
    reward->Gold = Caps::RewardGold;
    reward->Experience = Caps::RewardExperience;
    bool consumed = false;
    auto meta = Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction& tx) {
          const auto issued = tx.OpenBattleIssued(request.IdBattle.ToString(), "single");
          if (!issued) return false;
          const std::int64_t nowUnix = (options_.NowTicks() - kUnixEpochTicks) / kTicksPerSecond;
          const std::int64_t least = std::max(Caps::MinSeconds, request.EndCountRounds * Caps::MinSecondsPerRound);
          // Too soon for its rounds: refused, and the match stays open for its real end.
          Require(nowUnix - *issued >= least, Code::MisbehaveError, "the match was too short for its result");
          if (!tx.ConsumeBattle(request.IdBattle.ToString(), "single")) return false;
          m.Gold = AddClamped(m.Gold, reward->Gold);
          m.Experience = AddClamped(m.Experience, reward->Experience);
          // The match's score counts on the single-player boards of the player's rank.
          AddMatchPoints(m, tx, CommonsEntity::CoreGame::Enums::GameTypeEnum::Singleplayer, request.Scores);
          return true;
        },
        &consumed);
    Require(consumed, Code::MisbehaveError, "battle unknown or finished");
    auto reply = std::make_shared<Wire::PlayerEndSingleGameResponse>();
    reply->Result = Wire::PlayerEndSingleGameResultEnum::Ok;
    reply->PlayerMeta = meta;
    reply->IdBattle = request.IdBattle;
    reply->AppliedReward = reward;
    return reply;
  });

  // ---- Purchases through the store: only with a receipt whose signature checks ----
  // The receipt's id once its signature, product and player check.
  auto checkReceipt = [this](const std::string& sign, const std::string& productId, const std::string& playerId) {
    Require(sign.size() <= 512, Code::ErrorParams, "receipt too long");
    auto last = sign.rfind(':');
    Require(last != std::string::npos, Code::MisbehaveError, "receipt refused");
    std::string payload = sign.substr(0, last);
    std::string mac = sign.substr(last + 1);
    Require(Secrets::ConstantTimeEquals(mac, Secrets::HmacSha256Hex(*options_.StoreKey, payload)), Code::MisbehaveError,
            "receipt refused");
    auto first = payload.find(':');
    auto second = payload.find(':', first == std::string::npos ? 0 : first + 1);
    Require(first != std::string::npos && second != std::string::npos, Code::MisbehaveError, "receipt refused");
    std::string receiptId = payload.substr(0, first);
    Require(payload.substr(first + 1, second - first - 1) == productId && payload.substr(second + 1) == playerId &&
                !receiptId.empty(),
            Code::MisbehaveError, "receipt refused");
    return receiptId;
  };
  // Grants the rewards once per receipt, in one transaction; the profile afterwards, and what
  // each reward applied.
  auto grantOnce = [this](const Session& session, const std::string& receiptId,
                          const std::vector<const CommonsEntity::MetaGame::MetaReward*>& rewards,
                          std::vector<std::shared_ptr<Wire::AppliedMetaReward>>& applied) {
    ServerRewards grant(*options_.GameState);
    bool granted = false;
    auto meta = Mutate(
        session,
        [&](PlayerMeta& m, IProfileTransaction& tx) {
          if (!tx.ConsumeReceipt(receiptId)) return false;
          applied.clear();
          for (const auto* reward : rewards)
            applied.push_back(reward ? grant.Apply(m, *reward) : std::make_shared<Wire::AppliedMetaReward>());
          return true;
        },
        &granted);
    Require(granted, Code::MisbehaveError, "receipt used before");
    return meta;
  };
  auto requireStore = [this] {
    Require(options_.StoreKey.has_value() && options_.ShopSettings && options_.GameState, Code::ServiceDontInited,
            "purchases are not served");
  };

  // An in-app item of the shop settings, by its Id: its receipt names the item's store product,
  // and it grants the item's value and its bonus.
  Serve<Calls::PurchaseIAP>([this, checkReceipt, grantOnce, requireStore](S session, auto& request) {
    requireStore();
    const auto* found = options_.ShopSettings->Iap->Items.Find(request.IdIAP);
    Require(found && *found && (*found)->IAPAndroid, Code::ErrorParams, "unknown product");
    const auto& item = **found;
    const std::string receiptId = checkReceipt(request.SignStr, *item.IAPAndroid, session.PlayerId);
    auto reply = std::make_shared<Wire::PurchaseIAPResponse>();
    std::vector<std::shared_ptr<Wire::AppliedMetaReward>> applied;
    reply->PM = grantOnce(session, receiptId, {item.Value.get(), item.Bonus.get()}, applied);
    reply->MainReward = applied[0];
    reply->BonusReward = applied[1];
    return reply;
  });

  // A special offer of the shop settings, by its Id: a store product too, granted with its
  // receipt, once.
  Serve<Calls::PurchaseSpecialOffer>([this, checkReceipt, grantOnce, requireStore](S session, auto& request) {
    requireStore();
    std::shared_ptr<const CommonsEntity::GameSettings::Shop::OfferShopSettings> offer;
    for (const auto& o : options_.ShopSettings->Offers->Items)
      if (o && o->Id && *o->Id == request.IdSpecialOffer && o->IAPAndroid) offer = o;
    Require(offer != nullptr, Code::ErrorParams, "unknown offer");
    const std::string receiptId = checkReceipt(request.SignStr, *offer->IAPAndroid, session.PlayerId);
    auto reward = offer->GetReward();
    auto reply = std::make_shared<Wire::BuySpecialOfferResponse>();
    std::vector<std::shared_ptr<Wire::AppliedMetaReward>> applied;
    reply->PlayerMeta = grantOnce(session, receiptId, {reward.get()}, applied);
    reply->AppliedMetaReward = applied[0];
    reply->Reward = reward;
    return reply;
  });
}

}  // namespace Torvane::MetaServer
