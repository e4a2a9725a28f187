#pragma once
// The raid deck screen's harbour-and-ship button: it opens the harbour-and-ship screen and,
// while the harbour or the ship is being upgraded, shows the upgrade's countdown (the harbour's
// when both run) with a bar that empties from full toward nothing as the upgrade nears its end
// (the time left over the next level's whole upgrade time). The countdown ticks every
// `timerUpdateInterval` seconds on the meta server's clock, and is set up again after each
// completed profile sync; once the upgrade is over the next tick hides it. Bound to the menu
// state; the buildings come from the menu services (none: the timer stays hidden).
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core::Adapters {
class MetaBuildingsAdapter;
}

namespace Torvane::Quarn::View::Menu::Raid {

// The bar is a filled image: its fill amount is the slider's value.
#define TORVANE_HARBOUR_AND_SHIP_UPGRADE_BUTTON_VIEW_LINKS(L) \
  L(Platform::UI::Button, showUpgradeScreenButton)            \
  L(Platform::SceneObject, endUpgradeTimer)                   \
  L(Platform::UI::Image, upgradeProgressIndicator)            \
  L(Platform::UI::Label, elapsedUpgradeTimeLabel)             \
  L(Platform::Templates::Stored<float>, timerUpdateInterval)
class HarbourAndShipUpgradeButtonView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  HarbourAndShipUpgradeButtonView();
  ~HarbourAndShipUpgradeButtonView() override;
  TORVANE_VIEW_LINKS(TORVANE_HARBOUR_AND_SHIP_UPGRADE_BUTTON_VIEW_LINKS)

  // Whether the countdown runs.
  bool isTimerWorks = false;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;
  void Update() override;

 private:
  bool IsUpgrading() const;
  void SetupTimer();
  void Tick();

  Core::Adapters::MetaBuildingsAdapter* buildings_ = nullptr;
  float untilTick_ = 0;
};

}  // namespace Torvane::Quarn::View::Menu::Raid

namespace Torvane::Quarn::View::Menu::Raid::Data {

TORVANE_LINK_RECORD(HarbourAndShipUpgradeButtonViewData, HarbourAndShipUpgradeButtonView,
                    TORVANE_HARBOUR_AND_SHIP_UPGRADE_BUTTON_VIEW_LINKS,
                    "Torvane.Quarn.View.Menu.Raid.HarbourAndShipUpgradeButtonViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Raid::Data
