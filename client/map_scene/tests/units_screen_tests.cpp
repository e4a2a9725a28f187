// The units drawn: every class on a board, a melee, a shot in flight and a death, compared with
// stored frames.
#include <gtest/gtest.h>

#include "UnitsFixture.h"
#include "model/results/RangeDamage.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace MapSceneTests {
namespace {

using Torvane::CommonsEntity::Map::TerrainTypeEnum;

// A small board with a sea in its lower rows, drawn close up.
struct Board {
  Board() : builder(8, 6) {
    EnsureKit();
    builder.Terrain({0, 4}, {7, 5}, TerrainTypeEnum::ShallowWater);
    user = builder.AddPlayer(PlayerId("U"));
    enemy = builder.AddPlayer(PlayerId("E"), Torvane::CommonsEntity::CoreGame::TypePlayerEnum::Bot,
                              Torvane::CommonsEntity::CoreGame::TribesEnum::Persians);
    for (int x = 0; x < 8; ++x) {
      for (int y = 0; y < 6; ++y) {
        user->ExploredTerritory.Add(Tile(x, y));
        user->VisibleTerritory.Add(Tile(x, y));
      }
    }
  }
  std::shared_ptr<Unit> Add(bool mine, UnitTypeEnum type, Tile at) { return builder.AddUnit(mine ? *user : *enemy, type, at); }
  void Show(float zoom = 2) {
    builder.StatePtr()->GameSettings = ShippedSettingsPtr();
    match = std::make_unique<SceneMatch>(std::static_pointer_cast<Torvane::CommonsEntity::CoreGame::GameState>(builder.StatePtr()),
                                         PlayerId("U"));
    scene = std::make_unique<SceneWindow>(640, 360);
    scene->Bind(match->play);
    const auto& d = scene->map.mapDimension;
    match->FireInit();
    scene->Settle(*match, 60);
    scene->LookAt(d.GetTilePosX(4) - 2.5f, d.GetTilePosY(2) + 2.5f, zoom);
    scene->lights.FinishBlend();
    Frames(20);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      scene->Frames(*match, 1);
      match->services.Scheduler.Advance(0.1f);
    }
  }
  Torvane::CommonsEntity::Testing::TestStateBuilder builder;
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::Player> user, enemy;
  std::unique_ptr<SceneMatch> match;
  std::unique_ptr<SceneWindow> scene;
  ~Board() { scene.reset(); }
};

TEST(UnitScreens, EveryClassOnABoard) {
  Board b;
  const UnitTypeEnum land[] = {UnitTypeEnum::Warrior, UnitTypeEnum::Spearman, UnitTypeEnum::Archer, UnitTypeEnum::Thief,
                               UnitTypeEnum::Catapult, UnitTypeEnum::King, UnitTypeEnum::Adept, UnitTypeEnum::Golem};
  for (int i = 0; i < 8; ++i) b.Add(i % 4 != 3, land[i], {i, i < 4 ? 1 : 3});
  b.Add(false, UnitTypeEnum::Barbarian, {2, 2});
  b.Add(true, UnitTypeEnum::Boat, {2, 4});
  b.Add(true, UnitTypeEnum::ArrowShip, {4, 4});
  b.Add(false, UnitTypeEnum::Bombard, {6, 4});
  b.Show(1.8f);
  b.scene->ExpectMatchesStored("units_classes");
}

TEST(UnitScreens, AMeleeAShotAndADeath) {
  Board b;
  auto warrior = b.Add(true, UnitTypeEnum::Warrior, {2, 2});
  auto barbarian = b.Add(false, UnitTypeEnum::Barbarian, {3, 2});
  auto archer = b.Add(true, UnitTypeEnum::Archer, {5, 2});
  auto target = b.Add(false, UnitTypeEnum::Spearman, {5, 0});
  b.Show(2.2f);
  // The melee: the warrior lunges, the barbarian takes the hit.
  warrior->Events.Fire(UnitEventType::Attack, std::any());
  barbarian->Events.Fire(UnitEventType::ReceiveDamage, std::any(3));
  barbarian->Events.Fire(UnitEventType::ReceiveDamageAnimation, std::any());
  // The shot: the arrow is in the air a frame later.
  auto shot = std::make_shared<Units::RangeAttackDetail>();
  shot->PlayerId = archer->PlayerId, shot->UnitId = archer->Id, shot->UnitType = archer->UnitType;
  shot->AttakerPositon = archer->Position, shot->TargetTile = target->Position;
  shot->AffectedTiles.Add(target->Position);
  archer->Events.Fire(UnitEventType::RangeAttack, std::any(shot));
  b.Frames(1);
  b.scene->ExpectMatchesStored("units_melee_and_shot");
  // The death: the spearman falls and sinks; its shadow and tombstone stay a moment.
  target->Events.Fire(UnitEventType::Die, std::any());
  b.Frames(4);
  b.scene->ExpectMatchesStored("units_death");
}

}  // namespace
}  // namespace MapSceneTests
