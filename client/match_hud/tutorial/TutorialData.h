/*
 * Maps stored template records onto the battle tutorial's view components. In the records written
 * out here, `Reflect` names the stored fields, `Apply` copies plain values to the component and
 * `Connect` turns stored references into pointers through the template's links. Views that need
 * only links are declared by a single macro, while the four dialogues have full classes because
 * they also store the scale-in's values, handled by the shared popup helpers. The two list records
 * take their content from a generic base.
 */
#pragma once
// The stored forms of the battle tutorial's views: each names the objects of its template the
// view works with and carries its tunable values.
#include "match_hud/HudRecord.h"
#include "match_hud/tutorial/ScenarioStepItemView.h"
#include "match_hud/tutorial/ScenarioStepListView.h"
#include "match_hud/tutorial/ScenarioTaskItemView.h"
#include "match_hud/tutorial/ScenarioTaskListView.h"
#include "match_hud/tutorial/TutorialBattleActionTipView.h"
#include "match_hud/tutorial/TutorialBattleDeviantMessageView.h"
#include "match_hud/tutorial/TutorialBattleFingerView.h"
#include "match_hud/tutorial/TutorialBattleMessageView.h"
#include "match_hud/tutorial/TutorialBattleNotificationView.h"
#include "match_hud/tutorial/TutorialBattleTipView.h"
#include "match_hud/tutorial/TutorialBattleView.h"
#include "match_hud/tutorial/TutorialScenarioInfoView.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui::Data {

namespace Toast = Quarn::View::Toast;

// The stored name is the member's own name turned into text: `TORVANE_TUTOR_FIELD(bubbleBody)`
// passes "bubbleBody" and `&Self::bubbleBody`. Renaming a member therefore renames its stored
// field, and a class that uses the macro must declare `Self`.
#define TORVANE_TUTOR_FIELD(Name) v.Field(#Name, &Self::Name)

// The links macro is the same one the view expands to declare its own members, so a link added
// there reaches both the view and its record.
TORVANE_LINK_RECORD(TutorialBattleViewData, Toast::TutorialBattleView, TORVANE_TUTORIAL_BATTLE_VIEW_LINKS,
                    "Torvane.Quarn.View.Toast.TutorialBattleViewData", "Torvane.Client");

TORVANE_LINK_RECORD(TutorialBattleNotificationViewData, Toast::TutorialBattleNotificationView,
                    TORVANE_TUTORIAL_BATTLE_NOTIFICATION_VIEW_LINKS,
                    "Torvane.Quarn.View.Toast.TutorialBattleNotificationViewData", "Torvane.Client");

TORVANE_LINK_RECORD(TutorialBattleFingerViewData, Toast::TutorialBattleFingerView,
                    TORVANE_TUTORIAL_BATTLE_FINGER_VIEW_LINKS,
                    "Torvane.Quarn.View.Toast.TutorialBattleFingerViewData", "Torvane.Client");

// The scale-in's values, which every dialogue stores.
#define TORVANE_TUTOR_POPUP_FIELDS \
  Ref mainContainer;               \
  float timeShow = 0.2f;           \
  float timeDelayShow = 0

// The popup helpers are templates because the records share no popup base and the views' base is
// itself a template. `easingShow` is not among the stored values, so a template cannot change it
// and the view's own setting stands.
template <class D, class P>
void ApplyPopup(const D& d, P& c) {
  c.timeShow = d.timeShow;
  c.timeDelayShow = d.timeDelayShow;
}
// They come first in every dialogue's stored form.
template <class D, class V>
void ReflectPopup(V& v) {
  // `D` cannot be deduced from the visitor, so callers name it, as in `ReflectPopup<Self>(v)`.
  v.Field("mainContainer", &D::mainContainer);
  v.Field("timeShow", &D::timeShow);
  v.Field("timeDelayShow", &D::timeDelayShow);
}
template <class D, class P>
void ConnectPopup(const D& d, P& c, const T::TemplateLinks& l) {
  // The reference is to a scene object while the view animates a transform, hence the extra step.
  // A link that resolves to nothing gives a null container, and `TutorialPopupBase::OnBind` then
  // shows the dialogue without the scale-in.
  auto* o = Linked<Platform::SceneObject>(l, d.mainContainer);
  c.mainContainer = o != nullptr ? &o->GetTransform() : nullptr;
}

