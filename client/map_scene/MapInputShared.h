#pragma once
// What the camera rig and the tap selection both ask before they take the player's input: is a
// popup shown, is the pointer over the interface.
#include "map_scene/MapCommonRenderer.h"
#include "platform/Engine.h"
#include "ui_toolkit/utils/PointerOverUiChecker.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::Game::MapRender {

// The navigation of the match's views, when they are the toolkit's (null otherwise).
inline const Core::View::Views* ViewsOf(const CorePlay& play) { return dynamic_cast<const Core::View::Views*>(play.Services().Views); }
inline bool PopupShown(const CorePlay& play) {
  const auto* views = ViewsOf(play);
  return views != nullptr && views->IsShownPopup();
}
inline bool OverUi(Platform::Engine& engine) { return Interaction::PointerOverUiChecker::IsPointerOverUIObject(engine); }

}  // namespace Torvane::Quarn::Game::MapRender
