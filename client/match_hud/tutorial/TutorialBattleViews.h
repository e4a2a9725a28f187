#pragma once
// The views through which the scripted battle tutorial talks to the player during a match, all
// on the Tutorial layer: the overlay root with its task notification and pointing finger, the
// message dialogue (typed out, paged by its button), the speech-bubble tips and action tips
// pointing at a tile or an interface element, the one-off deviant message and the task list with
// check marks. They show what the running step asks for and send the player's taps back on the
// controller's ScenarioEvents. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "platform/Transform.h"
#include "platform_tween/Ease.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "tutorial/ScenarioController.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"

namespace Torvane::MatchClient {
class CorePlay;
}
namespace Torvane::Quarn::Game::MapRender {
class MapDimension;
}

namespace Torvane::Quarn::View::Toast {

namespace Sc = Project::Scripts::Torvane::Core::CorePlay::Scenario;
using ScenarioPtr = std::shared_ptr<Sc::Scenario>;
using StepPtr = Sc::StepSettingsPtr;

// What the tutorial views reach beyond their model: the controller (its channels, its views
// and match) and the map's geometry for tile targets. Set by whoever runs the battle tutorial;
// without a controller the views bind and show nothing.
struct TutorialViewContext {
  Sc::ScenarioController* controller = nullptr;
  const Quarn::Game::MapRender::MapDimension* map = nullptr;
  static TutorialViewContext& Current();
};

// The base of the tutorial's dialogues: when bound the start step runs, then the main container
// hides and, one main-thread pass later and after `timeDelayShow` seconds, scales in from 0 to 1
// over `timeShow` seconds. Unbinding drops a scale-in pending or running.
template <class T>
class TutorialPopupBase : public Common::Quarn::Bind::BindableMono<T> {
 public:
  Platform::Transform* mainContainer = nullptr;
  float timeShow = 0.2f;
  float timeDelayShow = 0;
  Platform::Tweening::Ease easingShow = Platform::Tweening::Ease::InOutQuad;

  bool Appearing() const { return alive_ != nullptr; }

 protected:
  virtual void OnStartBind() {}
  void OnBind() final;
  void OnUnbind() override;

 private:
  void StartScaleIn();
  std::shared_ptr<bool> alive_;
  std::shared_ptr<void> task_;
  Platform::Tweening::TweenPtr tween_;
};

class TutorialBattleNotificationView;
class TutorialBattleFingerView;

class TutorialBattleView final : public Common::Quarn::Bind::BindableMono<ScenarioPtr> {
 public:
  TutorialBattleNotificationView* tutorialBattleNotification = nullptr;
  TutorialBattleFingerView* tutorialFinger = nullptr;
  StepPtr currentTaskStepSettings;  // not used

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;

 private:
  void HideAll();
};

class TutorialBattleNotificationView final : public Common::Quarn::Bind::BindableMono<ScenarioPtr> {
 public:
  Platform::UI::Button* buttonShowInfo = nullptr;
  Platform::UI::Button* buttonShowHighlight = nullptr;
  Platform::UI::Button* buttonNextQuest = nullptr;
  Platform::UI::Label* title = nullptr;
  Platform::UI::Label* currentQuest = nullptr;
  std::vector<StepPtr> listStartedQuest;  // emptied at bind, otherwise not used

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
};

class TutorialBattleFingerView final : public Common::Quarn::Bind::BindableMono<ScenarioPtr> {
 public:
  Platform::Transform* tutorialFinger = nullptr;
  StepPtr settings;  // the step whose finger is shown

  void Hide();
  void Update() override;
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
};

class TutorialBattleMessageView final : public TutorialPopupBase<StepPtr> {
 public:
  Platform::UI::Label* titleValue = nullptr;
  Platform::UI::Label* descriptionValue = nullptr;
  Platform::UI::Button* actionButton = nullptr;
  float textTweenDuration = 2;
  int currentIndexMessage = 0;
  Platform::Tweening::TweenPtr descriptionOutputSequence;

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnStartBind() override;
  void OnUnbind() override;

 private:
  void ShowMessage(int index);
  void OnButton();
};

// The bubble's placement at a screen point: the triangle on the point, hidden when the point
// lies too far to the side of the body; the body 40 units below (a Bottom tip) or above (Top).
class TutorialBattleTipView final : public TutorialPopupBase<StepPtr> {
 public:
  Platform::UI::Label* descriptionValue = nullptr;
  Platform::UI::Button* actionButton = nullptr;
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

class TutorialBattleActionTipView final : public TutorialPopupBase<StepPtr> {
 public:
  Platform::UI::Label* descriptionValue = nullptr;
  Platform::UI::Button* actionButton = nullptr;
  Platform::UI::Image* bubbleBodyImage = nullptr;
  const Sc::ActionTip* tip = nullptr;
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
};

class TutorialBattleDeviantMessageView final : public TutorialPopupBase<std::shared_ptr<Sc::Message>> {
 public:
  Platform::UI::Label* titleValue = nullptr;
  Platform::UI::Label* descriptionValue = nullptr;
  Platform::UI::Button* actionButton = nullptr;

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnStartBind() override;
};

class ScenarioStepItemView final : public Common::Quarn::Bind::BindableMono<Sc::IScenarioTasksStepHandler*> {
 public:
  Platform::UI::Label* title = nullptr;
  Platform::UI::Image* icon = nullptr;  // the check mark

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
};

class ScenarioStepListView final : public Common::Quarn::Bind::ObsListAdapter<Sc::IScenarioTasksStepHandler*, ScenarioStepItemView> {
 public:
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override { Require(Holder, "Holder", out); }
};

class ScenarioTaskItemView final : public Common::Quarn::Bind::BindableMono<Sc::ScenarioTask*> {
 public:
  Platform::UI::Label* title = nullptr;
  Platform::UI::Image* icon = nullptr;  // the check mark
  ScenarioStepListView* scenarioStepListView = nullptr;

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
};

class ScenarioTaskListView final : public Common::Quarn::Bind::ObsListAdapter<Sc::ScenarioTask*, ScenarioTaskItemView> {
 public:
  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override { Require(Holder, "Holder", out); }
};

class TutorialScenarioInfoView final : public Common::Quarn::Bind::BindableMono<ScenarioPtr> {
 public:
  Platform::UI::Label* title = nullptr;  // not used
  Platform::UI::Button* backBtn = nullptr;
  ScenarioTaskListView* scenarioTaskListView = nullptr;

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Toast
