/*
 * Fills one action button from its model and turns a tap into the matching popup. OnBind resets
 * the optional parts, sets what is common to all actions, then branches on the action's class for
 * the name and price; OnClick goes through the same classes to pick the popup. isAvailable_ and
 * costValue_ are computed in OnBind and kept, so the tint, the price and both IsAvailable forms
 * show the state of the last bind, not of the current moment.
 */
#include "match_hud/actions/UserActionView.h"

#include "match_hud/actions/UserActions.h"
#include "app/LangIds.h"
#include "app/Log.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/CityMenuController.h"
#include "match_client/Selection.h"
#include "match_hud/actions/ActionsBar.h"
#include "model/settings/UnitAttribute.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/units/CityActionFactory.h"
#include "rules/units/CreateUnitAction.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

using namespace CoreGameLogic::CoreRules;

using UnitType = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

namespace {

// The text id is the hash of the key that ActionsBar builds from the enum name, so renaming an
// enum value also changes which text is looked up.
std::string NameOf(const CorePlay& play, std::string_view enumName) {
  return LocalText(play, Core::StringHelper::Hash(ActionsBar::NameKey(enumName)));
}

}  // namespace

std::string UserActionView::Colored(const std::string& text) const {
  return Common::Quarn::Utils::ViewsUtils::GetColoredString(text, blockColor);
}

// True only for a button that holds a recruit action of exactly this type and was available at the
// last bind. A road or building button answers false for every type, as does a view without a
// model.
bool UserActionView::IsAvailable(UnitType type) const {
  const auto* recruit = Model() ? dynamic_cast<const CreateUnitAction*>(Model()->GetUserAction().get()) : nullptr;
  return recruit != nullptr && recruit->UnitTypeEnum == type && isAvailable_;
}

void UserActionView::OnBind() {
  // corePlay has to be set before the bind: without it, or without a model, nothing is refreshed
  // and this call binds no click.
  if (corePlay == nullptr || !Model()) return;
  const CorePlay& play = *corePlay;
  const UserActionWithBlockReason& item = *Model();
  const UserAction* action = item.GetUserAction().get();
  const IconsHolder& icons = iconsHolder != nullptr ? *iconsHolder : ActionsBar::HudIcons();
  isAvailable_ = item.IsAvailable();
  if (background != nullptr && normalBackground) background->SetSprite(normalBackground);
  // All optional parts start hidden and the branches below show only what they need, so a view
  // bound again to another action does not keep the signs of the previous one.
  Show(bombIcon, false);
  Show(researchIconContainer, false);
  Show(unitCoinPriceContainer, false);
  Show(tokensAndCoinsPriceContainer, false);
  // A missing action counts as cost 0, and a cost of 0 hides the coin price altogether.
  const int cost = action != nullptr ? action->Cost : 0;
  Show(coinsPriceContainer, cost > 0);
  costValue_ = std::to_string(cost);
  if (actionIcon != nullptr) actionIcon->SetSprite(ActionsBar::GetActionIcon(action, icons));
  Show(tint, !isAvailable_);
  const auto reason = item.GetActionBlockReason();
  // The coin price of a tile action: red where coins refuse it, the research sign in its place
  // where a technology is missing.
  const auto coinTag = [&] {
    if (reason == ActionBlockReason::NotEnoughCoin) {
      costValue_ = Colored(costValue_);
    } else if (reason == ActionBlockReason::HaveNotTechnology) {
      Show(coinsPriceContainer, false);
      Show(researchIconContainer, true);
    }
    // The label is set last so that it takes the tagged text. costValue_ is rebuilt from the
    // number on each full bind, so colour tags do not pile up: a cost of 5 is "5" again before it
    // is coloured.
    SetText(coinsPriceValue, costValue_);
  };
  // dynamic_cast of a null action gives null, so a missing action passes through all three
  // branches and leaves the name label as it was.
  if (const auto* tile = dynamic_cast<const TileAction*>(action)) {
    if (const auto* g = tile->As<TileResourceGatheringAction>()) {
      SetText(actionName, NameOf(play, Common::IO::Serialize::EnumName(g->ResourceGatheringType)));
      coinTag();
    } else if (const auto* b = tile->As<TileBuildAction>()) {
      SetText(actionName, NameOf(play, Common::IO::Serialize::EnumName(b->BuildingType)));
      coinTag();
    } else if (const auto* t = tile->As<TileTerraformingAction>()) {
      SetText(actionName, NameOf(play, Common::IO::Serialize::EnumName(t->TerraformingType)));
      coinTag();
    } else if (tile->As<TileRoadAction>() != nullptr) {
      SetText(actionName, NameOf(play, Common::IO::Serialize::EnumName(tile->Action)));
      coinTag();
    }
  } else if (const auto* building = dynamic_cast<const BuildingAction*>(action)) {
    SetText(actionName, NameOf(play, building->ActionType == BuildingActionEnum::Disassemble ? "Disassemble" : ""));
    const bool destroying = building->ActionType == BuildingActionEnum::Disassemble;
    if (background != nullptr) {
      const auto& sprite = destroying ? destroyingBackground : normalBackground;
      // An unset sprite leaves the back as it is: without destroyingBackground, a Disassemble
      // button keeps the normalBackground set above.
      if (sprite) background->SetSprite(sprite);
    }
    Show(bombIcon, destroying);
  } else if (const auto* recruit = dynamic_cast<const CreateUnitAction*>(action)) {
    SetText(actionName, NameOf(play, Common::IO::Serialize::EnumName(recruit->UnitTypeEnum)));
    const auto attribute = MatchClient::UserUnitAttribute(play, recruit->UnitTypeEnum);
    const auto unitReason = item.GetActionBlockReasonCreateUnit();
    // Recruits have price containers of their own, so the common one shown above for a positive
    // cost is hidden again. costValue_ keeps the plain number here; the colouring below works on
    // local copies.
    Show(coinsPriceContainer, false);
    std::string coins = std::to_string(recruit->Cost);
    // SummonCost picks the pair of prices. With Cost 5, PopulationCost 2 and SummonCost 0 the
    // button shows 5 coins and 2 of the city limit; with SummonCost 1 it shows 5 coins and 1
    // token, and the population cost is not shown.
    if (attribute->SummonCost < 1) {
      Show(unitCoinPriceContainer, true);
      if (!isAvailable_ && unitReason == ActionBlockReasonCreateUnit::NotEnoughCoin) {
        coins = Colored(coins);
      } else if (unitReason == ActionBlockReasonCreateUnit::HaveNotTechnology) {
        Show(unitCoinPriceContainer, false);
        Show(researchIconContainer, true);
      }
      SetText(unitInCoinsPriceValue, coins);
      SetText(unitInCityLimitPriceValue, std::to_string(attribute->PopulationCost));
    } else {
      Show(tokensAndCoinsPriceContainer, true);
      std::string tokens = std::to_string(attribute->SummonCost);
      // unitReason holds a single value, so at most one of the two prices turns red.
      if (!isAvailable_ && unitReason == ActionBlockReasonCreateUnit::NotEnoughCoin) coins = Colored(coins);
      if (!isAvailable_ && unitReason == ActionBlockReasonCreateUnit::NoSummonToken) tokens = Colored(tokens);
      SetText(coinsAndTokensCoinsPriceValue, coins);
      SetText(coinsAndTokensTokensPriceValue, tokens);
    }
  }
  // Bound for a refused action too: OnClick decides what a tap does.
  BindClick(button, [this] { OnClick(); });
}

