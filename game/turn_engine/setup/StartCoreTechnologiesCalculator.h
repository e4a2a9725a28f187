#pragma once
// The in-match technologies every player knows at turn one.
#include <vector>

#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"

namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators {

struct StartCoreTechnologiesCalculator {
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  // None, Default, then the tribe's start technology (the Europeans' for Non); `technologies`
  // is not read.
  static std::vector<TechnologyEnum> GetStartCoreTechnologies(const std::vector<TechnologyEnum>& technologies,
                                                              CommonsEntity::CoreGame::TribesEnum tribe);
};

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators
