// The local notifications service: scheduling against the device's clock, cancelling, the
// notifications due while the game was closed shown at the next start, and the desktop
// notification service failing cleanly where no notification daemon runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "MetaServerHarness.h"
#include "platform_services/LibnotifyShower.h"
#include "platform_services/LocalPushApi.h"

namespace Torvane::ServiceTests {
namespace {

namespace fs = std::filesystem;
using Api::LocalPushApi;
using Common::DateTime;
using Common::TimeSpan;
using Meta::Files::LocalPushData;

// Stands in for the desktop's notifications: it records each call in order and reports every Show
// as successful.
class RecordingShower final : public Api::INotificationShower {
 public:
  std::vector<std::pair<std::int32_t, std::string>> shown;  // id, title
  std::vector<std::int32_t> closed;
  bool Show(std::int32_t id, const LocalPushData& push) override {
    shown.emplace_back(id, push.Title.value_or(""));
    return true;
  }
  void Close(std::int32_t id) override { closed.push_back(id); }
};

class LocalPushes : public ::testing::Test {
 protected:
  fs::path dir = MetaTests::TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Built from dir, so it must stay declared after it. Each service a test opens uses this one
  // file, which makes a second Open act as a restart of the game.
  fs::path file = dir / "local-pushes.txt";
  DateTime now{2026, 3, 14, 21, 0, 0, 0, Common::DateTimeKind::Local};
  RecordingShower shower;
  std::unique_ptr<LocalPushApi> Open() {
    // The clock is a lambda that reads `now` at each call, so a test moves time for a service
    // already open by assigning to `now`.
    auto api = std::make_unique<LocalPushApi>(file, shower, [this] { return now; });
    api->PreparePushSystem();
    return api;
  }
  LocalPushData Push(const std::string& title, TimeSpan after, const std::string& tag = "") {
    LocalPushData p;
    p.Channel = LocalPushApi::ChannelDaysLostId;
    p.Title = title;
    // The fire time counts from `now` at the moment of this call; moving the clock later does not
    // shift it.
    p.FireTime = now + after;
    p.Tag = tag;
    return p;
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(LocalPushes, TheChannelsAreRegisteredInOrder) {
  auto api = Open();
  std::vector<std::string> ids;
  // Joins the three texts of a channel, so that one comparison checks them together with the order
  // of registration.
  for (const auto& c : api->Channels()) ids.push_back(c.Id + "|" + c.Name + "|" + c.Description);
  EXPECT_EQ(ids, (std::vector<std::string>{"channel_scrolls|Channel for scrolls|Generic notifications",
                                           "channel_technology|Channel for technology|Generic notifications",
                                           "channel_dayes_lost|Channel for daysLostChannelPush|Generic notifications",
                                           "channel_open_chest|Channel for openChestChannelPush|Generic notifications"}));
}

TEST_F(LocalPushes, AFireTimeBeforeNowIsRefused) {
  struct Case {
    const char* what;
    std::int64_t afterTicks;
    bool scheduled;
  };
  // The boundary lies at the present moment: a fire time equal to `now` is accepted, and one tick
  // less is refused.
  const std::vector<Case> cases{{"now", 0, true}, {"one tick earlier", -1, false}, {"a day later", TimeSpan::TicksPerDay, true}};
  auto api = Open();
  for (const auto& c : cases) {
    // CreateNotification writes the id into the caller's record: above 0 when scheduled, -1 when
    // refused.
    auto p = Push(c.what, TimeSpan(c.afterTicks));
    EXPECT_EQ(api->CreateNotification(p), c.scheduled) << c.what;
    if (c.scheduled) EXPECT_GT(p.Id, 0) << c.what;
    else EXPECT_EQ(p.Id, -1) << c.what;
  }
  // Two of the three cases were accepted. The one due at once is still scheduled, because nothing
  // has called Update since.
  EXPECT_EQ(api->ScheduledNotifications().size(), 2u);
}

TEST_F(LocalPushes, TheTagStaysWithTheCallerAndTwoRecordsOfOneTagAreTwoNotifications) {
  auto api = Open();
  auto a = Push("a", TimeSpan::FromHours(1), "TAG_DAY1");
  auto b = Push("b", TimeSpan::FromHours(2), "TAG_DAY1");
  ASSERT_TRUE(api->CreateNotification(a));
  ASSERT_TRUE(api->CreateNotification(b));
  EXPECT_NE(a.Id, b.Id);
  EXPECT_EQ(a.Tag.value_or(""), "TAG_DAY1");
  // The scheduled copies carry no tag, while the caller's own record above still has its one.
  for (const auto& s : api->ScheduledNotifications()) EXPECT_FALSE(s.Push.Tag) << s.Id;
}

TEST_F(LocalPushes, DueNotificationsAreShownWhileRunningAndThoseMissedWhileClosedAtTheNextStart) {
  std::int32_t cancelled = 0;
  {
    auto api = Open();
    auto first = Push("in an hour", TimeSpan::FromHours(1));
    auto second = Push("in two hours", TimeSpan::FromHours(2));
    auto dropped = Push("cancelled", TimeSpan::FromHours(1));
    auto later = Push("in two days", TimeSpan::FromDays(2));
    auto soon = Push("in a minute", TimeSpan::FromMinutes(1));
    // Goes over pointers so that the ids are written into the locals themselves; the cancelling
    // below needs dropped.Id. The soonest one is created last, so creation order is not firing
    // order.
    for (auto* p : {&first, &second, &dropped, &later, &soon}) ASSERT_TRUE(api->CreateNotification(*p));
    api->CancelNotification(dropped.Id);
    // Kept outside the block, because `dropped` ends with it and the id is needed for the checks
    // after the restart.
    cancelled = dropped.Id;
    // The clock moves from 21:00 to 21:01, exactly the fire time of "in a minute", so a
    // notification is due at its very moment and not just after it.
    now = now + TimeSpan::FromMinutes(1);
    api->Update();
    ASSERT_EQ(shower.shown.size(), 1u);
    EXPECT_EQ(shower.shown[0].second, "in a minute");
  }
  // The game is closed for three hours: at the next start both due ones are shown, in order,
  // the cancelled one never.
  now = now + TimeSpan::FromHours(3);
  // The clock stands at 00:01 on the 15th, past the fire times of 22:00 and 23:00 but not the one
  // two days on. Clearing the list leaves just what the new start shows.
  shower.shown.clear();
  // Open runs PreparePushSystem, and the missed notifications are shown there, before any Update.
  auto api = Open();
  std::vector<std::string> titles;
  for (const auto& [id, title] : shower.shown) titles.push_back(title);
  EXPECT_EQ(titles, (std::vector<std::string>{"in an hour", "in two hours"}));
  // Cancelling calls Close even for a notification not yet shown, while showing one or ending the
  // service does not.
  EXPECT_EQ(shower.closed, std::vector<std::int32_t>{cancelled});
  ASSERT_EQ(api->ScheduledNotifications().size(), 1u);
  EXPECT_EQ(api->ScheduledNotifications()[0].Push.Title.value_or(""), "in two days");
  // Shown once: neither a later update nor another start shows them again.
  api->Update();
  // Ends this service before the next one opens the same file.
  api.reset();
  // The returned service is dropped at the end of the statement; its start alone could show
  // something again.
  Open();
  EXPECT_EQ(shower.shown.size(), 2u);
  // New ids after a restart never reuse an earlier one.
  auto reopened = Open();
  auto next = Push("next", TimeSpan::FromDays(5));
  ASSERT_TRUE(reopened->CreateNotification(next));
  // The cancelled id is no longer among the scheduled ones, so it could be handed out again if new
  // ids came from that list alone.
  EXPECT_GT(next.Id, cancelled);
  for (const auto& s : reopened->ScheduledNotifications())
    if (s.Id != next.Id) EXPECT_LT(s.Id, next.Id);
}

TEST(LibnotifyShower, WithoutANotificationServiceShowingFailsCleanly) {
  // No session bus to reach: the service is absent as on a machine without a desktop.
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/torvane-no-bus", 1);
  ::unsetenv("DISPLAY");
  // Created after the environment is changed, so that its connection attempt meets the unreachable
  // bus address.
  Api::LibnotifyShower shower("Torvane tests");
  LocalPushData p;
  p.Title = "title";
  p.Text = "text";
  p.Channel = LocalPushApi::ChannelScrollsId;
  EXPECT_FALSE(shower.Show(1, p));
  // Failure is reported through the false result and a text in LastError, not by an exception.
  EXPECT_FALSE(shower.LastError().empty());
  // Closing an id that was never shown must also return quietly.
  shower.Close(1);
}

}  // namespace
}  // namespace Torvane::ServiceTests
