/*
 * Fills and lays out the panel for the selected city, building or tile, with a row of action
 * buttons beside it. Selection events reach UpdateState, which picks ShowCityInfo,
 * ShowBuildingInfo or ShowTileInfo; these set texts and icons and work on userActions_, the list
 * the grid view is bound to. Because the width depends on the number of buttons, UpdateState
 * leaves resizeDue_ set and Update runs UserActionsMenuResize later. city_ is held only while a
 * city is selected and lets the shop switch refill the row without a new event.
 */
#include "match_hud/actions/SelectedObject.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "app/LangIds.h"
#include "app/Log.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/ActionsBarController.h"
#include "match_client/CityMenuController.h"
#include "match_client/Selection.h"
#include "match_hud/actions/ActionsBar.h"
#include "model/intents/items/TerraformingIntent.h"
#include "model/queries/GameStateExtention.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "platform/Engine.h"
#include "rules/cities/CityCapitalExtention.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/economy/CoinRules.h"
#include "rules/technologies/ResearchTechnologyRules.h"
#include "rules/tiles/BuildingActionsFactory.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/tiles/TileActionFactory.h"
#include "rules/units/CityActionFactory.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/ViewType.h"
#include "match_hud/actions/UserActionView.h"
#include "match_hud/actions/UserActions.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

using CommonsEntity::CoreGame::Building;
using CommonsEntity::CoreGame::City;
using CommonsEntity::CoreGame::Tile;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CoreGameLogic::CoreRules::ActionBlockReason;
using CoreGameLogic::CoreRules::ActionBlockReasonCreateUnit;
using CoreGameLogic::CoreRules::CreateUnitAction;
using CoreGameLogic::CoreRules::Technology::TechnologyStatus;
using CoreGameLogic::CoreRules::TileAction;
using CoreGameLogic::CoreRules::TileBuildAction;
using CoreGameLogic::CoreRules::TileResourceGatheringAction;
using CoreGameLogic::CoreRules::TileRoadAction;
using CoreGameLogic::CoreRules::TileTerraformingAction;
using CoreGameLogic::CoreRules::TileActionAvailableChecker;
using Core::View::ViewLayer;
using Core::View::ViewType;

namespace {


// Stable sort by ascending cost.
void SortByCost(std::vector<UserActionItem>& items) {
  // Actions of equal cost keep the order they came in: costs 5, 3, 5 become 3, then the first 5,
  // then the second.
  std::stable_sort(items.begin(), items.end(),
                   [](const UserActionItem& a, const UserActionItem& b) { return a->GetUserAction()->Cost < b->GetUserAction()->Cost; });
}

// A type without an attribute counts as group None, so it never passes for a Common unit.
UnitGroupEnum GroupOf(const CorePlay& play, UnitTypeEnum type) {
  const auto attribute = MatchClient::UserUnitAttribute(play, type);
  return attribute ? attribute->UnitGroup : UnitGroupEnum::None;
}

bool Contains(const std::vector<UnitTypeEnum>& list, UnitTypeEnum type) { return std::find(list.begin(), list.end(), type) != list.end(); }

}  // namespace

// ---- the tile's name and icon ----

void SelectedTileInfo::BindData(const Tile& tile) {
  // Stored ahead of the checks, so the tile is remembered even when the view is not live.
  tile_ = tile;
  if (view_ == nullptr || !view_->Live()) return;
  const CorePlay& play = view_->Play();
  const auto& icons = view_->Icons();
  const auto& cell = play.MapData()->MapCells.Get(tile);
  if (cell == nullptr) return;
  if (view_->objectName != nullptr) view_->objectName->SetText(Common::IO::Serialize::EnumName(cell->TerrainTypeCell));
  // The icon is chosen in falling priority: the player's terraforming intent for this tile, the
  // cell's resource, then the bare terrain. An empty SpriteRef means nothing was found yet, so an
  // earlier step that yields no sprite also falls through to the next.
  SpriteRef icon;
  for (const auto& intent : play.UserPlayer().RoundData->TerraformingTiles) {
    if (intent && intent->Tile == tile) {
      icon = icons.GetTerraformingIcon(intent->TerraformingType);
      break;
    }
  }
  if (!icon && cell->ResourceType != CommonsEntity::Map::ResourceTypeEnum::None) icon = icons.GetResourceIcon(cell->ResourceType);
  if (!icon) {
    try {
      icon = icons.GetTileIcon(cell->TerrainTypeCell, cell->EnviromentResourceType);
    } catch (const std::invalid_argument&) {
      icon = icons.unknown;  // a terrain the atlas draws no tile for
    }
  }
  if (view_->currentIcon != nullptr) view_->currentIcon->SetSprite(icon);
  // The unsorted list; the panel replaces it at once with the ordered one.
  auto& list = *view_->userActions_;
  list.Clear();
  for (const auto& action : CoreGameLogic::CoreRules::TileActionFactory::GetPossibleActionsOnTile(*play.GameState, play.PlayerId, tile)) {
    list.Add(std::make_shared<UserActionWithBlockReason>(play, action));
  }
}

