#pragma once
// The description of one bot of a developer toolkit battle (GameStateInitializer names it as
// GameStateInitializer::KitBotInitializeData).
#include <cstdint>

#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

struct KitBotInitializeData {
  using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  // The index the toolkit asks for; placement takes the free index instead.
  std::int32_t Index = 0;
  CommonsEntity::CoreGame::TribesEnum Tribe = CommonsEntity::CoreGame::TribesEnum::Non;
  CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum Difficulty =
      CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum::None;
  UnitTypeEnum LightUnitType = UnitTypeEnum::None;
  UnitTypeEnum RangeUnitType = UnitTypeEnum::None;
  UnitTypeEnum HeavyUnitType = UnitTypeEnum::None;
  UnitTypeEnum SiegeUnitType = UnitTypeEnum::None;
  UnitTypeEnum FreeUnitType = UnitTypeEnum::None;
  std::int32_t StartCoins = 0;
};

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
