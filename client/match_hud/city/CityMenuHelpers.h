/*
 * Gives the city menu's views common short names and two small helpers for telling the player why
 * something was refused. DevelopRefusalText turns a block reason into a text id, and ToastText
 * looks such an id up in the match's language and shows it. Both are inline because the header may
 * be included by several source files.
 */
#pragma once
// Helpers that several of the views beside this header share.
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
#include "rules/economy/CoinRules.h"
#include "rules/tiles/UserAction.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "match_hud/NullSafe.h"
#include "match_hud/actions/ActionsBarHelpers.h"
#include "match_hud/city/CityMenu.h"

namespace Torvane::Quarn::Game::Ui {

namespace CityMenuHelpers {
using namespace CommonsEntity::CoreGame;
using namespace CoreGameLogic::CoreRules;
using Core::LangIds;
using Reason = ActionBlockReason;

// The null-safe setters of links are the HUD's (NullSafe.h) and the actions bar's.
using Game::ActionsBar::ActionsBarHelpers::SetSprite;

inline void ToastText(const CorePlay& play, std::int32_t id) {
  // Without a toast service the call does nothing, and the text is not looked up either.
  if (auto* t = play.Services().Toasts) t->ShowToast(LocalText(play, id));
}

// The toast of a refused development (the Develop button and the cards share it).
inline std::int32_t DevelopRefusalText(Reason reason) {
  // The result is an id, not a text, so it still has to go through a lookup such as the one in
  // ToastText.
  switch (reason) {
    case Reason::NotEnoughCoin: return LangIds::TXT_NOT_ENOUGH_COINS;
    case Reason::EnemyUnitBlock: return LangIds::TXT_ENEMY_UNIT_BLOCK;
    case Reason::HaveNotTechnology: return LangIds::TXT_HAVE_NOT_TECHNOLOGY;
    case Reason::MinCityLevel: return LangIds::TXT_MINIMUM_CITY_LEVEL_NOT_REACHED;
    // Any reason without a case of its own ends here, so a newly added reason shows this general
    // text until it is given a case above.
    default: return LangIds::TXT_NO_DEVELOPMENT_OPTIONS;
  }
}

}  // namespace CityMenuHelpers

}  // namespace Torvane::Quarn::Game::Ui