// ---- the panel ----

const IconsHolder& SelectedObjectInfoView::Icons() const { return iconsHolder != nullptr ? *iconsHolder : ActionsBar::HudIcons(); }

void SelectedObjectInfoView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void SelectedObjectInfoView::OnBind() {
  if (!Live()) {
    Show(frame, false);
    return;
  }
  // Bound before the selection events, because BindData writes through this view and returns early
  // without it.
  selectedTileInfo_.Bind(*this);
  Show(raycastShield, true);
  Show(userActionsMenuCloseButton, true);
  // Emptied before the grid is bound, so no buttons from an earlier bind appear.
  userActions_->Clear();
  if (userActionsGridView != nullptr) {
    userActionsGridView->corePlay = &Play();
    BindBindable(userActions_, userActionsGridView);
  }
  BindEnumEvent(Play().Selection->SelectionEvents,
                [this](const SelectionEventType& type, const std::any& object) { UpdateState(type, object); });
  BindClick(unitsTypeSwitchButton, [this] { OnUnitsSwitchClick(); });
  BindClick(cityInfoButton, [this] { OnInfoClick(); });
  BindClick(objectInfoButton, [this] { OnInfoClick(); });
  BindClick(userActionsMenuCloseButton, [this] { Play().Selection->DeSelectAll(); });
  BindHolderEventNotify(&Play().UserPlayer().SummonToken, [this](auto&, const int& tokens, const int&) { OnSummonTokens(tokens); });
  SetSwitchLabel();
  // Starts from the state of no selection, which hides the frame and also the close button shown a
  // few lines above.
  UpdateState(SelectionEventType::None, std::any());
}

void SelectedObjectInfoView::OnUnbind() {
  userActions_->Clear();
  Show(userActionsMenuCloseButton, false);
  Show(raycastShield, false);
  resizeDue_ = false;
  city_.reset();
}

// Handles one selection event. Every type but None must carry a payload, UnitSelected included,
// although only the city, building and tile cases read it. The city values and the notification
// are hidden first, and only the city case can bring the values back.
void SelectedObjectInfoView::UpdateState(SelectionEventType type, const std::any& object) {
  Show(cityParametersContainer, false);
  Show(unitsTypeSwitchButtonNotification, false);
  Show(userActionsMenuCloseButton, true);
  if (type != SelectionEventType::None && !object.has_value()) {
    Core::Log::Error("No object attached to event");
    throw std::invalid_argument("No object attached to event");
  }
  switch (type) {
    case SelectionEventType::None:
    case SelectionEventType::UnitSelected:
      Show(userActionsMenuCloseButton, false);
      Show(frame, false);
      city_.reset();
      return;
    case SelectionEventType::CitySelected: {
      const auto* city = std::any_cast<std::shared_ptr<City>>(&object);
      if (city == nullptr || !*city) throw std::invalid_argument("No object attached to event");
      // Each newly selected city opens with the common shop, whatever shop was open before.
      isCommonUnitsShopShow_ = true;
      ShowCityInfo(*city);
      if ((*city)->PlayerId == Play().PlayerId) {
        SetSwitchLabel();
        SetSwitchIcon();
      }
      break;
    }
    case SelectionEventType::BuildingSelected: {
      const auto* building = std::any_cast<std::shared_ptr<Building>>(&object);
      if (building == nullptr || !*building) throw std::invalid_argument("No object attached to event");
      // With no city held, a tap on the shop switch cannot write city actions into a building's
      // row.
      city_.reset();
      ShowBuildingInfo(*building);
      useUnitsSwitchContainer_ = false;
      break;
    }
    case SelectionEventType::TileSelected: {
      const auto* tile = std::any_cast<Tile>(&object);
      if (tile == nullptr) throw std::invalid_argument("No object attached to event");
      city_.reset();
      ShowTileInfo(*tile);
      useUnitsSwitchContainer_ = false;
      break;
    }
    default:
      Core::Log::Error("Need behavior for event recieving");
      throw std::logic_error("Need behavior for event recieving");
  }
  resizeDue_ = true;  // on the next frame, once the row's buttons are laid out
}

