#pragma once
// The base of the animated popups: when bound, the main container is hidden, and one main-thread
// pass later a task scheduled `timeDelayShow` seconds ahead scales it in from 0 to 1 over
// `timeShow` seconds with the `easingShow` curve (a tween that dies with the popup's object);
// the container shows as the tween starts and `OnEndStartAnimation` runs when it completes.
// Unbinding kills a running scale-in where it stands (no `OnEndStartAnimation`) and cancels a
// start still pending, so a pooled view never starts a stale tween on its next showing.
#include <memory>
#include <utility>

#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/EaseCurve.h"
#include "platform_tween/Tween.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Popups {

// The main-thread pass and the game-clock tasks the base defers its start with.
class IPopupTiming {
 public:
  using Action = std::function<void()>;
  virtual ~IPopupTiming() = default;
  virtual void RunNextTime(Action action) = 0;
  // Runs `action` `delaySeconds` of game time later; answers a handle for Cancel.
  virtual std::shared_ptr<void> ScheduleAfterSec(Action action, float delaySeconds) = 0;
  virtual void Cancel(const std::shared_ptr<void>& task) = 0;
  // The timing of the running match, else none (the popup then opens without the scale-in).
  static IPopupTiming* Current();
};

// An ease-in-out curve from (0, 0) to (1, 1).
Platform::Tweening::EaseCurve DefaultShowCurve();

template <class T>
class AnimationPopupBase : public ::Common::Quarn::Bind::BindableMono<T> {
 public:
  Platform::Transform* mainContainer = nullptr;
  float timeShow = 0.2f;
  float timeDelayShow = 0;
  Platform::Tweening::EaseCurve easingShow = DefaultShowCurve();

  // The running scale-in (none before it starts and after it ends or is killed).
  const Platform::Tweening::TweenPtr& AnimationShow() const { return animationShow; }

 protected:
  virtual void OnStartBind() {}
  virtual void OnEndStartAnimation() {}

  void OnBind() final {
    OnStartBind();
    if (mainContainer == nullptr) return;
    IPopupTiming* timing = IPopupTiming::Current();
    if (timing == nullptr) return;  // no clock to animate with: shown as laid out
    mainContainer->Object().SetActive(false);
    auto alive = std::make_shared<bool>(true);
    pending_ = alive;
    timing->RunNextTime([this, alive, timing] {
      if (!*alive) return;
      task_ = timing->ScheduleAfterSec([this, alive] {
        if (*alive) StartScaleIn();
      }, timeDelayShow);
    });
  }

  void OnUnbind() override {
    if (pending_) *pending_ = false;
    pending_.reset();
    if (task_) {
      if (auto* timing = IPopupTiming::Current()) timing->Cancel(task_);
      task_.reset();
    }
    if (animationShow) {
      auto tween = std::move(animationShow);
      animationShow.reset();
      tween->Kill(false);
    }
  }

 private:
  void StartScaleIn() {
    task_.reset();
    mainContainer->SetLocalScale({0, 0, 0});
    auto tween = Platform::Tweening::Tweens::ScaleTo(*mainContainer, Platform::Vector3{1, 1, 1}, timeShow);
    tween->SetEase(easingShow);
    tween->SetLink(this->Object());
    Platform::Transform* container = mainContainer;
    tween->OnStart([container] { container->Object().SetActive(true); });
    tween->OnComplete([this] {
      animationShow.reset();
      OnEndStartAnimation();
    });
    animationShow = std::move(tween);
  }

  Platform::Tweening::TweenPtr animationShow;
  std::shared_ptr<bool> pending_;
  std::shared_ptr<void> task_;
};

}  // namespace Torvane::Quarn::View::Popups
