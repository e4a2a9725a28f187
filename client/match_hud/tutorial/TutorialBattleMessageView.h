#pragma once
// The battle tutorial's message dialogue: the step's messages typed out one by one, paged by its
// button.
#include "match_hud/tutorial/TutorialBattleViews.h"

namespace Torvane::Quarn::View::Toast {

#define TORVANE_TUTORIAL_BATTLE_MESSAGE_VIEW_LINKS(L) \
  L(Platform::UI::Label, titleValue)                  \
  L(Platform::UI::Label, descriptionValue)            \
  L(Platform::UI::Button, actionButton)
class TutorialBattleMessageView final : public TutorialPopupBase<StepPtr> {
 public:
  TutorialBattleMessageView();
  ~TutorialBattleMessageView() override;
  TORVANE_VIEW_LINKS(TORVANE_TUTORIAL_BATTLE_MESSAGE_VIEW_LINKS)
  float textTweenDuration = 2;
  int currentIndexMessage = 0;
  Platform::Tweening::TweenPtr descriptionOutputSequence;

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnStartBind() override;
  void OnUnbind() override;

 private:
  void ShowMessage(int index);
  void OnButton();
};

}  // namespace Torvane::Quarn::View::Toast