class TutorialBattleMessageViewData : public T::ComponentRecord<TutorialBattleMessageViewData, Toast::TutorialBattleMessageView> {
 public:
  using Self = TutorialBattleMessageViewData;
  // Expanded in each record instead of inherited, so that `&D::timeShow` is a member pointer of
  // the record itself; from a base class it would have the base's type. The macro's last field has
  // no semicolon, and the one here ends it.
  TORVANE_TUTOR_POPUP_FIELDS;
  TORVANE_RECORD_LINKS(TutorialBattleMessageViewData, TORVANE_TUTORIAL_BATTLE_MESSAGE_VIEW_LINKS)
  float textTweenDuration = 2;
  void Apply(Toast::TutorialBattleMessageView& c) const {
    ApplyPopup(*this, c);
    c.textTweenDuration = textTweenDuration;
  }
  void Connect(Toast::TutorialBattleMessageView& c, const T::TemplateLinks& l) const {
    // Both calls are needed: the main container is a member of the popup base and not part of the
    // view's links macro, so `ConnectLinks` does not set it.
    ConnectPopup(*this, c, l);
    ConnectLinks(c, l);
  }
  template <class V>
  static void Reflect(V& v) {
    // The visitor meets the container and the two times first, then the links, then the typing
    // duration.
    ReflectPopup<Self>(v);
    ReflectLinks(v);
    TORVANE_TUTOR_FIELD(textTweenDuration);
  }
};
TORVANE_RECORD(TutorialBattleMessageViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TutorialBattleMessageViewData",
               "Torvane.Client");

