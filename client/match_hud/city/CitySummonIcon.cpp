/*
 * A tap on a champion card sends the summon straight to the match's Interaction, while binding,
 * price, lock and colours come from CityUnitIcon. The base's click handler calls the virtual
 * OnClick, so this override is reached without any wiring of its own.
 */
#include "match_hud/city/CitySummonIcon.h"

#include "match_hud/city/CityUnitIcon.h"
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
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/tiles/UserAction.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::Game::Ui {
using namespace CommonsEntity::CoreGame;
using namespace CoreGameLogic::CoreRules;

// Does not call the base version, so neither HideMenu nor the action bar's CreateUnit runs. Only
// the unit type is passed on, with no value for the second argument.
void CitySummonIcon::OnClick() {
  if (corePlay == nullptr || !Model()) return;
  corePlay->Interaction->CreateUnit(Model()->Type, std::nullopt);
}

}  // namespace Torvane::Quarn::Game::Ui
