/*
 * Turns one allowed unit action into a button with icon, caption and command. LookOf is the single
 * table that ties an action type to all three, and OnBind applies the result to the view. The tap
 * calls the chosen UserInteraction method, so the view holds no game rules of its own.
 */
#include "match_hud/actions/ActionsBarUnitItemView.h"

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
using Core::LangIds;
using Core::View::ViewModel;
using ActionsBarHelpers::SetSprite;

namespace {
// What one action type needs on screen and on a tap. Icon points into the IconsHolder given to
// LookOf, so a look must not outlive that holder.
struct UnitActionLook {
  const SpriteRef* Icon;
  std::int32_t Label;
  // A pointer to a member function without arguments; it needs a UserInteraction object at the
  // time of the call.
  void (MatchClient::UserInteraction::*Act)();
};
UnitActionLook LookOf(UnitAllowedActionType type, const Ui::IconsHolder& icons) {
  using T = UnitAllowedActionType;
  using UI = MatchClient::UserInteraction;
  // For example, Rest gives icons.rest, TXT_REST and RestUnit. A type with no case here throws, so
  // a new action that reaches the bar needs its own row first.
  switch (type) {
    case T::CaptureCity: return {&icons.capture, LangIds::TXT_CAPTURE, &UI::CaptureCity};
    case T::DestroyBuilding: return {&icons.destroyBuilding, LangIds::TXT_QUEST_DESTROYBUILDING_TITLE, &UI::DestroyBuilding};
    case T::ExploreRuins: return {&icons.explore, LangIds::TXT_EXPLORE, &UI::ExploreRuins};
    case T::DestroyCity: return {&icons.pillage, LangIds::TXT_PILLAGE, &UI::DestroyCity};
    case T::Rest: return {&icons.rest, LangIds::TXT_REST, &UI::RestUnit};
    default: throw std::invalid_argument("unit actions list item not bind");
  }
}

}  // namespace

void ActionsBarUnitItemView::OnBind() {
  if (corePlay == nullptr) return;
  const auto look = LookOf(Model(), Icons());
  SetSprite(icon, *look.Icon);
  SetText(label, Ui::LocalText(*corePlay, look.Label));
  // act is copied into the closure because look ends when OnBind returns; the Interaction object
  // is fetched only at the tap.
  BindClick(button, [this, act = look.Act] { (corePlay->Interaction.get()->*act)(); });
}

}  // namespace Torvane::Quarn::Game::ActionsBar
