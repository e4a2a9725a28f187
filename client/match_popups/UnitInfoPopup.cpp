#include "match_popups/UnitInfoPopup.h"

#include <cctype>

#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_client/CorePlay.h"
#include "match_hud/actions/ActionsBar.h"
#include "meta_adapters/Profile.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "rules/tiles/TileActionFactory.h"
#include "ui_toolkit/text_builders/DescriptionCreators.h"

namespace Torvane::Quarn::View::Popups {

using namespace CoreGameLogic::CoreRules;
using Common::IO::Serialize::EnumName;
using Core::View::ViewType;
namespace CG = CommonsEntity::CoreGame;
using CG::GameStateExtention;

// ---- unit ----

void UnitInfoPopup::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
  UnitCard::MissingLinks(out);
}

Core::View::ViewModel UnitInfoPopup::SampleModel() const {
  auto unit = std::make_shared<CG::Unit>();
  unit->UnitType = CG::CoreGameEnums::UnitTypeEnum::Warrior;
  return unit;
}

void UnitInfoPopup::OnBind() {
  BindClick(backButton, [] { HidePopup(ViewType::Popup_UnitInfoPopup); });
  BindClick(closeButton, [] { HidePopup(ViewType::Popup_UnitInfoPopup); });
  auto* play = LiveMatch();
  const CG::Unit& unit = *Model();
  // In a match the owner's level of the kind at match start; elsewhere (a deck's list in the
  // menus) the player's own level of it.
  int level = 0;
  if (play != nullptr && play->Playing.Get()) {
    const auto* owner = play->GameState->Players.Find(unit.PlayerId);
    if (owner != nullptr && (*owner)->PlayerStartData != nullptr) level = (*owner)->PlayerStartData->UnitsLevels->GetLevelUnit(unit.UnitType);
  } else if (const auto* profile = PopupContext::Profile(); profile != nullptr && profile->PlayerMeta.Get() != nullptr) {
    level = profile->PlayerMeta.Get()->UnitsLevels->GetLevelUnit(unit.UnitType);
  }
  shownLevel = level + 1;
  if (unit.Attribute == nullptr) return;
  const auto& values = unit.RealAttribute != nullptr ? *unit.RealAttribute : *unit.Attribute;
  FillUnitCard(unit.UnitType, shownLevel, *unit.Attribute, values);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
UnitInfoPopup::UnitInfoPopup() = default;
UnitInfoPopup::~UnitInfoPopup() = default;

}  // namespace Torvane::Quarn::View::Popups
