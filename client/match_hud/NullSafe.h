#pragma once
// The null-safe steps the HUD's views take on their optional parts: a link a template may leave
// unset is skipped rather than dereferenced.
#include <string>
#include <utility>

#include "app/Log.h"
#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game {

inline void Show(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}
inline void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}
inline void SetText(Platform::UI::Label* l, std::string text) {
  if (l != nullptr) l->SetText(std::move(text));
}
// A warning to the log, when the process has one (tools and tests may run without).
inline void Warn(const std::string& text) {
  if (Core::Log::Logger() != nullptr) Core::Log::Warn(text);
}

}  // namespace Torvane::Quarn::Game
