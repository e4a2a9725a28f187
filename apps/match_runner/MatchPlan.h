#pragma once
// What one headless match is made of: the seed, the map (a size row of the map settings or a fixed
// side length, and a preset) and the bots (2 to 8, each with a difficulty and a tribe).
#include <cstdint>
#include <string>
#include <vector>

#include "model/enums/MapSizeEnum.h"
#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/TribesEnum.h"

namespace Torvane::Apps::MatchRunner {

struct BotSeat {
  CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum Difficulty =
      CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum::Hard;
  // Non: the set-up draws one from the match's stream.
  CommonsEntity::CoreGame::TribesEnum Tribe = CommonsEntity::CoreGame::TribesEnum::Non;
};

struct MatchPlan {
  static constexpr std::int32_t MinBots = 2;
  static constexpr std::int32_t MaxBots = 8;

  std::int32_t Seed = 1;
  CommonsEntity::GameSettings::Map::MapSizeEnum Size = CommonsEntity::GameSettings::Map::MapSizeEnum::M;
  // 0: the side is drawn in the size row's range; otherwise the map is Side x Side, with the
  // distances of the size row and the edge windows widened to the side.
  std::int32_t Side = 0;
  std::string Preset = "Default";
  std::vector<BotSeat> Bots;
  // 0: the turn count of the game rules.
  std::int32_t TurnLimit = 0;

  // "M", or the fixed side: "40x40".
  std::string MapName() const;
  // "seed 7, M, Default, 4 bots" (the side when fixed).
  std::string Describe() const;
};

}  // namespace Torvane::Apps::MatchRunner
