/*
 * Runs the two tip views: the bubble on the HUD, anchored to a tile or a UI element, and the mark
 * standing in the world. Show stores the tip and its callback and resets the step to 0. Selecting
 * the tip's target then leads to NextStep, while a touch opens the description popup, whose close
 * runs the callback and hides the view. The callback can therefore run more than once for one tip.
 * Both views share the helpers for target matching, selection and the second-step pulse.
 */
#include "match_hud/tips/TipViews.h"

#include <cmath>

#include "map_scene/CameraNavigation.h"
#include "match_client/CameraCinematic.h"
#include "match_client/MatchServices.h"
#include "match_client/Selection.h"
#include "model/state/city/City.h"
#include "model/state/unit/Unit.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/ObjectRef.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::Game::Ui::Tutorial {

namespace Tw = Platform::Tweening;
using Core::View::ViewLayer;
using Core::View::ViewsEventType;
using Core::View::ViewType;
using MatchClient::Tip;

// Compares ids rather than pointers, so another object for the same unit still matches. A null
// unit, or a tip of another kind, gives false.
bool TipTargets(const Tip& tip, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit) {
  const auto* t = dynamic_cast<const MatchClient::TipUnit*>(&tip);
  return unit && t != nullptr && t->Unit && t->Unit->Id == unit->Id;
}
bool TipTargets(const Tip& tip, const std::shared_ptr<CommonsEntity::CoreGame::City>& city) {
  const auto* t = dynamic_cast<const MatchClient::TipCity*>(&tip);
  return city && t != nullptr && t->City && t->City->Id() == city->Id();
}
// The none tile is refused first, so a cleared selection can't match a tip whose own tile is none.
bool TipTargets(const Tip& tip, const Tile& tile) {
  const auto* t = dynamic_cast<const MatchClient::TipTile*>(&tip);
  return !tile.IsNone() && t != nullptr && t->Tile == tile;
}

namespace {

// Listens to the selection for the tip's second step: a selection of its target while the tip is
// at its first step (a cleared selection is ignored).
template <class V>
void BindSecondStep(V& view, CorePlay& play) {
  // A step index of 0 is the condition in all three handlers: NextStep raises it, so selecting the
  // target again doesn't advance the tip twice. The handlers hold the view by reference and must
  // not outlive it.
  auto& selection = *play.Selection;
  view.BindHolderEvent(&selection.SelectedUnit, [&view](auto&, const auto& unit, const auto&) {
    if (view.CurrentTip() && view.IndexTip() == 0 && TipTargets(*view.CurrentTip(), unit)) view.NextStep();
  });
  view.BindHolderEvent(&selection.SelectedCity, [&view](auto&, const auto& city, const auto&) {
    if (view.CurrentTip() && view.IndexTip() == 0 && TipTargets(*view.CurrentTip(), city)) view.NextStep();
  });
  view.BindHolderEvent(&selection.SelectedTile, [&view](auto&, const Tile& tile, const Tile&) {
    if (view.CurrentTip() && view.IndexTip() == 0 && TipTargets(*view.CurrentTip(), tile)) view.NextStep();
  });
}

// The close of the tip popup this view opened (`awaiting` set when it opened it) runs `closed`.
template <class V>
void BindPopupClose(V& view, CorePlay& play, bool& awaiting, std::function<void()> closed) {
  auto* views = play.Services().Views;
  // Without the views service no popup can be opened from here either, so there is no close to
  // wait for.
  if (views == nullptr) return;
  view.BindEnumEvent(views->Events, [&awaiting, closed = std::move(closed)](const ViewsEventType& e, const ViewType& type) {
    // Both views hear the same event, and `awaiting` tells whose popup it was. It is cleared
    // before `closed` runs, so a callback that leads to another close event isn't answered twice.
    if (!awaiting || e != ViewsEventType::CloseView || type != ViewType::Popup_TutorialTipPopup) return;
    awaiting = false;
    closed();
  });
}

// Selects the tip's unit, city or tile.
void SelectTarget(CorePlay& play, const Tip& tip) {
  if (const auto* u = dynamic_cast<const MatchClient::TipUnit*>(&tip); u != nullptr && u->Unit) {
    play.Selection->SelectUnit(u->Unit);
  } else if (const auto* c = dynamic_cast<const MatchClient::TipCity*>(&tip); c != nullptr && c->City) {
    play.Selection->SelectCity(c->City);
  } else if (const auto* t = dynamic_cast<const MatchClient::TipTile*>(&tip); t != nullptr) {
    play.Selection->SelectTile(t->Tile);
  }
}

// Scales `target` to 0, sets the mark, then scales back to 1: the second step's sequence.
Tw::TweenPtr SecondStepPulse(Platform::Component& owner, Platform::Transform& target, float hide, float show, std::function<void()> between) {
  // The callback sits between the two scalings, so the mark changes while the target has no size.
  // With the records' default 0.2 and 0.2 the whole pulse takes 0.4 seconds.
  auto seq = owner.Host().System<Tw::TweenManager>().NewSequence();
  seq->Append(Tw::Tweens::ScaleTo(target, 0.0f, hide));
  seq->AppendCallback(std::move(between));
  seq->Append(Tw::Tweens::ScaleTo(target, 1.0f, show));
  seq->SetLink(owner.Object());
  return seq;
}

}  // namespace

