#pragma once
// The stored forms of the battle tutorial's views: each names the objects of its template the
// view works with and carries its tunable values.
#include "match_hud/HudData.h"
#include "match_hud/tutorial/TutorialBattleViews.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui::Data {

namespace Toast = Quarn::View::Toast;

#define TORVANE_TUTOR_FIELD(Name) v.Field(#Name, &Self::Name)

class TutorialBattleViewData : public T::ComponentRecord<TutorialBattleViewData, Toast::TutorialBattleView> {
 public:
  using Self = TutorialBattleViewData;
  Ref tutorialBattleNotification, tutorialFinger;
  void Connect(Toast::TutorialBattleView& c, const T::TemplateLinks& l) const {
    c.tutorialBattleNotification = Linked<Toast::TutorialBattleNotificationView>(l, tutorialBattleNotification);
    c.tutorialFinger = Linked<Toast::TutorialBattleFingerView>(l, tutorialFinger);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TUTOR_FIELD(tutorialBattleNotification);
    TORVANE_TUTOR_FIELD(tutorialFinger);
  }
};
TORVANE_RECORD(TutorialBattleViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TutorialBattleViewData", "Torvane.Client");

class TutorialBattleNotificationViewData
    : public T::ComponentRecord<TutorialBattleNotificationViewData, Toast::TutorialBattleNotificationView> {
 public:
  using Self = TutorialBattleNotificationViewData;
  Ref buttonShowInfo, buttonShowHighlight, buttonNextQuest, title, currentQuest;
  void Connect(Toast::TutorialBattleNotificationView& c, const T::TemplateLinks& l) const {
    c.buttonShowInfo = Linked<Platform::UI::Button>(l, buttonShowInfo);
    c.buttonShowHighlight = Linked<Platform::UI::Button>(l, buttonShowHighlight);
    c.buttonNextQuest = Linked<Platform::UI::Button>(l, buttonNextQuest);
    c.title = Linked<Platform::UI::Label>(l, title);
    c.currentQuest = Linked<Platform::UI::Label>(l, currentQuest);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TUTOR_FIELD(buttonShowInfo);
    TORVANE_TUTOR_FIELD(buttonShowHighlight);
    TORVANE_TUTOR_FIELD(buttonNextQuest);
    TORVANE_TUTOR_FIELD(title);
    TORVANE_TUTOR_FIELD(currentQuest);
  }
};
TORVANE_RECORD(TutorialBattleNotificationViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TutorialBattleNotificationViewData",
               "Torvane.Client");

class TutorialBattleFingerViewData : public T::ComponentRecord<TutorialBattleFingerViewData, Toast::TutorialBattleFingerView> {
 public:
  using Self = TutorialBattleFingerViewData;
  Ref tutorialFinger;
  void Connect(Toast::TutorialBattleFingerView& c, const T::TemplateLinks& l) const {
    auto* o = LinkedObject(l, tutorialFinger);
    c.tutorialFinger = o != nullptr ? &o->GetTransform() : nullptr;
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TUTOR_FIELD(tutorialFinger);
  }
};
TORVANE_RECORD(TutorialBattleFingerViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TutorialBattleFingerViewData", "Torvane.Client");

// The scale-in's values, which every dialogue stores.
#define TORVANE_TUTOR_POPUP_FIELDS \
  Ref mainContainer;               \
  float timeShow = 0.2f;           \
  float timeDelayShow = 0

template <class D, class P>
void ApplyPopup(const D& d, P& c) {
  c.timeShow = d.timeShow;
  c.timeDelayShow = d.timeDelayShow;
}
template <class D, class P>
void ConnectPopup(const D& d, P& c, const T::TemplateLinks& l) {
  auto* o = LinkedObject(l, d.mainContainer);
  c.mainContainer = o != nullptr ? &o->GetTransform() : nullptr;
}

class TutorialBattleMessageViewData : public T::ComponentRecord<TutorialBattleMessageViewData, Toast::TutorialBattleMessageView> {
 public:
  using Self = TutorialBattleMessageViewData;
  TORVANE_TUTOR_POPUP_FIELDS;
  Ref titleValue, descriptionValue, actionButton;
  float textTweenDuration = 2;
  void Apply(Toast::TutorialBattleMessageView& c) const {
    ApplyPopup(*this, c);
    c.textTweenDuration = textTweenDuration;
  }
  void Connect(Toast::TutorialBattleMessageView& c, const T::TemplateLinks& l) const {
    ConnectPopup(*this, c, l);
    c.titleValue = Linked<Platform::UI::Label>(l, titleValue);
    c.descriptionValue = Linked<Platform::UI::Label>(l, descriptionValue);
    c.actionButton = Linked<Platform::UI::Button>(l, actionButton);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TUTOR_FIELD(mainContainer);
    TORVANE_TUTOR_FIELD(timeShow);
    TORVANE_TUTOR_FIELD(timeDelayShow);
    TORVANE_TUTOR_FIELD(titleValue);
    TORVANE_TUTOR_FIELD(descriptionValue);
    TORVANE_TUTOR_FIELD(actionButton);
    TORVANE_TUTOR_FIELD(textTweenDuration);
  }
};
TORVANE_RECORD(TutorialBattleMessageViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TutorialBattleMessageViewData",
               "Torvane.Client");

class TutorialBattleTipViewData : public T::ComponentRecord<TutorialBattleTipViewData, Toast::TutorialBattleTipView> {
 public:
  using Self = TutorialBattleTipViewData;
  TORVANE_TUTOR_POPUP_FIELDS;
  Ref descriptionValue, actionButton, bubbleBody, bubbleTriangle;
  void Apply(Toast::TutorialBattleTipView& c) const { ApplyPopup(*this, c); }
  void Connect(Toast::TutorialBattleTipView& c, const T::TemplateLinks& l) const {
    ConnectPopup(*this, c, l);
    c.descriptionValue = Linked<Platform::UI::Label>(l, descriptionValue);
    c.actionButton = Linked<Platform::UI::Button>(l, actionButton);
    c.bubbleBodyImage = Linked<Platform::UI::Image>(l, bubbleBody);
    c.bubbleBodyRect = Linked<Platform::UI::RectTransform>(l, bubbleBody);
    c.bubbleTriangleImage = Linked<Platform::UI::Image>(l, bubbleTriangle);
    c.bubbleTriangleRect = Linked<Platform::UI::RectTransform>(l, bubbleTriangle);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TUTOR_FIELD(mainContainer);
    TORVANE_TUTOR_FIELD(timeShow);
    TORVANE_TUTOR_FIELD(timeDelayShow);
    TORVANE_TUTOR_FIELD(descriptionValue);
    TORVANE_TUTOR_FIELD(actionButton);
    TORVANE_TUTOR_FIELD(bubbleBody);
    TORVANE_TUTOR_FIELD(bubbleTriangle);
  }
};
TORVANE_RECORD(TutorialBattleTipViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TutorialBattleTipViewData", "Torvane.Client");

class TutorialBattleActionTipViewData
    : public T::ComponentRecord<TutorialBattleActionTipViewData, Toast::TutorialBattleActionTipView> {
 public:
  using Self = TutorialBattleActionTipViewData;
  TORVANE_TUTOR_POPUP_FIELDS;
  Ref descriptionValue, actionButton, bubbleBodyImage;
  void Apply(Toast::TutorialBattleActionTipView& c) const { ApplyPopup(*this, c); }
  void Connect(Toast::TutorialBattleActionTipView& c, const T::TemplateLinks& l) const {
    ConnectPopup(*this, c, l);
    c.descriptionValue = Linked<Platform::UI::Label>(l, descriptionValue);
    c.actionButton = Linked<Platform::UI::Button>(l, actionButton);
    c.bubbleBodyImage = Linked<Platform::UI::Image>(l, bubbleBodyImage);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TUTOR_FIELD(mainContainer);
    TORVANE_TUTOR_FIELD(timeShow);
    TORVANE_TUTOR_FIELD(timeDelayShow);
    TORVANE_TUTOR_FIELD(descriptionValue);
    TORVANE_TUTOR_FIELD(actionButton);
    TORVANE_TUTOR_FIELD(bubbleBodyImage);
  }
};
TORVANE_RECORD(TutorialBattleActionTipViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TutorialBattleActionTipViewData",
               "Torvane.Client");

class TutorialBattleDeviantMessageViewData
    : public T::ComponentRecord<TutorialBattleDeviantMessageViewData, Toast::TutorialBattleDeviantMessageView> {
 public:
  using Self = TutorialBattleDeviantMessageViewData;
  TORVANE_TUTOR_POPUP_FIELDS;
  Ref titleValue, descriptionValue, actionButton;
  void Apply(Toast::TutorialBattleDeviantMessageView& c) const { ApplyPopup(*this, c); }
  void Connect(Toast::TutorialBattleDeviantMessageView& c, const T::TemplateLinks& l) const {
    ConnectPopup(*this, c, l);
    c.titleValue = Linked<Platform::UI::Label>(l, titleValue);
    c.descriptionValue = Linked<Platform::UI::Label>(l, descriptionValue);
    c.actionButton = Linked<Platform::UI::Button>(l, actionButton);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TUTOR_FIELD(mainContainer);
    TORVANE_TUTOR_FIELD(timeShow);
    TORVANE_TUTOR_FIELD(timeDelayShow);
    TORVANE_TUTOR_FIELD(titleValue);
    TORVANE_TUTOR_FIELD(descriptionValue);
    TORVANE_TUTOR_FIELD(actionButton);
  }
};
TORVANE_RECORD(TutorialBattleDeviantMessageViewData, T::ComponentData,
               "Torvane.Quarn.View.Toast.TutorialBattleDeviantMessageViewData", "Torvane.Client");

class ScenarioStepItemViewData : public T::ComponentRecord<ScenarioStepItemViewData, Toast::ScenarioStepItemView> {
 public:
  using Self = ScenarioStepItemViewData;
  Ref title, icon;
  void Connect(Toast::ScenarioStepItemView& c, const T::TemplateLinks& l) const {
    c.title = Linked<Platform::UI::Label>(l, title);
    c.icon = Linked<Platform::UI::Image>(l, icon);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TUTOR_FIELD(title);
    TORVANE_TUTOR_FIELD(icon);
  }
};
TORVANE_RECORD(ScenarioStepItemViewData, T::ComponentData, "Torvane.Quarn.View.Toast.ScenarioStepItemViewData", "Torvane.Client");

class ScenarioStepListViewData : public Common::Quarn::Generic::ListViewRecord<ScenarioStepListViewData, Toast::ScenarioStepListView> {};
TORVANE_RECORD(ScenarioStepListViewData, T::ComponentData, "Torvane.Quarn.View.Toast.ScenarioStepListViewData", "Torvane.Client");

class ScenarioTaskItemViewData : public T::ComponentRecord<ScenarioTaskItemViewData, Toast::ScenarioTaskItemView> {
 public:
  using Self = ScenarioTaskItemViewData;
  Ref title, icon, scenarioStepListView;
  void Connect(Toast::ScenarioTaskItemView& c, const T::TemplateLinks& l) const {
    c.title = Linked<Platform::UI::Label>(l, title);
    c.icon = Linked<Platform::UI::Image>(l, icon);
    c.scenarioStepListView = Linked<Toast::ScenarioStepListView>(l, scenarioStepListView);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TUTOR_FIELD(title);
    TORVANE_TUTOR_FIELD(icon);
    TORVANE_TUTOR_FIELD(scenarioStepListView);
  }
};
TORVANE_RECORD(ScenarioTaskItemViewData, T::ComponentData, "Torvane.Quarn.View.Toast.ScenarioTaskItemViewData", "Torvane.Client");

class ScenarioTaskListViewData : public Common::Quarn::Generic::ListViewRecord<ScenarioTaskListViewData, Toast::ScenarioTaskListView> {};
TORVANE_RECORD(ScenarioTaskListViewData, T::ComponentData, "Torvane.Quarn.View.Toast.ScenarioTaskListViewData", "Torvane.Client");

class TutorialScenarioInfoViewData : public T::ComponentRecord<TutorialScenarioInfoViewData, Toast::TutorialScenarioInfoView> {
 public:
  using Self = TutorialScenarioInfoViewData;
  Ref title, backBtn, scenarioTaskListView;
  void Connect(Toast::TutorialScenarioInfoView& c, const T::TemplateLinks& l) const {
    c.title = Linked<Platform::UI::Label>(l, title);
    c.backBtn = Linked<Platform::UI::Button>(l, backBtn);
    c.scenarioTaskListView = Linked<Toast::ScenarioTaskListView>(l, scenarioTaskListView);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TUTOR_FIELD(title);
    TORVANE_TUTOR_FIELD(backBtn);
    TORVANE_TUTOR_FIELD(scenarioTaskListView);
  }
};
TORVANE_RECORD(TutorialScenarioInfoViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TutorialScenarioInfoViewData", "Torvane.Client");

#undef TORVANE_TUTOR_FIELD
#undef TORVANE_TUTOR_POPUP_FIELDS

}  // namespace Torvane::Quarn::Game::Ui::Data
