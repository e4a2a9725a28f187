#pragma once
// The templates of the city indicators: the layer on the match screen and the indicator.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::Ui {

void AddCityIndicators(Platform::Templates::TemplateObject& hud);
// The radial city menu: held by the HUD, bound by whoever shows it.
void AddCityMenu(Platform::Templates::TemplateObject& hud);
std::vector<std::pair<std::string, Platform::Templates::TemplateObject>> CityTemplates();

}  // namespace Torvane::Quarn::Game::Ui
