/*
 * Fills the popups for a ruins reward, a meeting bonus, a player's elimination and the inspiration
 * offer. Each OnBind wires its buttons, then writes the linked labels and icons from the bound
 * model, the live match or both. The ruins and meeting cards share FillReward, which takes the
 * message from RewardLineOf and the picture from ShowIcon. The inspiration popup works from the
 * match alone and keeps the offer in members, which its buy button reads later. Cards can be bound
 * again, so a bind has to replace what the last one showed.
 */
#include "match_popups/MatchEventPopups.h"

#include <cctype>

#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_client/CorePlay.h"
#include "match_client/MatchServices.h"
#include "match_client/RailsChains.h"
#include "match_client/UserInteraction.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/enums/GameTypeEnum.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "rules/technologies/InspirationRules.h"
#include "ui_toolkit/ISounds.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;
using Common::IO::Serialize::EnumName;
namespace CG = CommonsEntity::CoreGame;
using CG::Rewards::Reward;

namespace {
// The picture follows line.Kind and is the same for ruins and meetings; the reward itself is read
// only to find a technology's icon. A reward with nothing set keeps the default Kind, so it gets
// the coin. Without an icon holder the image keeps its present sprite.
void ShowIcon(Platform::UI::Image* image, const RewardLine& line, const Reward& reward, bool meeting) {
  const auto* icons = PopupContext::Icons();
  if (image == nullptr || icons == nullptr) return;
  switch (line.Kind) {
    case RewardLine::Icon::Coins: (void)meeting;
      image->SetSprite(icons->coin); break;
    case RewardLine::Icon::Technology: image->SetSprite(icons->GetTechnologyTreeElementIcon(reward.Technology)); break;
    case RewardLine::Icon::Population: image->SetSprite(icons->city); break;
    case RewardLine::Icon::Food: image->SetSprite(icons->crop); break;
    case RewardLine::Icon::SummonToken: image->SetSprite(icons->summonToken); break;
  }
}
// The player and its position in the state's table (-1 when absent).
std::pair<const CG::Player*, int> FindPlayer(const CG::GameState& state, const CG::PlayerId& id) {
  // The index counts in the table's own iteration order, so the third entry gives 2. The
  // elimination popup uses it to choose the player's colour. The returned pointer is not owning
  // and is good only while the state holds that player.
  int index = 0;
  for (const auto& [key, player] : state.Players) {
    if (key == id) return {player.get(), index};
    ++index;
  }
  return {nullptr, -1};
}
}  // namespace

RewardLine RewardLineOf(const Reward& reward, bool meeting) {
  using I = RewardLine::Icon;
  // The first match wins, so a reward of 10 coins and 2 food is announced as coins only. Only
  // coins and technology have wording of their own for a meeting; the other kinds use the ruins
  // keys in both cases.
  if (reward.Coins >= 1) return {meeting ? "TXT_MEB_REWARD_COINS_MSG" : "TXT_RUINS_REWARD_COINS_MSG", I::Coins};
  if (static_cast<int>(reward.Technology) >= 1) {
    return {meeting ? "TXT_MEB_REWARD_TECHNOLOGY_MSG" : "TXT_RUINS_REWARD_TECHNOLOGY_MSG", I::Technology};
  }
  if (reward.Population >= 1) return {"TXT_RUINS_REWARD_POPULATION_MSG", I::Population};
  if (reward.Food >= 1) return {"TXT_RUINS_REWARD_FOOD_MSG", I::Food};
  if (reward.SummonToken >= 1) return {"TXT_RUINS_REWARD_SUMMON_TOKEN_MSG", I::SummonToken};
  return {};
}

namespace {
void FillReward(const RewardCardLinks& card, const Reward& reward, bool meeting) {
  const RewardLine line = RewardLineOf(reward, meeting);
  std::string text;
  if (!line.Key.empty()) {
    // This chain must test the fields in the same order as RewardLineOf, or the message would
    // carry another field's number. The 0 for a technology is never printed, as that message takes
    // the technology's name instead. The last branch can only be summon tokens, because an empty
    // key has been ruled out.
    const int value = reward.Coins >= 1 ? reward.Coins
                      : static_cast<int>(reward.Technology) >= 1 ? 0
                      : reward.Population >= 1 ? reward.Population
                      : reward.Food >= 1 ? reward.Food
                                         : reward.SummonToken;
    text = line.Kind == RewardLine::Icon::Technology
               ? Core::StringHelper::Format(PopupText(line.Key), PopupText(EnumKey(EnumName(reward.Technology))))
               : Core::StringHelper::Format(PopupText(line.Key), value);
  }
  // Written even when empty, so a reward with nothing set clears the text of an earlier bind.
  SetText(card.description, text);
  ShowIcon(card.icon, line, reward, meeting);
}
}  // namespace

