// The selected unit's markers, its route and the territory highlights.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>
#include <tuple>

#include "SceneFixture.h"
#include "UnitsFixture.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/game/PhaseDataEntity.h"
#include "platform/ObjectRef.h"
#include "platform_render/MeshRenderer.h"
#include "platform_render/WorldText.h"
#include "rules/combat/RangeDamagesDetail.h"
#include "map_scene/TileUnitInfoIndicator.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace MapSceneTests {
namespace {

using Torvane::MatchClient::CorePlayState;
using Torvane::MatchClient::MapEventType;

// The test writes straight into Targets and reads the counts right after each change, with no
// frame in between, so the markers must redraw as part of the list change itself.
TEST(UnitMarkers, OneMarkerPerTargetTileAndPooledLockedMarkers) {
  HeadlessScene s(SmallState(8, 8), SmallUser());
  auto& targets = s.map.Targets;
  auto& markers = *s.map.actionsMarker;
  targets.SelectedUnitTile.Set(Tile(3, 3));
  // ASSERT stops the test here because the next check dereferences the ring. That check maps the
  // ring's world x and z back to a tile, so it holds wherever inside the tile the ring stands.
  ASSERT_NE(markers.Ring(), nullptr);
  EXPECT_EQ(s.map.mapDimension.TileAt(markers.Ring()->GetTransform().Position().x, markers.Ring()->GetTransform().Position().z),
            Tile(3, 3));
  // Teleport targets are move targets too: the tiles in both lists have one marker each.
  for (const Tile t : {Tile(3, 4), Tile(4, 4), Tile(6, 6)}) targets.MoveTiles.Add(t);
  // (6, 6) is now in both lists: three move tiles and two teleport tiles less the shared one make
  // four markers.
  for (const Tile t : {Tile(6, 6), Tile(7, 7)}) targets.TeleportTiles.Add(t);
  EXPECT_EQ(markers.MoveMarkers(), 4);
  int named = 0;
  // Counting children by name looks at the scene objects themselves, so a second marker on (6, 6)
  // would show up here even if MoveMarkers() did not count it.
  for (auto* c : markers.Root().Children()) named += c->Object().Name() == "MoveMarker_" + Tile(6, 6).ToString();
  EXPECT_EQ(named, 1);
  targets.MoveTiles.Clear();
  EXPECT_EQ(markers.MoveMarkers(), 0);
  // The count drops to zero at once, but the hidden objects may stay for some frames, so their
  // removal is checked after five. rfind with position 0 can match only at the start of the name,
  // which makes this a prefix test; a result of 0 would mean a move marker is still there.
  s.Frames(5);
  for (auto* c : markers.Root().Children()) EXPECT_NE(c->Object().Name().rfind("MoveMarker_", 0), 0u) << "hidden markers go away";

  // Locked tiles reuse their markers across redraws.
  targets.NotAvailableTiles.Add(Tile(1, 1));
  targets.NotAvailableTiles.Add(Tile(1, 2));
  EXPECT_EQ(markers.NotAvailableMarkers(), 2);
  // Markers only: each target tile also keeps a detail indicator until the unit is deselected.
  auto markerCount = [&] {
    int n = 0;
    for (auto* c : markers.Root().Children()) n += c->Object().GetComponent<TileUnitInfoIndicator>() == nullptr ? 1 : 0;
    return n;
  };
  // Taken while two locked markers are up. Below, both are cleared and a single one is added, yet
  // the total must stay the same: the cleared markers remain as children and the new tile takes
  // over one of them instead of adding an object.
  const int children = markerCount();
  targets.NotAvailableTiles.Clear();
  EXPECT_EQ(markers.NotAvailableMarkers(), 0);
  targets.NotAvailableTiles.Add(Tile(5, 1));
  EXPECT_EQ(markers.NotAvailableMarkers(), 1);
  EXPECT_EQ(markerCount(), children);

  targets.RangeTiles.Add(Tile(2, 2));
  targets.RangeTiles.Add(Tile(2, 3));
  EXPECT_EQ(markers.RangeMarkers(), 2);
  targets.RangeTiles.Clear();
  EXPECT_EQ(markers.RangeMarkers(), 0);
  targets.SelectedUnitTile.Set(Tile::None);
  EXPECT_EQ(markers.Ring(), nullptr);
}

// The match's selected unit and its target lists reach the markers.
TEST(UnitMarkers, FollowTheMatchsSelectedUnitAndItsTargetLists) {
  using Event = Torvane::MatchClient::SelectedUnitTileEventType;
  HeadlessScene s(SmallState(8, 8), SmallUser());
  auto& play = s.match.play;
  auto& markers = *s.map.actionsMarker;
  auto& tiles = *play.AvailableTiles;
  auto unit = std::make_shared<Torvane::CommonsEntity::CoreGame::Unit>();
  unit->Position = Tile(2, 2);
  unit->PlayerId = SmallUser();
  // From here on nothing is written to Targets directly. The unit goes into the match's Selection,
  // and the ring on (2, 2) shows that the scene carried it over to the markers.
  play.Selection->SelectedUnit.Set(unit);
  ASSERT_NE(markers.Ring(), nullptr);
  EXPECT_EQ(s.map.mapDimension.TileAt(markers.Ring()->GetTransform().Position().x, markers.Ring()->GetTransform().Position().z),
            Tile(2, 2));
  // A teleporting unit's list comes twice: one marker a tile.
  tiles.SelectedUnitAvailableMoveTiles.Add(Tile(2, 3));
  tiles.SelectedUnitAvailableMoveTiles.Add(Tile(5, 5));
  // The event carries a kind and a flag but no tiles, so the list has to be filled before it
  // fires. Firing it twice over the same two tiles must still leave two markers, not four.
  tiles.SelectedUnitAvailableTilesEvents.Fire(Event::AvailableTilesAdded, true);
  tiles.SelectedUnitAvailableTilesEvents.Fire(Event::AvailableTilesAdded, true);
  EXPECT_EQ(markers.MoveMarkers(), 2);
  EXPECT_TRUE(s.map.Targets.UnitMoved);
  tiles.SelectedUnitNotAvailableMoveTiles.Add(Tile(0, 1));
  tiles.SelectedUnitAvailableTilesEvents.Fire(Event::NotAvailableTilesAdded, true);
  EXPECT_EQ(markers.NotAvailableMarkers(), 1);
  tiles.SelectedUnitAvailableRangeTiles.Add(Tile(4, 4));
  tiles.SelectedUnitAvailableRangeTiles.Add(Tile(4, 5));
  tiles.SelectedUnitAvailableTilesEvents.Fire(Event::AvailableRangeTilesAdded, true);
  EXPECT_EQ(markers.RangeMarkers(), 2);

  // Clearing keeps the same order as adding: empty the list first, then announce it, so that
  // whoever reads the list on the event finds it empty.
  tiles.SelectedUnitAvailableMoveTiles.Clear();
  tiles.SelectedUnitAvailableTilesEvents.Fire(Event::AvailableTilesCleared, false);
  EXPECT_EQ(markers.MoveMarkers(), 0);
  tiles.SelectedUnitAvailableRangeTiles.Clear();
  tiles.SelectedUnitAvailableTilesEvents.Fire(Event::AvailableRangeTilesCleared, false);
  EXPECT_EQ(markers.RangeMarkers(), 0);
  // The list holding (0, 1) is not emptied in this test, so the missing detail indicator on that
  // tile comes from the deselection rather than from a cleared list.
  play.Selection->SelectedUnit.Set(nullptr);
  EXPECT_EQ(markers.Ring(), nullptr);
  EXPECT_EQ(markers.TileInfoIndicatorAt(Tile(0, 1)), nullptr);
}

// Phase, selection, attacks and attributes are set up first and then a change to RangeTiles makes
// the markers redraw from them. Keep that order when adding steps: a value changed after the last
// list change is not covered by the checks that follow.
TEST(UnitMarkers, InTheGapPhaseShotsLabelTheUnitsTheyWouldHitAndTheBordersHide) {
  using Torvane::CommonsEntity::CoreGame::PhaseBattleEnum;
  using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  UnitScene s(6, 6);
  s.builder.AddCity(*s.user, {1, 1});
  auto archer = s.Add(*s.user, UnitTypeEnum::Archer, {1, 1});
  auto foe = s.Add(*s.enemy, UnitTypeEnum::Warrior, {3, 1});
  auto own = s.Add(*s.user, UnitTypeEnum::Warrior, {3, 2});
  s.Start();
  auto& play = s.Play();
  auto& markers = *s.map->actionsMarker;
  // Counts the renderers found under the borders object, so zero stands for hidden borders while
  // the object itself remains.
  auto activeBorders = [&] {
    return s.map->citiesBordersRender->Object().GetComponentsInChildren<Torvane::Platform::Render::MeshRenderer>().size();
  };
  // The city added above is what gives the map borders. Without this check, the later expectation
  // of zero could pass on a map that had none to hide.
  ASSERT_GT(activeBorders(), 0u);
  play.GameState->PhaseData->Phase = PhaseBattleEnum::Gap;
  play.Selection->SelectedUnit.Set(archer);
  Torvane::CoreGameLogic::CoreRules::RangeAttack::RangeDamagesDetail shot;
  // The second number is the one that ends up on the label: 5 and 4 give "-4". The last argument
  // marks a hit by the splash, as on the user's own warrior at (3, 2).
  shot.AddDamages(5, 4, 0, {3, 1}, false);
  shot.AddDamages(3, 2, 0, {3, 2}, true);
  shot.AddDamages(3, 2, 0, {4, 4}, true);  // nobody there
  // The same shot is listed twice, and the foe's label must still read "-4" and not "-8": damage
  // is not added up over the listed attacks. The hit on the empty tile (4, 4) must pass without
  // trouble.
  play.AvailableTiles->SelectedUnitDetailAttacks = {shot, shot};
  s.map->Targets.RangeTiles.Add({3, 1});
  // Labels are looked up by unit id, not by tile. The label hangs below the unit's own indicator,
  // as the parent check shows, so it belongs to that unit's part of the scene.
  const auto* label = markers.DamageLabelOf(foe->Id);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Name(), "PotentialDamage_" + foe->Id.ToString());
  EXPECT_EQ(label->GetComponent<Torvane::Platform::Render::WorldText>()->Text, "-4");
  EXPECT_EQ(&label->GetTransform().Parent()->Object(), &s.Layer().GetIndicator(*foe));
  ASSERT_NE(markers.DamageLabelOf(own->Id), nullptr) << "a splash hits the shooter's side too";
  EXPECT_EQ(activeBorders(), 0u);
  // The outline of the archer's reach stands on its tile.
  archer->RealAttribute->ManualRangedDamage = 2;
  archer->RealAttribute->ManualRangedDistance = std::make_shared<Torvane::CommonsEntity::GameSettings::RangeEntity>(1, 2);
  // The new attributes are picked up by the redraw this tile sets off. A reach of 1 to 2 selects
  // the OneTwo outline, and its name carries the archer's tile (1, 1), not the target's.
  s.map->Targets.RangeTiles.Add({4, 1});
  ASSERT_NE(markers.RangeAreaMarker(), nullptr);
  EXPECT_EQ(markers.RangeAreaMarker()->Name(), "RangeArea_" + Tile(1, 1).ToString());
  EXPECT_EQ(HeadlessScene::Model(*markers.RangeAreaMarker()), MapKit::Marker(MarkerKind::RangeAreaOneTwo));
  // A reach with no outline draws none and keeps the targets.
  archer->RealAttribute->ManualRangedDistance->Max = 3;
  // The reach is now 1 to 3. The redraw must get through without an outline: the old one goes, and
  // the three tiles added so far, (3, 1), (4, 1) and (4, 2), keep their markers.
  s.map->Targets.RangeTiles.Add({4, 2});
  EXPECT_EQ(markers.RangeAreaMarker(), nullptr);
  EXPECT_EQ(markers.RangeMarkers(), 3);

