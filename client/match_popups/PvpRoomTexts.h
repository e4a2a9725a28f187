#pragma once
// The texts of a PvP room that the lobby's rows, its join popup and the waiting popup share:
// the text key of a map size and of a map preset's name, and the colour each player index
// takes in a room's player lists.
#include <optional>
#include <string>
#include <string_view>

#include "map_scene/MapCommonRenderer.h"
#include "model/enums/MapSizeEnum.h"

namespace Torvane::Quarn::View::Popups {

class PvpRoomTexts {
 public:
  PvpRoomTexts() = delete;
  // "TXT_MAPSIZE_S" .. "TXT_MAPSIZE_XL"; "TXT_ERROR" for a value outside the four.
  static std::string_view MapSizeKey(CommonsEntity::GameSettings::Map::MapSizeEnum size);
  // The key of a preset's name, compared exactly (case and blanks count); "TXT_ERROR" for no
  // name (and for the empty name when `emptyIsNone`). Any other name fails with
  // std::invalid_argument "Unknown mapsize to localize".
  static std::string_view MapPresetKey(const std::optional<std::string>& preset, bool emptyIsNone = false);
  // The colours of the players of a room, by index (the host first).
  static const Game::MapRender::PlayersColorHolder& PlayerColors();
};

}  // namespace Torvane::Quarn::View::Popups
