/*
 * Shuts a menu control until a chosen tutorial is in the profile's completed list, then opens it
 * once, with a pause and a pop. Start copies the shared context, decides whether the lock is shut
 * and, if it is, listens to the views, the page and the completed list; all three lead to the one
 * check that may open it. Opening drops the listeners and leaves a tween sequence to hide the
 * icon. The record at the end copies a template's settings and resolves its references into live
 * controls.
 */
#include "menu_tutorial/TutorialLock.h"

#include "meta_adapters/Menu.h"
#include "meta_adapters/Profile.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/Button.h"
#include "platform_ui/Toggle.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Core::Tutorial {

namespace Tw = Platform::Tweening;
using Adapters::MenuScreen;

TutorialLock::Context& TutorialLock::Context::Current() {
  static Context context;
  return context;
}

bool TutorialLock::IsLocked() const {
  return tutorialType != TutorialType::None && context_.profile != nullptr &&
         !context_.profile->CompletedTutorial.Contains(tutorialType);
}

void TutorialLock::Start() {
  // A copy, so a later change of Current() does not reach a started lock, and Unsubscribe removes
  // its listeners from the same objects they were added to.
  context_ = Context::Current();
  started_ = true;
  locked_ = IsLocked();
  if (locked_) {
    if (context_.views != nullptr) {
      viewsKey_ = context_.views->Events.AddListener([this](const auto&, const auto&) { CheckIsNeedToUnlock(); });
    }
    if (context_.menu != nullptr) {
      pageKey_ = context_.menu->CurrentMenuScreen.AddListener([this](auto&, const auto&, const auto&) { CheckIsNeedToUnlock(); });
    }
    // The profile needs no null test here: IsLocked is true only when one is set.
    listKey_ = context_.profile->CompletedTutorial.AddListener([this](const auto&, const auto&) { CheckIsNeedToUnlock(); });
    subscribed_ = true;
  }
  UpdateButtonState();
  CheckIsNeedToUnlock();
}

void TutorialLock::OnEnable() {
  // Before Start the context is empty and locked_ undecided, so there is nothing to check yet.
  if (started_) CheckIsNeedToUnlock();
}

void TutorialLock::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (context_.views != nullptr) context_.views->Events.RemoveListener(viewsKey_);
  if (context_.menu != nullptr) context_.menu->CurrentMenuScreen.RemoveListener(pageKey_);
  if (context_.profile != nullptr) context_.profile->CompletedTutorial.RemoveListener(listKey_);
}

void TutorialLock::OnDestroy() {
  Unsubscribe();
  // The sequence's callback holds this lock's address, so the sequence must not outlive it.
  if (auto a = std::move(animation_)) a->Kill();
}

void TutorialLock::UpdateButtonState() {
  if (button != nullptr && lockMessage.empty()) button->Interactable = !locked_;
  if (buttonLabel != nullptr) buttonLabel->SetActive(!locked_);
  if (toggle != nullptr) {
    toggle->Interactable = !locked_;
    toggle->SetEnabled(!locked_);
  }
  // The icon outlasts the lock: between the opening and the callback, locked_ is false but
  // waitUnlockAnimation_ is true.
  if (lockIcon != nullptr) lockIcon->SetActive(locked_ || waitUnlockAnimation_);
}

void TutorialLock::CheckIsNeedToUnlock() {
  // An opened lock stops here, so later events cannot start a second pop.
  if (!locked_ || IsLocked()) return;
  if (menuScreen != MenuScreen::Non && (context_.menu == nullptr || context_.menu->CurrentMenuScreen.Get() != menuScreen)) return;
  locked_ = false;
  waitUnlockAnimation_ = true;
  UpdateButtonState();
  // The lock's work is done; the animation below is all that is left.
  Unsubscribe();
  auto& target = transform != nullptr ? *transform : GetTransform();
  auto sequence = Host().System<Tw::TweenManager>().NewSequence();
  // With the default times the icon goes at 1 s, the target reaches double size at 1.5 s and is
  // back at scale 1 at 2 s.
  sequence->AppendInterval(timeBeforeUnlock);
  sequence->AppendCallback([this] {
    waitUnlockAnimation_ = false;
    if (lockIcon != nullptr) lockIcon->SetActive(false);
  });
  sequence->Append(Tw::Tweens::ScaleTo(target, scaleUpValue, scaleUpTime));
  sequence->Append(Tw::Tweens::ScaleTo(target, 1.0f, scaleDownTime));
  sequence->SetLink(Object());
  animation_ = sequence;
}

}  // namespace Torvane::Core::Tutorial

namespace Torvane::Core::Tutorial::Data {

void TutorialLockData::Apply(TutorialLock& lock) const {
  lock.tutorialType = tutorialType;
  lock.menuScreen = menuScreen;
  lock.timeBeforeUnlock = timeBeforeUnlock;
  lock.scaleUpValue = scaleUpValue;
  lock.scaleUpTime = scaleUpTime;
  lock.scaleDownTime = scaleDownTime;
  lock.lockMessage = lockMessage;
}

void TutorialLockData::Connect(TutorialLock& lock, const Platform::Templates::TemplateLinks& links) const {
  // The second argument is not read; its typed null pointer just lets the compiler deduce C. A
  // reference without an object gives null.
  const auto component = [&]<class C>(const Platform::Templates::TemplateReference& r, C*) -> C* {
    auto* object = links.Object(r);
    return object != nullptr ? object->GetComponent<C>() : nullptr;
  };
  lock.button = component(button, static_cast<Platform::UI::Button*>(nullptr));
  lock.toggle = component(toggle, static_cast<Platform::UI::Toggle*>(nullptr));
  lock.buttonLabel = links.Object(buttonLabel);
  lock.lockIcon = links.Object(lockIcon);
  auto* pops = links.Object(transform);
  lock.transform = pops != nullptr ? &pops->GetTransform() : nullptr;
}

}  // namespace Torvane::Core::Tutorial::Data