  // A unit that spares its own side labels only the others.
  if (archer->Attribute->Ability == nullptr) archer->Attribute->Ability = std::make_shared<Torvane::CommonsEntity::CoreGame::AbilityParameters>();
  archer->Attribute->Ability->AvoidFriendlyFire = true;
  // (3, 2) is the own warrior's tile, so its label disappears even though the tile has just become
  // a target. The foe's label must survive the same redraw.
  s.map->Targets.RangeTiles.Add({3, 2});
  EXPECT_NE(markers.DamageLabelOf(foe->Id), nullptr);
  EXPECT_EQ(markers.DamageLabelOf(own->Id), nullptr);

  // Outside the gap phase: no labels, the borders back.
  play.GameState->PhaseData->Phase = PhaseBattleEnum::Planning;
  s.map->Targets.RangeTiles.Clear();
  EXPECT_EQ(markers.DamageLabelOf(foe->Id), nullptr);
  EXPECT_EQ(markers.RangeAreaMarker(), nullptr);
  EXPECT_GT(activeBorders(), 0u);
}

// The screen over the map makes the labels where it can: its label is kept for the unit and
// taken away with the others; a unit it makes none for gets the markers' own.
TEST(UnitMarkers, TheScreensDamageLabelsAreUsedWhereItMakesThem) {
  using Torvane::CommonsEntity::CoreGame::PhaseBattleEnum;
  using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  struct Labels final : Units::IDamageLabels {
    Torvane::Platform::SceneObject* skipIndicator = nullptr;
    std::vector<std::pair<std::string, int>> asked;
    Torvane::Platform::SceneObject* MakeDamageLabel(Torvane::Platform::SceneObject& indicator, const std::string& name, int damage) override {
      // Recorded before the refusal below, so a request answered with null is still listed in
      // asked.
      asked.emplace_back(name, damage);
      if (&indicator == skipIndicator) return nullptr;
      // The object ignores the requested name and calls itself "screen label", which is how the
      // test tells it from a label the markers made themselves.
      return &indicator.Host().NewObject("screen label", &indicator.GetTransform());
    }
  } labels;
  // The scene is declared after labels and is therefore destroyed first. The markers hold the
  // address of labels through DamageLabels, so swapping the two declarations would leave them with
  // a dangling pointer during teardown.
  UnitScene s(6, 6);
  auto archer = s.Add(*s.user, UnitTypeEnum::Archer, {1, 1});
  auto foe = s.Add(*s.enemy, UnitTypeEnum::Warrior, {3, 1});
  auto other = s.Add(*s.enemy, UnitTypeEnum::Warrior, {3, 2});
  s.Start();
  auto& markers = *s.map->actionsMarker;
  markers.DamageLabels = &labels;
  labels.skipIndicator = &s.Layer().GetIndicator(*other);
  s.Play().GameState->PhaseData->Phase = PhaseBattleEnum::Gap;
  s.Play().Selection->SelectedUnit.Set(archer);
  Torvane::CoreGameLogic::CoreRules::RangeAttack::RangeDamagesDetail shot;
  shot.AddDamages(5, 4, 0, {3, 1}, false);
  shot.AddDamages(3, 2, 0, {3, 2}, true);
  s.Play().AvailableTiles->SelectedUnitDetailAttacks = {shot};
  s.map->Targets.RangeTiles.Add({3, 1});
  std::vector<std::pair<std::string, int>> expected{{"PotentialDamage_" + foe->Id.ToString(), 4},
                                                    {"PotentialDamage_" + other->Id.ToString(), 2}};
  // Both lists are sorted because the order of the requests is not part of the check. Comparing
  // whole lists also proves that each unit was asked for exactly once, with the damage as a
  // positive number; the minus sign appears in the markers' own text.
  std::sort(expected.begin(), expected.end());
  std::sort(labels.asked.begin(), labels.asked.end());
  EXPECT_EQ(labels.asked, expected);
  ASSERT_NE(markers.DamageLabelOf(foe->Id), nullptr);
  EXPECT_EQ(markers.DamageLabelOf(foe->Id)->Name(), "screen label");
  ASSERT_NE(markers.DamageLabelOf(other->Id), nullptr);
  EXPECT_EQ(markers.DamageLabelOf(other->Id)->GetComponent<Torvane::Platform::Render::WorldText>()->Text, "-2");
  // Held as an ObjectRef and taken before the clear, because the label may be destroyed by it and
  // a plain pointer could not be looked at afterwards. No frame runs in between, so an object
  // already gone and one waiting for destruction both count as taken away.
  Torvane::Platform::ObjectRef<Torvane::Platform::SceneObject> made(markers.DamageLabelOf(foe->Id));
  s.Play().GameState->PhaseData->Phase = PhaseBattleEnum::Planning;
  s.map->Targets.RangeTiles.Clear();
  EXPECT_TRUE(made.Get() == nullptr || made->PendingDestroy());
  EXPECT_EQ(markers.DamageLabelOf(other->Id), nullptr);
}

TEST(UnitMarkers, AShotsReachPicksItsOutlineOrFails) {
  struct Case {
    int min, max;
    MarkerKind kind;
  };
  for (const Case& c : {Case{1, 1, MarkerKind::RangeAreaOneOne}, Case{2, 2, MarkerKind::RangeAreaTwoTwo}, Case{1, 2, MarkerKind::RangeAreaOneTwo}}) {
    EXPECT_EQ(SelectedUnitActionsMarkers::GetRangeAreaMarker(c.min, c.max), c.kind) << c.min << ".." << c.max;
  }
  // std::tuple deduces const char* for the messages, so both entries have one type although the
  // texts differ in length. Equal ends, such as 3..3, fail with the single tiles message and
  // unequal ones with the multi tiles message.
  for (const auto& [min, max, message] : {std::tuple{3, 3, "no marker for single tiles range distance"},
                                          std::tuple{2, 3, "no marker for multi tiles range distance"}}) {
    try {
      SelectedUnitActionsMarkers::GetRangeAreaMarker(min, max);
      // Reached only when nothing was thrown; without it a call that quietly returned a marker
      // would pass. An exception of another type is not caught here and fails the test as well.
      ADD_FAILURE() << min << ".." << max;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), message);
    }
  }
}

TEST(UnitRoute, CirclesDotsAndStepPoints) {
  // Neither end is part of the result: from 0 to 5 in steps of 1 the points are 1, 2, 3 and 4. A
  // segment without length gives no points.
  const auto points = UnitPathsRender::FindAllPoints({0, 0, 0}, {5, 0, 0}, 1);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points.front(), (Vector3{1, 0, 0}));
  EXPECT_EQ(points.back(), (Vector3{4, 0, 0}));
  EXPECT_TRUE(UnitPathsRender::FindAllPoints({0, 0, 0}, {0, 0, 0}, 1).empty());

  HeadlessScene s(SmallState(8, 8), SmallUser());
  auto& paths = *s.map.unitPathsRender;
  // The diagonal step is about 7.07 units long, so points at 1 to 7 all lie short of its end. That
  // makes 2 + 1 + 4 + 7 = 14 objects for three tiles.
  paths.ShowRoute({Tile(1, 1), Tile(2, 1), Tile(3, 2)});
  // Start and end circles, one big dot between, 4 step points on the straight step and
  // 7 on the diagonal one (5 x sqrt 2 world units).
  EXPECT_EQ(paths.PathObjects().size(), 2u + 1u + 4u + 7u);
  EXPECT_EQ(paths.PathObjects()[0].Get()->Name(), "Point_" + Tile(1, 1).ToString());
  paths.ShowRoute({});
  EXPECT_TRUE(paths.PathObjects().empty());
  // No frame has run since the empty route was shown, so the old objects must have left the root
  // already.
  EXPECT_EQ(paths.Root().ChildCount(), 0) << "cleared at once";
}

