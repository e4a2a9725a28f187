/*
 * Holds the records that carry the toast views' settings in templates. Reflect names a record's
 * stored fields, Apply copies them into the view component, and Connect, where a view has links,
 * resolves them against the template's objects. A new setting on a view therefore needs a field, a
 * line in Apply and a line in Reflect here, or its stored value never reaches the view.
 */
#pragma once
// The stored forms of the game-action toast, the unit toasts layer and the disconnect banner.
#include "match_hud/HudRecord.h"
#include "match_hud/toasts/CaptureMarkerView.h"
#include "match_hud/toasts/DisconnectView.h"
#include "match_hud/toasts/ToastGameAction.h"
#include "match_hud/toasts/UnitToastsView.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui::Data {

// Uses the member's own name as the field's key, so renaming a member also changes the key. It
// expects a parameter `v` and an alias `Self` where it is used.
#define TORVANE_TOAST_FIELD(Name) v.Field(#Name, &Self::Name)

class ToastGameActionViewData : public T::ComponentRecord<ToastGameActionViewData, ToastGameAction> {
 public:
  using Self = ToastGameActionViewData;
  // Expands the same link list as the view, so the record and the component can't drift apart.
  TORVANE_RECORD_LINKS(ToastGameActionViewData, TORVANE_TOAST_GAME_ACTION_LINKS)
  float shiftyY = 1;
  float showDuration = 0.3f;
  float moveDuration = 1;
  // Apply writes these over the view's own green and red even if nobody set them, so a template
  // should fill in both.
  T::StoredColor positiveColor, negativeColor;
  void Apply(ToastGameAction& c) const {
    c.shiftyY = shiftyY;
    c.showDuration = showDuration;
    c.moveDuration = moveDuration;
    c.positiveColor = positiveColor.Get();
    c.negativeColor = negativeColor.Get();
  }
  void Connect(ToastGameAction& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_TOAST_FIELD(shiftyY);
    TORVANE_TOAST_FIELD(showDuration);
    TORVANE_TOAST_FIELD(moveDuration);
    TORVANE_TOAST_FIELD(positiveColor);
    TORVANE_TOAST_FIELD(negativeColor);
  }
};
TORVANE_RECORD(ToastGameActionViewData, T::ComponentData, "Torvane.Quarn.View.Toast.ToastGameActionViewData", "Torvane.Client");

// The marker has no settings; the record only has to be present for the template to carry the
// component.
class CaptureMarkerViewData : public T::ComponentRecord<CaptureMarkerViewData, CaptureMarkerView> {
 public:
  template <class V>
  static void Reflect(V&) {}
};
TORVANE_RECORD(CaptureMarkerViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.CaptureMarkerViewData", "Torvane.Client");

class UnitToastsViewData : public T::ComponentRecord<UnitToastsViewData, UnitToastsView> {
 public:
  using Self = UnitToastsViewData;
  // Template paths. An empty one turns its notice off: ShowToast returns false, or no capture
  // markers are made.
  std::string toastsCaptureView, toastsView;
  float delayBetweenToastOnSameTile = 1;
  void Apply(UnitToastsView& c) const {
    c.toastsCaptureView = toastsCaptureView;
    c.toastsView = toastsView;
    c.delayBetweenToastOnSameTile = delayBetweenToastOnSameTile;
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_TOAST_FIELD(toastsCaptureView);
    TORVANE_TOAST_FIELD(toastsView);
    TORVANE_TOAST_FIELD(delayBetweenToastOnSameTile);
  }
};
TORVANE_RECORD(UnitToastsViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.UnitToastsViewData", "Torvane.Client");

class DisconnectViewData : public T::ComponentRecord<DisconnectViewData, DisconnectView> {
 public:
  using Self = DisconnectViewData;
  TORVANE_RECORD_LINKS(DisconnectViewData, TORVANE_DISCONNECT_VIEW_LINKS)
  float fadeDuration = 1;
  float minFade = 0.5f;
  // The view reads both values when it binds, so a change made later shows only after the next
  // bind.
  void Apply(DisconnectView& c) const {
    c.fadeDuration = fadeDuration;
    c.minFade = minFade;
  }
  void Connect(DisconnectView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_TOAST_FIELD(fadeDuration);
    TORVANE_TOAST_FIELD(minFade);
  }
};
TORVANE_RECORD(DisconnectViewData, T::ComponentData, "Torvane.Quarn.View.Toast.DisconnectViewData", "Torvane.Client");

#undef TORVANE_TOAST_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