// ---- TipUIView

void TipUIView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void TipUIView::OnBind() {
  BindClick(btnTip, [this] { TouchTip(); });
  BindClick(questionButton, [this] { TouchTip(); });
  if (questionButton != nullptr) questionButton->Object().SetActive(false);
  // Play() is used only past this check, here and in the other methods. The clicks above are wired
  // regardless, since TouchTip makes the check again itself.
  if (!Live()) return;
  BindSecondStep(*this, Play());
  BindPopupClose(*this, Play(), awaitingPopup_, [this] {
    if (touchCallback_) touchCallback_();
    Hide();
  });
}

void TipUIView::OnUnbind() {
  ClearAnimation();
  // Otherwise a popup left open at unbinding would still count as this view's own after the next
  // bind.
  awaitingPopup_ = false;
}

void TipUIView::Show(const TipPtr& tip, const Tile& anchor, const Platform::Vector3& shift, std::function<void()> callback) {
  if (!tip) return;
  // The same tip at the same tile while shown: nothing restarts.
  if (anchor == tileAnchor_ && tip_ && tip_->Equals(*tip) && Object().ActiveSelf()) return;
  // Exactly one of finger and mark ends up visible: this flag shows the finger, and without it
  // IsShowOnlyFinger picks between the two.
  if (tip->IsShowFingerAndWarning) {
    if (fingerSpriteRenderer != nullptr) fingerSpriteRenderer->SetActive(true);
    if (tipSpriteRenderer != nullptr) tipSpriteRenderer->Object().SetActive(false);
  } else {
    if (questionButton != nullptr) questionButton->Object().SetActive(false);
    if (fingerSpriteRenderer != nullptr) fingerSpriteRenderer->SetActive(tip->IsShowOnlyFinger);
    if (tipSpriteRenderer != nullptr) tipSpriteRenderer->Object().SetActive(!tip->IsShowOnlyFinger);
  }
  // Stops Update from dragging the bubble back to the UI element of an earlier Show.
  mainAnchor_ = nullptr;
  Object().SetActive(true);
  touchCallback_ = std::move(callback);
  tileAnchor_ = anchor;
  shiftByTile_ = shift;
  if (tipSpriteRenderer != nullptr) tipSpriteRenderer->SetText(spriteQuestion);
  tip_ = tip;
  indexTip_ = 0;
  // Must come before the scale is reset, or an earlier grow could go on writing to the same
  // transform beside the new one.
  ClearAnimation();
  if (containerPosition != nullptr) {
    containerPosition->GetTransform().SetLocalScale({0, 0, 0});
    auto grow = Tw::Tweens::ScaleTo(containerPosition->GetTransform(), 1.0f, timeShow);
    grow->SetLink(Object());
    // The completion looks the view up again instead of using `this`, and drops the finished tween
    // so that ClearAnimation has nothing old to kill.
    Platform::ObjectRef<TipUIView> self(this);
    grow->OnComplete([self] {
      if (auto* v = self.Get()) v->animationShow_ = nullptr;
    });
    animationShow_ = grow;
  }
  if (tip->IsMoveCamera && Live() && Play().CameraCinematic) {
    Play().CameraCinematic->AddCameraMovement(anchor, [] {}, 0.3f, 0, MatchClient::CameraEase::OutQuad);
  }
  ShowBubbleMessage();
}

