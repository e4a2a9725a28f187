/*
 * Gives the menu tutorial's four views their template records. The touch filter and the mask store
 * no fields, since what they work with is set at run time; the overlay and the message dialogue
 * each store their links and one number. `Apply` hands over the number and `Connect` the links.
 */
#pragma once
// The stored forms of the menu tutorial's overlay views: each names the objects of its template
// the view works with and carries its tunable values.
#include "match_hud/HudRecord.h"
#include "match_hud/tutorial/TintTouchView.h"
#include "match_hud/tutorial/TutorialMaskView.h"
#include "match_hud/tutorial/TutorialMessageView.h"
#include "match_hud/tutorial/TutorialView.h"

namespace Torvane::Quarn::Game::Ui::Data {

namespace Toast = Quarn::View::Toast;

// Local to this header: it is undefined at the end, so records elsewhere have to bring their own.
#define TORVANE_TUTOR_FIELD(Name) v.Field(#Name, &Self::Name)

// The open zones arrive through `SetAvailableTouchZone`, so the template only says that the
// component is there.
class TintTouchViewData : public T::ComponentRecord<TintTouchViewData, Toast::TintTouchView> {
 public:
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(TintTouchViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TintTouchViewData", "Torvane.Client");

// The overlay sets each mask's position and size after making it, which leaves nothing to store.
class TutorialMaskViewData : public T::ComponentRecord<TutorialMaskViewData, Toast::TutorialMaskView> {
 public:
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(TutorialMaskViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TutorialMaskViewData", "Torvane.Client");

// The mask template's name is stored among the links, in its place (an empty name by default).
class TutorialViewData : public T::ComponentRecord<TutorialViewData, Toast::TutorialView> {
 public:
  using Self = TutorialViewData;
  TORVANE_RECORD_LINKS(TutorialViewData, TORVANE_TUTORIAL_VIEW_LINKS)
  float maskScaleKof = 0.2f;
  // A share of the target's size added on each side of its frame: at 0.2, a target 160 wide gets a
  // frame of 160 + 2 * 32 = 224.
  void Apply(Toast::TutorialView& c) const { c.maskScaleKof = maskScaleKof; }
  void Connect(Toast::TutorialView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_TUTOR_FIELD(maskScaleKof);
  }
};
TORVANE_RECORD(TutorialViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TutorialViewData", "Torvane.Client");

class TutorialMessageViewData : public T::ComponentRecord<TutorialMessageViewData, Toast::TutorialMessageView> {
 public:
  using Self = TutorialMessageViewData;
  TORVANE_RECORD_LINKS(TutorialMessageViewData, TORVANE_TUTORIAL_MESSAGE_VIEW_LINKS)
  float textTweenDuration = 2;
  // The view reads this when it binds and starts typing, so a value applied later has no effect on
  // a message already being typed.
  void Apply(Toast::TutorialMessageView& c) const { c.textTweenDuration = textTweenDuration; }
  void Connect(Toast::TutorialMessageView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_TUTOR_FIELD(textTweenDuration);
  }
};
TORVANE_RECORD(TutorialMessageViewData, T::ComponentData, "Torvane.Quarn.View.Toast.TutorialMessageViewData", "Torvane.Client");

#undef TORVANE_TUTOR_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
