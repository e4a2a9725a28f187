#pragma once
// Helpers that several of the views beside this header share.
#include "app/Log.h"
#include "ui_toolkit/view/Views.h"
#include "match_hud/results/RaidResults.h"

namespace Torvane::Quarn::Game::Ui {

namespace RaidResultsHelpers {
inline void Show(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
inline void Warn(const std::string& text) {
  if (Core::Log::Logger() != nullptr) Core::Log::Warn(text);
}

}  // namespace RaidResultsHelpers

}  // namespace Torvane::Quarn::Game::Ui
