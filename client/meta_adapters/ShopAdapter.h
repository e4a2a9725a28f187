#pragma once
// The in-game shop's model: the lists the shop screen shows (the day's deals from the player
// meta, the currency packs, crates and offers of the shop settings), the event channel the
// menus learn every change and purchase on, and the shop button's badge. Deals, packs and
// crates are bought from the meta server with in-game currency behind the blocking overlay; the
// server prices and grants them, the profile takes its answer.
//
// The day's deals are the server's per player and UTC day: the adapter asks for the player meta
// again 2 to 5 seconds after the current deals end and, from the first server midnight on, once
// a day. Both moments are server times; the delays are reckoned on the server clock, so a device
// clock that is off does not shift them. Nothing is stored. Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/GameAdapter.h"
#include "app/TaskApi.h"
#include "data_keepers/Events.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/serialize/DateTime.h"
#include "meta_client/MetaServerApi.h"
#include "meta_client/SynchronizedTime.h"
#include "model/enums/RankIdEnum.h"
#include "model/meta_types/AppliedMetaReward.h"
#include "model/meta_types/DailyDeals.h"
#include "model/settings/ShopSettings.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/rewards/RewardItem.h"

namespace Torvane::MatchClient {
class CorePlay;
}

namespace Torvane::Core::Adapters {

class Menu;
class PresetsHolder;
class Profile;
class ShopTribes;
enum class MenuScreen : std::int32_t;

// The shop's announcements, the screens' type.
using ShopEventType = Quarn::View::Shared::ShopEventType;

class ShopAdapter final : public GameAdapter {
 public:
  using DealItem = std::shared_ptr<CommonsEntity::MetaGame::DailyDeals::DailyDealsEntityItem>;
  using CurrencyItem = std::shared_ptr<CommonsEntity::GameSettings::Shop::CurreciesShopSettingsItem>;
  using CrateItem = std::shared_ptr<CommonsEntity::GameSettings::Shop::CratesShopSettingsItem>;
  using IAPItem = std::shared_ptr<CommonsEntity::GameSettings::Shop::IAPShopSettingsItem>;
  using OfferItem = std::shared_ptr<CommonsEntity::GameSettings::Shop::OfferShopSettings>;
  using Price = CommonsEntity::MetaGame::Price;
  using RankIdEnum = CommonsEntity::RankSystem::RankIdEnum;
  using AppliedMetaReward = CommonsEntity::MetaGame::Rewards::AppliedMetaReward;

  static constexpr double SECONDS_IN_DAY = 86400.0;
  // The refresh delay is a whole number of seconds from MIN_DELAY up to MAX_DELAY - 1.
  static constexpr std::int32_t MIN_DELAY = 2;
  static constexpr std::int32_t MAX_DELAY = 6;
  static constexpr int DAILY_DEAL_COUNT = 2;

  // The free deal first, then at most DAILY_DEAL_COUNT paid deals.
  Common::DataKeepers::ObsList<DealItem> DailyDeals;
  Common::DataKeepers::ObsList<CurrencyItem> Currencies;
  // The crates of the player's rank that can yield something.
  Common::DataKeepers::ObsList<CrateItem> Crates;
  // Cleared with the others; the store purchases fill it.
  Common::DataKeepers::ObsList<IAPItem> IAPs;
  Common::DataKeepers::ObsList<OfferItem> Offers;
  // Every listener takes any payload or none: the screens' test buttons fire here too.
  Common::DataKeepers::Events<ShopEventType, std::any> ShopEvent;
  // 0 or 1.
  Common::DataKeepers::IntHolder ShopBadgeEnabled{0};

  // Injected.
  Adapters::Profile* profile = nullptr;
  PresetsHolder* presets = nullptr;
  Adapters::Menu* menu = nullptr;
  TaskApi* taskApi = nullptr;

  template <class V>
  static void InjectFields(V& v) {
    v.Field(&ShopAdapter::profile);
    v.Field(&ShopAdapter::presets);
    v.Field(&ShopAdapter::menu);
    v.Field(&ShopAdapter::taskApi);
  }

  // Set by the wiring: the meta server and its clock (Connect), the meta game's fetch-and-apply
  // of the server's profile, the match whose analytics channel takes the spending, and the
  // tribe list. `views` null: the game's navigation; `showToast` empty: the game's toast queue.
  Api::MetaServerApi* metaServerApi = nullptr;
  Api::SynchronizedTime* synchronizedTime = nullptr;
  std::function<void()> updatePlayerMeta;
  MatchClient::CorePlay* corePlay = nullptr;
  ShopTribes* tribes = nullptr;
  View::IViews* views = nullptr;
  std::function<void(std::int32_t keyHash)> showToast;

