#pragma once
// The battle tutorial's overlay root: hides the step's helpers as steps start, binds the task
// notification and the finger, and steps aside while a view that blocks the tutorial is open.
#include "match_hud/tutorial/TutorialBattleViews.h"
#include "match_hud/tutorial/TutorialBattleFingerView.h"
#include "match_hud/tutorial/TutorialBattleNotificationView.h"

namespace Torvane::Quarn::View::Toast {

#define TORVANE_TUTORIAL_BATTLE_VIEW_LINKS(L)                                       \
  L(Quarn::View::Toast::TutorialBattleNotificationView, tutorialBattleNotification) \
  L(Quarn::View::Toast::TutorialBattleFingerView, tutorialFinger)
class TutorialBattleView final : public Common::Quarn::Bind::BindableMono<ScenarioPtr> {
 public:
  TutorialBattleView();
  ~TutorialBattleView() override;
  TORVANE_VIEW_LINKS(TORVANE_TUTORIAL_BATTLE_VIEW_LINKS)
  StepPtr currentTaskStepSettings;  // not used

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;

 private:
  void HideAll();
};

}  // namespace Torvane::Quarn::View::Toast