void UserActionView::OnClick() {
  if (corePlay == nullptr || !Model()) return;
  CorePlay& play = *corePlay;
  auto* views = play.Services().Views;
  const auto& action = Model()->GetUserAction();
  // The cast action becomes the popup's model. Without a views service the tap ends here with
  // nothing shown.
  const auto show = [&](Core::View::ViewType type, Core::View::ViewModel model) {
    if (views != nullptr) views->Show(type, std::move(model), Core::View::ViewLayer::Popups, true);
  };
  using Core::View::ViewType;
  if (auto b = std::dynamic_pointer_cast<TileBuildAction>(action)) return show(ViewType::Popup_BuildingDeployPopup, b);
  if (auto g = std::dynamic_pointer_cast<TileResourceGatheringAction>(action)) return show(ViewType::Popup_HarvestPopup, g);
  if (auto t = std::dynamic_pointer_cast<TileTerraformingAction>(action)) return show(ViewType::Popup_TerraformingPopup, t);
  if (auto d = std::dynamic_pointer_cast<BuildingAction>(action)) return show(ViewType::Popup_DisassemblePopup, d);
  if (auto u = std::dynamic_pointer_cast<CreateUnitAction>(action)) {
    // This is the one refusal that stops the popup: a unit refused with NotEnoughCoin still goes
    // on to Popup_UnitDeployPopup.
    if (!isAvailable_ && Model()->GetActionBlockReasonCreateUnit() == ActionBlockReasonCreateUnit::ChamptionAlreadySummoned) {
      if (auto* t = play.Services().Toasts) t->ShowToast(LocalText(play, Core::LangIds::TXT_ALREADY_SUMMONED));
      return;
    }
    return show(ViewType::Popup_UnitDeployPopup, u);
  }
  if (auto r = std::dynamic_pointer_cast<TileRoadAction>(action)) return show(ViewType::Popup_LayRoadPopup, r);
  // Any other kind has no popup: logged, nothing shown.
  if (Core::Log::Logger() != nullptr) Core::Log::Error("user action view: no popup for this kind of action");
}

}  // namespace Torvane::Quarn::Game::Ui
