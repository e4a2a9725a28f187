// The first-time offer's window on the server clock and its stored state, and the tribe shop's
// list, its flags and a tribe bought from the real meta server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdapterStore.h"
#include "MetaAdapterTestSupport.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/OffersAdapter.h"
#include "meta_adapters/TribeShop.h"
#include "meta_client/SynchronizedTime.h"
#include "model/meta_types/GameQuests.h"
#include "ui_toolkit/ISounds.h"

namespace Torvane::Core::Adapters {
namespace {

using Common::DateTime;
using Common::TimeSpan;
using Tribe = CommonsEntity::CoreGame::TribesEnum;
namespace Shop = CommonsEntity::GameSettings::Shop;

// The clock callback captures this and reads deviceTicks, so deviceTicks is declared before time,
// and a copied or moved OfferWorld would still read the ticks of the object it came from. No test
// moves deviceTicks, which is why synchronized times can be compared with plain equality.
struct OfferWorld {
  std::int64_t deviceTicks = DateTime(2026, 1, 1).Ticks();
  Api::SynchronizedTime time{nullptr, [this] { return deviceTicks; }};
  PresetsHolder presets;
  OffersAdapter offers;

  // The server clock an hour ahead of the device's; a first offer of one hour unless `none`.
  explicit OfferWorld(bool none = false) {
    time.KeepTime();
    // The hour between the clocks is as long as the first offer, so mixing them up shows. With
    // device time D the server reads D + 3600 s; an offer started ten seconds ago has start D +
    // 3590 s, which lies in the future for code that reads the device clock.
    time.SynchronizeWithTime(deviceTicks + 3600 * TimeSpan::TicksPerSecond);
    auto shop = std::make_shared<Shop::ShopSettings>();
    if (!none) {
      auto first = std::make_shared<Shop::OfferShopSettings>();
      first->Id = "first";
      first->TimeLimit = TimeSpan(3600 * TimeSpan::TicksPerSecond);
      auto second = std::make_shared<Shop::OfferShopSettings>();
      // The second offer lasts 100 hours, so taking it by mistake would fail the table below: 7200
      // seconds after the start it would still have 352800 seconds left instead of being over.
      second->TimeLimit = TimeSpan(100 * 3600 * TimeSpan::TicksPerSecond);
      shop->Offers->Items = {first, second};
    }
    presets.ShopSettings.Set(shop);
    offers.presets = &presets;
    offers.synchronizedTime = &time;
  }
  DateTime SecondsAgo(std::int64_t s) const { return time.GetSynchronizedTime() - TimeSpan(s * TimeSpan::TicksPerSecond); }
};

// The limit is exclusive: ten seconds in leaves 3600 - 10 = 3590 seconds, while exactly 3600
// seconds in is already over. An inactive offer reports 0 remaining, whatever made it inactive.
TEST(FirstOffer, IsActiveWithinItsTimeLimitOnTheServerClockUntilPurchased) {
  struct Case {
    const char* what;
    bool noOffers;
    std::int64_t startedSecondsAgo;  // -1: never started
    bool purchased;
    bool active;
    double remaining;
  };
  for (const Case& c : std::vector<Case>{
           {"ten seconds in", false, 10, false, true, 3590},
           {"time limit passed", false, 7200, false, false, 0},
           {"just at the limit", false, 3600, false, false, 0},
           {"purchased", false, 10, true, false, 0},
           {"never started", false, -1, false, false, 0},
           {"no offers", true, 10, false, false, 0},
       }) {
    SCOPED_TRACE(c.what);
    OfferWorld w(c.noOffers);
    // A negative value leaves FirstOfferStartDate as constructed, which is how the adapter
    // represents an offer that was not started.
    if (c.startedSecondsAgo >= 0) w.offers.FirstOfferStartDate = w.SecondsAgo(c.startedSecondsAgo);
    w.offers.IsFirstOfferPurchased = c.purchased;
    // Starting from true makes SetFirstOfferState clear the flag itself in the inactive rows; from
    // false those rows would pass even if it did nothing.
    w.offers.IsFirstOfferActive.Set(true);
    // The -1 lies outside the 0.5 tolerance of every expected value, so ValidateFirstOffer has to
    // write the remaining time even when it returns false.
    double remaining = -1;
    EXPECT_EQ(w.offers.ValidateFirstOffer(remaining), c.active);
    EXPECT_NEAR(remaining, c.remaining, 0.5);
    w.offers.SetFirstOfferState();
    EXPECT_EQ(w.offers.IsFirstOfferActive.Get(), c.active);
    // The offer's data depends on the shop alone: an expired, purchased or unstarted offer still
    // returns it.
    EXPECT_EQ(w.offers.GetFirstOfferData() != nullptr, !c.noOffers);
  }
}

TEST(FirstOffer, StartsAtTheServerTimeAndItsStateSurvivesARestart) {
  Persistence::Testing::ManualExecutor executor;
  TaskApi tasks;
  const auto folder = MetaTests::TempFolder("first-offer");
  DateTime started;
  {
    // The service holds a raw pointer to w.offers, so w is declared first and outlives it. The
    // block closes this store before the second one opens the same folder.
    OfferWorld w;
    w.offers.SetStartFirstOfferDateToNow();
    started = w.offers.FirstOfferStartDate;
    EXPECT_EQ(started, w.time.GetSynchronizedTime());
    EXPECT_TRUE(w.offers.Dirty);
    EXPECT_TRUE(w.offers.IsFirstOfferActive.Get());
    w.offers.IsFirstOfferPurchased = true;
    auto service = Testing::OpenStore({&w.offers}, executor, tasks, folder);
    service->Save(false);
    // The executor is run by hand, so the work that Save queued on it has to be run here, before
    // the folder is read again.
    executor.RunAll();
  }
  OfferWorld again;
  // No load call follows: opening the store is what fills again.offers, so the adapter must be
  // passed in before its values are checked.
  auto service = Testing::OpenStore({&again.offers}, executor, tasks, folder);
  EXPECT_EQ(again.offers.FirstOfferStartDate, started);
  EXPECT_TRUE(again.offers.IsFirstOfferPurchased);
  std::filesystem::remove_all(folder);
}

TEST(FirstOffer, StartsOnceForAPlayerWhoNeverHadItAndEndsWhenBought) {
  struct Case {
    const char* what;
    bool noOffers, noClock, started, purchased;
    bool starts;
  };
  for (const Case& c : std::vector<Case>{
           {"a new player", false, false, false, false, true},
           {"already started", false, false, true, false, false},
           {"already bought", false, false, false, true, false},
           {"no offer in the shop", true, false, false, false, false},
           {"no server clock", false, true, false, false, false},
       }) {
    SCOPED_TRACE(c.what);
    OfferWorld w(c.noOffers);
    // The time is taken while the clock is still set, because the row without a clock sets the
    // adapter's pointer to null further down.
    const DateTime earlier = w.SecondsAgo(60);
    if (c.started) w.offers.FirstOfferStartDate = earlier;
    w.offers.IsFirstOfferPurchased = c.purchased;
    if (c.noClock) w.offers.synchronizedTime = nullptr;
    EXPECT_EQ(w.offers.StartFirstOfferOnce(), c.starts);
    // In the row already started, the offer is 60 seconds into its hour, yet the flag stays false:
    // a refused start does not refresh IsFirstOfferActive. That is the work of SetFirstOfferState.
    EXPECT_EQ(w.offers.IsFirstOfferActive.Get(), c.starts);
    if (c.starts) EXPECT_EQ(w.offers.FirstOfferStartDate, w.time.GetSynchronizedTime());
    if (c.started) EXPECT_EQ(w.offers.FirstOfferStartDate, earlier);
    // A second call never restarts it.
    EXPECT_FALSE(w.offers.StartFirstOfferOnce());
  }
  OfferWorld w;
  ASSERT_TRUE(w.offers.StartFirstOfferOnce());
  // Starting the offer marks the adapter dirty, so the mark is cleared to show that the purchase
  // sets it by itself.
  w.offers.Dirty = false;
  w.offers.SetFirstOfferPurchased();
  EXPECT_TRUE(w.offers.IsFirstOfferPurchased);
  EXPECT_TRUE(w.offers.Dirty);
  EXPECT_FALSE(w.offers.IsFirstOfferActive.Get());
}

struct RecordingSounds final : Audio::ISounds {
  std::vector<Audio::SoundType> played;
  void PlaySound(Audio::SoundType sound) override { played.push_back(sound); }
};

class TribeShopTest : public MetaTests::KeyedServerTest {
 protected:
  Testing::RecordingLog log;
};

TEST(TribeShopList, ListsEveryTribeWithItsPriceAndFlagsThatFollowTheProfile) {
  Testing::RecordingLog log;
  // The shop keeps a raw pointer to the profile and reacts to its events, so the profile is
  // declared first and destroyed last.
  Profile profile;
  profile.presetsHolder = &Testing::ShippedPresets();
  profile.OpenedTribes.Add(Tribe::Europeans);
  profile.SelectedTribe.Set(Tribe::Europeans);
  TribeShop shop;
  shop.profile = &profile;
  shop.presets = &Testing::ShippedPresets();
  int updates = 0;
  // The callback is set before Fill because Fill itself announces the new list, which is the first
  // of the counted updates.
  shop.tribesItemsUpdated = [&] { ++updates; };
  shop.Fill();
  EXPECT_EQ(updates, 1);
  std::vector<std::string> listed;
  for (const auto& item : shop.Tribes) {
    const auto& start = CommonsEntity::CoreGame::Tribes::TribesStartProperties::GetStartProperties(item->Tribe);
    EXPECT_GE(item->Price->Gems, 1);
    EXPECT_EQ(item->BonusTechnology, start.Technology);
    listed.push_back(std::to_string(static_cast<int>(item->Tribe)) + (item->IsPurchased ? " owned" : "") +
                     (item->IsSelected ? " selected" : ""));
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"1", "2 owned selected", "3", "4"}));

