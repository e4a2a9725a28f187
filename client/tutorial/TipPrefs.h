#pragma once
// The in-match tips' shown-once flags: each is an integer in the local preferences under the
// flag's own name ("FIRST_SUMMON"), 0 or absent while the tip has not been completed. Completing
// one saves the preferences at once. Main thread only.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Preferences.h"

namespace Torvane::Core::CorePlay {

enum class TipPrefs : std::int32_t {
  NON = 0,
  STARTING_1ST_QUEST = 1,
  SELECT_UNIT_DESCRIPTION = 2,
  MOVE_UNIT_WITHOUT_PVP = 3,
  MOVE_UNIT_WITH_PVP = 4,
  FIRST_OPEN_TECH = 5,
  FIRST_UPGRADE = 6,
  FIRST_VISIBLE_NEUTRAL_CITY = 7,
  FIRST_VISIBLE_ENEMY_CAPITAL_CITY = 8,
  FIRST_VISIBLE_ENEMY_LEADER = 9,
  FIRST_CITY_LIMIT_POPULATION = 10,
  FIRST_ENOUGH_GOLD = 11,
  FIRST_SUMMON = 12,
  PRO_TIPS = 13,
  FIRST_AVAILABLE_CAPTURED_CITY = 14,
  FIRST_CITY_BONUS_LEVEL_3 = 15,
  FIRST_HARVEST_ANIMAL = 16,
  FIRST_RECRUITING = 17,
  TXT_FTUE_QTIP_BATTLE5 = 18,
};

// The flag's name, the preferences key it is kept under.
constexpr std::string_view TipPrefsName(TipPrefs flag) {
  constexpr std::array<std::string_view, 19> names{
      "NON", "STARTING_1ST_QUEST", "SELECT_UNIT_DESCRIPTION", "MOVE_UNIT_WITHOUT_PVP", "MOVE_UNIT_WITH_PVP",
      "FIRST_OPEN_TECH", "FIRST_UPGRADE", "FIRST_VISIBLE_NEUTRAL_CITY", "FIRST_VISIBLE_ENEMY_CAPITAL_CITY",
      "FIRST_VISIBLE_ENEMY_LEADER", "FIRST_CITY_LIMIT_POPULATION", "FIRST_ENOUGH_GOLD", "FIRST_SUMMON", "PRO_TIPS",
      "FIRST_AVAILABLE_CAPTURED_CITY", "FIRST_CITY_BONUS_LEVEL_3", "FIRST_HARVEST_ANIMAL", "FIRST_RECRUITING",
      "TXT_FTUE_QTIP_BATTLE5"};
  const auto i = static_cast<std::size_t>(flag);
  return i < names.size() ? names[i] : std::string_view();
}

// Marks the tip of `flag` as shown and writes the preferences.
inline void CompleteTip(Platform::Preferences& prefs, TipPrefs flag) {
  prefs.SetInt(std::string(TipPrefsName(flag)), 1);
  prefs.Save();
}

// Whether the tip of `flag` has been shown (its integer is not 0).
inline bool IsTipComplete(const Platform::Preferences& prefs, TipPrefs flag) {
  return prefs.GetInt(std::string(TipPrefsName(flag)), 0) != 0;
}

}  // namespace Torvane::Core::CorePlay
