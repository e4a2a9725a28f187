/*
 * Fills a unit card of the city menu from its UnitCreateAction and handles the tap on it. Binding
 * sets the picture, the price, the lock with its reason and the name, and finally connects the
 * button to the virtual OnClick, which lets a derived card react differently. The block reasons
 * come ready-made in the model; nothing is checked against the rules here.
 */
#include "match_hud/city/CityUnitIcon.h"

#include "match_hud/city/CityMenuView.h"
#include "match_hud/city/CityMenu.h"
#include "match_hud/city/CityMenuHelpers.h"
#include <algorithm>
#include <numbers>
#include <stdexcept>
#include "app/LangIds.h"
#include "app/Log.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CameraNavigation.h"
#include "match_client/ActionsBarController.h"
#include "match_client/CameraCinematic.h"
#include "match_client/CityMenuController.h"
#include "match_client/CoreEmojiUnits.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/City.h"
#include "model/state/city/CityRoundData.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/UnitExt.h"
#include "platform/Engine.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/tiles/UserAction.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {
using namespace CommonsEntity::CoreGame;
using namespace CoreGameLogic::CoreRules;
using Common::Quarn::Utils::ViewsUtils;
using Core::View::ViewModel;
using Reason = ActionBlockReason;
using UnitReason = ActionBlockReasonCreateUnit;
using CityMenuHelpers::SetSprite;

// Without a match or a model the card stays as its template made it, and the button gets no
// handler.
void CityUnitIcon::OnBind() {
  if (corePlay == nullptr || !Model()) return;
  const CorePlay& play = *corePlay;
  const UnitCreateAction& model = *Model();
  const IconsHolder& icons = iconsHolder != nullptr ? *iconsHolder : ActionsBar::HudIcons();
  SetSprite(icon, icons.GetUnitIcons(model.Type).CoreIcon);
  const auto attribute = MatchClient::UserUnitAttribute(play, model.Type);
  // Both prices are hidden first because a card bound again may still show the other one. Coins
  // win: a Cost of 3 shows "3" and the coin sprite even if SummonCost is set, and a unit with
  // neither shows no price.
  Show(coins, false);
  Show(food, false);
  if (attribute->Cost >= 1) {
    Show(coins, true);
    SetText(coins, std::to_string(attribute->Cost) + std::string(ViewsUtils::GetCoinSprite()));
  } else if (attribute->SummonCost >= 1) {
    Show(food, true);
    SetText(food, std::to_string(attribute->SummonCost) + std::string(ViewsUtils::GetSummonTokenSprite()));
  }
  // Puts back the normal colour, or a card bound earlier with a shortage would keep the warning
  // colour.
  if (coins != nullptr) coins->SetColor(coinsNormalColor);
  if (food != nullptr) food->SetColor(coinsNormalColor);
  const auto& reasons = *model.BlockReasonsList;
  const auto holds = [&](UnitReason r) { return std::find(reasons.begin(), reasons.end(), r) != reasons.end(); };
  const UnitReason reason = model.BlockReasonCreateUnit;
  // Only the single main reason decides whether the lock is visible; the list read below changes
  // just its picture and the price colour.
  Show(btnDeployLock, reason != UnitReason::None);
  switch (reason) {
    case UnitReason::None: break;
    case UnitReason::TileBlockedByOtherUnit: SetSprite(btnDeployLockReason, icons.BlockedByOtherUnitIcon); break;
    case UnitReason::CityPopulationLimit: SetSprite(btnDeployLockReason, icons.CityPopulationLimitIcon); break;
    case UnitReason::NotEnoughCoin: SetSprite(btnDeployLockReason, icons.NoCoinsIcon); break;
    case UnitReason::NoSummonToken: SetSprite(btnDeployLockReason, icons.NoTokensIcon); break;
    default: SetSprite(btnDeployLockReason, icons.blockedIcon); break;
  }
  // A shortage among all the reasons colours its price, whichever reason the rules refuse with.
  if (holds(UnitReason::NotEnoughCoin)) {
    SetSprite(btnDeployLockReason, icons.NoCoinsIcon);
    if (coins != nullptr) coins->SetColor(coinsNotEnoughColor);
  } else if (holds(UnitReason::NoSummonToken)) {
    SetSprite(btnDeployLockReason, icons.NoTokensIcon);
    if (food != nullptr) food->SetColor(coinsNotEnoughColor);
  }
  SetText(nameLabel, LocalText(play, Core::StringHelper::Hash(ActionsBar::NameKey(Common::IO::Serialize::EnumName(model.Type)))));
  BindClick(button, [this] { OnClick(); });
}

void CityUnitIcon::OnClick() {
  if (corePlay == nullptr) return;
  // The tutorial recognises the card by the name of its scene object, so that name is part of the
  // check. A match without a scenario skips it.
  if (const auto* scenario = corePlay->Services().Scenario; scenario != nullptr && scenario->IsBlockedByTutorial(Object().Name())) return;
  if (!Model()) return;
  // The menu is hidden only after the tutorial has let the tap through; a blocked tap leaves it
  // open.
  if (cityMenuView != nullptr) cityMenuView->HideMenu();
  corePlay->ActionsBar->CreateUnit(*Model());
}

}  // namespace Torvane::Quarn::Game::Ui
