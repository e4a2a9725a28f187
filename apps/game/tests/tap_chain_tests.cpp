// What a tap on the map does, on a small hand-made match: the order of the chain (the selected
// unit's move target, a stack cycled with the player's own units first, then the city, the
// building, the tile), what the gap lets through, the taps the guards swallow, and the tutorial's
// hold on every tile but the one it awaits.
#include <gtest/gtest.h>

#include "ActionsFixture.h"
#include "game/TapChain.h"
#include "match_client/PhaseSequencer.h"
#include "model/intents/items/MoveIntent.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"

namespace MatchClientTests {
namespace {

using Torvane::Apps::Game::TapChain;
using Torvane::CommonsEntity::CoreGame::Building;
using Torvane::CommonsEntity::CoreGame::City;
using Torvane::CommonsEntity::Intents::Items::MoveIntent;

struct Taps {
  ActionMatch m;
  bool uiHolds = false;
  TapChain chain{m.play, [this] { return uiHolds; }};
  std::shared_ptr<Unit> Selected() { return m.Selection().Unit_(); }
  std::shared_ptr<City> SelectedCity() { return m.Selection().City_(); }
  Tile SelectedTile() { return m.Selection().SelectedTile.Get(); }
};

TEST(TapChain, AUnitIsSelectedThenMovedToATargetAndATapOnAnotherUnitSelectsThatOne) {
  Taps t;
  auto mine = t.m.Mine(UnitTypeEnum::Warrior, {3, 3});
  auto other = t.m.Mine(UnitTypeEnum::Warrior, {5, 5});
  t.m.Start();
  t.chain.OnTap({3, 3});
  ASSERT_EQ(t.Selected(), mine);
  ASSERT_TRUE(t.m.Tiles().SelectedUnitAvailableMoveTiles.Contains(Tile(4, 3)));
  t.chain.OnTap({4, 3});
  ASSERT_EQ(t.m.SentKinds(), std::vector<IntentEnum>{IntentEnum::MoveIntent});
  EXPECT_EQ(t.m.Last<MoveIntent>()->Target, Tile(4, 3));
  EXPECT_EQ(t.Selected(), mine);  // the moved unit stays selected
  // A tap on a unit that is no target selects that unit.
  t.chain.OnTap({5, 5});
  EXPECT_EQ(t.Selected(), other);
  EXPECT_EQ(t.m.transport->Sent.size(), 1u);
}

TEST(TapChain, AStackIsCycledOwnUnitsFirstThenTheTileUnderIt) {
  Taps t;
  auto theirs = t.m.Theirs(UnitTypeEnum::Warrior, {5, 5});  // first in the state's order
  auto mine = t.m.Mine(UnitTypeEnum::Warrior, {5, 5});
  t.m.Start();
  // Tap after tap on the tile: the own unit, the rival's, no unit (the bare tile), again the own.
  const std::vector<std::pair<std::shared_ptr<Unit>, Tile>> expected = {
      {mine, Tile::None}, {theirs, Tile::None}, {nullptr, Tile(5, 5)}, {mine, Tile::None}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    t.chain.OnTap({5, 5});
    EXPECT_EQ(t.Selected(), expected[i].first);
    EXPECT_EQ(t.SelectedTile(), expected[i].second);
  }
  EXPECT_TRUE(t.m.transport->Sent.empty());
}

TEST(TapChain, CitiesBuildingsAndTilesAreSelectedInTurnAndASecondTapLetsGo) {
  Taps t;
  auto city = t.m.b.AddCity(*t.m.me, {2, 2});
  auto farm = t.m.b.AddBuilding(*city, Torvane::CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum::Farm, {3, 2});
  t.m.Start();
  t.chain.OnTap({2, 2});
  EXPECT_EQ(t.SelectedCity(), city);
  EXPECT_EQ(t.SelectedTile(), Tile(2, 2));
  t.chain.OnTap({3, 2});
  EXPECT_EQ(t.m.Selection().SelectedBuilding.Get(), farm);
  EXPECT_EQ(t.SelectedCity(), nullptr);
  t.chain.OnTap({3, 2});  // the selected building again: let go
  EXPECT_TRUE(Torvane::CommonsEntity::CoreGame::BuildingExt::IsNull(t.m.Selection().SelectedBuilding.Get()));
  EXPECT_EQ(t.SelectedTile(), Tile::None);
  t.chain.OnTap({7, 7});
  EXPECT_EQ(t.SelectedTile(), Tile(7, 7));
  t.chain.OnTap({7, 7});
  EXPECT_EQ(t.SelectedTile(), Tile::None);
  EXPECT_EQ(t.SelectedCity(), nullptr);
}

TEST(TapChain, TheGapTakesOnlyUnitsThatCanShoot) {
  Taps t;
  t.m.b.AddCity(*t.m.me, {2, 2});
  t.m.Mine(UnitTypeEnum::Warrior, {6, 6});  // a melee unit
  t.m.Start(CorePlayState::GapPhase);
  t.chain.OnTap({2, 2});
  EXPECT_EQ(t.SelectedCity(), nullptr);
  EXPECT_EQ(t.SelectedTile(), Tile::None);
  t.chain.OnTap({6, 6});
  EXPECT_EQ(t.Selected(), nullptr);
}

TEST(TapChain, TapsAreSwallowedWhileTheMatchOrTheViewsHoldThem) {
  struct Hold {
    const char* name;
    std::function<void(Taps&)> set;
  };
  const Hold holds[] = {
      {"the views hold the pointer", [](Taps& t) { t.uiHolds = true; }},
      {"the step is ended", [](Taps& t) { t.m.play.PhaseController->FinishedTurn.Set(true); }},
      {"the match is loading", [](Taps& t) { t.m.play.Loading.Set(true); }},
      {"the move phase", [](Taps& t) { t.m.play.State.Set(CorePlayState::MovePhase); }},
  };
  for (const Hold& hold : holds) {
    SCOPED_TRACE(hold.name);
    Taps t;
    t.m.Mine(UnitTypeEnum::Warrior, {3, 3});
    t.m.Start();
    hold.set(t);
    t.chain.OnTap({3, 3});
    EXPECT_EQ(t.Selected(), nullptr);
    EXPECT_EQ(t.SelectedTile(), Tile::None);
  }
}

TEST(TapChain, TheTutorialLetsThroughOnlyTheTileItAwaits) {
  // A warrior at (3, 3) with (4, 3) among its move targets, a second one at (5, 5), a city at
  // (2, 2) and a bare tile at (7, 7); the tutorial awaits the move target (4, 3).
  struct Case {
    const char* name;
    Tile tapped;
  };
  const Case refused[] = {
      {"another move target", {3, 4}}, {"another unit", {5, 5}}, {"a city", {2, 2}}, {"a bare tile", {7, 7}}, {"off the map", Tile::None},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    Taps t;
    auto mine = t.m.Mine(UnitTypeEnum::Warrior, {3, 3});
    t.m.Mine(UnitTypeEnum::Warrior, {5, 5});
    t.m.b.AddCity(*t.m.me, {2, 2});
    t.m.Start();
    t.chain.OnTap({3, 3});
    ASSERT_EQ(t.Selected(), mine);
    ASSERT_TRUE(t.m.Tiles().SelectedUnitAvailableMoveTiles.Contains(Tile(3, 4)));
    std::vector<Tile> told;
    t.chain.OnTutorialTap = [&told](const Tile& tile) { told.push_back(tile); };
    t.m.scenario.WaitsForTile = Tile(4, 3);
    t.chain.OnTap(c.tapped);
    EXPECT_EQ(told, std::vector<Tile>{c.tapped});
    EXPECT_EQ(t.Selected(), mine);
    EXPECT_EQ(t.SelectedCity(), nullptr);
    EXPECT_EQ(t.SelectedTile(), Tile::None);
    EXPECT_TRUE(t.m.transport->Sent.empty());
    // The awaited tile is taken as ever: the warrior is ordered there.
    t.chain.OnTap({4, 3});
    ASSERT_EQ(t.m.SentKinds(), std::vector<IntentEnum>{IntentEnum::MoveIntent});
    EXPECT_EQ(t.m.Last<MoveIntent>()->Target, Tile(4, 3));
  }
  // Awaiting a HUD object, no tile is taken, not even one of the units.
  Taps t;
  auto mine = t.m.Mine(UnitTypeEnum::Warrior, {3, 3});
  t.m.Start();
  t.m.scenario.WaitsForElement = true;
  t.chain.OnTap({3, 3});
  t.chain.OnTap({7, 7});
  EXPECT_EQ(t.Selected(), nullptr);
  EXPECT_EQ(t.SelectedTile(), Tile::None);
  t.m.scenario.WaitsForElement = false;
  t.chain.OnTap({3, 3});
  EXPECT_EQ(t.Selected(), mine);
}

}  // namespace
}  // namespace MatchClientTests
