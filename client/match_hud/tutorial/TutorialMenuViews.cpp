/*
 * Runs the menu tutorial's overlay, which fades in a tint, frames the stage's targets, lets
 * touches through to them and turns a click on one into a stage action. Binding and each
 * `ContinueTutorial` event lead to `RebuildAfterLayout`, which starts the fade and queues
 * `Rebuild`; there the flow's rectangles feed the masks, the touch filter and the finger. Clicks
 * arrive through the global click report, and `OnClick` passes matching ones to the adapter, whose
 * events rebuild or hide the overlay. The message dialogue is a separate view that `Rebuild`
 * shows.
 */
#include "match_hud/tutorial/TutorialMenuViews.h"

#include <cmath>
#include <functional>

#include "app/StringHelper.h"
#include "app/ThreadsApi.h"
#include "platform/Engine.h"
#include "platform/ObjectRef.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"
// The stored forms: a process that shows these views can read their templates.
#include "match_hud/tutorial/TutorialMenuData.h"

namespace Torvane::Quarn::View::Toast {

namespace Tw = Platform::Tweening;
using Common::Quarn::Utils::ViewsUtils;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using EventType = Tu::TutorialAdapter::TutorialEventType;

MenuTutorialContext& MenuTutorialContext::Current() {
  static MenuTutorialContext context;
  return context;
}

namespace {

MenuTutorialContext& Context() { return MenuTutorialContext::Current(); }

void HideView(ViewType type) {
  if (auto* views = Context().views) views->Hide(type);
}

// Runs `action` at the next frame's queue pass, or at once without a queue.
void RunNextTime(std::function<void()> action) {
  if (auto* threads = Context().threads) {
    threads->RunNextTime(std::move(action));
  } else {
    // Here the action has already run when the call returns, so callers cannot count on a delay.
    action();
  }
}

// Texts are looked up by the key's hash. Without a locale, or when the text is missing or empty,
// the key itself is shown, so a gap in the texts stays visible.
std::string Local(const std::string& key) {
  if (key.empty()) return {};
  if (const auto* locale = Context().locale) {
    if (const std::string* text = locale->Get(Core::StringHelper::Hash(key)); text != nullptr && !text->empty()) return *text;
  }
  return key;
}

// The tools' model: a flow of one stage about the first of two buttons, with a message.
class SampleFlow final : public Tu::ITutorialFlow {
 public:
  SampleFlow() {
    Tu::TutorialStageProperty stage;
    stage.TutorialElementsName = {"SampleButton"};
    stage.TutorialPointer.Active = true;
    stage.MessageDialog.HasMessage = true;
    stage.MessageDialog.MessageLocalizationKey = "Message";
    stage.MessageDialog.ContinueButtonAvailable = true;
    property_.Stages = {stage};
  }
  const Tu::TutorialFlowProperty& Property() const override { return property_; }
  int Stage() const override { return 0; }
  bool IsCanRunStage() override { return true; }
  void PrepareStage() override {}
  std::vector<Platform::Rect> GetActiveTutorRects() override { return {{200, 200, 160, 60}}; }

