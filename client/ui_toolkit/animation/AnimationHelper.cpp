/*
 * Builds the client's small tween effects: delays, jumps, scale changes, an image crossfade and a
 * burst of icons that scatter and fly to a target. The effect helpers set up a tween or sequence
 * on the engine's tween manager and return at once; completion is reported through callbacks,
 * which reach scene objects through ObjectRef because the object may be gone by then. Only burst
 * flights enter the shared Playing list, so only they are reached by AbortAllAnimations. A Flight
 * and its sequence hold each other until Finish breaks the tie, whichever way the flight ends.
 */
#include "ui_toolkit/animation/AnimationHelper.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>

#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/Image.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Quarn::View::Utils {

using namespace Platform::Tweening;
using Platform::ObjectRef;
using Platform::SceneObject;
using Platform::Vector3;

namespace {

std::mt19937& Random() {
  // The clock seeds the generator on first use; after SetRandomSeed the draws repeat. Their order
  // matters for that: a rotating burst first draws one spin delay per item, then an x and a y
  // offset per item, and a range of 0 draws nothing.
  static std::mt19937 random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return random;
}

std::vector<AnimationHelper::SequencePtr>& Playing() {
  static std::vector<AnimationHelper::SequencePtr> playing;
  return playing;
}

TweenManager& TweensOf(Platform::Engine& engine) { return engine.System<TweenManager>(); }

TweenManager& CurrentTweens() {
  Platform::Engine* engine = Platform::Engine::Current();
  if (!engine) throw std::logic_error("animations need a running engine");
  return TweensOf(*engine);
}

// Uniform in [-range, range), 0 for a range of 0.
int Deviation(std::int32_t range) {
  if (range < 0) throw std::invalid_argument("a deviation range must not be negative");
  // Without this the distribution would get the bounds 0 and -1, and it requires the lower not to
  // exceed the upper. A range of 3 yields -3 to 2.
  if (range == 0) return 0;
  return std::uniform_int_distribution<int>(-range, range - 1)(Random());
}

void DestroyIfAlive(const ObjectRef<SceneObject>& object) {
  if (SceneObject* o = object.Get()) o->Host().Destroy(*o);
}

// One item of the distribution effect on its way. Finish runs once, whichever way the flight
// ends: its callback step, its completion by an abort, or its kill when the item is destroyed.
struct Flight {
  explicit Flight(Animation::AnimatedItem item) : item(std::move(item)) {}
  Animation::AnimatedItem item;
  AnimationHelper::SequencePtr sequence;
  AnimationHelper::Callback onFinish;
  bool finished = false;

  void Finish() {
    if (finished) return;
    // Set before the cleanup, since the steps below can lead back here: destroying the item kills
    // the sequence linked to it, whose OnKill calls Finish.
    finished = true;
    item.ForceCompleteExecutingSequences();
    DestroyIfAlive(item.itemObject);
    // Must come before the reset, as the list entry is found by comparing this pointer.
    std::erase(Playing(), sequence);
    sequence.reset();  // the sequence's steps hold this flight, not the other way round
    if (onFinish) onFinish();
    if (item.IsLastInSequence && item.CallbackOnLastInSequence) item.CallbackOnLastInSequence();
  }
};

}  // namespace

void AnimationHelper::SetRandomSeed(std::uint32_t seed) { Random().seed(seed); }

// Hands out the live list, which grows and shrinks as flights start and finish; a loop that can
// end a flight must walk a copy.
const std::vector<AnimationHelper::SequencePtr>& AnimationHelper::PlayingSequences() { return Playing(); }

AnimationHelper::SequencePtr AnimationHelper::AnimationWait(float time, Callback onComplete) {
  auto sequence = CurrentTweens().NewSequence();
  sequence->SetDelay(time);
  if (onComplete) sequence->OnComplete(std::move(onComplete));
  return sequence;
}

void AnimationHelper::DestroyAfterTime(SceneObject& drivenObject, float time) {
  AnimationWait(time, [object = ObjectRef<SceneObject>(drivenObject)] { DestroyIfAlive(object); });
}

