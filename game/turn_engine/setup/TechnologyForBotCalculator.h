#pragma once
// The meta technologies a default bot brings into a match, bought with a random fame budget
// from four fixed levels of technologies.
#include <cstdint>
#include <utility>
#include <vector>

#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"

namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
namespace Meta {
class SingleGameDifficultyDataItem;
}
}  // namespace Torvane::CommonsEntity::GameSettings

namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators {

struct TechnologyForBotCalculator {
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using Settings = CommonsEntity::GameSettings::GameStateSettings;

  // The four built-in levels, cheapest first; the order inside a level is the order of the
  // candidates the random picks index.
  static const std::vector<std::vector<TechnologyEnum>>& Levels();

  // {None}, the new-profile technologies (PvP bots only), the tribe's start technology, then
  // what a budget drawn in [TechnologyFameMin, TechnologyFameMax) buys level by level. A
  // single-player bot then keeps only what the ranks up to the one playerElo reaches grant.
  static std::vector<TechnologyEnum> GetBotMetaTecnologies(
      CommonsEntity::CoreGame::TribesEnum botTribe, bool isSingleGame,
      const CommonsEntity::GameSettings::Meta::SingleGameDifficultyDataItem& levelBotData, const Settings& settings,
      std::int32_t playerElo);
  // Random affordable picks of the level into `result` (an ordered set); a technology already
  // held costs nothing. Answers the budget left.
  static std::int32_t AddTechnologyLevel(const std::vector<TechnologyEnum>& level, std::vector<TechnologyEnum>& result,
                                         std::int32_t botFame, const Settings& settings);
  // Each technology with its Fame from the meta technology table, in list order; a technology
  // missing there fails with std::out_of_range.
  static std::vector<std::pair<TechnologyEnum, std::int32_t>> GetListTechnologyWithCost(
      const std::vector<TechnologyEnum>& technologies, const Settings& settings);
};

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators
