#include "match_hud/tutorial/TutorialBattleViews.h"

#include <cmath>

#include "app/StringHelper.h"
#include "match_client/CorePlay.h"
#include "match_client/PhaseSequencer.h"
#include "match_hud/HudView.h"
#include "match_hud/toasts/Toasts.h"
// The stored forms: a process that shows these views can read their templates.
#include "match_hud/tutorial/TutorialData.h"
#include "platform/ObjectRef.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/utils/ViewExtensions.h"

namespace Torvane::Quarn::View::Toast {

namespace Tw = Platform::Tweening;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using Event = Sc::ScenarioController::ScenarioEvent;
using Sc::StepStatus;

TutorialViewContext& TutorialViewContext::Current() {
  static TutorialViewContext context;
  return context;
}

namespace {

Sc::ScenarioController* Controller() { return TutorialViewContext::Current().controller; }
MatchClient::CorePlay* Play() {
  auto* c = Controller();
  return c != nullptr ? c->Play() : nullptr;
}
void HideView(ViewType type) {
  if (auto* c = Controller()) c->Views().Hide(type);
}

// The text of a localisation key; a key without a text shows itself, so a scenario written
// before its texts still says something.
std::string Local(const std::string& key) {
  if (key.empty()) return {};
  auto* play = Play();
  std::string text = play != nullptr ? Quarn::Game::Ui::LocalText(*play, Core::StringHelper::Hash(key)) : std::string();
  return text.empty() ? key : text;
}

void SetRichText(Platform::UI::Label* label, std::string text) {
  if (label == nullptr) return;
  label->RichTextEnabled = true;
  label->SetText(std::move(text));
}

// The screen point of a tile's content.
Platform::Vector2 TilePoint(Platform::Engine& engine, const Sc::IntPair& tile) {
  return Quarn::Game::Ui::TileScreenPoint(engine, TutorialViewContext::Current().map, {tile.x, tile.y})
      .value_or(Platform::Vector2{0, 0});
}

// The centre of the named interface object; none when it cannot be found.
std::optional<Platform::Vector2> UIPoint(Platform::Engine& engine, const std::string& name) {
  const auto p = Quarn::Game::MapRender::Units::ViewExtensions::GetUIPositionByName(engine, name);
  if (std::isinf(p.x) || std::isinf(p.y)) return std::nullopt;
  return p;
}

Platform::Vector2 Plus(Platform::Vector2 p, const Sc::IntPair& offset) {
  return {p.x + static_cast<float>(offset.x), p.y + static_cast<float>(offset.y)};
}

// The tools' models: a scenario of one listed task with one listed step, and a step with a
// message, a tip and an action tip; made once for the process.
const ScenarioPtr& SampleScenario() {
  static const ScenarioPtr scenario = [] {
    auto step = std::make_shared<Sc::ScenarioTaskStepSettings>();
    step->DescriptionKey = "Step";
    step->ShowInPopup = true;
    auto task = std::make_shared<Sc::ScenarioTaskSettings>();
    task->DescriptionKey = "Task";
    task->ShowInPopup = true;
    task->Steps = {step};
    auto settings = std::make_shared<Sc::ScenarioSettings>();
    settings->Tasks = {task};
    return std::make_shared<Sc::Scenario>(settings);
  }();
  return scenario;
}
const StepPtr& SampleStep() {
  static const StepPtr step = [] {
    auto s = std::make_shared<Sc::ScenarioTaskStepSettings>();
    s->Message = {{"Title", "Message"}};
    s->Tip = {Sc::Tip{}};
    s->Tip[0].Description = "Tip";
    s->ActionTip = {Sc::ActionTip{}};
    s->ActionTip[0].Description = "Action";
    return s;
  }();
  return step;
}

void Kill(Tw::TweenPtr& tween) {
  if (auto t = std::move(tween)) t->Kill();
}

}  // namespace

// ---- the dialogues' scale-in ----

template <class T>
void TutorialPopupBase<T>::OnBind() {
  OnStartBind();
  auto* play = Play();
  if (mainContainer == nullptr || play == nullptr || play->Services().Main == nullptr || play->Services().Scheduler == nullptr) {
    return;  // no clock to animate with: shown as laid out
  }
  mainContainer->Object().SetActive(false);
  auto alive = std::make_shared<bool>(true);
  alive_ = alive;
  play->Services().Main->RunNextTime([this, alive, play] {
    if (!*alive) return;
    task_ = play->Services().Scheduler->ScheduleAfterSec([this, alive] {
      if (*alive) StartScaleIn();
    }, timeDelayShow);
  });
}

template <class T>
void TutorialPopupBase<T>::StartScaleIn() {
  task_.reset();
  mainContainer->SetLocalScale({0, 0, 0});
  mainContainer->Object().SetActive(true);
  tween_ = Tw::Tweens::ScaleTo(*mainContainer, Platform::Vector3{1, 1, 1}, timeShow);
  tween_->SetEase(easingShow);
  tween_->SetLink(this->Object());
  tween_->OnComplete([this] {
    tween_.reset();
    alive_.reset();
  });
}

template <class T>
void TutorialPopupBase<T>::OnUnbind() {
  if (alive_) *alive_ = false;
  alive_.reset();
  if (task_) {
    if (auto* play = Play(); play != nullptr && play->Services().Scheduler != nullptr) play->Services().Scheduler->Cancel(task_);
    task_.reset();
  }
  if (auto t = std::move(tween_)) {
    t->Kill();
    if (mainContainer != nullptr) mainContainer->SetLocalScale({1, 1, 1});
  }
}

template class TutorialPopupBase<StepPtr>;
template class TutorialPopupBase<std::shared_ptr<Sc::Message>>;

// ---- overlay root ----

ViewModel TutorialBattleView::SampleModel() const { return ViewModel(SampleScenario()); }

void TutorialBattleView::MissingReferences(std::vector<std::string>& out) const {
  Require(tutorialBattleNotification, "tutorialBattleNotification", out);
  Require(tutorialFinger, "tutorialFinger", out);
}

void TutorialBattleView::HideAll() {
  if (tutorialFinger != nullptr) tutorialFinger->Hide();
  if (auto* play = Play(); play != nullptr && play->AnimationController) {
    play->AnimationController->AnimationEvent.Fire(MatchClient::AnimationsEventType::HideHighlightAnyway, std::any());
  }
  HideView(ViewType::Tutor_TutorialBattleActionTipView);
}

void TutorialBattleView::OnBind() {
  auto* c = Controller();
  if (c == nullptr || !Model()) return;
  HideAll();
  BindEnumEvent(c->ScenarioEvents, [](const Event& event, const std::any&) {
    if (event != Event::ScenarioCompleted) return;
    for (auto type : {ViewType::Tutor_TutorialBattleActionTipView, ViewType::Tutor_TutorialBattleTipView,
                      ViewType::Tutor_TutorialBattleMessageView, ViewType::Tutor_TutorialBattleScreen}) {
      HideView(type);
    }
  });
  BindEnumEvent(c->TaskStatusEvents, [this](const StepStatus& status, const StepPtr&) {
    if (status == StepStatus::Started || status == StepStatus::Wait) HideAll();
  });
  // Their own bindings: they stay bound after the root goes, until the next scenario.
  if (tutorialBattleNotification != nullptr) tutorialBattleNotification->Bind(Model());
  if (tutorialFinger != nullptr) tutorialFinger->Bind(Model());
  BindEnumEvent(c->Views().Events, [this, c](const Core::View::ViewsEventType& event, const ViewType& type) {
    if (!c->IsViewBlockingTutorial(type)) return;
    if (event == Core::View::ViewsEventType::OpenView) {
      Object().SetActive(false);
      for (auto hide : {ViewType::Tutor_TutorialMessageScreen, ViewType::Tutor_TutorialBattleTipView,
                        ViewType::Tutor_TutorialBattleActionTipView, ViewType::Tutor_TutorialBattleDeviantMessageView}) {
        HideView(hide);
      }
    } else if (event == Core::View::ViewsEventType::CloseView) {
      Object().SetActive(true);
      c->ScenarioEvents.Fire(Event::UpdateStepVisibility, std::any());
    }
  });
}

// ---- task notification ----

ViewModel TutorialBattleNotificationView::SampleModel() const { return ViewModel(SampleScenario()); }

void TutorialBattleNotificationView::MissingReferences(std::vector<std::string>& out) const {
  Require(buttonShowInfo, "buttonShowInfo", out);
  Require(buttonShowHighlight, "buttonShowHighlight", out);
  Require(buttonNextQuest, "buttonNextQuest", out);
  Require(title, "title", out);
  Require(currentQuest, "currentQuest", out);
}

void TutorialBattleNotificationView::OnBind() {
  auto* c = Controller();
  if (c == nullptr) return;
  listStartedQuest.clear();
  BindClick(buttonShowInfo, [this, c] {
    c->Views().Show(ViewType::Tutor_TutorialScenarioInfoView, ViewModel(Model()), ViewLayer::Tutorial);
  });
  BindClick(buttonShowHighlight, [c] { c->ScenarioEvents.Fire(Event::ShowHighlight, std::any()); });
  Object().SetActive(false);
  if (buttonNextQuest != nullptr) buttonNextQuest->Object().SetActive(false);
  if (currentQuest != nullptr) currentQuest->Object().SetActive(false);
  if (title != nullptr) title->SetText("");
  BindClick(buttonNextQuest, [c] { c->ScenarioEvents.Fire(Event::SetCompleteStep, std::any()); });
  // The panel shows itself unless the scenario keeps it hidden: without it the task list and
  // the highlight button could not be reached.
  BindEnumEvent(c->ScenarioEvents, [this](const Event& event, const std::any& payload) {
    if (event != Event::UpdateNotificationViewVisibility) return;
    const bool* hide = std::any_cast<bool>(&payload);
    Object().SetActive(hide == nullptr || !*hide);
  });
  BindEnumEvent(c->TaskStatusEvents, [this, c](const StepStatus& status, const StepPtr&) {
    if (status != StepStatus::Started || title == nullptr) return;
    std::string text;
    if (auto* scenario = c->CurrentScenario) {
      for (const auto& task : scenario->Tasks) {
        if (task->ScenarioTaskSettings()->ShowInPopup && task->IsRun()) {
          text = Local(task->ScenarioTaskSettings()->DescriptionKey);
          break;
        }
      }
    }
    title->SetText(std::move(text));
  });
}

// ---- pointing finger ----

ViewModel TutorialBattleFingerView::SampleModel() const { return ViewModel(SampleScenario()); }

void TutorialBattleFingerView::MissingReferences(std::vector<std::string>& out) const {
  Require(tutorialFinger, "tutorialFinger", out);
}

void TutorialBattleFingerView::Hide() {
  Object().SetActive(false);
  settings.reset();
}

void TutorialBattleFingerView::OnBind() {
  auto* c = Controller();
  if (c == nullptr) return;
  BindEnumEvent(c->ScenarioEvents, [this](const Event& event, const std::any& payload) {
    if (event != Event::ShowFinger) return;
    // Anything but step settings here is a programming error: the cast throws.
    StepPtr step = std::any_cast<StepPtr>(payload);
    if (!step || !step->Highlight.HintFinger.Show) return;
    auto* play = Play();
    Platform::ObjectRef<TutorialBattleFingerView> self(this);
    auto place = [self, step] {
      auto* finger = self.Get();
      if (finger == nullptr || !finger->IsBound()) return;
      finger->settings = step;
      finger->Object().SetActive(true);
      finger->Update();
    };
    if (play != nullptr && play->Services().Main != nullptr) {
      play->Services().Main->RunNextTime(place);
    } else {
      place();
    }
  });
}

void TutorialBattleFingerView::Update() {
  if (!settings || tutorialFinger == nullptr || !Object().ActiveInHierarchy()) return;
  const auto& h = settings->Highlight;
  if (!h.HintFinger.Show) return;
  Platform::Vector2 point;
  if (h.Tile.Show) {
    point = TilePoint(Host(), h.Tile.Position);
  } else if (h.UI.Show) {
    const auto found = UIPoint(Host(), h.UI.TargetUIObject);
    tutorialFinger->Object().SetActive(found.has_value());
    if (!found) return;
    point = *found;
  } else {
    return;
  }
  const auto at = Plus(point, h.HintFinger.Offset);
  tutorialFinger->SetPosition({at.x, at.y, 0});
}

// ---- message dialogue ----

ViewModel TutorialBattleMessageView::SampleModel() const { return ViewModel(SampleStep()); }

void TutorialBattleMessageView::MissingReferences(std::vector<std::string>& out) const {
  Require(mainContainer, "mainContainer", out);
  Require(titleValue, "titleValue", out);
  Require(descriptionValue, "descriptionValue", out);
  Require(actionButton, "actionButton", out);
}

void TutorialBattleMessageView::OnStartBind() {
  currentIndexMessage = 0;
  ShowMessage(0);
  BindClick(actionButton, [this] { OnButton(); });
}

void TutorialBattleMessageView::ShowMessage(int index) {
  if (!Model() || index < 0 || index >= static_cast<int>(Model()->Message.size())) return;
  const auto& message = Model()->Message[static_cast<std::size_t>(index)];
  if (titleValue != nullptr) {
    titleValue->Object().SetActive(!message.Title.empty());
    if (!message.Title.empty()) SetRichText(titleValue, Local(message.Title));
  }
  Kill(descriptionOutputSequence);
  if (descriptionValue == nullptr) return;
  descriptionValue->RichTextEnabled = true;
  descriptionValue->SetText("");
  descriptionOutputSequence = Tw::Tweens::TypeText(*descriptionValue, Local(message.Description), textTweenDuration);
  descriptionOutputSequence->SetLink(Object());
}

void TutorialBattleMessageView::OnButton() {
  if (!Model() || currentIndexMessage >= static_cast<int>(Model()->Message.size()) - 1) {
    HideView(ViewType::Tutor_TutorialBattleMessageView);
    return;
  }
  ShowMessage(++currentIndexMessage);
}

void TutorialBattleMessageView::OnUnbind() {
  if (auto typing = std::move(descriptionOutputSequence)) {
    if (typing->IsActive()) typing->Complete();
  }
  if (descriptionValue != nullptr) descriptionValue->SetText("");
  TutorialPopupBase::OnUnbind();
}

// ---- tips ----

ViewModel TutorialBattleTipView::SampleModel() const { return ViewModel(SampleStep()); }

void TutorialBattleTipView::MissingReferences(std::vector<std::string>& out) const {
  Require(mainContainer, "mainContainer", out);
  Require(descriptionValue, "descriptionValue", out);
  Require(actionButton, "actionButton", out);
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
  std::string text = Local(tip->Description);
  for (std::size_t at = text.find("name = "); at != std::string::npos; at = text.find("name = ", at)) {
    text.replace(at, 7, "name=");
  }
  SetRichText(descriptionValue, std::move(text));
  if (bubbleTriangleRect != nullptr && bubbleBodyRect != nullptr) {
    const bool bottom = tip->Anchor == Sc::TipAnchor::Bottom;
    const auto& sprite = bottom ? triangleBottomImage : triangleTopImage;
    if (bubbleTriangleImage != nullptr && sprite) bubbleTriangleImage->SetSprite(sprite);
    const Platform::Vector2 anchor{0.5f, bottom ? 1.0f : 0.0f};
    bubbleTriangleRect->SetAnchors(anchor, anchor);
    bubbleBodyRect->SetAnchors(anchor, anchor);
    bubbleTriangleRect->SetPivot({0.5f, bottom ? 1.0f : 0.0f});
    bubbleBodyRect->SetPivot({0.5f, bottom ? 0.0f : 1.0f});
  }
  if (bubbleTriangleImage != nullptr) bubbleTriangleImage->Object().SetActive(tip->TargetTile.Show || tip->TargetUI.Show);
  ++currentIndex;
}

void TutorialBattleTipView::OnButton() {
  if (Model() && currentIndex < static_cast<int>(Model()->Tip.size())) {
    ShowTip();
    return;
  }
  HideView(ViewType::Tutor_TutorialBattleTipView);
}

void TutorialBattleTipView::Update() {
  if (tip == nullptr || !IsBound()) return;
  if (tip->TargetTile.Show) {
    SetPosition(Plus(TilePoint(Host(), tip->TargetTile.Position), tip->TargetTile.Offset));
  } else if (tip->TargetUI.Show) {
    const auto found = UIPoint(Host(), tip->TargetUI.TargetUIObject);
    if (!found) {
      // Switched off: no more frames until the view is shown again.
      Object().SetActive(false);
      return;
    }
    SetPosition(Plus(*found, tip->TargetUI.Offset));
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
  if (bubbleTriangleImage != nullptr) bubbleTriangleImage->Object().SetActive(b - halfW + w <= x && x <= b + halfW - w);
  const auto at = body.Position();
  const float lift = tip != nullptr && tip->Anchor == Sc::TipAnchor::Bottom ? -40.0f : 40.0f;
  body.SetPosition({at.x, point.y + lift, at.z});
}

void TutorialBattleTipView::OnUnbind() {
  tip = nullptr;
  TutorialPopupBase::OnUnbind();
}

// ---- action tips ----

ViewModel TutorialBattleActionTipView::SampleModel() const { return ViewModel(SampleStep()); }

void TutorialBattleActionTipView::MissingReferences(std::vector<std::string>& out) const {
  Require(mainContainer, "mainContainer", out);
  Require(descriptionValue, "descriptionValue", out);
  Require(actionButton, "actionButton", out);
  Require(bubbleBodyImage, "bubbleBodyImage", out);
}

void TutorialBattleActionTipView::OnStartBind() {
  currentIndex = 0;
  tip = nullptr;
  BindClick(actionButton, [this] { OnButton(); });
  ShowTip();
}

void TutorialBattleActionTipView::ShowTip() {
  if (!Model() || currentIndex >= static_cast<int>(Model()->ActionTip.size())) return;
  tip = &Model()->ActionTip[static_cast<std::size_t>(currentIndex)];
  SetRichText(descriptionValue, Local(tip->Description));
  ++currentIndex;
}

void TutorialBattleActionTipView::OnButton() {
  if (Model() && currentIndex < static_cast<int>(Model()->ActionTip.size())) {
    ShowTip();
    return;
  }
  HideView(ViewType::Tutor_TutorialBattleActionTipView);
}

void TutorialBattleActionTipView::Update() {
  if (tip == nullptr || bubbleBodyImage == nullptr || !IsBound()) return;
  auto& body = bubbleBodyImage->GetTransform();
  if (tip->TargetTile.Show) {
    const auto at = Plus(TilePoint(Host(), tip->TargetTile.Position), tip->TargetTile.Offset);
    body.SetPosition({at.x, at.y, 0});
  } else if (tip->TargetUI.Show) {
    const auto found = UIPoint(Host(), tip->TargetUI.TargetUIObject);
    Object().SetActive(found.has_value());
    if (!found) return;
    const auto at = Plus(*found, tip->TargetUI.Offset);
    body.SetPosition({at.x, at.y, 0});
  }
}

void TutorialBattleActionTipView::OnUnbind() {
  tip = nullptr;
  TutorialPopupBase::OnUnbind();
}

// ---- deviant message ----

ViewModel TutorialBattleDeviantMessageView::SampleModel() const {
  return ViewModel(std::make_shared<Sc::Message>(Sc::Message{"Title", "Message"}));
}

void TutorialBattleDeviantMessageView::MissingReferences(std::vector<std::string>& out) const {
  Require(mainContainer, "mainContainer", out);
  Require(titleValue, "titleValue", out);
  Require(descriptionValue, "descriptionValue", out);
  Require(actionButton, "actionButton", out);
}

void TutorialBattleDeviantMessageView::OnStartBind() {
  if (Model()) {
    if (titleValue != nullptr) {
      titleValue->Object().SetActive(!Model()->Title.empty());
      if (!Model()->Title.empty()) SetRichText(titleValue, Local(Model()->Title));
    }
    SetRichText(descriptionValue, Local(Model()->Description));
  }
  BindClick(actionButton, [] { HideView(ViewType::Tutor_TutorialBattleDeviantMessageView); });
}

// ---- task list ----

ViewModel ScenarioStepItemView::SampleModel() const {
  return ViewModel::Value(SampleScenario()->Tasks.front()->Steps.front().get());
}

void ScenarioStepItemView::MissingReferences(std::vector<std::string>& out) const {
  Require(title, "title", out);
  Require(icon, "icon", out);
}

void ScenarioStepItemView::OnBind() {
  auto* step = Model();
  if (step == nullptr) return;
  if (title != nullptr) title->SetText(Local(step->Settings()->DescriptionKey));
  if (icon != nullptr) icon->Object().SetActive(step->Status() != nullptr && step->Status()->Get() == StepStatus::Completed);
}

ViewModel ScenarioStepListView::SampleModel() const {
  return ViewModel(std::make_shared<Common::DataKeepers::ObsList<Sc::IScenarioTasksStepHandler*>>());
}

ViewModel ScenarioTaskItemView::SampleModel() const { return ViewModel::Value(SampleScenario()->Tasks.front().get()); }

void ScenarioTaskItemView::MissingReferences(std::vector<std::string>& out) const {
  Require(title, "title", out);
  Require(icon, "icon", out);
  Require(scenarioStepListView, "scenarioStepListView", out);
}

void ScenarioTaskItemView::OnBind() {
  auto* task = Model();
  if (task == nullptr) return;
  auto steps = std::make_shared<Common::DataKeepers::ObsList<Sc::IScenarioTasksStepHandler*>>();
  for (const auto& step : task->Steps) {
    if (step->Settings()->ShowInPopup) steps->Add(step.get());
  }
  BindBindable(steps, scenarioStepListView);
  if (title != nullptr) title->SetText(Local(task->ScenarioTaskSettings()->DescriptionKey));
  if (icon != nullptr) icon->Object().SetActive(task->IsComplete());
}

ViewModel ScenarioTaskListView::SampleModel() const {
  return ViewModel(std::make_shared<Common::DataKeepers::ObsList<Sc::ScenarioTask*>>());
}

ViewModel TutorialScenarioInfoView::SampleModel() const { return ViewModel(SampleScenario()); }

void TutorialScenarioInfoView::MissingReferences(std::vector<std::string>& out) const {
  Require(backBtn, "backBtn", out);
  Require(scenarioTaskListView, "scenarioTaskListView", out);
}

void TutorialScenarioInfoView::OnBind() {
  BindClick(backBtn, [] { HideView(ViewType::Tutor_TutorialScenarioInfoView); });
  if (!Model()) return;
  auto tasks = std::make_shared<Common::DataKeepers::ObsList<Sc::ScenarioTask*>>();
  for (const auto& task : Model()->Tasks) {
    if (task->ScenarioTaskSettings()->ShowInPopup) tasks->Add(task.get());
  }
  BindBindable(tasks, scenarioTaskListView);
}

}  // namespace Torvane::Quarn::View::Toast
