#include "TestSupport.h"
#include "app/TorvaneAppManager.h"

namespace Torvane::Core::Testing {
namespace {

class EntryObjectTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    WithEngine(0.1f);
    TorvaneAppManager::RegisterTemplate(*engine);
  }
  long CountOf(const std::string& call) { return std::count(Calls().begin(), Calls().end(), call); }
};

TEST_F(EntryObjectTest, DrivesTheLifecycleFromTheEngineCallbacks) {
  auto& entry = engine->CreateObject<TorvaneAppManager>("AppManager");
  EXPECT_EQ(AppManager::Live(), &entry);
  EXPECT_EQ(TorvaneAppManager::Instance(), &entry);
  EXPECT_EQ(App::AppState(), AppState::Initialized);
  EXPECT_TRUE(entry.Object().SurvivesSceneChange());
  EXPECT_EQ(engine->SleepTimeoutSec(), -2);  // the device's own sleep setting
  EXPECT_EQ(QuarnHelper::Root, &entry.Object());
  EXPECT_FLOAT_EQ(QuarnHelper::PixelDensityCoef, 1.0f);  // 195 pixels per unit / 195
  // The adapter registry was made before Initialize, so it was initialised once.
  EXPECT_EQ(CountOf("FakeViews.Load"), 1);
  EXPECT_EQ(CountOf("ScanProbe.Initialize"), 2);

  engine->Frame();  // first frame: Start, then the first tick
  EXPECT_EQ(App::AppState(), AppState::Running);
  EXPECT_EQ(CountOf("ScanProbe.Start"), 1);
  EXPECT_EQ(CountOf("ScanUpdater.Update"), 1);
  engine->Frame();
  EXPECT_EQ(CountOf("ScanUpdater.Update"), 2);

  engine->SetPaused(true);
  EXPECT_EQ(App::PauseState(), PauseState::Paused);
  engine->SetPaused(false);
  EXPECT_EQ(App::PauseState(), PauseState::Resumed);
  EXPECT_EQ(CountOf("ScanProbe.Pause"), 1);
  EXPECT_EQ(CountOf("ScanProbe.Resume"), 1);

  engine->Shutdown();
  EXPECT_EQ(CountOf("ScanProbe.Destroy"), 1);
  EXPECT_EQ(App::Existing(), nullptr);
  EXPECT_EQ(AppManager::Live(), nullptr);
  EXPECT_EQ(TorvaneAppManager::Instance(), nullptr);
}

TEST_F(EntryObjectTest, LaterCopiesRemoveThemselvesAndLeaveTheApplicationAlone) {
  auto& first = engine->CreateObject<TorvaneAppManager>("AppManager");
  engine->Frame();
  App* app = App::Existing();
  engine->ReloadScene();  // the first survives
  engine->CreateObject<TorvaneAppManager>("AppManager copy");
  engine->CreateObject<TorvaneAppManager>("AppManager third");
  engine->Frame();  // the copies go at the end of the frame
  ASSERT_EQ(engine->Objects().size(), 1u);
  EXPECT_EQ(engine->Objects()[0], &first.Object());
  EXPECT_EQ(AppManager::Live(), &first);
  EXPECT_EQ(App::Existing(), app);
  EXPECT_EQ(App::AppState(), AppState::Running);
  EXPECT_EQ(CountOf("ScanProbe.Destroy"), 0);
}

TEST_F(EntryObjectTest, ALaterCopyStaysValidUntilTheFrameEndsAndGetsNoFrameCalls) {
  engine->CreateObject<TorvaneAppManager>("AppManager");
  // The copy removes itself from its own Awake; the reference handed back must still be good.
  auto& copy = engine->CreateObject<TorvaneAppManager>("AppManager copy");
  EXPECT_EQ(copy.Object().Name(), "AppManager copy");
  EXPECT_TRUE(copy.Object().PendingDestroy());
  Platform::ObjectRef<TorvaneAppManager> handle(copy);
  // So must a component added to it afterwards, and an instance made from the template.
  auto& extra = copy.Object().AddComponent<Platform::Component>();
  EXPECT_EQ(&extra.Object(), &copy.Object());
  Platform::SceneObject& made = engine->Instantiate("AppManager");
  EXPECT_TRUE(made.PendingDestroy());
  engine->Frame();
  EXPECT_TRUE(handle.Destroyed());
  EXPECT_EQ(engine->Objects().size(), 1u);
  EXPECT_EQ(CountOf("ScanProbe.Start"), 1);  // only the live entry object started the application
}

TEST_F(EntryObjectTest, PerFrameStepWithoutAnApplicationDoesNothing) {
  class Bare : public AppManager {
   public:
    void Awake() override {}  // never started up: no application
  };
  auto& bare = engine->CreateObject<Bare>("bare");
  engine->Frame();
  bare.Update();
  bare.OnApplicationPause(true);
  EXPECT_EQ(bare.CurrentApp(), nullptr);
  EXPECT_EQ(App::Existing(), nullptr);
}

TEST_F(EntryObjectTest, InstanceMakesTheEntryObjectFromItsTemplate) {
  AppManager* made = AppManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Object().Name(), "AppManager");
  EXPECT_NE(dynamic_cast<TorvaneAppManager*>(made), nullptr);
  EXPECT_EQ(AppManager::Instance(), made);
  EXPECT_EQ(App::AppState(), AppState::Initialized);
}

}  // namespace
}  // namespace Torvane::Core::Testing
