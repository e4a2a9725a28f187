// The bubbles' queues and places: one unit's bubbles a second apart, two units' at once, a
// bubble that cannot be shown dropped without holding the others, a new binding starting
// empty; the emoji table's rows; a city bubble over its city, not at the screen's middle.
#include <gtest/gtest.h>

#include <set>

#include "MatchFakes.h"
#include "match_hud/overlays/Bubbles.h"
#include "model/state/Tile.h"

namespace MatchHudTests {
namespace {

using namespace Torvane::Quarn::Game::Ui;

Common::Guid Id(std::uint8_t n) {
  std::array<std::uint8_t, 16> b{};
  b[0] = n;
  return Common::Guid(b);
}

struct Queue {
  MatchClientTests::ManualScheduler scheduler;
  std::vector<std::pair<std::uint8_t, int>> shown;  // (key, data) in order
  std::set<int> unshowable;
  BubbleQueue<int> queue{scheduler,
                         [this](const Common::Guid& key, const int& data) {
                           if (unshowable.contains(data)) return false;
                           shown.emplace_back(key.ToByteArray()[0], data);
                           return true;
                         },
                         1.0f};
};

TEST(Bubbles, OneUnitsBubblesFollowASecondApartWhileAnothersComeAtOnce) {
  Queue q;
  q.queue.Push(Id(1), 10);
  q.queue.Push(Id(1), 11);
  q.queue.Push(Id(1), 12);
  q.queue.Push(Id(2), 20);
  EXPECT_EQ(q.shown, (std::vector<std::pair<std::uint8_t, int>>{{1, 10}, {2, 20}}));
  q.scheduler.Advance(1);
  EXPECT_EQ(q.shown.back(), (std::pair<std::uint8_t, int>{1, 11}));
  q.scheduler.Advance(1);
  EXPECT_EQ(q.shown.back(), (std::pair<std::uint8_t, int>{1, 12}));
  EXPECT_EQ(q.shown.size(), 4u);
}

TEST(Bubbles, ABubbleThatCannotBeShownIsDroppedAndTheQueueMovesOn) {
  Queue q;
  q.unshowable = {10, 12};
  q.queue.Push(Id(1), 10);  // not shown, dropped: the unit is idle again
  EXPECT_EQ(q.queue.Pending(Id(1)), 0u);
  q.queue.Push(Id(1), 11);
  EXPECT_EQ(q.shown, (std::vector<std::pair<std::uint8_t, int>>{{1, 11}}));
  q.queue.Push(Id(1), 12);
  q.queue.Push(Id(1), 13);
  q.scheduler.Advance(1);  // 12 goes, 13 shows at once
  EXPECT_EQ(q.shown.back(), (std::pair<std::uint8_t, int>{1, 13}));
  // A new binding starts empty; what was pending does not come.
  q.queue.Push(Id(1), 14);
  q.queue.Clear();
  q.scheduler.Advance(5);
  EXPECT_EQ(q.shown.back(), (std::pair<std::uint8_t, int>{1, 13}));
}

TEST(Bubbles, TheFirstEnabledRowOfATriggerIsUsed) {
  EmojesHolder h;
  h.triggers = {{"a", "off", 100, EmojiTriggerEnum::KillInGap, false},
                {"b", "first", 100, EmojiTriggerEnum::KillInGap, true},
                {"c", "second", 100, EmojiTriggerEnum::KillInGap, true}};
  ASSERT_NE(h.GetEmojiTriggerInfo(EmojiTriggerEnum::KillInGap), nullptr);
  EXPECT_EQ(h.GetEmojiTriggerInfo(EmojiTriggerEnum::KillInGap)->Message, "first");
  EXPECT_EQ(h.GetEmojiTriggerInfo(EmojiTriggerEnum::CaptureCity), nullptr);
  for (int t = 1; t <= 7; ++t) EXPECT_NE(EmojesHolder::Default().GetEmojiTriggerInfo(static_cast<EmojiTriggerEnum>(t)), nullptr);
}

TEST(Bubbles, ABubbleSitsOverItsViewOrOverItsTileAtTheProjectedPoint) {
  // A camera that maps a world point (x, y, z) to the screen point (100 + 10x, 50 + 10y).
  const auto project = [](const Torvane::Platform::Vector3& p) -> std::optional<Torvane::Platform::Vector2> {
    return Torvane::Platform::Vector2{100 + 10 * p.x, 50 + 10 * p.y};
  };
  const auto overView = BubblePlacement::Of(project, Torvane::Platform::Vector3{30, 2, 0}, {0, 0, 0}, 5);
  ASSERT_TRUE(overView.has_value());
  EXPECT_FLOAT_EQ(overView->x, 400);
  EXPECT_FLOAT_EQ(overView->y, 70 + BubblePlacement::kRaise);
  // The view gone: over the tile, raised by its height too; x is the tile's own, not the
  // middle of the screen.
  const auto overTile = BubblePlacement::Of(project, std::nullopt, {-4, 1, 3}, 5);
  ASSERT_TRUE(overTile.has_value());
  EXPECT_FLOAT_EQ(overTile->x, 60);
  EXPECT_FLOAT_EQ(overTile->y, 60 + BubblePlacement::kRaise + 5);
  // No camera: no place.
  EXPECT_FALSE(BubblePlacement::Of({}, std::nullopt, {0, 0, 0}, 0).has_value());
}

TEST(Bubbles, AGameActionValueCarriesItsSignColourAndPercent) {
  const Torvane::Platform::Color gain{0, 1, 0, 1}, loss{1, 0, 0, 1};
  struct Case {
    int value;
    bool percent;
    const char* text;
  };
  for (const Case c : {Case{15, true, "<color=#00FF00>+15%</color> coins"}, Case{0, false, "<color=#FF0000>0</color> coins"},
                       Case{-3, false, "<color=#FF0000>-3</color> coins"}, Case{1, false, "<color=#00FF00>+1</color> coins"}}) {
    EXPECT_EQ(GameActionValueText(c.value, c.percent, "coins", gain, loss), c.text);
  }
}

// Toasts over tiles follow each other on one tile and run side by side on two.
TEST(Bubbles, ToastsOnOneTileFollowEachOtherAndOnTwoTilesComeTogether) {
  using Tile = Torvane::CommonsEntity::CoreGame::Tile;
  MatchClientTests::ManualScheduler scheduler;
  std::vector<std::pair<Tile, int>> shown;
  BubbleQueue<int, Tile> toasts(scheduler, [&shown](const Tile& t, const int& v) {
    shown.emplace_back(t, v);
    return true;
  }, 1.0f);
  for (int v : {1, 2, 3}) toasts.Push(Tile(2, 3), v);
  toasts.Push(Tile(4, 4), 9);
  EXPECT_EQ(shown.size(), 2u);
  scheduler.Advance(1);
  scheduler.Advance(1);
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_EQ(shown[2].second, 2);
  EXPECT_EQ(shown[3].second, 3);
}

}  // namespace
}  // namespace MatchHudTests
