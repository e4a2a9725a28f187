// The ring under the selected unit on the real screen: a unit selected through its rails item
// gets a ring named after its tile, standing on the tile; deselected, the ring shrinks away and
// is gone a little under a second later, while a newly selected unit has its own ring at once.
#include <gtest/gtest.h>

#include "ActionsTap.h"
#include "map_scene/SelectedUnitActionsMarkers.h"
#include "map_scene/UnitSelectedMarker.h"
#include "platform/ObjectRef.h"

namespace MatchHudTests {
namespace {

using Torvane::Quarn::Game::MapRender::Units::UnitSelectedMarker;

TEST(HudScreens, TheSelectedUnitStandsOnItsRingWhichShrinksAwayWhenDeselected) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 6});
  ASSERT_TRUE(WaitForPlanning(client, 30));
  client.LookAtCapital();
  auto& units = client.play.UserPlayer().Units;
  ASSERT_GT(units.Count(), 0);
  const auto unit = units.begin()->second;
  Pointer pointer{client};
  ASSERT_TRUE(pointer.SelectUnit(unit));
  client.Frames(3);
  auto& markers = *client.Screen()->mapRender->actionsMarker;
  auto* ring = markers.Ring();
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->Name(), "SelectedMarker_" + unit->Position.ToString());
  auto& dim = client.Screen()->mapRender->mapDimension;
  EXPECT_EQ(dim.TileAt(ring->GetTransform().Position().x, ring->GetTransform().Position().z), unit->Position);
  auto* marker = ring->GetComponent<UnitSelectedMarker>();
  ASSERT_NE(marker, nullptr);
  EXPECT_FALSE(marker->HideTriggered());
  client.ExpectMatchesStored("selected_unit_marker");

  Torvane::Platform::ObjectRef<Torvane::Platform::SceneObject> hiding(ring);
  client.play.Selection->SelectedUnit.Set(nullptr);
  EXPECT_EQ(markers.Ring(), nullptr);  // no current ring
  ASSERT_NE(hiding.Get(), nullptr);
  EXPECT_TRUE(marker->HideTriggered());
  client.Frames(5);
  ASSERT_NE(hiding.Get(), nullptr);
  EXPECT_LT(hiding.Get()->GetTransform().LocalScale().x, 0.8f);  // shrinking
  client.Frames(6);
  EXPECT_EQ(hiding.Get(), nullptr);  // gone 0.98 s after the hide

  // Selecting again while a ring hides: the new ring is there at once beside it.
  ASSERT_TRUE(pointer.SelectUnit(unit));
  client.Frames(3);
  ASSERT_NE(markers.Ring(), nullptr);
  Torvane::Platform::ObjectRef<Torvane::Platform::SceneObject> first(markers.Ring());
  client.play.Selection->SelectedUnit.Set(nullptr);
  client.play.Selection->SelectedUnit.Set(unit);
  ASSERT_NE(markers.Ring(), nullptr);
  EXPECT_NE(markers.Ring(), first.Get());
  EXPECT_FALSE(markers.Ring()->GetComponent<UnitSelectedMarker>()->HideTriggered());
}

}  // namespace
}  // namespace MatchHudTests
