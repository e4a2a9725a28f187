// The rating prompt: asked once across restarts, the store's review stepped by the frame loop
// with the game's page as the fallback of every failure but the silent one at start-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <unistd.h>

#include "AdapterStore.h"
#include "meta_adapters/LobbyPopupsQueue.h"
#include "meta_adapters/RateUs.h"
#include "platform/Engine.h"
#include "ui_toolkit/testing/RecordingViews.h"

namespace Torvane::Core::Adapters {
namespace {

using View::ViewType;

// A store whose calls the test finishes.
struct ScriptedReview final : Platform::IInAppReview {
  // The test and the code under test share each call object, so fields set on it here later are
  // what the waiting routine reads. Calls are kept in request order, so index 1 is the second
  // request.
  std::vector<std::shared_ptr<Platform::ReviewInfoCall>> fetches;
  std::vector<std::shared_ptr<Platform::StoreCall>> flows;
  std::vector<std::shared_ptr<const Platform::ReviewInfo>> flowInfos;

  std::shared_ptr<const Platform::ReviewInfoCall> RequestReviewInfo() override {
    fetches.push_back(std::make_shared<Platform::ReviewInfoCall>());
    return fetches.back();
  }
  std::shared_ptr<const Platform::StoreCall> LaunchReviewFlow(std::shared_ptr<const Platform::ReviewInfo> info) override {
    // The info and the flow are pushed in the same call, so equal indexes in both lists belong
    // together.
    flowInfos.push_back(std::move(info));
    flows.push_back(std::make_shared<Platform::StoreCall>());
    return flows.back();
  }
  static void Finish(Platform::ReviewInfoCall& call, bool error, const std::string& token) {
    if (!error) call.Info = std::make_shared<Platform::ReviewInfo>(Platform::ReviewInfo{token});
    call.Error = error;
    // Done is set last, so that a reader waiting for it finds Error and Info already in place.
    // With an error, Info is left untouched and the token is not read.
    call.Done = true;
  }
  static void Finish(Platform::StoreCall& call, bool error) {
    call.Error = error;
    call.Done = true;
  }
};

// A frame loop with a component that owns the routines, and the prompt over it with the page
// opener recorded.
struct Review {
  Platform::Engine engine;
  // This refers to a component created by the engine, so the engine has to be declared before it.
  Platform::Component& owner;
  View::Testing::RecordingViews views;
  RateUs rate;
  std::vector<std::vector<std::string>> opened;