// The selected unit's walk this turn is drawn when it is selected in the planning phase, from
// where it stood when the turn began to where it stands; a change of selection in another phase
// leaves the drawn route, selecting nothing in the planning clears it.
TEST(UnitRoute, TheSelectedUnitsWalkIsDrawnWhenItIsSelectedInThePlanning) {
  using Torvane::CommonsEntity::CoreGame::PhaseBattleEnum;
  using Torvane::CommonsEntity::CoreGame::Unit;
  auto played = Played(11, 30, 3);
  HeadlessScene s(played.State, played.User);
  s.Build();
  const auto unit = WalkedUnit(*s.match.play.GameState, played.User);
  ASSERT_NE(unit, nullptr);
  // A reference to the live field, so the assignments below change the match itself. Each is made
  // before the selection changes, because the selection change is what looks at the phase.
  auto& phase = s.match.play.GameState->PhaseData->Phase;
  auto& paths = *s.map.unitPathsRender;
  auto& selected = s.match.play.Selection->SelectedUnit;
  phase = PhaseBattleEnum::Planning;
  selected.Set(unit);
  // Two circles and at least one point between them. The circles come first in the list, start
  // then end, which the next two checks rely on.
  ASSERT_GE(paths.PathObjects().size(), 3u);
  EXPECT_EQ(paths.PathObjects()[0].Get()->Name(), "Point_" + Tile(unit->RoundData->StartRoundPosition).ToString());
  EXPECT_EQ(paths.PathObjects()[1].Get()->Name(), "Point_" + Tile(unit->Position).ToString());
  const auto drawn = paths.PathObjects().size();
  phase = PhaseBattleEnum::MoveAndSync;
  selected.Set(Unit::None());
  EXPECT_EQ(paths.PathObjects().size(), drawn) << "outside the planning the route stays";
  phase = PhaseBattleEnum::Planning;
  // Selecting the unit again in the planning phase puts its route up, so the deselection that
  // follows has something to clear.
  selected.Set(unit);
  selected.Set(Unit::None());
  EXPECT_TRUE(paths.PathObjects().empty());
  // A unit that has not walked has no route.
  unit->RoundData->StartRoundPosition = unit->Position;
  // The list is already empty at this point, so any object found after this selection would have
  // been drawn for the unit that stands where it began.
  selected.Set(unit);
  EXPECT_TRUE(paths.PathObjects().empty());
}

