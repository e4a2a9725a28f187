// The shop adapter: its lists over a small shop setting and hand-made player metas, the deals'
// refresh tasks on a fixed-step scheduler with a server clock an hour ahead of the device's,
// the badge and the purchase events (the purchases against the real server: shop_server_tests).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "MetaAdapterTestSupport.h"
#include "MetaServerHarness.h"
#include "app/LangIds.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/ShopAdapter.h"
#include "meta_adapters/ShopTribes.h"
#include "model/settings/RankSystemSettings.h"
#include "platform/Engine.h"
#include "platform/MainThread.h"
#include "ui_toolkit/testing/RecordingViews.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {
namespace {

using namespace Testing;
namespace MG = CommonsEntity::MetaGame;
namespace GS = CommonsEntity::GameSettings;
namespace CR = GS::ContainerRewards;
using Common::DateTime;
using Common::Guid;
using Common::TimeSpan;
using E = ShopEventType;
using Rank = CommonsEntity::RankSystem::RankIdEnum;
using Crate = CommonsEntity::RewardContainers::CrateTypeEnum;
using Unit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Tutorial = MG::Tutorial::TutorialType;
using Deal = std::shared_ptr<MG::DailyDeals::DailyDealsEntityItem>;
// Clocks and ends are counted in ticks. Multiplying a number of seconds by this 64-bit value also
// keeps the product 64-bit.
constexpr std::int64_t kSecond = TimeSpan::TicksPerSecond;

// What matters to the shop is the lower bound: Range(1, 5) makes a crate worth offering, while
// Range(0, 5) may yield nothing and does not.
std::shared_ptr<GS::TableRangedAttribute> Range(std::int32_t min, std::int32_t max) {
  return std::make_shared<GS::TableRangedAttribute>(min, max);
}

// Ranks from rating 0, 100 and 200; two packs (listed Zeta before Alpha); crates at the first
// two ranks (a mega trove at the first that yields nothing), none at the third; two offers.
struct SmallShop {
  PresetsHolder presets;
  // The settings hold this same object, so a test can rewrite the row in place. It has to do so
  // before the sync that fills the crate list.
  std::shared_ptr<CR::ContainerRewardRankSettings> superAtWarrior = std::make_shared<CR::ContainerRewardRankSettings>();

  SmallShop() {
    auto meta = std::make_shared<GS::Meta::MetaGameSettings>();
    // A rank holds from its own rating up to the next one's: 150 and 199 are both ChieftainI, 250
    // is ChieftainII.
    for (auto [rank, from] : {std::pair{Rank::Warrior, 0}, {Rank::ChieftainI, 100}, {Rank::ChieftainII, 200}}) {
      auto row = std::make_shared<CommonsEntity::RankSystem::Settings::RankSettings>();
      row->Id = rank;
      row->Experience = from;
      meta->Ranks->Ranks.Add(rank, row);
    }
    presets.MetaGameSettings.Set(meta);

    auto shop = std::make_shared<GS::Shop::ShopSettings>();
    // The names are added against the alphabet so that a list sorted by id would be noticed.
    for (const char* id : {"Zeta", "Alpha"}) {
      auto pack = std::make_shared<GS::Shop::CurreciesShopSettingsItem>();
      pack->Id = id;
      pack->Price->Gems = 10;
      pack->Reward->Gold = 100;
      shop->Currencies->Items.Add(id, pack);
    }
    auto crate = [](Crate type) {
      auto item = std::make_shared<GS::Shop::CratesShopSettingsItem>();
      item->Id = type;
      item->Price->Gems = 30;
      return item;
    };
    // Indexing by rank creates that rank's entry. ChieftainII is left out on purpose here: it is
    // the rank at which the shop has no crates to show.
    shop->Crates->Crates[Rank::Warrior].Add(Crate::SuperTrove, crate(Crate::SuperTrove));
    shop->Crates->Crates[Rank::Warrior].Add(Crate::MegaTrove, crate(Crate::MegaTrove));
    shop->Crates->Crates[Rank::ChieftainI].Add(Crate::SuperTrove, crate(Crate::SuperTrove));
    for (const char* id : {"first", "second"}) {
      auto offer = std::make_shared<GS::Shop::OfferShopSettings>();
      offer->Id = id;
      shop->Offers->Items.push_back(offer);
    }
    presets.ShopSettings.Set(shop);

    auto rewards = std::make_shared<CR::ContainerRewardsSettings>();
    superAtWarrior->Gold = Range(1, 5);
    auto super = std::make_shared<CR::ContainerRewardSettings>();
    super->Ranks.Add(Rank::Warrior, superAtWarrior);
    auto chieftain = std::make_shared<CR::ContainerRewardRankSettings>();
    chieftain->Gems = Range(2, 3);
    super->Ranks.Add(Rank::ChieftainI, chieftain);
    auto mega = std::make_shared<CR::ContainerRewardSettings>();
    // This crate is on sale at Warrior and has a contents row, but its only range starts at 0, so
    // the shop must leave it out.
    auto empty = std::make_shared<CR::ContainerRewardRankSettings>();
    empty->Gold = Range(0, 5);
    mega->Ranks.Add(Rank::Warrior, empty);
    rewards->CrateSettings.Add(Crate::SuperTrove, super);
    rewards->CrateSettings.Add(Crate::MegaTrove, mega);
    presets.ContainerRewardsSettings.Set(rewards);
  }
};

// Stands in for the tribes list and only counts, so a test can tell the filling at start from
// later updates.
struct Tribes : ShopTribes {
  int fills = 0;
  int updates = 0;
  void FillTribes() override { ++fills; }
  void UpdateTribeFlags() override { ++updates; }
};

// The adapter over a profile, the small shop, a menu, a scheduler on a one-second fixed-step
// engine and a server clock that reads 23:00 while the device reads 22:00.
struct Bench {
  // The shop is given plain pointers to the members above it. They are declared first so that they
  // are destroyed after it.
  SmallShop settings;
  Profile profile;
  Menu menu;
  Tribes tribes;
  // The device clock stands still at this value: Seconds() moves the engine and the scheduler, not
  // this clock.
  std::int64_t deviceTicks = DateTime(2026, 1, 1, 22).Ticks();
  Api::SynchronizedTime time{nullptr, [this] { return deviceTicks; }};
  // The process id in the folder name keeps test runs that go on at the same time apart. The last
  // value is the fixed step, so one Frame is one second.
  Platform::Engine engine{Platform::EngineOptions{
      std::filesystem::temp_directory_path() / ("torvane-shop-tests-" + std::to_string(::getpid())), 1.0f}};
  TaskApi tasks;
  ShopAdapter shop;
  std::vector<E> events;
  std::vector<std::any> payloads;
  std::vector<std::int32_t> toasts;
  int metaRequests = 0;

