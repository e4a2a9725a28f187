#pragma once
// The menu tutorial's message dialogue: the stage's text typed out in its frame, and the
// continue button or the tap-to-continue hint.
#include "match_hud/tutorial/TutorialMenuViews.h"

namespace Torvane::Quarn::View::Toast {

#define TORVANE_TUTORIAL_MESSAGE_VIEW_LINKS(L) \
  L(Platform::UI::Label, text)                 \
  L(Platform::Transform, tapToContinue)        \
  L(Platform::UI::RectTransform, frame)        \
  L(Platform::UI::Image, buttonFrame)          \
  L(Platform::UI::Button, button)
class TutorialMessageView final : public Common::Quarn::Bind::BindableMono<MessageDialogPtr> {
 public:
  TutorialMessageView();
  ~TutorialMessageView() override;
  TORVANE_VIEW_LINKS(TORVANE_TUTORIAL_MESSAGE_VIEW_LINKS)
  float textTweenDuration = 2;
  Platform::Tweening::TweenPtr textOutputSequence;

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;
};

}  // namespace Torvane::Quarn::View::Toast
