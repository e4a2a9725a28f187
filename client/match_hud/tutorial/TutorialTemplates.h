#pragma once
// The writer of the battle tutorial's view templates (Templates/UI/Tutor/...): the overlay root
// with its notification and finger, the message, tip, action-tip and deviant-message
// dialogues, the task list and its rows; and the menu tutorial's overlay (tint, cut-out,
// finger) and its message dialogue.
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::Game::Ui::TutorialTemplates {

std::vector<std::pair<std::string, Platform::Templates::TemplateObject>> All();

}  // namespace Torvane::Quarn::Game::Ui::TutorialTemplates