// Names the shop a tap would lead to, not the one on show: with the common units shown it says
// TXT_REINFORCEMENTS. SetSwitchIcon follows the same rule, so a change of isCommonUnitsShopShow_
// needs both.
void SelectedObjectInfoView::SetSwitchLabel() {
  if (unitsTypeSwitchButtonText == nullptr) return;
  unitsTypeSwitchButtonText->SetText(Text(isCommonUnitsShopShow_ ? Core::LangIds::TXT_REINFORCEMENTS : Core::LangIds::TXT_BARRACKS));
}

void SelectedObjectInfoView::SetSwitchIcon() {
  if (unitsTypeSwitchButtonIcon != nullptr) unitsTypeSwitchButtonIcon->SetSprite(isCommonUnitsShopShow_ ? summonUnitsIcon : commonUnitsIcon);
}

// Zero tokens gives the no-token color and one or more the default; this is separate from the
// threshold that OnUnitsSwitchClick tests.
void SelectedObjectInfoView::OnSummonTokens(int tokens) {
  Show(unitsTypeSwitchButtonNotification, false);
  if (unitsTypeSwitchButtonImage != nullptr) {
    unitsTypeSwitchButtonImage->SetColor(tokens < 1 ? unitsTypeSwitchButtonNoTokensColor : unitsTypeSwitchButtonDefaultColor);
  }
}

void SelectedObjectInfoView::OnUnitsSwitchClick() {
  // With enough tokens a tap toggles the shop. With fewer it falls back to the common shop, even
  // if the summon shop was open, and a toast is shown when that service exists.
  if (Play().UserPlayer().SummonToken.Get() >= NUMBER_OF_TOKENS_FOR_SUMMON_SHOP_SHOW) {
    Show(unitsTypeSwitchButtonNotification, false);
    isCommonUnitsShopShow_ = !isCommonUnitsShopShow_;
  } else {
    isCommonUnitsShopShow_ = true;
    if (auto* toasts = Play().Services().Toasts) toasts->ShowToast(Text(Core::LangIds::TXT_TOAST_MOTIVATE_EARN_SUMMON_TOKENS));
  }
  SetSwitchLabel();
  SetSwitchIcon();
  if (city_) ShowCityActionsMenu(*city_);
  resizeDue_ = true;
}

// Opens one popup by falling priority: city, building, tile. Variables declared in the if
// conditions stay in scope through the else branches, which is why the last branch can still use
// building. Tile::None opens nothing.
void SelectedObjectInfoView::OnInfoClick() {
  auto* views = Play().Services().Views;
  if (views == nullptr) return;
  const auto& selection = *Play().Selection;
  if (const auto city = selection.City_()) {
    views->Show(ViewType::Popup_CityInfoPopup, city, ViewLayer::Popups, true);
  } else if (const auto building = selection.SelectedBuilding.Get(); !building || building == Building::None()) {
    const Tile tile = selection.SelectedTile.Get();
    if (tile != Tile::None) views->Show(ViewType::Popup_TileInfoPopup, Core::View::ViewModel::Value(tile), ViewLayer::Popups, true);
  } else {
    views->Show(ViewType::Popup_BuildingInfoPopup, building, ViewLayer::Popups, true);
  }
}

