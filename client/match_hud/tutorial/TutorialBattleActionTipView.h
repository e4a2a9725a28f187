#pragma once
// The battle tutorial's action tips: a bubble kept every frame at the tile or interface element
// the action is about, paged by its button.
#include "match_hud/tutorial/TutorialBattleViews.h"

namespace Torvane::Quarn::View::Toast {

#define TORVANE_TUTORIAL_BATTLE_ACTION_TIP_VIEW_LINKS(L) \
  L(Platform::UI::Label, descriptionValue)               \
  L(Platform::UI::Button, actionButton)                  \
  L(Platform::UI::Image, bubbleBodyImage)
class TutorialBattleActionTipView final : public TutorialPopupBase<StepPtr> {
 public:
  TutorialBattleActionTipView();
  ~TutorialBattleActionTipView() override;
  TORVANE_VIEW_LINKS(TORVANE_TUTORIAL_BATTLE_ACTION_TIP_VIEW_LINKS)
  const Sc::ActionTip* tip = nullptr;
  int currentIndex = 0;

  void Update() override;
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnStartBind() override;
  void OnUnbind() override;

 private:
  void ShowTip();
  void OnButton();
};

}  // namespace Torvane::Quarn::View::Toast
