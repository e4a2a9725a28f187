// The servers' two notices through the real navigation facade, templates and window: the
// maintenance notice and the update notice, their community links (opened, the notice stays),
// the update's store page and the offline button; and both opened by a real meta server process
// on loopback, one in maintenance and one that demands a newer game, whose offline button then
// takes the real login offline.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MetaServerHarness.h"
#include "PopupFixture.h"
#include "match_popups/HelpPopupView.h"
#include "match_popups/PopupContext.h"
#include "match_popups/ServerNoticePopups.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/ServerNotices.h"
#include "meta_client/MetaTransport.h"
#include "model/settings/CoreGameSettings.h"
#include "platform_ui/Button.h"

namespace MatchPopupsTests {
namespace {

using namespace Torvane::Quarn::View::Popups;
namespace fs = std::filesystem;
namespace Api = Torvane::Api;
namespace MetaTests = Torvane::MetaTests;
using Torvane::Core::Adapters::ForceUpdate;
using Torvane::Core::Adapters::MaintenanceAdapter;
using Torvane::Core::Adapters::PresetsHolder;
using Torvane::Core::View::ViewModel;

// The presets the notices read their links from, what reaches the browser and the store page,
// and the offline requests; all put back at the end.
class ServerNotices : public ::testing::Test {
 protected:
  // The body runs after the members are built, so the presets and the recorders exist before the
  // static hooks point at them. The addresses set here must match those listed in Socials.
  ServerNotices() {
    auto core = std::make_shared<Torvane::CommonsEntity::GameSettings::Core::CoreGameSettings>();
    core->SocialsUrls->DiscordUrl = "https://discord.example/torvane";
    core->SocialsUrls->SkarnUrl = "https://skarn.example/torvane";
    core->SocialsUrls->RedditUrl = "https://reddit.example/r/torvane";
    core->SocialsUrls->TwitterUrl = "https://twitter.example/torvane";
    presets.GameSettingsList.Add("Default", core);
    PopupContext::InstallMeta(nullptr, &presets);
    // Recording the address in place of opening it keeps a real browser from starting and lets a
    // test compare what was asked for.
    SystemBrowser::Opener = [this](const std::string& url) { opened.push_back(url); };
    ServerNoticeActions::GoOffline = [this] { ++offline; };
    ServerNoticeActions::UpdateVersion = [this] { ++updates; };
  }
  // The hooks are static and capture this fixture, so they are cleared before its members go; a
  // later test would otherwise call into a destroyed object.
  ~ServerNotices() override {
    ServerNoticeActions::GoOffline = nullptr;
    ServerNoticeActions::UpdateVersion = nullptr;
    SystemBrowser::Opener = nullptr;
    PopupContext::InstallMeta(nullptr, nullptr);
  }