  Bench() {
    Platform::MainThread::Record();
    time.KeepTime();
    // 22:00 plus 3600 seconds is 23:00. Midnight is thus 3600 seconds off by the server clock and
    // 7200 by the device's, and a task planned on the wrong clock is an hour out.
    time.SynchronizeWithTime(deviceTicks + 3600 * kSecond);
    profile.presetsHolder = &settings.presets;
    // The parts are set by hand and Connect is not called, so the shop has no server API. A test
    // that needs the API or views provides them itself.
    shop.profile = &profile;
    shop.presets = &settings.presets;
    shop.menu = &menu;
    shop.taskApi = &tasks;
    shop.synchronizedTime = &time;
    shop.tribes = &tribes;
    // Requests for the profile are counted, not answered; the tests bring the next meta themselves
    // with profile.Sync.
    shop.updatePlayerMeta = [this] { ++metaRequests; };
    shop.showToast = [this](std::int32_t key) { toasts.push_back(key); };
    // Both lists grow together, so payloads[i] belongs to events[i].
    shop.ShopEvent.AddListener([this](const E& type, const std::any& payload) {
      events.push_back(type);
      payloads.push_back(payload);
    });
  }
  // The next midnight of the server clock: the end of the server's day.
  DateTime Midnight() const { return DateTime(2026, 1, 2, 0, 0, 0, 0, Common::DateTimeKind::Utc); }
  // A fresh id for each deal lets the tests tell them apart. The price of 10 gold is within the
  // 100 gold that Meta gives the player.
  static Deal MakeDeal(bool bought = false) {
    auto deal = std::make_shared<MG::DailyDeals::DailyDealsEntityItem>();
    deal->Id = Guid::NewGuid();
    deal->PriceDeal->Gold = 10;
    deal->Reward->UnitShards = {Unit::Warrior};
    deal->IsBought = bought;
    return deal;
  }
  // A player meta whose deals are these (a null free deal: none today).
  static std::shared_ptr<MG::PlayerMeta> Meta(Deal free, std::vector<Deal> paid, DateTime end, std::int32_t elo = 0,
                                              std::vector<Deal> ads = {}, Rank rank = Rank::Warrior) {
    auto meta = std::make_shared<MG::PlayerMeta>();
    // The rating decides which crates are listed; the rank stored with the deals further down is
    // separate and only concerns the deals.
    meta->EloRating = elo;
    meta->Gold = 100;
    meta->DailyDeals = std::make_shared<MG::DailyDeals::DailyDealsEntity>();
    if (free) {
      meta->DailyDeals->FreeDeal = free;
    } else {
      // A missing free deal is marked by an empty id, not by a null pointer: the FreeDeal object
      // stays in place.
      meta->DailyDeals->FreeDeal->Id = Guid();
    }
    meta->DailyDeals->Deals = std::move(paid);
    meta->DailyDeals->AdsDeals = std::move(ads);
    meta->DailyDeals->DateEnd = end;
    meta->DailyDeals->PlayerRank = rank;
    return meta;
  }
  // The same deals as `meta`'s, in a new record, with a copy of deal `index` (-1: the free one)
  // bought.
  static std::shared_ptr<MG::PlayerMeta> WithBought(const std::shared_ptr<MG::PlayerMeta>& meta, int index) {
    // An empty id is turned back into null here so that Meta marks the free deal as missing again.
    auto next = Meta(meta->DailyDeals->FreeDeal->Id == Guid() ? nullptr : meta->DailyDeals->FreeDeal, meta->DailyDeals->Deals,
                     meta->DailyDeals->DateEnd, meta->EloRating, meta->DailyDeals->AdsDeals, meta->DailyDeals->PlayerRank);
    // This is a reference to the slot in the new record, so the assignment below swaps the pointer
    // there and leaves the other deals shared with `meta`.
    Deal& target = index < 0 ? next->DailyDeals->FreeDeal : next->DailyDeals->Deals[static_cast<std::size_t>(index)];
    // The deal is copied before its flag is set. The old record and the shop's list share the
    // original object, and changing that would alter the old state the sync is to be compared
    // with.
    target = std::make_shared<MG::DailyDeals::DailyDealsEntityItem>(*target);
    target->IsBought = true;
    return next;
  }
  // The engine steps before the scheduler is updated, so each update sees the second that has just
  // passed.
  void Seconds(int n) {
    for (int i = 0; i < n; ++i) {
      engine.Frame();
      tasks.Update();
    }
  }
  // Lists of deals are compared by pointer: a test that expects an entry expects that very object,
  // not one with equal fields.
  std::vector<Deal> Shown() const { return shop.DailyDeals.List(); }
  // Toasts and the count of profile requests are kept; tests compare those against an earlier
  // value or clear them separately.
  void Forget() {
    events.clear();
    payloads.clear();
  }
};

TEST(ShopContent, TheFirstSyncFillsTheListsAndAnnouncesDealsCratesThenAll) {
  Bench b;
  // Start fills the tribes but has no player meta yet, so the product lists stay empty and nothing
  // is announced until the first sync.
  b.shop.Start();
  EXPECT_EQ(b.tribes.fills, 1);
  EXPECT_EQ(b.shop.DailyDeals.Count() + b.shop.Currencies.Count() + b.shop.Crates.Count() + b.shop.Offers.Count(), 0);
  EXPECT_TRUE(b.events.empty());

  auto free = Bench::MakeDeal();
  std::vector<Deal> paid = {Bench::MakeDeal(), Bench::MakeDeal(), Bench::MakeDeal()};
  b.profile.Sync(Bench::Meta(free, paid, b.Midnight(), 0, {Bench::MakeDeal()}));
  // Listeners rely on the order as well as the set: the general event comes last, when each list
  // is filled.
  EXPECT_EQ(b.events, (std::vector<E>{E::DailyDealsUpdated, E::CratesProductsUpdated, E::AllProductsUpdated}));
  EXPECT_EQ(b.Shown(), (std::vector<Deal>{free, paid[0], paid[1]}));
  ASSERT_EQ(b.shop.Currencies.Count(), 2);
  EXPECT_EQ(b.shop.Currencies[0]->Id, "Zeta");  // the settings' order
  // The mega trove yields nothing at this rank.
  ASSERT_EQ(b.shop.Crates.Count(), 1);
  EXPECT_EQ(b.shop.Crates[0]->Id, Crate::SuperTrove);
  EXPECT_EQ(b.shop.Offers.Count(), 2);
  EXPECT_EQ(b.shop.IAPs.Count(), 0);
}

TEST(ShopContent, TheFreeDealThenAtMostTwoPaidDealsAndNoAdsDeals) {
  struct Case {
    const char* name;
    bool free;
    int paid;
    int ads;
    std::vector<int> shown;  // -1: the free deal, else the paid deal's index
  };
  for (const Case& c : {Case{"free and three paid", true, 3, 0, {-1, 0, 1}}, Case{"no free, three paid", false, 3, 0, {0, 1}},
                        Case{"free and one paid", true, 1, 0, {-1, 0}}, Case{"ads deals only", true, 0, 2, {-1}},
                        Case{"nothing", false, 0, 0, {}}}) {
    // A new bench for each case makes its sync a first sync, so no deals from the case before can
    // remain.
    Bench b;
    b.shop.Start();
    Deal free = c.free ? Bench::MakeDeal() : nullptr;
    std::vector<Deal> paid, ads;
    for (int i = 0; i < c.paid; ++i) paid.push_back(Bench::MakeDeal());
    for (int i = 0; i < c.ads; ++i) ads.push_back(Bench::MakeDeal());
    b.profile.Sync(Bench::Meta(free, paid, b.Midnight(), 0, ads));
    std::vector<Deal> expected;
    // For {-1, 0, 1} this gives the free deal, paid[0] and paid[1]; the third paid deal is not
    // expected. Without a free deal there are still only two paid ones.
    for (int i : c.shown) expected.push_back(i < 0 ? free : paid[static_cast<std::size_t>(i)]);
    EXPECT_EQ(b.Shown(), expected) << c.name;
  }
}

TEST(ShopContent, CratesFollowTheRankAndARatingChangeAlwaysAsksForTheProfile) {
  Bench b;
  b.shop.Start();
  b.profile.Sync(Bench::Meta(Bench::MakeDeal(), {Bench::MakeDeal()}, b.Midnight(), 250));  // a rank without crates
  EXPECT_EQ(b.shop.Crates.Count(), 0);
  EXPECT_EQ(std::count(b.events.begin(), b.events.end(), E::CratesProductsUpdated), 0);
  // The meta has a paid deal, so this request does not come from an empty set of deals but from
  // the new rating.
  EXPECT_EQ(b.metaRequests, 1);

  struct Step {
    std::int32_t elo;
    bool refilled;
    int crates;
  };
  // The steps run on one bench, each from the rating before. 280 stays in ChieftainII and 199 in
  // ChieftainI, so nothing is refilled; 150 and 0 cross into another rank and refill the list with
  // its one crate.
  for (const Step& s : {Step{280, false, 0}, Step{150, true, 1}, Step{199, false, 1}, Step{0, true, 1}}) {
    b.Forget();
    const int requests = b.metaRequests;
    // The rating is set without a sync: the change of this one value must be enough to move the
    // crates.
    b.profile.EloRating.Set(s.elo);
    EXPECT_EQ(std::count(b.events.begin(), b.events.end(), E::CratesProductsUpdated), s.refilled ? 1 : 0) << s.elo;
    EXPECT_EQ(b.shop.Crates.Count(), s.crates) << s.elo;
    EXPECT_EQ(b.metaRequests, requests + 1) << s.elo;
  }
}

TEST(ShopContent, ACrateIsOfferedWhenItsRankRowCanYieldSomething) {
  struct Case {
    const char* name;
    std::function<void(CR::ContainerRewardRankSettings&)> row;
    bool offered;
  };
  auto predefined = [](std::function<void(MG::MetaReward&)> set) {
    // `set` is captured by value because the returned function outlives the parameter.
    return [set](CR::ContainerRewardRankSettings& r) {
      r.PreDefinedReward = std::make_shared<MG::MetaReward>();
      set(*r.PreDefinedReward);
    };
  };
  const std::vector<Case> cases = {
      {"ranges from 0 only", [](auto& r) { r.Hammer = Range(0, 9); }, false},
      {"experience from 1", [](auto& r) { r.Experience = Range(1, 1); }, true},
      {"shards from 1", [](auto& r) { r.TotalUnitShards = Range(1, 4); }, true},
      {"an empty predefined reward", predefined([](auto&) {}), false},
      {"a negative predefined gold", predefined([](auto& m) { m.Gold = -5; }), false},
      {"a predefined champion", predefined([](auto& m) { m.Champion = Unit::Warrior; }), true},
      {"a predefined fixed crate", predefined([](auto& m) { m.FixedCrate = {Crate::MegaTrove}; }), true},
      {"predefined tribal coins", predefined([](auto& m) { m.TribalCoins = 1; }), true},
  };
  for (const Case& c : cases) {
    Bench b;
    *b.settings.superAtWarrior = CR::ContainerRewardRankSettings();
    // The row has just been emptied in place. Its gold from 1 to 5 would otherwise get the crate
    // offered in each case, whatever the case sets.
    c.row(*b.settings.superAtWarrior);
    b.shop.Start();
    b.profile.Sync(Bench::Meta(nullptr, {}, b.Midnight()));
    // The mega trove on sale at this rank is not offered, so the count is 0 or 1 for the super
    // trove alone.
    EXPECT_EQ(b.shop.Crates.Count(), c.offered ? 1 : 0) << c.name;
  }

  Bench b;  // a crate on sale without contents for the rank is a settings fault
  // Only the contents row goes; the crate remains on sale at Warrior, so filling the list looks
  // for a row that is not there.
  b.settings.presets.ContainerRewardsSettings.Get()->CrateSettings.Find(Crate::SuperTrove)->get()->Ranks.Remove(Rank::Warrior);
  b.shop.Start();
  // A try block is used because the message is checked too, and it must name the crate.
  try {
    b.profile.Sync(Bench::Meta(nullptr, {}, b.Midnight()));
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "no settings for crate SuperTrove founded");
  }
}

