/*
 * Shows the unit that a create action would make, decides whether it can be deployed now, and
 * carries out the click that follows. OnBind does the working out: it finds the deploying city,
 * asks the rules for a block reason, fills the inherited unit picture, then colours the cost and
 * sets up the button. The block reason, the availability flag and the missing technology stay in
 * members, and OnAction acts on these stored results without asking the rules again. Both handlers
 * end by hiding the popup, unless there is no live match to act on or the tutorial blocks closing.
 */
#include "match_popups/UnitDeployPopupView.h"

#include <algorithm>
#include <cmath>

#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_client/CorePlay.h"
#include "match_client/MatchServices.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/units/CityActionFactory.h"
#include "ui_toolkit/text_builders/UnitAbilityTypesUtils.h"

namespace Torvane::Quarn::View::Popups {

using CoreGameLogic::CoreRules::CityActionFactory;
using CoreGameLogic::CoreRules::CreateUnitAction;
using Core::View::ViewType;
using MatchClient::ActionUserBlockReason;
namespace CG = CommonsEntity::CoreGame;


// The view and its UnitCard base each have their own set of links, so both are checked. The base
// call must be qualified, since the plain name finds the view's own check.
void UnitDeployPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
  UnitCard::MissingLinks(out);
}

Core::View::ViewModel UnitDeployPopupView::SampleModel() const {
  auto action = std::make_shared<CreateUnitAction>();
  action->UnitTypeEnum = CG::CoreGameEnums::UnitTypeEnum::Warrior;
  return action;
}

// The clicks are bound before the match is looked up, so the close buttons work even when there is
// no live match and the rest is left alone.
void UnitDeployPopupView::OnBind() {
  BindClick(actionButton, [this] { OnAction(); });
  BindClick(backButton, [this] { OnClose(); });
  BindClick(closeButton, [this] { OnClose(); });
  auto* play = LiveMatch();
  if (play == nullptr) return;  // tools: the template as it stands
  const CreateUnitAction& action = *Model();
  const CG::GameState& state = *play->GameState;
  const CG::Player& player = play->UserPlayer();

  // 1. Availability, against the city of the selected building (a port) or the selected city.
  std::shared_ptr<CG::City> city = CG::City::None();
  std::optional<Common::Guid> buildingId = action.BuildingId;
  const auto& building = play->Selection->SelectedBuilding.Get();
  // A selected building takes precedence over a selected city. If its owner or its city is not
  // found, the city stays None and the selected city is not tried instead.
  if (!CG::BuildingExt::IsNull(building)) {
    buildingId = building->Id;
    const auto* owner = state.Players.Find(building->PlayerId);
    if (owner != nullptr && (*owner)->Cities.ContainsKey(building->CityId)) city = (*owner)->Cities.Get(building->CityId);
  } else if (play->Selection->SelectedCity.Get() != nullptr) {
    city = play->Selection->SelectedCity.Get();
  }
  // Reset before the call that fills it in, so a reason from an earlier binding cannot carry over.
  blockReason = BlockReason::None;
  isActionAvailable = CityActionFactory::IsCreateUnitActionAvailable(action, state, play->PlayerId, *city, buildingId, blockReason);

  // 2-3. The unit as it would be made, at the player's level of its kind.
  const auto& levels = *player.PlayerStartData->UnitsLevels;
  const auto attribute = play->Settings().Units->GetUnitAttribute(action.UnitTypeEnum, levels);
  // Kept for OnAction, which opens the tech tree at it when the technology is what blocks the
  // unit.
  technology = attribute->TechnologyType;
  // Stored levels count from 0 and shown ones from 1, so a stored 2 reads as 3. The same attribute
  // serves as identity and values because the unit does not exist yet and has no current values of
  // its own.
  FillUnitCard(action.UnitTypeEnum, levels.GetLevelUnit(action.UnitTypeEnum) + 1, *attribute, *attribute);

  // 5. Cost: coins against the player's, population against the deploying city's free room.
  if (costLabel != nullptr) {
    // The cost is hidden while the technology is missing, when the button offers research instead
    // of a deployment.
    costLabel->Object().SetActive(blockReason != BlockReason::HaveNotTechnology);
    std::string coins, population;
    if (attribute->Cost >= 1) {
      const bool short_ = player.Coins.GetValue() < attribute->Cost;
      coins = Colored(std::to_string(attribute->Cost), short_ ? notEnoughValueColor : enoughValueColor) + "<sprite name=\"coin\">";
    }
    // Free room is the city's limit minus its population: limit 5 with 4 used leaves 1, so a cost
    // of 2 gets the "not enough" colour. With no city the room stays 0, and a cost of 1 or more
    // counts as short.
    if (attribute->PopulationCost >= 1) {
      int free = 0;
      if (city != CG::City::None()) {
        using CoreGameLogic::Extentions::CityPopulationExtension;
        free = CityPopulationExtension::GetCityPopulationLimit(*city, state) - CityPopulationExtension::GetCityPopulation(*city, state);
      }
      const bool short_ = free < attribute->PopulationCost;
      population = Colored(std::to_string(attribute->PopulationCost), short_ ? notEnoughValueColor : enoughValueColor) +
                   "<sprite name=\"unitslot\">";
    }
    costLabel->SetText(coins + " " + population);
  }

  // 6. The action button.
  const bool clickable = blockReason == BlockReason::None || blockReason == BlockReason::HaveNotTechnology ||
                         blockReason == BlockReason::NotEnoughCoin || blockReason == BlockReason::NoSummonToken;
  // Missing technology, coins or tokens keep the button clickable because OnAction answers those
  // clicks with the tech tree or a toast.
  SetClickable(actionButton, clickable);
  const bool research = blockReason == BlockReason::HaveNotTechnology;
  SetText(actionButtonText, PopupText(research ? "TXT_RESEARCH" : "TXT_DEPLOY"));
  if (actionButtonImage != nullptr) actionButtonImage->SetColor(research ? actionButtonResentColor : actionButtonNormalColor);
}

