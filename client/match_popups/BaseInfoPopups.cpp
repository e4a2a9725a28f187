/*
 * Fills the city card and the building card from the object each one is bound to. Both OnBind
 * methods take the same path: bind the bottom button, look up the live match, then write the texts
 * and the icon. The match comes from LiveMatch and the icons from PopupContext, and either may be
 * absent. Without a match a card keeps its template's content but can still be closed; without
 * icons it loses only the picture.
 */
#include "match_popups/BaseInfoPopups.h"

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

// ---- city ----

void CityInfoPopup::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel CityInfoPopup::SampleModel() const {
  auto city = std::make_shared<CG::City>(CG::Tile{3, 3});
  // Without a match the sample keeps its default player id, which does no harm, as OnBind then
  // returns before it looks up the owner.
  if (const auto* play = LiveMatch()) city->PlayerId = play->PlayerId;  // a city of the player's own
  return city;
}

void CityInfoPopup::OnBind() {
  BindClick(bottomButton, [] { HidePopup(ViewType::Popup_CityInfoPopup); });
  auto* play = LiveMatch();
  if (play == nullptr) return;
  const CG::City& city = *Model();
  const auto& owner = GameStateExtention::GetPlayer(*play->GameState, city.PlayerId);
  const auto* icons = PopupContext::Icons();
  // A village is told from a city by its owner's tribe, not by the player id: an owner whose tribe
  // is Non takes the village branch.
  if (owner->Tribe != CG::TribesEnum::Non) {
    SetText(titleValue, PopupText("TXT_CITY"));
    // The stored level counts from zero, so a city with Level 0 reads "Current city level 1".
    SetText(description, "Current city level " + std::to_string(city.Level.Get() + 1));
    if (icons != nullptr) SetIcon(icon, icons->city);
  } else {
    SetText(titleValue, PopupText("TXT_BARBARIAN_VILLAGE"));
    // A village shows no level; its title text serves as the description too.
    SetText(description, PopupText("TXT_BARBARIAN_VILLAGE"));
    if (icons != nullptr) SetIcon(icon, icons->village);
  }
}

// ---- building ----

void BuildingInfoPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel BuildingInfoPopupView::SampleModel() const {
  auto building = std::make_shared<CG::Building>();
  // The type is the one field OnBind reads from a building, so the sample sets nothing else.
  building->TypeBuilding = CG::CoreGameEnums::BuildingTypeEnum::Farm;
  return building;
}

void BuildingInfoPopupView::OnBind() {
  BindClick(bottomButton, [] { HidePopup(ViewType::Popup_BuildingInfoPopup); });
  auto* play = LiveMatch();
  if (play == nullptr) return;
  const auto type = Model()->TypeBuilding;
  // The identifier as it stands: the card names the kind, the description explains it.
  SetText(titleValue, EnumName(type));
  if (const auto* icons = PopupContext::Icons()) SetIcon(icon, icons->GetBuildingIcon(type));
  // The description is built from the match's core settings, which is why this card needs a live
  // match although its model holds the type.
  SetText(description, Utils::BuildingDescriptionCreator(*play->Settings().Core, type, specialsColor).GetBuildingDescription());
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
BuildingInfoPopupView::BuildingInfoPopupView() = default;
BuildingInfoPopupView::~BuildingInfoPopupView() = default;
CityInfoPopup::CityInfoPopup() = default;
CityInfoPopup::~CityInfoPopup() = default;

}  // namespace Torvane::Quarn::View::Popups
