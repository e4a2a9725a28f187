#pragma once
// The stored forms of the menu tutorial's overlay views: each names the objects of its template
// the view works with and carries its tunable values.
#include "match_hud/HudData.h"
#include "match_hud/tutorial/TutorialMenuViews.h"

namespace Torvane::Quarn::Game::Ui::Data {

namespace Toast = Quarn::View::Toast;

#define TORVANE_TUTOR_FIELD(Name) v.Field(#Name, &Self::Name)

class TintTouchViewData : public T::ComponentRecord<TintTouchViewData, Toast::TintTouchView> {
 public:
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(TintTouchViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TintTouchViewData", "Torvane.Client");

class TutorialMaskViewData : public T::ComponentRecord<TutorialMaskViewData, Toast::TutorialMaskView> {
 public:
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(TutorialMaskViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TutorialMaskViewData", "Torvane.Client");

class TutorialViewData : public T::ComponentRecord<TutorialViewData, Toast::TutorialView> {
 public:
  using Self = TutorialViewData;
  Ref textDebug, tutorialFinger, tintTouchView, masksHolder, tint;
  std::string maskPrefab;
  float maskScaleKof = 0.2f;
  void Apply(Toast::TutorialView& c) const {
    c.maskPrefab = maskPrefab;
    c.maskScaleKof = maskScaleKof;
  }
  void Connect(Toast::TutorialView& c, const T::TemplateLinks& l) const {
    c.textDebug = Linked<Platform::UI::Label>(l, textDebug);
    auto* finger = LinkedObject(l, tutorialFinger);
    c.tutorialFinger = finger != nullptr ? &finger->GetTransform() : nullptr;
    c.tintTouchView = Linked<Toast::TintTouchView>(l, tintTouchView);
    auto* holder = LinkedObject(l, masksHolder);
    c.masksHolder = holder != nullptr ? &holder->GetTransform() : nullptr;
    c.tint = Linked<Platform::UI::Image>(l, tint);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TUTOR_FIELD(textDebug);
    TORVANE_TUTOR_FIELD(tutorialFinger);
    TORVANE_TUTOR_FIELD(tintTouchView);
    TORVANE_TUTOR_FIELD(masksHolder);
    TORVANE_TUTOR_FIELD(maskPrefab);
    TORVANE_TUTOR_FIELD(tint);
    TORVANE_TUTOR_FIELD(maskScaleKof);
  }
};
TORVANE_RECORD(TutorialViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TutorialViewData", "Torvane.Client");

class TutorialMessageViewData : public T::ComponentRecord<TutorialMessageViewData, Toast::TutorialMessageView> {
 public:
  using Self = TutorialMessageViewData;
  Ref text, tapToContinue, frame, buttonFrame, button;
  float textTweenDuration = 2;
  void Apply(Toast::TutorialMessageView& c) const { c.textTweenDuration = textTweenDuration; }
  void Connect(Toast::TutorialMessageView& c, const T::TemplateLinks& l) const {
    c.text = Linked<Platform::UI::Label>(l, text);
    auto* hint = LinkedObject(l, tapToContinue);
    c.tapToContinue = hint != nullptr ? &hint->GetTransform() : nullptr;
    c.frame = Linked<Platform::UI::RectTransform>(l, frame);
    c.buttonFrame = Linked<Platform::UI::Image>(l, buttonFrame);
    c.button = Linked<Platform::UI::Button>(l, button);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TUTOR_FIELD(text);
    TORVANE_TUTOR_FIELD(tapToContinue);
    TORVANE_TUTOR_FIELD(frame);
    TORVANE_TUTOR_FIELD(buttonFrame);
    TORVANE_TUTOR_FIELD(button);
    TORVANE_TUTOR_FIELD(textTweenDuration);
  }
};
TORVANE_RECORD(TutorialMessageViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TutorialMessageViewData", "Torvane.Client");

#undef TORVANE_TUTOR_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