void AnimationHelper::AnimationBallistic(const Vector3& endPosition, SceneObject& drivenObject, float speed, float height,
                                         bool destroyOnComplete, Callback onComplete) {
  auto sequence = TweensOf(drivenObject.Host()).NewSequence();
  sequence->Pause();
  sequence->SetLink(drivenObject);
  // `speed` stands where the other JumpTo calls pass a duration, so a larger value means a slower
  // flight: 2 takes twice as long as 1. SetEase returns a reference, hence shared_from_this for
  // Append.
  sequence->Append(Tweens::JumpTo(drivenObject.GetTransform(), endPosition, height, 1, speed)->SetEase(Ease::Linear).shared_from_this());
  sequence->OnComplete([object = ObjectRef<SceneObject>(drivenObject), destroyOnComplete, onComplete = std::move(onComplete)] {
    // Destruction comes first, so with destroyOnComplete the callback must not count on the driven
    // object.
    if (destroyOnComplete) DestroyIfAlive(object);
    if (onComplete) onComplete();
  });
  sequence->Play();
}

void AnimationHelper::StartScaleInAnimation(Platform::Transform& transform, float scaleTime, std::optional<float> scale) {
  // Starting from zero discards the current scale: an object at 2 ends at 1 unless `scale` says
  // otherwise.
  transform.SetLocalScale({0, 0, 0});
  Tweens::ScaleTo(transform, scale.value_or(1.0f), scaleTime);
}

void AnimationHelper::StartScaleOutAnimation(Platform::Transform& transform, float scaleTime, Callback onComplete) {
  auto tween = Tweens::ScaleTo(transform, 0.0f, scaleTime);
  if (onComplete) tween->OnComplete(std::move(onComplete));
}

void AnimationHelper::StartScaleAnimation(Platform::Transform& transform, Callback onComplete) {
  // Taken as the scale of all axes, so a uniform scale is expected. From 1 the object grows to 1.1
  // and returns to 1, in 0.24 s altogether.
  const float a = transform.LocalScale().x;
  auto sequence = TweensOf(transform.Object().Host()).NewSequence();
  sequence->Append(Tweens::ScaleTo(transform, a + 0.1f, 0.12f)).Append(Tweens::ScaleTo(transform, a, 0.12f));
  if (onComplete) sequence->OnComplete(std::move(onComplete));
}

SceneObject& AnimationHelper::CreateAndRunFlyObjectAnimation(const std::string& flyItemTemplate, SceneObject& parent,
                                                             const Vector3& startPosition, const Vector3& endPosition, float time,
                                                             Callback callbackFinish) {
  SceneObject& icon = parent.Host().Instantiate(flyItemTemplate, &parent.GetTransform(), false);
  icon.GetTransform().SetLocalPosition({0, 0, 0});
  icon.GetTransform().SetLocalRotation({});
  return RunFlyObjectAnimation(icon, &parent, startPosition, endPosition, time, std::move(callbackFinish));
}

SceneObject& AnimationHelper::RunFlyObjectAnimation(SceneObject& iconObject, SceneObject* parent, const Vector3& startPosition,
                                                    const Vector3& endPosition, float time, Callback callbackFinish) {
  // Without a parent nothing flies: the icon is left as it is, is not destroyed, and
  // callbackFinish does not run.
  if (!parent) {
    Platform::EngineLog::Write(Platform::LogType::Warning, "parent object is null");
    return iconObject;
  }
  iconObject.GetTransform().SetPosition(startPosition);
  // Passing true keeps the world position, and with it the start position just set.
  iconObject.GetTransform().SetParent(&parent->GetTransform(), true);
  auto sequence = TweensOf(iconObject.Host()).NewSequence();
  sequence->SetLink(iconObject);
  sequence->Append(Tweens::JumpTo(iconObject.GetTransform(), endPosition, 1, 1, time));
  sequence->AppendCallback([object = ObjectRef<SceneObject>(iconObject), callbackFinish = std::move(callbackFinish)] {
    DestroyIfAlive(object);
    if (callbackFinish) callbackFinish();
  });
  sequence->Play();
  return iconObject;
}

