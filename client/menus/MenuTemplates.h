#pragma once
// The view templates of the menus' shell, made from code in the match screen's look (navy
// panels, amber accents, light text, laid out for 1280 x 720 and scaled by height).
// `torvane-menu-templates` writes them below resources/Templates/UI; a test checks that the
// stored files are what this code makes.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

// The menus' backdrop and the shade of their cards (the popups' card shade).
inline constexpr Platform::Color kMenuBackdrop{0.07f, 0.09f, 0.14f, 1};
inline constexpr Platform::Color kMenuCard{0.12f, 0.14f, 0.2f, 0.97f};

struct MenuTemplates {
  // Each template with its resource name ("Templates/UI/Menu/MainMenuScreen").
  static std::vector<std::pair<std::string, Platform::Templates::TemplateObject>> All();
  static std::vector<std::filesystem::path> WriteAll(const std::filesystem::path& resources);
};

}  // namespace Torvane::Quarn::View::Menus
