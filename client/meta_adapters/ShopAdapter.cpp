/*
 * Turns each completed profile sync into shop lists, a badge state and planned refreshes, and each
 * purchase into a server request whose answer goes back through Profile::Sync. OnSyncStart notes
 * the end and rank of the deals about to be replaced; the later comparisons use that snapshot, so
 * SyncStart must come before the new meta is in place and SyncCompleted after it. The fill methods
 * only append, so their callers clear the lists first. Callbacks that may outlive the adapter
 * check alive_ before they touch it.
 */
#include "meta_adapters/ShopAdapter.h"

#include <random>
#include <stdexcept>

#include "app/DependencyInjection.h"
#include "app/LangIds.h"
#include "app/Log.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/CorePlay.h"
#include "meta/rules/ProfileRules.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/ShopTribes.h"
#include "model/meta_types/RankCalculatorRules.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

TORVANE_INJECT(ShopAdapter, void);

namespace {
using CommonsEntity::MetaGame::MetaReward;
using CommonsEntity::MetaGame::Tutorial::TutorialType;
using CommonsEntity::RewardContainers::CrateTypeEnum;
using CoreGameEnums = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Common::DataKeepers::ObsEventType;
namespace Wire = Api::Wire;

constexpr std::int64_t kTicksPerDay = 86400LL * Common::TimeSpan::TicksPerSecond;

// A whole number of seconds from MIN_DELAY to MAX_DELAY - 1, from a generator of its own (the
// match's shared random source is not touched).
std::int32_t RandomDelay() {
  static std::mt19937 generator{std::random_device{}()};
  // The distribution includes both of its bounds, so MAX_DELAY - 1 keeps 6 out: the result is 2,
  // 3, 4 or 5.
  return std::uniform_int_distribution<std::int32_t>(ShopAdapter::MIN_DELAY, ShopAdapter::MAX_DELAY - 1)(generator);
}

bool HoldsAnything(const MetaReward& r) {
  return r.Champion != CoreGameEnums::None || r.Tribe != CommonsEntity::CoreGame::TribesEnum::Non ||
         r.Technology != CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum::None || r.Gold > 0 || r.Gems > 0 ||
         r.Experience > 0 || r.Hammers > 0 || r.BattlePoints > 0 || !r.UnitShards.empty() || !r.ChampionShards.empty() ||
         !r.RaidUnits.empty() || !r.Chests.empty() || !r.Crates.empty() || r.TribalCoins > 0 || !r.FixedCrate.empty();
}

bool HasFreeDeal(const CommonsEntity::MetaGame::DailyDeals::DailyDealsEntity& deals) {
  // A free deal that is present but carries the default Id counts as none: it is not listed, and
  // the badge does not wait for it to be claimed.
  return deals.FreeDeal && deals.FreeDeal->Id != Common::Guid();
}
}  // namespace

// The flag is set to false as well as released, so a callback that still holds a copy of the
// pointer sees the end and leaves the adapter alone.
ShopAdapter::~ShopAdapter() { *alive_ = false; }

void ShopAdapter::Start() {
  // Connect may come before or after Start. Before, it only stores the server and clock, and the
  // plan calls below use them; after, it plans the refreshes itself.
  started_ = true;
  if (tribes != nullptr) tribes->FillTribes();
  ShopEvent.AddListener([this](const ShopEventType& type, const std::any&) { OnShopEvent(type); });
  if (profile != nullptr) {
    profile->ProfileEvents.AddListener([this](const ProfileEventType& type, const std::any&) {
      if (type == ProfileEventType::SyncStart) OnSyncStart();
      if (type == ProfileEventType::SyncCompleted) OnSyncCompleted();
      if (type == ProfileEventType::TribeSelected && tribes != nullptr) tribes->UpdateTribeFlags();
    });
    // The rating passes the new value first and OnEloChange takes the old one first, so the
    // arguments swap places here.
    profile->EloRating.AddListener([this](auto&, const int& now, const int& before) { OnEloChange(before, now); });
  }
  PlanNextMidnightUpdate();
  PlanDailyDealUpdateByEnding();
  if (menu != nullptr) {
    menu->CurrentMenuScreen.AddListener([this](auto&, const MenuScreen& now, const MenuScreen&) { OnMenuScreenChange(now); });
  }
  if (profile != nullptr) {
    // An addition looks up ShopIntro in the whole list, so the badge can come on as soon as that
    // tutorial is recorded, without waiting for a sync.
    profile->CompletedTutorial.AddListener([this](const ObsEventType& type, const auto&) {
      if (type == ObsEventType::AddAfter && profile->CompletedTutorial.Contains(TutorialType::ShopIntro)) UpdateBadge();
    });
  }
}

