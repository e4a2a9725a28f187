#pragma once
// Insertion-ordered sets of technologies kept in a plain list: a value added twice is held once.
#include <algorithm>
#include <vector>

#include "model/enums/TechnologyEnum.h"

namespace Torvane::CoreGameLogic::DataForGameStateGenerator {

struct OrderedTechnologySet {
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  static bool Contains(const std::vector<TechnologyEnum>& set, TechnologyEnum value) {
    return std::find(set.begin(), set.end(), value) != set.end();
  }
  // Appends the value unless held; answers whether it was appended.
  static bool Add(std::vector<TechnologyEnum>& set, TechnologyEnum value) {
    if (Contains(set, value)) return false;
    set.push_back(value);
    return true;
  }
  static void AddAll(std::vector<TechnologyEnum>& set, const std::vector<TechnologyEnum>& values) {
    for (TechnologyEnum value : values) Add(set, value);
  }
};

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
