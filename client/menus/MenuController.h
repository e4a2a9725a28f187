#pragma once
// A switcher of three menu panels: the main panel, the level variants and the stages. Each
// Show* step turns the panels on and off as its name says; the controls of a template call them.
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "platform/Component.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::View::Menus {

#define TORVANE_MENU_CONTROLLER_LINKS(L)      \
  L(Platform::SceneObject, MainMenuView)      \
  L(Platform::SceneObject, MenuSelectLevelVariant) \
  L(Platform::SceneObject, MenuSelectStage)
class MenuController final : public Platform::Component {
 public:
  TORVANE_VIEW_LINKS(TORVANE_MENU_CONTROLLER_LINKS)

  // The main panel alone.
  void ShowMainMenu();
  // The main panel off; the others as they were.
  void ShowStoreMenuView();
  // The main panel off, the level variants on.
  void ShowSelectLevelMenuView();
  // The main panel off, the stages on.
  void ShowSelectStageMenuView();
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(MenuControllerData, MenuController, TORVANE_MENU_CONTROLLER_LINKS, "Torvane.Quarn.View.Menus.MenuControllerData",
                    "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