void ShopAdapter::Connect(Api::MetaServerApi& api, Api::SynchronizedTime& time) {
  metaServerApi = &api;
  synchronizedTime = &time;
  if (!started_) return;
  PlanNextMidnightUpdate();
  PlanDailyDealUpdateByEnding();
}

// Planned tasks are not cancelled. updatePlayerMeta is dropped too and Connect does not bring it
// back, so it has to be set again for rating changes and empty deal sets to ask the server.
void ShopAdapter::Disconnect() {
  metaServerApi = nullptr;
  synchronizedTime = nullptr;
  updatePlayerMeta = nullptr;
}

// ---- Content ----

const CommonsEntity::MetaGame::DailyDeals::DailyDealsEntity* ShopAdapter::CurrentDeals() const {
  // The result is borrowed from the profile's player meta. Fetch it anew in each method and do not
  // keep it across a sync, which may replace the meta.
  if (profile == nullptr) return nullptr;
  const auto& meta = profile->PlayerMeta.Get();
  return meta ? meta->DailyDeals.get() : nullptr;
}

void ShopAdapter::InitShopContent() {
  DailyDeals.Clear();
  Currencies.Clear();
  Crates.Clear();
  IAPs.Clear();
  Offers.Clear();
  FillDailyDeals();
  FillCurrencies();
  FillCrates();
  FillOffers();
  // Fired last, when the fills are done. The events from FillDailyDeals and FillCrates go out
  // earlier, while later lists are still empty, so only this one tells that the lists can be read
  // together.
  ShopEvent.Fire(ShopEventType::AllProductsUpdated, std::any());
}

void ShopAdapter::FillDailyDeals() {
  if (const auto* deals = CurrentDeals()) {
    if (HasFreeDeal(*deals)) DailyDeals.Add(deals->FreeDeal);
    // The limit counts positions, not items: if the first of three deals is null, only the second
    // is shown and the third does not move up.
    const std::size_t paid = std::min<std::size_t>(deals->Deals.size(), DAILY_DEAL_COUNT);
    for (std::size_t i = 0; i < paid; ++i)
      if (deals->Deals[i]) DailyDeals.Add(deals->Deals[i]);
  }
  ShopEvent.Fire(ShopEventType::DailyDealsUpdated, std::any());
}

void ShopAdapter::FillCurrencies() {
  const auto& shop = presets != nullptr ? presets->ShopSettings.Get() : nullptr;
  if (!shop || !shop->Currencies) return;
  for (const auto& [id, pack] : shop->Currencies->Items)
    if (pack) Currencies.Add(pack);
}

// Needs Crates cleared beforehand. Without shop settings, a profile or a row for the rank it adds
// nothing and fires no event.
void ShopAdapter::FillCrates() {
  const auto& shop = presets != nullptr ? presets->ShopSettings.Get() : nullptr;
  if (!shop || !shop->Crates || profile == nullptr) return;
  const RankIdEnum rank = GetPlayerRank(profile->EloRating.Get());
  const auto* offered = shop->Crates->Crates.Find(rank);
  if (offered == nullptr) return;
  for (const auto& [type, crate] : *offered)
    if (crate && CanCrateYield(type, rank)) Crates.Add(crate);
  ShopEvent.Fire(ShopEventType::CratesProductsUpdated, std::any());
}

