#pragma once
// The view templates of the match HUD, made from code: the match screen (laid out for a
// 1280 x 720 landscape window and scaled to larger ones), the new-turn banner and the item
// templates of the rails bar and the players list. `torvane-hud-templates` writes them below
// resources/Templates/UI; a test checks that the stored files are what this code makes.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::Ui {

struct HudTemplates {
  // Each template with its resource name ("Templates/UI/Game/CoreGameScreen").
  static std::vector<std::pair<std::string, Platform::Templates::TemplateObject>> All();
  // Writes every template as <resources>/<name>.json; answers the files written.
  static std::vector<std::filesystem::path> WriteAll(const std::filesystem::path& resources);
};

}  // namespace Torvane::Quarn::Game::Ui
