#pragma once
// The battle tutorial's task notification: the running task's text and the buttons to the task
// list, to the highlight and to the next quest.
#include "match_hud/tutorial/TutorialBattleViews.h"

namespace Torvane::Quarn::View::Toast {

#define TORVANE_TUTORIAL_BATTLE_NOTIFICATION_VIEW_LINKS(L) \
  L(Platform::UI::Button, buttonShowInfo)                  \
  L(Platform::UI::Button, buttonShowHighlight)             \
  L(Platform::UI::Button, buttonNextQuest)                 \
  L(Platform::UI::Label, title)                            \
  L(Platform::UI::Label, currentQuest)
class TutorialBattleNotificationView final : public Common::Quarn::Bind::BindableMono<ScenarioPtr> {
 public:
  TutorialBattleNotificationView();
  ~TutorialBattleNotificationView() override;
  TORVANE_VIEW_LINKS(TORVANE_TUTORIAL_BATTLE_NOTIFICATION_VIEW_LINKS)
  std::vector<StepPtr> listStartedQuest;  // emptied at bind, otherwise not used

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Toast