TEST(ShopDeals, ASyncReplacesTheDealWhoseFlagChangedAndANewDayOrRankRefillsAll) {
  Bench b;
  b.shop.Start();
  // Three paid deals are given so that the one at index 2 exists in the meta without being shown.
  auto first = Bench::Meta(Bench::MakeDeal(), {Bench::MakeDeal(), Bench::MakeDeal(), Bench::MakeDeal()}, b.Midnight(), 0,
                           {Bench::MakeDeal()});
  b.profile.Sync(first);
  const auto shown = b.Shown();

  b.Forget();
  b.profile.Sync(Bench::WithBought(first, -1));  // nothing but the free deal's flag
  // The synced record holds the copied free deal, so the shown list must now contain that object
  // while the two paid entries keep theirs.
  auto second = b.profile.PlayerMeta.Get();
  ASSERT_EQ(b.events, std::vector<E>{E::SingleDailyDealUpdated});
  EXPECT_EQ(std::any_cast<Guid>(b.payloads[0]), shown[0]->Id);
  EXPECT_EQ(b.Shown(), (std::vector<Deal>{second->DailyDeals->FreeDeal, shown[1], shown[2]}));

  b.Forget();
  b.profile.Sync(Bench::WithBought(second, 2));  // a deal the shop does not show
  // Built on the meta synced just before, so only deal 0 differs between the two. Both syncs
  // together may give a single event, the one for deal 0.
  b.profile.Sync(Bench::WithBought(b.profile.PlayerMeta.Get(), 0));
  ASSERT_EQ(b.events, std::vector<E>{E::SingleDailyDealUpdated});
  EXPECT_EQ(std::any_cast<Guid>(b.payloads[0]), shown[1]->Id);
  EXPECT_TRUE(b.shop.DailyDeals[1]->IsBought);

  struct Refill {
    const char* name;
    DateTime end;
    Rank rank;
  };
  // The cases share the bench and their order matters: the second has the same end as the first,
  // so the rank is the only reason left for a refill.
  for (const Refill& r : {Refill{"new day", b.Midnight() + TimeSpan(86400 * kSecond), Rank::Warrior},
                          Refill{"new rank", b.Midnight() + TimeSpan(86400 * kSecond), Rank::ChieftainI}}) {
    b.Forget();
    auto next = Bench::Meta(Bench::MakeDeal(), {Bench::MakeDeal()}, r.end, 0, {}, r.rank);
    b.profile.Sync(next);
    EXPECT_EQ(b.events, std::vector<E>{E::DailyDealsUpdated}) << r.name;
    EXPECT_EQ(b.Shown(), (std::vector<Deal>{next->DailyDeals->FreeDeal, next->DailyDeals->Deals[0]})) << r.name;
  }
}