void AnimationHelper::ShowMultiplyDistributionAnimation(const Animation::AnimatedItemSettings& itemSettings,
                                                        const Animation::AnimatedItemCoordinatesSettings& c,
                                                        const Animation::AnimatedItemAnimationsSettings& animationsSettings,
                                                        Callback callbackOnLastInSequence) {
  // Checked before any item exists; Deviation makes the same check, but only after the items have
  // been created.
  if (c.xAxisDeviationRangeFromStartPosition < 0 || c.yAxisDeviationRangeFromStartPosition < 0) {
    throw std::invalid_argument("a deviation range must not be negative");
  }
  const int count = animationsSettings.numberOfItems;
  // An empty burst ends here, without calling callbackOnLastInSequence.
  if (count <= 0) return;
  if (!itemSettings.parentObject) throw std::invalid_argument("the items of a distribution need a parent");
  Platform::Engine& engine = itemSettings.parentObject->Host();
  TweenManager& tweens = TweensOf(engine);

  std::vector<std::shared_ptr<Flight>> flights;
  flights.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    SceneObject& object = engine.NewObject("AnimationItem");
    auto& rect = object.AddComponent<Platform::UI::RectTransform>();
    auto& image = object.AddComponent<Platform::UI::Image>();
    image.PreserveAspect = true;
    image.SetSprite(itemSettings.icon);
    rect.SetSizeWithCurrentAnchors(Platform::UI::Axis::Horizontal, itemSettings.size.x);
    rect.SetSizeWithCurrentAnchors(Platform::UI::Axis::Vertical, itemSettings.size.y);
    object.GetTransform().SetPosition(c.startPosition);
    object.GetTransform().SetParent(&itemSettings.parentObject->GetTransform(), false);
    auto flight = std::make_shared<Flight>(Animation::AnimatedItem(object));
    flight->onFinish = itemSettings.callbackOnFinish;
    flights.push_back(std::move(flight));
  }
  // The closing callback hangs on the item created last, which with a positive interval also
  // leaves last; no count of finished items is kept.
  flights.back()->item.IsLastInSequence = true;
  flights.back()->item.CallbackOnLastInSequence = std::move(callbackOnLastInSequence);

  if (itemSettings.isRotate) {
    const Animation::AnimatedItemRotateSettings r = animationsSettings.GetAnimatedItemRotateSettings();
    for (const auto& flight : flights) {
      SceneObject& object = *flight->item.itemObject.Get();
      auto spin = tweens.NewSequence();
      spin->SetLink(object);
      spin->AppendInterval(std::uniform_real_distribution<float>(0.0f, 1.0f)(Random()));
      spin->Append(Tweens::RotateTo(object.GetTransform(), {0, r.angleToRotateValue, 0}, r.timeToRotateFromZeroInSeconds));
      spin->SetAs(r.rotateFromZeroEase);
      spin->Append(Tweens::RotateTo(object.GetTransform(), {0, 0, 0}, r.timeToRotateToZeroInSeconds));
      spin->SetAs(r.rotateToZeroEase);
      // An endless loop has no end to be completed to; the link to the item stops the spin once
      // Finish destroys that item.
      spin->SetLoops(-1, LoopType::Restart);
      flight->item.AddInExecutingSequencesList(spin);
    }
  }

  const Animation::AnimatedItemFlySettings& f = animationsSettings.GetAnimatedItemFlySettings();
  float wait = 0;
  for (const auto& flight : flights) {
    SceneObject& object = *flight->item.itemObject.Get();
    Platform::Transform& t = object.GetTransform();
    // With a start x of 100 and a range of 3 the deviation is -3 to 2, so the item scatters to
    // between 98 and 103.
    const Vector3 scattered{c.startPosition.x - static_cast<float>(Deviation(c.xAxisDeviationRangeFromStartPosition)),
                            c.startPosition.y - static_cast<float>(Deviation(c.yAxisDeviationRangeFromStartPosition)), 0};
    auto sequence = tweens.NewSequence();
    sequence->SetLink(object);
    // Zero-length steps put the starting state into the timeline: scale 0, at startPosition. The
    // move is needed because SetParent with false, above, can shift the item.
    sequence->Append(Tweens::ScaleTo(t, 0.0f, 0));
    sequence->Join(Tweens::MoveTo(t, c.startPosition, 0));
    sequence->Append(Tweens::MoveTo(t, scattered, f.timeToMoveFromStartToDepartureInSeconds));
    sequence->SetAs(f.departureFromStartEase);
    sequence->Join(Tweens::ScaleTo(t, f.beforeFlyToDestinationScaleValue, f.timeToScaleOnStartInSeconds));
    // `wait` grows by the interval with each item, so they leave in turn: with 0.1 s the first
    // three get 0, 0.1 and 0.2 s.
    sequence->AppendInterval(wait);
    sequence->Append(Tweens::JumpTo(t, c.endPosition, 1, 1, f.timeForDepartureInSeconds));
    sequence->SetAs(f.flyFromStartToDestinationEase);
    sequence->Join(Tweens::ScaleTo(t, f.onFlyToDestinationScaleValue, 0));
    sequence->SetAs(f.arriveToDestinationEase);  // applied last: its ease governs the sequence
    sequence->Append(Tweens::ScaleTo(t, 0.0f, 0.1f));
    flight->sequence = sequence;
    Playing().push_back(sequence);
    // The captured shared pointer keeps the flight alive after the local vector is gone. This step
    // covers a timeline that reaches its end, OnKill one that does not.
    sequence->AppendCallback([flight] { flight->Finish(); });
    sequence->OnKill([flight] { flight->Finish(); });
    wait += f.intervalBeforeStartToEndpointInSeconds;
  }
}

