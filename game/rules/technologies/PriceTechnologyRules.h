#pragma once
// The coin price of a technology for one player: the technology's own cost plus a surcharge per
// city beyond the first and per researched technology beyond three, both scaled by the
// technology's tier. The price therefore rises with every city and every technology.
#include <cstdint>

#include "model/enums/TechnologyEnum.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::CoreGameLogic::CoreRules::Technology {

class PriceTechnologyRules {
 public:
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;

  PriceTechnologyRules() = delete;

  // The price, truncated toward zero and never below 0. std::out_of_range for a technology
  // without settings or a tier beyond the surcharge tables; std::domain_error when the settings
  // make the sum not a finite number.
  static std::int32_t GetCostTechnology(TechnologyEnum technology, const CommonsEntity::CoreGame::GameState& state,
                                        const CommonsEntity::CoreGame::Player& player);
  // The city surcharge: 0 for one city or for Default, else the tier's factor times (cities - 1).
  static float GetCityPower(std::int32_t cities, TechnologyEnum technology,
                            const CommonsEntity::GameSettings::GameStateSettings& settings);
  // The technology surcharge: 0 at three technologies or for Default, else the tier's factor
  // times (technologies - 3).
  static float GetTechPower(std::int32_t technologies, TechnologyEnum technology,
                            const CommonsEntity::GameSettings::GameStateSettings& settings);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Technology
