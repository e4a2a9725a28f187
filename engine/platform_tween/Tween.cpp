/*
 * Turns time into a shown state. Advance drives a top-level tween and GotoFromParent a nested one;
 * both call Goto, which picks the loop and the position in it, and ShowLocal eases that position
 * and passes it to Apply. User callbacks may kill the tween midway, so active_ is read again after
 * them. EndKill clears active_ before running OnKill, which therefore runs at most once.
 */
#include "platform_tween/Tween.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"

namespace Torvane::Platform::Tweening {

namespace {
// Fixed frame steps add up with rounding errors (ten steps of 0.1 s fall just short of 1 s):
// times this close to a loop's end count as reaching it.
constexpr float EndTolerance = 1e-4f;
}  // namespace

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  // EaseValue prefers a curve, so an old one must go for this ease to take effect.
  curve_.reset();
  return *this;
}
Tween& Tween::SetEase(EaseCurve curve) {
  curve_ = std::move(curve);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  // Any negative count is stored as -1, and 0 becomes one loop.
  loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  loopType_ = type;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  // delay_ stays as the length used for spans, while delayLeft_ is counted down by Advance.
  delay_ = delayLeft_ = seconds > 0 ? seconds : 0;
  return *this;
}
Tween& Tween::SetLink(SceneObject& object) {
  link_ = &object;
  return *this;
}
Tween& Tween::SetTarget(SceneObject& object) {
  target_ = &object;
  return *this;
}
// Ease and loops are always overwritten, and a curve is dropped; delay and callbacks change only
// when the params supply them.
Tween& Tween::SetAs(const TweenParams& p) {
  SetEase(p.EaseType);
  SetLoops(p.Loops, p.Loop);
  if (p.Delay > 0) SetDelay(p.Delay);
  if (p.OnStart) onStart_ = p.OnStart;
  if (p.OnComplete) onComplete_ = p.OnComplete;
  if (p.OnKill) onKill_ = p.OnKill;
  return *this;
}
Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  ignoreTimeScale_ = ignore;
  return *this;
}
Tween& Tween::OnStart(std::function<void()> c) {
  onStart_ = std::move(c);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> c) {
  onUpdate_ = std::move(c);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> c) {
  onComplete_ = std::move(c);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> c) {
  onKill_ = std::move(c);
  return *this;
}

void Tween::Play() {
  paused_ = false;
  createdFrame_ = -1;  // an explicit Play does not wait for the next frame
}
void Tween::Pause() { paused_ = true; }

bool Tween::TargetGone() const { return link_.Destroyed() || target_.Destroyed(); }

bool Tween::IsActive() const { return active_ && !TargetGone(); }

float Tween::FullDuration() const {
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return delay_ + duration_ * static_cast<float>(loops_);
}

float Tween::EaseValue(float t) const {
  if (curve_) return curve_->Evaluate(t);
  Ease e = ease_;
  // Looked up on each call, so a new DefaultEase also affects tweens already running.
  if (e == Ease::Unset) e = IsSequence() ? Ease::Linear : manager_->DefaultEase;
  return Evaluate(e, t);
}

void Tween::ShowLocal(float local, bool callbacks) {
  // A tween without duration counts as finished. The eased value is scaled back to seconds: 1 s
  // into a 2 s InQuad tween gives 0.25 * 2 = 0.5.
  const float t = duration_ > 0 ? local / duration_ : 1.0f;
  const float eased = EaseValue(t) * duration_;
  Apply(local, eased, previousEased_, callbacks);
  previousEased_ = eased;
}