void ShopAdapter::FillOffers() {
  const auto& shop = presets != nullptr ? presets->ShopSettings.Get() : nullptr;
  if (!shop || !shop->Offers) return;
  for (const auto& offer : shop->Offers->Items)
    if (offer) Offers.Add(offer);
}

// A crate yields when one range has a minimum of at least 1 or its predefined reward holds
// something. Gold from 1 to 5 counts; gold from 0 to 50 alone does not, as it may give nothing. An
// offered crate without reward settings for the rank throws instead of being left out. presets is
// not checked, because FillCrates has already returned when it is null.
bool ShopAdapter::CanCrateYield(CrateTypeEnum type, RankIdEnum rank) const {
  const auto& rewards = presets->ContainerRewardsSettings.Get();
  const auto* kind = rewards ? rewards->CrateSettings.Find(type) : nullptr;
  const auto* row = kind != nullptr && *kind ? (*kind)->Ranks.Find(rank) : nullptr;
  if (row == nullptr || !*row) {
    throw std::out_of_range("no settings for crate " + Common::IO::Serialize::EnumName(type) + " founded");
  }
  const auto& r = **row;
  for (const auto* range : {&r.Experience, &r.Gems, &r.Gold, &r.Hammer, &r.TotalUnitShards})
    if (*range && (*range)->MinValue >= 1) return true;
  return r.PreDefinedReward && HoldsAnything(*r.PreDefinedReward);
}

// ---- Queries ----

bool ShopAdapter::IsEnoughResourcesToPurchase(const Price& price) const {
  // The profile must be set. Before the first player meta the answer is false, so Buy then shows
  // the not-enough-resources toast even for an item without a price.
  const auto& meta = profile->PlayerMeta.Get();
  return meta && Meta::Rules::CheckPrice(*meta, price);
}

ShopAdapter::RankIdEnum ShopAdapter::GetPlayerRank(std::int32_t eloRating) const {
  const auto& meta = presets != nullptr ? presets->MetaGameSettings.Get() : nullptr;
  if (!meta || !meta->Ranks) return RankIdEnum::None;
  return MetaGame::RankCalculatorRules::GetRankLevelForELO(eloRating, *meta->Ranks);
}

void ShopAdapter::OpenShopIfNotEnoughGems(std::int32_t gemsNeeded, std::function<void()> action) {
  // Holding exactly the needed amount is enough: 50 gems against 50 needed runs the action.
  if (profile->Gems.Get() < gemsNeeded) {
    Toast(LangIds::TXT_NOT_ENOUGH_GEMS);
  } else if (action) {
    action();
  }
}

// One reward can fire several events, one for each kind it holds. Raid units and unit shards carry
// the first type other than None; if there is none, a warning is logged and the event still goes
// out with None, so listeners must accept that value.
void ShopAdapter::SendPurchaseEvent(const std::shared_ptr<AppliedMetaReward>& reward) {
  if (!reward) return;
  if (reward->Gold > 0) ShopEvent.Fire(ShopEventType::GoldBarsPurchased, std::any());
  if (reward->Gems > 0) ShopEvent.Fire(ShopEventType::GemsBarsPurchased, std::any());
  if (reward->Hammers > 0) ShopEvent.Fire(ShopEventType::HammersPurchased, std::any());
  if (reward->RaidUnits && !reward->RaidUnits->empty()) {
    CoreGameEnums type = CoreGameEnums::None;
    for (const auto& unit : *reward->RaidUnits) {
      if (unit && unit->TypeUnit != CoreGameEnums::None) {
        type = unit->TypeUnit;
        break;
      }
    }
    if (type == CoreGameEnums::None) Log::Warn("No correct raid unit type found for animate");
    ShopEvent.Fire(ShopEventType::RaidUnitsPurchased, std::any(type));
  }
  if (reward->UnitShards && !reward->UnitShards->empty()) {
    CoreGameEnums type = CoreGameEnums::None;
    for (const CoreGameEnums shard : *reward->UnitShards) {
      if (shard != CoreGameEnums::None) {
        type = shard;
        break;
      }
    }
    if (type == CoreGameEnums::None) Log::Warn("No correct unit shard type found for animate");
    ShopEvent.Fire(ShopEventType::UnitShardsPurchased, std::any(type));
  }
}