  ShopAdapter() = default;
  ~ShopAdapter() override;
  bool IsPersistent() const override { return false; }

  // Fills the tribe list, follows the shop's own events, the profile's syncs, its rating, the
  // menu's tab and the completed tutorials, and plans the refreshes (once the server clock is
  // there). The lists stay empty until the first completed profile sync.
  void Start() override;
  // The meta server and its clock, when the game signs in after the adapters started: the
  // refreshes are planned then.
  void Connect(Api::MetaServerApi& api, Api::SynchronizedTime& time);
  // Before the server's client goes: pending refreshes find no server and do nothing.
  void Disconnect();

  // Clears the lists, fills deals, packs, crates and offers, fires AllProductsUpdated.
  void InitShopContent();
  // False when a positive part of the price exceeds what the player meta holds.
  bool IsEnoughResourcesToPurchase(const Price& price) const;
  // The rank of a rating over the meta settings' ranks (None before they are loaded).
  RankIdEnum GetPlayerRank(std::int32_t eloRating) const;
  // Fewer gems than needed: the "TXT_NOT_ENOUGH_GEMS" toast; else runs `action` (may be empty).
  void OpenShopIfNotEnoughGems(std::int32_t gemsNeeded, std::function<void()> action = {});
  // The purchase events of a granted reward: gold, gems, hammers, raid units, unit shards.
  void SendPurchaseEvent(const std::shared_ptr<AppliedMetaReward>& reward);

  // A bought deal, a price the player cannot pay or no meta server: a toast and no request.
  void PurchaseDailyDeal(const DealItem& deal);
  void PurchaseCurrency(const CurrencyItem& pack);
  void PurchaseCrate(const CrateItem& crate);

  // Asks the server for the player meta (no overlay); the answer goes to Profile::Sync, a
  // failure is logged.
  void UpdateMetaForDailyDeals();
  void PlanNextMidnightUpdate();
  void PlanDailyDealUpdateByEnding();

  const std::shared_ptr<Task>& UpdateMetaTask() const { return updateMetaTask; }
  const std::shared_ptr<Task>& MidnightTask() const { return regularUpdateDailyDealsAtMidnightsTask; }

 private:
  void OnShopEvent(ShopEventType type);
  void OnSyncStart();
  void OnSyncCompleted();
  void OnEloChange(std::int32_t before, std::int32_t now);
  void OnMenuScreenChange(MenuScreen screen);
  void SetUpRegularUpdate();

  bool IsDealsNeedUpdate() const;
  void UpdateDealStates();
  void FillDailyDeals();
  void FillCurrencies();
  void FillCrates();
  void FillOffers();
  bool CanCrateYield(CommonsEntity::RewardContainers::CrateTypeEnum type, RankIdEnum rank) const;
  // The free deal (when there is one), the ads deals, the deals.
  std::vector<DealItem> ProfileDeals() const;
  const CommonsEntity::MetaGame::DailyDeals::DailyDealsEntity* CurrentDeals() const;
  bool IsFreeDealBought() const;
  void UpdateBadge();

  // The task's action, dropped once the adapter is gone.
  std::shared_ptr<Task> MakeTask(void (ShopAdapter::*action)());
  void Toast(std::int32_t keyHash) const;
  View::IViews* Navigation() const;
  // Offline: the command is refused with the failure toast.
  bool Offline() const;
  template <class Request, class Reply>
  void Buy(const std::shared_ptr<Price>& price,
           void (Api::MetaServerApi::*endpoint)(std::shared_ptr<Request>, Api::MetaServerApi::OnSuccess<Reply>,
                                                Api::MetaServerApi::OnFail),
           std::shared_ptr<Request> request, std::function<void(const Reply&)> done);

  std::shared_ptr<Task> updateMetaTask;
  std::shared_ptr<Task> regularUpdateDailyDealsAtMidnightsTask;
  Common::DateTime previousDailyDealEndTime;
  RankIdEnum previousRankForDailyDeals = RankIdEnum::None;
  bool isShopContentInited = false;
  // The deals' end for which an empty set was asked for again: asked once per set, not after
  // every sync that brings the same empty set back.
  std::optional<Common::DateTime> askedAgainForEmptyDeals_;
  bool started_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(ShopAdapter, 43);
}  // namespace Torvane::Core::Adapters
