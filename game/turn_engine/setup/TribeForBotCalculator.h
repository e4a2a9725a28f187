#pragma once
// A random tribe for a bot.
#include "model/enums/TribesEnum.h"

namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators {

struct TribeForBotCalculator {
  // One key of the meta tribe table, drawn uniformly in table order; an empty table fails with
  // std::out_of_range.
  static CommonsEntity::CoreGame::TribesEnum GetBotTribe(const CommonsEntity::GameSettings::GameStateSettings& settings);
};

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator::Calculators
