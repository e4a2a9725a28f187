// The reward container popup on its stored template: the sequence on the game clock (the
// opening, one item step per further reward, the list, the timed close), a tap that speeds the
// running step, two taps that put every reward in the grid, and an empty container.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MenuFixture.h"
#include "app/TaskApi.h"
#include "game_icons/IconsHolder.h"
#include "menus/ChestIconHolder.h"
#include "match_popups/OpenRewardContainerPopupView.h"
#include "match_popups/PopupContext.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/ISounds.h"
#include "ui_toolkit/rewards/MetaRewardItemFactory.h"

namespace MenusTests {
namespace {

using Torvane::Core::Audio::SoundType;
using Torvane::Core::View::OpenRewardContainerData;
using Torvane::CommonsEntity::RewardContainers::Chest;
using Torvane::CommonsEntity::RewardContainers::ChestType;
using Torvane::Quarn::View::Popups::OpenRewardContainerPopupView;

struct RecordedSounds final : Torvane::Core::Audio::ISounds {
  void PlaySound(SoundType sound) override { played.push_back(sound); }
  std::vector<SoundType> played;
};

struct OpeningBench {
  OpeningBench() {
    OpenRewardContainerPopupView::DefaultTasks = &tasks;
    OpenRewardContainerPopupView::DefaultSounds = &sounds;
    m.ShowMainMenu();
  }
  ~OpeningBench() {
    OpenRewardContainerPopupView::DefaultTasks = nullptr;
    OpenRewardContainerPopupView::DefaultSounds = nullptr;
  }
  // A battle chest with gold, gems, hammers, experience, coins and battle points.
  static std::shared_ptr<Chest> SixRewards() {
    auto chest = std::make_shared<Chest>();
    chest->Type = ChestType::BattleChest;
    chest->Reward->Gold = 120;
    chest->Reward->Gems = 3;
    chest->Reward->Hammers = 40;
    chest->Reward->Experience = 25;
    chest->Reward->TribalCoins = 2;
    chest->Reward->BattlePoints = 7;
    return chest;
  }
  OpenRewardContainerPopupView* Show(std::shared_ptr<Chest> chest) {
    m.views.Show(ViewType::Popup_OpenRewardContainerPopup,
                 Torvane::Core::View::ViewModel(std::make_shared<OpenRewardContainerData>(chest, [this] { ++callbacks; })),
                 Torvane::Core::View::ViewLayer::Popups, false);
    return m.Shown<OpenRewardContainerPopupView>();
  }
  // Frames until the game clock moved on by `seconds`, the scheduler run after each.
  void Run(float seconds) {
    const float end = Torvane::Core::TaskApi::Now() + seconds;
    for (int i = 0; i < 100000 && Torvane::Core::TaskApi::Now() < end; ++i) {
      m.Frames(1);
      tasks.Update();
    }
  }
  Torvane::Core::TaskApi tasks;
  RecordedSounds sounds;
  int callbacks = 0;
  MenuBench m;
  // The pictures of the chest and of its rewards, installed as the game installs them.
  std::unique_ptr<Torvane::Quarn::Game::Ui::IconsHolder> icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  Torvane::Quarn::View::Popups::PopupContext::Scope popups{nullptr, icons.get()};
  Torvane::Quarn::View::Menus::RewardIconSet installed{*icons};
};

std::size_t RewardsOf(const Chest& chest) {
  Torvane::Quarn::View::Shared::MetaRewardItemFactory factory;
  return factory.ParseRewardsList(*chest.Reward).size();
}

TEST(OpenRewardContainer, EachRewardComesOutThenTheGridShowsAndThePopupClosesItselfOnce) {
  OpeningBench b;
  const auto chest = OpeningBench::SixRewards();
  const std::size_t n = RewardsOf(*chest);
  ASSERT_GE(n, 5u);
  auto* popup = b.Show(chest);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->RunningClip(), "StartOpenAnimation");
  EXPECT_TRUE(popup->rewardBadge->ActiveSelf());
  EXPECT_EQ(popup->rewardCount->Text(), std::to_string(n));
  EXPECT_FALSE(popup->rewardType->Text().empty());
  b.Run(popup->openAnimationTime + 0.05f);
  EXPECT_EQ(popup->TopRow().size(), 1u);
  b.Run(0.1f);
  EXPECT_EQ(popup->RunningClip(), "StartItem");
  EXPECT_EQ(popup->rewardCount->Text(), std::to_string(n - 1));
  // Every further reward takes its delay and its item step; then the list shows.
  b.Run((n - 1) * (popup->itemAnimationTime + popup->delayBeforeGetNext) + 0.2f);
  EXPECT_EQ(popup->TopRow().size(), 4u);
  EXPECT_EQ(popup->BottomRow().size(), n - 4);
  EXPECT_EQ(popup->RewardsLeft(), 0u);
  EXPECT_FALSE(popup->rewardBadge->ActiveSelf());
  EXPECT_TRUE(popup->rewardListWrapper->ActiveSelf());
  b.m.ExpectMatchesStored("reward-container-list");
  EXPECT_EQ(b.callbacks, 0);
  b.Run(popup->listAnimationTime + popup->timeoutBeforeClose + 0.2f);
  EXPECT_EQ(b.callbacks, 1);
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Popup_OpenRewardContainerPopup));
  std::vector<SoundType> expected{SoundType::ChestOpen};
  for (std::size_t i = 1; i < n; ++i) expected.push_back(SoundType::ChestItem);
  expected.push_back(SoundType::ChestFinal);
  EXPECT_EQ(b.sounds.played, expected);
}

