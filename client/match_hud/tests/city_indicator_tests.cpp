// The indicators over the cities of a seeded match on the real screen: what an own city's
// indicator shows, the food that flies in from a tile and fills one corn per arrival, and a
// food deficit paid off.
#include <gtest/gtest.h>

#include "match_hud/city/CityFoodAnimation.h"
#include "match_hud/city/CityIndicatorsView.h"
#include "ActionsTap.h"
#include "match_client/Selection.h"
#include "match_hud/city/CityIndicatorView.h"
#include "match_hud/city/CityNotifications.h"
#include "model/state/game/GameState.h"
#include "map_scene/MapRenderManager.h"
#include "map_scene/units/UnitsRender.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "rules/cities/CityFoodExtention.h"

namespace MatchHudTests {
namespace {

using Torvane::CommonsEntity::CoreGame::City;
using Torvane::CommonsEntity::CoreGame::Tile;
using Torvane::Quarn::Game::Ui::CityIndicatorView;
using Food = Torvane::CoreGameLogic::Extentions::CityFoodExtention;

struct IndicatorMatch {
  HudProcess client;
  std::shared_ptr<City> capital;
  CityIndicatorView* indicator = nullptr;
  // Without a start: the test starts the match itself.
  explicit IndicatorMatch(std::optional<std::pair<int, int>> window) : client(window) {}
  IndicatorMatch(std::optional<std::pair<int, int>> window, int food) : client(window) {
    client.Start({.Seed = 9, .Turns = 4}, false, [food](Torvane::CommonsEntity::CoreGame::ServerGameState& state) {
      state.Players.At(MatchClientTests::LocalPlayer())->Cities.begin()->second->Food.Set(food);
    });
  }
  bool Ready() {
    if (!WaitForPlanning(client)) return false;
    capital = client.play.UserPlayer().Cities.begin()->second;
    indicator = client.Hud()->cityIndicatorsView->IndicatorOf(capital->Id());
    return indicator != nullptr;
  }
  int CornsShown() const {
    int n = 0;
    for (auto* c : indicator->corns) n += c->ActiveSelf() ? 1 : 0;
    return n;
  }
  int RedShown() const {
    int n = 0;
    for (auto* c : indicator->cornsRedStroked) n += c->ActiveSelf() ? 1 : 0;
    return n;
  }
};

TEST(CityIndicatorScreens, TheCapitalWithItsFoodAndItsUnit) {
  IndicatorMatch m(std::make_pair(1280, 720), 2);
  ASSERT_TRUE(m.Ready());
  m.client.LookAtCapital();
  m.client.Frames(3);
  EXPECT_TRUE(m.indicator->content->ActiveSelf());
  EXPECT_FALSE(m.indicator->enemyIndicator->ActiveSelf());
  EXPECT_TRUE(m.indicator->capital->ActiveSelf());
  EXPECT_EQ(m.CornsShown(), 2);
  EXPECT_EQ(m.indicator->LastFilledFoodSlotIndex(), 1);
  m.client.ExpectMatchesStored("hud_city_indicator");
}

// What an object and everything under it draws on the screen, in screen pixels (y upwards).
struct ScreenBox {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool any = false;
  void Add(const Torvane::Platform::Transform& t) {
    if (!t.Object().ActiveInHierarchy()) return;
    const auto& o = t.Object();
    const auto* rect = o.GetComponent<Torvane::Platform::UI::RectTransform>();
    std::array<Torvane::Platform::Vector2, 4> c;
    const bool draws = o.GetComponent<Torvane::Platform::UI::Image>() != nullptr || o.GetComponent<Torvane::Platform::UI::Label>() != nullptr;
    if (draws && rect != nullptr && rect->ScreenCorners(c)) {
      for (const auto& p : c) {
        left = any ? std::min(left, p.x) : p.x;
        right = any ? std::max(right, p.x) : p.x;
        bottom = any ? std::min(bottom, p.y) : p.y;
        top = any ? std::max(top, p.y) : p.y;
        any = true;
      }
    }
    for (const auto* child : t.Children()) Add(*child);
  }
  bool Overlaps(const ScreenBox& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// The capital's indicator leaves the badge of the leader standing on it readable and stays below
// the top bar and the phase label under it: over the capital in the middle of the screen; raised so high that it would run
// under the top bar; and with the screen's top kept clear down to just above the badge, where
// only the room below the badge is left.
// The phase line down the screen's left is kept clear like a badge: with the line moved over
// the place the indicator would take, the indicator moves off it and stays on the screen.
TEST(CityIndicatorScreens, TheIndicatorKeepsClearOfThePhaseLine) {
  IndicatorMatch m(std::make_pair(1280, 720), 2);
  ASSERT_TRUE(m.Ready());
  m.client.LookAtCapital();
  m.client.Frames(3);
  auto* line = m.client.Hud()->GetTransform().Find("PhaseLine");
  ASSERT_NE(line, nullptr);
  ScreenBox before;
  before.Add(m.indicator->GetTransform());
  ASSERT_TRUE(before.any);
  ScreenBox lineBox;
  lineBox.Add(*line);
  ASSERT_TRUE(lineBox.any);
  // The line's box moved so that its middle lies on the indicator's.
  const auto p = line->Position();
  line->SetPosition({p.x + (before.left + before.right - lineBox.left - lineBox.right) / 2,
                     p.y + (before.bottom + before.top - lineBox.bottom - lineBox.top) / 2, p.z});
  ScreenBox moved;
  moved.Add(*line);
  ASSERT_TRUE(moved.Overlaps(before));
  m.client.Frames(3);
  ScreenBox after;
  after.Add(m.indicator->GetTransform());
  ASSERT_TRUE(after.any);
  ScreenBox stays;
  stays.Add(*line);
  ASSERT_TRUE(stays.Overlaps(before)) << "the line stays where it was moved";
  EXPECT_FALSE(after.Overlaps(stays)) << "indicator " << after.bottom << ".." << after.top << ", line " << stays.bottom << ".." << stays.top;
  EXPECT_GE(after.bottom, 0);
}

TEST(CityIndicatorScreens, TheIndicatorKeepsClearOfTheLeadersBadgeAndBelowTheTopBar) {
  struct Case {
    const char* where;
    float heightOverCity;  // 0: the template's
    bool reserveDownToTheBadge;
    const char* stored;
  };
  for (const Case c : {Case{"middle", 0, false, nullptr}, Case{"raised into the top bar", 40, false, "hud_city_indicator_top"},
                       Case{"no room above the badge", 0, true, nullptr}}) {
    SCOPED_TRACE(c.where);
    IndicatorMatch m(std::make_pair(1280, 720), 2);
    ASSERT_TRUE(m.Ready());
    m.client.LookAtCapital();
    m.client.Frames(3);
    auto* screen = m.client.Screen();
    auto* layer = m.client.Hud()->cityIndicatorsView;
    const auto* topBar = m.client.Hud()->GetTransform().Find("TopBar");
    ASSERT_NE(topBar, nullptr);
    ScreenBox bar;
    bar.Add(*topBar);
    ASSERT_TRUE(bar.any);
    const auto* phaseLabel = m.client.Hud()->GetTransform().Find("PhaseColouring/Wheel");
    ASSERT_NE(phaseLabel, nullptr);
    ScreenBox phase;
    phase.Add(*phaseLabel);
    const auto& tile = m.capital->Position;
    const auto leadersBadge = [&] {
      ScreenBox badge;
      for (const auto& [id, group] : screen->mapRender->unitsRender->elements) {
        const auto* indicator = group.GetIndicator();
        if (indicator == nullptr || indicator->BoundUnit() == nullptr || indicator->BoundUnit()->Id != m.client.play.UserPlayer().IdLeaderUnit) continue;
        EXPECT_EQ(indicator->BoundUnit()->Position.X, tile.X);
        EXPECT_EQ(indicator->BoundUnit()->Position.Y, tile.Y);
        badge.Add(indicator->GetTransform());
      }
      return badge;
    };
    if (c.heightOverCity > 0) layer->heightOverCity = c.heightOverCity;
    if (c.reserveDownToTheBadge) {
      // The reserve is in canvas units: the screen's pixels per unit from the stretched HUD.
      const auto* hud = m.client.Hud()->Object().GetComponent<Torvane::Platform::UI::RectTransform>();
      std::array<Torvane::Platform::Vector2, 4> corners;
      ASSERT_TRUE(hud != nullptr && hud->ScreenCorners(corners));
      const float perUnit = std::abs(corners[2].x - corners[0].x) / hud->Size().x;
      layer->topReserve = (static_cast<float>(m.client.engine.GetScreen().Height) - leadersBadge().top - 10) / perUnit;
    }
    m.client.Frames(3);
    const ScreenBox badge = leadersBadge();
    ASSERT_TRUE(badge.any) << "the leader's badge is drawn";
    ScreenBox drawn;
    drawn.Add(m.indicator->GetTransform());
    ASSERT_TRUE(drawn.any);
    EXPECT_FALSE(drawn.Overlaps(badge)) << "indicator " << drawn.bottom << ".." << drawn.top << ", badge " << badge.bottom << ".." << badge.top;
    EXPECT_LE(drawn.top, bar.bottom + 0.5f);
    EXPECT_FALSE(drawn.Overlaps(phase));
    EXPECT_GE(drawn.bottom, 0);
    if (c.reserveDownToTheBadge) EXPECT_LE(drawn.top, badge.bottom);
    if (c.stored != nullptr) m.client.ExpectMatchesStored(c.stored);
  }
}

// The panel ends just after what it shows: no empty strip at its right, nothing outside it.
TEST(CityIndicatorScreens, ThePanelFitsTheCellsAndTheNumberItShows) {
  struct Case {
    int food;
    bool number;  // the excess beside the row
  };
  for (const Case c : {Case{0, false}, Case{1, false}, Case{-3, false}, Case{-7, true}}) {
    SCOPED_TRACE(c.food);
    IndicatorMatch m(std::nullopt, c.food);
    ASSERT_TRUE(m.Ready());
    const auto* panel = m.indicator->Object().GetComponent<Torvane::Platform::UI::RectTransform>();
    ASSERT_NE(panel, nullptr);
    // The right edge of the rightmost shown cell or number laid from the panel's left.
    const auto rightmost = [&m] {
      float right = 0;
      for (const auto* child : m.indicator->content->GetTransform().Children()) {
        const auto* rect = child->Object().GetComponent<Torvane::Platform::UI::RectTransform>();
        if (!child->Object().ActiveSelf() || rect == nullptr || rect->AnchorMin().x != 0) continue;
        right = std::max(right, rect->AnchoredPosition().x + rect->SizeDelta().x);
      }
      return right;
    };
    EXPECT_EQ(m.indicator->overIndicatorFoodNumberContainer->ActiveSelf(), c.number);
    for (const char* when : {"at bind", "after a corn arrived"}) {
      SCOPED_TRACE(when);
      const float width = panel->SizeDelta().x;
      EXPECT_LE(rightmost(), width) << "a cell outside the panel";
      EXPECT_GE(rightmost(), width - 4) << "an empty strip at the panel's right";
      m.indicator->AddFood();
    }
  }
}

TEST(CityIndicatorFood, FoodFromATileFliesInOneIconPerCornLeftBeforeTheLevelAndFoodFromNowhereLandsAtOnce) {
  IndicatorMatch m(std::make_pair(640, 360), 0);
  ASSERT_TRUE(m.Ready());
  m.client.LookAtCapital();
  m.client.Frames(2);
  ASSERT_EQ(m.capital->Level.Get(), 0);
  auto& flights = *m.indicator->cityFoodAnimation;
  const auto& sounds = m.client.services.Sounds.Played;
  const std::size_t before = sounds.size();
  const Tile field = *m.capital->Territory.begin();
  bool levelUp = false;
  // One food: the city holds it at once, the indicator as its icon lands.
  Food::AddFood(*m.capital, 1, m.client.play.Settings(), field, levelUp);
  ASSERT_FALSE(levelUp);
  EXPECT_EQ(flights.Flying(), 1);
  EXPECT_EQ(m.indicator->ShowingFood(), 0);
  m.client.Frames(20);
  EXPECT_EQ(flights.Flying(), 0);
  EXPECT_EQ(m.indicator->ShowingFood(), 1);
  EXPECT_EQ(m.CornsShown(), 1);
  EXPECT_EQ(sounds.size() - before, 1u) << "one sound per arrival";
  // Three more with one corn left before the level: one icon flies, and its landing shows the
  // new level.
  Food::AddFood(*m.capital, 3, m.client.play.Settings(), field, levelUp);
  ASSERT_TRUE(levelUp);
  EXPECT_EQ(flights.Flying(), 1);
  EXPECT_EQ(m.indicator->ShowingLevel(), 0);
  m.client.Frames(20);
  EXPECT_EQ(m.indicator->ShowingLevel(), m.capital->Level.Get());
  EXPECT_EQ(m.indicator->ShowingFood(), m.capital->Food.Get());
  EXPECT_EQ(m.indicator->currentCityLevel->Text(), std::to_string(m.capital->Level.Get() + 1));
  // Food with no tile (a reward) lands at once, without icons or sounds.
  const std::size_t heard = sounds.size();
  const int shown = m.indicator->ShowingFood();
  Food::AddFood(*m.capital, 1, m.client.play.Settings(), Tile::None, levelUp);
  EXPECT_EQ(flights.Flying(), 0);
  EXPECT_EQ(m.indicator->ShowingFood(), shown + 1);
  EXPECT_EQ(sounds.size(), heard);
}

TEST(CityIndicatorFood, ADeficitBeyondTheRowShowsItsExcessWhichShrinksBeforeTheRedCornsEmpty) {
  IndicatorMatch m(std::nullopt, -7);
  ASSERT_TRUE(m.Ready());
  const int slots = static_cast<int>(m.indicator->corns.size());
  ASSERT_EQ(slots, 5);
  EXPECT_EQ(m.indicator->OverFoodNumber(), -2);
  EXPECT_EQ(m.RedShown(), 5);
  EXPECT_EQ(m.CornsShown(), 0);
  // Two arrivals bring the number beside the row to nothing, the next empty the red corns from
  // the last.
  std::vector<std::pair<int, int>> seen;  // (number beside the row, red corns shown)
  for (int i = 0; i < 7; ++i) {
    m.indicator->AddFood();
    seen.emplace_back(m.indicator->OverFoodNumber(), m.RedShown());
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{-1, 5}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}}));
  EXPECT_EQ(m.indicator->ShowingFood(), 0);
}

}  // namespace
}  // namespace MatchHudTests

