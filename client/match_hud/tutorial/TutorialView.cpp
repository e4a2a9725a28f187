/*
 * Runs the menu tutorial's overlay. Binding starts the tint's fade and queues a rebuild, which
 * reads the stage's element rectangles and places the frames, touch holes, finger and message from
 * them. Clicks come in through a relay on the shared click report and go to the adapter when they
 * concern the stage. The adapter's events then either start another rebuild or hide the overlay. A
 * shared alive flag keeps queued rebuilds and leftover relays from calling an unbound view.
 */
#include "match_hud/tutorial/TutorialView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "match_hud/tutorial/TutorialMenuViewsHelpers.h"
#include "platform/Engine.h"
#include "platform/ObjectRef.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/utils/ViewsUtils.h"
// The stored forms: a process that shows these views can read their templates.
#include "match_hud/tutorial/TutorialMenuData.h"

namespace Torvane::Quarn::View::Toast {

namespace Mth = TutorialMenuViewsHelpers;
namespace Tw = Platform::Tweening;
using Common::Quarn::Utils::ViewsUtils;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using EventType = Tu::TutorialAdapter::TutorialEventType;

// One context serves the whole process, created with null pointers at the first call. It owns
// nothing it points to, so whoever sets it must keep those objects alive while views use them.
MenuTutorialContext& MenuTutorialContext::Current() {
  static MenuTutorialContext context;
  return context;
}

namespace {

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
  std::shared_ptr<bool> alive;
  std::function<void(const std::string&)> handler;
  void operator()(const std::string& label) const {
    // The earlier hook is called first and regardless of the flag, so the reports it relies on go
    // on after this view is unbound.
    if (previous) previous(label);
    // The handler captures the view, so a relay left under a newer hook must not call it once the
    // flag is false.
    if (*alive && handler) handler(label);
  }
};

}  // namespace

ViewModel TutorialView::SampleModel() const { return ViewModel(TutorialFlowPtr(std::make_shared<SampleFlow>())); }

void TutorialView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
  // The prefab is a path and not a link, so it is checked on its own.
  if (maskPrefab.empty()) out.emplace_back("maskPrefab");
}

void TutorialView::ClearMasks() {
  if (masksHolder == nullptr) return;
  // Walks a copy of the child list, because destroying a child changes the holder's own list.
  for (auto* child : std::vector<Platform::Transform*>(masksHolder->Children())) child->Object().Host().DestroyImmediate(child->Object());
}

void TutorialView::HideAll() {
  ClearMasks();
  if (tutorialFinger != nullptr) tutorialFinger->Object().SetActive(false);
}

void TutorialView::OnBind() {
  auto& context = Mth::Context();
  if (context.adapter == nullptr || context.views == nullptr || !Model()) return;
  // Set before the first rebuild is queued: without a queue Rebuild runs inside this very call and
  // needs the flag. It stays null when binding stops early, which tells OnUnbind there is nothing
  // to undo.
  alive_ = std::make_shared<bool>(true);
  HideAll();
  RebuildAfterLayout();
  BindEnumEvent(context.adapter->Events, [this](const EventType& event, const Tu::TutorialStageProperty&) {
    if (event == EventType::ContinueTutorial) {
      RebuildAfterLayout();
    } else {
      Mth::HideView(ViewType::Tutor_TutorialScreen);
    }
  });
  ClickRelay relay{ViewsUtils::OnClickAnalitics, alive_, [this](const std::string& label) { OnClick(label); }};
  ViewsUtils::OnClickAnalitics = std::move(relay);
}

void TutorialView::OnUnbind() {
  if (!alive_) return;
  *alive_ = false;
  // The flag's identity shows whether the relay in the slot is this view's own; another view's
  // relay carries a different one.
  if (auto* relay = ViewsUtils::OnClickAnalitics.target<ClickRelay>(); relay != nullptr && relay->alive == alive_) {
    // Copied out first, since assigning to the slot destroys the relay that holds it.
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
    // The running fade is stopped first, or two tweens would drive the same alpha when stages
    // follow quickly.
    if (auto f = std::move(fade_)) f->Kill();
    tint->SetAlpha(0);
    fade_ = Tw::Tweens::FadeTo(*tint, stage->TutorialFade.maxAlpha, stage->TutorialFade.fadeTime);
    fade_->SetLink(Object());
  }
  // The elements' rectangles are read once this frame's layout is done.
  Mth::RunNextTime([this, alive = alive_] {
    if (alive && *alive) Rebuild();
  });
}

// Grows the element by a share of its size on each side, then clips it to the screen; the inner
// max calls keep the size from going negative. With grow 0.1, {200, 200, 160, 60} becomes {184,
// 194, 192, 72} on a large enough screen.
Platform::Rect TutorialView::MaskFrame(const Platform::Rect& element, float grow, float width, float height) {
  const float left = std::max(0.0f, element.x - element.width * grow);
  const float bottom = std::max(0.0f, element.y - element.height * grow);
  const float right = std::max(left, std::min(width, element.x + element.width * (1 + grow)));
  const float top = std::max(bottom, std::min(height, element.y + element.height * (1 + grow)));
  return {left, bottom, right - left, top - bottom};
}

