#pragma once
// One building of the harbour-and-ship screen, the harbour or the ship (its model): the next
// level's header, what that level adds (deck power or unit slots), and one of three feet: the
// upgrade button (which opens the upgrade popup, also while the requirements are unmet), the
// running upgrade's countdown with the speed-up button and its gem price, or the highest-level
// mark. The content is rebuilt at bind and after each completed profile sync; the countdown
// ticks once a second on the meta server's clock until the sync that ends the upgrade.
// Without the buildings' adapter in the menu services the item keeps its template's look.
// Main thread only.
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "model/meta_types/MetaBuilding.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core::Adapters {
class HarbourAndShipUpgradeController;
class MetaBuildingsAdapter;
}  // namespace Torvane::Core::Adapters

namespace Torvane::Quarn::View {

#define TORVANE_HARBOUR_AND_SHIP_ITEM_VIEW_LINKS(L)   \
  L(Platform::UI::Image, icon)                        \
  L(Platform::UI::Label, headerLabel)                 \
  L(Platform::UI::Label, unlockElementOneLabel)       \
  L(Platform::UI::Label, unlockElementTwoLabel)       \
  L(Platform::SceneObject, timer)                     \
  L(Platform::UI::Label, timeToEndUpgrade)            \
  L(Platform::UI::Label, maxLevelReachedLabel)        \
  L(Platform::UI::Button, showUpgradePopupButton)     \
  L(Platform::UI::Label, speedUpCostLabel)            \
  L(Platform::UI::Button, speedUpButton)              \
  L(Platform::Templates::Stored<float>, timerUpdateInterval)
class HarbourAndShipUpgradeItemView final
    : public ::Common::Quarn::Bind::BindableMono<CommonsEntity::MetaGame::MetaBuildings::MetaBuildingTypeEnum> {
 public:
  using BuildingType = CommonsEntity::MetaGame::MetaBuildings::MetaBuildingTypeEnum;

  HarbourAndShipUpgradeItemView();
  ~HarbourAndShipUpgradeItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_HARBOUR_AND_SHIP_ITEM_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // Whether the countdown runs (a running upgrade is shown).
  bool IsTimerRunning() const { return untilTick_ >= 0; }

 protected:
  void OnBind() override;
  void OnUnbind() override;
  void Update() override;

 private:
  void BindElements();
  void Tick();
  void OnSpeedUpClick();
  void OnUpgradeClick();

  Core::Adapters::MetaBuildingsAdapter* buildings_ = nullptr;
  Core::Adapters::HarbourAndShipUpgradeController* controller_ = nullptr;
  // Seconds to the next countdown tick; negative while no countdown runs.
  float untilTick_ = -1;
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

TORVANE_LINK_RECORD(HarbourAndShipUpgradeItemViewData, HarbourAndShipUpgradeItemView, TORVANE_HARBOUR_AND_SHIP_ITEM_VIEW_LINKS,
                    "Torvane.Quarn.View.HarbourAndShipUpgradeItemViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
