#pragma once
// A human player's meta technologies for a match.
#include "model/enums/RankIdEnum.h"

namespace Torvane::CommonsEntity::CoreGame {
class PlayerStartBattleData;
}
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators {

struct TechnologyForRealPlayerCalculator {
  // Technologies = Default, the new-profile technologies (table order), then the start data's
  // own, each once.
  static void CalculateDefaultMetaTechnologyForRealPlayer(CommonsEntity::CoreGame::PlayerStartBattleData& playerStartData,
                                                          const CommonsEntity::GameSettings::GameStateSettings& settings);
  // Technologies = those of the start data that the ranks up to idRank grant (each once), then
  // every new-profile technology not yet held.
  static void CalculateRankMetaTechnologyForRealPlayer(CommonsEntity::CoreGame::PlayerStartBattleData& playerMetaData,
                                                       const CommonsEntity::GameSettings::GameStateSettings& settings,
                                                       CommonsEntity::RankSystem::RankIdEnum idRank);
};

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators
