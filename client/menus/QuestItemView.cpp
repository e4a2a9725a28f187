/*
 * Turns a quest record into what the card shows and keeps the two in step. OnBind fills the texts,
 * works out the quest state and attaches the handlers. Later, a meta game event carrying this
 * quest's id makes SetupCurrentQuestState compute the state again from the card's own record and
 * the clock, and the currentState handler then lays out the reward, progress, claim and timer
 * parts. Update rewrites the countdown text about once a second and leaves the state alone. A
 * claim click sends a request; the card's new state comes back through the events.
 */
#include "menus/QuestItemView.h"

#include <algorithm>

#include "app/Log.h"
#include "app/StringHelper.h"
#include "match_popups/PopupHelpers.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/QuestsAdapter.h"
#include "meta_client/SynchronizedTime.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "ui_toolkit/text_builders/QuestDescriptionCreator.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Menu::Quests {

namespace Q = CommonsEntity::GameQuests;
using Core::Adapters::MetaGameEventType;
using Core::QuestsEntity::BaseGameQuest;

namespace {

// Null when there is no current menu context, so callers check it before reading a service.
const Menus::MenuServices* Services() { return Menus::MenuContext::Current(); }
Core::Adapters::QuestsAdapter* Adapter() { return Services() != nullptr ? Services()->Quests : nullptr; }

// Hides or shows the whole scene object the component sits on, its children included, not just the
// component. An unlinked (null) part is skipped, so a look may leave parts out.
void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}
void Show(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

// Stays silent while no logger is set up.
void Warn(const std::string& line) {
  if (Core::Log::Logger() != nullptr) Core::Log::Warn(line);
}

::Common::DateTime Now() {
  const auto* services = Services();
  if (services != nullptr && services->Time != nullptr) return services->Time->GetSynchronizedTime();
  return ::Common::DateTime::UtcNow();
}

}  // namespace

// A field-by-field copy: a new quest value that the texts should name has to be added here as
// well. The quest type and the unlock target change type on the way by a plain cast, so their
// numeric values have to agree on both sides.
Utils::QuestTextParameters QuestItemView::TextParameters(const Q::GameQuestParameters& quest) {
  Utils::QuestTextParameters p;
  p.IdQuest = quest.IdQuest.ToString();
  p.TypeGameQuest = static_cast<std::int32_t>(quest.TypeGameQuest);
  p.TargetValue = quest.TargetValue;
  p.CaptureCityIsTargetVillage = quest.CaptureCityIsTargetVillage;
  p.CreateBuildingTargetBuilding = quest.CreateBuildingTargetBuilding;
  p.CreateUnitTargetType = quest.CreateUnitTargetType;
  p.DestroyBuildingTargetBuilding = quest.DestroyBuildingTargetBuilding;
  p.KillUnitTargetType = quest.KillUnitTargetType;
  p.LevelUpCityTargetLevel = quest.LevelUpCityTargetLevel;
  p.ResourceGatheringTargetType = quest.ResourceGatheringTargetType;
  p.TerraformTargetType = quest.TerraformTargetType;
  p.UnlockTargetType = static_cast<Utils::UnlockQuestTargetType>(quest.UnlockTargetType);
  p.WinSingleplayerGameTargetCountOpponents = quest.WinSingleplayerGameTargetCountOpponents;
  p.SurviveSingleplayerGameTargetCountOpponents = quest.SurviveSingleplayerGameTargetCountOpponents;
  p.WinMultiplayerGameTargetCountOpponents = quest.WinMultiplayerGameTargetCountOpponents;
  p.SurviveMultiplayerGameTargetCountOpponents = quest.SurviveMultiplayerGameTargetCountOpponents;
  p.NeedTribe = quest.NeedTribe;
  p.NeedUnitType = quest.NeedUnitType;
  return p;
}

std::shared_ptr<BaseGameQuest> QuestItemView::SampleQuest() {
  auto quest = Core::QuestsEntity::MakeGameQuest(Q::TypeGameQuestEnum::LevelUpCity);
  quest->Params = std::make_shared<Q::GameQuestParameters>();
  quest->Params->TypeGameQuest = Q::TypeGameQuestEnum::LevelUpCity;
  quest->Params->LevelUpCityTargetLevel = 2;
  quest->Params->TargetValue = 5;
  return quest;
}

Core::View::ViewModel QuestItemView::SampleModel() const { return Core::View::ViewModel(SampleQuest()); }

// A reward with neither currency also counts as single: 50 gold with 0 gems and 0 with 0 both give
// true, 50 with 5 gives false. SetupReward sorts out the empty one.
bool QuestItemView::IsSingleValueReward(const CommonsEntity::MetaGame::MetaReward& reward) { return reward.Gold == 0 || reward.Gems == 0; }

