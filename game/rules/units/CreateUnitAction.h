#pragma once
// A recruitment the city menu or a port offers: the kind, its coin cost, and the port to build
// it at (empty for the city itself).
#include <optional>

#include "data_keepers/Guid.h"
#include "model/enums/UnitTypeEnum.h"
#include "rules/tiles/UserAction.h"

namespace Torvane::CoreGameLogic::CoreRules {

class CreateUnitAction : public UserAction {
 public:
  ::Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum UnitTypeEnum =
      ::Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::None;
  std::optional<Common::Guid> BuildingId;
};

}  // namespace Torvane::CoreGameLogic::CoreRules