void UnitDeployPopupView::OnAction() {
  auto* play = LiveMatch();
  if (play == nullptr) return;
  const auto type = ViewType::Popup_UnitDeployPopup;
  // Both results must agree before a unit is created. An unavailable action without a reason falls
  // through to the last branch, which just closes the popup.
  if (isActionAvailable && blockReason == BlockReason::None) {
    play->Interaction->CreateUnit(Model()->UnitTypeEnum, Model()->BuildingId);
    // Hiding is the last step in each branch, so the model and the stored results are read before
    // the popup goes away.
    HidePopup(type);
  } else if (blockReason == BlockReason::HaveNotTechnology) {
    ShowTechTree(technology);
    play->ActionBlockReasonEvent.Fire(ActionUserBlockReason::HaveNotTechnologyUnit);
    HidePopup(type);
  } else if (blockReason == BlockReason::NotEnoughCoin) {
    ToastKey("TXT_TOAST_NOCONIS");
    play->ActionBlockReasonEvent.Fire(ActionUserBlockReason::NotEnoughCoinUnit);
    HidePopup(type);
  } else if (blockReason == BlockReason::NoSummonToken) {
    ToastKey("TXT_TOAST_NOTOKENS");
    play->ActionBlockReasonEvent.Fire(ActionUserBlockReason::NoSummonTokenUnit);
    HidePopup(type);
  } else {
    HidePopup(type);
  }
}

void UnitDeployPopupView::OnClose() {
  auto* play = PopupContext::Play();
  const auto* scenario = play != nullptr ? play->Services().Scenario : nullptr;
  // Both the back and the close button end up here, so a tutorial block on the back button's name
  // holds for both. Without a match, a scenario or a back button the check is skipped and the
  // popup closes.
  if (scenario != nullptr && backButton != nullptr && scenario->IsBlockedByTutorial(backButton->Object().Name())) return;
  HidePopup(ViewType::Popup_UnitDeployPopup);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
UnitDeployPopupView::UnitDeployPopupView() = default;
UnitDeployPopupView::~UnitDeployPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
