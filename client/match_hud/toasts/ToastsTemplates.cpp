/*
 * Builds the object trees of the toast, the capture marker and the banner in code, and adds the
 * toasts layer to the HUD. Each tree gets the record of its view, whose links are paths of child
 * names below the root. Renaming a child therefore means changing the matching At path too.
 */
#include "match_hud/toasts/ToastsTemplates.h"

#include "match_hud/TemplateKit.h"
#include "match_hud/toasts/ToastsData.h"
#include "match_hud/toasts/DisconnectView.h"
#include "match_hud/toasts/ToastGameAction.h"

namespace Torvane::Quarn::Game::Ui::ToastsTemplates {

using namespace TemplateKit;

namespace {
constexpr Color kLoss{0.95f, 0.42f, 0.36f, 1};
}  // namespace

TemplateObject GameActionToast() {
  // A small dark tag: the value over the message, rising 36 units as it fades.
  TemplateObject root = Root("ToastGameAction", {0, 0}, {0, 0}, {0.5f, 0}, {150, 58});
  // The holder carries all the visible parts, so the view can lift it while the root stays pinned
  // to the tile.
  auto& holder = Stretch(root, "Holder");
  auto& back = Stretch(holder, "Back");
  Fill(back, {0.08f, 0.09f, 0.13f, 0.82f});
  // "+1" is a placeholder; the view writes the real value and its colour when it binds.
  Label(holder, "Value", "+1", 24, kText, {150, 30}, {0, 10});
  Label(holder, "Msg", "", 15, kMuted, {150, 20}, {0, -16});
  auto& d = root.With<Data::ToastGameActionViewData>();
  d.labelMsg = At("Holder/Msg");
  d.labelValue = At("Holder/Value");
  d.labelHolder = At("Holder");
  d.shiftyY = 36;
  d.showDuration = 0.3f;
  d.moveDuration = 1;
  d.positiveColor = kGreen;
  d.negativeColor = kLoss;
  return root;
}

TemplateObject CaptureMarker() {
  // An amber flag on a dark disc-like square over the tile, with the word under it.
  TemplateObject root = Root("CaptureMarker", {0, 0}, {0, 0}, {0.5f, 0}, {96, 64});
  // Heights run from -32 to 32 around the centre: the sign, 44 high at +10, covers -12 to 32, and
  // the caption, 18 high at -22, covers -31 to -13, so they don't overlap.
  auto& sign = Centered(root, "Sign", {44, 44}, {0, 10});
  Fill(sign, kPanel);
  auto& inner = Stretch(sign, "Fill", {4, 4});
  Fill(inner, kAmber);
  Label(sign, "Glyph", "\u2691", 28, kInk, {44, 44});
  Text(Centered(root, "Caption", {96, 18}, {0, -22}), "Capture", 14, kText).TextKey = "TXT_CAPTURE";
  // UnitToastsView finds the marker's component on the instance to bind it to the tile.
  root.With<Data::CaptureMarkerViewData>();
  return root;
}

TemplateObject DisconnectBanner() {
  TemplateObject root = ScreenRoot("DisconnectView");
  auto& band = Rect(root, "Band", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {560, 64}, {0, -76});
  Fill(band, kPanel, true);
  // Anchored from the left to the right edge with no extra width, so it spans the band at 3 units
  // high.
  auto& accent = Rect(band, "Accent", {0, 0}, {1, 0}, {0.5f, 0}, {0, 3});
  Fill(accent, kAmber);
  auto& icon = Rect(band, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 40}, {14, 0});
  Fill(icon, kAmber);
  Label(icon, "Glyph", "\u26A0", 26, kInk, {40, 40});
  // The icon ends at 14 + 40 = 54, so the text starts 12 units later and ends at 396; the button
  // begins at 560 - 12 - 120 = 428.
  auto& label = Rect(band, "Label", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {330, 40}, {66, 0});
  Text(label, "The connection was interrupted.", 19, kText, TextAnchor::MiddleLeft).TextKey = "TXT_CONNECTION_ITERRUPTED";
  // Shown once the automatic retries are used up.
  auto& button = Rect(band, "Reconnect", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {120, 44}, {-12, 0});
  Fill(button, kAmber, true);
  button.With<T::ButtonData>();
  Text(Stretch(button, "Caption"), "Retry", 20, kInk).TextKey = "TXT_RETRY";
  // Starts inactive so it can't show before the view binds; from then on the tracker's flag
  // decides.
  button.Active = false;
  auto& d = root.With<Data::DisconnectViewData>();
  d.label = At("Band/Label");
  d.icon = At("Band/Icon");
  d.reconnectButton = At("Band/Reconnect");
  d.fadeDuration = 1;
  d.minFade = 0.5f;
  return root;
}

void HudLayer(TemplateObject& hud) {
  auto& layer = Stretch(hud, "UnitToasts");
  auto& d = layer.With<Data::UnitToastsViewData>();
  // The view instantiates by these paths, so they must match where the templates are stored.
  d.toastsView = "Templates/UI/Game/ToastGameAction";
  d.toastsCaptureView = "Templates/UI/Game/CaptureMarker";
  d.delayBetweenToastOnSameTile = 1;
}

}  // namespace Torvane::Quarn::Game::Ui::ToastsTemplates
