#pragma once
// What names one journey level to its popups: the chapter's and the level's ids, the number the
// player sees and the text key of the level's name (the level buttons' templates hold them).
#include <cstdint>
#include <string>
#include <string_view>

namespace Torvane::Quarn::View::Popups {

struct JourneyLevelIds {
  std::string ChapterId;
  std::string LevelId;
  std::int32_t Index = 0;
  std::string LevelDescriptionKey;
};

// The text of a key in the toolkit's table (the menus' language); the key itself when the table
// has none, so a missing entry shows.
std::string JourneyText(std::string_view key);

}  // namespace Torvane::Quarn::View::Popups
