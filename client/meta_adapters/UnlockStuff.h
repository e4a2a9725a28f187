#pragma once
// The model of the unlocked-stuff popup: what was just opened or reached. Each popup sets exactly
// one member; the others keep their empty values (None, Non, 0).
#include <cstdint>

#include "model/enums/RankIdEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::Core::Adapters {

struct UnlockStuff {
  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum Champion = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::None;
  CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum Technology =
      CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum::None;
  CommonsEntity::CoreGame::TribesEnum Tribe = CommonsEntity::CoreGame::TribesEnum::Non;
  CommonsEntity::RankSystem::RankIdEnum Rank = CommonsEntity::RankSystem::RankIdEnum::None;
  std::int32_t NewFortressLevel = 0;
  std::int32_t NewHarbourLevel = 0;
  std::int32_t NewShipLevel = 0;
};

}  // namespace Torvane::Core::Adapters