  PresetsHolder presets;
  std::vector<std::string> opened;
  int offline = 0;
  int updates = 0;
  // Declared last, so it is destroyed first, while the presets and counters declared above it
  // still exist.
  PopupBench bench;
};

// A template because the two notices are separate view types that share these four button names.
// It pairs each address with its button, so one loop can press them in turn.
template <class View>
std::vector<std::pair<const char*, Torvane::Platform::UI::Button*>> Socials(View* v) {
  return {{"https://discord.example/torvane", v->discordButton},
          {"https://skarn.example/torvane", v->skarnButton},
          {"https://reddit.example/r/torvane", v->redditButton},
          {"https://twitter.example/torvane", v->twitterButton}};
}

TEST_F(ServerNotices, EachLinkOpensItsAddressAndLeavesTheMaintenanceNoticeOpenUntilThePlayerGoesOffline) {
  bench.Show(ViewType::Popup_MaintenancePopup, ViewModel::Value(true));
  auto* popup = bench.Top<MaintenancePopupView>();
  ASSERT_NE(popup, nullptr);
  bench.ExpectMatchesStored("maintenance-popup");
  for (const auto& [url, button] : Socials(popup)) {
    SCOPED_TRACE(url);
    // Emptied before the press, so the comparison below proves that this button opened exactly one
    // address, and the right one.
    opened.clear();
    bench.Press(button);
    EXPECT_EQ(opened, std::vector<std::string>{url});
    EXPECT_TRUE(bench.IsShown(ViewType::Popup_MaintenancePopup));
  }
  // Confirms that none of the four links asked for offline mode before the offline button is
  // pressed.
  EXPECT_EQ(offline, 0);
  bench.Press(popup->offlineModeButton);
  EXPECT_EQ(offline, 1);
  EXPECT_FALSE(bench.IsShown(ViewType::Popup_MaintenancePopup));
}

TEST_F(ServerNotices, TheUpdateNoticeOpensTheStorePageOrGoesOfflineAndClosesItsLinksLeaveItOpen) {
  struct Case {
    const char* button;
    int updates;
    int offline;
  };
  const Case cases[] = {{"update", 1, 0}, {"offline", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Both cases run in one fixture, so the counters are reset to keep the first press from
    // counting in the second. The notice is shown again as well, because either button closes it.
    updates = offline = 0;
    bench.Show(ViewType::Popup_UpdateClientPopup, ViewModel::Value(true));
    auto* popup = bench.Top<UpdateClientPopupView>();
    ASSERT_NE(popup, nullptr);
    // The notice looks the same in both cases, so its picture is compared in the update case
    // alone.
    if (c.updates == 1) bench.ExpectMatchesStored("update-client-popup");
    for (const auto& [url, button] : Socials(popup)) {
      opened.clear();
      bench.Press(button);
      EXPECT_EQ(opened, std::vector<std::string>{url});
      EXPECT_TRUE(bench.IsShown(ViewType::Popup_UpdateClientPopup));
    }
    bench.Press(std::string(c.button) == "update" ? popup->updateButton : popup->offlineModeButton);
    EXPECT_EQ(updates, c.updates);
    EXPECT_EQ(offline, c.offline);
    EXPECT_FALSE(bench.IsShown(ViewType::Popup_UpdateClientPopup));
  }
}

TEST(ForceUpdateStorePage, OnlyTheGamesOwnPageIsHandedToTheDesktopsOpener) {
  ForceUpdate update;
  std::vector<std::vector<std::string>> started;
  // The browser gets a list holding just the store page and an opener that records its arguments
  // and reports success, so no program is started.
  update.browser = Torvane::Platform::WebBrowser({ForceUpdate::StorePageUrl}, [&](const std::vector<std::string>& argv) {
    started.push_back(argv);
    return true;
  });
  update.UpdateVersion();
  ASSERT_EQ(started.size(), 1u);
  // The address is expected as the last argument; which program precedes it is left open.
  EXPECT_EQ(started[0].back(), ForceUpdate::StorePageUrl);
}

// ---- against the real meta server ----

// A client of the real server whose login shows the update notice as the game does.
struct NoticeClient {
  // Keeps the fake host's own handling by calling the base first, then passes the demand on to the
  // real ForceUpdate, telling it whether the login is still missing.
  class Host : public MetaTests::FakeLoginHost {
   public:
    // Pointers rather than references, because the host is built before the login and the update
    // adapter. They are set in the constructor of NoticeClient and must be there before the login
    // starts.
    ForceUpdate* update = nullptr;
    Api::LoginMechanic* login = nullptr;
    void ShowUpdatePopup() override {
      MetaTests::FakeLoginHost::ShowUpdatePopup();
      update->ShowPopup(!login->Logined());
    }
  };
  // The order of these members matters: api takes threads, time takes api, and login takes api,
  // time and host. Members are built in the order of declaration, so moving one could pass on an
  // object that is not built yet.
  MetaTests::TestThreads threads;
  Api::MetaServerApi api;
  Api::SynchronizedTime time{&api};
  Host host;
  Api::LoginMechanic login{api, time, host};
  ForceUpdate update;

  NoticeClient(const std::string& url, Torvane::Core::View::IViews& views)
      : api(std::make_shared<Api::HttpMetaTransport>(url, Api::HttpOptions{}), threads) {
    api.SetErrorLog([](const std::string&) {});
    update.views = &views;
    host.update = &update;
    host.login = &login;
    // Connects the notice's offline button to this client's login. The hook captures the client,
    // so the destructor clears it.
    ServerNoticeActions::GoOffline = [this] { login.TurnOfflineModeWithoutReconnect(); };
  }
  ~NoticeClient() {
    ServerNoticeActions::GoOffline = nullptr;
    // Runs in the destructor's body, while api, login and host still exist, so the threads are
    // shut down before the objects they may work on are destroyed.
    threads.Shutdown();
  }
};

TEST(ServerNoticesFromTheServer, AServerInMaintenanceShowsItsNoticeAndItsOfflineButtonTakesTheLoginOffline) {
  const fs::path dir = MetaTests::TempFolder("maintenance-notice");
  struct Case {
    bool maintenance;
  };
  // The normal server comes first as the counter-check: the same steps must show no notice there,
  // and the loop then skips the button part.
  for (const Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.maintenance ? "maintenance" : "serving");
    // Each case has its own process and its own folder, so nothing stored by one server reaches
    // the other.
    MetaTests::ServerProcess server(dir / (c.maintenance ? "maintenance" : "serving"),
                                    c.maintenance ? std::vector<std::string>{"--maintenance"} : std::vector<std::string>{});
    PopupBench bench;
    NoticeClient client(server.Url(), bench.views);
    client.login.Start();
    MaintenanceAdapter maintenance;
    maintenance.views = &bench.views;
    // The address is copied into the lambda, so the adapter does not depend on the server object
    // for it.
    maintenance.isMaintenanceServer = [url = server.Url()] { return Api::IsMaintenanceServer(url); };
    maintenance.Start();
    bench.Frames(1);
    ASSERT_EQ(bench.IsShown(ViewType::Popup_MaintenancePopup), c.maintenance);
    if (!c.maintenance) continue;
    auto* popup = bench.Top<MaintenancePopupView>();
    ASSERT_NE(popup, nullptr);
    bench.Press(popup->offlineModeButton);
    EXPECT_TRUE(client.login.OfflineMode());
    EXPECT_FALSE(client.login.Loggining());
    EXPECT_FALSE(bench.IsShown(ViewType::Popup_MaintenancePopup));
  }
  fs::remove_all(dir);
}

TEST(ServerNoticesFromTheServer, AServerThatDemandsANewerGameShowsTheUpdateNoticeAndBlocksFurtherLogins) {
  const fs::path dir = MetaTests::TempFolder("update-notice");
  // The client's version 1.2 is older than 1.2.1, since the missing third part counts as lower, so
  // the server turns the login down.
  MetaTests::ServerProcess server(dir / "server", {"--min-version", "1.2.1"});
  PopupBench bench;
  NoticeClient client(server.Url(), bench.views);
  // Has to be set before Start, which begins the login that reports it.
  client.host.version = "1.2";
  client.login.Start();
  // The answer comes over the network, so the threads are pumped until the login attempt has
  // ended; the update flag is read after that.
  ASSERT_TRUE(client.threads.PumpUntil([&] { return !client.login.Loggining(); }));
  EXPECT_TRUE(client.login.IsMustUpdate());
  bench.Frames(1);
  ASSERT_TRUE(bench.IsShown(ViewType::Popup_UpdateClientPopup));
  auto* popup = bench.Top<UpdateClientPopupView>();
  ASSERT_NE(popup, nullptr);
  bench.Press(popup->offlineModeButton);
  EXPECT_TRUE(client.login.OfflineMode());
  EXPECT_FALSE(bench.IsShown(ViewType::Popup_UpdateClientPopup));
  // Every later login is refused on the client's side for the rest of the run.
  client.login.StartLogin();
  // Checked straight after StartLogin without pumping the threads, so the refusal must happen
  // within the call itself and not through an answer from the server.
  EXPECT_FALSE(client.login.Loggining());
  EXPECT_TRUE(client.login.OfflineMode());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace MatchPopupsTests
