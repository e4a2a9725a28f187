/*
 * Holds what the technology views share: a pointer to the match on screen, set and read through
 * two plain functions, and the formatting of a colour as a text tag.
 */
#include "match_hud/tech/TechTree.h"

#include <cmath>
#include <cstdio>
#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/InspirationController.h"
#include "match_client/MatchServices.h"
#include "match_hud/TopBar.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/technologies/InspirationRules.h"
#include "rules/technologies/PriceTechnologyRules.h"
#include "rules/technologies/ResearchTechnologyRules.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui {

namespace {
// Not owned, and null until a match is set, so readers must allow for null. It has no lock: set
// and read it on one thread.
CorePlay* g_matchOnScreen = nullptr;

}  // namespace

CorePlay* MatchOnScreen() { return g_matchOnScreen; }
void SetMatchOnScreen(CorePlay* play) { g_matchOnScreen = play; }

std::string ColourTag(const Platform::Color& c) {
  // Clamping to 0..1 keeps each channel within 255, hence two digits: 0.5 gives 127.5, rounded to
  // 128, written "80".
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  // Eight digits and the closing zero. Orange (1, 0.5, 0, 1) gives "<color=#FF8000FF>".
  char digits[9];
  std::snprintf(digits, sizeof digits, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return std::string("<color=#") + digits + ">";
}

}  // namespace Torvane::Quarn::Game::Ui
