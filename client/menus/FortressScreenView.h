#pragma once
// The fortress screen (Menu_FortressScreen): the fortress's level, the start gold and territory
// slots it gives, the upgrade (its price, or while one runs the time left and the speed-up), the
// player's tribe with the tribes collected, and the technologies collected with those under
// research. The upgrade and the speed-up buttons open the fortress upgrade popup, which asks the
// meta server; the tribes and tech-tree buttons lead to the tribe screen and the laboratory.
// Times are on the meta server's clock (the buildings' adapter's); every completed profile sync
// fills the screen again. Model: the menu state. Reads MenuServices::MetaBuildings; without it
// the screen shows its template.
#include <memory>
#include <string>
#include <vector>

#include "match_popups/SlotsIndicatorView.h"
#include "menus/MenuRecord.h"
#include "menus/TechItemView.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core::Adapters {
class FortressController;
}

namespace Torvane::Quarn::View::Menus {

// The sliders are filled images.
#define TORVANE_FORTRESS_SCREEN_VIEW_LINKS(L)                     \
  L(Platform::UI::Label, levelLabel)                              \
  L(Platform::UI::Label, startGoldInfo)                           \
  L(Platform::UI::Label, startTerritorySlotsInfo)                 \
  L(Platform::UI::Label, upgradeCostLabel)                        \
  L(Platform::UI::Label, upgradeTimerLabel)                       \
  L(Platform::UI::Label, speedUpCostLabel)                        \
  L(Platform::UI::Label, collectedTribesValueLabel)               \
  L(Platform::UI::Label, currentTribeNameLabel)                   \
  L(Platform::UI::Label, collectedTechesValueLabel)               \
  L(Platform::UI::Image, startGoldIndicator)                      \
  L(Platform::UI::Image, collectedTribesIndicator)                \
  L(Platform::UI::Image, collectedTechesIndicator)                \
  L(Popups::SlotsIndicatorView, slotsIndicator)                   \
  L(Platform::UI::Button, upgradeButton)                          \
  L(Platform::UI::Button, speedUpButton)                          \
  L(Platform::UI::Button, colletedTribesButton)                   \
  L(Platform::UI::Button, techTreeButton)                         \
  L(Platform::SceneObject, maxLevelReachedLabel)                  \
  L(Platform::SceneObject, upgradeTimerContainer)                 \
  L(Platform::SceneObject, techTreeButtonBadge)                   \
  L(Platform::UI::Image, currentTribeIcon)                        \
  L(TechsListView, techsListView)                                 \
  L(Platform::Templates::Stored<float>, timerUpdateInterval)      \
  L(Platform::Templates::Stored<float>, speedUpCostUpdateInterval)
class FortressScreenView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  FortressScreenView();
  ~FortressScreenView() override;
  TORVANE_VIEW_LINKS(TORVANE_FORTRESS_SCREEN_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  bool IsTimerWorks() const { return isTimerWorks; }
  bool IsSpeedUpRecalculate() const { return isSpeedUpRecalculate; }
  // The technologies counted in the tree: those placed in it (neither coordinate the unused one).
  static int TechnologiesInTree();

 protected:
  void OnBind() override;
  void OnUnbind() override;
  void Update() override;

 private:
  void BindValues();
  void BindTribe();
  void BindTechnologies();
  void BindTimer();
  void TimerTick();
  void SpeedUpTick();

  Core::Adapters::FortressController* fortress = nullptr;
  // The two one-second tasks, run from the frames while the screen is bound: whether each runs
  // and the time to its next run. Each fill starts the speed-up cost's afresh (first run at once);
  // it stops itself once no upgrade runs.
  bool isTimerWorks = false;
  bool isSpeedUpRecalculate = false;
  float untilTimer_ = 0;
  float untilSpeedUp_ = 0;
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(FortressScreenViewData, FortressScreenView, TORVANE_FORTRESS_SCREEN_VIEW_LINKS,
                    "Torvane.Quarn.View.Menus.FortressScreenViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
