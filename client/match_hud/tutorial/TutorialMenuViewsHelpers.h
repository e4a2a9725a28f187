#pragma once
// What the menu tutorial's views share: their context, the hiding of a view, the next frame's
// queue and the texts of localisation keys.
#include <functional>
#include <string>

#include "app/StringHelper.h"
#include "app/ThreadsApi.h"
#include "match_hud/tutorial/TutorialMenuViews.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/l10n/LocaleApi.h"

namespace Torvane::Quarn::View::Toast::TutorialMenuViewsHelpers {

using Core::View::ViewType;

inline MenuTutorialContext& Context() { return MenuTutorialContext::Current(); }

inline void HideView(ViewType type) {
  if (auto* views = Context().views) views->Hide(type);
}

// Runs `action` at the next frame's queue pass, or at once without a queue.
inline void RunNextTime(std::function<void()> action) {
  if (auto* threads = Context().threads) {
    threads->RunNextTime(std::move(action));
  } else {
    action();
  }
}

inline std::string Local(const std::string& key) {
  if (key.empty()) return {};
  if (const auto* locale = Context().locale) {
    if (const std::string* text = locale->Get(Core::StringHelper::Hash(key)); text != nullptr && !text->empty()) return *text;
  }
  return key;
}

}  // namespace Torvane::Quarn::View::Toast::TutorialMenuViewsHelpers
