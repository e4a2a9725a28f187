#pragma once
// The laboratory panel's row of what the selected technology opens: one entry per unit the
// player has opened, building, resource gathering or terraforming that needs it, each with its
// icon and name. The row scrolls sideways when it is longer than the panel. Main thread only.
#include <string>
#include <vector>

#include "match_hud/tech/TechDependentEntities.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View {

#define TORVANE_LABORATORY_UNLOCK_VIEW_LINKS(L) \
  L(Platform::UI::Image, icon)                  \
  L(Platform::UI::Label, elementName)
class LaboratoryUnlockView final : public ::Common::Quarn::Bind::BindableMono<Game::Ui::TechDependentEntity> {
 public:
  LaboratoryUnlockView();
  ~LaboratoryUnlockView() override;
  TORVANE_VIEW_LINKS(TORVANE_LABORATORY_UNLOCK_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

// One entry per element of the list, in its order (item template Templates/UI/Menu/LaboratoryUnlock).
class LaboratoryUnlocksView final : public ::Common::Quarn::Bind::ObsListAdapter<Game::Ui::TechDependentEntity, LaboratoryUnlockView> {
 public:
  LaboratoryUnlocksView();
  ~LaboratoryUnlocksView() override;
  Core::View::ViewModel SampleModel() const override;
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

TORVANE_LINK_RECORD(LaboratoryUnlockViewData, LaboratoryUnlockView, TORVANE_LABORATORY_UNLOCK_VIEW_LINKS,
                    "Torvane.Quarn.View.LaboratoryUnlockViewData", "Torvane.Client");
class LaboratoryUnlocksViewData : public ::Common::Quarn::Generic::ListViewRecord<LaboratoryUnlocksViewData, LaboratoryUnlocksView> {};
TORVANE_RECORD(LaboratoryUnlocksViewData, ::Torvane::Platform::Templates::ComponentData, "Torvane.Quarn.View.LaboratoryUnlocksViewData",
               "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
