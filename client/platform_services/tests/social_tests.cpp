// The social service's wrapper: an activation each time the service is ready (at start and at
// every sign-in), nothing reported before it is, the game's time held while the service hides
// it; the desktop service's file; the push side's mirror of the sign-in flag.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform_services/SkarnApi.h"
#include "platform_services/SocialService.h"

namespace Torvane::ServiceTests {
namespace {

namespace fs = std::filesystem;
using Api::ISocialService;
using Common::DataKeepers::BoolHolder;

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A phone's service: ready only when it says so, and it may hide the game meanwhile.
class SlowService final : public ISocialService {
 public:
  bool IsInitialized() const override { return ready; }
  void Init(std::function<void()> done, std::function<void(bool)> show) override {
    ++inits;
    completed = std::move(done);
    shown = std::move(show);
  }
  void ActivateApp() override { calls.push_back("activate"); }
  void LogAppEvent(const std::string& name, double, const Parameters&) override { calls.push_back("event " + name); }
  void LogPurchase(double, const std::string& currency, const Parameters& p) override {
    calls.push_back("purchase " + currency + " " + p.at("purchased_item"));
  }
  void LogInWithReadPermissions(const std::vector<std::string>&) override { calls.push_back("login"); }
  bool ready = false;
  int inits = 0;
  std::function<void()> completed;
  std::function<void(bool)> shown;
  std::vector<std::string> calls;
};

class SocialService : public ::testing::Test {
 protected:
  fs::path dir = fs::path(::testing::TempDir()) /
                 ("torvane-social-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(SocialService, EachStartAndSignInRecordsAnActivationAndAStoppedWrapperHearsNoMore) {
  Api::FileSocialService service(dir / "diagnostics" / "app-events.txt");
  BoolHolder logined{false};
  {
    Api::SkarnApi skarn(service);
    skarn.Start(logined);
    EXPECT_TRUE(skarn.IsInitialized.Get());
    logined.Set(true);
    logined.Set(false);  // signing out starts nothing
    skarn.Stop();
    logined.Set(true);
  }
  logined.Set(false);
  logined.Set(true);  // the wrapper is gone: its listener must be too
  EXPECT_EQ(Lines(service.File()), (std::vector<std::string>{"activate", "activate"}));
}

TEST_F(SocialService, NothingIsReportedBeforeTheServiceIsReadyAndTheGameStandsStillWhileHidden) {
  SlowService service;
  std::vector<float> scales;
  BoolHolder logined{false};
  Api::SkarnApi skarn(service, [&](float scale) { scales.push_back(scale); });
  skarn.Start(logined);
  skarn.LogEvent("level_up", {});
  skarn.LogPurchase("gems", 2, "EUR");
  EXPECT_FALSE(skarn.IsInitialized.Get());
  EXPECT_TRUE(service.calls.empty());

  service.shown(false);
  service.shown(true);
  EXPECT_EQ(scales, (std::vector<float>{0, 1}));

  service.completed();  // a completion while the service still reports not ready activates nothing
  EXPECT_TRUE(service.calls.empty());
  service.ready = true;
  service.completed();
  skarn.LogPurchase("gems", 2, "EUR");
  skarn.TestEvent();
  skarn.StartLogin();
  EXPECT_TRUE(skarn.IsInitialized.Get());
  EXPECT_EQ(service.calls, (std::vector<std::string>{"activate", "purchase EUR gems", "event Conversion1st",
                                                     "purchase USD test_purchase", "login"}));
  logined.Set(true);  // ready: a sign-in activates at once, without starting the service again
  EXPECT_EQ(service.inits, 1);
  EXPECT_EQ(service.calls.back(), "activate");
}

TEST_F(SocialService, TheDesktopServiceKeepsOneLinePerEventWhateverItsTextHolds) {
  Api::FileSocialService service(dir / "app-events.txt");
  BoolHolder logined{false};
  Api::SkarnApi skarn(service);
  skarn.Start(logined);
  skarn.LogEvent("quest\tdone", {{"name", "two\nlines"}});
  skarn.LogPurchase("pack", 4.99, "USD");
  EXPECT_EQ(Lines(service.File()), (std::vector<std::string>{"activate", "event\tquest done\t1\tname=two lines",
                                                             "purchase\t4.99\tUSD\tpurchased_item=pack"}));
}

TEST_F(SocialService, ThePushSideMirrorsTheSignInFlagUntilStopped) {
  BoolHolder logined{true};
  Api::PushNotificationApi push;
  push.Start(logined);
  EXPECT_TRUE(push.Logined());
  logined.Set(false);
  EXPECT_FALSE(push.Logined());
  push.Stop();
  logined.Set(true);
  EXPECT_FALSE(push.Logined());
  EXPECT_FALSE(push.TokenReceived());
  push.OnTokenReceived("t-1");
  EXPECT_TRUE(push.TokenReceived());
  EXPECT_EQ(push.Token, "t-1");
}

}  // namespace
}  // namespace Torvane::ServiceTests
