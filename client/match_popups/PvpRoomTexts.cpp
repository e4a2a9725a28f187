/*
 * Maps a PvP room's map size and preset name to text keys, and holds the fixed palette of player
 * colours. These functions don't look the text up; turning a key into words is left to the caller.
 * Unknown input is handled in two ways: a size outside the enum yields the error key, while an
 * unknown preset name throws.
 */
#include "match_popups/PvpRoomTexts.h"

#include <stdexcept>
#include <utility>

namespace Torvane::Quarn::View::Popups {

using CommonsEntity::GameSettings::Map::MapSizeEnum;

std::string_view PvpRoomTexts::MapSizeKey(MapSizeEnum size) {
  switch (size) {
    case MapSizeEnum::S: return "TXT_MAPSIZE_S";
    case MapSizeEnum::M: return "TXT_MAPSIZE_M";
    case MapSizeEnum::L: return "TXT_MAPSIZE_L";
    case MapSizeEnum::XL: return "TXT_MAPSIZE_XL";
  }
  return "TXT_ERROR";
}

std::string_view PvpRoomTexts::MapPresetKey(const std::optional<std::string>& preset, bool emptyIsNone) {
  // Without emptyIsNone an empty name goes on to the table, matches nothing there and throws.
  if (!preset || (emptyIsNone && preset->empty())) return "TXT_ERROR";
  static constexpr std::pair<std::string_view, std::string_view> kKeys[] = {
      {"Highlands", "TXT_HIGHLANDS"},         {"High Seas", "TXT_HIGH_SEAS"},   {"Four Lands", "TXT_FOUR_LANDS"},
      {"Mirror 4P", "TXT_MIRROR_4P"},         {"Islands", "TXT_ISLANDS"},       {"Continents", "TXT_CONTINENTS"},
      {"Mirror 2P", "TXT_MIRROR_2P"},         {"Great Forest", "TXT_GREAT_FOREST"}, {"GreatPlains", "TXT_GREAT_PLANTS"},
      {"Varied", "TXT_VARIED"},
  };
  for (const auto& [name, key] : kKeys)
    if (*preset == name) return key;
  throw std::invalid_argument("Unknown mapsize to localize");
}

const Game::MapRender::PlayersColorHolder& PvpRoomTexts::PlayerColors() {
  // Built on the first call and kept for the rest of the program, so callers may hold the
  // reference.
  static const Game::MapRender::PlayersColorHolder colors{{{0.85f, 0.25f, 0.25f, 1}, {0.25f, 0.5f, 0.9f, 1}, {0.3f, 0.75f, 0.35f, 1},
                                                           {0.9f, 0.75f, 0.2f, 1}, {0.65f, 0.35f, 0.8f, 1}, {0.95f, 0.55f, 0.2f, 1},
                                                           {0.3f, 0.8f, 0.8f, 1}, {0.9f, 0.45f, 0.7f, 1}}};
  return colors;
}

}  // namespace Torvane::Quarn::View::Popups
