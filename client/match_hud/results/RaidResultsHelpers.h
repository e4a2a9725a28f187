#pragma once
// Helpers that several of the views beside this header share.
#include "app/Log.h"
#include "ui_toolkit/view/Views.h"
#include "match_hud/results/RaidResults.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

namespace RaidResultsHelpers {

}  // namespace RaidResultsHelpers

}  // namespace Torvane::Quarn::Game::Ui
