/*
 * Drives the animation helpers, the tween finish hook and the image cross-fade by stepping a real
 * engine in fixed 0.1 s frames. Callbacks append to `calls` and engine messages to `engineLog`, so
 * comparing a whole list checks order and count together. A test starts an animation, advances it
 * with Frames, looks at transforms midway and at the lists once it has ended. Running sequences
 * are reached through static functions, not through the fixture, so teardown has to abort what a
 * test leaves playing.
 */
#include <gtest/gtest.h>

#include "platform_render/MeshRenderer.h"

#include "EngineTestSupport.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/MainThread.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/Image.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/animation/AnimationHelper.h"
#include "ui_toolkit/utils/ViewExtensions.h"

namespace Torvane::Quarn::View::Utils {
namespace {

using namespace Animation;
using Platform::SceneObject;
using Platform::Vector3;
using Lines = std::vector<std::string>;

// Frames of 0.1 s.
class Animations : public ::testing::Test {
 protected:
  // The fixed step turns frame counts into animation time, so Frames(5) is 0.5 s however fast the
  // machine runs.
  static Platform::EngineOptions Options() {
    auto o = Common::Quarn::Testing::EngineOptionsFor("animations");
    o.FixedDeltaTime = 0.1f;
    return o;
  }
  // The seed makes the helper's random draws repeat from run to run. The log listener captures the
  // fixture, so its id is kept for removal in TearDown.
  void SetUp() override {
    Platform::MainThread::Record();
    engine.Frame();  // time starts
    AnimationHelper::SetRandomSeed(7);
    logId = Platform::EngineLog::AddListener(
        [this](const std::string& message, const std::string&, Platform::LogType) { engineLog.push_back(message); });
  }
  // An abort runs the finish callbacks of whatever still plays, and those append to `calls` and
  // read the engine's time. It therefore has to happen here, while the members still exist.
  void TearDown() override {
    Platform::EngineLog::RemoveListener(logId);
    AnimationHelper::AbortAllAnimations();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
  // A destroyed child stays in the list until its frame ends, so children already marked for
  // destruction are left out. Each comparison adds 0 or 1.
  int Items() const {
    int n = 0;
    for (auto* t : parent.GetTransform().Children()) n += t->Object().Name() == "AnimationItem" && !t->Object().PendingDestroy();
    return n;
  }
  // Three items from (10, 20, 5) to (100, 200, 0): the scatter takes 0.5 s, each flight 1 s
  // and the closing shrink 0.1 s; the flights leave `interval` apart.
  void Burst(int count, float interval, bool rotate = false, std::int32_t range = 0) {
    // Item k, counted from 0, ends at 0.5 + k * interval + 1 + 0.1 seconds. With an interval of 1
    // the third item gives 0.5 + 2 + 1 + 0.1 = 3.6.
    AnimatedItemSettings item{&parent, icon, {30, 40}, rotate, [this] { calls.push_back("finish@" + Now()); }};
    AnimatedItemCoordinatesSettings where{{10, 20, 5}, range, range, {100, 200, 0}};
    AnimatedItemFlySettings fly;
    fly.timeToScaleOnStartInSeconds = 0.3f;
    fly.timeToMoveFromStartToDepartureInSeconds = 0.5f;
    fly.timeForDepartureInSeconds = 1;
    fly.beforeFlyToDestinationScaleValue = 2;
    fly.onFlyToDestinationScaleValue = 1.5f;
    fly.intervalBeforeStartToEndpointInSeconds = interval;
    AnimationHelper::ShowMultiplyDistributionAnimation(item, where, AnimatedItemAnimationsSettings(count, std::nullopt, fly),
                                                       [this] { calls.push_back("last@" + Now()); });
  }
  // Seconds since `start`, rounded to the one decimal a 0.1 s frame needs. The rounding hides the
  // float error of summed steps, which lets the tests compare times as exact strings.
  std::string Now() const {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(engine.Time()) - start);
    return text;
  }

