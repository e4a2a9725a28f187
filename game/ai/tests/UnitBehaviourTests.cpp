/*
 * Tests what UnitBehaviour decides for single units: where a move ends, when it is refused, and
 * when a unit may hold, take or destroy a city, explore a ruin or heal. Boards are often cut down
 * with void, water or land so that the path is forced, and the checks look at both the intents and
 * the changed planning state. A scene keeps one behaviour, which remembers what it has found, so
 * some tests alter units or cities between two questions or compare it with a behaviour rebuilt
 * before each move.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AiScene.h"
#include "ai/AiPlayer.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "ai/units/UnitBehaviour.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/TerrainTypeEnum.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/DestroyCityIntent.h"
#include "model/intents/items/HealUnitIntent.h"
#include "model/intents/items/MoveIntent.h"
#include "model/intents/items/TeleportIntent.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/City.h"
#include "model/state/unit/UnitRoundData.h"

namespace AiTests {
namespace {

using Torvane::CoreGameLogic::AILogic::AiPlayer;
using Torvane::CoreGameLogic::AILogic::Core::IntentList;
using Torvane::CoreGameLogic::AILogic::UnitsActions::UnitBehaviour;
using Map::EnviromentResourceTypeEnum;
using Map::TerrainTypeEnum;
using Tiles = std::vector<Tile>;

struct Moves : AiScene {
  IntentList intents;
  AiPlayer memory;
  // Declared after the intents and memory it is built on, so it is destroyed before them.
  std::unique_ptr<UnitBehaviour> behaviour;

  // Built at the first call and then kept, so later calls meet whatever it has remembered. After a
  // reset of the pointer the next call builds a new one on the same state, memory and intents.
  UnitBehaviour& B() {
    if (!behaviour) {
      memory.Player = bot;
      behaviour = std::make_unique<UnitBehaviour>(State(), memory, intents);
    }
    return *behaviour;
  }
  std::shared_ptr<Unit> Walker(Tile at, int speed) {
    auto u = Add(*bot, UnitTypeEnum::Warrior, at);
    u->RealAttribute->Speed = speed;
    u->RoundData->StartRoundPosition = at;
    return u;
  }
  Tiles Targets() const {
    Tiles out;
    // Fits only lists made up of moves: the reference cast throws std::bad_cast on another kind of
    // intent.
    for (const auto& i : intents) out.push_back(dynamic_cast<const Intents::Items::MoveIntent&>(*i).Target);
    return out;
  }
};

TEST(UnitBehaviourMove, OneOrTwoTilesAPhaseByTheFirstStep) {
  struct Case {
    int speed;
    EnviromentResourceTypeEnum firstEnv;
    bool firstWater;
    Tile expected;
  };
  // A phase covers at most two tiles: speed 5 gets no further than speed 2, and speed 1 gets one
  // tile. Forest, hill or water on the first tile ends the phase there, so speed 2 then reaches
  // only (1, 0).
  for (const Case c : {Case{2, EnviromentResourceTypeEnum::None, false, {2, 0}},
                       Case{5, EnviromentResourceTypeEnum::None, false, {2, 0}},
                       Case{1, EnviromentResourceTypeEnum::None, false, {1, 0}},
                       Case{2, EnviromentResourceTypeEnum::Forest, false, {1, 0}},
                       Case{2, EnviromentResourceTypeEnum::Hill, false, {1, 0}},
                       Case{2, EnviromentResourceTypeEnum::None, true, {1, 0}}}) {
    Moves s;
    // A one-row corridor: the walk to (4, 0) has a single shortest path.
    s.b.Terrain({0, 1}, {9, 9}, TerrainTypeEnum::Void);
    if (c.firstWater) {
      s.b.Terrain({1, 0}, TerrainTypeEnum::ShallowWater);
      // Without Fishing the water would close the corridor, and the case would show a refusal
      // instead of a shortened step.
      s.bot->Technologies.Add(CoreGameEnums::TechnologyEnum::Fishing);
    }
    s.b.EnvResource({1, 0}, c.firstEnv);
    auto u = s.Walker({0, 0}, c.speed);
    ASSERT_TRUE(s.B().MoveToTile(*u, {4, 0}));
    EXPECT_EQ(s.Targets(), Tiles({c.expected})) << c.speed << " " << int(c.firstEnv) << c.firstWater;
    EXPECT_EQ(u->Position, c.expected);
    EXPECT_TRUE(u->RoundData->IsMoved);
    EXPECT_EQ(s.intents[0]->PlayerId, s.bot->Id);
    EXPECT_EQ(s.intents[0]->GetType(), Intents::IntentEnum::MoveIntent);
  }
}

TEST(UnitBehaviourMove, NoMoveWhenThereAlreadyNowhereOrBlocked) {
  Moves s;
  s.b.EnvResource({5, 5}, EnviromentResourceTypeEnum::Mountain);
  auto u = s.Walker({0, 0}, 2);
  // Already standing on the destination counts as success, so a true result does not promise an
  // intent or a moved flag.
  EXPECT_TRUE(s.B().MoveToTile(*u, {0, 0}));
  EXPECT_FALSE(s.B().MoveToTile(*u, Tile::None));
  EXPECT_FALSE(s.B().MoveToTile(*u, {5, 5}));
  EXPECT_TRUE(s.intents.empty());
  EXPECT_EQ(u->Position, Tile(0, 0));
  EXPECT_FALSE(u->RoundData->IsMoved);
}

TEST(UnitBehaviourMove, LandUnitsCrossOnlyCoastalWaterAndOnlyWithFishing) {
  for (const bool fishing : {false, true}) {
    Moves s;
    // Land at x 0 and x 2, water in the column between; its row 9 is open water far from land.
    s.b.Terrain({1, 0}, {1, 9}, TerrainTypeEnum::ShallowWater);
    s.b.Terrain({3, 0}, {9, 9}, TerrainTypeEnum::Void);
    if (fishing) s.bot->Technologies.Add(CoreGameEnums::TechnologyEnum::Fishing);
    auto u = s.Walker({0, 0}, 1);
    EXPECT_EQ(s.B().MoveToTile(*u, {2, 0}), fishing);
    EXPECT_FALSE(s.B().IsTileBlockedForGroundMove(*u, {0, 0}));
    EXPECT_EQ(s.B().IsTileBlockedForGroundMove(*u, {1, 0}), !fishing);
  }
  Moves open;
  open.b.Terrain({0, 0}, {9, 9}, TerrainTypeEnum::ShallowWater);
  // The single land tile makes (1, 1) coastal water, open to a land unit with Fishing. No land
  // touches (5, 5), so it stays blocked.
  open.b.Terrain({0, 0}, TerrainTypeEnum::Grassland);
  open.bot->Technologies.Add(CoreGameEnums::TechnologyEnum::Fishing);
  auto u = open.Walker({0, 0}, 1);
  EXPECT_FALSE(open.B().IsTileBlockedForGroundMove(*u, {1, 1}));
  EXPECT_TRUE(open.B().IsTileBlockedForGroundMove(*u, {5, 5}));
}

TEST(UnitBehaviourMove, ShipsNeverCrossLand) {
  Moves s;
  s.b.Terrain({0, 0}, {9, 9}, TerrainTypeEnum::ShallowWater);
  s.b.Terrain({3, 0}, {3, 8}, TerrainTypeEnum::Grassland);  // a wall with a gap at (3, 9)
  auto ship = s.Walker({2, 4}, 1);
  ship->RealAttribute->UnitPathType = UnitPathTypeEnum::Water;
  EXPECT_TRUE(s.B().IsTileBlockedForWaterMove({3, 4}));  // land other than the destination
  ASSERT_TRUE(s.B().MoveToTile(*ship, {4, 4}));
  // The only gap is in row 9, so the shortest way round starts by going down a row. That fixes Y
  // at 5 but leaves the column open.
  EXPECT_LE(ship->Position.X, 2);  // goes round through the gap, one tile this phase
  EXPECT_EQ(ship->Position.Y, 5);
}

TEST(UnitBehaviourMove, TeleportersUseTheirTeleportSpeedAndIntent) {
  Moves s;
  s.b.Terrain({1, 0}, {9, 9}, TerrainTypeEnum::Void);
  // Walking speed is 1, so landing two tiles away can only come from TeleportSpeed. Column 0 is
  // the only land, which makes (0, 2) the one tile two steps towards (0, 6).
  auto u = s.Walker({0, 0}, 1);
  u->RealAttribute->IsTeleportation = true;
  u->RealAttribute->Ability->TeleportSpeed = 2;
  ASSERT_TRUE(s.B().MoveToTile(*u, {0, 6}));
  ASSERT_EQ(s.intents.size(), 1u);
  const auto& teleport = dynamic_cast<const Intents::Items::TeleportIntent&>(*s.intents[0]);
  EXPECT_EQ(teleport.GetType(), Intents::IntentEnum::Teleport);
  EXPECT_EQ(teleport.Target, Tile(0, 2));
}

TEST(UnitBehaviourMove, AnOwnUnitOnTheStepSendsTheMoverElsewhereOrNowhere) {
  Moves s;
  s.b.Terrain({0, 1}, {9, 9}, TerrainTypeEnum::Void);
  s.b.Terrain({0, 1}, TerrainTypeEnum::Grassland);
  auto first = s.Walker({0, 0}, 1);
  auto second = s.Walker({2, 0}, 1);
  ASSERT_TRUE(s.B().MoveToTile(*first, {1, 0}));
  // (1, 0) is taken in the copy: the second unit takes a free reachable tile instead.
  ASSERT_TRUE(s.B().MoveToTile(*second, {1, 0}));
  // Which free tile it takes is left open; it must only have left (2, 0) without sharing (1, 0).
  EXPECT_NE(second->Position, Tile(1, 0));
  EXPECT_NE(second->Position, Tile(2, 0));
  EXPECT_EQ(s.intents.size(), 2u);

  Moves boxed;
  boxed.b.Terrain({0, 1}, {9, 9}, TerrainTypeEnum::Void);
  // Land is now just (0, 0), (1, 0) and (2, 0), each with a unit on it, so there is no other tile
  // to fall back on.
  boxed.b.Terrain({3, 0}, {9, 0}, TerrainTypeEnum::Void);
  auto a = boxed.Walker({0, 0}, 1);
  auto b = boxed.Walker({1, 0}, 1);
  boxed.Walker({2, 0}, 1);
  a->RoundData->IsMoved = true;  // nowhere left to go this round
  b->RoundData->IsMoved = true;
  EXPECT_FALSE(boxed.B().MoveToTile(*b, {2, 0}));
  EXPECT_TRUE(boxed.intents.empty());
}

// One behaviour answers many questions of a planning call from what it has found so far (who
// stands where, the mover's reachable tiles and waves): a change to the copy between two
// questions, even one that comes with no intent, must show in the next answer.
TEST(UnitBehaviourMove, AnswersFollowUnitsKilledOrMovedInTheCopy) {
  struct Case {
    const char* change;
    void (*apply)(Player& rival, Unit& guard);
  };
  // One case takes the guard out of the rival's units, the other keeps it there and only rewrites
  // its position, so watching the number of units would not reveal both.
  for (const Case c : {Case{"killed", [](Player& rival, Unit& guard) { rival.Units.Remove(guard.Id); }},
                       Case{"moved away", [](Player&, Unit& guard) { guard.Position = Tile(6, 0); }}}) {
    Moves s;
    s.b.Terrain({0, 1}, {9, 9}, TerrainTypeEnum::Void);  // a corridor along row 0
    auto rival = s.AddPlayer("Rival");
    s.b.AddCity(*rival, {0, 0});
    auto raider = s.Walker({0, 0}, 1);
    auto guard = s.Add(*rival, UnitTypeEnum::Warrior, {0, 0});
    guard->RoundData->StartRoundPosition = Tile(0, 0);
    // Held in the fight by the guard: no capture, no step.
    EXPECT_FALSE(s.B().IsUnitCanCaptureEnemyCity(*raider)) << c.change;
    EXPECT_FALSE(s.B().MoveToTile(*raider, {3, 0})) << c.change;
    c.apply(*rival, *guard);
    EXPECT_TRUE(s.B().IsUnitCanCaptureEnemyCity(*raider)) << c.change;
    EXPECT_TRUE(s.B().MoveToTile(*raider, {3, 0})) << c.change;
    EXPECT_EQ(raider->Position, Tile(1, 0)) << c.change;
  }
}

// The same for a unit made, a city taken by the bot and a city destroyed between two questions.
TEST(UnitBehaviourMove, AnswersFollowUnitsMadeAndCitiesTakenInTheCopy) {
  struct Case {
    const char* change;
    void (*apply)(Moves& s, Player& rival, const std::shared_ptr<City>& city);
    bool captureAfter, protectAfter;
  };
  for (const Case c : {Case{"guard made",
                            [](Moves& s, Player& rival, const std::shared_ptr<City>&) {
                              s.Add(rival, UnitTypeEnum::Warrior, {0, 0})->RoundData->StartRoundPosition = Tile(0, 0);
                            },
                            false, false},
                       Case{"city taken",
                            [](Moves& s, Player& rival, const std::shared_ptr<City>& city) {
                              // Ownership sits in both players' city lists and in the city's
                              // PlayerId, and all three have to change together. The rival unit
                              // added on the tile is what makes protecting true: an own city
                              // without an enemy on it needs no holder.
                              rival.Cities.Remove(city->Id());
                              city->PlayerId = s.bot->Id;
                              s.bot->Cities.Add(city->Id(), city);
                              s.Add(rival, UnitTypeEnum::Warrior, {0, 0});
                            },
                            false, true},
                       Case{"city destroyed",
                            [](Moves&, Player&, const std::shared_ptr<City>& city) { city->IsDestroy.Set(true); }, false,
                            false}}) {
    Moves s;
    s.b.Terrain({0, 1}, {9, 9}, TerrainTypeEnum::Void);
    auto rival = s.AddPlayer("Rival");
    auto city = s.b.AddCity(*rival, {0, 0});
    auto raider = s.Walker({0, 0}, 1);
    EXPECT_TRUE(s.B().IsUnitCanCaptureEnemyCity(*raider)) << c.change;
    EXPECT_FALSE(s.B().IsProtectingCity(*raider)) << c.change;
    c.apply(s, *rival, city);
    // Capture ends for a different reason in each case: an enemy on the tile, a city that is
    // already the bot's, a city that is destroyed.
    EXPECT_EQ(s.B().IsUnitCanCaptureEnemyCity(*raider), c.captureAfter) << c.change;
    EXPECT_EQ(s.B().IsProtectingCity(*raider), c.protectAfter) << c.change;
  }
}

// A behaviour that has met a destination walled off from its unit answers the later ones from
// the bodies of passable land it found then: the same answers, steps and draws as a behaviour
// made afresh for each move. Water three columns wide (x 4..6) splits the board; with Fishing
// its shore columns are passable but not its middle one. The first move is a walled-off one.
TEST(UnitBehaviourMove, WalledOffDestinationsAnswerAsFreshSearches) {
  struct Move {
    Tile from, to;
  };
  const Move moves[] = {{{1, 1}, {8, 1}}, {{2, 3}, {7, 7}}, {{0, 5}, {3, 3}}, {{3, 7}, {9, 9}}, {{1, 9}, {0, 0}},
                        {{2, 8}, {6, 2}}, {{0, 2}, {3, 9}}, {{8, 8}, {1, 1}}, {{9, 0}, {7, 5}}, {{7, 3}, {6, 6}}};
  for (const bool fishing : {false, true}) {
    Moves shared, fresh;
    // One generator per board with the same seed: with a shared one, the second board would get
    // different draws.
    Torvane::Core::RandomExtension sharedDraws(31), freshDraws(31);
    for (Moves* s : {&shared, &fresh}) {
      s->b.Terrain({4, 0}, {6, 9}, TerrainTypeEnum::ShallowWater);
      if (fishing) s->bot->Technologies.Add(CoreGameEnums::TechnologyEnum::Fishing);
    }
    for (const Move& m : moves) {
      // Walkers of earlier moves stay on both boards, so the boards remain comparable only while
      // every move so far has ended alike.
      auto a = shared.Walker(m.from, 2);
      auto b = fresh.Walker(m.from, 2);
      fresh.behaviour.reset();
      bool movedShared = false, movedFresh = false;
      {
        Torvane::Core::MatchRandom::Scope scope(sharedDraws);
        movedShared = shared.B().MoveToTile(*a, m.to);
      }
      {
        Torvane::Core::MatchRandom::Scope scope(freshDraws);
        movedFresh = fresh.B().MoveToTile(*b, m.to);
      }
      EXPECT_EQ(movedShared, movedFresh) << fishing << " to " << m.to.ToString();
      // West of the water (-1), east of it (1) or in the part no one may enter (0).
      const auto side = [&](const Tile& t) { return t.X < (fishing ? 5 : 4) ? -1 : t.X > (fishing ? 5 : 6) ? 1 : 0; };
      EXPECT_EQ(movedShared, side(m.to) != 0 && side(m.to) == side(m.from)) << fishing << " to " << m.to.ToString();
      EXPECT_EQ(a->Position, b->Position) << fishing << " to " << m.to.ToString();
      // Comparing the next raw number reveals a side that drew more or less often, even when the
      // positions agree. It moves both generators on by one, so they stay level for the next move.
      EXPECT_EQ(sharedDraws.NextRaw(), freshDraws.NextRaw()) << fishing << " to " << m.to.ToString();
    }
  }
}

TEST(UnitBehaviourCities, HoldCaptureOrDestroy) {
  Moves s;
  auto rival = s.AddPlayer("Rival");
  auto own = s.b.AddCity(*s.bot, {2, 2});
  auto theirs = s.b.AddCity(*rival, {6, 6});
  auto holder = s.Walker({2, 2}, 1);
  auto raider = s.Walker({6, 6}, 1);
  // Standing in an own city is not yet protecting it; that takes an enemy on the same tile, added
  // next.
  EXPECT_FALSE(s.B().IsProtectingCity(*holder));
  s.Add(*rival, UnitTypeEnum::Warrior, {2, 2});
  EXPECT_TRUE(s.B().IsProtectingCity(*holder));
  EXPECT_TRUE(s.B().IsUnitCanCaptureEnemyCity(*raider));
  EXPECT_FALSE(s.B().IsUnitCanCaptureEnemyCity(*holder));
  UnitBehaviour::Units units{holder, raider};
  // The list is changed in place: the holder is taken out because it is busy, and the raider
  // remains for other orders.
  s.B().DoProtectCityAndRemoveFromList(units);
  EXPECT_EQ(units, UnitBehaviour::Units{raider});

  s.B().CaptureCity(*raider);
  // The game type is looked up at each call, so the same raider on the same city first sends a
  // capture and then, in AttackLand, a destroy order.
  s.State().GameInfo->TypeGame = Enums::GameTypeEnum::AttackLand;
  s.B().CaptureCity(*raider);
  ASSERT_EQ(s.intents.size(), 2u);
  EXPECT_EQ(dynamic_cast<const Intents::Items::CaptureIntent&>(*s.intents[0]).TileCity, Tile(6, 6));
  EXPECT_EQ(s.intents[1]->GetType(), Intents::IntentEnum::DestroyCity);
  EXPECT_TRUE(raider->RoundData->IsCaptureCity && raider->RoundData->IsDestroyCity);

  s.Add(*rival, UnitTypeEnum::Warrior, {6, 6});
  EXPECT_FALSE(s.B().IsUnitCanCaptureEnemyCity(*raider));
  (void)own;
  (void)theirs;
}

TEST(UnitBehaviourRuins, NearestRuinWithinSpeedAndStandingOnOne) {
  Moves s;
  auto u = s.Walker({4, 4}, 2);
  // Tile::None means that no ruin was found, and MoveToTile refuses it as a destination.
  EXPECT_EQ(s.B().GetRuinsNearUnit(*u), Tile::None);
  s.b.Resource({7, 4}, Map::ResourceTypeEnum::Ruins);  // beyond its speed
  // With speed 2 from (4, 4), this ruin two columns away is still in range, while the one at (7,
  // 4) is three away.
  s.b.Resource({6, 5}, Map::ResourceTypeEnum::Ruins);
  s.b.Resource({5, 3}, Map::ResourceTypeEnum::Ruins);
  EXPECT_EQ(s.B().GetRuinsNearUnit(*u), Tile(5, 3));  // column by column from the left
  EXPECT_FALSE(s.B().IsCanCaptureRuin(*u));
  s.b.Resource({4, 4}, Map::ResourceTypeEnum::Ruins);
  EXPECT_TRUE(s.B().IsCanCaptureRuin(*u));
  // An enemy on the same tile blocks exploring a ruin just as it blocks taking a city.
  s.Add(*s.AddPlayer("Rival"), UnitTypeEnum::Warrior, {4, 4});
  EXPECT_FALSE(s.B().IsCanCaptureRuin(*u));
}

TEST(UnitBehaviourHeal, EveryIdleUnitAsksToHeal) {
  Moves s;
  auto idle = s.Walker({1, 1}, 1);
  auto moved = s.Walker({3, 3}, 1);
  auto rested = s.Walker({5, 5}, 1);
  // Either flag alone, moved or rested, keeps a unit from asking. Nothing in this test deals
  // damage, so the idle unit asks without having been hurt here.
  moved->RoundData->IsMoved = true;
  rested->RoundData->IsRested = true;
  s.B().DoHealIfNeed({idle, moved, rested});
  ASSERT_EQ(s.intents.size(), 1u);
  const auto& heal = dynamic_cast<const Intents::Items::HealUnitIntent&>(*s.intents[0]);
  EXPECT_EQ(heal.UnitId, idle->Id);
  EXPECT_EQ(heal.PlayerId, s.bot->Id);
}

}  // namespace
}  // namespace AiTests
