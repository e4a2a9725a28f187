#pragma once
// A tween: something that plays over time, a value tween (Tweener) or a Sequence of them.
//
// - A new top-level tween starts playing at the next frame unless paused; Play starts or
//   resumes it, Pause holds it. It advances by the game time of each frame (or the unscaled
//   time with SetIgnoreTimeScale) after a Delay.
// - Loops: a count (-1 for endless) and a type: Restart plays each loop from the start, Yoyo
//   plays every second loop backwards.
// - Ease: SetEase or SetAs, the last applied wins. Unset means the manager's default ease for a
//   value tween and linear for a sequence.
// - The end: after the last loop OnComplete runs and the tween is killed (OnKill runs).
//   Complete jumps to the end at once without running the callbacks of what it contains (a
//   sequence's callback steps and inner tweens), then runs its own OnComplete and OnKill; an
//   endless tween cannot be completed. Kill stops it where it is (OnKill runs).
// - A tween linked to a scene object (SetLink), or made for one by a shortcut (its target), is
//   killed when that object is destroyed, and never touches it afterwards.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform_tween/Ease.h"
#include "platform_tween/EaseCurve.h"
#include "platform_tween/TweenParams.h"

namespace Torvane::Platform::Tweening {

class TweenManager;
class Sequence;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween() = default;

  Tween& SetEase(Ease ease);
  Tween& SetEase(EaseCurve curve);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  Tween& SetLink(SceneObject& object);
  Tween& SetTarget(SceneObject& object);
  Tween& SetAs(const TweenParams& params);
  Tween& SetIgnoreTimeScale(bool ignore);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);

  void Play();
  void Pause();
  void Kill(bool complete = false);
  void Complete();

  bool IsActive() const;
  bool IsPlaying() const { return IsActive() && !paused_ && parent_ == nullptr; }
  bool IsComplete() const { return complete_; }
  bool IsNested() const { return parent_ != nullptr; }
  float Duration() const { return duration_; }
  // Delay plus every loop; infinite for endless loops.
  float FullDuration() const;
  float Elapsed() const { return elapsed_; }
  int Loops() const { return loops_; }

 protected:
  explicit Tween(TweenManager& manager, float duration) : manager_(&manager), duration_(duration) {}
  // Called once, when the tween is first reached: start values are taken here.
  virtual void Startup() {}
  // Shows the tween at `local` seconds into the current loop (`eased` after the ease),
  // `previous` being the eased time shown before (-1 before the first). `callbacks` is false
  // while completing.
  virtual void Apply(float local, float eased, float previous, bool callbacks) = 0;
  virtual bool IsSequence() const { return false; }
  virtual void OnKilled() {}
  // Adds the objects this tween changes (its target; a sequence's, those of its tweens).
  virtual void CollectTargets(std::vector<const SceneObject*>& out) const {
    if (const SceneObject* t = target_.Get()) out.push_back(t);
  }
  TweenManager& Manager() const { return *manager_; }

 private:
  friend class TweenManager;
  friend class Sequence;
  void Advance(float deltaTime);
  // Shows the tween `elapsed` seconds after its delay.
  void Goto(float elapsed, bool callbacks);
  void ShowLocal(float local, bool callbacks);
  // Driven by the enclosing sequence: `time` since this tween's place in it (delay included).
  void GotoFromParent(float time, bool callbacks);
  void KillSilently();
  void EndKill();
  bool TargetGone() const;
  float EaseValue(float t) const;

  TweenManager* manager_;
  Sequence* parent_ = nullptr;
  float duration_;
  float delay_ = 0;
  float delayLeft_ = 0;
  float elapsed_ = 0;
  float previousEased_ = -1;
  int loops_ = 1;
  int loop_ = 0;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::Unset;
  std::optional<EaseCurve> curve_;
  ObjectRef<SceneObject> link_;
  ObjectRef<SceneObject> target_;
  std::function<void()> onStart_, onUpdate_, onComplete_, onKill_;
  std::int64_t createdFrame_ = 0;
  bool active_ = true;
  bool paused_ = false;
  bool startedUp_ = false;
  bool completeSeen_ = false;
  bool complete_ = false;
  bool ignoreTimeScale_ = false;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace Torvane::Platform::Tweening
