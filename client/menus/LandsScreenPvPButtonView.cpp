/*
 * Drives a button that starts a two- or four-player PvP match or joins an open room. Binding reads
 * the lobby and the profile, then subscribes to both: lobby reports change the look and what a
 * press will do, login changes only whether it can be pressed. Both paths meet in SetBackground,
 * which combines the current sprite with the current brightness. A press passes the tutorial and
 * empty-deck checks before it reaches the lobby.
 */
#include "menus/LandsScreenPvPButtonView.h"

#include <functional>

#include "menus/MenuContext.h"
#include "menus/MenuPvp.h"
#include "meta_adapters/Profile.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;

namespace {

// A key with no text comes back as itself, so the label shows the key and not a blank.
std::string Localized(const char* key) {
  const std::string* text = ::Common::Quarn::Utils::ViewsUtils::Locale().Get(key);
  return text != nullptr ? *text : std::string(key);
}

}  // namespace

ViewModel LandsScreenPvPButtonView::SampleModel() const {
  static Core::Adapters::Menu sample;
  return ViewModel::Value(&sample);
}

void LandsScreenPvPButtonView::OnBind() {
  const auto* services = MenuContext::Current();
  IMenuPvp* pvp = services != nullptr ? services->Pvp : nullptr;
  // This flag decides join or quick game, apart from the look: with a notification already present
  // at binding, a press joins even while the button still looks normal.
  isNotificatedPvpPresent = pvp != nullptr && pvp->IsNotificationsPresent();
  if (pvp != nullptr) {
    BindEvent(pvp->Events(), [this, pvp](const PvpEventType& type) {
      if (type != PvpEventType::UpdateLobby) return;
      if (pvp->IsHasAvailableRoom()) {
        ShowNotificated();
        isNotificatedPvpPresent = true;
      } else {
        ShowNormal();
        isNotificatedPvpPresent = false;
      }
    });
  }
  // The road into a PvP match needs the lobby (without it the button and its switch are absent)
  // and a logged-in profile (until then the button is dimmed and cannot be pressed).
  Object().SetActive(pvp != nullptr);
  auto* profile = services != nullptr ? services->Profile : nullptr;
  // With a lobby but no profile the button can be pressed; login holds it back only where a
  // profile exists to report it.
  SetPressable(pvp != nullptr && (profile == nullptr || profile->Logined.Get()));
  if (profile != nullptr && pvp != nullptr) {
    BindHolderEvent(&profile->Logined, [this](auto&, const bool& logined, const bool&) { SetPressable(logined); });
  }
  BindClick(pvpButton, [this, pvp] { OnPvpClick(pvp); });
  BindClick(pvpSwitchButton, [this] { SwitchPlayers(); });
  // Normal even with an invitation listed: the look waits for the lobby's report.
  ShowNormal();
}

void LandsScreenPvPButtonView::OnUnbind() {
  // Ends a running pop as SwitchPlayers does, so the icon is not left enlarged for the next
  // binding.
  if (switchPlayersSequence != nullptr) switchPlayersSequence->Kill(true);
  switchPlayersSequence.reset();
}

void LandsScreenPvPButtonView::ShowNormal() {
  if (badge != nullptr) badge->SetActive(false);
  if (icon != nullptr) icon->SetSprite(currentCountPlayers == 2 ? normal2PvpIcon : normal4PvpIcon);
  SetBackground(normalPvpBackground);
}

void LandsScreenPvPButtonView::ShowNotificated() {
  if (badge != nullptr) badge->SetActive(true);
  if (icon != nullptr) icon->SetSprite(notificatedPvpIcon);
  SetBackground(notificatedPvpBackground);
}

// Applies the remembered look again, so a login change alters the brightness and keeps the normal
// or notified sprite.
void LandsScreenPvPButtonView::SetPressable(bool pressable) {
  pressable_ = pressable;
  if (pvpButton != nullptr) pvpButton->Interactable = pressable;
  SetBackground(look_);
}

// The look is stored before the null check, and the argument may be look_ itself when SetPressable
// calls.
void LandsScreenPvPButtonView::SetBackground(const Platform::UI::SpriteRef& look) {
  look_ = look;
  if (background == nullptr) return;
  background->SetSprite(look);
  // Dimmed gives {0.4, 0.4, 0.4, 1}: the colours darken and the opacity stays full.
  const float shade = pressable_ ? 1.0f : kDimmedShade;
  background->SetColor({shade, shade, shade, 1});
}

void LandsScreenPvPButtonView::SwitchPlayers() {
  currentCountPlayers = currentCountPlayers == 2 ? 4 : 2;
  if (pvpSwitchText != nullptr) pvpSwitchText->SetText(Localized(currentCountPlayers == 4 ? "TXT_4_PLAYERS" : "TXT_2_PLAYERS"));
  if (icon == nullptr) return;
  icon->SetSprite(currentCountPlayers == 2 ? normal2PvpIcon : normal4PvpIcon);
  namespace Tw = Platform::Tweening;
  // A switch during the pop ends the running one first, so the icon never stays enlarged.
  if (switchPlayersSequence != nullptr) switchPlayersSequence->Kill(true);
  auto& target = icon->GetTransform();
  switchPlayersSequence = Host().System<Tw::TweenManager>().NewSequence();
  // The two steps run in turn: up to scaleValue, then back to 1, so the whole pop lasts twice
  // switchAnimationDuration.
  switchPlayersSequence->Append(Tw::Tweens::ScaleTo(target, Platform::Vector3{scaleValue, scaleValue, 1}, switchAnimationDuration))
      .Append(Tw::Tweens::ScaleTo(target, Platform::Vector3{1, 1, 1}, switchAnimationDuration));
  switchPlayersSequence->SetLink(Object());
}

void LandsScreenPvPButtonView::OnPvpClick(IMenuPvp* pvp) {
  if (pvp == nullptr) return;
  const auto* services = MenuContext::Current();
  // A journey level before multiplayer still open is played first.
  if (services != nullptr && services->StartTutorialIfCan && services->StartTutorialIfCan()) return;
  // What the start does is settled at the press: the popup's action may run after a rebind.
  const bool join = isNotificatedPvpPresent;
  const int players = currentCountPlayers;
  // Captures values and not the view, so a popup can run it later whatever the flag and the count
  // have become.
  std::function<void()> start = [pvp, join, players] {
    if (join) {
      pvp->JoinToOpenRoom();
    } else {
      pvp->StartQuickGame(players);
    }
  };
  auto* views = Model() != nullptr && Model()->views != nullptr ? Model()->views : Core::View::Views::Current();
  // With no views to show the warning on, the match starts without it.
  if (services != nullptr && services->IsNeedShowEmptyDeckPopup && services->IsNeedShowEmptyDeckPopup() && views != nullptr) {
    views->Show(ViewType::Popup_EmptyDeckWarningPopup, ViewModel(std::make_shared<std::function<void()>>(std::move(start))),
                ViewLayer::Popups, false);
    // start has been moved into the popup's model, so it must not be called below.
    return;
  }
  start();
}

LandsScreenPvPButtonView::LandsScreenPvPButtonView() = default;
LandsScreenPvPButtonView::~LandsScreenPvPButtonView() = default;

}  // namespace Torvane::Quarn::View::Menus
