#pragma once
// The fortress upgrade popup (Popup_FortressUpgradePopup), opened from the fortress screen: what
// the next level brings (start gold, territory slots, the unlock rows), what it still needs (the
// requirement rows), and either the upgrade with its price, or, while an upgrade runs, the time
// left and the speed-up with its gem cost, both counted down once a second on the meta server's
// clock. Upgrades and speed-ups are the server's (MetaBuildingsAdapter); every completed profile
// sync fills the popup again, so it follows the server's answers while it is open.
// Model: the menu state. Reads BuildingPopupContext::Buildings(); without it the template shows.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "match_popups/PopupRecord.h"
#include "match_popups/RequirementItemView.h"
#include "match_popups/SlotsIndicatorView.h"
#include "match_popups/UnlockItemView.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core::Adapters {
class FortressController;
}

namespace Torvane::Quarn::View::Popups {

#define TORVANE_FORTRESS_UPGRADE_POPUP_VIEW_LINKS(L)              \
  L(Platform::UI::Label, headerLabel)                             \
  L(Platform::UI::Button, closeButton)                            \
  L(Platform::SceneObject, notMeetRequirementsLabel)              \
  L(Platform::UI::Label, upgradeCostLabel)                        \
  L(Platform::UI::Button, upgradeButton)                          \
  L(Platform::SceneObject, upgradeButtonLock)                     \
  L(Platform::UI::Button, speedUpButton)                          \
  L(Platform::UI::Label, speedUpCostLabel)                        \
  L(Platform::SceneObject, maxLevelReachedLabel)                  \
  L(Platform::UI::Label, levelLabel)                              \
  L(Platform::UI::Label, startGoldLabel)                          \
  L(Platform::UI::Label, startGoldAdditionLabel)                  \
  L(Platform::UI::Image, startGoldIndicator)                      \
  L(Platform::UI::Label, territorySlotsLabel)                     \
  L(Platform::UI::Label, territorySlotsAdditionLabel)             \
  L(SlotsIndicatorView, slotsIndicator)                           \
  L(Platform::UI::Label, upgradeTimeLabel)                        \
  L(UnlockItemsListView, unlockListView)                          \
  L(Platform::SceneObject, requirementsGroup)                     \
  L(RequirementItemsListView, requirementsListView)               \
  L(Platform::SceneObject, remainingTimeGroup)                    \
  L(Platform::UI::Label, remainingTimeLabel)                      \
  L(Platform::Templates::Stored<float>, timerUpdateInterval)      \
  L(Platform::Templates::Stored<float>, speedUpCostUpdateInterval)
class FortressUpgradePopupView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  FortressUpgradePopupView();
  ~FortressUpgradePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_FORTRESS_UPGRADE_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // What the popup shows, for its checks.
  const Common::DataKeepers::ObsList<UnlockItem>& UnlockingElements() const { return *unlockingElements; }
  const Common::DataKeepers::ObsList<RequirementItem>& RequirementItems() const { return *requirementItems; }
  bool IsTimerWorks() const { return isTimerWorks; }
  bool IsSpeedUpRecalculate() const { return isSpeedUpRecalculate; }

 protected:
  void OnBind() override;
  void OnUnbind() override;
  void Update() override;

 private:
  void FillAll();
  void FillTimers();
  void TimerTick();
  void SpeedUpTick();
  void StopTimer();
  void StopSpeedUp();
  void FillUnlocks();
  void FillRequirements();

  Core::Adapters::FortressController* fortress = nullptr;
  std::shared_ptr<Common::DataKeepers::ObsList<UnlockItem>> unlockingElements =
      std::make_shared<Common::DataKeepers::ObsList<UnlockItem>>();
  std::shared_ptr<Common::DataKeepers::ObsList<RequirementItem>> requirementItems =
      std::make_shared<Common::DataKeepers::ObsList<RequirementItem>>();
  // The two one-second tasks, run from the frames: whether each runs and the time to its next run.
  bool isTimerWorks = false;
  bool isSpeedUpRecalculate = false;
  float untilTimer_ = 0;
  float untilSpeedUp_ = 0;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(FortressUpgradePopupViewData, FortressUpgradePopupView, TORVANE_FORTRESS_UPGRADE_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.FortressUpgradePopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
