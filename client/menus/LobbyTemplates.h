#pragma once
// The templates of the PvP rooms' menu views in the menus' look: the room-creation screen, the
// lobby's room row and its page content, the room popup and the two player rows.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

struct LobbyTemplates {
  // Adds "Templates/UI/Menu/CreateRoomScreen", "Templates/UI/Menu/LobbyPopUp" and the rows
  // under "Templates/UI/Menu/Lobby/".
  static void AddTemplates(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);
  // The Lobby page's content (its title and the room list) in `page`, at path `at`.
  static void FillPage(Platform::Templates::TemplateObject& page, const std::string& at);
};

}  // namespace Torvane::Quarn::View::Menus
