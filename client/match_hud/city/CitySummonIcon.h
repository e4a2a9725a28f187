#pragma once
#include "match_hud/city/CityUnitIcon.h"

namespace Torvane::Quarn::Game::Ui {

// A champion card: a tap summons the champion at once, the menu stays.
class CitySummonIcon final : public CityUnitIcon {
 public:
  void OnClick() override;
};

}  // namespace Torvane::Quarn::Game::Ui