// ---- Syncs ----

void ShopAdapter::OnSyncStart() {
  const auto* deals = CurrentDeals();
  // Without deals the end becomes the default time of 0 ticks, which IsDealsNeedUpdate takes as
  // having nothing to compare with.
  previousDailyDealEndTime = deals != nullptr ? deals->DateEnd : Common::DateTime();
  previousRankForDailyDeals = deals != nullptr ? deals->PlayerRank : RankIdEnum::None;
}

void ShopAdapter::OnSyncCompleted() {
  // The first completed sync fills all the lists; later ones touch only the deals. Crates follow
  // the rank in OnEloChange instead.
  if (!isShopContentInited) {
    InitShopContent();
    isShopContentInited = true;
  } else if (IsDealsNeedUpdate()) {
    UpdateDealStates();
  }
  PlanNextMidnightUpdate();
  PlanDailyDealUpdateByEnding();
  // A profile without deals asks the server once more (the server makes the day's set then);
  // a set that stays empty (no deals for the rank) is not asked for again and again.
  const auto* deals = CurrentDeals();
  if (deals != nullptr && !deals->Deals.empty()) return;
  const Common::DateTime end = deals != nullptr ? deals->DateEnd : Common::DateTime();
  // An empty optional equals no time, not even the default one, so a profile without deals still
  // asks once: its end of 0 ticks is recorded, and the next sync without deals stops here. A later
  // empty set with another end asks once again.
  if (askedAgainForEmptyDeals_ == end) return;
  // Recorded before the call, so a sync that completes inside it does not ask a second time.
  askedAgainForEmptyDeals_ = end;
  if (updatePlayerMeta) updatePlayerMeta();
}

std::vector<ShopAdapter::DealItem> ShopAdapter::ProfileDeals() const {
  std::vector<DealItem> list;
  const auto* deals = CurrentDeals();
  if (deals == nullptr) return list;
  if (HasFreeDeal(*deals)) list.push_back(deals->FreeDeal);
  for (const auto& d : deals->AdsDeals)
    if (d) list.push_back(d);
  for (const auto& d : deals->Deals)
    if (d) list.push_back(d);
  return list;
}

// Compares by position, so a changed order counts as a change. ProfileDeals also holds the ads
// deals and is not cut to DAILY_DEAL_COUNT; with either surplus the lengths differ and each sync
// goes on to UpdateDealStates, which looks for the real changes.
bool ShopAdapter::IsDealsNeedUpdate() const {
  const auto* deals = CurrentDeals();
  if (previousDailyDealEndTime.Ticks() == 0 || deals == nullptr || deals->PlayerRank != previousRankForDailyDeals) return true;
  const auto list = ProfileDeals();
  // Lists of different lengths differ: an update then costs a walk, a missed change would stay shown.
  if (static_cast<int>(list.size()) != DailyDeals.Count()) return true;
  for (int i = 0; i < DailyDeals.Count(); ++i) {
    const auto& shown = DailyDeals[i];
    const auto& held = list[static_cast<std::size_t>(i)];
    if (shown->Id != held->Id || shown->IsBought != held->IsBought) return true;
  }
  return false;
}

void ShopAdapter::UpdateDealStates() {
  const auto* deals = CurrentDeals();
  // Another end or rank means another set, so the list is rebuilt under one DailyDealsUpdated.
  // Otherwise only deals whose bought flag flipped are swapped, each with its own event: with A
  // and B shown and B just bought, A stays and B is replaced at index 1.
  if (deals == nullptr || previousDailyDealEndTime != deals->DateEnd || deals->PlayerRank != previousRankForDailyDeals) {
    DailyDeals.Clear();
    FillDailyDeals();
    return;
  }
  auto list = ProfileDeals();
  for (int i = 0; i < DailyDeals.Count(); ++i) {
    // A copy of the pointer, not a reference: RemoveAt drops the list's own one, and the Id is
    // still needed for the event.
    const DealItem shown = DailyDeals[i];
    // The test comes before the decrement, so the walk ends after index 0 and an empty list is
    // skipped although j is unsigned.
    for (std::size_t j = list.size(); j-- > 0;) {
      if (list[j]->Id != shown->Id || list[j]->IsBought == shown->IsBought) continue;
      DailyDeals.RemoveAt(i);
      DailyDeals.Insert(i, list[j]);
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(j));
      ShopEvent.Fire(ShopEventType::SingleDailyDealUpdated, std::any(shown->Id));
      break;
    }
  }
}