TEST(ShopDeals, AProfileWithoutDealsAsksTheServerOnceForEachSet) {
  Bench b;
  b.shop.Start();
  const DateTime tomorrow = b.Midnight() + TimeSpan(86400 * kSecond);
  struct Step {
    const char* name;
    std::vector<Deal> paid;
    DateTime end;
    int requests;
  };
  // The counts are totals over all steps. Each end of an empty set is asked for once: midnight
  // gives 1, its repeat adds nothing, tomorrow gives 2 and the zero end 3.
  for (const Step& s : {Step{"no deals", {}, b.Midnight(), 1}, Step{"the same empty set again", {}, b.Midnight(), 1},
                        Step{"deals", {Bench::MakeDeal()}, b.Midnight(), 1}, Step{"the next empty set", {}, tomorrow, 2},
                        Step{"no set at all", {}, DateTime(), 3}}) {
    // A free deal is present in each step, so it is the lack of paid deals that makes a set count
    // as empty.
    b.profile.Sync(Bench::Meta(Bench::MakeDeal(), s.paid, s.end));
    EXPECT_EQ(b.metaRequests, s.requests) << s.name;
  }
}

TEST(ShopRefresh, TheDealsEndIsFollowedTwoToFiveSecondsLaterOnTheServerClock) {
  Bench b;
  b.shop.Start();
  EXPECT_FALSE(b.shop.UpdateMetaTask());
  b.profile.Sync(Bench::Meta(Bench::MakeDeal(), {}, DateTime()));  // a zero end plans nothing
  EXPECT_FALSE(b.shop.UpdateMetaTask());

  // The deals end at the server's midnight, an hour away on the server clock (two on the device's).
  b.profile.Sync(Bench::Meta(Bench::MakeDeal(), {}, b.Midnight()));
  const auto task = b.shop.UpdateMetaTask();
  ASSERT_TRUE(task && task->Scheduled());
  // This flag is what lets the task survive CancelAll below; a refresh cancelled along with other
  // work would leave the shop on yesterday's deals.
  EXPECT_FALSE(task->AllowCancelWithOther);
  // No frame has run, so the time left is the whole delay: 3600 seconds to midnight plus 2 to 5.
  EXPECT_GE(task->TimeLeft(), 3602.0f);
  EXPECT_LE(task->TimeLeft(), 3605.0f);
  b.profile.Sync(Bench::Meta(Bench::MakeDeal(), {}, b.Midnight()));  // the same end keeps it
  EXPECT_EQ(b.shop.UpdateMetaTask(), task);
  EXPECT_TRUE(task->Scheduled());
  b.tasks.CancelAll();
  EXPECT_TRUE(task->Scheduled());

  // Each new end replaces the pending task; the delays are whole seconds from 2 to 5, each drawn.
  std::set<int> delays;
  // With four delays drawn evenly, the chance that 60 draws miss one of them is about 4 * 0.75^60,
  // roughly one in eight million.
  for (int k = 1; k <= 60; ++k) {
    const auto before = b.shop.UpdateMetaTask();
    b.profile.Sync(Bench::Meta(Bench::MakeDeal(), {}, b.Midnight() + TimeSpan(k * 100 * kSecond)));
    EXPECT_FALSE(before->Scheduled());
    // For k = 3 the end is 3600 + 300 seconds away, so a time left of 3904 means a drawn delay of
    // 4.
    const float beyond = b.shop.UpdateMetaTask()->TimeLeft() - static_cast<float>(3600 + k * 100);
    delays.insert(static_cast<int>(std::lround(beyond)));
    // A float near 9600 is exact to about a thousandth, so 0.01 allows for rounding but not for a
    // delay with a fraction.
    EXPECT_LT(std::abs(beyond - std::round(beyond)), 0.01f);
  }
  EXPECT_EQ(delays, (std::set<int>{2, 3, 4, 5}));
}

