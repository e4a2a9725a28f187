/*
 * Builds a timeline by giving each tween or callback a start time, then replays it from the eased
 * time that Tween hands to Apply. duration_ grows as items are placed, and Append uses it as the
 * next start. Setting parent_ on a placed tween stops the manager from advancing it.
 */
#include "platform_tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

namespace Torvane::Platform::Tweening {

namespace {
// Leaves out the previous time and includes the new one, so a callback at 0.5 runs on the step
// from 0.4 to 0.5 but not on the next one. A previous time of -1 lets a callback at 0 run.
bool Crossed(float previous, float now, float at) {
  return now >= previous ? (previous < at && at <= now) : (now <= at && at < previous);
}
}  // namespace

void Sequence::Place(float start, const TweenPtr& tween) {
  if (tween == nullptr) return;
  if (tween.get() == this || tween->parent_ != nullptr) throw std::logic_error("A tween can be in one sequence only");
  tween->parent_ = this;
  items_.push_back({start, tween, {}});
  // An endless tween counts as its delay plus one loop, since its full duration is infinite. The
  // span is read now, so loops or delay changed later do not lengthen the sequence.
  const float span = tween->loops_ < 0 ? tween->delay_ + tween->duration_ : tween->FullDuration();
  duration_ = std::max(duration_, start + span);
}

Sequence& Sequence::Append(const TweenPtr& tween) {
  // Taken before Place moves duration_. Appending 1 s, then 2 s, then joining 3 s starts the
  // joined tween at 1 and ends the sequence at 4.
  lastStart_ = duration_;
  Place(duration_, tween);
  return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
  Place(lastStart_, tween);
  return *this;
}

Sequence& Sequence::Insert(float time, const TweenPtr& tween) {
  Place(std::max(0.0f, time), tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  duration_ += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  const float shift = std::max(0.0f, seconds);
  for (auto& item : items_) item.start += shift;
  lastStart_ += shift;
  duration_ += shift;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  items_.push_back({duration_, nullptr, std::move(callback)});
  return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  items_.push_back({std::max(0.0f, time), nullptr, std::move(callback)});
  duration_ = std::max(duration_, time);
  return *this;
}

void Sequence::Apply(float, float eased, float previous, bool callbacks) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    if (item.tween != nullptr) {
      // Negative until the sequence reaches the item; GotoFromParent handles that case.
      if (item.tween->active_) item.tween->GotoFromParent(eased - item.start, callbacks);
    } else if (callbacks && item.callback && Crossed(previous, eased, item.start)) {
      item.callback();
    }
    if (!active_) return;  // a callback killed the sequence
  }
}

void Sequence::CollectTargets(std::vector<const SceneObject*>& out) const {
  Tween::CollectTargets(out);
  for (const Item& item : items_) {
    if (item.tween) item.tween->CollectTargets(out);
  }
}

void Sequence::OnKilled() {
  for (auto& item : items_) {
    // Tweens inside end without running their own OnKill callbacks.
    if (item.tween != nullptr) item.tween->KillSilently();
  }
}

}  // namespace Torvane::Platform::Tweening
