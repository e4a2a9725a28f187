/*
 * Pins down how the service registry and the application lifecycle work together: creation on
 * demand, catch-up calls, broadcasts over a changing list, teardown order and failures. Probes
 * record their calls as strings in one shared list, which the tests compare or count. Clearing
 * that list just before the step under test keeps set-up calls out of the result. Mutators live on
 * the stack and are registered by address, so they must be removed, or the application destroyed,
 * before they go out of scope.
 */
#include <algorithm>

#include "TestSupport.h"
#include "app/PoolsApi.h"

namespace Torvane::Core::Testing {
namespace {

using Calls_t = std::vector<std::string>;

// A listener that adds or removes other listeners while a broadcast runs.
class Mutator : public AppListener {
 public:
  std::string name;
  std::function<void()> onStart;
  std::function<void()> onDestroy;
  explicit Mutator(std::string n) : name(std::move(n)) {}
  void Initialize() override { Record(name + ".Initialize"); }
  void Start() override {
    // Recorded before the hook runs, so calls caused by the hook come later in the list.
    Record(name + ".Start");
    if (onStart) onStart();
  }
  void Destroy() override {
    Record(name + ".Destroy");
    if (onDestroy) onDestroy();
  }
  void Pause() override { Record(name + ".Pause"); }
  void Resume() override { Record(name + ".Resume"); }
};

long CountOf(const std::string& call) { return std::count(Calls().begin(), Calls().end(), call); }

using ApiHolderTest = AppTest;

TEST_F(ApiHolderTest, GetMakesOnceAndCatchesUpByState) {
  // Default: made and registered without any lifecycle call.
  OnDemandProbe* first = App::Get<OnDemandProbe>();
  EXPECT_EQ(App::Get<OnDemandProbe>(), first);
  EXPECT_TRUE(Calls().empty());
  // Drops the first application, so the second half meets a service that has not been made yet.
  DestroyApp();
  Calls().clear();

  App& app = App::Instance();
  app.Initialize();
  app.Start();
  Calls().clear();
  App::Get<OnDemandProbe>();  // Running: Initialize, then Start, before Get returns
  EXPECT_EQ(Calls(), (Calls_t{"OnDemandProbe.Initialize", "OnDemandProbe.Start"}));
}

TEST_F(ApiHolderTest, StartUpScanFollowsTheTableAndScannedServicesInitializeTwice) {
  App& app = App::Instance();
  App::Get<ThreadsApi>();
  App::Get<AdaptersManager>();  // as the entry object's construction does
  app.Initialize();
  EXPECT_EQ(App::AppState(), AppState::Initialized);
  // Two calls are the expected count for these scanned services, so their Initialize must tolerate
  // being run again.
  EXPECT_EQ(CountOf("ScanProbe.Initialize"), 2);
  EXPECT_EQ(CountOf("ScanUpdater.Initialize"), 2);
  // The lifecycle list: services made before Initialize first, then the scan's in table order.
  ApiHolder& holder = app.ApiHolder();
  std::vector<std::type_index> order;
  for (int i = 0; i < holder.ListenerCount(); ++i) {
    // typeid gives the object's real class only through a reference to a polymorphic type; applied
    // to the pointer it would name the pointer type.
    const auto& listener = *holder.ListenerAt(i);
    order.emplace_back(typeid(listener));
  }
  EXPECT_EQ(order, (std::vector<std::type_index>{typeid(ThreadsApi), typeid(AdaptersManager), typeid(ScanProbe),
                                                 typeid(ScanUpdater)}));
  // The per-frame list: ThreadsApi, then the scan's IUpdate objects in table order.
  std::vector<std::type_index> ticks;
  for (int i = 0; i < holder.UpdateCount(); ++i) {
    const auto& ticker = *holder.UpdateAt(i);
    ticks.emplace_back(typeid(ticker));
  }
  // TaskApi shows up here but not in the lifecycle list, because it is an IUpdate and not an
  // AppListener; ThreadsApi is both.
  EXPECT_EQ(ticks, (std::vector<std::type_index>{typeid(ThreadsApi), typeid(ScanUpdater), typeid(TaskApi)}));
  // These two appear in neither list compared above, so a lookup is what shows that they exist.
  EXPECT_NE(holder.Find<PoolsApi>(), nullptr);
  EXPECT_NE(holder.Find<LoggerApi>(), nullptr);
}

TEST_F(ApiHolderTest, ListenerAddedDuringStartIsCaughtUpOnceAndNotCalledByTheBroadcast) {
  App& app = App::Instance();
  app.Initialize();
  Mutator adder("adder"), late("late");
  // Runs in the middle of the Start broadcast. The new listener must get Initialize and Start back
  // to back as its catch-up; a count of 1 shows that the running broadcast does not call it as
  // well.
  adder.onStart = [&] { app.ApiHolder().AddListener(&late); };
  app.ApiHolder().AddListener(&adder);
  Calls().clear();
  app.Start();
  EXPECT_EQ(CountOf("late.Initialize"), 1);
  EXPECT_EQ(CountOf("late.Start"), 1);
  const auto lateInit = std::find(Calls().begin(), Calls().end(), "late.Initialize");
  EXPECT_EQ(*(lateInit + 1), "late.Start");
  app.ApiHolder().RemoveListener(&adder);
  app.ApiHolder().RemoveListener(&late);
}

TEST_F(ApiHolderTest, ListenerRemovedDuringABroadcastIsStillCalledInItButNotAfter) {
  App& app = App::Instance();
  Mutator remover("remover"), victim("victim");
  // The victim is registered after the remover, so its Start is still to come when it is removed.
  // It must get that call, and the later Pause shows that the removal then took effect.
  remover.onStart = [&] { app.ApiHolder().RemoveListener(&victim); };
  app.ApiHolder().AddListener(&remover);
  app.ApiHolder().AddListener(&victim);
  app.Start();
  EXPECT_EQ(CountOf("victim.Start"), 1);
  app.Pause();
  EXPECT_EQ(CountOf("victim.Pause"), 0);
  EXPECT_EQ(CountOf("remover.Pause"), 1);
  app.ApiHolder().RemoveListener(&remover);
}

TEST_F(ApiHolderTest, PauseAndResumeBroadcastEveryTimeAndLeaveAppStateAlone) {
  App& app = App::Instance();
  app.Initialize();
  Calls().clear();
  app.Pause();
  app.Pause();
  EXPECT_EQ(App::PauseState(), PauseState::Paused);
  app.Resume();
  EXPECT_EQ(App::PauseState(), PauseState::Resumed);
  EXPECT_EQ(App::AppState(), AppState::Initialized);
  // The second Pause is broadcast although the application is already paused, so listeners must
  // accept repeated calls.
  EXPECT_EQ(Calls(), (Calls_t{"ScanProbe.Pause", "ScanProbe.Pause", "ScanProbe.Resume"}));
}

TEST_F(ApiHolderTest, DestroyRunsInReverseOrderAndEmptiesTheRegistry) {
  App& app = App::Instance();
  Mutator a("a"), b("b");
  app.ApiHolder().AddListener(&a);
  app.Initialize();  // adds ScanProbe, ScanUpdater after a
  app.ApiHolder().AddListener(&b);
  // Made last, so it must be destroyed first. The list is a, ScanProbe, ScanUpdater, b,
  // OnDemandProbe, and the expected calls are exactly its reverse.
  OnDemandProbe* before = App::Get<OnDemandProbe>();
  Calls().clear();
  app.Destroy();
  EXPECT_EQ(Calls(), (Calls_t{"OnDemandProbe.Destroy", "b.Destroy", "ScanUpdater.Destroy", "ScanProbe.Destroy", "a.Destroy"}));
  EXPECT_EQ(App::Existing(), nullptr);
  EXPECT_EQ(App::AppState(), AppState::Default);
  EXPECT_EQ(App::PauseState(), PauseState::Default);
  // Asking for the instance again after Destroy gives an application with an empty registry;
  // nothing carries over.
  App& fresh = App::Instance();
  EXPECT_EQ(fresh.ApiHolder().Count(), 0u);
  EXPECT_EQ(fresh.ApiHolder().ListenerCount(), 0);
  (void)before;  // the old instance is gone with the old registry
}

TEST_F(ApiHolderTest, RemoveTakesTheServiceOutWithoutLifecycleCalls) {
  ApiHolder& holder = App::Instance().ApiHolder();
  // Removing a service that was never made returns null and does not create it, as the count of 0
  // confirms.
  EXPECT_EQ(holder.Remove<OnDemandProbe>(), nullptr);
  EXPECT_EQ(holder.Count(), 0u);
  App::Get<OnDemandProbe>();
  std::shared_ptr<OnDemandProbe> removed = holder.Remove<OnDemandProbe>();
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(holder.ListenerCount(), 0);
  // `removed` keeps the old object alive, so the new one cannot reuse its address and the pointer
  // comparison is meaningful.
  EXPECT_NE(App::Get<OnDemandProbe>(), removed.get());
  EXPECT_TRUE(Calls().empty());
}

TEST_F(ApiHolderTest, UpdateOnlyObjectsAreTickedButGetNoCatchUp) {
  App& app = App::Instance();
  app.Initialize();
  app.Start();
  Calls().clear();
  App::Get<UpdateOnly>();
  // The application is running, yet no call is recorded: catch-up is for lifecycle listeners. The
  // tick below still reaches the object, after the updater registered before it.
  EXPECT_TRUE(Calls().empty());
  app.Update();
  EXPECT_EQ(Calls(), (Calls_t{"ScanUpdater.Update", "UpdateOnly.Update"}));
}

TEST_F(ApiHolderTest, FailuresOfGetApiAndConstruction) {
  ApiHolder& holder = App::Instance().ApiHolder();
  try {
    holder.GetApi(typeid(NotAService));
    // Fails the test if GetApi returns normally; otherwise a missing exception would go unnoticed.
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Type Torvane.Core.Testing.NotAService must be IApi");
  }
  EXPECT_THROW(App::Get<ThrowingConstruct>(), std::runtime_error);
  // Neither failure may leave an entry behind, not even for the service whose construction threw.
  EXPECT_EQ(holder.Count(), 0u);
}

TEST_F(ApiHolderTest, ThrowingListenerKeepsTheIntermediateStateButClosesThePass) {
  App& app = App::Instance();
  Faults::ScanInitializeFails = true;
  EXPECT_THROW(app.Initialize(), std::runtime_error);
  // The state is not rolled back after the exception; it stays at the step that failed.
  EXPECT_EQ(App::AppState(), AppState::Initializing);
  // The pass was closed: a listener added now joins the list at once.
  Faults::ScanInitializeFails = false;
  Mutator late("late");
  app.ApiHolder().AddListener(&late);
  const int count = app.ApiHolder().ListenerCount();
  EXPECT_EQ(app.ApiHolder().ListenerAt(count - 1), &late);
  app.ApiHolder().RemoveListener(&late);
}

}  // namespace
}  // namespace Torvane::Core::Testing
