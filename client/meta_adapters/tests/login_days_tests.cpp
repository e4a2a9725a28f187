// The login's day counters against the real server, whose clock the test moves by whole days:
// each run's first login counts its day against the stored counters (one more after a login the
// day before, 1 after a gap, unchanged on the same day) and the stored file keeps them for the
// next start.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "AdapterStore.h"
#include "MetaServerHarness.h"
#include "meta_adapters/LoginDays.h"

namespace Torvane::Core::Adapters {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

// The game's host: the stored counters go into each run's login and its count comes back.
class DaysHost : public MetaTests::FakeLoginHost {
 public:
  explicit DaysHost(LoginMechanic& stored) : stored_(stored) {}
  void OnLoginDaysCounted(std::int32_t lastLoginDay, std::int32_t daysInRow) override {
    stored_.SetCounters(lastLoginDay, daysInRow);
  }

 private:
  LoginMechanic& stored_;
};

class LoginDays : public MetaTests::ClockedServerTest {
 protected:
  // One start of the game: the counters read from the data folder, one login of the account,
  // the counters saved again.
  void Start() {
    LoginMechanic stored;
    auto store = Testing::OpenStore({&stored}, executor, tasks, dir / "game");
    EXPECT_FALSE(stored.Dirty);
    MetaTests::TestThreads threads;
    Api::MetaServerApi api(std::make_shared<Api::HttpMetaTransport>(server->Url(), Api::HttpOptions{}), threads);
    api.SetErrorLog([](const std::string&) {});
    Api::SynchronizedTime time(&api);
    DaysHost host(stored);
    host.registered = !userId.ToString().empty();
    host.userId = userId;
    host.password = password;
    Api::LoginMechanic login(api, time, host);
    login.SetLoginDays(stored.LastLoginDayInCount.Get(), stored.LoginDaysInRowCount.Get());
    login.StartLogin();
    ASSERT_TRUE(threads.PumpUntil([&] { return !login.Loggining(); }));
    ASSERT_TRUE(login.Logined());
    userId = host.userId;
    password = host.password;
    EXPECT_TRUE(stored.Dirty);
    day = stored.LastLoginDayInCount.Get();
    inRow = stored.LoginDaysInRowCount.Get();
    store->Save(false);
    executor.RunAll();
    threads.Shutdown();
  }

  Persistence::Testing::ManualExecutor executor;
  TaskApi tasks;
  CommonsEntity::CoreGame::PlayerId userId;
  std::string password;
  std::int32_t day = 0, inRow = 0;
};

TEST_F(LoginDays, EachStartsFirstLoginCountsItsDayAndTheFileKeepsTheCount) {
  Start();  // a new player: the first day
  const std::int32_t first = day;
  EXPECT_GT(first, 700000);  // days since 0001-01-01, on the server's clock
  EXPECT_EQ(inRow, 1);
  struct Case {
    const char* what;
    std::int64_t clockDays;  // the server's clock, in days after the first
    std::int32_t day, inRow;
  };
  for (const Case& c : {Case{"the next day", 1, first + 1, 2}, Case{"the same day again", 1, first + 1, 2},
                        Case{"the day after", 2, first + 2, 3}, Case{"after a gap of two days", 5, first + 5, 1}}) {
    SCOPED_TRACE(c.what);
    MoveClock(c.clockDays * kDay);
    Start();
    EXPECT_EQ(day, c.day);
    EXPECT_EQ(inRow, c.inRow);
  }
}

// The developer screen's reset sets the stored count; it is saved like a login's count.
TEST(LoginDaysFile, ACountSetFromOutsideTheLoginIsSaved) {
  LoginMechanic stored;
  stored.LoginDaysInRowCount.Set(0);
  EXPECT_TRUE(stored.Dirty);
  EXPECT_EQ(stored.Name(), "LoginMechanic");
}

}  // namespace
}  // namespace Torvane::Core::Adapters
