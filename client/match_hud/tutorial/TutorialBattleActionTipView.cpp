/*
 * Pages through the action tips of a tutorial step and keeps the bubble at the current tip's
 * target. Binding shows the first tip, each button press shows the next, and a press after the
 * last hides the view. Update reads the tip chosen by ShowTip, so paging and placement share that
 * one pointer.
 */
#include "match_hud/tutorial/TutorialBattleActionTipView.h"

#include "match_hud/tutorial/TutorialBattleViewsHelpers.h"
// The stored forms: a process that shows these views can read their templates.
#include "match_hud/tutorial/TutorialData.h"

namespace Torvane::Quarn::View::Toast {

namespace Bth = TutorialBattleViewsHelpers;
using Core::View::ViewModel;
using Core::View::ViewType;

ViewModel TutorialBattleActionTipView::SampleModel() const { return ViewModel(Bth::SampleStep()); }

void TutorialBattleActionTipView::MissingReferences(std::vector<std::string>& out) const {
  Require(mainContainer, "mainContainer", out);
  MissingLinks(out);
}

void TutorialBattleActionTipView::OnStartBind() {
  currentIndex = 0;
  tip = nullptr;
  BindClick(actionButton, [this] { OnButton(); });
  ShowTip();
}

void TutorialBattleActionTipView::ShowTip() {
  // With no tips left, or none at all, tip and text stay unchanged.
  if (!Model() || currentIndex >= static_cast<int>(Model()->ActionTip.size())) return;
  // This points into the model's own list, so it holds only while that list lives and is not
  // resized.
  tip = &Model()->ActionTip[static_cast<std::size_t>(currentIndex)];
  Bth::SetRichText(descriptionValue, Bth::Local(tip->Description));
  // From here currentIndex names the next tip, not the shown one. With two tips it is 1 after
  // binding and 2 after the first press, so the second press closes the view.
  ++currentIndex;
}

void TutorialBattleActionTipView::OnButton() {
  if (Model() && currentIndex < static_cast<int>(Model()->ActionTip.size())) {
    ShowTip();
    return;
  }
  Bth::HideView(ViewType::Tutor_TutorialBattleActionTipView);
}

void TutorialBattleActionTipView::Update() {
  if (tip == nullptr || bubbleBodyImage == nullptr || !IsBound()) return;
  auto& body = bubbleBodyImage->GetTransform();
  // A tile target takes precedence over an interface target.
  if (tip->TargetTile.Show) {
    const auto at = Bth::Plus(Bth::TilePoint(Host(), tip->TargetTile.Position), tip->TargetTile.Offset);
    body.SetPosition({at.x, at.y, 0});
  } else if (tip->TargetUI.Show) {
    const auto found = Bth::UIPoint(Host(), tip->TargetUI.TargetUIObject);
    Object().SetActive(found.has_value());
    if (!found) return;
    const auto at = Bth::Plus(*found, tip->TargetUI.Offset);
    body.SetPosition({at.x, at.y, 0});
  }
}

void TutorialBattleActionTipView::OnUnbind() {
  tip = nullptr;
  TutorialPopupBase::OnUnbind();
}

TutorialBattleActionTipView::TutorialBattleActionTipView() = default;
TutorialBattleActionTipView::~TutorialBattleActionTipView() = default;

}  // namespace Torvane::Quarn::View::Toast
