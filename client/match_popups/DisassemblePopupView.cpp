/*
 * Asks the player to confirm taking down a building and passes the confirmed action to the match's
 * user interaction. OnBind looks up the building type's price and compares it with the player's
 * coins; the click handler reads that stored result later. Both buttons close the popup, whatever
 * the outcome.
 */
#include "match_popups/DisassemblePopupView.h"

#include <type_traits>

#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_client/CorePlay.h"
#include "match_client/MatchServices.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/Building.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "ui_toolkit/text_builders/DescriptionCreators.h"

namespace Torvane::Quarn::View::Popups {

using namespace CoreGameLogic::CoreRules;
using Core::View::ViewType;
using MatchClient::ActionUserBlockReason;
namespace CG = CommonsEntity::CoreGame;
using CG::CoreGameEnums::BuildingTypeEnum;
using Common::IO::Serialize::EnumName;

// ---- disassemble ----

void DisassemblePopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

// The sample carries the Building::None() placeholder. OnBind also accepts an action with a null
// building and treats its type as None.
Core::View::ViewModel DisassemblePopupView::SampleModel() const {
  auto action = std::make_shared<DisassembleBuildingAction>();
  action->Building = CG::Building::None();
  return action;
}

void DisassemblePopupView::OnBind() {
  BindClick(closeButton, [] { HidePopup(ViewType::Popup_DisassemblePopup); });
  // The handler reads available when clicked, so it sees the value set further down in OnBind. Too
  // few coins bring a toast instead of the action, and without a live match the click just closes
  // the popup.
  BindClick(disassembleButton, [this] {
    if (auto* play = LiveMatch()) {
      if (available) {
        play->Interaction->DisassembleBuilding(*Model());
      } else {
        ToastKey("TXT_TOAST_NOCONIS");
      }
    }
    HidePopup(ViewType::Popup_DisassemblePopup);
  });
  auto* play = LiveMatch();
  // Without a live match there are no settings or player to price against, so the texts, cost and
  // available stay as they were.
  if (play == nullptr) return;
  const auto type = Model()->Building != nullptr ? Model()->Building->TypeBuilding : BuildingTypeEnum::None;
  const auto& table = LiveCoreSettings().BuildingAttributes;
  const auto* found = table ? table->Find(type) : nullptr;
  cost = found != nullptr ? (*found)->DisassembleBuildingCost : 0;
  // Having exactly the price is enough: at a cost of 3, a player with 3 coins can disassemble and
  // one with 2 cannot. A type without settings has cost 0 but is still unavailable, so that 0 does
  // not mean free.
  available = found != nullptr && play->UserPlayer().Coins.GetValue() >= cost;
  SetText(titleValue, PopupText(EnumKey(EnumName(type))));
  SetText(disassembleDescription, Core::StringHelper::Format(PopupText("TXT_WANT_TO_DISASSEMBLE"), cost));
  SetText(disassembleButtonText, PopupText("TXT_DISASSEMBLE"));
  // The picture is optional: it is set only when the icons are there, the template links an image
  // and the building has a real type. Otherwise the image keeps its current sprite.
  if (const auto* icons = PopupContext::Icons(); icons != nullptr && iconImage != nullptr && type != BuildingTypeEnum::None) {
    iconImage->SetSprite(icons->GetBuildingIcon(type));
  }
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
DisassemblePopupView::DisassemblePopupView() = default;
DisassemblePopupView::~DisassemblePopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
