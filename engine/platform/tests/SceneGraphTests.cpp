/*
 * Checks the scene hierarchy, object lifetime, routines, transforms, camera projections and input,
 * mostly through an Engine that is stepped frame by frame. Recorder components write their
 * callbacks to gLog, so a test can compare the exact order of events. Many tests clear that log
 * after the setup frames to leave only the step under test. Objects are freed when a frame ends,
 * so tests look at destroyed ones through an ObjectRef from then on. The rotation, ray and input
 * tests at the end need no engine.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/Engine.h"
#include "platform/Plane.h"

namespace Torvane::Platform {
namespace {

EngineOptions Options(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("torvane-scene-" + name + "-" + std::to_string(::getpid()));
  EngineOptions o;
  o.DataFolder = dir;
  // A step of 0.1 s lets the routine test turn waiting times into frame counts.
  o.FixedDeltaTime = 0.1f;
  return o;
}

// A global, because it must outlive the components: they still write to it while being destroyed.
std::vector<std::string> gLog;

class Recorder : public Component {
 public:
  explicit Recorder(std::string name) : name_(std::move(name)) {}
  void Awake() override { gLog.push_back(name_ + ".Awake"); }
  void OnEnable() override { gLog.push_back(name_ + ".OnEnable"); }
  void Start() override { gLog.push_back(name_ + ".Start"); }
  void Update() override { gLog.push_back(name_ + ".Update"); }
  void LateUpdate() override { gLog.push_back(name_ + ".LateUpdate"); }
  void OnDisable() override { gLog.push_back(name_ + ".OnDisable"); }
  void OnDestroy() override { gLog.push_back(name_ + ".OnDestroy"); }
  void OnTransformChildrenChanged() override { gLog.push_back(name_ + ".ChildrenChanged"); }

 private:
  std::string name_;
};

class SceneGraph : public ::testing::Test {
 protected:
  // Runs after the engine member is built, so it drops what earlier tests and their teardown have
  // logged.
  void SetUp() override { gLog.clear(); }
  // The test framework builds a new fixture for each test, so every one of them starts with an
  // engine of its own.
  Engine engine{Options("graph")};
};

TEST_F(SceneGraph, DestroyWaitsForTheEndOfTheFrameAndHandlesTellDestroyedFromNull) {
  auto& doomed = engine.CreateObject<Recorder>("doomed", "d");
  auto& child = engine.NewObject("child", &doomed.Object().GetTransform()).AddComponent<Recorder>("c");
  ObjectRef<SceneObject> handle(doomed.Object());
  ObjectRef<Recorder> childHandle(child);
  ObjectRef<SceneObject> never;
  engine.Frame();
  // The first frame has used up Awake, OnEnable and Start; from here on only the destruction
  // sequence is logged.
  gLog.clear();

  // Destroyed from a component during the frame: the frame still sees it, then it goes.
  struct Killer : Component {
    SceneObject* target = nullptr;
    bool seenAfter = false;
    // Only marks the target, so the pointer stays usable in LateUpdate of the same frame.
    void Update() override { Host().Destroy(*target); }
    // Runs later in the same frame and must find the target marked but not yet gone.
    void LateUpdate() override { seenAfter = target->PendingDestroy() && !target->Destroyed(); }
  };
  auto& killer = engine.CreateObject<Killer>("killer");
  killer.target = &doomed.Object();
  engine.Frame();  // killer starts
  EXPECT_TRUE(killer.seenAfter);
  EXPECT_TRUE(handle.Destroyed());
  // The child was never named in a Destroy call; it goes because it belongs to the subtree.
  EXPECT_TRUE(childHandle.Destroyed());
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_TRUE(never.IsNull());
  // A handle that was never set is null but not destroyed, while one whose object has gone is
  // destroyed and also returns null from Get.
  EXPECT_FALSE(never.Destroyed());
  EXPECT_EQ(engine.Find("doomed"), nullptr);
  EXPECT_EQ(engine.Objects().size(), 1u);
  // Both were updated before the killer ran; after the mark neither gets LateUpdate.
  EXPECT_EQ(gLog, (std::vector<std::string>{"d.Update", "c.Update", "d.OnDisable", "d.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(SceneGraph, DestroyBetweenFramesKeepsTheObjectUsableUntilTheNextFrameEnds) {
  struct SelfRemover : Component {
    // Runs inside CreateObject, before the caller has received its reference, so an immediate
    // removal would leave that reference dangling.
    void Awake() override { Host().Destroy(Object()); }
  };
  auto& made = engine.CreateObject<SelfRemover>("again");
  // The reference is still good: the object is only marked.
  EXPECT_EQ(made.Object().Name(), "again");
  EXPECT_TRUE(made.Object().PendingDestroy());
  // Taken before the frame, because the plain reference must not be used once the frame has ended.
  ObjectRef<SelfRemover> handle(made);
  engine.Frame();
  EXPECT_TRUE(handle.Destroyed());
  EXPECT_TRUE(engine.Objects().empty());
}

TEST_F(SceneGraph, DestroyTakesWhatIsBelowTheObjectWhenTheFrameEnds) {
  auto& parent = engine.NewObject("parent");
  auto& leaving = engine.NewObject("leaving", &parent.GetTransform());
  auto& staying = engine.NewObject("staying", &parent.GetTransform());
  engine.Destroy(parent);
  // What is destroyed is settled at the end of the frame, not at the call: leaving moves out and
  // survives, while arriving is added after the call and still goes.
  leaving.GetTransform().SetParent(nullptr);
  auto& arriving = engine.NewObject("arriving", &parent.GetTransform());
  const ObjectRef<SceneObject> handles[] = {parent, staying, arriving};
  engine.Frame();  // frees what it destroyed: only handles may look at it now
  for (const auto& h : handles) EXPECT_TRUE(h.Destroyed());
  EXPECT_FALSE(leaving.Destroyed());
  // Moving out of the doomed subtree must also leave no mark behind, or the object would vanish a
  // frame later.
  EXPECT_FALSE(leaving.PendingDestroy());
  EXPECT_EQ(engine.Objects(), (std::vector<SceneObject*>{&leaving}));
}

TEST_F(SceneGraph, DestroyImmediateRunsOnDestroyAtOnceAndTellsTheParent) {
  auto& parent = engine.CreateObject<Recorder>("parent", "p");
  auto& child = engine.NewObject("child", &parent.Object().GetTransform());
  gLog.clear();
  engine.DestroyImmediate(child);
  EXPECT_TRUE(child.Destroyed());  // memory stays until the frame ends
  EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
  // The child has no components, so the parent's notice of a changed child list is the only entry.
  EXPECT_EQ(gLog, (std::vector<std::string>{"p.ChildrenChanged"}));
}

TEST_F(SceneGraph, ChildrenKeepTheirOrderAndSiblingIndexMoves) {
  auto& root = engine.CreateObject<Recorder>("root", "r");
  Transform& r = root.GetTransform();
  for (const char* n : {"a", "b", "c"}) engine.NewObject(n, &r);
  auto names = [&r] {
    std::string s;
    for (Transform* t : r.Children()) s += t->Object().Name();
    return s;
  };
  EXPECT_EQ(names(), "abc");
  // Index 2 is c; putting it at 0 shifts the others back, which gives cab.
  r.GetChild(2).SetSiblingIndex(0);
  EXPECT_EQ(names(), "cab");
  // c now stands at index 0. The huge index passed on by SetAsLastSibling lands on the last place,
  // which restores abc.
  r.GetChild(0).SetAsLastSibling();
  EXPECT_EQ(names(), "abc");
  EXPECT_EQ(r.GetChild(1).GetSiblingIndex(), 1);
  // Reparenting moves the child out and appends it to the new parent.
  auto& other = engine.NewObject("other");
  r.GetChild(0).SetParent(&other.GetTransform());
  EXPECT_EQ(names(), "bc");
  EXPECT_EQ(other.GetTransform().GetChild(0).Object().Name(), "a");
  EXPECT_EQ(r.Find("c"), &r.GetChild(1));
  // r would become a child of its own child, and a loop in the parent chain would never end the
  // walks that follow it; the call is refused.
  EXPECT_THROW(r.SetParent(&r.GetChild(0)), std::logic_error);
  // Three moves into root's list, one out.
  EXPECT_EQ(std::count(gLog.begin(), gLog.end(), "r.ChildrenChanged"), 6);
}

TEST_F(SceneGraph, ActiveInHierarchyFollowsTheParentsAndDrivesEnableAndUpdates) {
  auto& parent = engine.NewObject("parent");
  auto& child = engine.NewObject("child", &parent.GetTransform());
  child.SetActive(false);
  child.AddComponent<Recorder>("c");  // on an inactive object: no Awake yet
  EXPECT_TRUE(gLog.empty());
  parent.SetActive(false);
  // The child's own flag is on again, but the parent is still off, so ActiveSelf and
  // ActiveInHierarchy differ and no callback runs.
  child.SetActive(true);
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(gLog.empty());
  engine.Frame();
  EXPECT_TRUE(gLog.empty());  // inactive: no Start, no Update
  // Without the flag the search stops at the inactive starting object itself. The next line passes
  // true and finds the component from the parent.
  EXPECT_EQ(child.GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(parent.GetComponentInChildren<Recorder>(true), nullptr);
  EXPECT_EQ(engine.FindAll<Recorder>().size(), 0u);
  EXPECT_EQ(engine.FindAll<Recorder>(true).size(), 1u);

  // Turning the parent on makes the child active in the hierarchy for the first time, which
  // triggers the postponed Awake and OnEnable.
  parent.SetActive(true);
  EXPECT_EQ(gLog, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  engine.Frame();
  // OnDisable follows the switch, and the frame after it adds no Update or LateUpdate.
  child.GetComponent<Recorder>()->SetEnabled(false);
  engine.Frame();
  EXPECT_EQ(gLog, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate",
                                            "c.OnDisable"}));
}

TEST_F(SceneGraph, FindByNameAndTagAndInstantiateUnderAParent) {
  auto& hidden = engine.NewObject("x");
  hidden.SetActive(false);
  auto& shown = engine.NewObject("x");
  shown.SetTag("AppManager");
  // Both objects are named x, and the inactive one was made first; Find must pass over it.
  EXPECT_EQ(engine.Find("x"), &shown);
  EXPECT_EQ(engine.FindWithTag("AppManager"), &shown);
  EXPECT_LT(hidden.InstanceId(), shown.InstanceId());

  // The builder fills in an object the engine has already made: it sits at local x 1 and gets a
  // Label child.
  engine.RegisterTemplate("Marker", [](SceneObject& o) {
    o.GetTransform().SetLocalPosition({1, 0, 0});
    o.Host().NewObject("Label", &o.GetTransform());
  });
  Transform& parent = shown.GetTransform();
  parent.SetLocalPosition({10, 0, 0});
  // With false the local position is kept, so the world position is 10 + 1 = 11.
  SceneObject& local = engine.Instantiate("Marker", &parent, false);
  EXPECT_EQ(local.Name(), "Marker(Clone)");
  EXPECT_EQ(local.GetTransform().Position(), (Vector3{11, 0, 0}));
  EXPECT_NE(local.GetTransform().Find("Label"), nullptr);
  // With true the world position is kept: it stays at 1 although the parent stands at 10.
  SceneObject& world = engine.Instantiate("Marker", &parent, true);
  EXPECT_EQ(world.GetTransform().Position(), (Vector3{1, 0, 0}));
  // Here the position is given in world space, so the local x is 0 - 10 = -10.
  SceneObject& placed = engine.Instantiate("Marker", {0, 5, 0}, Quaternion::Identity(), &parent);
  EXPECT_EQ(placed.GetTransform().LocalPosition(), (Vector3{-10, 5, 0}));
  // The three markers are direct children; each Label hangs below its own marker and is not
  // counted.
  EXPECT_EQ(parent.ChildCount(), 3);
}

TEST_F(SceneGraph, SceneReloadKeepsSurvivorsWithTheirChildren) {
  auto& keep = engine.NewObject("keep");
  keep.DontDestroyOnLoad();
  engine.NewObject("kept child", &keep.GetTransform());
  engine.NewObject("drop");
  engine.ReloadScene();
  // The survivor and its child remain, though only the root was marked; of the two, just one is a
  // root.
  ASSERT_EQ(engine.Objects().size(), 2u);
  EXPECT_EQ(engine.Roots().size(), 1u);
}

int gHookRuns = 0;
// Starts away from 0, so that a 0 in the check can only have been written by the hook.
std::size_t gObjectsAtHook = 99;

TEST(LoadHook, RunsWhenAnEngineStartsBeforeAnyObjectExists) {
  // Must be registered before the engine is built, which is why this test does without the
  // fixture.
  Engine::AddLoadHook([](Engine& e) {
    ++gHookRuns;
    gObjectsAtHook = e.Objects().size();
  });
  Engine engine(Options("hook"));
  EXPECT_EQ(gHookRuns, 1);
  EXPECT_EQ(gObjectsAtHook, 0u);
}

// ---- Routines ----

class Stepper : public Component {
 public:
  std::vector<std::string> seen;
  // A coroutine: it notes the frame number on each side of every wait, so the log shows in which
  // frame it was resumed.
  Routine Run() {
    seen.push_back("begin@" + std::to_string(Host().FrameCount()));
    co_await NextFrame{};
    seen.push_back("next@" + std::to_string(Host().FrameCount()));
    co_await EndOfFrame{};
    seen.push_back("end@" + std::to_string(Host().FrameCount()));
    co_await WaitSeconds{0.25f};
    seen.push_back("later@" + std::to_string(Host().FrameCount()));
  }
  // Marks the LateUpdate point of each frame, against which the resume points are placed.
  void LateUpdate() override { seen.push_back("late@" + std::to_string(Host().FrameCount())); }
};

TEST_F(SceneGraph, RoutinesResumeAtTheirFramePhases) {
  auto& s = engine.CreateObject<Stepper>("s");
  engine.Frame();  // frame 1
  s.seen.clear();
  s.StartRoutine(s.Run());  // between frames: runs to its first wait now
  engine.Frame();           // 2: next, then the end of this same frame
  engine.Frame();           // 3: 0.1 s of 0.25
  engine.Frame();           // 4: 0.2 s
  engine.Frame();           // 5: 0.3 s: resumes
  // In frame 2 the NextFrame wait ends before LateUpdate and the EndOfFrame wait after it. The
  // 0.25 s start there: frames 3 and 4 reach 0.1 and 0.2, frame 5 reaches 0.3, so the routine
  // resumes in 5, again ahead of LateUpdate.
  EXPECT_EQ(s.seen, (std::vector<std::string>{"begin@1", "next@2", "late@2", "end@2", "late@3", "late@4", "later@5",
                                              "late@5"}));
  EXPECT_EQ(engine.RunningRoutines(), 0u);
}

TEST_F(SceneGraph, RoutinesEndWithTheirObjectAndLogWhatTheyThrow) {
  struct Looper : Component {
    int ticks = 0;
    Routine Loop() {
      // Endless by design; each pass gives control back at the wait, so it ends only when the
      // engine drops the routine.
      for (;;) {
        ++ticks;
        co_await NextFrame{};
      }
    }
    Routine Fail() {
      co_await NextFrame{};
      throw std::runtime_error("routine failed");
    }
  };
  auto& a = engine.CreateObject<Looper>("a");
  a.StartRoutine(a.Loop());
  a.StartRoutine(a.Fail());
  engine.Frame();
  engine.Frame();
  // StartRoutine runs the first pass at once and two frames add one each: 1 + 2 = 3.
  EXPECT_EQ(a.ticks, 3);
  // Fail has ended with its exception, and the other routine of the same component carries on.
  EXPECT_EQ(engine.RunningRoutines(), 1u);
  // Deactivating the object is enough to end its routines; the tick count must not grow in the
  // next frame.
  a.Object().SetActive(false);
  engine.Frame();
  EXPECT_EQ(engine.RunningRoutines(), 0u);
  EXPECT_EQ(a.ticks, 3);
}

// ---- Transforms, camera, maths ----

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  // Compares per component with an absolute tolerance, since rotations in float leave small
  // rounding errors.
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(SceneGraph, WorldAndLocalValuesComposeThroughTheParents) {
  Transform& parent = engine.NewObject("p").GetTransform();
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& child = engine.NewObject("c", &parent).GetTransform();
  // Scale comes first, then rotation, then position: {1, 0, 0} becomes {2, 0, 0}, then {0, 0, -2},
  // then {10, 0, -2}.
  child.SetLocalPosition({1, 0, 0});
  // Turning 90 degrees about Y maps +X to -Z.
  ExpectNear(child.Position(), {10, 0, -2});
  ExpectNear(parent.InverseTransformPoint(child.Position()), {1, 0, 0});
  // The world position is converted into the parent's turned and doubled space, and reading it
  // back must undo that.
  child.SetPosition({0, 4, 0});
  ExpectNear(child.Position(), {0, 4, 0});
  ExpectNear(child.LossyScale(), {2, 2, 2});
  // Keeping world values across a reparent.
  child.SetParent(nullptr, true);
  ExpectNear(child.Position(), {0, 4, 0});
  // The child had no rotation of its own; as a root it must now carry the parent's 90 degrees
  // itself.
  ExpectNear(child.EulerAngles(), {0, 90, 0});
}

TEST(Rotations, EulerAnglesRoundTripNormalisedAndComposeInZxyOrder) {
  struct Case {
    Vector3 in, out;
  };
  // Angles come back between 0 and 360: -30 becomes 330, -90 becomes 270 and 450 becomes 90.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{30, 45, 60}, {30, 45, 60}},
      {{-30, -90, 10}, {330, 270, 10}},
      {{0, 450, 0}, {0, 90, 0}},
      {{80, 200, 350}, {80, 200, 350}},
  };
  for (const auto& c : cases) {
    ExpectNear(Quaternion::Euler(c.in).EulerAngles(), c.out, 2e-3f);
  }
  // Z is applied first: rolling +X by 90 about Z gives +Y, then 90 about Y leaves +Y.
  ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::Right(), {0, 1, 0});
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), {0, -1, 0});
  // The angle is measured the short way round: from 10 to 350 degrees is 20, not 340.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20, 1e-2);
}

TEST(Rays, PlaneIntersectionAndCameraProjectionsAgree) {
  const Plane ground(Vector3::Up(), Vector3::Zero());
  EXPECT_FALSE(ground.Raycast({{0, 1, 0}, {1, 0, 0}}).has_value());  // parallel
  EXPECT_FALSE(ground.Raycast({{0, 1, 0}, {0, 1, 0}}).has_value());  // pointing away
  // The ray drops as fast as it moves along z, so falling from y 5 to the ground takes z from 3 to
  // 8.
  const Ray down{{2, 5, 3}, Vector3{0, -1, 1}.Normalized()};
  ExpectNear(down.GetPoint(*ground.Raycast(down)), {2, 0, 8});

  Camera cam;
  cam.ScreenWidth = 1000;
  cam.ScreenHeight = 500;
  cam.Orthographic = false;
  cam.Position = {0, 10, -10};
  // Ten units up and ten back with a pitch of 45 degrees, so the camera looks at the origin.
  cam.Rotation = Quaternion::Euler(45, 0, 0);
  const Vector3 world{3, 0, 2};
  const Vector3 screen = cam.WorldToScreenPoint(world);
  const Ray ray = cam.ScreenPointToRay(screen);
  // Projects a ground point to the screen and casts a ray back through that pixel; it must hit the
  // same point.
  ExpectNear(ray.GetPoint(*ground.Raycast(ray)), world, 1e-3f);
  EXPECT_GT(screen.z, 0);
  // A point 5 units straight ahead falls on the middle of the 1000 by 500 screen, and z reports
  // its distance.
  ExpectNear(cam.WorldToScreenPoint(cam.Position + cam.Rotation * Vector3{0, 0, 5}), {500, 250, 5});

  Camera ortho;  // 195 pixels per unit, centred
  ExpectNear(ortho.WorldToScreenPoint({1, -1, 0}), {540 + 195, 960 - 195, 0});
  // 390 pixels right of the centre at 195 pixels per unit make 2 units.
  ExpectNear(ortho.ScreenPointToRay({540 + 390, 960, 0}).origin, {2, 0, 0});
}

// ---- Input ----

TEST(InputFrames, PressesLastOneFrameAndTheMouseStandsInForATouch) {
  Input in;
  in.SetPointerPosition({10, 20});
  in.SetButton(0, true);
  in.TapKey(KeyCode::Escape);
  // Input set before this call becomes visible to the getters with it, and its one-frame events
  // last until the next call.
  in.BeginFrame();
  EXPECT_TRUE(in.GetButtonDown(0));
  EXPECT_TRUE(in.GetButton(0));
  EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.GetTouch(0).position, (Vector2{10, 20}));

  in.SetPointerPosition({15, 20});
  in.AddWheel({0, 2});
  in.BeginFrame();
  EXPECT_FALSE(in.GetButtonDown(0));
  EXPECT_FALSE(in.GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(in.WheelDelta(), (Vector2{0, 2}));
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
  // Deltas span two BeginFrame calls: x went from 10 to 15, so the touch and the pointer both
  // report 5.
  EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vector2{5, 0}));
  EXPECT_EQ(in.PointerDelta(), (Vector2{5, 0}));

  in.SetButton(0, false);
  in.BeginFrame();
  EXPECT_TRUE(in.GetButtonUp(0));
  // The ended touch is still reported for this one frame, so its end can be seen; the next
  // BeginFrame removes it.
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(in.WheelDelta(), (Vector2{0, 0}));
  in.BeginFrame();
  EXPECT_EQ(in.TouchCount(), 0);

  // A click between two frames is seen as down and up in one frame.
  in.SetButton(0, true);
  in.SetButton(0, false);
  in.BeginFrame();
  EXPECT_TRUE(in.GetButtonDown(0));
  EXPECT_TRUE(in.GetButtonUp(0));
}

TEST(InputFrames, TouchScreenPointerFollowsTheFirstFinger) {
  Input in(true);
  // Set first to show that it loses: while a finger is down, the pointer reports the finger's
  // position.
  in.SetPointerPosition({1, 1});
  in.BeginTouch(7, {100, 100});
  in.BeginTouch(8, {300, 100});
  in.BeginFrame();
  EXPECT_EQ(in.TouchCount(), 2);
  EXPECT_EQ(in.PointerPosition(), (Vector2{100, 100}));
  // Only finger 7 moves, so finger 8 turns Stationary and the pointer goes along with 7, which
  // touched first.
  in.MoveTouch(7, {110, 100});
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Stationary);
  EXPECT_EQ(in.PointerPosition(), (Vector2{110, 100}));
}

}  // namespace
}  // namespace Torvane::Platform