namespace MatchHudTests {
namespace {

using Type = Torvane::MatchClient::CorePlayNotificationType;

TEST(CityNotifications, LevelRewardsAreAnnouncedWhileTheyWaitAndALevelUpTapSelectsTheCity) {
  // A reward already waiting when the screen binds (a resumed match) is announced too.
  IndicatorMatch m(std::nullopt);
  m.client.Start({.Seed = 9, .Turns = 4}, false, [](Torvane::CommonsEntity::CoreGame::ServerGameState& state) {
    state.Players.At(MatchClientTests::LocalPlayer())->Cities.begin()->second->UnReceivedRewardOnLevels.Add(1);
  });
  ASSERT_TRUE(m.Ready());
  auto& notes = *m.client.Hud()->cityNotifications;
  const auto id = m.capital->Id();
  EXPECT_TRUE(notes.Has(Type::CityLevelUp, id));
  // A second reward adds nothing; taking one of the two takes the notification away.
  m.capital->UnReceivedRewardOnLevels.Add(2);
  int levelUps = 0;
  for (const auto& n : m.client.play.Notifications) levelUps += n->Type == Type::CityLevelUp ? 1 : 0;
  EXPECT_EQ(levelUps, 1);
  m.capital->UnReceivedRewardOnLevels.RemoveAt(0);
  EXPECT_FALSE(notes.Has(Type::CityLevelUp, id));
  // A new one comes back; its tap (no camera: it arrives at once) selects the city.
  m.capital->UnReceivedRewardOnLevels.Add(3);
  ASSERT_TRUE(notes.Has(Type::CityLevelUp, id));
  std::shared_ptr<Torvane::MatchClient::CorePlayNotification> tapped;
  for (const auto& n : m.client.play.Notifications) {
    if (n->Type == Type::CityLevelUp) tapped = n;
  }
  tapped->DoAction();
  EXPECT_EQ(m.client.play.Selection->City_(), m.capital);
}

TEST(CityNotifications, ALostCityIsAnnouncedFromTheNextPlanningToTheOneAfter) {
  IndicatorMatch m(std::nullopt);
  m.client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(m.Ready());
  auto& notes = *m.client.Hud()->cityNotifications;
  const auto id = m.capital->Id();
  m.client.play.UserPlayer().Cities.Remove(id);
  EXPECT_FALSE(notes.Has(Type::CityLost, id)) << "announced at the next check only";
  notes.CheckLostCities();
  EXPECT_TRUE(notes.Has(Type::CityLost, id));
  notes.CheckLostCities();
  EXPECT_FALSE(notes.Has(Type::CityLost, id));
}

}  // namespace
}  // namespace MatchHudTests
