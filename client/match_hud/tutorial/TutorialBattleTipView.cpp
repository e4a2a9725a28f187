/*
 * Pages through a step's tips in a speech bubble and points its triangle at the current target.
 * ShowTip picks the tip and sets text, sprite, anchors and pivots; Update finds the target's
 * screen point and SetPosition places the two parts there. The button goes to the next tip or,
 * after the last, hides the view. The tip pointer links paging to placement and is cleared on
 * binding and unbinding.
 */
#include "match_hud/tutorial/TutorialBattleTipView.h"

#include "match_hud/tutorial/TutorialBattleViewsHelpers.h"
// The stored forms: a process that shows these views can read their templates.
#include "match_hud/tutorial/TutorialData.h"

namespace Torvane::Quarn::View::Toast {

namespace Bth = TutorialBattleViewsHelpers;
using Core::View::ViewModel;
using Core::View::ViewType;

ViewModel TutorialBattleTipView::SampleModel() const { return ViewModel(Bth::SampleStep()); }

void TutorialBattleTipView::MissingReferences(std::vector<std::string>& out) const {
  Require(mainContainer, "mainContainer", out);
  MissingLinks(out);
  // The two triangle sprites are not required: when one is unset, ShowTip leaves the image's
  // present sprite.
  Require(bubbleBodyImage, "bubbleBodyImage", out);
  Require(bubbleTriangleImage, "bubbleTriangleImage", out);
  Require(bubbleTriangleRect, "bubbleTriangleRect", out);
  Require(bubbleBodyRect, "bubbleBodyRect", out);
}

void TutorialBattleTipView::OnStartBind() {
  currentIndex = 0;
  tip = nullptr;
  BindClick(actionButton, [this] { OnButton(); });
  ShowTip();
}

void TutorialBattleTipView::ShowTip() {
  if (!Model() || currentIndex >= static_cast<int>(Model()->Tip.size())) return;
  tip = &Model()->Tip[static_cast<std::size_t>(currentIndex)];
  // Sprite tags written with blanks around their '=' are closed up so that they parse.
  std::string text = Bth::Local(tip->Description);
  // For example "name = coin" becomes "name=coin". The search can resume at the same place because
  // the replacement no longer matches the pattern, so the loop ends.
  for (std::size_t at = text.find("name = "); at != std::string::npos; at = text.find("name = ", at)) {
    text.replace(at, 7, "name=");
  }
  Bth::SetRichText(descriptionValue, std::move(text));
  if (bubbleTriangleRect != nullptr && bubbleBodyRect != nullptr) {
    const bool bottom = tip->Anchor == Sc::TipAnchor::Bottom;
    const auto& sprite = bottom ? triangleBottomImage : triangleTopImage;
    if (bubbleTriangleImage != nullptr && sprite) bubbleTriangleImage->SetSprite(sprite);
    // A Bottom tip gets anchor y 1, triangle pivot y 1 and body pivot y 0; other tips get 0, 0 and
    // 1. The horizontal pivot stays 0.5, on which SetPosition relies when it takes the body's x as
    // its centre.
    const Platform::Vector2 anchor{0.5f, bottom ? 1.0f : 0.0f};
    bubbleTriangleRect->SetAnchors(anchor, anchor);
    bubbleBodyRect->SetAnchors(anchor, anchor);
    bubbleTriangleRect->SetPivot({0.5f, bottom ? 1.0f : 0.0f});
    bubbleBodyRect->SetPivot({0.5f, bottom ? 0.0f : 1.0f});
  }
  // A tip without a target shows no triangle, and since Update then never calls SetPosition, the
  // bubble stays where it is.
  if (bubbleTriangleImage != nullptr) bubbleTriangleImage->Object().SetActive(tip->TargetTile.Show || tip->TargetUI.Show);
  // The index now names the next tip, which is what OnButton compares with the size.
  ++currentIndex;
}

void TutorialBattleTipView::OnButton() {
  if (Model() && currentIndex < static_cast<int>(Model()->Tip.size())) {
    ShowTip();
    return;
  }
  Bth::HideView(ViewType::Tutor_TutorialBattleTipView);
}

void TutorialBattleTipView::Update() {
  if (tip == nullptr || !IsBound()) return;
  if (tip->TargetTile.Show) {
    SetPosition(Bth::Plus(Bth::TilePoint(Host(), tip->TargetTile.Position), tip->TargetTile.Offset));
  } else if (tip->TargetUI.Show) {
    const auto found = Bth::UIPoint(Host(), tip->TargetUI.TargetUIObject);
    if (!found) {
      // Switched off: no more frames until the view is shown again.
      Object().SetActive(false);
      return;
    }
    SetPosition(Bth::Plus(*found, tip->TargetUI.Offset));
  }
}

void TutorialBattleTipView::SetPosition(Platform::Vector2 point) {
  if (bubbleTriangleRect == nullptr || bubbleBodyRect == nullptr) return;
  auto& triangle = bubbleTriangleRect->GetTransform();
  auto& body = bubbleBodyRect->GetTransform();
  triangle.SetPosition({point.x, point.y, 0});
  // Both sides are compared in the body's parent's coordinates, where the triangle now stands.
  const float b = body.LocalPosition().x;
  const float halfW = bubbleBodyRect->GetRect().width / 2;
  const float w = bubbleTriangleRect->GetRect().width;
  const float x = triangle.LocalPosition().x;
  // The triangle must fit wholly under the body, with half its width to spare. For a body centred
  // at 0 and 200 wide and a triangle 20 wide, it shows while x is from -80 to 80.
  if (bubbleTriangleImage != nullptr) bubbleTriangleImage->Object().SetActive(b - halfW + w <= x && x <= b + halfW - w);
  const auto at = body.Position();
  const float lift = tip != nullptr && tip->Anchor == Sc::TipAnchor::Bottom ? -40.0f : 40.0f;
  // Only the height follows the target; the body keeps its x, which is why the triangle can slide
  // past its side. At point.y 300 the body goes to 260 for a Bottom tip and to 340 otherwise.
  body.SetPosition({at.x, point.y + lift, at.z});
}

void TutorialBattleTipView::OnUnbind() {
  // The pointer leads into the model's tip list, so it is dropped before the base class unbinds,
  // and Update does nothing from then on.
  tip = nullptr;
  TutorialPopupBase::OnUnbind();
}

TutorialBattleTipView::TutorialBattleTipView() = default;
TutorialBattleTipView::~TutorialBattleTipView() = default;

}  // namespace Torvane::Quarn::View::Toast