// The body and the triangle each link one object as both its image and its rectangle.
class TutorialBattleTipViewData : public T::ComponentRecord<TutorialBattleTipViewData, Toast::TutorialBattleTipView> {
 public:
  using Self = TutorialBattleTipViewData;
  TORVANE_TUTOR_POPUP_FIELDS;
  TORVANE_RECORD_LINKS(TutorialBattleTipViewData, TORVANE_TUTORIAL_BATTLE_TIP_VIEW_LINKS)
  Ref bubbleBody, bubbleTriangle;
  void Apply(Toast::TutorialBattleTipView& c) const { ApplyPopup(*this, c); }
  void Connect(Toast::TutorialBattleTipView& c, const T::TemplateLinks& l) const {
    ConnectPopup(*this, c, l);
    ConnectLinks(c, l);
    // One stored reference fills two pointers, so the record has two fields where the view has
    // four. The component type given to `Linked` decides whether the image or the rectangle is
    // fetched.
    c.bubbleBodyImage = Linked<Platform::UI::Image>(l, bubbleBody);
    c.bubbleBodyRect = Linked<Platform::UI::RectTransform>(l, bubbleBody);
    c.bubbleTriangleImage = Linked<Platform::UI::Image>(l, bubbleTriangle);
    c.bubbleTriangleRect = Linked<Platform::UI::RectTransform>(l, bubbleTriangle);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectPopup<Self>(v);
    ReflectLinks(v);
    // These two are declared outside the links macro, so `ReflectLinks` does not cover them;
    // another such reference would need a line here and one in `Connect`.
    TORVANE_TUTOR_FIELD(bubbleBody);
    TORVANE_TUTOR_FIELD(bubbleTriangle);
  }
};
TORVANE_RECORD(TutorialBattleTipViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TutorialBattleTipViewData", "Torvane.Client");

// Written out in full only for the scale-in's fields: this view has no tunable value of its own,
// so `Apply` has nothing to copy beyond the popup's times.
class TutorialBattleActionTipViewData
    : public T::ComponentRecord<TutorialBattleActionTipViewData, Toast::TutorialBattleActionTipView> {
 public:
  using Self = TutorialBattleActionTipViewData;
  TORVANE_TUTOR_POPUP_FIELDS;
  TORVANE_RECORD_LINKS(TutorialBattleActionTipViewData, TORVANE_TUTORIAL_BATTLE_ACTION_TIP_VIEW_LINKS)
  void Apply(Toast::TutorialBattleActionTipView& c) const { ApplyPopup(*this, c); }
  void Connect(Toast::TutorialBattleActionTipView& c, const T::TemplateLinks& l) const {
    ConnectPopup(*this, c, l);
    ConnectLinks(c, l);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectPopup<Self>(v);
    ReflectLinks(v);
  }
};
TORVANE_RECORD(TutorialBattleActionTipViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TutorialBattleActionTipViewData",
               "Torvane.Client");

// Has the same shape as the action tip's record and differs only in its view and links. A tunable
// value added to this view would need a field, a line in `Apply` and a line in `Reflect`.
class TutorialBattleDeviantMessageViewData
    : public T::ComponentRecord<TutorialBattleDeviantMessageViewData, Toast::TutorialBattleDeviantMessageView> {
 public:
  using Self = TutorialBattleDeviantMessageViewData;
  TORVANE_TUTOR_POPUP_FIELDS;
  TORVANE_RECORD_LINKS(TutorialBattleDeviantMessageViewData, TORVANE_TUTORIAL_BATTLE_DEVIANT_MESSAGE_VIEW_LINKS)
  void Apply(Toast::TutorialBattleDeviantMessageView& c) const { ApplyPopup(*this, c); }
  void Connect(Toast::TutorialBattleDeviantMessageView& c, const T::TemplateLinks& l) const {
    ConnectPopup(*this, c, l);
    ConnectLinks(c, l);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectPopup<Self>(v);
    ReflectLinks(v);
  }
};
TORVANE_RECORD(TutorialBattleDeviantMessageViewData, T::ComponentData,
               "Torvane.Quarn.View.Toast.TutorialBattleDeviantMessageViewData", "Torvane.Client");

TORVANE_LINK_RECORD(ScenarioStepItemViewData, Toast::ScenarioStepItemView, TORVANE_SCENARIO_STEP_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Toast.ScenarioStepItemViewData", "Torvane.Client");

// The body is empty because the generic list record supplies the content; a named class is still
// needed as the base's own template argument and for the registration below.
class ScenarioStepListViewData : public Common::Quarn::Generic::ListViewRecord<ScenarioStepListViewData, Toast::ScenarioStepListView> {};
TORVANE_RECORD(ScenarioStepListViewData, T::ComponentData, "Torvane.Quarn.View.Toast.ScenarioStepListViewData", "Torvane.Client");

TORVANE_LINK_RECORD(ScenarioTaskItemViewData, Toast::ScenarioTaskItemView, TORVANE_SCENARIO_TASK_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.Toast.ScenarioTaskItemViewData", "Torvane.Client");

// Kept apart from the step list's record, though just as empty, since each is tied to its own view
// class and registered under its own name.
class ScenarioTaskListViewData : public Common::Quarn::Generic::ListViewRecord<ScenarioTaskListViewData, Toast::ScenarioTaskListView> {};
TORVANE_RECORD(ScenarioTaskListViewData, T::ComponentData, "Torvane.Quarn.View.Toast.ScenarioTaskListViewData", "Torvane.Client");

// The helper macros are undefined right after this record, so a new record that uses them has to
// go above that point.
TORVANE_LINK_RECORD(TutorialScenarioInfoViewData, Toast::TutorialScenarioInfoView,
                    TORVANE_TUTORIAL_SCENARIO_INFO_VIEW_LINKS,
                    "Torvane.Quarn.View.Toast.TutorialScenarioInfoViewData", "Torvane.Client");

#undef TORVANE_TUTOR_FIELD
#undef TORVANE_TUTOR_POPUP_FIELDS

}  // namespace Torvane::Quarn::Game::Ui::Data