  profile.SelectedTribe.Set(Tribe::Persians);
  // The event carries an empty payload, so the flags must come from the profile's SelectedTribe.
  // Setting the tribe and firing the event together add exactly one update.
  profile.ProfileEvents.Fire(ProfileEventType::TribeSelected, std::any());
  EXPECT_EQ(updates, 2);
  EXPECT_TRUE(shop.Tribes[0]->IsSelected);
  EXPECT_FALSE(shop.Tribes[1]->IsSelected);
}

TEST_F(TribeShopTest, ABoughtTribeSyncsTheProfileThenAnnouncesItsUnlockAndPlaysTheSound) {
  Testing::ServerAccount account(*server);
  account.Give<Api::Wire::AddGemsRequest, Api::Wire::AddGemsResponse>("AddGems", 100000);
  // The gems were added on the server, and this sync brings them into the profile before the price
  // is compared with its balance.
  account.SyncFromServer();
  MetaGameAdapter metaGame;
  RecordingSounds sounds;
  TribeShop shop;
  shop.profile = &account.profile;
  shop.presets = &Testing::ShippedPresets();
  shop.metaServerApi = &account.client.api;
  shop.metaGame = &metaGame;
  shop.sounds = &sounds;
  shop.views = &account.views;
  std::vector<std::string> order;
  account.profile.ProfileEvents.AddListener([&](const ProfileEventType& type, const std::any&) {
    if (type == ProfileEventType::SyncCompleted) order.push_back("synced");
  });
  shop.tribePurchased = [&] {
    // The text records whether the profile already owned the tribe when the callback ran, so a
    // callback that came before the sync would change the expected order.
    order.push_back(account.profile.OpenedTribes.Contains(Tribe::Japanese) ? "purchased, owned" : "purchased");
    shop.UpdateTribeFlags();
  };
  metaGame.MetaGameEvents.AddListener([&](const MetaGameEventType& type, const std::any& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so other meta game events pass through this listener without harm.
    const auto* entity = std::any_cast<CommonsEntity::GameQuests::UnlockTaskEntityType>(&payload);
    if (type == MetaGameEventType::Unlock && entity && *entity == CommonsEntity::GameQuests::UnlockTaskEntityType::Tribe)
      order.push_back(sounds.played.empty() ? "unlock" : "unlock after sound");
  });
  shop.Fill();
  const std::int32_t gems = account.profile.PlayerMeta.Get()->Gems;
  shop.PurchaseTribe(Tribe::Japanese);
  account.WaitForCall();
  // A plain "unlock" means that no sound had been played when the event fired, so this list also
  // proves that the sound comes last.
  EXPECT_EQ(order, (std::vector<std::string>{"synced", "purchased, owned", "unlock"}));
  EXPECT_EQ(sounds.played, (std::vector<Audio::SoundType>{Audio::SoundType::Purchase02}));
  EXPECT_EQ(account.profile.PlayerMeta.Get()->Gems, gems - shop.Tribes[2]->Price->Gems) << "the server's price is the shop's";
  EXPECT_TRUE(shop.Tribes[2]->IsPurchased);
}

}  // namespace
}  // namespace Torvane::Core::Adapters