// The guidance marker follows the match's animation events: a unit or a tile shown, a plain
// hide ignored while a sticky tile is shown, a hide in any case always obeyed.
TEST(TerritoryHighlights, TheGuidanceMarkerFollowsTheAnimationEvents) {
  using Torvane::MatchClient::AnimationsEventType;
  auto played = Played(11, 30, 3);
  HeadlessScene s(played.State, played.User);
  s.Build();
  auto& events = s.match.play.AnimationController->AnimationEvent;
  auto& highlights = *s.map.highlightsManager;
  // Relies on the user owning at least one unit after the three turns played; begin() of an empty
  // collection must not be dereferenced.
  const auto unit = s.match.play.UserPlayer().Units.begin()->second;
  // Gives Tile::None both when no marker exists and when it exists but is inactive, so the checks
  // below need not care which way it was hidden.
  auto shownAt = [&]() -> Tile {
    auto* g = highlights.Guidance();
    if (g == nullptr || !g->ActiveInHierarchy()) return Tile::None;
    const Vector3 p = g->GetTransform().Position();
    return s.map.mapDimension.TileAt(p.x, p.z);
  };
  // The payload type goes with the event: the unit's shared pointer here, a Tile for the tile
  // events and an empty std::any for the hides. std::any matches types exactly, so a different
  // pointer or tile type would not be read.
  events.Fire(AnimationsEventType::HighlightUnit, std::any(unit));
  EXPECT_EQ(shownAt(), Tile(unit->Position));
  EXPECT_EQ(highlights.Guidance()->Name(), "UnitHighlight");
  events.Fire(AnimationsEventType::HideHighlight, std::any());
  EXPECT_EQ(shownAt(), Tile::None);
  events.Fire(AnimationsEventType::HighlightTileNotDetectHide, std::any(Tile(2, 3)));
  events.Fire(AnimationsEventType::HideHighlight, std::any());
  EXPECT_EQ(shownAt(), Tile(2, 3)) << "a sticky tile stays";
  events.Fire(AnimationsEventType::HideHighlightAnyway, std::any());
  EXPECT_EQ(shownAt(), Tile::None);
  // Being sticky ends with the tile it was set for: after the forced hide above, an ordinary tile
  // gives way to a plain hide again.
  events.Fire(AnimationsEventType::HighlightTile, std::any(Tile(4, 1)));
  events.Fire(AnimationsEventType::HideHighlight, std::any());
  EXPECT_EQ(shownAt(), Tile::None);
}