// Only the crates are picked by rank on this side. Deals come from the server, so the player meta
// is asked for on every rating change, even within one rank.
void ShopAdapter::OnEloChange(std::int32_t before, std::int32_t now) {
  if (GetPlayerRank(before) != GetPlayerRank(now)) {
    Crates.Clear();
    FillCrates();
  }
  if (updatePlayerMeta) updatePlayerMeta();
}

// ---- Refreshes ----

std::shared_ptr<Task> ShopAdapter::MakeTask(void (ShopAdapter::*action)()) {
  // taskApi must be set; the planning methods check it before they call this. The task holds
  // alive_ weakly, so it can be run after the adapter is gone and then does nothing.
  auto task = taskApi->CreateTask([this, alive = std::weak_ptr<bool>(alive_), action] {
    if (auto held = alive.lock(); held && *held) (this->*action)();
  });
  task->AllowCancelWithOther = false;
  return task;
}

void ShopAdapter::PlanNextMidnightUpdate() {
  // The stored task doubles as the mark that midnight is planned, so the calls from Start, Connect
  // and every sync plan it once.
  if (regularUpdateDailyDealsAtMidnightsTask || taskApi == nullptr || synchronizedTime == nullptr) return;
  regularUpdateDailyDealsAtMidnightsTask = MakeTask(&ShopAdapter::SetUpRegularUpdate);
  // The next midnight of the server's UTC day, reckoned on the server clock.
  const std::int64_t now = synchronizedTime->GetSynchronizedTicks();
  // At 22:00:00 the remainder is 79200 seconds and the wait 7200. Exactly at midnight the
  // remainder is 0 and the wait is a full day, so it is never zero.
  const std::int64_t midnight = now - now % kTicksPerDay + kTicksPerDay;
  taskApi->ScheduleAfterSec(regularUpdateDailyDealsAtMidnightsTask,
                            static_cast<float>(static_cast<double>(midnight - now) / Common::TimeSpan::TicksPerSecond));
}

void ShopAdapter::SetUpRegularUpdate() {
  if (taskApi == nullptr) return;
  // The midnight task only starts this daily one. The delay is drawn here once, which puts the
  // first request 2 to 5 seconds after midnight.
  taskApi->ScheduleAfterSec(MakeTask(&ShopAdapter::UpdateMetaForDailyDeals), static_cast<float>(RandomDelay()),
                            static_cast<float>(SECONDS_IN_DAY), -1);
}

void ShopAdapter::PlanDailyDealUpdateByEnding() {
  const auto* deals = CurrentDeals();
  if (deals == nullptr) return;
  const Common::DateTime end = deals->DateEnd;
  // An end equal to the snapshot means the sync brought the same set back, so a task already
  // planned for it is left as it is.
  if (end.Ticks() == 0 || end == previousDailyDealEndTime || taskApi == nullptr || synchronizedTime == nullptr) return;
  // A new end makes the older task pointless; without the cancel both would ask the server.
  if (updateMetaTask) taskApi->Cancel(updateMetaTask);
  updateMetaTask = MakeTask(&ShopAdapter::UpdateMetaForDailyDeals);
  const double untilEnd =
      static_cast<double>(end.Ticks() - synchronizedTime->GetSynchronizedTicks()) / Common::TimeSpan::TicksPerSecond;
  // The delay goes on top of the remaining time: a set that ends in 60 seconds is refreshed in 62
  // to 65, when the server clock is past its end.
  taskApi->ScheduleAfterSec(updateMetaTask, static_cast<float>(untilEnd + RandomDelay()));
}

