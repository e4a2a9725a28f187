#pragma once
// The card of a building, terraforming or resource gathering a technology unlocks: its icon
// and description.
#include <memory>
#include <string>
#include <vector>

#include "match_hud/tech/TechDependentEntities.h"
#include "match_hud/tech/TechInfoButtons.h"
#include "match_hud/units/UnitInfo.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

using Game::Ui::TechDependentEntity;

#define TORVANE_TECH_BASE_INFO_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, titleValue) \
  L(Platform::Templates::Optional<Platform::UI::Image>, icon) \
  L(Platform::UI::Label, description) \
  L(Platform::UI::Button, actionButton)
// A building, terraforming or resource gathering a technology unlocks.
class TechBaseInfoPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<TechDependentEntity>> {
 public:
  TechBaseInfoPopupView();
  ~TechBaseInfoPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_TECH_BASE_INFO_POPUP_VIEW_LINKS)
  Platform::Color specialsColor{0.55f, 0.9f, 0.5f, 1};

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;
  // The description of a gathering: its format with the food and coins it gives, by the rule
  // of the gathering kind (empty without settings).
  static std::string GatheringDescription(CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum type);

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(TechBaseInfoPopupViewData, TechBaseInfoPopupView, TORVANE_TECH_BASE_INFO_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.TechBaseInfoPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