TEST(TerritoryHighlights, ResourceHighlightsShowThroughThePlanningPhase) {
  auto played = Played(11, 30, 3);
  HeadlessScene s(played.State, played.User);
  auto& highlights = *s.map.highlightsManager;
  const auto& user = s.match.play.UserPlayer();
  s.match.play.State.Set(CorePlayState::PlaningPhase);
  ASSERT_GT(highlights.HighlightCount(), 0) << "a seeded match's territory has something to gather";
  for (int x = 0; x < 30; ++x) {
    for (int y = 0; y < 30; ++y) {
      // Checked in one direction: a highlight must lie on the user's territory, but an owned tile
      // need not have one.
      if (highlights.HighlightAt(Tile(x, y)) != nullptr) EXPECT_TRUE(user.OwnedTerritory.Contains(Tile(x, y)));
    }
  }
  // Shown and hidden guidance leaves them in sight.
  highlights.Show(user.OwnedTerritory.RawList().front(), true);
  EXPECT_TRUE(highlights.Guidance()->ActiveInHierarchy());
  highlights.Hide();
  EXPECT_FALSE(highlights.Guidance()->ActiveInHierarchy());
  EXPECT_TRUE(highlights.ResourceHighlightsVisible());
  // Two events for one tile never leave two highlights on it.
  const Tile lit = [&] {
    // The count above zero and the territory check together mean that a lit tile should be found
    // here, so Tile::None is just the fallback.
    for (const Tile& t : user.OwnedTerritory) {
      if (highlights.HighlightAt(t) != nullptr) return t;
    }
    return Tile::None;
  }();
  const int before = highlights.HighlightCount();
  // Both events fire with no frame between them, so the second arrives while the object replaced
  // by the first may still await destruction.
  s.match.play.MapEvents.Fire(MapEventType::ChangeResource, std::any(lit));
  s.match.play.MapEvents.Fire(MapEventType::ChangeResource, std::any(lit));
  EXPECT_EQ(highlights.HighlightCount(), before);
  s.Frames(1);
  int onTile = 0;
  // The resource highlights are expected under the root's first child. Objects waiting for
  // destruction are left out, so the sum is the number of lasting highlights on the tile.
  for (auto* c : highlights.Root().GetChild(0).Children()) {
    onTile += !c->Object().PendingDestroy() && c->Object().Name() == "HighLight_" + std::to_string(lit.X) + "_" + std::to_string(lit.Y);
  }
  EXPECT_EQ(onTile, 1);
  // Leaving the planning phase drops the highlights at once, with no frame needed.
  s.match.play.State.Set(CorePlayState::MovePhase);
  EXPECT_EQ(highlights.HighlightCount(), 0);
}

}  // namespace
}  // namespace MapSceneTests