void AnimationHelper::AbortAllAnimations() {
  // Finishing takes each flight off the list, so the walk goes over a copy.
  const std::vector<SequencePtr> running = Playing();
  // The copy also keeps each sequence alive while Finish drops its own pointer. A burst started by
  // a callback during the walk is not in the copy and plays on.
  for (const SequencePtr& sequence : running) {
    if (sequence && sequence->IsActive() && !sequence->IsComplete()) {
      sequence->Complete();
    } else if (sequence) {
      sequence->Kill();  // its item is gone: the kill finishes the flight
    }
  }
}

Platform::Tweening::TweenPtr DOCrossfadeImage(Platform::UI::Image& image, Platform::UI::SpriteRef to, float duration,
                                              std::function<void()> OnComplete) {
  const std::string name = "Crossfade_" + std::to_string(image.Object().InstanceId());
  SceneObject* child = nullptr;
  for (Platform::Transform* t : image.GetTransform().Children()) {
    // A further crossfade on the same image reuses the overlay found by name; one already awaiting
    // destruction is passed over, as it would vanish during the fade.
    if (t->Object().Name() == name && !t->Object().PendingDestroy()) child = &t->Object();
  }
  Platform::Engine& engine = image.Host();
  if (!child) {
    child = &engine.NewObject(name, &image.GetTransform());
    auto& rect = child->AddComponent<Platform::UI::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    child->AddComponent<Platform::UI::Image>();
  }
  auto* overlay = child->GetComponent<Platform::UI::Image>();
  overlay->PreserveAspect = image.PreserveAspect;
  overlay->SetAlpha(0);
  overlay->SetSprite(to);
  ObjectRef<Platform::UI::Image> from(image), over(*overlay);
  ObjectRef<SceneObject> childRef(*child);
  auto remove = [childRef] { DestroyIfAlive(childRef); };
  // Tweens a plain progress value and derives both alphas from it: at 0.25 the image stands at
  // 0.75 and the overlay at 0.25.
  auto tween = TweensOf(engine).To<float>(
      [] { return 0.0f; },
      [from, over](const float& progress) {
        if (from) from->SetAlpha(1 - progress);
        if (over) over->SetAlpha(progress);
      },
      1.0f, duration);
  tween->SetLink(image.Object());
  tween->OnComplete([from, over, to, remove, OnComplete = std::move(OnComplete)] {
    if (from) {
      // The image takes over the new sprite and the overlay's alpha before the overlay is removed,
      // so no gap shows between them.
      from->SetSprite(to);
      from->SetAlpha(over ? over->Alpha() : 1);
    }
    remove();
    if (OnComplete) OnComplete();
  });
  tween->OnKill(remove);
  return tween;
}

}  // namespace Torvane::Quarn::View::Utils