// Shows a city in one of two forms. A city whose owner has a tribe gets level, food and income;
// one without an owner record or a tribe appears as a barbarian village with a name and icon. Both
// forms then go through the same unit slots and action row.
void SelectedObjectInfoView::ShowCityInfo(const std::shared_ptr<City>& cityPtr) {
  const City& city = *cityPtr;
  city_ = cityPtr;
  Show(frame, true);
  const CorePlay& play = Play();
  const bool own = city.PlayerId == play.PlayerId;
  const auto* owner = play.GameState->Players.Find(city.PlayerId);
  // Both owner and the pointer it leads to are checked here, and the income line below relies on
  // that when it dereferences twice.
  const bool tribe = owner != nullptr && *owner && (*owner)->Tribe != CommonsEntity::CoreGame::TribesEnum::Non;
  const auto& icons = Icons();
  if (tribe) {
    Show(selectedObjectInfo, false);
    Show(cityParametersContainer, true);
    if (currentIcon != nullptr) currentIcon->SetSprite(icons.city);
    Show(capitalContainer, CoreGameLogic::CoreRules::CityCapitalExtention::IsCapital(city, *play.GameState));
    // Levels count from zero inside and from one on screen: Level 0 reads as 1.
    if (cityInfoLevelValue != nullptr) cityInfoLevelValue->SetText(std::to_string(city.Level.Get() + 1));
    if (cityInfoFoodValue != nullptr) {
      const auto& levels = play.Settings().Core->Cities->Levels;
      // The unshifted level is the index here, so Level 0 takes the first record. Food 3 with
      // FoodForUp 5 gives "3/5".
      const int level = city.Level.Get();
      // A level the settings hold no record for shows its food alone.
      const bool known = levels && level >= 0 && level < static_cast<int>(levels->size()) && (*levels)[level];
      cityInfoFoodValue->SetText(std::to_string(city.Food.Get()) +
                                 (known ? "/" + std::to_string((*levels)[level]->FoodForUp) : std::string()));
    }
    if (cityInfoCoinIncomeValue != nullptr) {
      cityInfoCoinIncomeValue->SetText(
          "+" + std::to_string(CoreGameLogic::CoreRules::EconomicRules::CoinRules::GetCoinsPassiveCity(*play.GameState, **owner, city)));
    }
  } else {
    Show(selectedObjectInfo, true);
    Show(cityParametersContainer, false);
    if (currentIcon != nullptr) currentIcon->SetSprite(icons.village);
    Show(unitsTypeSwitchContainer, false);
    if (objectName != nullptr) objectName->SetText(Text(Core::LangIds::TXT_BARBARIAN_VILLAGE));
  }
  Show(yourCityText, own);
  // The row is measured here before the actions below are filled in, so this width is provisional
  // until Update resizes it.
  ShowBuildingMenu(true, own);
  ShowCityUnitsInfo(city);
  ShowCityActionsMenu(city);
}

// Draws the city's occupied and free unit places. Only Common and Ships units count; each id in
// city.Units is looked up in the list of all units, and an id with no match adds nothing.
void SelectedObjectInfoView::ShowCityUnitsInfo(const City& city) {
  const auto& state = *Play().GameState;
  const int limit = CoreGameLogic::Extentions::CityPopulationExtension::GetCityPopulationLimit(city, state);
  int n = 0;
  const auto units = CommonsEntity::CoreGame::GameStateExtention::GetAllUnits(state);
  for (const auto& id : city.Units) {
    for (const auto& unit : units) {
      if (!unit || unit->Id != id || !unit->Attribute) continue;
      if (unit->Attribute->UnitGroup == UnitGroupEnum::Common || unit->Attribute->UnitGroup == UnitGroupEnum::Ships) ++n;
      break;
    }
  }
  const auto& icons = Icons();
  const SpriteRef& full = unitSlotFull ? unitSlotFull : icons.corn;
  const SpriteRef& empty = unitSlotEmpty ? unitSlotEmpty : icons.corn;
  for (int i = 0; i < static_cast<int>(unitSlots.size()); ++i) {
    auto* slot = unitSlots[i];
    if (slot == nullptr) continue;
    slot->SetSprite(i < n ? full : empty);
    // With n 3 and limit 5, slots 0 to 2 are full, 3 and 4 empty and the rest hidden. With n 6 and
    // limit 4, six are shown, all full, as long as there are that many slots.
    slot->Object().SetActive(i < std::max(n, limit));
  }
}