TEST(ShopRefresh, TheServersMidnightIsPlannedOnceAndThenTheRefreshRepeatsDaily) {
  Bench b;
  b.shop.Start();
  // Start plans this task by itself, before any profile has arrived.
  const auto midnight = b.shop.MidnightTask();
  ASSERT_TRUE(midnight && midnight->Scheduled());
  EXPECT_FALSE(midnight->AllowCancelWithOther);
  EXPECT_NEAR(midnight->TimeLeft(), 3600.0f, 0.01f);  // server clock: 23:00
  // The zero end plans no task for the deals, which leaves the midnight task as the only one in
  // the counts below.
  b.profile.Sync(Bench::Meta(Bench::MakeDeal(), {Bench::MakeDeal()}, DateTime()));
  MetaTests::TestThreads threads;
  Api::MetaServerApi api(std::make_shared<Api::HttpMetaTransport>("http://127.0.0.1:9/"), threads);
  b.shop.Connect(api, b.time);
  b.tasks.CancelAll();
  // Neither Connect nor CancelAll may replace or drop the midnight task; a second one would
  // refresh twice a day.
  EXPECT_EQ(b.shop.MidnightTask(), midnight);
  EXPECT_TRUE(midnight->Scheduled());
  EXPECT_EQ(b.tasks.GetSheduledTasksCount(), 1);

  // After midnight one refresh task stays scheduled: it runs 2 to 5 seconds later and then again
  // every day; a refresh that finds no server is logged only.
  RecordingLog log;
  // 3601 one-second frames pass the 3600 seconds to midnight. The count stays 1 because the task
  // that ran has been followed by the refresh.
  b.Seconds(3601);
  EXPECT_FALSE(midnight->Scheduled());  // ran
  EXPECT_EQ(b.tasks.GetSheduledTasksCount(), 1);
  // Six seconds cover the longest delay of 5, so the refresh has run once by now.
  b.Seconds(6);
  EXPECT_TRUE(threads.PumpUntil([&] { return !log.warnings.empty(); }));
  EXPECT_TRUE(log.warnings[0].starts_with("NotLogin\n")) << log.warnings[0];
  EXPECT_EQ(b.tasks.GetSheduledTasksCount(), 1);
  EXPECT_EQ(b.shop.MidnightTask(), midnight);
  // `api` and `threads` are locals declared after the bench and are destroyed before it, so the
  // shop has to let go of them here.
  b.shop.Disconnect();
  threads.Shutdown();
}