// The order of the checks matters: expiry comes first, then the claimed flag, then progress. A
// quest expires only while untouched (Value below 1) and only if its start and end differ. With a
// target of 5 and the end passed, Value 0 gives OutOfDate, 1 gives InProgress and 5 gives
// Completed. At the exact end moment it has not expired yet.
QuestItemView::QuestState QuestItemView::StateAt(const Q::GameQuestParameters& quest, bool tutorial, ::Common::DateTime now) {
  if (now > quest.DateEnd() && !tutorial && quest.DateStart != quest.DateEnd() && quest.Value < 1) return QuestState::OutOfDate;
  if (quest.IsCompleted) return QuestState::RewardClaimed;
  return quest.Value >= quest.TargetValue ? QuestState::Completed : QuestState::InProgress;
}

// The result is negative once the target moment has passed. For an out-of-date quest the target is
// one Duration after its end: with a Duration of 24 hours and an end 2 hours ago, 22 hours remain,
// or 79200 seconds.
double QuestItemView::NextQuestSeconds(const Q::GameQuestParameters& quest, QuestState state, ::Common::DateTime now) {
  if (quest.Duration.Ticks() != 0) {
    ::Common::DateTime target = quest.DateEnd();
    if (state == QuestState::OutOfDate) target = target + quest.Duration;
    return (target - now).TotalSeconds();
  }
  // Without a period the day is cut in two at 12:00. At 09:30 the next change is noon, 9000
  // seconds away; at 15:00 it is midnight, 32400 away. Exactly 12:00 already counts towards
  // midnight, as the hour is compared with a strict less-than.
  const ::Common::DateTime midnight = now - now.TimeOfDay();
  const ::Common::DateTime next = now.Hour() < HOURS_NUMBER_FOR_UPDATE_QUESTS ? midnight + ::Common::TimeSpan(HOURS_NUMBER_FOR_UPDATE_QUESTS, 0, 0)
                                                                            : midnight + ::Common::TimeSpan(1, 0, 0, 0);
  return (next - now).TotalSeconds();
}

// The tutorial flag has to be set before SetupCurrentQuestState, which hands it to StateAt. Both
// holders get their values before the handlers are attached, because SetupElementsByVisualState
// reads currentState too. The model and its Params must not be null.
void QuestItemView::OnBind() {
  const auto& quest = *Model()->Params;
  const auto* adapter = Adapter();
  isStartTutorialQuest_ = adapter != nullptr && adapter->IsQuestPartOfTutorial(quest);
  timerPrefix_ = Menus::MenuText("TXT_START_QUEST_TIMER_PREFIX");
  refreshAccumulator_ = 0;
  const Utils::QuestDescriptionCreator texts(TextParameters(quest));
  Popups::SetText(header, texts.GetTitle());
  Popups::SetText(description, texts.GetDescription());

  SetupCurrentQuestState();
  currentVisualState.Set(QuestVisualState::Normal);
  BindHolderEventNotify(&currentState, [this](auto&, const QuestState&, const QuestState&) { SetupElementsByState(); });
  BindHolderEventNotify(&currentVisualState, [this](auto&, const QuestVisualState&, const QuestVisualState&) { SetupElementsByVisualState(); });
  // Without the adapter or its event source the card still binds, but no event makes it work out
  // its state again.
  if (auto* events = adapter != nullptr ? adapter->metaGameEvents : nullptr) {
    BindEnumEvent(*events, [this](const MetaGameEventType& type, const std::any& payload) { OnMetaGameEvent(type, payload); });
  }
  BindClick(claimButton, [this] { OnClaimButtonClick(); });
  if (claimButton != nullptr) {
    // Names the button's object after the quest type, so the claim buttons of different kinds of
    // quest can be told apart by name. Two quests of one kind share the name.
    claimButton->Object().SetName("RewardButton" + std::string(::Common::IO::Serialize::EnumName(quest.TypeGameQuest)));
  }
  Show(testAnimationButton, false);
}

void QuestItemView::OnUnbind() {
  KillPulse();
}

// Can be called with no pulse running. The scale is put back to 1 because a pulse stopped midway
// would leave the button at whatever size it had reached.
void QuestItemView::KillPulse() {
  if (pulse_ != nullptr) pulse_->Kill(false);
  pulse_.reset();
  if (claimButton != nullptr) claimButton->GetTransform().SetLocalScale({1, 1, 1});
}

// Reads the card's own record and the current time, so the record must already hold the new values
// when this is called.
void QuestItemView::SetupCurrentQuestState() { currentState.Set(StateAt(*Model()->Params, isStartTutorialQuest_, Now())); }

