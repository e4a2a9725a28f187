/*
 * Holds the tweens and advances the top-level ones in the AfterUpdate phase of a frame. Ended
 * tweens, and those placed in a sequence, stay in the list until the sweep at the end of Step, so
 * code walking the list has to check for both.
 */
#include "platform_tween/TweenManager.h"

#include "platform/Engine.h"

namespace Torvane::Platform::Tweening {

TweenManager::TweenManager(Engine& engine) : engine_(&engine) { tweens_.reserve(64); }

void TweenManager::Add(const TweenPtr& tween) {
  // Step compares this with the current frame to hold a new tween back until the next one.
  tween->createdFrame_ = engine_->FrameCount();
  tweens_.push_back(tween);
}

std::shared_ptr<Sequence> TweenManager::NewSequence() {
  auto s = std::make_shared<Sequence>(*this);
  Add(s);
  return s;
}

TweenPtr TweenManager::DelayedCall(float delay, std::function<void()> callback, SceneObject* owner) {
  // The wait is the length of a tween that changes nothing, and the callback is its OnComplete.
  // Killing it early drops the call, while Kill(true) runs it at once.
  auto tween = To<float>([] { return 0.0f; }, [](const float&) {}, 0.0f, delay);
  tween->OnComplete(std::move(callback));
  if (owner != nullptr) tween->SetLink(*owner);
  return tween;
}

void TweenManager::SetCapacity(std::size_t tweens, std::size_t sequences) { tweens_.reserve(tweens + sequences); }

void TweenManager::KillAll() {
  // Indexed, with the size read each time, because an OnKill callback may add tweens.
  for (std::size_t i = 0; i < tweens_.size(); ++i) tweens_[i]->Kill();
}

std::size_t TweenManager::ActiveCount() const {
  std::size_t n = 0;
  for (const auto& t : tweens_) n += t->IsActive() && t->parent_ == nullptr ? 1 : 0;
  return n;
}

std::vector<const SceneObject*> TweenManager::MovingTargets() const {
  std::vector<const SceneObject*> out;
  for (const auto& t : tweens_) {
    if (t->IsPlaying()) t->CollectTargets(out);
  }
  return out;
}

void TweenManager::Step(FramePhase phase) {
  if (phase != FramePhase::AfterUpdate) return;
  const std::int64_t frame = engine_->FrameCount();
  const float scaled = engine_->DeltaTime();
  const float unscaled = engine_->UnscaledDeltaTime();
  // Tweens made during this step start at the next frame, so the count is taken first.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween* t = tweens_[i].get();
    if (!t->active_ || t->parent_ != nullptr) continue;
    if (t->TargetGone()) {
      // Runs OnKill without showing the tween again.
      t->EndKill();
      continue;
    }
    // Play stores -1 here, which passes this check at once.
    if (t->createdFrame_ >= frame) continue;
    t->Advance(t->ignoreTimeScale_ ? unscaled : scaled);
  }
  // Removal waits until the loop is over, so indices and the raw pointer stay valid during it.
  std::erase_if(tweens_, [](const TweenPtr& t) { return !t->active_ || t->parent_ != nullptr; });
}

}  // namespace Torvane::Platform::Tweening