 private:
  Tu::TutorialFlowProperty property_;
};

// The click report has one slot: the overlay puts this relay in front of what was there, and
// takes it out at unbind unless another hook has replaced it since (then it only forwards).
struct ClickRelay {
  std::function<void(const std::string&)> previous;
  // Also serves as the relay's identity: `OnUnbind` compares this pointer with its own to tell its
  // relay from another one.
  std::shared_ptr<bool> alive;
  std::function<void(const std::string&)> handler;
  void operator()(const std::string& label) const {
    if (previous) previous(label);
    // Only the handler is guarded, because it calls into the overlay; the earlier hook gets the
    // label even after the overlay is unbound.
    if (*alive && handler) handler(label);
  }
};

}  // namespace

// ---- touch filter ----

void TintTouchView::SetAvailableTouchZone(std::vector<Platform::Rect> zone) {
  rects = std::make_shared<std::vector<Platform::Rect>>(std::move(zone));
}

// True means the tint takes the touch; false lets it pass to what lies beneath. Without a
// rectangle, or when the point cannot be converted, the tint does not take it.
bool TintTouchView::IsRaycastLocationValid(Platform::Vector2 screenPoint) const {
  const auto* rect = Object().GetComponent<Platform::UI::RectTransform>();
  Platform::Vector2 local;
  if (rect == nullptr || !rect->ScreenPointToLocalPoint(screenPoint, nullptr, local)) return false;
  // Before a zone is set the whole tint takes touches, and an empty list gives the same result.
  if (!rects) return true;
  // The rectangles' origin is the tint's lower-left corner.
  const auto r = rect->GetRect();
  // Local points count from the pivot. On a tint 1920 wide with a centred pivot, r.x is -960, so a
  // local x of -700 becomes 260.
  const float px = local.x - r.x, py = local.y - r.y;
  for (const auto& hole : *rects) {
    // Left and lower edges belong to the hole, right and upper ones do not: a hole at 200 with
    // width 160 includes 200 and excludes 360.
    if (hole.x <= px && px < hole.x + hole.width && hole.y <= py && py < hole.y + hole.height) return false;
  }
  return true;
}

// ---- overlay ----

ViewModel TutorialView::SampleModel() const { return ViewModel(TutorialFlowPtr(std::make_shared<SampleFlow>())); }

void TutorialView::MissingReferences(std::vector<std::string>& out) const {
  Require(tutorialFinger, "tutorialFinger", out);
  Require(tintTouchView, "tintTouchView", out);
  Require(masksHolder, "masksHolder", out);
  Require(tint, "tint", out);
  // The mask template is given by name, not by link, so an empty name is what counts as missing.
  if (maskPrefab.empty()) out.emplace_back("maskPrefab");
}

void TutorialView::ClearMasks() {
  if (masksHolder == nullptr) return;
  // Walks a copy of the child list, since destroying a child at once changes the holder's own
  // list.
  for (auto* child : std::vector<Platform::Transform*>(masksHolder->Children())) child->Object().Host().DestroyImmediate(child->Object());
}

void TutorialView::HideAll() {
  ClearMasks();
  if (tutorialFinger != nullptr) tutorialFinger->Object().SetActive(false);
}

void TutorialView::OnBind() {
  auto& context = Context();
  if (context.adapter == nullptr || context.views == nullptr || !Model()) return;
  // Made only past the guard above, so an empty `alive_` tells `OnUnbind` that there is nothing to
  // undo.
  alive_ = std::make_shared<bool>(true);
  HideAll();
  RebuildAfterLayout();
  BindEnumEvent(context.adapter->Events, [this](const EventType& event, const Tu::TutorialStageProperty&) {
    // Any event other than `ContinueTutorial` hides the overlay, the completion of a single stage
    // included.
    if (event == EventType::ContinueTutorial) {
      RebuildAfterLayout();
    } else {
      HideView(ViewType::Tutor_TutorialScreen);
    }
  });
  ClickRelay relay{ViewsUtils::OnClickAnalitics, alive_, [this](const std::string& label) { OnClick(label); }};
  ViewsUtils::OnClickAnalitics = std::move(relay);
}

void TutorialView::OnUnbind() {
  if (!alive_) return;
  *alive_ = false;
  // `target` gives null when the slot holds another kind of hook, and the flag comparison rules
  // out another overlay's relay. In both cases the slot is left alone, so a newer hook is not
  // lost.
  if (auto* relay = ViewsUtils::OnClickAnalitics.target<ClickRelay>(); relay != nullptr && relay->alive == alive_) {
    // Copied out first, because the assignment replaces the relay that holds it.
    auto previous = relay->previous;
    ViewsUtils::OnClickAnalitics = std::move(previous);
  }
  alive_.reset();
  if (auto f = std::move(fade_)) f->Kill();
  property = nullptr;
}

void TutorialView::RebuildAfterLayout() {
  const auto* stage = Model() ? Model()->CurrentStage() : nullptr;
  if (stage == nullptr) return;
  if (tint != nullptr) {
    // An earlier fade is stopped so that two tweens do not drive the same alpha; each stage fades
    // in again from 0.
    if (auto f = std::move(fade_)) f->Kill();
    tint->SetAlpha(0);
    fade_ = Tw::Tweens::FadeTo(*tint, stage->TutorialFade.maxAlpha, stage->TutorialFade.fadeTime);
    fade_->SetLink(Object());
  }
  // The elements' rectangles are read once this frame's layout is done.
  RunNextTime([this, alive = alive_] {
    // The lambda holds its own reference to the flag, so a pass that runs after unbinding reads
    // false and does not touch the view.
    if (alive && *alive) Rebuild();
  });
}

void TutorialView::Rebuild() {
  const auto& flow = Model();
  if (!flow || !flow->IsCanRunStage()) return;
  property = flow->CurrentStage();
  if (property == nullptr) return;
  flow->PrepareStage();
  // Read after `PrepareStage`, so the rectangles reflect whatever the flow does there.
  tutorRects = flow->GetActiveTutorRects();

  ClearMasks();
  if (masksHolder != nullptr && !maskPrefab.empty()) {
    const float k = maskScaleKof;
    for (const auto& r : tutorRects) {
      auto& mask = Common::Quarn::Generic::ItemTemplates().Instantiate(maskPrefab, masksHolder);
      if (auto* rt = mask.GetComponent<Platform::UI::RectTransform>()) {
        // Grows the frame around the target's centre. With k = 0.2, a target at (200, 200) of size
        // 160 by 60 gets a frame at (168, 188) of size 224 by 84.
        rt->SetAnchoredPosition({r.x - r.width * k, r.y - r.height * k});
        rt->SetSizeDelta({r.width + 2 * r.width * k, r.height + 2 * r.height * k});
      }
    }
  }
  // The filter gets the targets' own rectangles, not the enlarged frames, so touches on a frame's
  // margin are still blocked.
  if (tintTouchView != nullptr) tintTouchView->SetAvailableTouchZone(tutorRects);

  if (tutorialFinger != nullptr) {
    const auto& pointer = property->TutorialPointer;
    tutorialFinger->Object().SetActive(pointer.Active);
    tutorialFinger->SetLocalEulerAngles({0, 0, pointer.Angle});
    // Only the first rectangle places the finger. With no rectangles it keeps its last position,
    // even when the stage shows it.
    if (!tutorRects.empty()) {
      const auto& r = tutorRects.front();
      const auto& screen = Host().GetScreen();
      // Moves the origin from the screen's corner to its centre. For the target (200, 200, 160,
      // 60) with zero offsets on a 1920 by 1080 screen, the finger goes to x = 200 + 128 - 960 =
      // -632 and y = 200 + 48 - 540 = -292.
      tutorialFinger->SetLocalPosition({r.x + (pointer.OffsetX + 0.8f) * r.width - static_cast<float>(screen.Width / 2),
                                        r.y + (pointer.OffsetY + 0.8f) * r.height - static_cast<float>(screen.Height / 2), 0});
    }
  }

  if (property->MessageDialog.HasMessage && Context().views != nullptr) {
    // The dialogue gets its own copy of the message, so it does not depend on how long the stage
    // lives.
    Context().views->Show(ViewType::Tutor_TutorialMessageScreen,
                          ViewModel(std::make_shared<Tu::TutorialMessageDialog>(property->MessageDialog)), ViewLayer::Tutorial);
  }
}

void TutorialView::OnClick(const std::string& label) {
  const auto& flow = Model();
  const auto* stage = flow ? flow->CurrentStage() : nullptr;
  auto* adapter = Context().adapter;
  if (stage == nullptr || adapter == nullptr) return;
  bool hit = false;
  for (const auto& name : stage->TutorialElementsName) {
    // A name may stand anywhere in the label, so a short element name also matches longer labels
    // that contain it.
    if (label.find(name) != std::string::npos) {
      hit = true;
      break;
    }
  }
  // A stage that names no elements is advanced by a click on the message dialogue; a stage that
  // names some ignores such clicks unless a name matches.
  if (!hit && stage->TutorialElementsName.empty()) hit = label.find("TutorialMessage") != std::string::npos;
  if (hit) adapter->OnStageAction();
}

// ---- message dialogue ----

ViewModel TutorialMessageView::SampleModel() const {
  auto dialog = std::make_shared<Tu::TutorialMessageDialog>();
  dialog->HasMessage = true;
  dialog->MessageLocalizationKey = "Message";
  dialog->ContinueButtonAvailable = true;
  return ViewModel(dialog);
}

void TutorialMessageView::MissingReferences(std::vector<std::string>& out) const {
  Require(text, "text", out);
  Require(tapToContinue, "tapToContinue", out);
  Require(frame, "frame", out);
  Require(buttonFrame, "buttonFrame", out);
  Require(button, "button", out);
}

void TutorialMessageView::OnBind() {
  const auto& dialog = Model();
  if (!dialog) return;
  Object().SetActive(dialog->HasMessage);
  if (frame != nullptr) {
    // `MessageSize` carries the frame's position in x and y along with its size.
    frame->GetTransform().SetLocalPosition({dialog->MessageSize.x, dialog->MessageSize.y, 0});
    frame->SetSizeDelta({dialog->MessageSize.width, dialog->MessageSize.height});
  }
  if (text != nullptr) {
    text->RichTextEnabled = true;
    text->SetText("");
    textOutputSequence = Tw::Tweens::TypeText(*text, Local(dialog->MessageLocalizationKey), textTweenDuration);
    textOutputSequence->SetLink(Object());
  }
  const bool continues = dialog->ContinueButtonAvailable;
  if (button != nullptr) button->SetEnabled(continues);
  if (buttonFrame != nullptr) buttonFrame->SetEnabled(continues);
  if (tapToContinue != nullptr) tapToContinue->Object().SetActive(continues);
  if (auto* adapter = Context().adapter) {
    BindEnumEvent(adapter->Events, [](const EventType& event, const Tu::TutorialStageProperty&) {
      // `ContinueTutorial` does not close the dialogue.
      if (event == EventType::CompleteTutorial || event == EventType::CompleteTutorialStageTutorial) {
        HideView(ViewType::Tutor_TutorialMessageScreen);
      }
    });
  }
  // No action of its own: the click report advances a stage about no element.
  BindClick(button, [] {});
}

void TutorialMessageView::OnUnbind() {
  // Moving the tween out leaves the member empty; typing still in progress is completed, not left
  // running.
  if (auto typing = std::move(textOutputSequence)) {
    if (typing->IsActive()) typing->Complete();
  }
  // Has to follow `Complete`, which brings the typing to its end and would put the old message
  // back on a cleared label.
  if (text != nullptr) text->SetText("");
}

}  // namespace Torvane::Quarn::View::Toast
