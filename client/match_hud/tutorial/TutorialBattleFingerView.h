#pragma once
// The battle tutorial's pointing finger, kept every frame at the tile or interface object its step
// highlights.
#include "match_hud/tutorial/TutorialBattleViews.h"

namespace Torvane::Quarn::View::Toast {

#define TORVANE_TUTORIAL_BATTLE_FINGER_VIEW_LINKS(L) \
  L(Platform::Transform, tutorialFinger)
class TutorialBattleFingerView final : public Common::Quarn::Bind::BindableMono<ScenarioPtr> {
 public:
  TutorialBattleFingerView();
  ~TutorialBattleFingerView() override;
  TORVANE_VIEW_LINKS(TORVANE_TUTORIAL_BATTLE_FINGER_VIEW_LINKS)
  StepPtr settings;  // the step whose finger is shown

  void Hide();
  void Update() override;
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Toast
