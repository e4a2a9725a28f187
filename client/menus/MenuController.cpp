/*
 * Switches three menu panels by setting each one's active flag; only the return to the main panel
 * sets all three.
 */
#include "menus/MenuController.h"

#include "platform/SceneObject.h"

namespace Torvane::Quarn::View::Menus {

namespace {
// A panel whose link is null is skipped, so the other switches still happen.
void SetShown(Platform::SceneObject* panel, bool shown) {
  if (panel != nullptr) panel->SetActive(shown);
}
}  // namespace

void MenuController::ShowMainMenu() {
  SetShown(MainMenuView, true);
  SetShown(MenuSelectLevelVariant, false);
  SetShown(MenuSelectStage, false);
}

void MenuController::ShowStoreMenuView() { SetShown(MainMenuView, false); }

void MenuController::ShowSelectLevelMenuView() {
  SetShown(MainMenuView, false);
  SetShown(MenuSelectLevelVariant, true);
}

void MenuController::ShowSelectStageMenuView() {
  SetShown(MainMenuView, false);
  SetShown(MenuSelectStage, true);
}

}  // namespace Torvane::Quarn::View::Menus
