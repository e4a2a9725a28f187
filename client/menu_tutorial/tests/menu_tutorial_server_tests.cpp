// The menu tutorial's completions on the real meta server (on loopback): recorded there, and
// found done by a new installation of the same account.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "FakeViews.h"
#include "MetaServerHarness.h"
#include "menu_tutorial/MenuTutorialAdapter.h"
#include "meta_adapters/Profile.h"

namespace {

namespace Tu = Torvane::Core::Tutorial;
namespace W = Torvane::Api::Wire;
using Torvane::Core::View::ViewType;
using Tu::TutorialType;

Tu::TutorialFlowProperty OneStageFlow(TutorialType type) {
  Tu::TutorialFlowProperty flow;
  flow.TutorialType = type;
  flow.StartViews = {ViewType::Menu_MainMenuScreen};
  flow.Stages.resize(1);
  flow.Stages[0].ViewType = ViewType::Menu_MainMenuScreen;
  return flow;
}

// An installation: its profile, its views and the adapter over them.
struct Installation {
  Tu::Testing::FakeViews views;
  Torvane::Core::Adapters::Profile profile;
  Tu::MenuTutorialAdapter adapter;
  int syncs = 0;
  explicit Installation(Torvane::Api::MetaServerApi& api) : adapter(Services(), {}) {
    profile.ProfileEvents.AddListener([this](const auto& type, const auto&) {
      if (type == Torvane::Core::Adapters::ProfileEventType::SyncCompleted) ++syncs;
    });
    adapter.Load({OneStageFlow(TutorialType::DeckIntro)});
    adapter.Start();
    adapter.SetMetaServer(&api);
  }
  Tu::MenuTutorialServices Services() {
    Tu::MenuTutorialServices s;
    s.views = &views;
    s.screens = &views;
    s.profile = &profile;
    return s;
  }
};

TEST(MenuTutorialOnTheServer, ACompletedFlowIsHeldByTheServerAndANewInstallationFindsItDone) {
  const auto dir = std::filesystem::temp_directory_path() / ("torvane-menu-tutorial-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  {
    Torvane::MetaTests::ServerProcess server{dir / "data"};
    Torvane::MetaTests::TestClient client(server.Url());
    ASSERT_TRUE(client.SignIn());
    {
      Installation first(client.api);
      first.views.Open(ViewType::Menu_MainMenuScreen);
      ASSERT_TRUE(first.adapter.IsRunTutorFlow());
      first.adapter.OnStageAction();
      EXPECT_TRUE(first.profile.CompletedTutorial.Contains(TutorialType::DeckIntro));  // at once, before the answer
      ASSERT_TRUE(client.threads.PumpUntil([&] { return first.syncs == 1; }));
    }
    // A new data folder: the same account's profile as the server sends it.
    auto stored = client.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>());
    ASSERT_TRUE(stored.reply && stored.reply->MetaData);
    EXPECT_EQ(stored.reply->MetaData->CompletedTutorial.List(), std::vector<TutorialType>{TutorialType::DeckIntro});
    Installation second(client.api);
    second.profile.Sync(stored.reply->MetaData);
    EXPECT_TRUE(second.adapter.IsTutorCompleted(TutorialType::DeckIntro));
    second.views.Open(ViewType::Menu_MainMenuScreen);
    EXPECT_FALSE(second.adapter.IsRunTutorFlow());
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
