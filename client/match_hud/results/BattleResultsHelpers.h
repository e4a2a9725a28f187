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

namespace Torvane::Quarn::Game::Ui {

namespace BattleResultsHelpers {

inline void Show(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
inline void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}
inline void Warn(const std::string& text) {
  if (Core::Log::Logger() != nullptr) Core::Log::Warn(text);
}

}  // namespace BattleResultsHelpers

}  // namespace Torvane::Quarn::Game::Ui
