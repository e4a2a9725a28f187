/*
 * Routes a tile action or a unit choice to its popup and shows it through IViews, with the action
 * itself as the view's model. Tile actions are picked by ActionClass and passed on as their own
 * kind, while unit deployment builds a fresh action first. Both end in Show on the Popups layer
 * with the last argument true.
 */
#include "match_popups/PopupOpeners.h"

#include "rules/tiles/UserAction.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/view/ViewModel.h"

namespace Torvane::Quarn::View::Popups {

using CoreGameLogic::CoreRules::TileAction;
using Core::View::ViewLayer;
using Core::View::ViewType;

bool PopupOpeners::ShowTileActionPopup(Core::View::IViews& views, const std::shared_ptr<TileAction>& action) {
  using namespace CoreGameLogic::CoreRules;
  if (action == nullptr) return false;
  auto show = [&](ViewType type, Core::View::ViewModel model) {
    views.Show(type, std::move(model), ViewLayer::Popups, true);
    return true;
  };
  // static_pointer_cast makes no check at run time, so each class must be paired with the action
  // type that reports it; a wrong pair would hand the popup a pointer of the wrong type.
  switch (action->ActionClass()) {
    case TileAction::Class::Build: return show(ViewType::Popup_BuildingDeployPopup, std::static_pointer_cast<TileBuildAction>(action));
    case TileAction::Class::ResourceGathering:
      return show(ViewType::Popup_HarvestPopup, std::static_pointer_cast<TileResourceGatheringAction>(action));
    case TileAction::Class::Terraforming:
      return show(ViewType::Popup_TerraformingPopup, std::static_pointer_cast<TileTerraformingAction>(action));
    case TileAction::Class::Road: return show(ViewType::Popup_LayRoadPopup, std::static_pointer_cast<TileRoadAction>(action));
    case TileAction::Class::Disassemble:
      return show(ViewType::Popup_DisassemblePopup, std::static_pointer_cast<DisassembleBuildingAction>(action));
    case TileAction::Class::Other: return false;
  }
  // Reached only by a value that matches no case.
  return false;
}

void PopupOpeners::ShowUnitDeployPopup(Core::View::IViews& views, CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type,
                                       std::int32_t cost, std::optional<Common::Guid> buildingId) {
  auto action = std::make_shared<CoreGameLogic::CoreRules::CreateUnitAction>();
  action->UnitTypeEnum = type;
  action->Cost = cost;
  action->BuildingId = buildingId;
  views.Show(ViewType::Popup_UnitDeployPopup, action, ViewLayer::Popups, true);
}

}  // namespace Torvane::Quarn::View::Popups
