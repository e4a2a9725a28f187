#include "match_popups/TechUnitInfoPopupView.h"

#include <algorithm>

#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_client/CorePlay.h"
#include "match_client/UserInteraction.h"
#include "meta_adapters/Profile.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "model/state/unit/Unit.h"
#include "rules/technologies/PriceTechnologyRules.h"
#include "rules/technologies/ResearchTechnologyRules.h"
#include "rules/units/UnitFactory.h"
#include "ui_toolkit/text_builders/DescriptionCreators.h"

namespace Torvane::Quarn::View::Popups {

using Common::IO::Serialize::EnumName;
using Core::View::ViewType;
using CoreGameLogic::CoreRules::Technology::PriceTechnologyRules;
using CoreGameLogic::CoreRules::Technology::ResearchTechnologyRules;
using CoreGameLogic::CoreRules::Technology::TechnologyStatus;
namespace CG = CommonsEntity::CoreGame;
using CG::CoreGameEnums::TechnologyEnum;
using CommonsEntity::GameSettings::Core::TechnologySettings;

// ---- a unit ----

void TechUnitInfoPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel TechUnitInfoPopupView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<TechDependentEntity>(CG::CoreGameEnums::UnitTypeEnum::Archer));
}

void TechUnitInfoPopupView::OnBind() {
  BindClick(actionButton, [] { HidePopup(ViewType::Popup_TechUnitInfoPopup); });
  const auto type = Model()->GetUnitType();
  SetText(titleValue, PopupText(EnumKey(EnumName(type))));
  auto* play = LiveMatch();
  if (play == nullptr || unitInfoView == nullptr) return;
  // A unit at the player's own levels (the profile's, else those brought into the match), made
  // for the card only: it never enters the match.
  const auto* profile = PopupContext::Profile();
  const auto& levels = profile != nullptr && profile->PlayerMeta.Get() != nullptr ? *profile->PlayerMeta.Get()->UnitsLevels
                                                                                   : *play->UserPlayer().PlayerStartData->UnitsLevels;
  auto unit = CoreGameLogic::CoreRules::UnitFactory::CreateUnitObject(type, play->Settings().Units->GetUnitAttribute(type, levels));
  unit->PlayerId = play->PlayerId;
  unitInfoView->corePlay = play;
  BindBindable(unit, static_cast<Common::Bind::IBindable<std::shared_ptr<CG::Unit>>*>(unitInfoView));
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
TechUnitInfoPopupView::TechUnitInfoPopupView() = default;
TechUnitInfoPopupView::~TechUnitInfoPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