TEST(ShopEvents, APurchasedRewardAnnouncesItsKindsInOrder) {
  using Reward = MG::Rewards::AppliedMetaReward;
  auto raid = [](std::vector<Unit> units) {
    std::vector<std::shared_ptr<CommonsEntity::UnitInstance>> list;
    for (Unit u : units) {
      auto instance = std::make_shared<CommonsEntity::UnitInstance>();
      instance->TypeUnit = u;
      list.push_back(instance);
    }
    return list;
  };
  struct Case {
    const char* name;
    std::function<void(Reward&)> set;
    std::vector<E> events;
    Unit payload;  // of the raid or shard event
    int warnings;
  };
  // Several rules show in the table: gold is announced before gems whatever order they were set
  // in, and a unit event carries the first unit that has a type. If there is none, the event still
  // goes out with Unit::None and one warning is logged.
  const std::vector<Case> cases = {
      {"gold and gems", [](Reward& r) {
         r.Gems = 5;
         r.Gold = 1;
       }, {E::GoldBarsPurchased, E::GemsBarsPurchased}, Unit::None, 0},
      {"hammers", [](Reward& r) { r.Hammers = 2; }, {E::HammersPurchased}, Unit::None, 0},
      {"nothing positive", [](Reward& r) { r.Gold = -3; }, {}, Unit::None, 0},
      {"raid units after a typeless one", [&](Reward& r) { r.RaidUnits = raid({Unit::None, Unit::Archer}); },
       {E::RaidUnitsPurchased}, Unit::Archer, 0},
      {"typeless raid units", [&](Reward& r) { r.RaidUnits = raid({Unit::None}); }, {E::RaidUnitsPurchased}, Unit::None, 1},
      {"shards", [](Reward& r) { r.UnitShards = {Unit::None, Unit::Warrior}; }, {E::UnitShardsPurchased}, Unit::Warrior, 0},
      {"typeless shards", [](Reward& r) { r.UnitShards = {Unit::None}; }, {E::UnitShardsPurchased}, Unit::None, 1},
  };
  for (const Case& c : cases) {
    Bench b;
    RecordingLog log;
    auto reward = std::make_shared<Reward>();
    c.set(*reward);
    // The event is sent on a shop that was neither started nor synced, so nothing but the reward
    // can add to the lists.
    b.shop.SendPurchaseEvent(reward);
    EXPECT_EQ(b.events, c.events) << c.name;
    // any_cast throws when the type differs, so the payload is read only for the two kinds that
    // carry a unit.
    if (c.events.size() == 1 && (c.events[0] == E::RaidUnitsPurchased || c.events[0] == E::UnitShardsPurchased)) {
      EXPECT_EQ(std::any_cast<Unit>(b.payloads[0]), c.payload) << c.name;
    }
    EXPECT_EQ(log.warnings.size(), static_cast<std::size_t>(c.warnings)) << c.name;
  }
}

