/*
 * Fills two reward cards, one for explored ruins and one for meeting another player, with a line
 * of text and an icon. Both views' OnBind pass their reward to FillReward, which asks RewardLineOf
 * for the text key and icon kind, formats the text and lets ShowIcon set the picture. A card shows
 * a single reward even if several fields are set. Closing the ruins card also moves the selection
 * on in the live match.
 */
#include "match_popups/RewardCardPopups.h"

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
// Leaves the image as it is when the icons aren't available or the kind has no case here.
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
}  // namespace

// The first filled field wins, in the order coins, technology, population, food, summon token: a
// reward with 5 coins and 2 food gives the coins line. The last three use the same keys for ruins
// and meetings.
RewardLine RewardLineOf(const Reward& reward, bool meeting) {
  using I = RewardLine::Icon;
  if (reward.Coins >= 1) return {meeting ? "TXT_MEB_REWARD_COINS_MSG" : "TXT_RUINS_REWARD_COINS_MSG", I::Coins};
  if (static_cast<int>(reward.Technology) >= 1) {
    return {meeting ? "TXT_MEB_REWARD_TECHNOLOGY_MSG" : "TXT_RUINS_REWARD_TECHNOLOGY_MSG", I::Technology};
  }
  if (reward.Population >= 1) return {"TXT_RUINS_REWARD_POPULATION_MSG", I::Population};
  if (reward.Food >= 1) return {"TXT_RUINS_REWARD_FOOD_MSG", I::Food};
  if (reward.SummonToken >= 1) return {"TXT_RUINS_REWARD_SUMMON_TOKEN_MSG", I::SummonToken};
  // Nothing to give: the key is empty, which FillReward takes as no text.
  return {};
}

namespace {
void FillReward(const RewardCardLinks& card, const Reward& reward, bool meeting) {
  const RewardLine line = RewardLineOf(reward, meeting);
  std::string text;
  if (!line.Key.empty()) {
    // Must test the fields in the same order as RewardLineOf, or the number would come from a
    // different field than the text. Technology's 0 is never shown, since that line is formatted
    // with the technology's name instead.
    const int value = reward.Coins >= 1 ? reward.Coins
                      : static_cast<int>(reward.Technology) >= 1 ? 0
                      : reward.Population >= 1 ? reward.Population
                      : reward.Food >= 1 ? reward.Food
                                         : reward.SummonToken;
    text = line.Kind == RewardLine::Icon::Technology
               ? Core::StringHelper::Format(PopupText(line.Key), PopupText(EnumKey(EnumName(reward.Technology))))
               : Core::StringHelper::Format(PopupText(line.Key), value);
  }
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
    // The match is looked up when the button is clicked, and without one the popup just closes.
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
    // Read once, before any tribe title is written; a later read could pick up the previous
    // meeting's title as the template's.
    if (!templateTitle_) templateTitle_ = titleValue->Text();
    titleValue->SetText(*templateTitle_);
  }
  if (titleIcon != nullptr) titleIcon->Object().SetActive(false);
  const auto& event = *Model();
  if (auto* play = LiveMatch()) {
    // Without a live match or a known player, the template title and hidden emblem set above stay.
    if (const auto* seen = FindPlayer(*play->GameState, event.SeenPlayer).first) {
      SetText(titleValue, Core::StringHelper::Format(PopupText("TXT_MEB_POPUP_TITLE"), PopupText(EnumKey(EnumName(seen->Tribe)))));
      // A Non tribe still gets its name into the title, but no emblem.
      if (const auto* icons = PopupContext::Icons(); icons != nullptr && titleIcon != nullptr && seen->Tribe != CG::TribesEnum::Non) {
        titleIcon->SetSprite(icons->GetTribeIcon(seen->Tribe));
        titleIcon->Object().SetActive(true);
      }
    }
  }
  // A meeting without a bonus goes through as a default Reward, so FillReward needs no null case.
  FillReward(*this, event.Bonus ? *event.Bonus : Reward{}, true);
  PlayPopupSound(Core::Audio::SoundType::EnemyMeet);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
ExploreRuinsRewardPopupView::ExploreRuinsRewardPopupView() = default;
ExploreRuinsRewardPopupView::~ExploreRuinsRewardPopupView() = default;
MeetEnemyBonusPopupView::MeetEnemyBonusPopupView() = default;
MeetEnemyBonusPopupView::~MeetEnemyBonusPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