// ---- ruins ----

void ExploreRuinsRewardPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel ExploreRuinsRewardPopupView::SampleModel() const {
  auto reward = std::make_shared<Reward>();
  reward->Coins = 10;
  return reward;
}

void ExploreRuinsRewardPopupView::OnBind() {
  BindClick(closeButton, [] {
    HidePopup(ViewType::Popup_ExploreRuinsRewardPopup);
    // The match is looked up at the click, not captured at the bind, as it may have ended while
    // the card was open. Selection moves on only after the popup is told to hide.
    if (auto* play = LiveMatch(); play != nullptr && play->RailsChains) play->RailsChains->SelectNextUnitOrCity();
  });
  FillReward(*this, *Model(), false);
  PlayPopupSound(Core::Audio::SoundType::RuinsExplored);
}

// ---- meeting ----

void MeetEnemyBonusPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel MeetEnemyBonusPopupView::SampleModel() const {
  auto event = std::make_shared<CommonsEntity::PhaseEvents::Items::PlayerMeetEnemyBonusPhaseEvent>();
  event->Bonus = std::make_shared<Reward>();
  event->Bonus->Food = 2;
  return event;
}

void MeetEnemyBonusPopupView::OnBind() {
  BindClick(closeButton, [] { HidePopup(ViewType::Popup_MeetEnemyBonusPopup); });
  // A pooled card shows the template's title and no emblem unless this meeting names a tribe.
  if (titleValue != nullptr) {
    // Read once, before this method first rewrites the label. Reading it again on a later bind
    // would pick up the previous meeting's title as the template.
    if (!templateTitle_) templateTitle_ = titleValue->Text();
    titleValue->SetText(*templateTitle_);
  }
  if (titleIcon != nullptr) titleIcon->Object().SetActive(false);
  const auto& event = *Model();
  if (auto* play = LiveMatch()) {
    if (const auto* seen = FindPlayer(*play->GameState, event.SeenPlayer).first) {
      SetText(titleValue, Core::StringHelper::Format(PopupText("TXT_MEB_POPUP_TITLE"), PopupText(EnumKey(EnumName(seen->Tribe)))));
      if (const auto* icons = PopupContext::Icons(); icons != nullptr && titleIcon != nullptr && seen->Tribe != CG::TribesEnum::Non) {
        titleIcon->SetSprite(icons->GetTribeIcon(seen->Tribe));
        titleIcon->Object().SetActive(true);
      }
    }
  }
  // An event without a bonus is shown as an empty reward, which leaves the description blank.
  FillReward(*this, event.Bonus ? *event.Bonus : Reward{}, true);
  PlayPopupSound(Core::Audio::SoundType::EnemyMeet);
}

// ---- elimination ----

void PlayerEliminatedPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel PlayerEliminatedPopupView::SampleModel() const {
  auto end = std::make_shared<CG::EndGame::PlayerEndGame>();
  end->ReasonEndGame = CG::EndGame::ReasonPlayerEndGameEnum::LostCapital;
  return end;
}

void PlayerEliminatedPopupView::OnBind() {
  BindClick(closeButton, [] { HidePopup(ViewType::Popup_PlayerEliminatedPopup); });
  const auto& end = *Model();
  SetText(eliminatingReason, PopupText(EnumKey(EnumName(end.ReasonEndGame))));
  auto* play = LiveMatch();
  // Without a live match, or with an id the table does not hold, this gives a null player and -1.
  // The name and fame then come out blank and the colour mark is hidden.
  const auto [player, index] = play != nullptr ? FindPlayer(*play->GameState, end.Id) : std::pair<const CG::Player*, int>{nullptr, -1};
  const bool single = play != nullptr && play->GameState->GameInfo &&
                      play->GameState->GameInfo->TypeGame == CG::Enums::GameTypeEnum::Singleplayer;
  if (!single) {
    if (tribeIcon != nullptr) tribeIcon->Object().SetActive(true);
    if (championIcon != nullptr) championIcon->Object().SetActive(true);
  }
  // Another player's name: shown as written, never read as tags.
  SetText(playerName, OutsideText(player != nullptr ? player->PlayerName.value_or("") : ""));
  // The rating needs start data and a game that is not single player; otherwise the label is
  // blanked so no earlier number remains.
  SetText(fame, !single && player != nullptr && player->PlayerStartData ? std::to_string(player->PlayerStartData->EloRating) : "");
  if (const auto* icons = PopupContext::Icons(); icons != nullptr && player != nullptr) {
    if (tribeIcon != nullptr && player->Tribe != CG::TribesEnum::Non) tribeIcon->SetSprite(icons->GetTribeIcon(player->Tribe));
    if (championIcon != nullptr && player->PlayerStartData) {
      championIcon->SetSprite(icons->GetUnitIcon(player->PlayerStartData->DefaultChampion));
    }
  }
  if (colorIcon != nullptr) {
    colorIcon->Object().SetActive(index >= 0);
    // The guard keeps -1 from reaching the colour lookup.
    if (index >= 0) colorIcon->SetColor(playersColorHolder.GetPlayerColor(index));
  }
  PlayPopupSound(Core::Audio::SoundType::EliminationJingle);
}