void TipUIView::Show(const TipPtr& tip, Platform::UI::RectTransform& anchor, std::function<void()> callback) {
  if (!tip) return;
  // Forgets the tile, so a later Show of this tip at its former tile isn't taken for a repeat.
  tileAnchor_ = Tile::None;
  Object().SetActive(true);
  touchCallback_ = std::move(callback);
  mainAnchor_ = &anchor;
  if (fingerSpriteRenderer != nullptr) fingerSpriteRenderer->SetActive(tip->IsShowOnlyFinger);
  if (tipSpriteRenderer != nullptr) tipSpriteRenderer->Object().SetActive(!tip->IsShowOnlyFinger);
  tip_ = tip;
  indexTip_ = 0;
  // Placed at once rather than left to Update, because ShowBubbleMessage reads the container's
  // height right after. Update then corrects for the pivots.
  if (containerPosition != nullptr) containerPosition->GetTransform().SetPosition(anchor.GetTransform().Position());
  ShowBubbleMessage();
}

void TipUIView::ShowBubbleMessage() {
  if (bubbleMessageContainer == nullptr || !tip_) return;
  const bool shown = !tip_->BubbleMessage.empty();
  bubbleMessageContainer->Object().SetActive(shown);
  if (!shown) return;
  if (bubbleMessageText != nullptr) bubbleMessageText->SetText(tip_->BubbleMessage);
  const auto& m = tip_->BubbleMessageMargin;
  const float y = containerPosition != nullptr ? containerPosition->GetTransform().LocalPosition().y : 0;
  // Only the height follows the container; x and z are the margin's alone. A container at y 100
  // with a margin of 5 puts the message at 175.
  bubbleMessageContainer->GetTransform().SetLocalPosition({m.x, y + 70 + m.y, m.z});
}

void TipUIView::Update() {
  if (mainAnchor_ == nullptr || containerPosition == nullptr) return;
  // The bubble sits on the element whatever the two pivots.
  const auto& at = mainAnchor_->GetTransform().Position();
  const auto corners = mainAnchor_->WorldCorners();
  const auto size = corners[2] - corners[0];
  const auto pivot = mainAnchor_->Pivot();
  const auto own = containerPosition->Pivot();
  // Finds the point of the element that lies at the container's own pivot fraction. For an element
  // 100 wide with pivot 0 at x 200 and a container pivot of 0.5, x becomes 200 + 100 * 0.5 = 250,
  // the element's middle. Equal pivots add nothing.
  containerPosition->GetTransform().SetPosition({at.x + size.x * (own.x - pivot.x), at.y + size.y * (own.y - pivot.y), 0});
}

void TipUIView::Hide() {
  mainAnchor_ = nullptr;
  if (questionButton != nullptr) questionButton->Object().SetActive(false);
  Object().SetActive(false);
}

void TipUIView::ClearAnimation() {
  // The tween is moved out before it is killed, so the member is already empty and a second call
  // does nothing.
  if (auto a = std::move(animationShow_)) a->Kill();
}

void TipUIView::TouchTip() {
  if (!tip_ || tip_->Description.empty() || !Live()) return;
  auto* views = Play().Services().Views;
  if (views == nullptr) return;
  // Set before the popup is shown, so that a close arriving during Show is still recognised.
  awaitingPopup_ = true;
  views->Show(ViewType::Popup_TutorialTipPopup, Core::View::ViewModel(std::shared_ptr<Tip>(tip_)), ViewLayer::Popups);
}

void TipUIView::NextStep(bool selectTarget) {
  if (!tip_) return;
  // Raised before the callback and the selection: SelectTarget sets off the handlers of
  // BindSecondStep, which would call NextStep again if the index were still 0.
  ++indexTip_;
  if (touchCallback_) touchCallback_();
  if (selectTarget && Live()) SelectTarget(Play(), *tip_);
  if (containerPosition == nullptr) return;
  Platform::ObjectRef<TipUIView> self(this);
  SecondStepPulse(*this, containerPosition->GetTransform(), timeHideBeforeSecondBubble, timeShowSecondBubble, [self] {
    if (auto* v = self.Get(); v != nullptr && v->tipSpriteRenderer != nullptr) v->tipSpriteRenderer->SetText(v->spriteQuestion);
  });
}

// ---- TipView

void TipView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void TipView::OnBind() {
  if (!Live()) return;
  BindSecondStep(*this, Play());
  BindPopupClose(*this, Play(), awaitingPopup_, [this] {
    if (touchCallback_) touchCallback_();
    Hide();
  });
}

void TipView::OnUnbind() {
  ClearAnimation();
  awaitingPopup_ = false;
}

