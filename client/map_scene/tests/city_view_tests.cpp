// The city view: the town built from the plan in the tribe's style, rebuilt on walls and
// monument changes, quarters, fog, villages, failures; and the towns of every tribe drawn at
// levels 1, 3 and 5.
#include <gtest/gtest.h>

#include <mutex>

#include "SceneFixture.h"
#include "map_scene/city/CityRender.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"

namespace MapSceneTests {
namespace {

namespace CR = Torvane::Quarn::Game::MapRender::CityRender;
using Torvane::CommonsEntity::CoreGame::City;
using Torvane::CommonsEntity::CoreGame::TribesEnum;

// Everything is set before a view is bound, so the first build already sees the final state. The
// seed makes the town repeatable.
std::shared_ptr<City> MakeCity(int level, std::int32_t seed, bool walls = false, bool monument = false) {
  auto city = std::make_shared<City>(Tile(1, 1));
  city->Level.Set(level);
  city->RandomStartIndex = seed;
  city->HasWalls.Set(walls);
  city->HasMonument.Set(monument);
  return city;
}

// The engine owns the view, so the reference is good only while the engine and the object live.
// Eight player materials are added, for indices 0 to 7; tribe and index must be set before Bind,
// which builds the town.
CR::CityRender& MakeView(Platform::Engine& engine, TribesEnum tribe, int index = 0) {
  auto& view = engine.CreateObject<CR::CityRender>("City_1_1");
  for (int i = 0; i < 8; ++i) view.materials.emplace_back(MapKit::PlayerColour(i));
  view.playerIndex = index;
  view.tribe = tribe;
  return view;
}

struct PartLook {
  std::string mesh;
  Vector3 at;
  bool operator==(const PartLook& o) const {
    // The squared distance is compared, so positions count as equal when they are less than
    // 0.00001 apart.
    return mesh == o.mesh && (at - o.at).SqrMagnitude() < 1e-10f;
  }
};
// Copies mesh names and positions instead of keeping the parts, so a look taken earlier can still
// be compared after a rebuild. Order counts in the comparison.
std::vector<PartLook> Looks(const CR::CityRender& v) {
  std::vector<PartLook> out;
  for (auto* r : v.Parts()) out.push_back({r->MeshFile, r->GetTransform().LocalPosition()});
  return out;
}

TEST(CityViewTest, RebuildsTheSameTownAndFollowsWallsAndMonument) {
  Platform::Engine engine(SceneEngineOptions());
  auto& view = MakeView(engine, TribesEnum::Japanese);
  auto city = MakeCity(3, 4242);
  view.Bind(city);
  ASSERT_TRUE(view.LastError.empty()) << view.LastError;
  const auto first = Looks(view);
  ASSERT_GT(first.size(), 8u);
  // Nothing has changed since Bind, so a second build must repeat the same random choices and not
  // continue from where the first stopped.
  view.Generate();
  EXPECT_EQ(Looks(view), first);
  // Every storey and roof stands in a quarter; bases and road cells in none.
  int inQuarters = 0;
  for (auto q : {CR::TileQuaterName::TopLeft, CR::TileQuaterName::TopRight, CR::TileQuaterName::BottomLeft,
                 CR::TileQuaterName::BottomRight}) {
    inQuarters += view.QuarterCount(q);
  }
  // This accounts for every part: storeys and roofs by quarter, then one base for each house and
  // one part for each road cell.
  EXPECT_EQ(inQuarters + static_cast<int>(view.cityBuildingPlan.ListHouses.size()) +
                static_cast<int>(view.cityBuildingPlan.RoadTiles.size()),
            view.PartCount());

  // The test does not call Generate here: setting the property on the city is enough to make the
  // bound view rebuild.
  city->HasWalls.Set(true);
  const auto walled = Looks(view);
  ASSERT_EQ(walled.size(), first.size() + 1);
  // The road cells close the part list and the wall comes just before them. With 30 parts and 9
  // roads the index is 20, followed by roads 21 to 29.
  const auto* wall = view.Parts()[view.Parts().size() - 1 - view.cityBuildingPlan.RoadTiles.size()];
  EXPECT_EQ(wall->MeshFile, "cities/wall.obj");
  EXPECT_FLOAT_EQ(wall->GetTransform().LocalScale().x, 1);
  city->HasWalls.Set(false);
  EXPECT_EQ(Looks(view), first);
  city->HasMonument.Set(true);
  EXPECT_TRUE(view.cityBuildingPlan.HaveMonument);
  // The walls are off again, so the monument alone accounts for the one extra part.
  EXPECT_EQ(view.PartCount(), static_cast<int>(first.size()) + 1);
}

TEST(CityViewTest, HidingAQuarterHidesItsStoreysOnly) {
  Platform::Engine engine(SceneEngineOptions());
  auto& view = MakeView(engine, TribesEnum::Europeans);
  // Walls and monument are both present, so hiding too much would be noticed.
  view.Bind(MakeCity(5, 99, true, true));
  view.SetTopLeftQuarterVisibility(false);
  int hidden = 0;
  for (auto* r : view.Parts()) {
    if (!r->Enabled()) {
      ++hidden;
      EXPECT_EQ(r->MeshFile.find("floor"), std::string::npos);
      EXPECT_EQ(r->MeshFile.find("tile"), std::string::npos);
      EXPECT_NE(r->MeshFile, "cities/wall.obj");
    }
  }
  // Together with the name checks this is exact: as many parts are hidden as the quarter holds,
  // and no floor, road tile or wall is among them.
  EXPECT_EQ(hidden, view.QuarterCount(CR::TileQuaterName::TopLeft));
  // The flag survives a rebuild.
  view.Generate();
  EXPECT_FALSE(view.QuarterShown(CR::TileQuaterName::TopLeft));
  view.SetAllQuartersVisibility(true);
  for (auto* r : view.Parts()) EXPECT_TRUE(r->Enabled());
}

TEST(CityViewTest, VillagesFogAndFailures) {
  Platform::Engine engine(SceneEngineOptions());
  // No tribe together with index -1 means a village, a single mesh outside the quarters. The same
  // tribe with index 0, further down, is an error instead.
  auto& village = MakeView(engine, TribesEnum::Non, -1);
  village.Bind(MakeCity(1, 5));
  ASSERT_EQ(village.PartCount(), 1);
  EXPECT_EQ(village.Parts()[0]->MeshFile, "cities/village.obj");
  village.SetTopLeftQuarterVisibility(false);
  EXPECT_TRUE(village.Parts()[0]->Enabled());
  village.SetBlackout(true);
  const auto fogged = village.Parts()[0]->Material.Tint();
  village.SetBlackout(false);
  EXPECT_NE(village.Parts()[0]->Material.Tint(), fogged);

  auto& none = MakeView(engine, TribesEnum::Non, 0);
  // A failed build does not throw out of Bind; the reason is left in LastError, so callers have to
  // look there.
  none.Bind(MakeCity(2, 5));
  EXPECT_EQ(none.LastError, "Unknown tribe city block request");

  // Index 12 is past the eight materials that MakeView adds.
  auto& far = MakeView(engine, TribesEnum::Persians, 12);
  far.Bind(MakeCity(2, 5));
  EXPECT_EQ(far.LastError, "unsupported player count. Add materials");

  auto& ruined = MakeView(engine, TribesEnum::Tribal);
  auto city = MakeCity(4, 8);
  ruined.Bind(city);
  EXPECT_GT(ruined.PartCount(), 0);
  city->IsDestroy.Set(true);
  // The destroyed flag is followed by an explicit rebuild, which leaves the town without parts.
  ruined.Generate();
  EXPECT_EQ(ruined.PartCount(), 0);

  // A big city whose centre fills up is drawn from what could be placed.
  auto& big = MakeView(engine, TribesEnum::Europeans);
  big.Bind(MakeCity(20, 3, true, true));
  EXPECT_TRUE(big.LastError.empty());
  EXPECT_GT(big.PartCount(), 30);
}

// Writes the city meshes to the scratch folder once per process, however often it is called. The
// screen test calls it before creating its scene, so the files exist by the time a town is drawn.
void EnsureCityKit() {
  static std::once_flag once;
  std::call_once(once, [] { CR::CitiesBlocksHolder::Write(Scratch() / "meshes"); });
}

TEST(CityViewScreens, EveryTribeAtLevelsOneThreeAndFive) {
  EnsureCityKit();
  SceneMatch match(SmallState(4, 3), SmallUser());
  SceneWindow scene(640, 360);
  scene.Bind(match.play);
  match.FireInit();
  scene.Settle(match, 40);
  const auto& d = scene.map.mapDimension;
  const TribesEnum tribes[] = {TribesEnum::Europeans, TribesEnum::Persians, TribesEnum::Japanese, TribesEnum::Tribal};
  const int levels[] = {1, 3, 5};
  for (int t = 0; t < 4; ++t) {
    for (int l = 0; l < 3; ++l) {
      auto& view = MakeView(scene.engine, tribes[t], t);
      view.GetTransform().SetPosition({d.GetTilePosX(t), d.GetContentTileHeight(t, l), d.GetTilePosY(2 - l)});
      // Tribes run along X and levels along Y. Seeds differ for all twelve towns, from 1000 to
      // 1023, because the level index stays below the step of 7. Monuments appear from level 3 and
      // walls only at level 5.
      view.Bind(MakeCity(levels[l], 1000 + 7 * t + l, levels[l] == 5, levels[l] >= 3));
      ASSERT_TRUE(view.LastError.empty()) << view.LastError;
    }
  }
  scene.LookAt(d.GetTilePosX(1) + 2.5f, d.GetTilePosY(1) - 1, 2.3f);
  // The light blend is brought to its end first, so the picture does not depend on how far it had
  // got.
  scene.lights.FinishBlend();
  scene.Frames(match, 20);
  scene.ExpectMatchesStored("cities_by_tribe_and_level");
}

}  // namespace
}  // namespace MapSceneTests