// Fills the row with units the player may create in this city. First, kept gathers the actions
// whose technology is not locked by meta and is either in the start data or researched in the
// match; then the open shop decides which of them become buttons.
void SelectedObjectInfoView::ShowCityActionsMenu(const City& city) {
  const CorePlay& play = Play();
  if (city.PlayerId != play.PlayerId) return;
  const auto& player = play.UserPlayer();
  const auto& start = player.PlayerStartData;
  std::vector<std::shared_ptr<CreateUnitAction>> kept;
  for (const auto& action : CoreGameLogic::CoreRules::CityActionFactory::GetCreateUnitActions(*play.GameState, city, play.PlayerId)) {
    const auto attribute = MatchClient::UserUnitAttribute(play, action->UnitTypeEnum);
    const TechnologyEnum technology = attribute ? attribute->TechnologyType : TechnologyEnum::None;
    if (CoreGameLogic::CoreRules::Technology::ResearchTechnologyRules::GetTechnologyStatus(*play.GameState, player, technology) ==
        TechnologyStatus::LockedByMeta) {
      continue;
    }
    const bool opened = start && std::find(start->Technologies.begin(), start->Technologies.end(), technology) != start->Technologies.end();
    if (opened || player.Technologies.Contains(technology)) kept.push_back(action);
  }
  userActions_->Clear();
  std::vector<UserActionItem> items;
  if (isCommonUnitsShopShow_) {
    for (const auto& action : kept) {
      // The item is built first because the block reason on the next line is asked of it, not of
      // the action.
      auto item = std::make_shared<UserActionWithBlockReason>(play, action);
      if (item->GetActionBlockReasonCreateUnit() == ActionBlockReasonCreateUnit::WrongTribe) continue;
      if (GroupOf(play, action->UnitTypeEnum) != UnitGroupEnum::Common) continue;
      items.push_back(std::move(item));
    }
    SortByCost(items);
    // Two passes over the cost-sorted items put those lacking a technology last. Costs 2
    // (lacking), 3 and 5 come out as 3, 5, 2.
    for (const bool missing : {false, true}) {
      for (const auto& item : items) {
        if ((item->GetActionBlockReasonCreateUnit() == ActionBlockReasonCreateUnit::HaveNotTechnology) == missing) userActions_->Add(item);
      }
    }
    return;
  }
  // The summoned units: the match carries the player's champions as the deck of this match.
  const std::vector<UnitTypeEnum> deck = start && start->ChampionsDeck ? start->ChampionsDeck->Deck : std::vector<UnitTypeEnum>();
  const std::vector<UnitTypeEnum> reinforcements = CommonsEntity::CoreGame::PlayerExtention::GetAvailableReinforcementUnits(player);
  std::vector<std::shared_ptr<CreateUnitAction>> summoned;
  for (const auto* from : {&deck, &reinforcements}) {
    for (const auto& action : kept) {
      if (GroupOf(play, action->UnitTypeEnum) == UnitGroupEnum::Common || !Contains(*from, action->UnitTypeEnum)) continue;
      // An action named by both lists is taken once; comparing the shared pointers is enough, as
      // both passes walk the same kept list.
      if (std::find(summoned.begin(), summoned.end(), action) == summoned.end()) summoned.push_back(action);
    }
  }
  for (const auto& action : summoned) {
    if (Contains(deck, action->UnitTypeEnum)) items.push_back(std::make_shared<UserActionWithBlockReason>(play, action));
  }
  SortByCost(items);
  for (const auto& item : items) userActions_->Add(item);
}

// Shows a building and, if it is the player's, its own actions followed by those of its tile.
// Unlike the tile panel, it neither sorts nor groups them, so the factories' order is what the
// player sees.
void SelectedObjectInfoView::ShowBuildingInfo(const std::shared_ptr<Building>& building) {
  const CorePlay& play = Play();
  Show(frame, true);
  Show(selectedObjectInfo, true);
  Show(cityParametersContainer, false);
  if (objectName != nullptr) objectName->SetText(ActionsBar::LocalizedValue(play, Common::IO::Serialize::EnumName(building->TypeBuilding)));
  if (currentIcon != nullptr) currentIcon->SetSprite(Icons().GetBuildingIcon(building->TypeBuilding));
  ShowBuildingMenu(true, false);
  // Emptied ahead of the owner check, so another player's building ends with an empty row.
  userActions_->Clear();
  if (building->PlayerId != play.PlayerId) return;
  std::vector<UserActionItem> own;
  for (const auto& action : CoreGameLogic::CoreRules::BuildingActionsFactory::GetBuildingActions(*play.GameState, play.PlayerId, building)) {
    auto item = std::make_shared<UserActionWithBlockReason>(play, action);
    // WrongTribe matters for unit creation only; other kinds of action are added without asking
    // for that reason.
    if (std::dynamic_pointer_cast<CreateUnitAction>(action) != nullptr &&
        item->GetActionBlockReasonCreateUnit() == ActionBlockReasonCreateUnit::WrongTribe) {
      continue;
    }
    own.push_back(std::move(item));
  }
  for (const auto& item : own) userActions_->Add(item);
  for (const auto& action : CoreGameLogic::CoreRules::TileActionFactory::GetPossibleActionsOnTile(*play.GameState, play.PlayerId, building->Position)) {
    userActions_->Add(std::make_shared<UserActionWithBlockReason>(play, action));
  }
}

