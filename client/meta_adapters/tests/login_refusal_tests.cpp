// A stored login the real server refuses: the client leaves the logging-in state for offline
// mode, tells its host, and sends nothing more by itself; the player's next StartLogin tries
// once more, and with the right account it logs in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaServerHarness.h"

namespace Torvane::Core::Adapters {
namespace {

namespace fs = std::filesystem;
using CommonsEntity::CoreGame::PlayerId;

// The harness's host, counting refusals.
class RefusalHost : public MetaTests::FakeLoginHost {
 public:
  int refusals = 0;
  void OnLoginRefused(const Api::ServerError&) override { ++refusals; }
};

TEST(LoginRefused, AStoredLoginTheServerRefusesIsNotRetried) {
  const fs::path dir = MetaTests::TempFolder("login-refused");
  MetaTests::ServerProcess server(dir / "server");
  MetaTests::TestClient owner(server.Url());
  ASSERT_TRUE(owner.SignIn());
  const PlayerId account = owner.host.userId;
  const std::string password = owner.host.password;

  struct Case {
    const char* name;
    PlayerId id;
    std::string password;
  };
  const std::vector<Case> cases = {
      {"wrong password", account, password + "x"},
      {"unknown account", PlayerId(std::optional<std::string>("no-such-account")), password},
  };
  for (const Case& c : cases) {
    MetaTests::TestThreads threads;
    Api::MetaServerApi api(std::make_shared<Api::HttpMetaTransport>(server.Url(), Api::HttpOptions{}), threads);
    api.SetErrorLog([](const std::string&) {});
    Api::SynchronizedTime time(&api);
    RefusalHost host;
    host.registered = true;
    host.userId = c.id;
    host.password = c.password;
    Api::LoginMechanic login(api, time, host);

    login.Start();
    ASSERT_TRUE(threads.PumpUntil([&] { return !login.Loggining(); })) << c.name;
    EXPECT_FALSE(login.Logined()) << c.name;
    EXPECT_TRUE(login.LoginRefused()) << c.name;
    EXPECT_TRUE(login.OfflineMode()) << c.name;
    EXPECT_EQ(host.refusals, 1) << c.name;
    // Nothing is scheduled to send the refused account again, and polls left over stay quiet.
    EXPECT_TRUE(host.scheduled.empty()) << c.name;
    host.RunScheduled();
    EXPECT_FALSE(login.Loggining()) << c.name;

    // The player's own try: refused once more with the same account, taken with the right one.
    login.StartLogin();
    ASSERT_TRUE(threads.PumpUntil([&] { return !login.Loggining(); })) << c.name;
    EXPECT_EQ(host.refusals, 2) << c.name;
    host.userId = account;
    host.password = password;
    login.StartLogin();
    EXPECT_FALSE(login.LoginRefused()) << c.name;
    ASSERT_TRUE(threads.PumpUntil([&] { return !login.Loggining(); })) << c.name;
    EXPECT_TRUE(login.Logined()) << c.name;
    EXPECT_FALSE(login.OfflineMode()) << c.name;
    EXPECT_EQ(host.refusals, 2) << c.name;
    threads.Shutdown();
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Torvane::Core::Adapters
