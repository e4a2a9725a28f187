// A raid's loot sacks flying into the loot indicator: their count, their timing, their end at
// the indicator, and the frame of a gain in flight over the match.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "match_client/PhaseSequencer.h"
#include "match_hud/RaidLootRewardAnimationView.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"

namespace MatchHudTests {
namespace {

using Torvane::Quarn::Game::Ui::RaidLootRewardAnimationView;

TEST(RaidLootFly, SacksLeaveAThirdOfASecondApartLandOnTheIndicatorAndReportNothing) {
  BoundScreen s;
  auto& loot = *s.screen->gameUiView->raidLoot;
  int reports = 0;
  s.play.AnimationController->AnimationIncomeEvent.AddListener([&reports](const AnimationIncomeEventType&, const std::any&) { ++reports; });
  s.play.AnimationController->AnimationEvent.Fire(AnimationsEventType::RaidLootReward, std::any(std::int32_t{3}));
  ASSERT_EQ(loot.Flying(), 3);
  // The frames on which sacks land; the first sack a frame before it lands is at the indicator.
  const auto target = loot.indicatorObject->GetTransform().Position();
  auto* first = loot.effectsRoot->GetTransform().Children().front();
  std::vector<int> landed;
  int flying = 3;
  for (int frame = 1; frame <= 30; ++frame) {
    if (frame == 19) EXPECT_LT(Torvane::Platform::Vector3::Distance(first->Position(), target), 60);
    s.Frames(1);
    for (; flying > loot.Flying(); --flying) landed.push_back(frame);
  }
  ASSERT_EQ(landed.size(), 3u);
  EXPECT_NEAR(landed[0], 20, 1);  // leaves on the next frame, flies 2 s
  EXPECT_EQ(landed[1] - landed[0], 3);
  EXPECT_EQ(landed[2] - landed[1], 3);
  EXPECT_EQ(reports, 0);  // sacks tell the economy bar nothing

  // A gain of none or less flies nothing; a payload that is not a count flies the default.
  const struct {
    std::any payload;
    int sacks;
  } cases[] = {{std::any(std::int32_t{0}), 0}, {std::any(std::int32_t{-2}), 0}, {std::any(std::string("x")), 3},
               {std::any(std::int32_t{1}), 1}};
  for (const auto& c : cases) {
    s.play.AnimationController->AnimationEvent.Fire(AnimationsEventType::RaidLootReward, c.payload);
    EXPECT_EQ(loot.Flying(), c.sacks);
    s.Frames(30);
  }
  // Another animation event is not loot.
  s.play.AnimationController->AnimationEvent.Fire(AnimationsEventType::SummonReward, std::any(std::int32_t{2}));
  EXPECT_EQ(loot.Flying(), 0);
}

TEST(RaidLootFly, ARebindClearsSacksLeftFlying) {
  BoundScreen s;
  auto& loot = *s.screen->gameUiView->raidLoot;
  s.play.AnimationController->AnimationEvent.Fire(AnimationsEventType::RaidLootReward, std::any(std::int32_t{2}));
  s.Frames(1);
  ASSERT_EQ(loot.Flying(), 2);  // both sacks are on their way when the screen lets go
  s.screen->Unbind();
  s.screen->BindRaw(Torvane::Core::View::ViewModel::Value(&s.play));
  s.Frames(1);
  EXPECT_EQ(loot.Flying(), 0);
}

TEST(HudScreens, RaidLootSacksFlyFromTheMiddleToTheLootIndicator) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  client.Frames(3);
  client.LookAtCapital();
  client.Frames(2);
  client.play.AnimationController->AnimationEvent.Fire(AnimationsEventType::RaidLootReward, std::any(std::int32_t{4}));
  client.Frames(10);
  ASSERT_GT(client.Hud()->raidLoot->Flying(), 0);
  client.ExpectMatchesStored("raid_loot_flight");
}

}  // namespace
}  // namespace MatchHudTests