// Shows a tile and splits its possible actions into three groups: usable, refused and lacking a
// technology. An action whose technology is neither researched nor opened by meta research is left
// out entirely, as is one locked by meta.
void SelectedObjectInfoView::ShowTileInfo(const Tile& tile) {
  const CorePlay& play = Play();
  Show(frame, true);
  Show(selectedObjectInfo, true);
  Show(cityParametersContainer, false);
  // This also fills userActions_ with the plain list, so the Clear further down has to come after
  // it.
  selectedTileInfo_.BindData(tile);
  const auto& player = play.UserPlayer();
  const MatchClient::ActionsBarController controller(const_cast<CorePlay&>(play));
  std::vector<UserActionItem> free, refused, missing;
  for (const auto& action : CoreGameLogic::CoreRules::TileActionFactory::GetPossibleActionsOnTile(*play.GameState, play.PlayerId, tile)) {
    // Known: researched in the match or opened by the player's meta research.
    const TechnologyEnum technology = controller.RequiredTechnology(*action);  // throws for another kind
    bool known = player.Technologies.Contains(technology);
    // Each kind of action has its own meta check, which is skipped when the technology is already
    // researched in the match.
    if (const auto* g = action->As<TileResourceGatheringAction>()) {
      known = known || TileActionAvailableChecker::IsResourceGatheringMetaTechnologyResearched(player, g->ResourceGatheringType);
    } else if (const auto* b = action->As<TileBuildAction>()) {
      const auto& table = play.Settings().Core->BuildingAttributes;
      const auto* row = table ? table->Find(b->BuildingType) : nullptr;
      known = known || (row != nullptr && *row && TileActionAvailableChecker::IsBuildingMetaTechnologyResearched(player, **row));
    } else if (const auto* t = action->As<TileTerraformingAction>()) {
      known = known || TileActionAvailableChecker::IsTerraformingMetaTechnologyResearched(player, t->TerraformingType);
    } else if (action->As<TileRoadAction>() != nullptr) {
      known = known || TileActionAvailableChecker::IsRoadsMetaTechnologyResearched(player);
    }
    if (!known) continue;
    if (CoreGameLogic::CoreRules::Technology::ResearchTechnologyRules::GetTechnologyStatus(*play.GameState, player, technology) ==
        TechnologyStatus::LockedByMeta) {
      continue;
    }
    auto item = std::make_shared<UserActionWithBlockReason>(play, action);
    // Read before the item is moved into its group on the next line.
    const ActionBlockReason reason = item->GetActionBlockReason();
    (reason == ActionBlockReason::None ? free : reason == ActionBlockReason::HaveNotTechnology ? missing : refused).push_back(std::move(item));
  }
  // The missing group is not sorted and keeps the factory's order. With free costs 4 and 2 and a
  // refused cost 1, the row reads 2, 4, 1: the group counts before the cost.
  SortByCost(free);
  SortByCost(refused);
  userActions_->Clear();
  for (const auto* part : {&free, &refused, &missing}) {
    for (const auto& item : *part) userActions_->Add(item);
  }
  // Called after the list is filled, so the count is current. With no actions the row is hidden.
  ShowBuildingMenu(userActions_->Count() > 0, false);
}

// The flags go in first because UserActionsMenuResize reads both; useUnitsSwitch also decides
// which container becomes the row's parent.
void SelectedObjectInfoView::ShowBuildingMenu(bool shown, bool useUnitsSwitch) {
  useUnitsSwitchContainer_ = useUnitsSwitch;
  menuShown_ = shown;
  UserActionsMenuResize();
  Show(actionsMenuContainer, shown);
}