void TutorialView::Rebuild() {
  const auto& flow = Model();
  if (!flow || !flow->IsCanRunStage()) return;
  property = flow->CurrentStage();
  if (property == nullptr) return;
  // The stage is prepared before its rectangles are read, so they reflect what the preparation
  // changes.
  flow->PrepareStage();
  tutorRects = flow->GetActiveTutorRects();

  ClearMasks();
  // The rectangles are in screen pixels; the overlay (over the whole screen from its lower-left
  // corner) lays out, and takes touches, in its canvas's units, which a scaled canvas (a larger
  // window) makes larger than a pixel.
  const auto& screen = Host().GetScreen();
  float pixelsPerUnit = 1;
  std::array<Platform::Vector2, 4> corners;
  if (const auto* holder = masksHolder != nullptr ? masksHolder->Object().GetComponent<Platform::UI::RectTransform>() : nullptr;
      holder != nullptr && holder->GetRect().width > 0 && holder->ScreenCorners(corners) && corners[2].x > corners[0].x) {
    // A holder 1280 units wide that covers 1600 pixels gives 1.25, so a pixel x of 200 becomes 160
    // units. The checks above rule out a division by zero and keep the ratio positive; otherwise
    // it stays 1.
    pixelsPerUnit = (corners[2].x - corners[0].x) / holder->GetRect().width;
  }
  const auto units = [pixelsPerUnit](const Platform::Rect& r) {
    return Platform::Rect{r.x / pixelsPerUnit, r.y / pixelsPerUnit, r.width / pixelsPerUnit, r.height / pixelsPerUnit};
  };
  if (masksHolder != nullptr && !maskPrefab.empty()) {
    for (const auto& r : tutorRects) {
      auto& mask = Common::Quarn::Generic::ItemTemplates().Instantiate(maskPrefab, masksHolder);
      if (auto* rt = mask.GetComponent<Platform::UI::RectTransform>()) {
        // Clipping comes before the conversion because the screen's size is in pixels too.
        const auto frame = units(MaskFrame(r, maskScaleKof, static_cast<float>(screen.Width), static_cast<float>(screen.Height)));
        rt->SetAnchoredPosition({frame.x, frame.y});
        rt->SetSizeDelta({frame.width, frame.height});
      }
    }
  }
  if (tintTouchView != nullptr) {
    std::vector<Platform::Rect> holes;
    // The holes are the elements' own rectangles, without the growth of the frames drawn around
    // them.
    for (const auto& r : tutorRects) holes.push_back(units(r));
    tintTouchView->SetAvailableTouchZone(std::move(holes));
  }

  if (tutorialFinger != nullptr) {
    const auto& pointer = property->TutorialPointer;
    tutorialFinger->Object().SetActive(pointer.Active);
    tutorialFinger->SetLocalEulerAngles({0, 0, pointer.Angle});
    if (!tutorRects.empty()) {
      const auto r = units(tutorRects.front());
      const float halfW = static_cast<float>(screen.Width) / 2 / pixelsPerUnit;
      const float halfH = static_cast<float>(screen.Height) / 2 / pixelsPerUnit;
      // Rectangles count from the lower-left corner and the finger from the centre, hence the half
      // sizes. With zero offsets it stands at 0.8 of the element's width and height: for {200,
      // 200, 160, 60} on a 1280 by 720 screen at ratio 1, that is (-312, -112).
      tutorialFinger->SetLocalPosition({r.x + (pointer.OffsetX + 0.8f) * r.width - halfW, r.y + (pointer.OffsetY + 0.8f) * r.height - halfH, 0});
    }
  }

  if (property->MessageDialog.HasMessage && Mth::Context().views != nullptr) {
    // The dialogue gets its own copy of the stage's message, so its model doesn't depend on the
    // flow's stage staying in place.
    Mth::Context().views->Show(ViewType::Tutor_TutorialMessageScreen,
                          ViewModel(std::make_shared<Tu::TutorialMessageDialog>(property->MessageDialog)), ViewLayer::Tutorial);
  }
}

void TutorialView::OnClick(const std::string& label) {
  const auto& flow = Model();
  const auto* stage = flow ? flow->CurrentStage() : nullptr;
  auto* adapter = Mth::Context().adapter;
  if (stage == nullptr || adapter == nullptr) return;
  bool hit = false;
  for (const auto& name : stage->TutorialElementsName) {
    // A name matches anywhere in the label, so "SampleButton" also accepts a longer label that
    // contains it.
    if (label.find(name) != std::string::npos) {
      hit = true;
      break;
    }
  }
  // Only a stage that names no elements can be advanced from the message dialogue; otherwise one
  // of its elements must be clicked.
  if (!hit && stage->TutorialElementsName.empty()) hit = label.find("TutorialMessage") != std::string::npos;
  if (hit) adapter->OnStageAction();
}

TutorialView::TutorialView() = default;
TutorialView::~TutorialView() = default;

}  // namespace Torvane::Quarn::View::Toast
