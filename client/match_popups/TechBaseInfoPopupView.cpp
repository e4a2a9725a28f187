/*
 * Shows the name, icon and description of something a technology unlocks: a building, a resource
 * gathering or a terraforming. OnBind asks the entity for its kind and picks the source of the
 * text by it. Building and gathering texts take their numbers from the live match's settings, so
 * they are empty outside a match, while a terraforming has a fixed localized text. The icon comes
 * from the registry and needs no match.
 */
#include "match_popups/TechBaseInfoPopupView.h"

#include <algorithm>

#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_client/CorePlay.h"
#include "match_client/UserInteraction.h"
#include "meta_adapters/Profile.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "model/state/unit/Unit.h"
#include "rules/technologies/PriceTechnologyRules.h"
#include "rules/technologies/ResearchTechnologyRules.h"
#include "rules/units/UnitFactory.h"
#include "ui_toolkit/text_builders/DescriptionCreators.h"

namespace Torvane::Quarn::View::Popups {

using Common::IO::Serialize::EnumName;
using Core::View::ViewType;
using CoreGameLogic::CoreRules::Technology::PriceTechnologyRules;
using CoreGameLogic::CoreRules::Technology::ResearchTechnologyRules;
using CoreGameLogic::CoreRules::Technology::TechnologyStatus;
namespace CG = CommonsEntity::CoreGame;
using CG::CoreGameEnums::TechnologyEnum;
using CommonsEntity::GameSettings::Core::TechnologySettings;

namespace {

// The kind is tested before its getter is called, so each getter runs only for an entity of its
// own kind. An entity of none of the four kinds gets the temporary icon.
const Platform::UI::SpriteRef& EntityIcon(const TechDependentEntity& e, const Game::Ui::IconsHolder& icons) {
  if (e.IsElementAreBuilding()) return icons.GetBuildingIcon(e.GetBuildingType());
  if (e.IsElementAreResourceGathering()) return icons.GetResourceGatheringIcon(e.GetResourceGatheringType());
  if (e.IsElementAreTerraforming()) return icons.GetTerraformingIcon(e.GetTerraformingType());
  if (e.IsElementAreUnit()) return icons.GetUnitIcon(e.GetUnitType());
  return icons.TemporaryIcon;
}
}  // namespace

// ---- a building, gathering or terraforming ----

void TechBaseInfoPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel TechBaseInfoPopupView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<TechDependentEntity>(CG::CoreGameEnums::BuildingTypeEnum::Farm));
}

// Puts the yields from the match settings into the localized text of the gathering type. Empty
// without a live match or a settings row for the type.
std::string TechBaseInfoPopupView::GatheringDescription(CG::CoreGameEnums::ResourceGatheringTypeEnum type) {
  auto* play = LiveMatch();
  if (play == nullptr) return {};
  const auto& table = play->Settings().Core->ResourceGatheringSettings;
  const auto* found = table ? table->Find(type) : nullptr;
  if (found == nullptr) return {};
  const auto& g = **found;
  const std::string format = PopupText(EnumKey(EnumName(type), "_DESCRIPTION"));
  // Whales come first because their text takes both yields, food before coin; the next check would
  // return an empty text for a row that gives both.
  if (type == CG::CoreGameEnums::ResourceGatheringTypeEnum::HarvestWhales) return Core::StringHelper::Format(format, g.GiveFood, g.GiveCoin);
  if (g.GiveFood >= 1 && g.GiveCoin >= 1) return {};
  // The format gets just the yield that is there: 2 food and 0 coin passes 2, 0 food and 3 coin
  // passes 3. A row with neither reaches the empty return.
  if (g.GiveFood >= 1) return Core::StringHelper::Format(format, g.GiveFood);
  if (g.GiveCoin >= 1) return Core::StringHelper::Format(format, g.GiveCoin);
  return {};
}

// Needs a model that holds an entity; the name, the icon and the choice of text all read it.
void TechBaseInfoPopupView::OnBind() {
  BindClick(actionButton, [] { HidePopup(ViewType::Popup_TechBaseInfoPopup); });
  const TechDependentEntity& entity = *Model();
  SetText(titleValue, PopupText(entity.NameKey()));
  // Without the registry or a linked image the icon is left as it is and the texts are still set.
  if (const auto* icons = PopupContext::Icons(); icons != nullptr && icon != nullptr) icon->SetSprite(EntityIcon(entity, *icons));
  auto* play = LiveMatch();
  std::string text;
  // A unit matches none of these branches: it gets its name and icon here, but an empty
  // description.
  if (entity.IsElementAreBuilding()) {
    if (play != nullptr) {
      text = View::Utils::BuildingDescriptionCreator(*play->Settings().Core, entity.GetBuildingType(), specialsColor).GetBuildingDescription();
    }
  } else if (entity.IsElementAreResourceGathering()) {
    text = GatheringDescription(entity.GetResourceGatheringType());
  } else if (entity.IsElementAreTerraforming()) {
    text = PopupText(EnumKey(entity.GetElementName(), "_DESCRIPTION"));
  }
  // Set even when empty, so a view bound again does not keep the previous entity's description.
  SetText(description, text);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
TechBaseInfoPopupView::TechBaseInfoPopupView() = default;
TechBaseInfoPopupView::~TechBaseInfoPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