  // Comes before `parent`, which refers to an object made by it. Members are destroyed in reverse
  // order, so `calls` is gone before the engine is.
  Platform::Engine engine{Options()};
  SceneObject& parent = engine.NewObject("Counter");
  Platform::UI::SpriteRef icon = std::make_shared<Platform::UI::Sprite>("coin", Platform::Vector2{8, 8});
  Lines calls, engineLog;
  std::uint64_t logId = 0;
  // Zero point for Now(). A test that checks times sets it before its burst, or the strings would
  // count from engine time 0.
  float start = 0;
};

TEST_F(Animations, ABatchScattersThenFliesOneAfterAnotherAndFinishesInItemOrder) {
  start = engine.Time();
  Burst(3, 1);
  // The items exist as soon as the call returns, before any frame has run.
  ASSERT_EQ(Items(), 3);
  auto* first = parent.GetTransform().Children()[0];
  EXPECT_FLOAT_EQ(first->Object().GetComponent<Platform::UI::RectTransform>()->Size().x, 30);
  EXPECT_EQ(first->Object().GetComponent<Platform::UI::Image>()->GetSprite(), icon);
  EXPECT_EQ(AnimationHelper::PlayingSequences().size(), 3u);
  // Copied because the child list shrinks as items finish, which would shift the indexes. The
  // pointers are read only while their items live: items[0] last at 1.0 s, before its end at 1.6,
  // and the other two at 2.0 s, before 2.6 and 3.6.
  std::vector<Platform::Transform*> items;
  for (auto* t : parent.GetTransform().Children()) items.push_back(t);
  Frames(5);  // 0.5 s: every item at the scatter point, which a range of 0 puts at (start.x, start.y, 0)
  for (auto* t : items) {
    EXPECT_NEAR(t->Position().x, 10, 1e-3);
    EXPECT_NEAR(t->Position().y, 20, 1e-3);
    EXPECT_NEAR(t->Position().z, 0, 1e-3);
  }
  EXPECT_NEAR(items[1]->LocalScale().x, 2, 1e-3);  // grown while scattering
  EXPECT_NEAR(items[0]->LocalScale().x, 1.5f, 1e-3);  // the first leaves at once, at its flight scale
  Frames(5);  // 1.0 s: the first is on its way, the others wait
  // The flight runs from 0.5 s to 1.5 s, so this is halfway. The wide bounds ask only that the
  // item has left x = 10 and not reached 100, whatever the easing.
  EXPECT_GT(items[0]->Position().x, 11);
  EXPECT_LT(items[0]->Position().x, 99);
  EXPECT_NEAR(items[1]->Position().x, 10, 1e-3);
  Frames(10);  // 2.0 s: the second is on its way, the third still waits
  EXPECT_GT(items[1]->Position().x, 11);
  EXPECT_NEAR(items[2]->Position().x, 10, 1e-3);
  // This brings the clock to 4.5 s, past the last end at 3.6, so a callback that ran a second time
  // would show up in the list.
  Frames(25);
  EXPECT_EQ(calls, (Lines{"finish@1.6", "finish@2.6", "finish@3.6", "last@3.6"}));
  EXPECT_EQ(Items(), 0);
  EXPECT_TRUE(AnimationHelper::PlayingSequences().empty());
}

TEST_F(Animations, AnAbortOrADestroyedItemFinishesEachItemOnceAndLeavesNothingBehind) {
  start = engine.Time();
  Burst(3, 1, true);
  Frames(3);
  AnimationHelper::AbortAllAnimations();
  // Aborting runs the callbacks instead of dropping them, in item order and within the call
  // itself: no frame has passed, so all four entries carry 0.3.
  EXPECT_EQ(calls, (Lines{"finish@0.3", "finish@0.3", "finish@0.3", "last@0.3"}));
  EXPECT_TRUE(AnimationHelper::PlayingSequences().empty());
  AnimationHelper::AbortAllAnimations();
  // Four more seconds cover the whole schedule the burst would have had, so a sequence that
  // survived the abort would add a fifth call.
  Frames(40);
  EXPECT_EQ(calls.size(), 4u);
  EXPECT_EQ(Items(), 0);
  EXPECT_EQ(parent.GetTransform().ChildCount(), 0);

  calls.clear();
  // The clock stands at 4.3 s here, after 3 + 40 frames. With an interval of 0 both items leave
  // together and would end at 4.3 + 1.6 = 5.9.
  Burst(2, 0);
  engine.Destroy(parent.GetTransform().Children()[1]->Object());  // the last item, mid-flight
  Frames(2);
  // `last` belongs to the last item in order, not to the last one to end. Destroying that item
  // fires it at 4.5, although the first item flies on until 5.9.
  EXPECT_EQ(calls, (Lines{"finish@4.5", "last@4.5"}));
  Frames(20);
  EXPECT_EQ(calls, (Lines{"finish@4.5", "last@4.5", "finish@5.9"}));
  EXPECT_TRUE(AnimationHelper::PlayingSequences().empty());
}

TEST_F(Animations, NoItemsNoCallbacksAndANegativeRangeIsRefused) {
  Burst(0, 1);
  Frames(30);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
  // The refusal comes before any item is made, as the child count after it shows.
  EXPECT_THROW(Burst(2, 1, false, -1), std::invalid_argument);
  EXPECT_EQ(parent.GetTransform().ChildCount(), 0);
  // One item is first and last; a scatter range keeps each item within it.
  start = engine.Time();
  // The interval of 5 s plays no part with a single item: the first one leaves at once, so it
  // still ends at 1.6.
  Burst(1, 5, false, 3);
  Frames(5);
  const Vector3 p = parent.GetTransform().Children()[0]->Position();
  // The accepted span is 8 to 13: the lower end is 10 - 3 + 1 and the upper end 10 + 3, each with
  // a small allowance for float error.
  EXPECT_GE(p.x, 10 - 3 + 1 - 1e-3);
  EXPECT_LE(p.x, 10 + 3 + 1e-3);
  Frames(12);
  EXPECT_EQ(calls, (Lines{"finish@1.6", "last@1.6"}));
}

TEST_F(Animations, PulseScaleInOutWaitBallisticAndSingleFly) {
  auto& t = engine.NewObject("Pulsed").GetTransform();
  t.SetLocalScale({2, 3, 4});
  AnimationHelper::StartScaleAnimation(t, [this] { calls.push_back("pulsed"); });
  Frames(1);  // nearly up: every axis goes to x + 0.1
  // The tolerance grows with the distance an axis has to cover in that frame: x moves by 0.1, y by
  // 0.9 and z by 1.9, so more of the tween can be left over.
  EXPECT_NEAR(t.LocalScale().x, 2.1f, 0.01f);
  EXPECT_NEAR(t.LocalScale().y, 2.1f, 0.05f);
  EXPECT_NEAR(t.LocalScale().z, 2.1f, 0.1f);
  Frames(3);
  // The pulse settles every axis at the original x, so an uneven scale is not restored: (2, 3, 4)
  // ends as (2, 2, 2).
  EXPECT_EQ(t.LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(calls, (Lines{"pulsed"}));

  // A mesh renderer pulses its own transform.
  auto& mesh = engine.NewObject("Mesh").AddComponent<Platform::Render::MeshRenderer>();
  mesh.GetTransform().SetLocalScale({1, 1, 1});
  AnimationHelper::StartScaleAnimation(mesh);
  Frames(1);
  EXPECT_NEAR(mesh.GetTransform().LocalScale().x, 1.1f, 0.01f);
  Frames(3);
  EXPECT_EQ(mesh.GetTransform().LocalScale(), (Vector3{1, 1, 1}));

  auto& grown = engine.NewObject("Grown").GetTransform();
  AnimationHelper::StartScaleInAnimation(grown, 0.2f);
  // The scale drops to zero inside the call, so the object is not seen at full size for a frame
  // first.
  EXPECT_EQ(grown.LocalScale(), (Vector3{0, 0, 0}));
  AnimationHelper::StartScaleOutAnimation(t, 0.2f, [this] { calls.push_back("out"); });
  AnimationHelper::AnimationWait(0.3f, [this] { calls.push_back("waited"); });
  SceneObject& thrown = engine.NewObject("Thrown");
  // Taken while the object lives. After the landing the plain reference `thrown` dangles, and only
  // this one can still be asked.
  const Platform::ObjectRef<SceneObject> thrownRef(thrown);
  AnimationHelper::AnimationBallistic({4, 0, 0}, thrown, 0.2f, 3, true, [this] { calls.push_back("landed"); });
  Frames(5);
  EXPECT_EQ(grown.LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(t.LocalScale(), (Vector3{0, 0, 0}));
  EXPECT_TRUE(thrownRef.Destroyed());
  // The scale-out and the throw both last 0.2 s and report in the order they were started. The
  // wait of 0.3 s follows a frame later.
  EXPECT_EQ(calls, (Lines{"pulsed", "out", "landed", "waited"}));

  SceneObject& coin = engine.NewObject("Coin");
  const Platform::ObjectRef<SceneObject> coinRef(coin);
  AnimationHelper::RunFlyObjectAnimation(coin, nullptr, {1, 1, 1}, {2, 2, 2}, 0.1f, [this] { calls.push_back("never"); });
  // A missing parent is reported in the log and the coin is left alive, so the next call can fly
  // the same object.
  EXPECT_EQ(engineLog, (Lines{"parent object is null"}));
  AnimationHelper::RunFlyObjectAnimation(coin, &parent, {1, 1, 1}, {5, 1, 1}, 0.2f, [this] { calls.push_back("flown"); });
  EXPECT_EQ(coin.GetTransform().Parent(), &parent.GetTransform());
  EXPECT_EQ(coin.GetTransform().Position(), (Vector3{1, 1, 1}));
  Frames(4);
  EXPECT_EQ(calls.back(), "flown");
  EXPECT_TRUE(coinRef.Destroyed());

  // From a template: made under the parent, then flown the same way.
  engine.RegisterTemplate("FlyCoin", [](SceneObject& o) { o.GetTransform().SetLocalPosition({9, 9, 9}); });
  SceneObject& made = AnimationHelper::CreateAndRunFlyObjectAnimation("FlyCoin", parent, {2, 0, 0}, {6, 0, 0}, 0.2f,
                                                                      [this] { calls.push_back("made flown"); });
  EXPECT_EQ(made.GetTransform().Parent(), &parent.GetTransform());
  // The flight's start point replaces the template's own (9, 9, 9) before the call returns.
  EXPECT_EQ(made.GetTransform().Position(), (Vector3{2, 0, 0}));
  Frames(4);
  EXPECT_EQ(calls.back(), "made flown");
}

TEST_F(Animations, AFinishActionRunsOnceWhetherTheTweenCompletesOrIsKilled) {
  using Game::MapRender::Units::ViewExtensions;
  auto& t = engine.NewObject("Moved").GetTransform();
  auto completes = Platform::Tweening::Tweens::MoveXTo(t, 1, 0.2f);
  ViewExtensions::OnFinishAnimation(completes, [this] { calls.push_back("done"); });
  Frames(3);
  // The 0.2 s tween has completed after 0.3 s, so killing it now must not add a second "done".
  completes->Kill();
  auto killed = Platform::Tweening::Tweens::MoveXTo(t, 2, 1);
  ViewExtensions::OnFinishAnimation(killed, [this] { calls.push_back("cut"); });
  Frames(1);
  killed->Kill();
  // The first kill runs the action at once; the second finds nothing left to run.
  killed->Kill();
  ViewExtensions::OnFinishAnimation(killed, [this] { calls.push_back("never"); });  // no longer active
  ViewExtensions::OnFinishAnimation(nullptr, [this] { calls.push_back("never"); });
  EXPECT_EQ(calls, (Lines{"done", "cut"}));
  EXPECT_EQ(engineLog, (Lines{"OnKill Tween Simple", "OnKill Tween With Callback"}));
}

TEST_F(Animations, ACrossFadeHandsTheImageItsNewSpriteThroughOneReusedChild) {
  SceneObject& object = engine.NewObject("Energy");
  object.AddComponent<Platform::UI::RectTransform>();
  auto& image = object.AddComponent<Platform::UI::Image>();
  auto next = std::make_shared<Platform::UI::Sprite>("full", Platform::Vector2{8, 8});
  auto fade = DOCrossfadeImage(image, next, 1, [this] { calls.push_back("faded"); });
  // The child that carries the new sprite is made within the call. It starts at alpha 0, so the
  // picture does not jump.
  ASSERT_EQ(object.GetTransform().ChildCount(), 1);
  SceneObject& child = object.GetTransform().Children()[0]->Object();
  auto* overlay = child.GetComponent<Platform::UI::Image>();
  EXPECT_EQ(overlay->GetSprite(), next);
  EXPECT_EQ(overlay->Alpha(), 0);
  Frames(5);
  // Halfway through, what one image loses the other has gained, so the two alphas still add up to
  // 1.
  EXPECT_NEAR(image.Alpha() + overlay->Alpha(), 1, 1e-4);
  EXPECT_GT(overlay->Alpha(), 0);
  DOCrossfadeImage(image, next, 1);  // a second fade finds the same child
  EXPECT_EQ(object.GetTransform().ChildCount(), 1);
  // Completing finishes the fade inside this call: the sprite is handed over and the callback has
  // run without another frame.
  fade->Complete();
  EXPECT_EQ(image.GetSprite(), next);
  EXPECT_EQ(calls, (Lines{"faded"}));
  // The child is only due for destruction at this point and goes when the frame ends, so a
  // reference can still be taken from it.
  const Platform::ObjectRef<SceneObject> childRef(child);
  Frames(1);
  EXPECT_TRUE(childRef.Destroyed());
}

}  // namespace
}  // namespace Torvane::Quarn::View::Utils
