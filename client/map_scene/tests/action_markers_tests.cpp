// The action markers (Explore on ruins, Capture on another's city, for a user unit alone on
// the tile) with the events that take them away and bring them back and the selection that hides
// one; the battle-lock emblem's life from the first melee on a tile to its end.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <typeinfo>

#include "UnitsFixture.h"
#include "app/LangIds.h"
#include "map_scene/BattleLockMarkersController.h"
#include "map_scene/MapActionMarkersController.h"
#include "map_scene/MapRenderManager.h"
#include "match_client/CorePlay.h"
#include "match_client/Selection.h"
#include "model/state/city/City.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "platform_render/WorldText.h"

namespace MapSceneTests {
namespace {

using Torvane::CommonsEntity::CoreGame::PhaseBattleEnum;
using Torvane::CommonsEntity::CoreGame::SelectionEventType;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::CommonsEntity::Map::ResourceTypeEnum;
using Torvane::MatchClient::MapEventType;
using Torvane::MatchClient::UnitsEventType;
using View = Torvane::Quarn::Game::MapRender::BattleLockMarkerView;
using Torvane::Quarn::Game::MapRender::MapActionMarkerType;

// Ruins at (2, 2); an enemy city at (6, 6), the user's at (9, 9); ruins under the enemy city too.
struct MarkerScene : UnitScene {
  // Both the ruins at (6, 6) and the city go on one tile on purpose: a unit there meets the
  // conditions for either sign, so the tests can tell which one wins.
  MarkerScene() : UnitScene(12, 12) {
    builder.Resource({2, 2}, ResourceTypeEnum::Ruins).Resource({6, 6}, ResourceTypeEnum::Ruins);
    enemyCity = builder.AddCity(*enemy, {6, 6});
    builder.AddCity(*user, {9, 9});
  }
  // Kept as a shared pointer because the city events carry exactly this type in their std::any
  // payload, and an any_cast matches the stored type exactly.
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::City> enemyCity;
  Torvane::Quarn::Game::MapRender::MapActionMarkersController& Markers() const { return *map->mapActionMarkers; }
  // Only announces the arrival; it moves nothing. The unit must already have the wanted Position,
  // as Add gave it, since the tests look for the marker there.
  void Arrive(const std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit>& unit) {
    Play().UnitEvents.Fire(UnitsEventType::UnitArrivedToDestination, unit);
  }
};

TEST(MapActionMarkers, AUserUnitAloneOnRuinsOrAnotherCityGetsItsSign) {
  MarkerScene s;
  auto onRuins = s.Add(*s.user, UnitTypeEnum::Warrior, {2, 2});
  auto onEnemyCity = s.Add(*s.user, UnitTypeEnum::Warrior, {6, 6});
  auto onOwnCity = s.Add(*s.user, UnitTypeEnum::Warrior, {9, 9});
  auto onGrass = s.Add(*s.user, UnitTypeEnum::Warrior, {1, 8});
  auto enemyOnRuins = s.Add(*s.enemy, UnitTypeEnum::Warrior, {3, 3});
  // With ruins under it too, the enemy's unit differs from the marked one at (2, 2) only in its
  // owner, so the missing sign is down to who owns the unit.
  s.builder.Resource({3, 3}, ResourceTypeEnum::Ruins);
  s.Start();
  // The type counts only in marked rows. For the others the empty braces merely fill the field,
  // because the loop moves on before comparing it.
  const struct {
    std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit> unit;
    bool marked;
    MapActionMarkerType type;
  } cases[] = {{onRuins, true, MapActionMarkerType::Explore},
               {onEnemyCity, true, MapActionMarkerType::Capture},  // a city tile, though it has ruins
               {onOwnCity, false, {}},
               {onGrass, false, {}},
               {enemyOnRuins, false, {}}};
  for (const auto& c : cases) {
    s.Arrive(c.unit);
    auto* marker = s.Markers().MarkerAt(c.unit->Position);
    // An assertion rather than an expectation: past it, a null marker can only be one the row
    // expects to be missing, so the skip below never hides a failure.
    ASSERT_EQ(marker != nullptr, c.marked) << c.unit->Position.ToString();
    if (marker == nullptr) continue;
    EXPECT_EQ(marker->Type, c.type);
    // The action's icon and its name from the match's texts over the sign.
    const bool capture = c.type == MapActionMarkerType::Capture;
    const auto key = static_cast<std::uint32_t>(capture ? Torvane::Core::LangIds::TXT_CAPTURE : Torvane::Core::LangIds::TXT_EXPLORE);
    ASSERT_NE(marker->label, nullptr);
    // The expected text ends in the number of the text id, so a label that looked up the wrong id
    // fails here even with the right icon.
    EXPECT_EQ(marker->label->Text, std::string("<sprite name=\"icons/") + (capture ? "capture" : "explore") + "\"> text " + std::to_string(key));
  }
  EXPECT_EQ(s.Markers().MarkerAt({2, 2})->Object().Name(), "TileActionMarker_X=2_Y=2");
  // Five arrivals leave two signs: the ruins at (2, 2) and the enemy city at (6, 6).
  EXPECT_EQ(s.Markers().Count(), 2);
  // A second unit on the ruins leaves the sign; the unit setting off takes it.
  auto visitor = s.Add(*s.enemy, UnitTypeEnum::Archer, {2, 2});
  s.Arrive(visitor);
  EXPECT_NE(s.Markers().MarkerAt({2, 2}), nullptr);
  // The test changes no Position, so by the model both units are still on the ruins. The sign has
  // to go on the event itself, not on finding the tile empty.
  s.Play().UnitEvents.Fire(UnitsEventType::UnitBeginMovement, onRuins);
  EXPECT_EQ(s.Markers().MarkerAt({2, 2}), nullptr);
}

TEST(MapActionMarkers, CaptureAndBattlesTakeTheSignAwayAndCancelsBringItBack) {
  MarkerScene s;
  auto raider = s.Add(*s.user, UnitTypeEnum::Warrior, {6, 6});
  s.Start();
  s.Arrive(raider);
  ASSERT_NE(s.Markers().MarkerAt({6, 6}), nullptr);
  // The rows share one scene and run in order: each needs the sign that the row before gave back,
  // or its own check for the sign's absence would prove nothing. The city events carry the city,
  // the battle events a Tile.
  const struct {
    MapEventType take, giveBack;
    std::any payload;
  } cases[] = {{MapEventType::StartedCapturingCity, MapEventType::CanceledCaptureCity, std::any(s.enemyCity)},
               {MapEventType::FinishedDestroyCity, MapEventType::CanceledDestroyCity, std::any(s.enemyCity)},
               {MapEventType::StartMeleeBattle, MapEventType::FinishMeleeBattle, std::any(Tile(6, 6))}};
  for (const auto& c : cases) {
    s.Play().MapEvents.Fire(c.take, c.payload);
    EXPECT_EQ(s.Markers().MarkerAt({6, 6}), nullptr) << static_cast<int>(c.take);
    s.Play().MapEvents.Fire(c.giveBack, c.payload);
    EXPECT_NE(s.Markers().MarkerAt({6, 6}), nullptr) << static_cast<int>(c.giveBack);
  }
  // Finishing the capture has no counterpart that restores the sign. The test does not hand the
  // city over first, so the raider still stands on it when the event comes.
  s.Play().MapEvents.Fire(MapEventType::FinishedCaptureCity, std::any(s.enemyCity));
  EXPECT_EQ(s.Markers().MarkerAt({6, 6}), nullptr);
}

TEST(MapActionMarkers, SelectingTheUnitHidesItsSignUntilSomethingElseIsSelected) {
  MarkerScene s;
  auto explorer = s.Add(*s.user, UnitTypeEnum::Warrior, {2, 2});
  auto raider = s.Add(*s.user, UnitTypeEnum::Warrior, {6, 6});
  s.Start();
  // The selection is dereferenced just below, so the test stops here if the match has none.
  ASSERT_NE(s.Play().Selection, nullptr);
  s.Arrive(explorer);
  s.Arrive(raider);
  auto& events = s.Play().Selection->SelectionEvents;
  // Reads through MarkerAt without a null check: a hidden sign must stay registered on its tile
  // and only stop being shown. Were hiding to remove the marker, this would dereference null.
  auto shown = [&](const Tile& t) { return s.Markers().MarkerAt(t)->Shown(); };
  events.Fire(SelectionEventType::UnitSelected, std::any(explorer));
  EXPECT_FALSE(shown({2, 2}));
  // Selection passes straight from one unit to the other with no deselect between, so this single
  // event must both show the sign at (2, 2) and hide the one at (6, 6).
  events.Fire(SelectionEventType::UnitSelected, std::any(raider));
  EXPECT_TRUE(shown({2, 2}));
  EXPECT_FALSE(shown({6, 6}));
  // Selecting a bare tile far from both units is enough to release the last hidden sign.
  events.Fire(SelectionEventType::TileSelected, std::any(Tile(0, 0)));
  EXPECT_TRUE(shown({6, 6}));
}

TEST(MapActionMarkers, TheEndOfLoadingMarksWhatIsAlreadyThere) {
  MarkerScene s;
  s.Add(*s.user, UnitTypeEnum::Warrior, {2, 2});
  s.Start();
  // The unit was placed before the start and no arrival was fired for it, so nothing has asked for
  // a sign yet.
  EXPECT_EQ(s.Markers().Count(), 0);
  // Raised and then lowered, so that the match passes through an end of loading; the sign is
  // expected after the second step.
  s.Play().Loading.Set(true);
  s.Play().Loading.Set(false);
  EXPECT_NE(s.Markers().MarkerAt({2, 2}), nullptr);
}

TEST(BattleLockMarkers, OneEmblemPerBattleTileUntilAtMostOneUnitIsLeft) {
  UnitScene s;
  auto a = s.Add(*s.user, UnitTypeEnum::Warrior, {3, 3});
  // Both sides need a unit on the tile: with two standing there, the end of a round of melee does
  // not end the battle.
  auto b = s.Add(*s.enemy, UnitTypeEnum::Warrior, {3, 3});
  s.Start();
  auto& locks = *s.map->battleLockMarkers;
  auto fire = [&](MapEventType type) { s.Play().MapEvents.Fire(type, std::any(Tile(3, 3))); };
  fire(MapEventType::StartMeleeBattle);
  ASSERT_NE(locks.MarkerAt({3, 3}), nullptr);
  EXPECT_EQ(locks.MarkerAt({3, 3})->Object().Name(), "BattleLockMarker_" + Tile(3, 3).ToString());
  // The first melee only creates the emblem, at rest. Fight comes with a repeated start, so the
  // states checked in this test run Idle, Fight, Idle, Idle, End.
  EXPECT_EQ(locks.MarkerAt({3, 3})->Current(), View::State::Idle);
  fire(MapEventType::StartMeleeBattle);  // the same emblem flares up again
  EXPECT_EQ(locks.Count(), 1);
  EXPECT_EQ(locks.MarkerAt({3, 3})->Current(), View::State::Fight);
  fire(MapEventType::FinishMeleeBattle);  // both still stand
  EXPECT_EQ(locks.MarkerAt({3, 3})->Current(), View::State::Idle);
  // The planning phase drawn with both still there keeps it; a death leaves one: the end plays.
  s.Play().FinishedDrawUIState.Fire(PhaseBattleEnum::Planning);
  EXPECT_EQ(locks.MarkerAt({3, 3})->Current(), View::State::Idle);
  // The unit leaves its owner's list before its death is announced, so whoever counts the units on
  // (3, 3) during the event finds one. With the order swapped, two would still be listed.
  s.enemy->Units.Remove(b->Id);
  s.Play().UnitEvents.Fire(UnitsEventType::DestroyUnit, b);
  EXPECT_EQ(locks.MarkerAt({3, 3})->Current(), View::State::End);
  // End is a state that is played out, so the emblem is still found right after the death and is
  // gone only once these frames have run.
  s.Frames(6);
  EXPECT_EQ(locks.MarkerAt({3, 3}), nullptr);
  EXPECT_EQ(locks.Count(), 0);
  (void)a;
}

TEST(BattleLockMarkers, ABattleWonAtOnceEndsItsEmblemAndOtherPayloadsAreRefused) {
  UnitScene s;
  // One unit alone on the tile stands for a battle already decided, so the first finish leads to
  // End without a death event.
  s.Add(*s.user, UnitTypeEnum::Warrior, {5, 5});
  s.Start();
  auto& locks = *s.map->battleLockMarkers;
  s.Play().MapEvents.Fire(MapEventType::StartMeleeBattle, std::any(Tile(5, 5)));
  s.Play().MapEvents.Fire(MapEventType::FinishMeleeBattle, std::any(Tile(5, 5)));
  EXPECT_EQ(locks.MarkerAt({5, 5})->Current(), View::State::End);
  s.Frames(6);
  EXPECT_EQ(locks.Count(), 0);
  s.Play().MapEvents.Fire(MapEventType::FinishMeleeBattle, std::any(Tile(7, 7)));  // no emblem: ignored
  EXPECT_EQ(locks.Count(), 0);
  // The payload is an int where a Tile is expected. The failed cast is not swallowed on the way:
  // it comes out of Fire to the caller.
  EXPECT_THROW(s.Play().MapEvents.Fire(MapEventType::StartMeleeBattle, std::any(7)), std::bad_any_cast);
}

}  // namespace
}  // namespace MapSceneTests
