/*
 * Copies the tribe keys into a vector so that one random number can serve as an index into them.
 */
#include "turn_engine/setup/TribeForBotCalculator.h"

#include <stdexcept>
#include <vector>

#include "app_base/RandomGenerator.h"
#include "model/settings/GameStateSettings.h"

namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators {

CommonsEntity::CoreGame::TribesEnum TribeForBotCalculator::GetBotTribe(
    const CommonsEntity::GameSettings::GameStateSettings& settings) {
  std::vector<CommonsEntity::CoreGame::TribesEnum> tribes;
  for (const auto& [tribe, value] : settings.Meta->Tribes) tribes.push_back(tribe);
  const auto index = static_cast<std::size_t>(Core::RandomGenerator::GetRandom(static_cast<std::int32_t>(tribes.size())));
  // With an empty table the size is 0, so whatever index was drawn fails this test and the vector
  // is never read out of bounds.
  if (index >= tribes.size()) {
    throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
  }
  return tribes[index];
}

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators
