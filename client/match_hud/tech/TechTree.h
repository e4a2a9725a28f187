#pragma once
// The technology tree of a match: the popup (`Popup_TechTreeView`) that places every technology
// of the match's settings with its connector line to its parent, its status (researched, open
// with its price, locked), the turn counter, the economy bar and the inspiration button; one
// element per technology; and the HUD button that opens the tree and slides away outside the
// planning phase.
//
// The tree's elements come from the view pool and go back to it when the tree closes, so a
// second open binds parked elements instead of building them; the layout of the points is
// computed once per settings table.
//
// Each view has its own header beside this one (TechTreeView.h, TechTreeElementView.h,
// TechTreeButtonView.h); this one keeps the match on screen and the texts they share.
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "match_hud/HudView.h"
#include "match_hud/Rails.h"
#include "match_hud/RailsSkipUnitButton.h"
#include "match_hud/tech/TechTreeLayout.h"
#include "model/enums/TechnologyEnum.h"
#include "platform/Color.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/PinchZoom.h"
#include "platform_ui/RectTransform.h"
#include "rules/technologies/ActionBlockReasonResearchTechnology.h"
#include "ui_toolkit/common_elements/TechnologyLine.h"
#include "ui_toolkit/view/ViewPoolApi.h"

namespace Torvane::Quarn::Game::Ui {

class EconomyParametersView;

// The match the match screen shows (set while its root is bound); the popups that are bound
// to something else than the match (the tech tree to a technology) find it here.
CorePlay* MatchOnScreen();
void SetMatchOnScreen(CorePlay* play);

using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using TechnologySettingsPtr = std::shared_ptr<CommonsEntity::GameSettings::Core::TechnologySettings>;
using CoreGameLogic::CoreRules::Technology::ActionBlockReasonResearchTechnology;
using CoreGameLogic::CoreRules::Technology::TechnologyStatus;

// "<color=#RRGGBBAA>" of a colour (the digits upper case).
std::string ColourTag(const Platform::Color& colour);

}  // namespace Torvane::Quarn::Game::Ui
