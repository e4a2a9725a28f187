#pragma once
// The plain loading screen (Menu_LoadingScreen, shown by the navigation facade on the toast
// layer with the facade as its model): a splash picked by the game mode chosen in the menus and
// turned to the screen's orientation, and "Loading" with dots that step once a second (one,
// two, three, then one again) on unscaled time, from bind to unbind.
#include <memory>
#include <string>

#include "platform/Screen.h"
#include "platform/Vector3.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/view/MenuGameMode.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_LOADING_VIEW_LINKS(L)                         \
  L(Platform::UI::Label, loadingText)                         \
  L(Platform::Templates::Optional<Platform::UI::Image>, tint) \
  L(Platform::UI::Image, splash)
class LoadingView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<Core::View::Views>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_LOADING_VIEW_LINKS)
  // The splash in landscape (whatever the mode), and the unused portrait one.
  Platform::UI::SpriteRef backgroundSpriteHorizontal, backgroundSpriteVertical;
  // The menus' state; the process's when none is set.
  Core::View::MenuGameMode* menu = nullptr;
  float delayDots = 1;
  int maxDotCount = 3;
  float delayFadeIn = 0.15f, delayFadeOut = 0.15f;
  // The splash by game mode.
  Platform::UI::SpriteRef conquestBack, pvpBack, raidBack, journeyBack, defaultBack;

  const std::string& CurrentDots() const { return currentDots_; }
  // True from bind to unbind: the dots step.
  bool IsTicking() const { return ticking_; }
  void OnTick();
  void CancelTask();
  void SetSplash();
  void SetupSplashByScreenOrientation();
  void SetSplashOrientation(bool isPortrait, bool isRotated);
  void SetupBackgroundImage();
  void Update() override;
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  std::string currentDots_;
  bool ticking_ = false;
  float sinceTick_ = 0;
  // The splash's own rotation, taken at its first bind: each bind turns it from there, so a
  // pooled screen shown again is not turned twice.
  bool restTaken_ = false;
  Platform::Vector3 restRotation_{0, 0, 0};
};

}  // namespace Torvane::Quarn::Game::Ui
