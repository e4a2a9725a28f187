/*
 * Lets the player choose one reward for a pillaged city, whose Guid is the model. OnBind computes
 * from the live match what can be offered and caches it in the fields that the click handlers read
 * later. The bonus, token and unit handlers check that the reward is still pending, send the
 * choice through the match's Interaction and end in Done. The champion handler sends nothing: it
 * replaces this popup with the champion list, giving every item the city's Guid.
 */
#include "match_popups/PillageBonusPopupView.h"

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
#include "match_popups/SelectChampionToSummonPopupView.h"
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

// ---- the four choices ----

void PillageBonusPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel PillageBonusPopupView::SampleModel() const { return Core::View::ViewModel::Value(Common::Guid()); }

void PillageBonusPopupView::OnBind() {
  // Cleared before the match is looked up, so binding again without a match can't show the
  // champions or tokens of an earlier city.
  avaliableChampions.clear();
  pillagedCityLevel = 0;
  tokensRewardValue = 0;
  BindClick(battleBonusButton, [this] { OnBattleBonus(); });
  BindClick(summonTokenButton, [this] { OnSummonTokens(); });
  BindClick(unitsButton, [this] { OnUnits(); });
  BindClick(championButton, [this] { OnChampion(); });
  BindClick(closeButton, [this] { Done(); });
  // Off until the last line of OnBind decides, so the early return without a match leaves the
  // champion button not clickable.
  SetClickable(championButton, false);
  auto* play = LiveMatch();
  if (play == nullptr) return;
  const auto& state = *play->GameState;
  const auto possible = CityRewardPerDestroyRules::GetListPossibleChampions(state, play->PlayerId);
  const int tokens = play->UserPlayer().SummonToken.Get();
  // One affordable champion is enough: with 6 tokens and costs of 5 and 8 this is true, and the
  // list later keeps both champions. An empty list gives false.
  const bool affordable = std::any_of(possible.begin(), possible.end(), [&](UnitTypeEnum t) { return SummonCost(*play, t) <= tokens; });
  const auto city = CG::GameStateExtention::GetCityForId(state, Model());
  // A city that is not found counts as level 0. If the settings have no row for the level, both
  // the token reward and the loot bonus show as 0.
  pillagedCityLevel = city != nullptr ? city->Level.Get() : 0;
  const auto row = play->Settings().Lands->LandRaidsPillageBonuses->ForCityLevel(pillagedCityLevel);
  tokensRewardValue = row != nullptr ? row->Tokens : 0;
  SetText(battleBonusText, Core::StringHelper::Format(PopupText("TXT_ADDITION_TO_RAID_LOOT_REWARD_MSG"), row != nullptr ? row->AddSack : 0.0f));
  SetText(summonTokensText, Core::StringHelper::Format(PopupText("TXT_ADDITION_TO_TOKENS_LOOT_REWARD_MSG"), tokensRewardValue));
  if (affordable) avaliableChampions = possible;
  SetClickable(championButton, affordable);
}

void PillageBonusPopupView::OnBattleBonus() {
  auto* play = LiveMatch();
  // Checked at the click and not only at bind, because the reward may have been settled while the
  // popup was open. Nothing is sent then, but the popup still closes.
  if (play != nullptr && RewardPending(*play, Model())) {
    // None and tile {0, 0} only fill the arguments, since a loot bonus places no unit. OnUnits is
    // the handler that passes a real type and tile.
    play->Interaction->SelectRewardPerDestroyCity(Model(), RewardPerDestroyCityEnum::BattleBonus, UnitTypeEnum::None, {0, 0});
  }
  Done();
}

void PillageBonusPopupView::OnSummonTokens() {
  auto* play = LiveMatch();
  if (play != nullptr && RewardPending(*play, Model())) {
    play->Interaction->SelectRewardPerDestroyCity(Model(), RewardPerDestroyCityEnum::SummonToken, UnitTypeEnum::None, {0, 0});
    // Fired only after a choice was sent, so a late click animates nothing. The std::any holds an
    // int, and a listener has to cast it to exactly that type. The amount is the one computed in
    // OnBind.
    play->AnimationController->AnimationEvent.Fire(MatchClient::AnimationsEventType::SummonReward, std::any(tokensRewardValue));
  }
  Done();
}

void PillageBonusPopupView::OnUnits() {
  auto* play = LiveMatch();
  if (play != nullptr && RewardPending(*play, Model())) {
    using CoreGameLogic::CoreRules::CoreGameController::RaidGameStateInitializer;
    // Type and tile come from the same call and are passed on together, so the unit sent is the
    // one that was picked for that tile.
    const auto [type, tile] = RaidGameStateInitializer::CreateRandomUnit(*play->GameState, play->PlayerId, Model());
    play->Interaction->SelectRewardPerDestroyCity(Model(), RewardPerDestroyCityEnum::Unit, type, tile);
  }
  Done();
}

void PillageBonusPopupView::OnChampion() {
  auto items = std::make_shared<std::vector<ChampionItem>>();
  // The champions are copied into items before the popup is hidden, because OnUnbind clears
  // avaliableChampions. Unaffordable ones go along too.
  for (const auto type : avaliableChampions) items->push_back(std::make_shared<SelectChampionToSummonItem>(Model(), type));
  if (items->empty()) return;  // nothing the player can pay for: the button is not clickable
  HidePopup(ViewType::Popup_PillageBonusPopup);
  // The final false keeps the champion list out of the view history.
  ShowPopup(ViewType::Popup_SelectChampionToSummonPopup, items, false);
}

// Shared ending of the close button and the three direct rewards. It asks only for an installed
// match, not for a game state, and skips the move to the next unit or city when there are no
// RailsChains. Closing by the button sends no choice.
void PillageBonusPopupView::Done() {
  HidePopup(ViewType::Popup_PillageBonusPopup);
  if (auto* play = PopupContext::Play(); play != nullptr && play->RailsChains != nullptr) play->RailsChains->SelectNextUnitOrCity();
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
PillageBonusPopupView::PillageBonusPopupView() = default;
PillageBonusPopupView::~PillageBonusPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