void TipView::Show(const Platform::Vector3& worldPosition, const TipPtr& tip, std::function<void()> callback) {
  if (!tip) return;
  const auto d = GetTransform().Position() - worldPosition;
  // Compares the squared distance, so 1e-10 means about 0.00001 units: rounding in the position
  // doesn't restart the animation.
  if (Object().ActiveSelf() && d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f && tip_ && tip_->Equals(*tip)) return;
  touchCallback_ = std::move(callback);
  if (spriteLabel != nullptr) spriteLabel->SetText(spriteQuestion);
  tip_ = tip;
  indexTip_ = 0;
  GetTransform().SetPosition(worldPosition);
  Object().SetActive(true);
  // Also cancels a shrink started by Hide, whose last step would switch off the mark that has just
  // been shown.
  ClearAnimation();
  if (spriteRenderer != nullptr) {
    spriteRenderer->GetTransform().SetLocalScale({0, 0, 0});
    auto grow = Tw::Tweens::ScaleTo(spriteRenderer->GetTransform(), 1.0f, timeShow);
    grow->SetLink(Object());
    animationShow_ = grow;
  }
}

void TipView::Hide() {
  ClearAnimation();
  if (spriteRenderer == nullptr) {
    Object().SetActive(false);
    return;
  }
  // The object stays active until the shrink ends, unlike the bubble, which goes at once. Keeping
  // the sequence in animationShow_ lets a later Show cancel it.
  auto seq = Host().System<Tw::TweenManager>().NewSequence();
  seq->Append(Tw::Tweens::ScaleTo(spriteRenderer->GetTransform(), 0.0f, timeHide));
  Platform::ObjectRef<Platform::SceneObject> self(Object());
  seq->AppendCallback([self] {
    if (auto* o = self.Get()) o->SetActive(false);
  });
  seq->SetLink(Object());
  animationShow_ = seq;
}

void TipView::ClearAnimation() {
  if (auto a = std::move(animationShow_)) a->Kill();
}

void TipView::NextStep(bool selectTarget) {
  if (!tip_) return;
  ++indexTip_;
  if (touchCallback_) touchCallback_();
  if (selectTarget && Live()) SelectTarget(Play(), *tip_);
  if (spriteRenderer == nullptr) return;
  Platform::ObjectRef<TipView> self(this);
  SecondStepPulse(*this, spriteRenderer->GetTransform(), timeHideBeforeSecondBubble, timeShowSecondBubble, [self] {
    if (auto* v = self.Get(); v != nullptr && v->spriteLabel != nullptr) v->spriteLabel->SetText(v->spriteQuestion);
  });
}

bool TipView::IsTouchTip(Platform::Vector2 screen) const {
  const Platform::Camera* camera = const_cast<TipView*>(this)->Host().MainCamera();
  if (camera == nullptr || collider == nullptr || screen.x < 0 || screen.y < 0) return false;
  const auto angles = camera->EulerAngles();
  // A camera whose angles are all about zero gives no hit, wherever the pointer is.
  if (angles.Magnitude() < 1e-5f) return false;
  const auto& s = const_cast<TipView*>(this)->Host().GetScreen();
  // The far edges are excluded: on a screen 1920 wide, x may run from 0 up to but not including
  // 1920.
  if (screen.x >= static_cast<float>(s.Width) || screen.y >= static_cast<float>(s.Height)) return false;
  // The ray from the camera through the pointer passes within the collider's radius.
  const auto ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
  const auto to = collider->GetTransform().Position() - ray.origin;
  // The length along the ray to its point nearest the collider, which holds only for a ray
  // direction of length 1. From the origin along z, a collider at (1, 0, 10) gives 10 and leaves
  // (1, 0, 0), a distance of 1. A negative length means the mark is behind the camera.
  const float along = Platform::Vector3::Dot(to, ray.direction);
  if (along < 0) return false;
  return (to - ray.direction * along).Magnitude() <= colliderRadius;
}

void TipView::Update() {
  if (!IsBound() || !Object().ActiveSelf() || !tip_ || !Live()) return;
  auto& input = Host().GetInput();
  // The button is tested first, so the ray is computed only in a frame where the press begins.
  if (!input.GetButtonDown(0) || !IsTouchTip(input.PointerPosition())) return;
  if (tip_->Description.empty()) return;
  auto* views = Play().Services().Views;
  if (views == nullptr) return;
  // The flag is static and so shared beyond this view. It is up only while the popup is being
  // shown; a return added before it is lowered would leave it set.
  Interaction::PointerOverUiChecker::IsBlockedUiForClick = true;
  awaitingPopup_ = true;
  views->Show(ViewType::Popup_TutorialTipPopup, Core::View::ViewModel(std::shared_ptr<Tip>(tip_)), ViewLayer::Popups);
  Interaction::PointerOverUiChecker::IsBlockedUiForClick = false;
}

}  // namespace Torvane::Quarn::Game::Ui::Tutorial
