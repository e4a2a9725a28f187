// The analytics adapter's funnel events as the analytics service queues them, its once-only
// events across runs, and the local notifications manager's reminders, chest and research
// notices scheduled through the local notifications service with a recording shower.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MatchFakes.h"
#include "MetaServerHarness.h"
#include "match_client/CorePlay.h"
#include "meta_adapters/AnalyticsAdapter.h"
#include "meta_adapters/LocalPushManager.h"
#include "meta_adapters/Profile.h"
#include "meta_client/SynchronizedTime.h"
#include "model/meta_types/Price.h"
#include "platform/Preferences.h"
#include "platform_services/KestrelApi.h"
#include "platform_services/LocalPushApi.h"
#include "ui_toolkit/testing/RecordingViews.h"

namespace Torvane::Core::Adapters {
namespace {

namespace fs = std::filesystem;
using Analytics::AnalyticsAdapter;
using Common::DateTime;
using Common::TimeSpan;
using CommonsEntity::MetaGame::Tutorial::TutorialType;

// The adapter holds plain pointers to the members declared above it, so they have to outlive it.
// The service, profile and first-time flags stay when the adapter is replaced, which lets one test
// play several runs of the game.
class AnalyticsFunnel : public ::testing::Test {
 protected:
  fs::path dir = MetaTests::TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  Api::KestrelApi kestrel{dir, [](const std::string&) {}};
  View::Testing::RecordingViews views;
  Profile profile;
  Meta::Files::FtueFile ftue;
  std::unique_ptr<AnalyticsAdapter> adapter;

  // Each call builds a fresh adapter with an empty list of one-time names; the old one ends only
  // once the new one is made. With initialised false the service is left without its Initialize
  // call, and the adapter still has to start.
  void StartAdapter(bool initialised = true) {
    if (initialised) kestrel.Initialize();
    adapter = std::make_unique<AnalyticsAdapter>();
    adapter->profile = &profile;
    adapter->kestrelApi = &kestrel;
    adapter->views = &views;
    adapter->ftue = &ftue;
    adapter->Start();
  }
  // The names queued since the last call.
  std::vector<std::string> Sent() {
    // All queued names are copied, then the first seen_ are dropped. With three events queued and
    // seen_ at 1, one name is erased, two are returned and seen_ becomes 3. This relies on the
    // queue only growing between calls; a shorter queue would make the erase run past the end.
    // Without a queue the method returns early and seen_ stays as it was.
    std::vector<std::string> names;
    if (kestrel.Queue() == nullptr) return names;
    for (const auto& e : kestrel.Queue()->Events()) names.push_back(e.Name);
    names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(seen_));
    seen_ += names.size();
    return names;
  }
  void TearDown() override {
    // The adapter ends here, while everything it points to still stands.
    adapter.reset();
    fs::remove_all(dir);
  }

