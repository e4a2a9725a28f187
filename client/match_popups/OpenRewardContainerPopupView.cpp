/*
 * Runs the opening of a reward container as a chain of timed clips. OnBind() turns the container's
 * content into a queue of rewards and starts the opening clip. When that clip or an item clip
 * ends, the front reward moves to the grid and the next one follows after a delay; an empty queue
 * starts the list clip, which leads to Close(). Taps are counted for a short time, then speed up
 * the clip, close the popup or empty the queue at once. Delayed tasks carry the number of their
 * showing and do nothing once it has changed.
 */
#include "match_popups/OpenRewardContainerPopupView.h"

#include "app/App.h"
#include "app/TaskApi.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_templates/TemplateStore.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/ISounds.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/rewards/MetaRewardItemFactory.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Popups {

using Core::Audio::SoundType;
using Core::View::ViewModel;

namespace {

constexpr const char* kOpen = "StartOpenAnimation";
constexpr const char* kItem = "StartItem";
constexpr const char* kList = "StartList";
constexpr std::size_t kTopRowSize = 4;

void SetActive(Platform::SceneObject* o, bool active) {
  if (o != nullptr) o->SetActive(active);
}

}  // namespace

ViewModel OpenRewardContainerPopupView::SampleModel() const {
  auto chest = std::make_shared<CommonsEntity::RewardContainers::Chest>();
  chest->Type = CommonsEntity::RewardContainers::ChestType::BattleChest;
  chest->Reward->Gold = 120;
  chest->Reward->Gems = 3;
  return ViewModel(std::make_shared<Core::View::OpenRewardContainerData>(chest, nullptr));
}

// The first scheduler found is kept, so a DefaultTasks set later doesn't reach this popup; while
// none is found, each call looks again.
Core::TaskApi* OpenRewardContainerPopupView::Tasks() {
  if (taskApi == nullptr) taskApi = DefaultTasks != nullptr ? DefaultTasks : Core::App::Get<Core::TaskApi>();
  return taskApi;
}

// Without a scheduler nothing is timed: the popup then waits for taps.
std::shared_ptr<Core::Task> OpenRewardContainerPopupView::After(float seconds, std::function<void()> action) {
  auto* tasks = Tasks();
  return tasks != nullptr ? tasks->ScheduleAfterSec(std::move(action), seconds) : nullptr;
}

void OpenRewardContainerPopupView::OnBind() {
  *showing_ += 1;
  if (sounds == nullptr) sounds = DefaultSounds;
  closed = false;
  forceClosed = false;
  tapCount = 0;
  isNewTimeSetted = false;
  speed_ = 1;
  clip_.clear();
  // A popup bound again still holds the rows of its last grid, so their objects are destroyed
  // before the pointers are dropped.
  for (auto* row : top_) row->Host().Destroy(row->Object());
  for (auto* row : bottom_) row->Host().Destroy(row->Object());
  top_.clear();
  bottom_.clear();
  const auto& model = Model();
  callback = model->Action;
  if (model->Container) BindBindable(model->Container, rewardContainerView);
  BindClick(closeButton, [this] { OnTap(); });
  rewards.clear();
  if (model->Container && model->Container->Reward) {
    Shared::MetaRewardItemFactory factory;
    for (const auto& item : factory.ParseRewardsList(*model->Container->Reward)) rewards.push_back(std::make_shared<Shared::RewardItem>(item));
  }
  SetActive(rewardListWrapper, false);
  ShowFirstReward();
  UpdateBadge();
  Play(SoundType::ChestOpen);
  ResetTriggers();
  SetTrigger(kOpen);
}

void OpenRewardContainerPopupView::OnUnbind() {
  *showing_ += 1;
  if (clipTask_ && Tasks() != nullptr) Tasks()->Cancel(clipTask_);
  clipTask_.reset();
}

