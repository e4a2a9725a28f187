#pragma once
// The generated templates of the battle results: the transition screen, the results screen and
// one reward row.
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::Ui::ResultsTemplates {

// "Templates/UI/Game/BattleResultsTransitionScreen".
Platform::Templates::TemplateObject TransitionScreen();
// "Templates/UI/Game/BattleResultsScreen".
Platform::Templates::TemplateObject ResultsScreen();
// "Templates/UI/Game/RewardRow".
Platform::Templates::TemplateObject RewardRow();
// "Templates/UI/Game/RaidResultScreen" and its sack, "Templates/UI/Game/RaidSack".
Platform::Templates::TemplateObject RaidResultScreen();
Platform::Templates::TemplateObject RaidSack();
// "Templates/UI/Game/LandReplacingRow": one raid land to replace.
Platform::Templates::TemplateObject LandReplacingRow();

}  // namespace Torvane::Quarn::Game::Ui::ResultsTemplates