TEST(OpenRewardContainer, ATapSpeedsTheRunningStepAndTwoTapsPutEveryRewardInTheGrid) {
  OpeningBench b;
  const auto chest = OpeningBench::SixRewards();
  const std::size_t n = RewardsOf(*chest);
  auto* popup = b.Show(chest);
  ASSERT_NE(popup, nullptr);
  popup->itemAnimationTime = 3;
  // One tap: decided once the double-tap time is over, during the first item step.
  b.m.Press(popup->closeButton);
  b.Run(popup->maxDoubleTapTime + 0.05f);
  EXPECT_EQ(popup->RunningClip(), "StartItem");
  EXPECT_FLOAT_EQ(popup->AnimationSpeed(), 5);
  // Five times faster the step ends well before its three seconds; the next runs at 1.
  b.Run(0.8f);
  EXPECT_EQ(popup->TopRow().size(), 2u);
  EXPECT_FLOAT_EQ(popup->AnimationSpeed(), 1);

  // Two taps: the reward shown large and all after it go to the grid in order, the list shows.
  b.m.Press(popup->closeButton);
  b.m.Press(popup->closeButton);
  b.Run(popup->maxDoubleTapTime + 0.05f);
  EXPECT_EQ(popup->RewardsLeft(), 0u);
  EXPECT_EQ(popup->TopRow().size() + popup->BottomRow().size(), n);
  EXPECT_EQ(popup->RunningClip(), "StartList");
  // Two more do nothing; then one tap closes, and the timed close does not run the callback again.
  b.m.Press(popup->closeButton);
  b.m.Press(popup->closeButton);
  b.Run(popup->maxDoubleTapTime + 0.05f);
  EXPECT_EQ(popup->TopRow().size() + popup->BottomRow().size(), n);
  EXPECT_EQ(b.callbacks, 0);
  b.m.Press(popup->closeButton);
  b.Run(popup->maxDoubleTapTime + 0.05f);
  EXPECT_EQ(b.callbacks, 1);
  b.Run(popup->timeoutBeforeClose + 1);
  EXPECT_EQ(b.callbacks, 1);
}

TEST(OpenRewardContainer, AnEmptyContainerHidesTheBadgeAndTheFirstTapCloses) {
  OpeningBench b;
  auto empty = std::make_shared<Chest>();
  empty->Type = ChestType::BattleChest;
  auto* popup = b.Show(empty);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->rewardBadge->ActiveSelf());
  EXPECT_FALSE(popup->rewardListItem->Object().ActiveSelf());
  b.m.Press(popup->closeButton);
  b.Run(popup->maxDoubleTapTime + 0.05f);
  EXPECT_EQ(b.callbacks, 1);
}

}  // namespace
}  // namespace MenusTests
