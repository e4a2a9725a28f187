#pragma once
// The badge over the lands board's city: the player's tribe, the fortress's level ("Lv. N"),
// the laboratory's mark while a technology can be bought, and while the fortress is being
// upgraded the time left and a bar of the time spent over the level's whole upgrade time,
// ticked once a second on the meta server's clock. It is a flat element of the Lands page that
// the board keeps over the city's screen point; bound to the buildings' adapter by the board.
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core::Adapters {
class FortressController;
class MetaBuildingsAdapter;
}  // namespace Torvane::Core::Adapters

namespace Torvane::Quarn::View::Menu::Lands {

// The bar is a filled image: its fill amount is the share of the upgrade time spent.
#define TORVANE_FORTRESS_INDICATOR_LINKS(L)                   \
  L(Platform::UI::Image, icon)                                \
  L(Platform::SceneObject, badge)                             \
  L(Platform::UI::Label, indicatorLabel)                      \
  L(Platform::SceneObject, upgradeIndicatorContainer)         \
  L(Platform::UI::Image, upgradeProgressBarIndicator)         \
  L(Platform::UI::Label, remainingUpgradeTimeLabel)
class FortressIndicator final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::MetaBuildingsAdapter*> {
 public:
  static constexpr float TIMER_UPDATE_INTERVAL_IN_SECONDS = 1;

  FortressIndicator();
  ~FortressIndicator() override;
  TORVANE_VIEW_LINKS(TORVANE_FORTRESS_INDICATOR_LINKS)

  bool isIndicationUpdate = false;
  float totalUpgradeTimeInSeconds = 0;
  float remainingUpgradeTimeInSeconds = 0;
  float elapsedUpgradeTime = 0;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;
  void Update() override;

 private:
  void ShowIcon();
  void ShowLabel();
  void UpdateIndicator();
  void Tick();
  void Stop();
  bool IsUpgrading() const;

  Core::Adapters::FortressController* controller_ = nullptr;
  float untilTick_ = 0;
};

}  // namespace Torvane::Quarn::View::Menu::Lands

namespace Torvane::Quarn::View::Menu::Lands::Data {

TORVANE_LINK_RECORD(FortressIndicatorData, FortressIndicator, TORVANE_FORTRESS_INDICATOR_LINKS,
                    "Torvane.Quarn.View.Menu.Lands.FortressIndicatorData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Lands::Data
