/*
 * Fills the small card for the unit carried by a selected boat. ActionsBarView takes the view from
 * its pool, sets corePlay and binds the passenger; OnBind then puts the icon and level on the card
 * and makes a tap open the unit popup. The level comes from the player's start data, not from the
 * unit itself.
 */
#include "match_hud/actions/ActionsBarUnitInfoView.h"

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
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using Common::Quarn::Utils::ViewsUtils;
using ActionsBarHelpers::SetSprite;

void ActionsBarUnitInfoView::OnBind() {
  // The passenger can be null, because the bar binds the lookup's result without testing it. A
  // null unit or an unset match ends the method before the dereference below.
  if (corePlay == nullptr || !Model()) return;
  const Unit& unit = *Model();
  SetSprite(icon, Icons().GetUnitIcon(unit.UnitType));
  const auto& start = corePlay->UserPlayer().PlayerStartData;
  // Without start data or its level table the label stays as it is, since there is nothing to look
  // the unit type up in.
  if (start && start->UnitsLevels) SetText(levelLabel, std::to_string(ViewsUtils::GetDisplayingUnitLevel(unit.UnitType, *start->UnitsLevels)));
  BindClick(button, [this] {
    // Model() is read at the tap, so the closure keeps no reference to the local unit above.
    corePlay->Services().Views->Show(ViewType::Popup_UnitInfoPopup, Model(), ViewLayer::Popups, false);
  });
}

}  // namespace Torvane::Quarn::Game::ActionsBar
