#pragma once
// The view templates of the match popups, made from code in the match screen's look (navy cards,
// amber headers and buttons, light text, laid out for 1280 x 720 and scaled by height) over a
// dimmed screen. `torvane-popup-templates` writes them below resources/Templates/UI; a test
// checks that the stored files are what this code makes.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Popups {

struct PopupTemplates {
  // Each template with its resource name ("Templates/UI/Popup/UnitDeployPopup").
  static std::vector<std::pair<std::string, Platform::Templates::TemplateObject>> All();
  // Templates that are no view (the copy a reward row's flight moves).
  static std::vector<std::pair<std::string, Platform::Templates::TemplateObject>> Pieces();
  static std::vector<std::filesystem::path> WriteAll(const std::filesystem::path& resources);
};

}  // namespace Torvane::Quarn::View::Popups