  Review()
      : engine(Options()), owner(engine.CreateObject<Platform::Component>("owner")) {
    rate.routineOwner = &owner;
    rate.views = &views;
    // The opener only records its arguments and returns true, so no browser is started. It
    // captures this, so a Review must stay where it was built.
    rate.browser = Platform::WebBrowser({RateUs::GamePageUrl}, [this](const std::vector<std::string>& argv) {
      opened.push_back(argv);
      return true;
    });
  }
  // Static because the initializer list calls it to build the first member. The process id keeps
  // test processes running at the same time out of each other's folder.
  static Platform::EngineOptions Options() {
    Platform::EngineOptions o;
    o.DataFolder = std::filesystem::temp_directory_path() / ("torvane-rate-us-" + std::to_string(::getpid()));
    o.FixedDeltaTime = 0.02f;
    return o;
  }
  void Frames(int n = 2) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
  // The size check comes first, so an empty list is never indexed, and a page opened twice does
  // not count as a match.
  bool PageOpened() const {
    return opened.size() == 1 && opened[0] == std::vector<std::string>{"xdg-open", RateUs::GamePageUrl};
  }
};

using RateUsFiles = Persistence::Testing::TempFolderTest;

TEST_F(RateUsFiles, ThePromptShowsAtTheFirstStartOnlyAndTheFlagsReadBack) {
  Persistence::Testing::ManualExecutor executor;
  TaskApi tasks;
  {
    // The block stands for the first run of the game: its adapters and store are gone before the
    // second set opens the same folder.
    View::Testing::RecordingViews views;
    RateUs rate;
    rate.views = &views;
    LobbyPopupsQueue queue;
    queue.ShowedPermission = true;
    queue.DirtySet();
    auto service = Testing::OpenStore({&rate, &queue}, executor, tasks, folder);
    rate.Start();
    ASSERT_EQ(views.ShownViews.size(), 1u);
    EXPECT_EQ(views.ShownViews[0].Type, ViewType::Popup_TutorialWelcomePopup);
    EXPECT_EQ(views.ShownViews[0].Layer, View::ViewLayer::Toast);
    // The model is read through an untyped pointer, so its type has to be confirmed before the
    // cast. It holds a pointer to the adapter, hence the double pointer.
    ASSERT_EQ(views.ShownViews[0].ModelType, std::type_index(typeid(RateUs*)));
    EXPECT_EQ(*static_cast<RateUs**>(views.ShownViews[0].Model.get()), &rate);
    EXPECT_TRUE(rate.AskedToRate);
    EXPECT_TRUE(rate.Dirty);
    service->Save(false);
    // The save's queued work has to run before the block ends, or the second store would have
    // nothing to read back.
    executor.RunAll();
  }
  View::Testing::RecordingViews views;
  RateUs rate;
  rate.views = &views;
  LobbyPopupsQueue queue;
  auto service = Testing::OpenStore({&rate, &queue}, executor, tasks, folder);
  rate.Start();
  EXPECT_TRUE(rate.AskedToRate);
  EXPECT_TRUE(views.ShownViews.empty());
  // Nothing sets this flag on the second queue, so true can only have come from the folder.
  EXPECT_TRUE(queue.ShowedPermission);
}

TEST(RateUsReview, RateAndReviewBeforeTheStartFetchEndedFetchesAgainWithThePageAsFallback) {
  struct Case {
    const char* name;
    bool secondFetchFails;
  };
  for (const Case c : {Case{"second fetch fails", true}, Case{"second fetch succeeds", false}}) {
    SCOPED_TRACE(c.name);
    Review r;
    ScriptedReview store;
    r.rate.reviewService = &store;
    r.rate.Start();
    r.Frames();
    ASSERT_EQ(store.fetches.size(), 1u);
    r.rate.RateAndReview();
    // No frame has run since the request, so the second fetch is made within RateAndReview itself.
    ASSERT_EQ(store.fetches.size(), 2u);
    // The first fetch answers late: it was stopped and is not taken.
    ScriptedReview::Finish(*store.fetches[0], false, "stale");
    r.Frames();
    EXPECT_FALSE(r.rate.HasReviewInfo());
    EXPECT_TRUE(store.flows.empty());

    // The failing case opens the page without any flow. The other launches a flow with "fresh",
    // and since that flow succeeds the page stays closed.
    ScriptedReview::Finish(*store.fetches[1], c.secondFetchFails, "fresh");
    r.Frames();
    if (c.secondFetchFails) {
      EXPECT_TRUE(r.PageOpened());
      EXPECT_TRUE(store.flows.empty());
      continue;
    }
    ASSERT_EQ(store.flows.size(), 1u);
    ASSERT_NE(store.flowInfos[0], nullptr);
    EXPECT_EQ(store.flowInfos[0]->Token, "fresh");
    ScriptedReview::Finish(*store.flows[0], false);
    r.Frames();
    EXPECT_TRUE(r.opened.empty());
  }
}

TEST(RateUsReview, AFailedReviewFlowOpensTheGamesPage) {
  struct Case {
    const char* name;
    bool desktop;    // the platform's own review service
    bool flowFails;  // for the scripted store
    bool pageOpened;
  };
  const Case cases[] = {
      {"desktop, which has no in-app review", true, true, true},
      {"store flow fails", false, true, true},
      {"store flow succeeds", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Review r;
    ScriptedReview store;
    // The desktop row keeps the default service, so its flowFails value is never used.
    if (!c.desktop) r.rate.reviewService = &store;
    r.rate.Start();
    // Indexing the fetch before any frame relies on Start requesting it immediately.
    if (!c.desktop) ScriptedReview::Finish(*store.fetches[0], false, "token");
    r.Frames();
    ASSERT_TRUE(r.rate.HasReviewInfo());
    r.rate.RateAndReview();
    if (!c.desktop) {
      ASSERT_EQ(store.flows.size(), 1u);
      ScriptedReview::Finish(*store.flows[0], c.flowFails);
    }
    r.Frames();
    EXPECT_EQ(r.PageOpened(), c.pageOpened);
    // Each flow needs a fetch of its own.
    EXPECT_FALSE(r.rate.HasReviewInfo());
  }
}

// The same failure opens the page when it follows RateAndReview; here only Start asked for the
// info, so nothing is shown.
TEST(RateUsReview, AFailedFetchAtStartIsSilent) {
  Review r;
  ScriptedReview store;
  r.rate.reviewService = &store;
  r.rate.Start();
  ScriptedReview::Finish(*store.fetches[0], true, "");
  r.Frames();
  EXPECT_FALSE(r.rate.HasReviewInfo());
  EXPECT_TRUE(r.opened.empty());
}

}  // namespace
}  // namespace Torvane::Core::Adapters
