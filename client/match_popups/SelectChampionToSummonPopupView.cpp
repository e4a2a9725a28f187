/*
 * Offers champions for summoning and passes the player's choice to the match. The popup turns its
 * model's items into an observable list for the scroll view, and an item view prices its champion
 * against the player's summon tokens when it is bound. Choosing an affordable one checks that the
 * city's reward is still open, sends the selection, closes the popup and moves on to the next unit
 * or city. The match is looked up afresh at bind and at click, since there may be none.
 */
#include "match_popups/SelectChampionToSummonPopupView.h"

#include <algorithm>

#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_client/CorePlay.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/RailsChains.h"
#include "match_client/UserInteraction.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/LandsGameSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "rules/cities/CityRewardPerDestroyRules.h"
#include "turn_engine/setup/RaidGameStateInitializer.h"

namespace Torvane::Quarn::View::Popups {

using Common::IO::Serialize::EnumName;
using Core::View::ViewType;
using CoreGameLogic::CoreRules::Cities::CityRewardPerDestroyRules;
namespace CG = CommonsEntity::CoreGame;
using CG::CoreGameEnums::RewardPerDestroyCityEnum;
using SelectChampionToSummon::RewardPending;
using SelectChampionToSummon::SelectChampionToSummonItem;
using SelectChampionToSummon::SummonCost;

// ---- the champions ----

int SelectChampionToSummon::SummonCost(const MatchClient::CorePlay& play, UnitTypeEnum type) {
  // The cost is taken at the player's own unit levels, so it belongs to this player and not to the
  // unit type alone. Neither the attribute nor the levels are checked for null: the type must be
  // present in the unit settings.
  return play.Settings().Units->GetUnitAttribute(type, *play.UserPlayer().PlayerStartData->UnitsLevels)->SummonCost;
}

// Uses the rules' answer for the BattleBonus choice as the sign that the city still has its reward
// to give. The block reason is required by the call but dropped here.
bool SelectChampionToSummon::RewardPending(const MatchClient::CorePlay& play, const Common::Guid& city) {
  CoreGameLogic::CoreRules::Cities::ActionBlockReasonCityRewardPerDestroy reason{};
  return CityRewardPerDestroyRules::Validate(*play.GameState, play.PlayerId, city, RewardPerDestroyCityEnum::BattleBonus, reason);
}

void SelectChampionToSummonItemView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel SelectChampionToSummonItemView::SampleModel() const {
  return std::make_shared<SelectChampionToSummonItem>(Common::Guid(), UnitTypeEnum::Golem);
}

void SelectChampionToSummonItemView::OnBind() {
  const auto type = Model()->GetUnitType();
  if (const auto* icons = PopupContext::Icons(); icons != nullptr && portrait != nullptr) portrait->SetSprite(icons->GetUnitPortraitIcon(type));
  SetText(unitName, PopupText(EnumKey(EnumName(type))));
  // Reset before the lookup, so that without a live match the item shows a price of 0 and stays
  // locked, whatever an earlier bind left.
  cost = 0;
  isAvaliableToPurchase = false;
  if (auto* play = LiveMatch()) {
    cost = SummonCost(*play, type);
    // Having exactly the cost is enough: with a cost of 5, 5 tokens unlock the item and 4 leave it
    // locked. The balance is read once per bind, so later changes to the tokens do not alter the
    // lock.
    isAvaliableToPurchase = play->UserPlayer().SummonToken.Get() >= cost;
  }
  if (itemLock != nullptr) itemLock->SetActive(!isAvaliableToPurchase);
  SetClickable(itemButton, isAvaliableToPurchase);
  if (isAvaliableToPurchase) BindClick(itemButton, [this] { OnChoose(); });
  // The sprite tag is appended after colouring, so the affordable or unaffordable colour wraps the
  // number alone.
  SetText(price, Colored(std::to_string(cost), isAvaliableToPurchase ? avaliableTuPurchasePriceColor : unavaliableTuPurchasePriceColor) +
                     "<sprite name=\"summon\">");
}

// Tests the match again because it can have gone since the bind, while affordability is the value
// stored by OnBind.
void SelectChampionToSummonItemView::OnChoose() {
  auto* play = LiveMatch();
  if (play == nullptr || !isAvaliableToPurchase) return;
  const auto& item = *Model();
  // The reward may have been settled while the popup was open; then nothing is sent, but the popup
  // still closes and the selection still advances.
  if (RewardPending(*play, item.GetPillagedCityGuid())) {
    // The rules supply the unit type and the tile for the chosen champion, and both go along with
    // the Champion choice.
    const auto [type, tile] = CityRewardPerDestroyRules::CreateChampion(*play->GameState, play->PlayerId, item.GetPillagedCityGuid(), item.GetUnitType());
    play->Interaction->SelectRewardPerDestroyCity(item.GetPillagedCityGuid(), RewardPerDestroyCityEnum::Champion, type, tile);
  }
  // Comes after the last use of the item, which is a reference into this view's model; the match
  // pointer used below does not depend on the popup.
  HidePopup(ViewType::Popup_SelectChampionToSummonPopup);
  if (play->RailsChains != nullptr) play->RailsChains->SelectNextUnitOrCity();
}

// An empty list is enough here, as the scroll view's model is the list itself.
Core::View::ViewModel SelectChampionToSummonScrollView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<ChampionList>());
}

Core::View::ViewModel SelectChampionToSummonPopupView::SampleModel() const {
  auto items = std::make_shared<std::vector<ChampionItem>>();
  items->push_back(std::make_shared<SelectChampionToSummonItem>(Common::Guid(), UnitTypeEnum::Golem));
  return items;
}

// Copies the item pointers into a new ChampionList because the scroll view binds to that type, not
// to the popup's plain vector. The items themselves stay shared with the model, and an empty
// vector gives an empty list.
void SelectChampionToSummonPopupView::OnBind() {
  auto list = std::make_shared<ChampionList>();
  for (const auto& item : *Model()) list->Add(item);
  // The cast picks the bindable base that takes a ChampionList; a null link stays null through it.
  BindBindable(list, static_cast<Common::Bind::IBindable<std::shared_ptr<ChampionList>>*>(selectChampionToSummonScrollView));
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
SelectChampionToSummonItemView::SelectChampionToSummonItemView() = default;
SelectChampionToSummonItemView::~SelectChampionToSummonItemView() = default;
SelectChampionToSummonPopupView::SelectChampionToSummonPopupView() = default;
SelectChampionToSummonPopupView::~SelectChampionToSummonPopupView() = default;
SelectChampionToSummonScrollView::SelectChampionToSummonScrollView() = default;
SelectChampionToSummonScrollView::~SelectChampionToSummonScrollView() = default;

}  // namespace Torvane::Quarn::View::Popups
