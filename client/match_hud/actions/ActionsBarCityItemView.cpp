/*
 * Shows one deployable unit kind with its portrait, class sign, lock state and price, and passes a
 * press on to the actions bar controller. OnBind reads the unit's attributes, the user's coins and
 * tokens and the selected city at the moment of binding, so changed amounts appear at the next
 * bind. The lock follows the block reason in the model, while the price colours are worked out
 * here from the amounts. OnClick hands the same model to CreateUnit.
 */
#include "match_hud/actions/ActionsBarCityItemView.h"

#include "match_hud/actions/BarPart.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/ActionsBarHelpers.h"
#include <cctype>
#include <stdexcept>
#include "app/LangIds.h"
#include "app/StringHelper.h"
#include "data_keepers/Guid.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/ActionsBarController.h"
#include "match_client/CityMenuController.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "match_hud/units/UnitInfo.h"
#include "model/intents/items/TerraformingIntent.h"
#include "model/queries/GameStateExtention.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/buildings/CreateBuildingRules.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/cities/CityLevelUpRules.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/tiles/ResourceGatheringRules.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::ActionsBar {
using namespace CommonsEntity::CoreGame;
using namespace CoreGameLogic::CoreRules;
using CoreGameEnums::UnitTypeEnum;
using Core::View::ViewModel;
using Common::Quarn::Utils::ViewsUtils;
using Extentions = CoreGameLogic::Extentions::CityPopulationExtension;
using ActionsBarHelpers::Colored;
using ActionsBarHelpers::Localized;
using ActionsBarHelpers::SetSprite;
using ActionsBarHelpers::ShowLock;

void ActionsBarCityItemView::OnBind() {
  if (corePlay == nullptr || !Model()) return;
  const CorePlay& play = *corePlay;
  const UnitCreateAction& model = *Model();
  const auto& icons = Icons();
  const auto attribute = MatchClient::UserUnitAttribute(play, model.Type);
  SetSprite(icon, icons.GetUnitPortraitIcon(model.Type));
  // Water units take the naval sign whatever their class.
  SetSprite(unitClassIcon, attribute->IsWaterUnit() ? icons.GetNavalIcon() : icons.GetUnitClassIcon(attribute->UnitClass));
  const auto reason = model.BlockReasonCreateUnit;
  const bool locked = reason != ActionBlockReasonCreateUnit::None;
  // The lock sign is not among the greyed images, so it keeps its own colours while the pictures
  // around it are shaded.
  ShowLock(locked, btnDeployLockReason, {icon, iconBackground, cardFrame, costLabelBackground}, costLabel, enoughValueColor,
           notAvailablePriceValueTransparency, availablePriceValueTransparency, icons);
  if (locked && btnDeployLockReason != nullptr) {
    // The sign becomes the first tribe in the unit's list. The list is tested because front() on
    // an empty one is undefined; such a unit gets the sprite of the reason instead.
    if (reason == ActionBlockReasonCreateUnit::WrongTribe && !attribute->Tribes.Get().empty()) {
      btnDeployLockReason->SetSprite(icons.GetTribeIcon(attribute->Tribes.Get().front()));
    } else if (reason == ActionBlockReasonCreateUnit::NoConfigDataForUnit) {
      btnDeployLockReason->SetSprite(icons.blockedIcon);
    } else {
      btnDeployLockReason->SetSprite(icons.GetActionBLockReasonCreateUnitSprite(reason));
    }
  }
  SetText(nameLabel, Localized(play, model.Type));
  const Player& user = play.UserPlayer();
  // An equal amount is enough: a need of 3 with 3 in hand takes enoughValueColor, with 2 in hand
  // notEnoughValueColor.
  const auto paint = [&](int need, int have) { return Colored(std::to_string(need), have < need ? notEnoughValueColor : enoughValueColor); };
  std::string price;
  // Coins come before summon tokens: a unit with both costs shows only the coins, and one with
  // neither leaves the price empty.
  if (attribute->Cost >= 1) {
    price = paint(attribute->Cost, user.Coins.GetValue()) + std::string(ViewsUtils::GetCoinSprite());
  } else if (attribute->SummonCost >= 1) {
    price = paint(attribute->SummonCost, user.SummonToken.Get()) + std::string(ViewsUtils::GetSummonTokenSprite());
  }
  std::string population;
  if (attribute->PopulationCost > 0) {
    const auto city = play.Selection->City_();
    // Without a selected city free is 0, so a population cost is painted as not enough. With a
    // limit of 5 and a population of 4, free is 1, and a cost of 2 is painted the same way.
    const int free = city ? Extentions::GetCityPopulationLimit(*city, *play.GameState) - Extentions::GetCityPopulation(*city, *play.GameState) : 0;
    population = paint(attribute->PopulationCost, free) + std::string(ViewsUtils::GetUnitSlotEmptySprite());
  }
  SetText(costLabel, price + " " + population);
  BindClick(button, [this] { OnClick(); });
}

void ActionsBarCityItemView::OnClick() {
  if (corePlay == nullptr || !Model()) return;
  // The scenario is asked by the scene object's name, so renaming the item changes what the
  // tutorial can hold back. Without a scenario the press goes straight on.
  if (const auto* scenario = corePlay->Services().Scenario; scenario != nullptr && scenario->IsBlockedByTutorial(Object().Name())) return;
  corePlay->ActionsBar->CreateUnit(*Model());
}

}  // namespace Torvane::Quarn::Game::ActionsBar