// ---- inspiration ----

void InspirationPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

void InspirationPopupView::OnBind() {
  BindClick(closeButton, [] { HidePopup(ViewType::Popup_InspirationPopup); });
  BindClick(singleCloseButton, [] { HidePopup(ViewType::Popup_InspirationPopup); });
  // The lambda captures this, so a click reads the members as the latest bind stored them. The
  // popup closes whether or not the purchase was requested.
  BindClick(purchaseButton, [this] {
    // The buy goes through only while the offer the card showed still holds.
    auto* play = LiveMatch();
    if (play != nullptr && isInspirationAvaliable && currentPlayerCoinsNumber >= requiredCoinsNumber) {
      play->Interaction->GetInspiration();
    }
    HidePopup(ViewType::Popup_InspirationPopup);
  });
  auto* play = LiveMatch();
  // The buttons are wired above this return, so the popup can still be closed when there is no
  // match.
  if (play == nullptr) return;
  const auto& player = play->UserPlayer();
  // The offer stands only if InspirationValue is set and this round's IsInspiration is not.
  isInspirationAvaliable = player.InspirationValue.Get() && !player.RoundData->IsInspiration;
  currentPlayerCoinsNumber = player.Coins.GetValue();
  requiredCoinsNumber = CoreGameLogic::CoreRules::Inspiration::InspirationRules::GetResultInspirationValue(*play->GameState, player);
  if (isInspirationAvaliableIcon != nullptr) {
    isInspirationAvaliableIcon->SetColor(isInspirationAvaliable ? inspirationAvaliableIcon : inspirationUnavaliableIcon);
  }
  // Having exactly the price is enough: 5 coins against a price of 5 is not short, 4 is, and the
  // price then takes blockColor.
  const bool short_ = currentPlayerCoinsNumber < requiredCoinsNumber;
  const std::string price = short_ ? Colored(std::to_string(requiredCoinsNumber), blockColor) : std::to_string(requiredCoinsNumber);
  SetText(description, Core::StringHelper::Format(PopupText(isInspirationAvaliable ? "TXT_INSPIRATION_INFO_MSG" : "TXT_INSPIRATION_ABOUT"), price));
  // Either the buy button and its close button show, or the single close button alone.
  if (purchaseButton != nullptr) purchaseButton->Object().SetActive(isInspirationAvaliable);
  if (closeButton != nullptr) closeButton->Object().SetActive(isInspirationAvaliable);
  if (singleCloseButton != nullptr) singleCloseButton->Object().SetActive(!isInspirationAvaliable);
  // The rest only dresses the buy button, which is hidden without an offer.
  if (!isInspirationAvaliable) return;
  SetClickable(purchaseButton, !short_);
  std::string few = PopupText("TXT_FEW");
  // std::toupper is undefined for negative values, hence the cast to unsigned char. Only the first
  // byte is changed, and an empty text is left alone.
  if (!few.empty()) few[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(few[0])));
  // A price of 0 shows the word in place of a number, and the coin beside it is hidden to match.
  SetText(purchaseButtonText, requiredCoinsNumber > 0 ? price : few);
  if (coinIcon != nullptr) {
    coinIcon->Object().SetActive(requiredCoinsNumber > 0);
    if (const auto* icons = PopupContext::Icons()) coinIcon->SetSprite(icons->coin);
  }
  if (purchaseButtonObscureImage != nullptr) purchaseButtonObscureImage->Object().SetActive(short_);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
ExploreRuinsRewardPopupView::ExploreRuinsRewardPopupView() = default;
ExploreRuinsRewardPopupView::~ExploreRuinsRewardPopupView() = default;
InspirationPopupView::InspirationPopupView() = default;
InspirationPopupView::~InspirationPopupView() = default;
MeetEnemyBonusPopupView::MeetEnemyBonusPopupView() = default;
MeetEnemyBonusPopupView::~MeetEnemyBonusPopupView() = default;
PlayerEliminatedPopupView::PlayerEliminatedPopupView() = default;
PlayerEliminatedPopupView::~PlayerEliminatedPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
