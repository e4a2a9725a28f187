#pragma once
// The technology card: name, icon, description, price and what it unlocks; in a match also
// where the player researches it.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "match_hud/tech/TechDependentEntities.h"
#include "match_hud/tech/TechInfoButtons.h"
#include "platform/Color.h"
#include "platform_templates/ViewLinks.h"
#include "rules/technologies/ActionBlockReasonResearchTechnology.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::GameSettings::Core {
class TechnologySettings;
}
namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

using Game::Ui::TechDependentEntity;

#define TORVANE_TECHNOLOGY_INFO_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, techName) \
  L(Platform::Templates::Optional<Platform::UI::Image>, icon) \
  L(Platform::UI::Label, description) \
  L(Platform::UI::Label, priceValueText) \
  L(Platform::UI::Button, middleBackButton) \
  L(Platform::UI::Button, actionButton) \
  L(Platform::UI::Button, backButton) \
  L(Game::Ui::ButtonTechInfoScrollView, buttonTechInfoScrollView)
class TechnologyInfoPopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::GameSettings::Core::TechnologySettings>> {
 public:
  TechnologyInfoPopupView();
  ~TechnologyInfoPopupView() override;
  using BlockReason = CoreGameLogic::CoreRules::Technology::ActionBlockReasonResearchTechnology;

  TORVANE_VIEW_LINKS(TORVANE_TECHNOLOGY_INFO_POPUP_VIEW_LINKS)
  Platform::Color blockColor{0.95f, 0.35f, 0.3f, 1};

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;

  BlockReason GetBlockReason() const { return blockReason; }
  // Research (price, research and back) rather than information (one back button).
  bool IsResearchMode() const { return researchMode; }
  const Common::DataKeepers::ObsList<std::shared_ptr<TechDependentEntity>>& Unlocks() const { return *techDependentEntities; }
  // Whether the technology is open to the player: a parent that is None or researched, or
  // further conditions without None that are all researched (none at all passes).
  static bool IsOpen(const CommonsEntity::CoreGame::GameState& state, const CommonsEntity::CoreGame::Player& player,
                     const CommonsEntity::GameSettings::Core::TechnologySettings& settings);

 protected:
  void OnBind() override;

 private:
  void OnResearch();
  void OnBack();

  BlockReason blockReason = BlockReason::None;
  bool researchMode = false;
  std::shared_ptr<Common::DataKeepers::ObsList<std::shared_ptr<TechDependentEntity>>> techDependentEntities =
      std::make_shared<Common::DataKeepers::ObsList<std::shared_ptr<TechDependentEntity>>>();
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(TechnologyInfoPopupViewData, TechnologyInfoPopupView, TORVANE_TECHNOLOGY_INFO_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.TechnologyInfoPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