 private:
  std::size_t seen_ = 0;
};

using Names = std::vector<std::string>;

TEST_F(AnalyticsFunnel, TheSplashGoesAtStartOnlyBeforeTheIntroAndOnceTheServiceIsUp) {
  StartAdapter(false);
  EXPECT_EQ(Sent(), Names{});
  adapter.reset();
  StartAdapter();
  EXPECT_EQ(Sent(), Names{"funnel00_splash"});
  // The flag alone separates this start from the previous one, which did send the splash.
  ftue.IntroShown = true;
  StartAdapter();
  EXPECT_EQ(Sent(), Names{});
}

TEST_F(AnalyticsFunnel, ViewsAndTheFirstMatchGiveTheirEvents) {
  // With the intro marked as shown the start sends no splash, so the first Sent below holds
  // nothing but the first row's events.
  ftue.IntroShown = true;
  StartAdapter();
  using View::ViewsEventType;
  using View::ViewType;
  struct Case {
    ViewsEventType type;
    ViewType view;
    Names sent;
  };
  // The rows run in order against one adapter, and each is compared with only what it added
  // itself. Opening the intro must give both names in this order, and closing the offer popup must
  // give none.
  const std::vector<Case> cases{
      {ViewsEventType::OpenView, ViewType::Menu_IntroScreen, {"funnel01_loading_Intro", "funnel02_intro_shown"}},
      {ViewsEventType::CloseView, ViewType::Menu_IntroScreen, {"funnel03_intro_start"}},
      {ViewsEventType::OpenView, ViewType::Popup_FirstOfferPopup, {"first_time_offer_shown"}},
      {ViewsEventType::CloseView, ViewType::Popup_FirstOfferPopup, {}},
  };
  for (const auto& c : cases) {
    views.Events.Fire(c.type, c.view);
    EXPECT_EQ(Sent(), c.sent) << View::ViewTypeName(c.view) << " " << static_cast<int>(c.type);
  }
  MatchClientTests::Services services;
  MatchClient::CorePlay play{services.Wiring()};
  adapter->SetMatch(&play);
  play.Playing.Set(true);
  EXPECT_EQ(Sent(), (Names{"funnel04_map_loaded", "tutorial_begin"}));
  // Playing drops to false first, so that the next Set(true) is a real change. The flag set in
  // between is what the silent second start of play is checked against.
  play.Playing.Set(false);
  ftue.FirstFightComplete = true;
  play.Playing.Set(true);
  EXPECT_EQ(Sent(), Names{});
  // The match is a local of this test while the adapter lives until TearDown, so it must be let go
  // before the match is destroyed.
  adapter->SetMatch(nullptr);
}

TEST_F(AnalyticsFunnel, GemsSpentAreCountedFromEitherPayload) {
  ftue.IntroShown = true;
  StartAdapter();
  MatchClientTests::Services services;
  MatchClient::CorePlay play{services.Wiring()};
  adapter->SetMatch(&play);
  using MatchClient::CustomEvent;
  // std::any gives its content back only for the exact type stored, so the rows spell out
  // std::int32_t. The price comes once as a plain value and once as a shared pointer to a copy of
  // fiveGems.
  CommonsEntity::MetaGame::Price noGems, fiveGems;
  fiveGems.Gems = 5;
  struct Case {
    const char* what;
    CustomEvent type;
    std::any payload;
    Names counts;
  };
  const std::vector<Case> cases{
      {"no gems", CustomEvent::GemsSpend, std::int32_t{0}, {}},
      {"three gems", CustomEvent::GemsSpend, std::int32_t{3}, {"3"}},
      {"a price without gems", CustomEvent::CurrenciesSpend, noGems, {}},
      {"a price of five gems", CustomEvent::CurrenciesSpend, std::make_shared<CommonsEntity::MetaGame::Price>(fiveGems), {"5"}},
  };
  for (const auto& c : cases) {
    // Sent returns names only, and the parameters are needed here, so the row's own events are
    // taken by index from the queue length before firing. The last row starts one past the event
    // left by the three gems.
    const std::size_t before = kestrel.Queue()->Queued();
    play.CustomEvents.Fire(c.type, c.payload);
    Names counts;
    for (std::size_t i = before; i < kestrel.Queue()->Queued(); ++i) {
      const auto& e = kestrel.Queue()->Events()[i];
      EXPECT_EQ(e.Name, "gems_spend") << c.what;
      // This one is an ASSERT because the lines after it index the first parameter.
      ASSERT_EQ(e.Parameters.size(), 1u) << c.what;
      EXPECT_EQ(e.Parameters[0].first, "count") << c.what;
      counts.push_back(e.Parameters[0].second);
    }
    // A spend of zero gems must leave no event at all, rather than one with a count of "0".
    EXPECT_EQ(counts, c.counts) << c.what;
  }
  adapter->SetMatch(nullptr);
}

TEST_F(AnalyticsFunnel, ATutorialCompletedIsAnnouncedOncePerInstallation) {
  ftue.IntroShown = true;
  StartAdapter();
  // The names are expected in the order the tutorials were added, so number 20 comes before number
  // 10.
  profile.CompletedTutorial.Add(TutorialType::Chest1stOpen);
  profile.CompletedTutorial.Add(TutorialType::BaseUnlock);
  EXPECT_EQ(Sent(), (Names{"funnel20_Chest1stOpen", "funnel10_BaseUnlock"}));
  // A later run with the stored names: adding the tutorial again sends nothing.
  const auto stored = adapter->OneTimeEvents;
  EXPECT_EQ(std::vector<std::string>(stored.begin(), stored.end()), (Names{"funnel20_Chest1stOpen", "funnel10_BaseUnlock"}));
  EXPECT_TRUE(adapter->Dirty);
  // The profile is shared by both runs and still holds the two tutorials. The stored names reach
  // the new adapter only after its start, so whatever the start and the Clear send is drained by
  // the bare Sent call. Only the Add that follows is judged.
  StartAdapter();
  adapter->OneTimeEvents = stored;
  profile.CompletedTutorial.Clear();
  Sent();
  profile.CompletedTutorial.Add(TutorialType::Chest1stOpen);
  EXPECT_EQ(Sent(), Names{});
}

TEST_F(AnalyticsFunnel, TheWholeTutorialListSendsTheCompletion) {
  ftue.IntroShown = true;
  StartAdapter();
  // With five kinds, say, the loop adds entries 1, 2 and 3, and the last Add below brings entry 4.
  // The list then holds four, one less than the number of kinds, which is when the completion is
  // due.
  const auto& all = Common::IO::Serialize::EnumTypeOf<TutorialType>().Entries;
  // Every kind but None and one more: the list is one short of the count of kinds.
  for (std::size_t i = 1; i + 1 < all.size(); ++i) profile.CompletedTutorial.Add(all.Data[i].Value);
  Sent();
  // Every call drains the queue, so a result covers only what came since the previous call. The
  // tutorials also send funnel events of their own, so the completions are counted instead of
  // comparing the whole list.
  const auto completions = [this] {
    const auto sent = Sent();
    return std::count(sent.begin(), sent.end(), "tutorial_complete");
  };
  profile.CompletedTutorial.Add(all.Data[all.size() - 1].Value);
  EXPECT_EQ(completions(), 1) << "after the last tutorial";
  // Every later change of the list counts again, before and after it: not deduplicated.
  profile.CompletedTutorial.Add(TutorialType::None);
  // Both completions come from this single Add, as the earlier one was already drained.
  EXPECT_EQ(completions(), 2);
}

// ---- Local notifications ----

class RecordingShower final : public Api::INotificationShower {
 public:
  int shown = 0;
  std::vector<std::int32_t> closed;
  // Counts the call and then answers true, so the service sees every showing succeed.
  bool Show(std::int32_t, const Meta::Files::LocalPushData&) override { return ++shown, true; }
  void Close(std::int32_t id) override { closed.push_back(id); }
};

// The service and the manager both read the time from now through their callbacks, so a test moves
// both clocks by assigning that one member. The service is built from dir and shower, which
// therefore have to be declared before it.
class LocalPushManagerSchedule : public ::testing::Test {
 protected:
  fs::path dir = MetaTests::TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  // 21:00 on the device: the day-0 reminder's time is over.
  DateTime now{2026, 3, 14, 21, 0, 0, 0, Common::DateTimeKind::Local};
  RecordingShower shower;
  Api::LocalPushApi service{dir / "schedule.txt", shower, [this] { return now; }};
  Platform::Preferences preferences{dir / "prefs.txt"};
  Profile profile;
  std::unique_ptr<LocalPushManager> manager;

