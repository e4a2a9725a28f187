#pragma once
// The battle tutorial's speech-bubble tips, paged by their button, pointing at a tile or an
// interface element.
#include "match_hud/tutorial/TutorialBattleViews.h"

namespace Torvane::Quarn::View::Toast {

#define TORVANE_TUTORIAL_BATTLE_TIP_VIEW_LINKS(L) \
  L(Platform::UI::Label, descriptionValue)        \
  L(Platform::UI::Button, actionButton)
// The bubble's placement at a screen point: the triangle on the point, hidden when the point
// lies too far to the side of the body; the body 40 units below (a Bottom tip) or above (Top).
// The body and the triangle are each one link to an object whose image and rectangle the view
// both uses, so they stay out of the list.
class TutorialBattleTipView final : public TutorialPopupBase<StepPtr> {
 public:
  TutorialBattleTipView();
  ~TutorialBattleTipView() override;
  TORVANE_VIEW_LINKS(TORVANE_TUTORIAL_BATTLE_TIP_VIEW_LINKS)
  Platform::UI::Image* bubbleBodyImage = nullptr;
  Platform::UI::Image* bubbleTriangleImage = nullptr;
  Platform::UI::RectTransform* bubbleTriangleRect = nullptr;
  Platform::UI::RectTransform* bubbleBodyRect = nullptr;
  Platform::UI::SpriteRef triangleBottomImage, triangleTopImage;
  const Sc::Tip* tip = nullptr;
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
  void SetPosition(Platform::Vector2 point);
};

}  // namespace Torvane::Quarn::View::Toast
