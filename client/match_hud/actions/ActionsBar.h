#pragma once
// The match screen's actions bar: a card for the selected tile, building or city and one item
// per action the actions bar controller offers for it (developments, disassembly, recruits).
// The bar follows the selection: each selection event rebuilds it once (the offers are computed
// then, never per frame), a unit or no selection slides it out, anything else slides it in;
// a researched technology refills it while it is fully shown. Items are named so that the
// tutorial and the scripted players find them by name ("BuildBuilding Farm", "Warrior").
//
// Also here: the icon of an action (GetActionIcon) and the holder of the HUD's icons.
//
// Each view of the bar has its own header beside this one (ActionsBarView.h, BarPart.h, the
// item views ActionsBar*ItemView.h and the cards *CardView.h); this one keeps the icons and the
// texts they share.
#include <memory>
#include <string>
#include <vector>
#include "game_icons/IconsHolder.h"
#include "match_client/CreateActions.h"
#include "model/enums/SelectionEventType.h"
#include "match_hud/HudView.h"
#include "match_hud/Rails.h"
#include "match_hud/RailsView.h"
#include "platform/Color.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/ViewPoolApi.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
class Unit;
struct Tile;

}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules {
class UserAction;

}  // namespace Torvane::CoreGameLogic::CoreRules

namespace Torvane::Quarn::Game::ActionsBar {

using Ui::CorePlay;
using Ui::HudModel;
using Ui::SpriteRef;
using MatchClient::CityCreateAction;
using MatchClient::UnitAllowedActionType;
using MatchClient::UnitCreateAction;

// The icons of the HUD, filled once from the atlas and kept for the process.
const Ui::IconsHolder& HudIcons();

// The icon of a player action by its kind; std::invalid_argument "unsupported user action" for
// none or another kind.
const SpriteRef& GetActionIcon(const CoreGameLogic::CoreRules::UserAction* action, const Ui::IconsHolder& icons);

// The text key of a name: "TXT_" + the name upper-cased.
std::string NameKey(std::string_view name);

// The localised name of an enumeration value: the text of "TXT_" + its upper-cased name (the
// name itself when the texts have none).
std::string LocalizedValue(const CorePlay& play, std::string_view enumName);

// A unit's value as the cards show it: whole numbers without a fraction, else one decimal.
std::string FormatValue(float value);

// The name of a tile item, as the tutorial knows it.
std::string TileItemName(const CityCreateAction& action);

}  // namespace Torvane::Quarn::Game::ActionsBar
