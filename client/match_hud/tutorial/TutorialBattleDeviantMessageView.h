#pragma once
// The battle tutorial's one-off deviant message: a title, a text and the button that closes it.
#include "match_hud/tutorial/TutorialBattleViews.h"

namespace Torvane::Quarn::View::Toast {

#define TORVANE_TUTORIAL_BATTLE_DEVIANT_MESSAGE_VIEW_LINKS(L) \
  L(Platform::UI::Label, titleValue)                          \
  L(Platform::UI::Label, descriptionValue)                    \
  L(Platform::UI::Button, actionButton)
class TutorialBattleDeviantMessageView final : public TutorialPopupBase<std::shared_ptr<Sc::Message>> {
 public:
  TutorialBattleDeviantMessageView();
  ~TutorialBattleDeviantMessageView() override;
  TORVANE_VIEW_LINKS(TORVANE_TUTORIAL_BATTLE_DEVIANT_MESSAGE_VIEW_LINKS)

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnStartBind() override;
};

}  // namespace Torvane::Quarn::View::Toast
