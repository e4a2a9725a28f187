#pragma once
// One card of the quests screen: the quest's title and description, its reward (one currency or
// both), its progress bar, the claim button, the "completed" mark and the countdown to the next
// quest. The card's state follows the quest record; it is worked out when the card is bound and
// again when the meta game reports that quest's state or its claimed reward. The claim asks the
// meta server through the quest object (the quests adapter applies the answer), after the
// card's own checks: offline, already claimed, not yet done each get their toast.
//
// The time is the meta server's (MenuServices::Time), else the device's UTC clock. Main thread only.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/Holder.h"
#include "data_keepers/serialize/DateTime.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/MetaGameEvents.h"
#include "meta_adapters/quests/GameQuests.h"
#include "platform/Vector3.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Sequence.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/text_builders/QuestDescriptionCreator.h"

namespace Torvane::Quarn::View::Menu::Quests {

#define TORVANE_QUEST_ITEM_VIEW_LINKS(L)                       \
  L(Platform::UI::Label, header)                               \
  L(Platform::UI::Label, description)                          \
  L(Platform::UI::Label, progressValue)                        \
  L(Platform::UI::Label, singleRewardValue)                    \
  L(Platform::UI::Label, doubleRewardGoldBarsValue)            \
  L(Platform::UI::Label, doubleRewardGemsValue)                \
  L(Platform::UI::Label, nextAvaliableTimer)                   \
  L(Platform::UI::Label, nextAvaliableQuestAfterStart)         \
  L(Platform::SceneObject, singleRewardContainer)              \
  L(Platform::SceneObject, doubleRewardContainer)              \
  L(Platform::SceneObject, completedStateContainer)            \
  L(Platform::SceneObject, progressContainer)                  \
  L(Platform::SceneObject, claimContainer)                     \
  L(Platform::SceneObject, nextAvaliableContainer)             \
  L(Platform::UI::Image, singleRewardIcon)                     \
  L(Platform::UI::Image, progressIndicatorImage)               \
  L(Platform::UI::Image, inactiveStateImage)                   \
  L(Platform::UI::Image, tempFocusImage)                       \
  L(Platform::SceneObject, goldBarsIcon)                       \
  L(Platform::SceneObject, gemsIcon)                           \
  L(Platform::UI::Button, claimButton)                         \
  L(Platform::UI::Button, testAnimationButton)                 \
  L(Platform::Templates::Stored<float>, claimButtonScaleMaxValue) \
  L(Platform::Templates::Stored<float>, claimButtonScaleMinValue) \
  L(Platform::Templates::Stored<float>, claimButtonScaleMaxDuration) \
  L(Platform::Templates::Stored<float>, claimButtonScaleInterval)
class QuestItemView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<Core::QuestsEntity::BaseGameQuest>> {
 public:
  enum class QuestState : std::int32_t { None = 0, InProgress = 1, Completed = 2, RewardClaimed = 3, OutOfDate = 4 };
  enum class QuestVisualState : std::int32_t { None = 0, Normal = 1, Inactive = 2, Focused = 3 };
  static constexpr int HOURS_NUMBER_FOR_UPDATE_QUESTS = 12;

  QuestItemView();
  ~QuestItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_QUEST_ITEM_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // One currency of the two is zero.
  static bool IsSingleValueReward(const CommonsEntity::MetaGame::MetaReward& reward);
  // The card's state for the record at `now` (`tutorial`: a start quest, never out of date).
  static QuestState StateAt(const CommonsEntity::GameQuests::GameQuestParameters& quest, bool tutorial, ::Common::DateTime now);
  // Seconds to the next quest: to the end of the period (one period more when out of date), or
  // for a quest without a period to the next 12:00 or 00:00.
  static double NextQuestSeconds(const CommonsEntity::GameQuests::GameQuestParameters& quest, QuestState state, ::Common::DateTime now);
  // The quest's values its texts are made of.
  static Utils::QuestTextParameters TextParameters(const CommonsEntity::GameQuests::GameQuestParameters& quest);
  // A quest of a kind whose texts name no target, so a sample reads without the text tables.
  static std::shared_ptr<Core::QuestsEntity::BaseGameQuest> SampleQuest();

  // The world position of the reward container shown for the quest's reward.
  Platform::Vector3 GetRewardContainerPosition() const;
  // The looping pulse of the claim button, and the reward flight without a claim (for the
  // look's events; nothing here calls them).
  void ShowClaimButtonAnimation();
  void ShowRewardClaimingAnimation();

  ::Common::DataKeepers::Holder<QuestState> currentState{QuestState::None};
  ::Common::DataKeepers::Holder<QuestVisualState> currentVisualState{QuestVisualState::None};
  bool IsStartTutorialQuest() const { return isStartTutorialQuest_; }

 protected:
  void OnBind() override;
  void OnUnbind() override;
  void Update() override;

 private:
  void SetupCurrentQuestState();
  void SetupElementsByState();
  void SetupElementsByVisualState();
  void SetupReward();
  void ShowNextQuestTimer();
  void RefreshTimer();
  void OnMetaGameEvent(const Core::Adapters::MetaGameEventType& type, const std::any& payload);
  void OnClaimButtonClick();
  void KillPulse();

  bool isStartTutorialQuest_ = false;
  float refreshAccumulator_ = 0;
  std::string timerPrefix_;
  std::string lastTimerText_;
  std::shared_ptr<Platform::Tweening::Sequence> pulse_;
};

}  // namespace Torvane::Quarn::View::Menu::Quests

namespace Torvane::Quarn::View::Menu::Quests::Data {

TORVANE_LINK_RECORD(QuestItemViewData, QuestItemView, TORVANE_QUEST_ITEM_VIEW_LINKS, "Torvane.Quarn.View.Menu.Quests.QuestItemViewData",
                    "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Quests::Data