// Gives the width left for the row after the used part, measured against the HUD rectangle two
// parents up. With a HUD width of 1920, a layer at 14 and 400 used, 1492 remains. Infinity means
// no limit and is returned when a transform or rectangle in that chain is absent. The result can
// be negative, and the caller clamps it.
float SelectedObjectInfoView::RoomRightOf(float used) const {
  constexpr float kMargin = 14;  // as far from the right edge as the panel is from the left
  if (userActionsDynamicalContainer == nullptr) return std::numeric_limits<float>::infinity();
  const Platform::Transform* layer = userActionsDynamicalContainer->GetTransform().Parent();
  const Platform::Transform* hud = layer != nullptr ? layer->Parent() : nullptr;
  const auto* layerRect = layer != nullptr ? layer->Object().GetComponent<Platform::UI::RectTransform>() : nullptr;
  const auto* hudRect = hud != nullptr ? hud->Object().GetComponent<Platform::UI::RectTransform>() : nullptr;
  if (layerRect == nullptr || hudRect == nullptr) return std::numeric_limits<float>::infinity();
  return hudRect->Size().x - layerRect->AnchoredPosition().x - used - kMargin;
}

// Works out the panel width from the parts in use: info block, shop switch and row of actions. It
// also moves the row under the container it follows, and stores the sum in rowWidth_ and in the
// dynamic container's size.
void SelectedObjectInfoView::UserActionsMenuResize() {
  float width = selectedObjectInfoContainer != nullptr ? selectedObjectInfoContainer->Size().x : 0;
  // The row keeps its place against its new parent's anchors (a move keeps the local position).
  const auto moveRowUnder = [this](Platform::UI::RectTransform* parent) {
    if (actionsMenuContainer == nullptr || parent == nullptr) return;
    const Platform::Vector2 at = actionsMenuContainer->AnchoredPosition();
    actionsMenuContainer->GetTransform().SetParent(&parent->GetTransform(), false);
    actionsMenuContainer->SetAnchoredPosition(at);
  };
  if (useUnitsSwitchContainer_) {
    Show(unitsTypeSwitchContainer, true);  // the HUD's visibility flag for it is taken as set
    moveRowUnder(unitsTypeSwitchContainer);
    if (unitsTypeSwitchContainer != nullptr) width += unitsTypeSwitchContainer->Size().x;
  } else {
    Show(unitsTypeSwitchContainer, false);
    moveRowUnder(selectedObjectInfoContainer);
  }
  if (menuShown_) {
    const int n = userActions_->Count();
    // Each button takes its width plus one spacing, the last included: 4 buttons of 100 with
    // spacing 10 need 440. If only 300 is left, the row is cut to 300.
    float actions = n == 0 ? 0 : static_cast<float>(n) * (userActionWidth + userActionsSpacingValue);
    // A long row (a city's recruits) ends at the screen's right edge; the rest is dragged in.
    actions = std::min(actions, std::max(0.f, RoomRightOf(width)));
    width += actions;
    if (actionsMenuContainer != nullptr) actionsMenuContainer->SetSizeDelta({actions, actionsMenuContainer->SizeDelta().y});
  }
  rowWidth_ = width;
  if (userActionsDynamicalContainer != nullptr) {
    auto size = userActionsDynamicalContainer->SizeDelta();
    size.x = width;
    userActionsDynamicalContainer->SetSizeDelta(size);
  }
  // Active content is switched off and on again and ends active; inactive content is left alone.
  if (scrollViewContent != nullptr && scrollViewContent->ActiveSelf()) {
    scrollViewContent->SetActive(false);
    scrollViewContent->SetActive(true);
  }
}

// Resizes for two reasons: a turned screen, or a request left in resizeDue_ by a selection or a
// shop switch.
void SelectedObjectInfoView::Update() {
  Platform::ScreenOrientation now = Host().GetScreen().Orientation;
  using O = Platform::ScreenOrientation;
  // Values other than the three named count as Portrait, so a change between two of them causes no
  // resize.
  if (now != O::PortraitUpsideDown && now != O::LandscapeLeft && now != O::LandscapeRight) now = O::Portrait;
  if (now != prevousScreenOrientation_) {
    prevousScreenOrientation_ = now;
    if (IsBound() && Live()) UserActionsMenuResize();
  }
  if (resizeDue_ && IsBound()) {
    resizeDue_ = false;
    UserActionsMenuResize();
  }
}

// Gives null without a linked grid, so callers must test the result.
UserActionView* SelectedObjectInfoView::GetFirstAvailableGridView() const {
  return userActionsGridView != nullptr ? userActionsGridView->GetFirstAvailableView() : nullptr;
}

UserActionView* SelectedObjectInfoView::GetAvailableUnitView(UnitTypeEnum type) const {
  return userActionsGridView != nullptr ? userActionsGridView->GetAvailableUnitView(type) : nullptr;
}

}  // namespace Torvane::Quarn::Game::Ui
