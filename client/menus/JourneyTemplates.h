#pragma once
// The journey page's templates: the page's part of the main menu (the scroll of chapter panels),
// the chapter panel the scroll makes per chapter, and one content template per shipped chapter
// with its level buttons (the chapter and level ids of resources/ConfigFiles/JourneySettings).
#include <string>
#include <utility>
#include <vector>

#include "platform_templates/TemplateObject.h"

namespace Torvane::Quarn::View::Menus {

struct JourneyTemplates {
  // A shipped chapter: its id and its levels' ids in play order (shown numbered from 1).
  struct Chapter {
    std::string Id;
    std::vector<std::string> Levels;
  };
  static const std::vector<Chapter>& Chapters();
  // Puts the scroll on `page`, the page's object in the pager's strip; `at` is its path from the
  // main menu's root ("Pager/Content/JourneyPage").
  static void FillPage(Platform::Templates::TemplateObject& page, const std::string& at);
  // The chapter panel and the chapters' contents.
  static void AddTemplates(std::vector<std::pair<std::string, Platform::Templates::TemplateObject>>& all);
};

}  // namespace Torvane::Quarn::View::Menus
