#pragma once
// The champions of a default bot and the one it leads with.
#include <utility>
#include <vector>

#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
namespace Meta {
class SingleGameDifficultyDataItem;
}
}  // namespace Torvane::CommonsEntity::GameSettings

namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators {

struct ChampionsForBotCalculator {
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  // Single-player Medium: Mercenary; single-player Easy: the tribe's default leader. Otherwise
  // champions bought from a budget drawn in [ChampionsFameMin, ChampionsFameMax): random picks
  // among the champions the budget still affords (repeats allowed) until none is affordable;
  // Spearman when none was affordable at the start. The default is a random pick of the list.
  // A champion priced 0 or less fails with std::invalid_argument, since buying would not end.
  static std::pair<std::vector<UnitTypeEnum>, UnitTypeEnum> GetBotChampions(
      const CommonsEntity::GameSettings::Meta::SingleGameDifficultyDataItem& levelBotData,
      const CommonsEntity::GameSettings::GameStateSettings& settings, bool isSingleGame,
      CommonsEntity::CoreGame::TribesEnum botTribe, CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum difficulty);
};

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators
