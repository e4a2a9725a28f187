/*
 * Builds a fresh list from the tribe's start properties on each call, with two fixed entries in
 * front.
 */
#include "turn_engine/setup/StartCoreTechnologiesCalculator.h"

#include "model/state/player/StartProperties.h"

namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators {

std::vector<StartCoreTechnologiesCalculator::TechnologyEnum> StartCoreTechnologiesCalculator::GetStartCoreTechnologies(
    const std::vector<TechnologyEnum>&, CommonsEntity::CoreGame::TribesEnum tribe) {
  std::vector<TechnologyEnum> result{TechnologyEnum::None, TechnologyEnum::Default};
  const TechnologyEnum start = CommonsEntity::CoreGame::Tribes::TribesStartProperties::GetStartProperties(tribe).Technology;
  // A tribe whose start technology is None gets two entries, not three; without the test None
  // would appear twice.
  if (start != TechnologyEnum::None) result.push_back(start);
  return result;
}

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators
