/*
 * Fills the card of one map tile and the rows that list what could be done there. Binding the
 * popup reads the tile's cell from the running match, writes title, icon and description from it,
 * then refills a list the popup owns. That list is bound to the scroll view, and each row picks
 * its icon, yield marks and name by the concrete type of its action. Without a running match,
 * popup and rows stop early and leave their texts untouched.
 */
#include "match_popups/TileInfoPopupView.h"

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

namespace {
std::string Lower(std::string text) {
  // The cast matters: a plain char can be negative for bytes above 127, and std::tolower is
  // undefined for such values.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}
template <class E>
std::string LowerName(E value) {
  // Goes from enum name to text key to displayed text, and lowers the case last so that the word
  // can stand inside a sentence.
  return Lower(PopupText(EnumKey(EnumName(value))));
}
void Show(Platform::UI::Image* image, bool shown) {
  // The yield icons are optional links, so a row template may leave them out.
  if (image != nullptr) image->Object().SetActive(shown);
}
}  // namespace

// ---- tile ----

void TileInfoPotentialActionsItemView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel TileInfoPotentialActionsItemView::SampleModel() const {
  auto action = std::make_shared<TileBuildAction>();
  action->BuildingType = CG::CoreGameEnums::BuildingTypeEnum::Farm;
  return TileActionPtr(action);
}

void TileInfoPotentialActionsItemView::OnBind() {
  auto* play = LiveMatch();
  const auto* icons = PopupContext::Icons();
  if (play == nullptr) return;
  const TileAction& action = *Model();
  const auto& core = *play->Settings().Core;
  if (icons != nullptr) SetIcon(actionIcon, Game::ActionsBar::GetActionIcon(&action, *icons));
  // Undoes the hiding in the last branch below, so a row bound again to a named action gets its
  // name back.
  SetActive(actionName, true);
  if (const auto* harvest = action.As<TileResourceGatheringAction>()) {
    const auto& g = *core.ResourceGatheringSettings->At(harvest->ResourceGatheringType);
    Show(coinIcon, g.GiveCoin > 0);
    Show(foodIcon, g.GiveFood > 0);
    // Hidden explicitly, since an earlier binding to a building may have left it showing.
    Show(unitIcon, false);
    SetText(actionName, PopupText(EnumKey(EnumName(harvest->ResourceGatheringType))));
  } else if (const auto* build = action.As<TileBuildAction>()) {
    const auto& b = *core.BuildingAttributes->At(build->BuildingType);
    // One positive source is enough: with 0 on creation, 0 per turn and a neighbour bonus of 1 per
    // turn, the coin mark still shows. Amounts are not displayed.
    Show(coinIcon, b.CoinForCreate > 0 || b.CoinForTurn > 0 || b.BonusAroundCellCoinPerCreate > 0 || b.BonusAroundCellCoinPerTurn > 0);
    Show(foodIcon, b.FoodForCreate > 0 || b.FoodForTurn > 0 || b.BonusAroundCellFoodPerCreate > 0 || b.BonusAroundCellFoodPerTurn > 0);
    Show(unitIcon, b.Population > 0);
    SetText(actionName, PopupText(EnumKey(EnumName(build->BuildingType))));
  } else if (const auto* terraform = action.As<TileTerraformingAction>()) {
    Show(coinIcon, false);
    Show(foodIcon, false);
    Show(unitIcon, false);
    SetText(actionName, PopupText(EnumKey(EnumName(terraform->TerraformingType))));
  } else {
    // A kind the row has no words for (a road): the placeholder picture, no name.
    SetActive(actionName, false);
    // Replaces the icon already set above, so this has to come after that call.
    if (icons != nullptr) SetIcon(actionIcon, icons->TemporaryIcon);
  }
}

Core::View::ViewModel TileInfoPotentialActionsScrollView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<Common::DataKeepers::ObsList<TileActionPtr>>());
}

void TileInfoPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel TileInfoPopupView::SampleModel() const { return Core::View::ViewModel::Value(CG::Tile{4, 3}); }

void TileInfoPopupView::OnBind() {
  // Wired before the match lookup, so the button can close the popup even when there is no match
  // to read.
  BindClick(actionButton, [] { HidePopup(ViewType::Popup_TileInfoPopup); });
  // The list is bound before it is filled; the rows depend on the later Clear and Add calls
  // reaching the scroll view.
  BindBindable(tileActions, static_cast<Common::Bind::IBindable<std::shared_ptr<Common::DataKeepers::ObsList<TileActionPtr>>>*>(
                                tileInfoPotentialActionsScrollView));
  auto* play = LiveMatch();
  if (play == nullptr) return;
  const CG::Tile tile = Model();
  const CG::GameState& state = *play->GameState;
  // The result is dereferenced unchecked, so the model must be a tile that lies on the current
  // map.
  const auto& cell = *state.Map->MapCells.Get(tile);
  using CommonsEntity::Map::EnviromentResourceTypeEnum;
  using CommonsEntity::Map::ResourceTypeEnum;
  SetText(titleValue, PopupText(EnumKey(EnumName(cell.TerrainTypeCell))));
  if (const auto* icons = PopupContext::Icons()) {
    SetIcon(icon, cell.ResourceType != ResourceTypeEnum::None ? icons->GetResourceIcon(cell.ResourceType)
                                                               : icons->GetTileIcon(cell.TerrainTypeCell, cell.EnviromentResourceType));
  }
  std::string text;
  // The first hit wins: a cell with both a resource and an environment resource names only the
  // resource, matching the icon choice above. The terrain's own description is used when it has
  // neither.
  if (cell.ResourceType != ResourceTypeEnum::None) {
    text = PopupText("TXT_HERE_PLACED") + " " + LowerName(cell.ResourceType) + ".";
  } else if (cell.EnviromentResourceType != EnviromentResourceTypeEnum::None) {
    text = PopupText("TXT_HERE_PLACED") + " " + LowerName(cell.EnviromentResourceType) + ".";
  } else {
    text = PopupText(EnumKey(EnumName(cell.TerrainTypeCell), "_DESCRIPTION"));
  }
  std::string gathering;
  for (const auto& action : TileActionFactory::GetPossibleActionsOnTile(state, play->PlayerId, tile)) {
    if (action->Action != TileAvailableActionsEnum::ResourceGatheringResource) continue;
    if (const auto* harvest = action->As<TileResourceGatheringAction>()) gathering += LowerName(harvest->ResourceGatheringType) + ", ";
  }
  if (!gathering.empty()) {
    // Drops the last separator: "fruit, fish, " becomes "fruit, fish". The emptiness check must
    // stay around this, because 0 - 2 wraps to a huge unsigned size and resize would throw.
    gathering.resize(gathering.size() - 2);
    text += "\n" + PopupText("TXT_YOU_CAN") + " " + gathering + ". ";
  }
  SetText(description, text);
  // The list lives as long as the popup, so without clearing, a second binding would append to the
  // previous tile's actions.
  tileActions->Clear();
  // Asks for potential actions, not the possible ones used for the sentence above, and keeps every
  // kind the factory returns.
  for (const auto& action : TileActionFactory::GetPotentialActionsOnTile(state, play->PlayerId, tile)) tileActions->Add(action);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
TileInfoPopupView::TileInfoPopupView() = default;
TileInfoPopupView::~TileInfoPopupView() = default;
TileInfoPotentialActionsItemView::TileInfoPotentialActionsItemView() = default;
TileInfoPotentialActionsItemView::~TileInfoPotentialActionsItemView() = default;
TileInfoPotentialActionsScrollView::TileInfoPotentialActionsScrollView() = default;
TileInfoPotentialActionsScrollView::~TileInfoPotentialActionsScrollView() = default;

}  // namespace Torvane::Quarn::View::Popups
