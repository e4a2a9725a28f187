#pragma once
// The Lands page's PvP button: a quick PvP game for two or four players (the switch under it
// chooses), or the open room when one is announced. It looks normal until the lobby reports an
// open room (its UpdateLobby event), then shows the notified look and its badge. The icons and
// backgrounds are sprites the template names.
#include <memory>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/SpriteLink.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::Tweening {
class Sequence;
}  // namespace Torvane::Platform::Tweening

namespace Torvane::Quarn::View::Menus {

class IMenuPvp;

#define TORVANE_LANDS_SCREEN_PVP_BUTTON_VIEW_LINKS(L)                              \
  L(Platform::UI::Button, pvpButton)                                               \
  L(Platform::UI::Image, icon)                                                     \
  L(Platform::UI::Image, background)                                               \
  L(Platform::SceneObject, badge)                                                  \
  L(Platform::UI::Button, pvpSwitchButton)                                         \
  L(Platform::UI::Label, pvpSwitchText)                                            \
  L(Platform::Templates::StoredSprite, normal2PvpIcon)                             \
  L(Platform::Templates::StoredSprite, normal4PvpIcon)                             \
  L(Platform::Templates::StoredSprite, normalPvpBackground)                        \
  L(Platform::Templates::StoredSprite, notificatedPvpIcon)                         \
  L(Platform::Templates::StoredSprite, notificatedPvpBackground)                   \
  L(Platform::Templates::Stored<float>, switchAnimationDuration)                   \
  L(Platform::Templates::Stored<float>, scaleValue)
// Bound to the menu state with the page. Without the lobby (MenuServices::Pvp) the button and
// its switch are absent; while the profile is not logged in the button is dimmed and cannot be
// pressed (the switch still chooses the count).
class LandsScreenPvPButtonView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  LandsScreenPvPButtonView();
  ~LandsScreenPvPButtonView() override;
  TORVANE_VIEW_LINKS(TORVANE_LANDS_SCREEN_PVP_BUTTON_VIEW_LINKS)

  bool isNotificatedPvpPresent = false;
  int currentCountPlayers = 2;
  // The share of its background's brightness a button that cannot be pressed shows (a shade,
  // not a fade: the window draws a picture's opacity as the picture's own).
  static constexpr float kDimmedShade = 0.4f;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void ShowNormal();
  void ShowNotificated();
  void SetPressable(bool pressable);
  void SetBackground(const Platform::UI::SpriteRef& look);
  void SwitchPlayers();
  void OnPvpClick(IMenuPvp* pvp);
  std::shared_ptr<Platform::Tweening::Sequence> switchPlayersSequence;
  bool pressable_ = false;
  Platform::UI::SpriteRef look_;
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(LandsScreenPvPButtonViewData, LandsScreenPvPButtonView, TORVANE_LANDS_SCREEN_PVP_BUTTON_VIEW_LINKS,
                    "Torvane.Quarn.View.Menus.LandsScreenPvPButtonViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