// Needs a non-null Reward in the record. Claimed hides both containers and returns early, leaving
// the old amounts in the hidden labels.
void QuestItemView::SetupReward() {
  const auto& reward = *Model()->Params->Reward;
  const bool claimed = currentState.Get() == QuestState::RewardClaimed;
  const bool single = IsSingleValueReward(reward);
  Show(singleRewardContainer, !claimed && single);
  Show(doubleRewardContainer, !claimed && !single);
  if (claimed) return;
  if (!single) {
    Popups::SetText(doubleRewardGoldBarsValue, std::to_string(reward.Gold));
    Popups::SetText(doubleRewardGemsValue, std::to_string(reward.Gems));
    return;
  }
  // At least one currency is zero here, so one icon and one number are enough: 0 gold with 5 gems
  // shows the gems icon and "5".
  if (reward.Gold >= 1 || reward.Gems >= 1) {
    const bool gold = reward.Gold >= 1;
    Show(goldBarsIcon, gold);
    Show(gemsIcon, !gold);
    Popups::SetText(singleRewardValue, std::to_string(gold ? reward.Gold : reward.Gems));
    return;
  }
  // Neither amount is positive. The single container was switched on above, so it has to be hidden
  // again.
  Warn("Unknown reward for quest income");
  Show(singleRewardContainer, false);
  Show(doubleRewardContainer, false);
}

// The pulse is stopped first, since the claim button may be about to disappear. Both countdown
// parts are hidden up front, and ShowNextQuestTimer brings one back for a claimed or expired
// quest.
void QuestItemView::SetupElementsByState() {
  KillPulse();
  SetupReward();
  Show(nextAvaliableContainer, false);
  Show(nextAvaliableQuestAfterStart, false);
  QuestState state = currentState.Get();
  // None, or a number outside the enum, is laid out as an expired quest. Only the local copy
  // changes: currentState keeps its value, and that is what Update and SetupElementsByVisualState
  // read.
  if (state != QuestState::InProgress && state != QuestState::Completed && state != QuestState::RewardClaimed &&
      state != QuestState::OutOfDate) {
    Warn("No quest progress state setuped");
    state = QuestState::OutOfDate;
  }
  const auto& quest = *Model()->Params;
  // After the fallback above, exactly one of these four conditions holds.
  Show(completedStateContainer, state == QuestState::RewardClaimed);
  Show(progressContainer, state == QuestState::InProgress);
  Show(claimContainer, state == QuestState::Completed);
  Show(inactiveStateImage, state == QuestState::OutOfDate);
  if (state == QuestState::InProgress) {
    Popups::SetText(progressValue, std::to_string(quest.Value) + "/" + std::to_string(quest.TargetValue));
    if (progressIndicatorImage != nullptr) {
      // The casts come before the division, since 2 / 5 in integers would be 0 instead of 0.4. A
      // target of zero gives an empty bar rather than a division by zero.
      const float fill = quest.TargetValue > 0 ? static_cast<float>(quest.Value) / static_cast<float>(quest.TargetValue) : 0.0f;
      progressIndicatorImage->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    }
  }
  if (state == QuestState::RewardClaimed || state == QuestState::OutOfDate) ShowNextQuestTimer();
}

// Start quests have a label of their own, in which the time is set into a sentence; other quests
// use the captioned timer. This only picks the part, and RefreshTimer writes its text.
void QuestItemView::ShowNextQuestTimer() {
  Show(nextAvaliableQuestAfterStart, isStartTutorialQuest_);
  Show(nextAvaliableContainer, !isStartTutorialQuest_);
}

// Focused lifts the dimming even from an expired card, and Inactive dims the card in any quest
// state. Any other value dims it only when the quest is out of date.
void QuestItemView::SetupElementsByVisualState() {
  const QuestVisualState visual = currentVisualState.Get();
  Show(tempFocusImage, visual == QuestVisualState::Focused);
  // The normal look keeps the expired card's dimming, whichever layout ran last.
  Show(inactiveStateImage, visual == QuestVisualState::Inactive ||
                               (visual != QuestVisualState::Focused && currentState.Get() == QuestState::OutOfDate));
}

void QuestItemView::Update() {
  if (!IsBound()) return;
  const QuestState state = currentState.Get();
  if (state != QuestState::RewardClaimed && state != QuestState::OutOfDate) return;
  // Frame times are added up until they reach a second, and the next frame refreshes: with frames
  // of 0.25 s, four add up and the fifth writes the text. The excess is dropped without drift,
  // because the text is computed from the clock and not from this sum.
  if (refreshAccumulator_ < 1.0f) {
    refreshAccumulator_ += Host().DeltaTime();
    return;
  }
  refreshAccumulator_ = 0;
  RefreshTimer();
}