TEST(ShopBadge, OnlyAfterTheShopIntroForNewDealsOutsideTheShopOrAnUnclaimedFreeDeal) {
  struct Case {
    const char* name;
    bool intro;
    MenuScreen screen;
    bool freeBought;
    int badge;
  };
  for (const Case& c : {Case{"no intro", false, MenuScreen::Lobby, false, 0}, Case{"no intro, in the shop", false, MenuScreen::Shop, false, 0},
                        Case{"new deals outside the shop", true, MenuScreen::Lobby, true, 1},
                        Case{"in the shop, free deal claimed", true, MenuScreen::Shop, true, 0},
                        Case{"in the shop, free deal waiting", true, MenuScreen::Shop, false, 1}}) {
    Bench b;
    if (c.intro) b.profile.CompletedTutorial.Add(Tutorial::ShopIntro);
    // The screen is set before the sync, so deals that arrive while the shop is open count as
    // seen.
    b.menu.CurrentMenuScreen.Set(c.screen);
    b.shop.Start();
    b.profile.Sync(Bench::Meta(Bench::MakeDeal(c.freeBought), {Bench::MakeDeal()}, b.Midnight()));
    EXPECT_EQ(b.shop.ShopBadgeEnabled.Get(), c.badge) << c.name;
  }

  Bench b;
  b.shop.Start();
  auto meta = Bench::Meta(Bench::MakeDeal(), {Bench::MakeDeal()}, b.Midnight());
  b.profile.Sync(meta);
  // Deals that arrive before the intro do not count as new later on. The 1 that follows comes from
  // the waiting free deal, which is why claiming it brings the badge back to 0.
  EXPECT_EQ(b.shop.ShopBadgeEnabled.Get(), 0);
  b.profile.CompletedTutorial.Add(Tutorial::ShopIntro);  // the intro done: recomputed at once
  EXPECT_EQ(b.shop.ShopBadgeEnabled.Get(), 1);
  b.profile.Sync(Bench::WithBought(meta, -1));  // the same day, the free deal claimed
  EXPECT_EQ(b.shop.ShopBadgeEnabled.Get(), 0);
  // The free deal is already claimed and there are no paid ones, so only the new day can switch
  // the badge on.
  b.profile.Sync(Bench::Meta(Bench::MakeDeal(true), {}, b.Midnight() + TimeSpan(86400 * kSecond)));
  EXPECT_EQ(b.shop.ShopBadgeEnabled.Get(), 1);  // a new day's deals
  b.menu.SwitchTab(MenuScreen::Shop);  // seen, and nothing to claim
  EXPECT_EQ(b.shop.ShopBadgeEnabled.Get(), 0);
}