void ShopAdapter::UpdateMetaForDailyDeals() {
  if (metaServerApi == nullptr) return;
  metaServerApi->SyncPlayerMeta(
      std::make_shared<Wire::GetPlayerMetaDataRequest>(),
      [this, alive = std::weak_ptr<bool>(alive_)](const std::shared_ptr<Wire::GetPlayerMetaDataResponse>& reply) {
        // The reply may come after the adapter is gone, so the flag is checked before profile is
        // read. The failure callback captures nothing and needs no such check.
        auto held = alive.lock();
        if (held && *held && profile != nullptr && reply && reply->MetaData) profile->Sync(reply->MetaData);
      },
      [](const Api::ServerError& error) { Log::Warn(CommonsEntity::NetworkCommunication::ErrorApiCodeName(error.Status) + "\n" + error.Data); });
}

// ---- Badge ----

bool ShopAdapter::IsFreeDealBought() const {
  const auto* deals = CurrentDeals();
  // No free deal today: nothing waits to be claimed.
  return deals == nullptr || !HasFreeDeal(*deals) || deals->FreeDeal->IsBought;
}

// Hears the adapter's own events, so filling or swapping deals updates the badge without a direct
// call. UpdateBadge fires no shop event, so this does not loop.
void ShopAdapter::OnShopEvent(ShopEventType type) {
  switch (type) {
    case ShopEventType::AllProductsUpdated:
    case ShopEventType::DailyDealsUpdated:
    case ShopEventType::SingleDailyDealUpdated: UpdateBadge(); break;
    case ShopEventType::TribePurchased:
      if (tribes != nullptr) tribes->UpdateTribeFlags();
      break;
    default: break;
  }
}

void ShopAdapter::UpdateBadge() {
  if (profile == nullptr || !profile->CompletedTutorial.Contains(TutorialType::ShopIntro)) {
    ShopBadgeEnabled.Set(0);
    return;
  }
  const auto* deals = CurrentDeals();
  const bool inShop = menu != nullptr && menu->CurrentMenuScreen.Get() == MenuScreen::Shop;
  // Outside the shop, a set whose end differs from the snapshot lights the badge even without a
  // free deal. Inside it the new set is already in view, so only an unclaimed free deal counts.
  if (!inShop && deals != nullptr && previousDailyDealEndTime != deals->DateEnd) {
    ShopBadgeEnabled.Set(1);
    return;
  }
  ShopBadgeEnabled.Set(IsFreeDealBought() ? 0 : 1);
}

void ShopAdapter::OnMenuScreenChange(MenuScreen screen) {
  // Entering the shop clears a badge lit for a new set; with a free deal still unclaimed the badge
  // stays on.
  if (screen == MenuScreen::Shop && IsFreeDealBought()) ShopBadgeEnabled.Set(0);
}

// ---- Purchases ----

void ShopAdapter::Toast(std::int32_t keyHash) const {
  if (showToast) {
    // The wired function wins over the game's queue; with neither, the message is dropped.
    showToast(keyHash);
  } else if (auto* toasts = View::Toasts::Current()) {
    toasts->ShowToast(keyHash);
  }
}

View::IViews* ShopAdapter::Navigation() const {
  return views != nullptr ? views : DependencyInjection::Resolve<View::Views>();
}

bool ShopAdapter::Offline() const {
  if (metaServerApi != nullptr) return false;
  Log::Warn("Shop purchases need the meta server: offline");
  Toast(LangIds::TXT_FAILED);
  return true;
}

