/*
 * Fills one tile action item from its model and answers a tap on it. OnBind sets the icon, price,
 * lock sign, name and expected yields, then binds the button to OnClick. Both methods read the
 * same block reason from the model: OnBind turns it into a look, OnClick into an action, a toast
 * or the tech tree. A new reason therefore needs a case in both switches, or it gets the general
 * icon and text.
 */
#include "match_hud/actions/ActionsBarTileItemView.h"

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
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::ActionsBar {
using namespace CommonsEntity::CoreGame;
using namespace CoreGameLogic::CoreRules;
using CoreGameEnums::TechnologyEnum;
using Core::LangIds;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using Common::Quarn::Utils::ViewsUtils;
using ActionsBarHelpers::Colored;
using ActionsBarHelpers::Localized;
using ActionsBarHelpers::SetSprite;
using ActionsBarHelpers::ShowLock;

namespace {

// Hides the label when neither amount is positive. With both, the one-time amount comes first:
// once 2 and perTurn 1 give the sign with +2, a space, then the sign with +1. With one, only that
// part is written.
void ShowYield(Platform::UI::Label* label, std::string_view sign, int once, int perTurn) {
  if (label == nullptr) return;
  label->Object().SetActive(once > 0 || perTurn > 0);
  const auto part = [&](int v) { return std::string(sign) + "+" + std::to_string(v); };
  if (once > 0 && perTurn > 0) {
    label->SetText(part(once) + " " + part(perTurn));
  } else {
    label->SetText(part(once > 0 ? once : perTurn));
  }
}

}  // namespace

// The action's concrete type decides the name and the yields, and the block reason decides the
// lock. Without a game or an action it returns before touching a label or the button.
void ActionsBarTileItemView::OnBind() {
  const CityCreateAction& model = Model();
  if (corePlay == nullptr || !model.TileAction) return;
  const CorePlay& play = *corePlay;
  const TileAction& action = *model.TileAction;
  const auto& icons = Icons();
  SetSprite(icon, GetActionIcon(&action, icons));
  // Checked apart from the block reason, so the price is red for a player short of coins even when
  // something else blocks the action. Coins equal to the cost are enough: 5 against 5 is not
  // short.
  const bool shortOfCoins = play.UserPlayer().Coins.GetValue() < action.Cost;
  SetText(costLabel, Colored(std::to_string(action.Cost), shortOfCoins ? coinsNotEnoughColor : coinsNormalColor) +
                         std::string(ViewsUtils::GetCoinSprite()));
  const auto reason = model.ActionBlockReason;
  const bool locked = reason != ActionBlockReason::None;
  // Called for unlocked items too, so that binding a free action can undo an earlier lock.
  ShowLock(locked, btnDevelopLockReason, {icon, iconBackground, cardFrame, costLabelBackground}, costLabel, coinsNormalColor,
           notAvailablePriceValueTransparency, availablePriceValueTransparency, icons);
  // Runs after ShowLock so that the sprite and price colour chosen here are the last ones set.
  if (locked && btnDevelopLockReason != nullptr) {
    switch (reason) {
      case ActionBlockReason::NotEnoughCoin:
        btnDevelopLockReason->SetSprite(icons.NoCoinsIcon);
        if (costLabel != nullptr) costLabel->SetColor(coinsNotEnoughColor);
        break;
      case ActionBlockReason::EnemyUnitBlock: btnDevelopLockReason->SetSprite(icons.BlockedByOtherUnitIcon); break;
      case ActionBlockReason::MinCityLevel: btnDevelopLockReason->SetSprite(icons.minCityLevelIcon); break;
      case ActionBlockReason::HaveNotTechnology: btnDevelopLockReason->SetSprite(icons.haveNotTechnologyIcon); break;
      // LimitPerCity also ends up here and gets the general icon, though OnClick has a toast of
      // its own for it.
      default: btnDevelopLockReason->SetSprite(icons.blockedIcon); break;
    }
  }
  // Stays empty for an action type that none of the branches matches.
  std::string name;
  if (const auto* g = action.As<TileResourceGatheringAction>()) {
    name = Localized(play, g->ResourceGatheringType);
  } else if (const auto* t = action.As<TileTerraformingAction>()) {
    name = Localized(play, t->TerraformingType);
  } else if (action.As<TileRoadAction>() != nullptr) {
    name = Ui::LocalText(play, LangIds::TXT_ROADS);
  } else if (const auto* b = action.As<TileBuildAction>()) {
    name = Localized(play, b->BuildingType);
  } else if (action.As<DisassembleBuildingAction>() != nullptr) {
    name = Ui::LocalText(play, LangIds::TXT_DISASSEMBLE);
  }
  SetText(nameLabel, name);
  // What the action would yield, as the rules foresee it.
  const auto food = ViewsUtils::GetCornSprite();
  const auto coin = ViewsUtils::GetCoinSprite();
  if (const auto* g = action.As<TileResourceGatheringAction>()) {
    const auto b = Terraforming::ResourceGatheringRules::GetPotentialBenefits(*play.GameState, play.PlayerId, g->ResourceGatheringType, action.Tile);
    // Gathering pays once, so the per-turn amount is passed as 0 and at most one number appears.
    ShowYield(potentialFoodValue, food, b.Food, 0);
    ShowYield(potentialCoinsValue, coin, b.Coin, 0);
    Show(cityLevelUpIcon, b.CityLevelUp);
  } else if (const auto* bd = action.As<TileBuildAction>()) {
    // The forecast asks for a building id, so a new one is generated on each bind and not kept.
    const auto b = BuildingRules::CreateBuildingRules::GetPotentialBenefits(*play.GameState, play.PlayerId, bd->BuildingType, action.Tile,
                                                             Common::Guid::NewGuid());
    ShowYield(potentialFoodValue, food, b.FoodForCreate, b.FoodPerTurn);
    ShowYield(potentialCoinsValue, coin, b.CoinsForCreate, b.CoinsPerTurn);
    Show(cityLevelUpIcon, b.CityLevelUp);
  } else if (action.As<TileRoadAction>() != nullptr) {
    Show(potentialFoodValue, false);
    Show(potentialCoinsValue, false);
    const auto city = PlayerExtention::GetCityForTile(play.UserPlayer(), action.Tile);
    // The null test must come first because the city is dereferenced last. A tile without a city
    // shows no level-up sign.
    Show(cityLevelUpIcon, city && city != City::None() && Cities::CityLevelUpRules::IsLevelUp(*city, play.Settings()));
  } else {
    // Terraforming and disassembly show no yields. Hiding all three explicitly clears what an
    // earlier bind may have left visible.
    Show(potentialFoodValue, false);
    Show(potentialCoinsValue, false);
    Show(cityLevelUpIcon, false);
  }
  // Bound for locked items as well, since the tap is what tells the player why the action is
  // refused. The lambda holds this, so the view must outlive the binding.
  BindClick(button, [this] { OnClick(); });
}

// Reads the model at the moment of the tap, with the same guard as OnBind. Only an unblocked
// action reaches Develop.
void ActionsBarTileItemView::OnClick() {
  if (corePlay == nullptr || !Model().TileAction) return;
  CorePlay& play = *corePlay;
  const auto& action = Model().TileAction;
  const auto toast = [&](std::int32_t id) {
    // Without a toast service the refusal passes silently.
    if (auto* t = play.Services().Toasts) t->ShowToast(Ui::LocalText(play, id));
  };
  switch (Model().ActionBlockReason) {
    case ActionBlockReason::None: play.ActionsBar->Develop(action); return;
    case ActionBlockReason::NotEnoughCoin: toast(LangIds::TXT_NOT_ENOUGH_COINS); return;
    case ActionBlockReason::EnemyUnitBlock: toast(LangIds::TXT_ENEMY_UNIT_BLOCK); return;
    case ActionBlockReason::MinCityLevel: toast(LangIds::TXT_MINIMUM_CITY_LEVEL_NOT_REACHED); return;
    case ActionBlockReason::LimitPerCity: toast(LangIds::TXT_LIMIT_PER_CITY); return;
    case ActionBlockReason::HaveNotTechnology: {
      // Default remains if RequiredTechnology throws invalid_argument, and the tech tree then
      // opens with that value. Other exceptions are not caught here.
      TechnologyEnum technology = TechnologyEnum::Default;
      try {
        technology = play.ActionsBar->RequiredTechnology(*action);
      } catch (const std::invalid_argument&) {
      }
      play.Services().Views->Show(ViewType::Popup_TechTreeView, ViewModel::Value(technology), ViewLayer::Popups, false);
      return;
    }
    default: toast(LangIds::TXT_NO_DEVELOPMENT_OPTIONS); return;
  }
}

}  // namespace Torvane::Quarn::Game::ActionsBar
