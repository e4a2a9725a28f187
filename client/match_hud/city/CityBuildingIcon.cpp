/*
 * Fills one development card from its tile action and sends its click to the city menu. Binding
 * sets the icon, price, lock and name from the model; the block reason steers the price colour,
 * the lock and what a click does. A free action goes to the menu's OnDevelopmentChosen, while a
 * blocked one only shows a toast with the reason. The card's match and menu pointers have to be
 * set from outside, the match before the bind.
 */
#include "match_hud/city/CityBuildingIcon.h"

#include "match_hud/city/CityMenuView.h"
#include "match_hud/city/CityMenu.h"
#include "match_hud/city/CityMenuHelpers.h"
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
using Core::LangIds;
using Core::View::ViewModel;
using Reason = ActionBlockReason;
using CityMenuHelpers::DevelopRefusalText;
using CityMenuHelpers::SetSprite;
using CityMenuHelpers::ToastText;

namespace {
std::string Colored(const std::string& text, const Platform::Color& c) { return ViewsUtils::GetColoredString(text, c); }

}  // namespace

void CityBuildingIcon::OnBind() {
  const CityCreateAction& model = Model();
  // Without a match or a tile action nothing is drawn and no click is bound.
  if (corePlay == nullptr || !model.TileAction) return;
  const CorePlay& play = *corePlay;
  // The card's own icon set wins when one was given; otherwise the HUD's shared set is used.
  const IconsHolder& icons = iconsHolder != nullptr ? *iconsHolder : ActionsBar::HudIcons();
  const TileAction& action = *model.TileAction;
  SetSprite(icon, ActionsBar::GetActionIcon(&action, icons));
  const Reason reason = model.ActionBlockReason;
  // Only a lack of coins changes the price colour. An action blocked for another reason keeps the
  // normal colour and shows its state through the lock alone.
  SetText(coins, Colored(std::to_string(action.Cost), reason == Reason::NotEnoughCoin ? coinsNotEnoughColor : coinsNormalColor) +
                     std::string(ViewsUtils::GetCoinSprite()));
  Show(btnDevelopLock, reason != Reason::None);
  switch (reason) {
    case Reason::None: break;
    case Reason::NotEnoughCoin: SetSprite(btnDevelopLockReason, icons.NoCoinsIcon); break;
    case Reason::EnemyUnitBlock: SetSprite(btnDevelopLockReason, icons.BlockedByOtherUnitIcon); break;
    case Reason::MinCityLevel: SetSprite(btnDevelopLockReason, icons.minCityLevelIcon); break;
    // Reasons without a picture of their own, such as LimitPerCity, share the general blocked
    // icon.
    default: SetSprite(btnDevelopLockReason, icons.blockedIcon); break;
  }
  std::string name;
  // The action's concrete type decides where the name comes from. Gathering, terraforming and
  // building hash a key made from the enum value's name, so renaming such a value also changes the
  // text that is looked up; roads and disassembly have fixed texts.
  if (const auto* g = action.As<TileResourceGatheringAction>()) {
    name = LocalText(play, Core::StringHelper::Hash(ActionsBar::NameKey(Common::IO::Serialize::EnumName(g->ResourceGatheringType))));
  } else if (const auto* t = action.As<TileTerraformingAction>()) {
    name = LocalText(play, Core::StringHelper::Hash(ActionsBar::NameKey(Common::IO::Serialize::EnumName(t->TerraformingType))));
  } else if (const auto* b = action.As<TileBuildAction>()) {
    name = LocalText(play, Core::StringHelper::Hash(ActionsBar::NameKey(Common::IO::Serialize::EnumName(b->BuildingType))));
  } else if (action.As<TileRoadAction>() != nullptr) {
    name = LocalText(play, LangIds::TXT_ROADS);
  } else if (action.As<DisassembleBuildingAction>() != nullptr) {
    name = LocalText(play, LangIds::TXT_DISASSEMBLE);
  }
  // Set even when no type matched, so a card bound again does not keep the name of its previous
  // action.
  SetText(nameLabel, name);
  BindClick(button, [this] {
    if (CityMenu == nullptr || corePlay == nullptr) return;
    // The reason is read from the model at the click, not captured at the bind. It is still the
    // reason stored in the model, as the rules are not asked again here.
    const Reason r = Model().ActionBlockReason;
    if (r == Reason::None) {
      CityMenu->OnDevelopmentChosen(Model());
    } else {
      // The city limit has its own text; the other reasons are worded by DevelopRefusalText.
      ToastText(*corePlay, r == Reason::LimitPerCity ? LangIds::TXT_LIMIT_PER_CITY : DevelopRefusalText(r));
    }
  });
}

}  // namespace Torvane::Quarn::Game::Ui