// Not affordable: the toast; offline: the failure toast; else the request goes behind the
// overlay and `done` takes the answer, unless the adapter is gone by then.
template <class Request, class Reply>
void ShopAdapter::Buy(const std::shared_ptr<Price>& price,
                      void (Api::MetaServerApi::*endpoint)(std::shared_ptr<Request>, Api::MetaServerApi::OnSuccess<Reply>,
                                                           Api::MetaServerApi::OnFail),
                      std::shared_ptr<Request> request, std::function<void(const Reply&)> done) {
  // Checked before the connection, so an item out of reach gets its own toast even offline. A null
  // price is taken as an empty one, which asks for nothing.
  if (!IsEnoughResourcesToPurchase(price ? *price : Price())) {
    Toast(LangIds::TXT_NOT_ENOUGH_RESOURCES);
    return;
  }
  if (Offline()) return;
  NetworkInteraction::Create(views)->StartConnection(
      *metaServerApi, endpoint, std::move(request),
      Api::MetaServerApi::OnSuccess<Reply>([alive = std::weak_ptr<bool>(alive_), done = std::move(done)](const std::shared_ptr<Reply>& reply) {
        // The `done` lambdas capture a bare `this` and take the reply by reference, so both are
        // checked here on their behalf.
        if (auto held = alive.lock(); held && *held && reply) done(*reply);
      }));
}

void ShopAdapter::PurchaseDailyDeal(const DealItem& deal) {
  if (!deal) return;
  if (deal->IsBought) {
    Toast(LangIds::TXT_ALREADY_CLAIMED);
    return;
  }
  auto request = std::make_shared<Wire::PurchaseDailyDealsRequest>();
  request->IdDD = deal->Id;
  // The template arguments are spelled out because a lambda cannot be deduced against the
  // std::function parameter.
  Buy<Wire::PurchaseDailyDealsRequest, Wire::PurchaseDailyDealsResponse>(
      deal->PriceDeal, &Api::MetaServerApi::PurchaseDailyDeals, request, [this](const Wire::PurchaseDailyDealsResponse& reply) {
        // The sync comes first, so the purchase events and the pending-chest check below work on
        // the updated profile.
        if (reply.PM) profile->Sync(reply.PM);
        SendPurchaseEvent(reply.AMR);
        if (profile->ChestPool && profile->ChestPool->IsHavePendingChest()) {
          if (auto* nav = Navigation())
            nav->Show(View::ViewType::Popup_PendingChestPopup, View::ViewModel::Value(profile), View::ViewLayer::Popups, true);
        }
      });
}

void ShopAdapter::PurchaseCurrency(const CurrencyItem& pack) {
  if (!pack) return;
  auto request = std::make_shared<Wire::PurchaseCurrenciesRequest>();
  request->IdCurrencies = pack->Id.value_or("");
  // The lambda holds its own pointer to the pack, so the price outlives a refill of Currencies
  // while the request is under way.
  Buy<Wire::PurchaseCurrenciesRequest, Wire::PurchaseCurrenciesResponse>(
      pack->Price, &Api::MetaServerApi::PurchaseCurrencies, request, [this, pack](const Wire::PurchaseCurrenciesResponse& reply) {
        if (corePlay != nullptr) corePlay->CustomEvents.Fire(MatchClient::CustomEvent::CurrenciesSpend, std::any(pack->Price));
        if (reply.PM) profile->Sync(reply.PM);
        SendPurchaseEvent(reply.AMR);
      });
}

void ShopAdapter::PurchaseCrate(const CrateItem& crate) {
  if (!crate) return;
  auto request = std::make_shared<Wire::PurchaseCrateRequest>();
  request->CrateType = crate->Id;
  Buy<Wire::PurchaseCrateRequest, Wire::PurchaseCrateResponse>(
      crate->Price, &Api::MetaServerApi::PurchaseCrate, request, [this](const Wire::PurchaseCrateResponse& reply) {
        // The popup takes the crate from the reply itself, so it can open before the profile is
        // synced.
        auto opening = std::make_shared<View::OpenRewardContainerData>(reply.IssuedCrate, nullptr);
        ShopEvent.Fire(ShopEventType::CratePurchased, std::any(reply.IssuedCrate));
        if (auto* nav = Navigation()) nav->Show(View::ViewType::Popup_OpenRewardContainerPopup, opening, View::ViewLayer::Popups, false);
        if (reply.PM) profile->Sync(reply.PM);
      });
}

}  // namespace Torvane::Core::Adapters
