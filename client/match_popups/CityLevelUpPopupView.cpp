/*
 * Fills the two sides of the reward choice when a city is bound and sends the chosen reward to the
 * match. Binding takes the first level in the city's list of unreceived rewards and asks the rules
 * what that level gives. The level and the rewards stay in members, so a later click sends what
 * was shown. Without a live match the sides are still filled, but the coins line, the map
 * selection and the choice itself are skipped.
 */
#include "match_popups/CityLevelUpPopupView.h"

#include <stdexcept>

#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/CorePlay.h"
#include "match_client/MatchServices.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/enums/RewardsCityTypeEnum.h"
#include "model/state/city/City.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/cities/CityLevelUpRules.h"

namespace Torvane::Quarn::View::Popups {

using CommonsEntity::CoreGame::City;
using CommonsEntity::CoreGame::CoreGameEnums::RewardsCityTypeEnum;
using CommonsEntity::GameSettings::Core::RewardCity;
using Core::View::ViewType;

void CityLevelUpPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
  // The two sides are not in the link list, so MissingLinks does not cover them and their parts
  // are named by hand.
  Require(left.button, "leftCityUpButton", out);
  Require(right.button, "rightCityUpButton", out);
  Require(left.bonusName, "leftCityUpBonusName", out);
  Require(right.bonusName, "rightCityUpBonusName", out);
  Require(left.bonusDescription, "leftBonusDescription", out);
  Require(right.bonusDescription, "rightBonusDescription", out);
}

Core::View::ViewModel CityLevelUpPopupView::SampleModel() const {
  auto city = std::make_shared<City>();
  // Binding throws for a city with no waiting level, so the sample must carry one.
  city->UnReceivedRewardOnLevels.Add(1);
  return city;
}

bool CityLevelUpPopupView::Pulsing() const { return buttonsAnimationSequence && buttonsAnimationSequence->IsActive(); }

void CityLevelUpPopupView::OnBind() {
  // The index is the reward's place in the list: left is 0, right is 1, matching the Fill calls
  // below. The rewards are looked up on the press, so wiring the buttons before they are loaded is
  // fine.
  BindClick(left.button, [this] { Choose(left, 0); });
  BindClick(right.button, [this] { Choose(right, 1); });
  const auto& city = Model();
  if (city->UnReceivedRewardOnLevels.Count() == 0) throw std::logic_error("called receive reward for city without reward");
  rewardReceiveForLevel = city->UnReceivedRewardOnLevels.List().front();
  auto* play = LiveMatch();
  // The coins per step depend on the match's settings, so without a match the line is left as it
  // was.
  if (play != nullptr) {
    SetText(additions, Core::StringHelper::Format(PopupText("TXT_ADD_COINS"),
                                                  CoreGameLogic::Extentions::CityFoodExtention::GetCoinPerStep(*city, play->Settings())));
  }
  // The label shows one more than the stored level: a waiting level of 1 is shown as 2, while the
  // rules are asked with the unshifted 1.
  SetText(currentCityLevel, Core::StringHelper::Format(PopupText("TXT_CURRENT_CITY_LEVEL"), rewardReceiveForLevel + 1));
  rewards = CoreGameLogic::CoreRules::Cities::CityLevelUpRules::GetLevelUpReward(rewardReceiveForLevel);
  // There are exactly two sides to fill. Any other count stops here, so indices 0 and 1 are valid
  // in the lines below and in Choose.
  if (rewards.size() != 2) throw std::logic_error("Unsupported reward count");
  Fill(left, rewards[0]);
  Fill(right, rewards[1]);
  if (play != nullptr) play->Selection->SelectCity(city);

  // Each button grows and shrinks in turn, without end.
  buttonsAnimationSequence = StartPulse(*this, left.button, right.button,
                                        {buttonScaleMaxValue, buttonScaleMinValue, buttonScaleMaxDuration, buttonScaleInterval});
}

void CityLevelUpPopupView::OnUnbind() { StopPulse(buttonsAnimationSequence, left.button, right.button); }

const Platform::UI::SpriteRef& CityLevelUpPopupView::SpriteOf(RewardsCityTypeEnum type) const {
  switch (type) {
    case RewardsCityTypeEnum::Workshop: return workshop;
    case RewardsCityTypeEnum::AncientMap: return ancientMap;
    case RewardsCityTypeEnum::Barracks: return barracks;
    case RewardsCityTypeEnum::Settlers: return settlers;
    case RewardsCityTypeEnum::CityWalls: return cityWalls;
    case RewardsCityTypeEnum::Harvest: return harvest;
    case RewardsCityTypeEnum::Festival: return festival;
    case RewardsCityTypeEnum::Summon: return summoning;
    case RewardsCityTypeEnum::Monument: return monument;
  }
  // The switch has no default, so a value outside the listed types ends here instead of running
  // off a function that returns a reference.
  throw std::invalid_argument("unsupported reward type");
}

void CityLevelUpPopupView::Fill(const Choice& side, const RewardCity& reward) {
  const std::string name = Common::IO::Serialize::EnumName(reward.Type);
  SetIcon(side.image, SpriteOf(reward.Type));
  SetText(side.bonusName, PopupText(EnumKey(name)));
  SetText(side.count, "x" + std::to_string(reward.Count));
  // The description's key is built from the name's key by dropping its first four characters:
  // TXT_HARVEST would become TXT_REWARD_HARVEST_DESCRIPTION. A key shorter than four characters
  // makes substr throw.
  SetText(side.bonusDescription, Core::StringHelper::Format(PopupText("TXT_REWARD_" + EnumKey(name).substr(4) + "_DESCRIPTION"), reward.Count));
}

void CityLevelUpPopupView::Choose(const Choice& side, std::size_t index) {
  auto* play = LiveMatch();
  if (play == nullptr) return;
  const auto* scenario = play->Services().Scenario;
  // The tutorial blocks by the button object's name, so renaming the object in the template
  // changes what is blocked. A blocked press leaves the popup open.
  if (scenario != nullptr && side.button != nullptr && scenario->IsBlockedByTutorial(side.button->Object().Name())) return;
  // Sent before the popup is hidden, while this binding's city, level and rewards are still in
  // place.
  play->Interaction->SelectLevelUpReward(Model(), rewardReceiveForLevel, rewards.at(index));
  HidePopup(ViewType::Popup_CityLevelUpPopup);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
CityLevelUpPopupView::CityLevelUpPopupView() = default;
CityLevelUpPopupView::~CityLevelUpPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
