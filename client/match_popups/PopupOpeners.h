#pragma once
// How the match screen opens the action popups: the tile action popup of the action's kind and
// the unit deploy popup, on the popup layer with the add-to-history flag, as the action bar, the
// city menu and the list of offered actions do.
#include <memory>
#include <optional>

#include "data_keepers/Guid.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::Core::View {
class IViews;
}
namespace Torvane::CoreGameLogic::CoreRules {
class TileAction;
}

namespace Torvane::Quarn::View::Popups {

struct PopupOpeners {
  // Build, harvest, terraform, road or disassemble by the action's class; false (nothing shown)
  // for an action of no such class.
  static bool ShowTileActionPopup(Core::View::IViews& views, const std::shared_ptr<CoreGameLogic::CoreRules::TileAction>& action);
  // A new deploy action for the kind: its cost at the player's level of it, the deploy slot's
  // building (none for the city itself).
  static void ShowUnitDeployPopup(Core::View::IViews& views, CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type,
                                  std::int32_t cost, std::optional<Common::Guid> buildingId = std::nullopt);
};

}  // namespace Torvane::Quarn::View::Popups
