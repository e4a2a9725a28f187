#pragma once
// The kinds of a unit's temporary modifiers the match HUD shows with an icon.
#include <cstdint>



namespace Torvane::Quarn::Game::Ui {

enum class UnitModifierType : std::int32_t {
  None = 0,
  Charge = 1,
  Fortify = 2,
  Dodge = 3,
  Siege = 4,
  UrbanAssault = 5,
  MoveOrFire = 6,
  RapidFire = 7,
  Barrage = 8,
  CityWallFortCoverModifier = 9,
  MoveRangeReducedForest = 10,
  MoveRangeReducedHill = 11,
  Roads = 12,
  Vision = 13,
};

}  // namespace Torvane::Quarn::Game::Ui
