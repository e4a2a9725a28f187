#pragma once
// The view templates of the menus' shell, made from code in the match screen's look (navy
// panels, amber accents, light text, laid out for 1280 x 720 and scaled by height).
// `torvane-menu-templates` writes them below resources/Templates/UI; a test checks that the
// stored files are what this code makes.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

struct MenuTemplates {
  // Each template with its resource name ("Templates/UI/Menu/MainMenuScreen").
  static std::vector<std::pair<std::string, Platform::Templates::TemplateObject>> All();
  static std::vector<std::filesystem::path> WriteAll(const std::filesystem::path& resources);
};

}  // namespace Torvane::Quarn::View::Menus
