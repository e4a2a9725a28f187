#pragma once
// The popup that opens a chest or a crate: the container opens, its rewards come out one by
// one, each shown large with its title and then added to the grid (four in the top row, the rest
// below), and at the end the whole grid shows and the popup closes by itself. A tap runs the
// current step five times faster (or closes once every reward is out); two taps within the
// double-tap time put every remaining reward in the grid at once.
//
// The engine has no animator: the three steps (opening, item, list) are timed clips on the
// game-clock tasks, and each clip's end calls the event the animation would (OnFirstElementShown,
// OnItemShown, OnListShown). The speed divides what is left of the running clip. The opening
// starts at every binding (a pooled popup shown again opens its new container too).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "match_popups/RewardContainerView.h"
#include "match_popups/RewardListItem.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/audio/SoundType.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core {
class Task;
class TaskApi;
}  // namespace Torvane::Core

namespace Torvane::Core::Audio {
class ISounds;
}  // namespace Torvane::Core::Audio

namespace Torvane::Quarn::View::Popups {

#define TORVANE_OPEN_REWARD_CONTAINER_POPUP_VIEW_LINKS(L)                  \
  L(Platform::UI::Label, rewardType)                                       \
  L(RewardListItem, rewardListItem)                                        \
  L(Platform::UI::Label, rewardCount)                                      \
  L(Platform::SceneObject, rewardBadge)                                    \
  L(Platform::Transform, rewardsLayoutTop)                                 \
  L(Platform::Transform, rewardsLayoutBottom)                              \
  L(RewardContainerView, rewardContainerView)                              \
  L(Platform::SceneObject, rewardListWrapper)                              \
  L(Platform::UI::Button, closeButton)                                     \
  L(Platform::Templates::Stored<std::string>, rowTemplate)                 \
  L(Platform::Templates::Stored<float>, timeoutBeforeClose)                \
  L(Platform::Templates::Stored<float>, delayBeforeGetNext)                \
  L(Platform::Templates::Stored<float>, maxDoubleTapTime)                  \
  L(Platform::Templates::Stored<float>, openAnimationTime)                 \
  L(Platform::Templates::Stored<float>, itemAnimationTime)                 \
  L(Platform::Templates::Stored<float>, listAnimationTime)
class OpenRewardContainerPopupView final
    : public Common::Quarn::Bind::BindableMono<std::shared_ptr<Core::View::OpenRewardContainerData>> {
 public:
  OpenRewardContainerPopupView();
  ~OpenRewardContainerPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_OPEN_REWARD_CONTAINER_POPUP_VIEW_LINKS)

  // Injected; none: the scheduler (and sounds) below, else the registry's scheduler and no sounds.
  Core::TaskApi* taskApi = nullptr;
  Core::Audio::ISounds* sounds = nullptr;
  // What a popup without its own takes (a host without the registry, the tests).
  static inline Core::TaskApi* DefaultTasks = nullptr;
  static inline Core::Audio::ISounds* DefaultSounds = nullptr;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The animation's events.
  void OnFirstElementShown();
  void OnItemShown();
  void OnListShown();
  // A tap of the close button (the whole popup).
  void OnTap();

  // What the tests read.
  const std::vector<RewardListItem*>& TopRow() const { return top_; }
  const std::vector<RewardListItem*>& BottomRow() const { return bottom_; }
  std::size_t RewardsLeft() const { return rewards.size(); }
  float AnimationSpeed() const { return speed_; }
  const std::string& RunningClip() const { return clip_; }
  bool Closed() const { return closed; }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void ShowFirstReward();
  void UpdateBadge();
  void AddRow(const std::shared_ptr<Shared::RewardItem>& reward);
  void AddFirstToGrid();
  void GoToNext();
  void ShowList();
  void CheckTapCount();
  void Close();
  void Play(Core::Audio::SoundType sound);
  void SetTrigger(const std::string& clip);
  void ResetTriggers();
  void SetSpeed(float speed);
  void ScheduleClipEnd();
  Core::TaskApi* Tasks();
  std::shared_ptr<Core::Task> After(float seconds, std::function<void()> action);

  std::function<void()> callback;
  std::vector<std::shared_ptr<Shared::RewardItem>> rewards;
  int tapCount = 0;
  bool isNewTimeSetted = false;
  float newTime = 0;
  bool closed = false;
  bool forceClosed = false;
  std::vector<RewardListItem*> top_;
  std::vector<RewardListItem*> bottom_;
  // The running clip, what is left of it in clip time, when that was last reckoned, its speed.
  std::string clip_;
  float clipLeft_ = 0;
  float clipSince_ = 0;
  float speed_ = 1;
  std::shared_ptr<Core::Task> clipTask_;
  // Bumped at every binding: tasks of an earlier showing do nothing.
  std::shared_ptr<int> showing_ = std::make_shared<int>(0);
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(OpenRewardContainerPopupViewData, OpenRewardContainerPopupView, TORVANE_OPEN_REWARD_CONTAINER_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.OpenRewardContainerPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
