#pragma once
// The intro (Menu_IntroScreen): the first picture of a new player's game, with its start button.
// While it is up the main menu's camera is hidden; the start shows it again.
// The start gives a new player the medium display quality, then (after the tracking question,
// where the platform asks one) hides the intro and hands over to the step the host installed
// (the first-time flow). The intro's parallax animation runs the same start when it ends; a
// showing of the intro starts the game once, whichever comes first.
#include <string>
#include <vector>

#include "match_hud/overlays/IntroParallax.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menus {

#define TORVANE_INTRO_CONTROLLER_LINKS(L) L(Platform::UI::Button, startButton)
class IntroController final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*>,
                              public Game::Ui::IIntroController {
 public:
  IntroController();
  ~IntroController() override;
  TORVANE_VIEW_LINKS(TORVANE_INTRO_CONTROLLER_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // The start: hides the intro, then runs MenuServices::IntroShown. Only the first call of a
  // showing does anything.
  void OnStartClick() override;
  bool Started() const { return started_; }

 protected:
  void OnBind() override;

 private:
  bool started_ = false;
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(IntroControllerData, IntroController, TORVANE_INTRO_CONTROLLER_LINKS,
                    "Torvane.Quarn.View.Menus.IntroControllerData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