void Tween::Goto(float elapsed, bool callbacks) {
  if (TargetGone()) return;
  if (!startedUp_) {
    startedUp_ = true;
    Startup();
    if (callbacks && onStart_) onStart_();
  }
  const int loops = parent_ != nullptr && loops_ < 0 ? 1 : loops_;
  int loop = 0;
  float local = duration_;
  if (duration_ > 0) {
    // Past the end, the last loop is held at its full length: three loops of 1 s at elapsed 5 give
    // loop 2, local 1.
    if (loops >= 0 && elapsed + EndTolerance >= duration_ * static_cast<float>(loops)) {
      loop = loops - 1;
    } else {
      loop = static_cast<int>(std::floor((elapsed + EndTolerance) / duration_));
      // The tolerance can enter a loop slightly early: at 0.99995 of a 1 s loop, loop is 1 and the
      // difference is negative, hence the clamp to 0.
      local = std::max(0.0f, elapsed - static_cast<float>(loop) * duration_);
    }
  }
  if (loop != loop_) {
    // Finish the loop that was playing before going on in the new one.
    const bool backwards = loopType_ == LoopType::Yoyo && loop_ % 2 == 1;
    // Lets callbacks near the old loop's end run; an odd Yoyo loop ends at 0.
    ShowLocal(backwards ? 0 : duration_, callbacks);
    // Back to the initial value, so that callbacks at time 0 run again in the new loop.
    if (loopType_ == LoopType::Restart) previousEased_ = -1;
    loop_ = loop;
  }
  // At 1.25 s of a 1 s Yoyo tween, local goes from 0.25 to 0.75.
  if (loopType_ == LoopType::Yoyo && loop % 2 == 1) local = duration_ - local;
  ShowLocal(local, callbacks);
}

void Tween::Advance(float deltaTime) {
  if (!active_ || paused_ || parent_ != nullptr) return;
  if (delayLeft_ > 0) {
    delayLeft_ -= deltaTime;
    if (delayLeft_ > 0) return;
    // Time left over from the delay is played at once: 0.03 s left and a 0.1 s frame give 0.07 s.
    deltaTime = -delayLeft_;
    delayLeft_ = 0;
  }
  elapsed_ += deltaTime;
  Goto(elapsed_, true);
  if (!active_) return;  // a callback killed it
  if (onUpdate_) onUpdate_();
  if (loops_ >= 0 && elapsed_ + EndTolerance >= duration_ * static_cast<float>(loops_) && active_) {
    // Set before the callback, so IsComplete is already true inside it.
    complete_ = true;
    if (onComplete_) onComplete_();
    EndKill();
  }
}

void Tween::GotoFromParent(float time, bool callbacks) {
  const float span = parent_ != nullptr && loops_ < 0 ? delay_ + duration_ : FullDuration();
  const float elapsed = std::min(time, span) - delay_;
  if (elapsed < 0) {
    // Shows the start state again when the sequence moves back past this tween.
    if (startedUp_) Goto(0, callbacks);  // passed backwards before its start
    return;
  }
  elapsed_ = elapsed;
  Goto(elapsed, callbacks);
  if (callbacks && onUpdate_) onUpdate_();
  const bool atEnd = time + EndTolerance >= span;
  if (atEnd && !completeSeen_) {
    // Runs OnComplete once per arrival at the end; being shown before the end rearms it. The tween
    // stays active so that a looping sequence can replay it.
    completeSeen_ = true;
    if (callbacks && onComplete_) onComplete_();
  } else if (!atEnd) {
    completeSeen_ = false;
  }
}

void Tween::Complete() {
  if (!active_ || loops_ < 0 || parent_ != nullptr) return;
  delayLeft_ = 0;
  // Three loops of 2 s give 6, so Goto lands on the last loop's end.
  elapsed_ = duration_ * static_cast<float>(loops_);
  Goto(elapsed_, false);
  complete_ = true;
  if (onComplete_) onComplete_();
  EndKill();
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  // An endless or nested tween cannot complete, so it just stops where it is.
  if (complete && loops_ >= 0 && parent_ == nullptr) {
    Complete();
    return;
  }
  EndKill();
}

void Tween::KillSilently() {
  active_ = false;
  OnKilled();
}

void Tween::EndKill() {
  if (!active_) return;
  active_ = false;
  OnKilled();
  if (onKill_) onKill_();
}

}  // namespace Torvane::Platform::Tweening