void QuestItemView::RefreshTimer() {
  const double seconds = NextQuestSeconds(*Model()->Params, currentState.Get(), Now());
  const std::string time = ::Common::Utils::ReadableAbbreviationTimeFormatter(::Common::Quarn::Utils::ViewsUtils::Locale()).GetFormattedTimeFromSeconds(seconds);
  // For a start quest timerPrefix_ serves as the format string that the time is put into.
  lastTimerText_ = isStartTutorialQuest_ ? Core::StringHelper::Format(timerPrefix_, time) : time;
  Popups::SetText(isStartTutorialQuest_ ? nextAvaliableQuestAfterStart : nextAvaliableTimer, lastTimerText_);
}

// Events about other quests arrive here too, hence the comparison of ids. The two event types
// carry different payload types. The pointer form of any_cast gives null for a wrong type instead
// of throwing, which leads to the warning. The payload serves only to identify the quest.
void QuestItemView::OnMetaGameEvent(const MetaGameEventType& type, const std::any& payload) {
  const auto& id = Model()->Params->IdQuest;
  if (type == MetaGameEventType::QuestStateUpdated) {
    const auto* quest = std::any_cast<std::shared_ptr<BaseGameQuest>>(&payload);
    if (quest == nullptr || *quest == nullptr) {
      Warn("No quest attached on quest state update event");
      return;
    }
    if ((*quest)->Params->IdQuest == id) SetupCurrentQuestState();
  } else if (type == MetaGameEventType::QuestRewardClaimed) {
    const auto* quest = std::any_cast<std::shared_ptr<Q::GameQuestParameters>>(&payload);
    if (quest == nullptr || *quest == nullptr) {
      Warn("No quest id for completed quest sended");
      return;
    }
    if ((*quest)->IdQuest == id) SetupCurrentQuestState();
  }
}

// The claimed check comes before the progress check, since a claimed quest may have full progress
// too and would otherwise be requested again. A missing profile counts as offline.
void QuestItemView::OnClaimButtonClick() {
  KillPulse();
  const auto* services = Services();
  const auto* profile = services != nullptr ? services->Profile : nullptr;
  auto& quest = *Model();
  if (profile == nullptr || !profile->Logined.Get()) {
    Menus::MenuToast("TXT_CLAIM_QUEST_REWARD_AT_OFFLINE_MESSAGE");
  } else if (quest.IsQuestCompleted()) {
    Menus::MenuToast("TXT_CLAIM_QUEST_REWARD_ALREADY_RECIEVED");
  } else if (!quest.IsQuestProgressMax()) {
    Menus::MenuToast("TXT_CLAIM_QUEST_REWARD_NOT_FULL_PROGRESS");
  } else {
    quest.OnQuestRewardRequest();
  }
}

// The container is chosen from the reward's amounts, not from what is visible, so the position can
// still be asked for after a claim has hidden both containers. An unlinked container gives the
// zero vector.
Platform::Vector3 QuestItemView::GetRewardContainerPosition() const {
  Platform::SceneObject* container = IsSingleValueReward(*Model()->Params->Reward) ? singleRewardContainer : doubleRewardContainer;
  return container != nullptr ? container->GetTransform().Position() : Platform::Vector3{};
}

// One round grows to the maximum, waits, shrinks to the minimum and waits again; both scalings
// take claimButtonScaleMaxDuration. Any earlier pulse is stopped first, so two never work on the
// same transform and the new one starts from scale 1.
void QuestItemView::ShowClaimButtonAnimation() {
  if (claimButton == nullptr) return;
  KillPulse();
  namespace Tw = Platform::Tweening;
  auto& target = claimButton->GetTransform();
  pulse_ = Host().System<Tw::TweenManager>().NewSequence();
  pulse_->Append(Tw::Tweens::ScaleTo(target, Platform::Vector3{claimButtonScaleMaxValue, claimButtonScaleMaxValue, 1}, claimButtonScaleMaxDuration))
      .AppendInterval(claimButtonScaleInterval)
      .Append(Tw::Tweens::ScaleTo(target, Platform::Vector3{claimButtonScaleMinValue, claimButtonScaleMinValue, 1}, claimButtonScaleMaxDuration))
      .AppendInterval(claimButtonScaleInterval);
  pulse_->SetLoops(-1);
  pulse_->SetLink(Object());
}

// Fires the same event and payload type as a real claim, so each listener reacts, not just the
// flight. This card then works out its state from the record, which is not changed here.
void QuestItemView::ShowRewardClaimingAnimation() {
  const auto* adapter = Adapter();
  if (adapter != nullptr && adapter->metaGameEvents != nullptr) {
    adapter->metaGameEvents->Fire(MetaGameEventType::QuestRewardClaimed, std::any(Model()->Params));
  }
}

QuestItemView::QuestItemView() = default;
QuestItemView::~QuestItemView() = default;

}  // namespace Torvane::Quarn::View::Menu::Quests