  void StartManager(Api::SynchronizedTime* clock = nullptr) {
    auto next = std::make_unique<LocalPushManager>();
    // Stands in for loading the stored state: the cast copies only the LocalPushFile part, while
    // pointers and callbacks are set anew. It must run before the old manager is replaced, and
    // before Start, which works on that state.
    if (manager) static_cast<Meta::Files::LocalPushFile&>(*next) = *manager;
    manager = std::move(next);
    manager->profile = &profile;
    manager->localPushApi = &service;
    manager->preferences = &preferences;
    manager->synchronizedTime = clock;
    manager->localNow = [this] { return now; };
    manager->warningLog = [this](const std::string& line) { warnings.push_back(line); };
    manager->Start();
  }
  std::vector<std::string> Tags(const std::string& channel) {
    std::vector<std::string> tags;
    for (const auto& p : manager->Channel(channel)) tags.push_back(p->Tag.value_or(""));
    return tags;
  }
  void TearDown() override {
    // The manager's warning callback writes to warnings, which is declared later and so is
    // destroyed earlier. Ending the manager here keeps that callback from outliving its target.
    manager.reset();
    fs::remove_all(dir);
  }
  std::vector<std::string> warnings;
};

TEST_F(LocalPushManagerSchedule, TheFirstStartSchedulesTheRemindersAtEightInTheEveningAndALaterStartNone) {
  StartManager();
  EXPECT_EQ(Tags(Api::LocalPushApi::ChannelDaysLostId),
            (std::vector<std::string>{"TAG_DAY1", "TAG_DAY3", "TAG_DAY7", "TAG_DAY10", "TAG_DAY14", "TAG_DAY30"}));
  const std::vector<int> days{1, 3, 7, 10, 14, 30};
  const auto& listed = manager->Channel(Api::LocalPushApi::ChannelDaysLostId);
  // Every reminder counts from 20:00 on the first day although the start came at 21:00. Day 1 is
  // 15 March at 20:00, only 23 hours ahead, and day 30 is 13 April at 20:00.
  for (std::size_t i = 0; i < days.size(); ++i) {
    const DateTime expected = DateTime(2026, 3, 14, 20, 0, 0, 0, Common::DateTimeKind::Local) + TimeSpan::FromDays(days[i]);
    EXPECT_EQ(listed[i]->FireTime, expected) << days[i];
    EXPECT_EQ(listed[i]->IconSmall.value_or(""), "icon_small");
    EXPECT_EQ(listed[i]->IconLarge.value_or(""), "icon_push_large");
  }
  EXPECT_EQ(service.ScheduledNotifications().size(), 6u);
  // It is now 16 March, 21:00. Day 1's time has passed and day 3's, 17 March at 20:00, is still
  // ahead, so six becomes five.
  now = now + TimeSpan::FromDays(2);
  StartManager();
  EXPECT_EQ(service.ScheduledNotifications().size(), 5u) << "day 1's shown, none added";
  // All four channels have an entry, though only the days-lost channel was given notices.
  EXPECT_EQ(manager->PushCollection.size(), 4u);
  for (const char* channel : {"channel_scrolls", "channel_technology", "channel_dayes_lost", "channel_open_chest"})
    EXPECT_TRUE(manager->PushCollection.ContainsKey(channel)) << channel;
}

TEST_F(LocalPushManagerSchedule, AServiceGivenAfterTheStartRunsTheStartsStepsOnce) {
  LocalPushManager late;
  late.localNow = [this] { return now; };
  // Without a service the start must leave the collection empty and not fail. The first Connect
  // then catches up; if the second repeated the steps, the service would hold more than six.
  late.Start();
  EXPECT_TRUE(late.PushCollection.empty());
  late.Connect(service, preferences);
  late.Connect(service, preferences);
  EXPECT_EQ(late.PushCollection.size(), 4u);
  EXPECT_EQ(service.ScheduledNotifications().size(), 6u);
}

TEST_F(LocalPushManagerSchedule, TheRegistryMayEndTheProfileFirst) {
  auto first = std::make_unique<Profile>();
  LocalPushManager ending;
  ending.profile = first.get();
  ending.Connect(service, preferences);
  ending.Start();
  // Declared first, the profile would normally outlive the manager; the reset reverses that. There
  // is nothing to expect: the manager's destructor just must not touch the profile.
  first.reset();
}

TEST_F(LocalPushManagerSchedule, AnUnreadableFirstStartDateSchedulesNoReminder) {
  for (const char* text : {" ", "yesterday"}) {
    // Without this reset StartManager would carry the previous round's collection into the new
    // manager.
    manager.reset();
    preferences.SetString(LocalPushManager::TAG_DATE_INSTALL_APP, text);
    StartManager();
    // Drops what the start itself logged, so the one expected line belongs to the direct call
    // below.
    warnings.clear();
    manager->GenerateInstallOutOfDayPush(1, "TXT_LPUSH_DAY1_TITLE", "TXT_LPUSH_DAY1_BODY");
    EXPECT_EQ(warnings, std::vector<std::string>{"!!! installTime = null"}) << "'" << text << "'";
    EXPECT_TRUE(service.ScheduledNotifications().empty()) << text;
  }
}

TEST_F(LocalPushManagerSchedule, TheOpeningChestIsAnnouncedOnceAtItsServerTimeAndWithdrawnWhenNoneOpens) {
  // The device's clock runs an hour and a half off the server's: the notice still comes ten
  // minutes from now.
  const std::int64_t deviceUtc = now.Ticks() - TimeSpan::FromMinutes(90).Ticks();
  // The callback returns a constant, so the device clock stands still and repeated readings of the
  // synchronised time agree.
  Api::SynchronizedTime clock(nullptr, [&] { return deviceUtc; });
  clock.KeepTime();
  // In numbers: the device shows 21:00 local, its UTC callback gives 19:30 and the server says
  // 22:30. The chest opens at 22:40 server time, so the notice must fire at 21:10 device time.
  clock.SynchronizeWithTime(deviceUtc + TimeSpan::FromHours(3).Ticks());
  StartManager(&clock);
  auto chest = std::make_shared<CommonsEntity::RewardContainers::Chest>();
  chest->Id = Common::Guid::NewGuid();
  chest->Type = CommonsEntity::RewardContainers::ChestType::GreatChest;
  chest->UnlockTime = clock.GetSynchronizedTime() + TimeSpan::FromMinutes(10);
  auto& pool = *profile.ChestPool;
  pool.SetChestAtIndex(1, chest);
  pool.OpeningChestIndex.Set(1);
  pool.Events.Fire(CommonsEntity::MetaGame::ChestEventType::Synced, {});
  // The same event again must not list the chest twice.
  pool.Events.Fire(CommonsEntity::MetaGame::ChestEventType::Synced, {});
  ASSERT_EQ(Tags(Api::LocalPushApi::ChannelOpenChestId), std::vector<std::string>{chest->Id.ToString()});
  const auto& listed = *manager->Channel(Api::LocalPushApi::ChannelOpenChestId).front();
  EXPECT_EQ(listed.FireTime, now + TimeSpan::FromMinutes(10));
  // The id is copied because the record leaves the list below, after which listed may no longer be
  // used.
  const std::int32_t id = listed.Id;
  pool.OpeningChestIndex.Set(-1);
  pool.Events.Fire(CommonsEntity::MetaGame::ChestEventType::Synced, {});
  EXPECT_TRUE(manager->Channel(Api::LocalPushApi::ChannelOpenChestId).empty());
  EXPECT_EQ(shower.closed, std::vector<std::int32_t>{id});
  // A chest already open is refused by the service, not listed, and said so.
  chest->UnlockTime = clock.GetSynchronizedTime() - TimeSpan::FromMinutes(1);
  // The pool shares this chest, so the new time reaches it without setting the chest again. 22:29
  // on the server is 20:59 on the device, a minute in the past.
  pool.OpeningChestIndex.Set(1);
  warnings.clear();
  pool.Events.Fire(CommonsEntity::MetaGame::ChestEventType::Synced, {});
  EXPECT_TRUE(manager->Channel(Api::LocalPushApi::ChannelOpenChestId).empty());
  EXPECT_EQ(warnings, std::vector<std::string>{"Chest id push is \"-1\", push not added to collection"});
}

TEST_F(LocalPushManagerSchedule, ClearingADayOrTheScrollsCancelsOnlyThoseRecords) {
  StartManager();
  // A copy of the list: its shared pointers keep day 3's record, at index 1, readable after the
  // manager drops it.
  const auto before = manager->Channel(Api::LocalPushApi::ChannelDaysLostId);
  manager->ClearNotificationForInstallOutOfDay(3);
  EXPECT_EQ(Tags(Api::LocalPushApi::ChannelDaysLostId),
            (std::vector<std::string>{"TAG_DAY1", "TAG_DAY7", "TAG_DAY10", "TAG_DAY14", "TAG_DAY30"}));
  EXPECT_EQ(shower.closed, std::vector<std::int32_t>{before[1]->Id});
  EXPECT_EQ(service.ScheduledNotifications().size(), 5u);
  // No scroll notice was ever scheduled, so the five reminders must all remain.
  manager->ClearScrollsNotifications();
  EXPECT_EQ(service.ScheduledNotifications().size(), 5u);
}

}  // namespace
}  // namespace Torvane::Core::Adapters
