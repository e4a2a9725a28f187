#pragma once
// Lookups in the match's technology table, shared by the technology, inspiration and economy
// rules.
#include <memory>

#include "model/enums/TechnologyEnum.h"

namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
namespace Core {
class TechnologySettings;
}
}  // namespace Torvane::CommonsEntity::GameSettings

namespace Torvane::CommonsEntity::CoreGame {
class Player;
}

namespace Torvane::CoreGameLogic::CoreRules::Technology {

class TechnologyTable {
 public:
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using TechnologySettings = CommonsEntity::GameSettings::Core::TechnologySettings;

  TechnologyTable() = delete;

  // The technology's row; null when the table or the row is missing.
  static const TechnologySettings* Find(const CommonsEntity::GameSettings::GameStateSettings& settings,
                                        TechnologyEnum technology);
  // The technology's row; std::out_of_range when it is missing.
  static const TechnologySettings& Get(const CommonsEntity::GameSettings::GameStateSettings& settings,
                                       TechnologyEnum technology);
  // Removes the first None entry of the player's technologies (every player starts with one),
  // when there is one; the steps that change a player (an inspiration purchase, a ruin reward,
  // the end-of-turn offer) take it out before they test and price.
  static void RemoveFirstNone(CommonsEntity::CoreGame::Player& player);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Technology
