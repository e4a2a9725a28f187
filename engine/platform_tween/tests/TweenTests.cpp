/*
 * Runs tweens in a real engine with fixed 0.1 s frames and checks values, callbacks and lifetimes
 * at chosen frames. The fixture shares one engine, one moving object and a log that callbacks
 * append to, which shows the order of calls. After Frames(n), n * 0.1 s have passed, so linear
 * eases give round numbers to compare. The ease curve test at the end needs no engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Platform::Tweening {
namespace {

class TweenTest : public ::testing::Test {
 protected:
  static EngineOptions Options() {
    EngineOptions o;
    o.DataFolder = std::filesystem::temp_directory_path() / ("torvane-tween-" + std::to_string(::getpid()));
    o.FixedDeltaTime = 0.1f;
    return o;
  }
  void SetUp() override { engine.Frame(); }  // frame 1: time starts
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
  // The mover is created without a parent, so its local x also checks tweens of the world
  // position.
  float X() const { return t.LocalPosition().x; }

  // Must stay declared before the two references below, which are initialised from it.
  Engine engine{Options()};
  TweenManager& tweens = engine.System<TweenManager>();
  Transform& t = engine.NewObject("mover").GetTransform();
  std::vector<std::string> log;
};

// The move fills 0 to 1.0 s with the scale alongside until 0.5, the interval lasts until 1.5,
// where the callback sits, and the last move ends at 2.5. SetEase returns a reference, so
// shared_from_this recovers the pointer to hand to Append and Join.
TEST_F(TweenTest, SequencePlacesAppendsJoinsIntervalsAndCallbacksOnOneTimeline) {
  auto seq = tweens.NewSequence();
  seq->Append(Tweens::MoveXTo(t, 10, 1.0f)->SetEase(Ease::Linear).shared_from_this())
      .Join(Tweens::ScaleTo(t, 3, 0.5f)->SetEase(Ease::Linear).shared_from_this())
      .AppendInterval(0.5f)
      .AppendCallback([this] { log.push_back("callback@" + std::to_string(engine.FrameCount())); })
      .Append(Tweens::MoveXTo(t, 0, 1.0f)->SetEase(Ease::Linear).shared_from_this());
  seq->OnStart([this] { log.push_back("start"); }).OnComplete([this] { log.push_back("complete"); });
  EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
  EXPECT_FLOAT_EQ(X(), 0);  // nothing before the next frame
  Frames(5);  // 0.5 s
  EXPECT_NEAR(X(), 5, 1e-4);
  EXPECT_NEAR(t.LocalScale().x, 3, 1e-4);  // the joined tween ran alongside
  Frames(5);  // 1.0 s
  EXPECT_NEAR(X(), 10, 1e-4);
  Frames(5);  // 1.5 s: the interval is over, the callback runs once
  // SetUp used frame 1, so 15 more frames put the callback at frame 16.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "callback@16"}));
  Frames(5);  // 2.0 s: the last move starts from where the first ended
  EXPECT_NEAR(X(), 5, 1e-4);
  Frames(5);
  EXPECT_NEAR(X(), 0, 1e-4);
  EXPECT_EQ(log.back(), "complete");
  EXPECT_FALSE(seq->IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// The inner move is linear, so x at 0.4 s shows the sequence's ease alone: 4 for linear, 1.6 for
// InQuad, 7.84 for OutCubic.
TEST_F(TweenTest, TheLastAppliedEaseGovernsASequenceAndUnsetIsLinear) {
  struct Case {
    const char* name;
    std::function<void(Sequence&)> setup;
    Ease expected;
  };
  TweenParams outCubic;
  outCubic.EaseType = Ease::OutCubic;
  // Its ease is Ease::Unset; applying it last replaces an earlier ease rather than keeping it.
  const TweenParams unset;
  const Case cases[] = {
      {"nothing set", [](Sequence&) {}, Ease::Linear},
      {"ease only", [](Sequence& s) { s.SetEase(Ease::InQuad); }, Ease::InQuad},
      {"ease then parameters", [&](Sequence& s) { s.SetEase(Ease::InQuad).SetAs(outCubic); }, Ease::OutCubic},
      {"parameters then ease", [&](Sequence& s) { s.SetAs(outCubic).SetEase(Ease::InQuad); }, Ease::InQuad},
      {"parameters without an ease last", [&](Sequence& s) { s.SetEase(Ease::InQuad).SetAs(unset); }, Ease::Linear},
  };
  for (const auto& c : cases) {
    t.SetLocalPosition({});
    auto seq = tweens.NewSequence();
    seq->Append(Tweens::LocalMoveXTo(t, 10, 1.0f)->SetEase(Ease::Linear).shared_from_this());
    c.setup(*seq);
    Frames(4);
    EXPECT_NEAR(X(), 10 * Evaluate(c.expected, 0.4f), 1e-4) << c.name;
    // The sequence has 0.6 s left and would otherwise keep moving t during the next case.
    seq->Kill();
  }
  // A value tween without an ease takes the manager's default.
  t.SetLocalPosition({});
  tweens.DefaultEase = Ease::InCubic;
  Tweens::LocalMoveXTo(t, 10, 1.0f);
  Frames(5);
  EXPECT_NEAR(X(), 10 * 0.125f, 1e-4);
}

// Complete comes at 0.3 s, before the first move ends, so the later steps must also reach their
// end values. The first tween's callback and the appended one stay silent; only the sequence's own
// run, complete before kill.
TEST_F(TweenTest, CompleteSetsEndValuesWithoutInnerCallbacksAndNeverEndsAnEndlessTween) {
  Transform& other = engine.NewObject("other").GetTransform();
  auto seq = tweens.NewSequence();
  auto first = Tweens::MoveXTo(t, 10, 1.0f);
  first->OnComplete([this] { log.push_back("inner complete"); });
  seq->Append(first)
      .AppendCallback([this] { log.push_back("end step"); })
      .Append(Tweens::MoveTo(t, {10, 5, 0}, 1.0f))
      .Join(Tweens::ScaleTo(other, 2, 3.0f));
  seq->OnComplete([this] { log.push_back("complete"); }).OnKill([this] { log.push_back("kill"); });
  Frames(3);
  seq->Complete();
  EXPECT_EQ(t.Position(), (Vector3{10, 5, 0}));
  EXPECT_EQ(other.LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
  EXPECT_FALSE(seq->IsActive());
  EXPECT_TRUE(seq->IsComplete());

  auto endless = tweens.NewSequence();
  endless->Append(Tweens::LocalMoveXTo(t, 0, 1.0f)).SetLoops(-1);
  Frames(2);
  const float before = X();
  endless->Complete();
  // With endless loops there is no end to jump to, so Complete changes nothing and Kill has to
  // stop it.
  EXPECT_TRUE(endless->IsActive());
  EXPECT_FLOAT_EQ(X(), before);
  endless->Kill();
  EXPECT_FALSE(endless->IsActive());
}

TEST_F(TweenTest, YoyoLoopsComeBackAndRestartLoopsRerunTheirCallbacks) {
  auto yoyo = Tweens::LocalMoveXTo(t, 10, 0.5f);
  yoyo->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Frames(5);
  EXPECT_NEAR(X(), 10, 1e-4);
  Frames(2);
  EXPECT_NEAR(X(), 6, 1e-4);
  Frames(3);
  EXPECT_NEAR(X(), 0, 1e-4);
  EXPECT_FALSE(yoyo->IsActive());

  int ticks = 0;
  auto looping = tweens.NewSequence();
  looping->AppendInterval(0.3f).AppendCallback([&ticks] { ++ticks; }).SetLoops(-1);
  Frames(30);  // 3 s: ten loops
  EXPECT_EQ(ticks, 10);
  EXPECT_TRUE(looping->IsActive());
}

TEST_F(TweenTest, LinkedAndTargetedTweensDieWithTheirObject) {
  SceneObject& owner = engine.NewObject("owner");
  auto linked = tweens.DelayedCall(1.0f, [this] { log.push_back("called"); }, &owner);
  linked->OnKill([this] { log.push_back("killed"); });
  Transform& doomed = engine.NewObject("doomed").GetTransform();
  auto targeted = Tweens::MoveXTo(doomed, 10, 1.0f);
  Frames(2);
  engine.Destroy(owner);
  engine.Destroy(doomed.Object());
  EXPECT_TRUE(linked->IsActive());  // destruction waits for the end of the frame
  Frames(1);
  EXPECT_FALSE(linked->IsActive());
  EXPECT_FALSE(targeted->IsActive());
  Frames(20);
  EXPECT_EQ(log, (std::vector<std::string>{"killed"}));
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// At 0.1 s the sequence is still in its interval, yet the target of its later tween already counts
// as moving; the paused tween's does not. The comparison also fixes the order of the result.
TEST_F(TweenTest, MovingTargetsAreThoseOfPlayingTweensAndOfTheTweensInPlayingSequences) {
  Transform& alone = engine.NewObject("alone").GetTransform();
  Transform& inSequence = engine.NewObject("in a sequence").GetTransform();
  Transform& paused = engine.NewObject("paused").GetTransform();
  Tweens::MoveXTo(alone, 10, 1.0f);
  tweens.NewSequence()->AppendInterval(0.5f).Append(Tweens::MoveXTo(inSequence, 10, 1.0f));
  Tweens::MoveXTo(paused, 10, 1.0f)->Pause();
  Frames(1);
  EXPECT_EQ(tweens.MovingTargets(), (std::vector<const SceneObject*>{&alone.Object(), &inSequence.Object()}));
  Frames(20);  // all ended
  EXPECT_TRUE(tweens.MovingTargets().empty());
}

// After 1.0 s the move has run for only 0.5 s because of the delay. Paused frames do not count
// either, so the other half takes five frames after Play.
TEST_F(TweenTest, DelaysPausesAndAutoPlay) {
  auto delayed = Tweens::LocalMoveXTo(t, 10, 1.0f);
  delayed->SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(5);
  EXPECT_FLOAT_EQ(X(), 0);
  Frames(5);
  EXPECT_NEAR(X(), 5, 1e-4);
  delayed->Pause();
  Frames(3);
  EXPECT_NEAR(X(), 5, 1e-4);
  delayed->Play();
  Frames(5);
  EXPECT_NEAR(X(), 10, 1e-4);
  EXPECT_FALSE(delayed->IsActive());
}

TEST_F(TweenTest, JumpsRotationsAndTyping) {
  t.SetPosition({0, 1, 0});
  // Each arc lasts 0.4 s, so at 0.2 s the height is 1 + 2 = 3 and at 0.4 s it is back at 1.
  auto jump = Tweens::JumpTo(t, {8, 1, 4}, 2, 2, 0.8f);
  jump->SetEase(Ease::Linear);
  Frames(2);  // a quarter: the top of the first arc, a quarter of the way
  EXPECT_NEAR(t.Position().x, 2.0f, 1e-4);
  EXPECT_NEAR(t.Position().y, 3, 1e-3);
  Frames(2);  // halfway: down between the arcs
  EXPECT_NEAR(t.Position().y, 1, 1e-3);
  Frames(4);
  EXPECT_EQ(t.Position(), (Vector3{8, 1, 4}));

  Transform& r = engine.NewObject("turner").GetTransform();
  r.SetEulerAngles({0, 350, 0});
  Tweens::RotateTo(r, {0, 30, 0}, 1.0f)->SetEase(Ease::Linear);
  Frames(5);
  // Half of the 40 degree turn from 350 gives 370, which reads back as 10.
  EXPECT_NEAR(r.EulerAngles().y, 10, 1e-2);  // the short way, through 0
  Transform& spinner = engine.NewObject("spinner").GetTransform();
  Tweens::LocalRotateTo(spinner, {0, 720, 0}, 1.0f, Tweens::RotateMode::FastBeyond360)->SetEase(Ease::Linear);
  Frames(4);
  EXPECT_NEAR(spinner.LocalEulerAngles().y, 288, 1e-2);  // 720 * 0.4 = 288

  auto& label = engine.NewObject("label").AddComponent<UI::Label>();
  Tweens::TypeText(label, "Hi <color=#FF0000>you</color>", 1.0f)->SetEase(Ease::Linear);
  Frames(5);  // half of the six characters
  // The opening tag already appears with the third character, the space; the closing tag comes
  // with the full text.
  EXPECT_EQ(label.Text(), "Hi <color=#FF0000>");
  Frames(5);
  EXPECT_EQ(label.Text(), "Hi <color=#FF0000>you</color>");
}

}  // namespace
}  // namespace Torvane::Platform::Tweening

namespace Torvane::Platform::Tweening {
namespace {

// At half time the image's alpha is 0.5 and the group's, going from 1 to 0.5, is 0.75; the
// effective alpha is their product. A size delta of 150 on the way to 200 means it started at 100.
TEST_F(TweenTest, UiTweensFadeColourAndMoveElements) {
  auto& image = engine.NewObject("image").AddComponent<UI::Image>();
  auto& group = image.Object().AddComponent<UI::CanvasGroup>();
  auto& rect = image.Object().AddComponent<UI::RectTransform>();
  Tweens::FadeTo(image, 0, 1)->SetEase(Ease::Linear);
  Tweens::FadeTo(group, 0.5f, 1)->SetEase(Ease::Linear);
  Tweens::AnchorPosXTo(rect, 100, 1)->SetEase(Ease::Linear);
  Tweens::SizeTo(rect, {200, 50}, 1)->SetEase(Ease::Linear);
  Frames(5);
  EXPECT_NEAR(image.Alpha(), 0.5f, 1e-4);
  EXPECT_NEAR(group.Alpha, 0.75f, 1e-4);
  EXPECT_NEAR(image.EffectiveAlpha(), 0.5f * 0.75f, 1e-4);
  EXPECT_NEAR(rect.AnchoredPosition().x, 50, 1e-3);
  EXPECT_NEAR(rect.SizeDelta().x, 150, 1e-3);
  Frames(5);
  EXPECT_EQ(image.Alpha(), 0);
  // Runs after the fade has ended, since both write the image's alpha: this takes it from 0 back
  // to 1.
  Tweens::ColorTo(image, Color{0, 0, 1, 1}, 0.5f)->SetEase(Ease::Linear);
  Frames(5);
  EXPECT_EQ(image.GetColor(), (Color{0, 0, 1, 1}));
}

TEST(EaseCurves, KeysWithSlopesShapeTheEase) {
  const EaseCurve straight({{0, 0, 1, 1}, {1, 1, 1, 1}});
  const EaseCurve flatEnds({{0, 0, 0, 0}, {1, 1, 0, 0}});
  const EaseCurve overshoot({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
  struct Case {
    const EaseCurve* curve;
    float t, value;
  };
  const Case cases[] = {
      {&straight, 0.25f, 0.25f}, {&straight, 0.5f, 0.5f},  {&flatEnds, 0.25f, 0.15625f}, {&flatEnds, 0.5f, 0.5f},
      {&overshoot, 0.5f, 1.2f},  {&overshoot, 0.75f, 1.1f}, {&overshoot, -1, 0},          {&overshoot, 2, 1},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.t), c.value, 1e-5) << c.t;
}

}  // namespace
}  // namespace Torvane::Platform::Tweening
