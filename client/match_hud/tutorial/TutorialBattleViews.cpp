/*
 * Provides the tutorial views' one shared context and the scale-in their dialogues play when
 * bound. The scale-in waits in three stages: a queued main-thread pass guarded by `alive_`, a
 * delay held in `task_` and a tween held in `tween_`. Unbinding has to stop whichever stage is
 * under way.
 */
#include "match_hud/tutorial/TutorialBattleViews.h"

#include "match_hud/tutorial/TutorialBattleViewsHelpers.h"

namespace Torvane::Quarn::View::Toast {

namespace Bth = TutorialBattleViewsHelpers;
namespace Tw = Platform::Tweening;

TutorialViewContext& TutorialViewContext::Current() {
  static TutorialViewContext context;
  return context;
}

// ---- the dialogues' scale-in ----

template <class T>
void TutorialPopupBase<T>::OnBind() {
  OnStartBind();
  auto* play = Bth::Play();
  if (mainContainer == nullptr || play == nullptr || play->Services().Main == nullptr || play->Services().Scheduler == nullptr) {
    return;  // no clock to animate with: shown as laid out
  }
  mainContainer->Object().SetActive(false);
  // The lambdas share this flag, so a late pass can see that the view was unbound; each bind makes
  // a new one, which keeps an old pass from acting for it.
  auto alive = std::make_shared<bool>(true);
  alive_ = alive;
  play->Services().Main->RunNextTime([this, alive, play] {
    if (!*alive) return;
    task_ = play->Services().Scheduler->ScheduleAfterSec([this, alive] {
      if (*alive) StartScaleIn();
    }, timeDelayShow);
  });
}

template <class T>
void TutorialPopupBase<T>::StartScaleIn() {
  task_.reset();
  mainContainer->SetLocalScale({0, 0, 0});
  mainContainer->Object().SetActive(true);
  tween_ = Tw::Tweens::ScaleTo(*mainContainer, Platform::Vector3{1, 1, 1}, timeShow);
  tween_->SetEase(easingShow);
  tween_->SetLink(this->Object());
  tween_->OnComplete([this] {
    tween_.reset();
    alive_.reset();
  });
}

template <class T>
void TutorialPopupBase<T>::OnUnbind() {
  if (alive_) *alive_ = false;
  alive_.reset();
  if (task_) {
    if (auto* play = Bth::Play(); play != nullptr && play->Services().Scheduler != nullptr) play->Services().Scheduler->Cancel(task_);
    task_.reset();
  }
  if (auto t = std::move(tween_)) {
    t->Kill();
    // A killed tween leaves the container at a partial scale.
    if (mainContainer != nullptr) mainContainer->SetLocalScale({1, 1, 1});
  }
}

// The template's bodies are in this file, so each model type used by a dialogue needs its
// instantiation here.
template class TutorialPopupBase<StepPtr>;
template class TutorialPopupBase<std::shared_ptr<Sc::Message>>;

}  // namespace Torvane::Quarn::View::Toast