void OpenRewardContainerPopupView::ShowFirstReward() {
  UpdateBadge();
  if (rewards.empty()) {
    if (rewardListItem != nullptr) rewardListItem->Object().SetActive(false);
    return;
  }
  if (rewardType != nullptr) rewardType->SetText(::Common::Quarn::Utils::ViewsUtils::GetRewardTitle(*rewards.front()));
  if (rewardListItem != nullptr) {
    rewardListItem->Object().SetActive(true);
    rewardListItem->Bind(rewards.front());
  }
}

// The count includes the reward on show, which leaves the queue when its clip ends: three rewards
// read 3, 2, 1, and then the badge goes.
void OpenRewardContainerPopupView::UpdateBadge() {
  SetActive(rewardBadge, !rewards.empty());
  if (!rewards.empty() && rewardCount != nullptr) rewardCount->SetText(std::to_string(rewards.size()));
}

void OpenRewardContainerPopupView::AddRow(const std::shared_ptr<Shared::RewardItem>& reward) {
  // The choice counts the rows already made: six rewards put four on top and two below.
  const bool top = top_.size() < kTopRowSize;
  Platform::Transform* parent = top ? rewardsLayoutTop : rewardsLayoutBottom;
  if (parent == nullptr || rowTemplate.empty()) return;
  auto& copy = ::Common::Quarn::Generic::ItemTemplates().Load(rowTemplate)->Instantiate(Host(), parent);
  auto* row = copy.GetComponent<RewardListItem>();
  if (row == nullptr) return;
  row->Bind(reward);
  (top ? top_ : bottom_).push_back(row);
}

void OpenRewardContainerPopupView::AddFirstToGrid() {
  if (rewards.empty()) return;
  AddRow(rewards.front());
  // The reward leaves the queue even if AddRow() made no row for it; otherwise GoToNext() would
  // keep showing the same one.
  rewards.erase(rewards.begin());
}

void OpenRewardContainerPopupView::OnFirstElementShown() {
  AddFirstToGrid();
  GoToNext();
}

void OpenRewardContainerPopupView::OnItemShown() {
  AddFirstToGrid();
  GoToNext();
}

void OpenRewardContainerPopupView::GoToNext() {
  SetSpeed(1);
  if (rewards.empty()) {
    ShowList();
    return;
  }
  const std::weak_ptr<int> showing = showing_;
  const int at = *showing_;
  After(delayBeforeGetNext, [this, showing, at] {
    // The showing is checked before any member is read, since an expired pointer means the popup
    // is gone. A double tap during the delay has already emptied the queue and shown the list.
    if (auto alive = showing.lock(); !alive || *alive != at || forceClosed || rewards.empty()) return;
    ShowFirstReward();
    ResetTriggers();
    SetTrigger(kItem);
    Play(SoundType::ChestItem);
  });
}

void OpenRewardContainerPopupView::ShowList() {
  UpdateBadge();
  if (rewardListItem != nullptr) rewardListItem->Object().SetActive(false);
  SetTrigger(kList);
  SetActive(rewardListWrapper, true);
  for (auto* layout : {rewardsLayoutTop, rewardsLayoutBottom}) {
    if (layout == nullptr) continue;
    for (auto* child : layout->Children()) child->Object().SetActive(true);
  }
  Play(SoundType::ChestFinal);
}

void OpenRewardContainerPopupView::OnListShown() {
  const std::weak_ptr<int> showing = showing_;
  const int at = *showing_;
  // The close guards itself: a tap may have closed the popup first.
  After(timeoutBeforeClose, [this, showing, at] {
    if (auto alive = showing.lock(); alive && *alive == at) Close();
  });
}

void OpenRewardContainerPopupView::OnTap() {
  const std::weak_ptr<int> showing = showing_;
  const int at = *showing_;
  After(maxDoubleTapTime, [this, showing, at] {
    if (auto alive = showing.lock(); alive && *alive == at) CheckTapCount();
  });
  ++tapCount;
  if (!isNewTimeSetted) {
    isNewTimeSetted = true;
    newTime = Core::TaskApi::Now() + maxDoubleTapTime;
  }
}

// Each tap schedules its own check, so two quick taps bring two. The first finds a count of 2,
// sets it to 0 and fills the grid; the second finds 0, which is no single tap, and stops at
// forceClosed.
void OpenRewardContainerPopupView::CheckTapCount() {
  const bool single = tapCount == 1;
  isNewTimeSetted = false;
  tapCount = 0;
  if (single) {
    // The reward shown large is still in the queue, so a tap during the last one speeds it up; a
    // tap closes the popup once that reward is in the grid.
    if (rewards.empty()) {
      Close();
    } else {
      SetSpeed(5);
    }
    return;
  }
  if (forceClosed) return;
  // The running clip is cancelled first so that its end can't move on to another reward. AddRow()
  // leaves the queue as it is, so it is cleared by hand before ShowList(), whose badge reads it.
  ResetTriggers();
  for (const auto& reward : rewards) AddRow(reward);
  rewards.clear();
  ShowList();
  forceClosed = true;
}

void OpenRewardContainerPopupView::Close() {
  // A tap and the timeout from OnListShown() can both arrive here; the flag lets the callback run
  // once per showing.
  if (closed) return;
  closed = true;
  SetSpeed(1);
  ResetTriggers();
  if (auto* views = Core::View::Views::Current()) views->HidePopup();
  if (callback) callback();
}

void OpenRewardContainerPopupView::Play(SoundType sound) {
  if (sounds != nullptr) sounds->PlaySound(sound);
}

void OpenRewardContainerPopupView::ResetTriggers() {
  if (clipTask_ && Tasks() != nullptr) Tasks()->Cancel(clipTask_);
  clipTask_.reset();
  clip_.clear();
}

void OpenRewardContainerPopupView::SetTrigger(const std::string& clip) {
  ResetTriggers();
  clip_ = clip;
  clipLeft_ = clip == kOpen ? openAnimationTime : clip == kItem ? itemAnimationTime : listAnimationTime;
  ScheduleClipEnd();
}

// The time already run is reckoned at the old speed before the new one is stored. A clip of 2 s
// tapped 0.5 s in has 1.5 s left, so at speed 5 its end is scheduled 0.3 s ahead.
void OpenRewardContainerPopupView::SetSpeed(float speed) {
  if (!clip_.empty()) {
    // What the old speed ran of the clip since it was last reckoned.
    clipLeft_ -= (Core::TaskApi::Now() - clipSince_) * speed_;
    if (clipLeft_ < 0) clipLeft_ = 0;
    speed_ = speed;
    ScheduleClipEnd();
  } else {
    // Between clips there is nothing to reckon; the next clip starts at the speed stored here.
    speed_ = speed;
  }
}

void OpenRewardContainerPopupView::ScheduleClipEnd() {
  if (clipTask_ && Tasks() != nullptr) Tasks()->Cancel(clipTask_);
  clipSince_ = Core::TaskApi::Now();
  const std::string clip = clip_;
  const std::weak_ptr<int> showing = showing_;
  const int at = *showing_;
  clipTask_ = After(clipLeft_ / speed_, [this, showing, at, clip] {
    if (auto alive = showing.lock(); !alive || *alive != at || clip_ != clip) return;
    // Cleared before the event is called: GoToNext() calls SetSpeed(), which would take a clip
    // still named here for a running one and schedule its end again.
    clip_.clear();
    clipTask_.reset();
    if (clip == kOpen) {
      OnFirstElementShown();
    } else if (clip == kItem) {
      OnItemShown();
    } else {
      OnListShown();
    }
  });
}

OpenRewardContainerPopupView::OpenRewardContainerPopupView() = default;
OpenRewardContainerPopupView::~OpenRewardContainerPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
