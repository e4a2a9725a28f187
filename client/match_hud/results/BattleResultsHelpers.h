#pragma once
// Helpers that several of the views beside this header share.
#include <exception>
#include <limits>
#include "app/LangIds.h"
#include "app/Log.h"
#include "match_client/MatchServices.h"
#include "match_hud/tech/TechTree.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/state/end_game/PlayerScores.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "ui_toolkit/IViews.h"
#include "match_hud/results/BattleResults.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

namespace BattleResultsHelpers {


}  // namespace BattleResultsHelpers

}  // namespace Torvane::Quarn::Game::Ui