TEST(ShopPurchase, WhatThePlayerCannotBuyIsRefusedWithItsToastAndNoRequest) {
  Bench b;
  View::Testing::RecordingViews views;
  b.shop.views = &views;
  b.shop.Start();
  auto meta = Bench::Meta(Bench::MakeDeal(true), {Bench::MakeDeal()}, b.Midnight());
  // One short of each price: a deal costs 10 gold and a crate 30 gems.
  meta->Gold = 9;
  meta->Gems = 29;
  b.profile.Sync(meta);
  auto pack = b.shop.Currencies[0];
  // The list shares its items with the settings, so this raises the price of Zeta alone. Alpha
  // stays at 10 gems, within the 29 held, and serves as the affordable pack.
  pack->Price->Gems = 30;
  struct Case {
    const char* name;
    std::function<void()> buy;
    std::int32_t toast;
  };
  RecordingLog log;
  // The last purchase passes the price check and fails only because the bench has no server API.
  for (const Case& c : {Case{"a claimed deal", [&] { b.shop.PurchaseDailyDeal(meta->DailyDeals->FreeDeal); }, LangIds::TXT_ALREADY_CLAIMED},
                        Case{"a deal one gold short", [&] { b.shop.PurchaseDailyDeal(meta->DailyDeals->Deals[0]); },
                             LangIds::TXT_NOT_ENOUGH_RESOURCES},
                        Case{"a pack one gem short", [&] { b.shop.PurchaseCurrency(pack); }, LangIds::TXT_NOT_ENOUGH_RESOURCES},
                        Case{"a crate one gem short", [&] { b.shop.PurchaseCrate(b.shop.Crates[0]); }, LangIds::TXT_NOT_ENOUGH_RESOURCES},
                        Case{"affordable but offline", [&] { b.shop.PurchaseCurrency(b.shop.Currencies[1]); }, LangIds::TXT_FAILED}}) {
    b.toasts.clear();
    c.buy();
    EXPECT_EQ(b.toasts, std::vector<std::int32_t>{c.toast}) << c.name;
  }
  // The views were never called, so no purchase got as far as the overlay shown around a server
  // call.
  EXPECT_TRUE(views.Calls.empty());
  // The log spans the loop, so this is one warning for all five purchases together.
  EXPECT_EQ(log.warnings.size(), 1u);

  struct Gems {
    std::int32_t needed;
    bool withAction;
    bool ran;
    bool toast;
  };
  // The player holds 29 gems. Needing 30 gives the toast and skips the action; needing exactly 29
  // is enough and runs it; with no action given, enough gems do nothing.
  for (const Gems& g : {Gems{30, true, false, true}, Gems{29, true, true, false}, Gems{29, false, false, false}}) {
    b.toasts.clear();
    bool ran = false;
    b.shop.OpenShopIfNotEnoughGems(g.needed, g.withAction ? std::function<void()>([&] { ran = true; }) : nullptr);
    EXPECT_EQ(ran, g.ran) << g.needed;
    EXPECT_EQ(b.toasts, g.toast ? std::vector<std::int32_t>{LangIds::TXT_NOT_ENOUGH_GEMS} : std::vector<std::int32_t>{})
        << g.needed;
  }
}

TEST(ShopTribesList, FilledAtStartAndUpdatedAfterATribeIsBoughtOrSelected) {
  Bench b;
  b.shop.Start();
  EXPECT_EQ(b.tribes.fills, 1);
  b.shop.ShopEvent.Fire(E::TribePurchased, std::any());
  b.profile.ProfileEvents.Fire(ProfileEventType::TribeSelected, std::any());
  b.shop.ShopEvent.Fire(E::ChestPurchased, std::any(42));  // any payload is taken
  // One update from the purchase and one from the selection; the chest event adds none.
  EXPECT_EQ(b.tribes.updates, 2);
}

}  // namespace
}  // namespace Torvane::Core::Adapters
