/*
 * Sets up a complete game state in memory that a test can still adjust. The constructor fills the
 * core parameters first, then the unit kinds, then the players, and the helpers hand out
 * references into the same settings and state that the rules read. Change a kind through Row or
 * Ability before calling Add.
 */
#pragma once
// A small battlefield for the combat tests: an 8 x 8 grassland with two players who see the
// whole map, known defence shares and a few unit kinds whose abilities a test sets before it
// adds units.
#include <memory>

#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"

namespace CombatTests {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using ::Common::Guid;
using CoreGameEnums::UnitTypeEnum;
using Enums::DamagePatternEnum;

struct Battlefield {
  Testing::TestStateBuilder b{8, 8};
  std::shared_ptr<Player> red;
  std::shared_ptr<Player> blue;

  Battlefield() {
    auto& core = *b.Settings().Core->CommandCoreParameters;
    core.CountKilledForAddSummon = 100;
    core.CoinPerKillCityAi = 5;
    // The four shares differ, so a damage result shows which defence was applied.
    core.DefenceAttributes = std::make_shared<GameSettings::Core::DefenceAttributesEntity>();
    auto& d = *core.DefenceAttributes;
    d.City = std::make_shared<GameSettings::Core::DefenceAttributesEntityItem>(0.1f);
    d.Fort = std::make_shared<GameSettings::Core::DefenceAttributesEntityItem>(0.3f);
    d.WallCity = std::make_shared<GameSettings::Core::DefenceAttributesEntityItem>(0.5f);
    d.Forest = std::make_shared<GameSettings::Core::DefenceAttributesEntityItem>(0.25f);
    b.UnitKind(UnitTypeEnum::Archer, {.Health = 10, .MeleeDamage = 1, .RangedDamage = 10});
    b.UnitKind(UnitTypeEnum::Warrior, {.Health = 10, .MeleeDamage = 2});
    Row(UnitTypeEnum::Archer).Core->RangedManualDistance = std::make_shared<GameSettings::RangeEntity>(1, 2);
    Ability(UnitTypeEnum::Archer).DamagePattern = DamagePatternEnum::Tile;
    red = AddPlayer("Red");
    blue = AddPlayer("Blue");
  }

  std::shared_ptr<Player> AddPlayer(const char* id, TypePlayerEnum type = TypePlayerEnum::User) {
    auto p = b.AddPlayer(PlayerId(id), type);
    // The bounds repeat the 8 x 8 size given to the builder; a larger map would leave tiles
    // unseen.
    for (int x = 0; x < 8; ++x) {
      for (int y = 0; y < 8; ++y) p->VisibleTerritory.Add(Tile(x, y));
    }
    return p;
  }
  // Reaches the first settings row of a kind, which must have been registered with UnitKind
  // before.
  GameSettings::Units::UnitLevelSettings& Row(UnitTypeEnum type) {
    return *b.Settings().Units->Settings.At(type)->InitSettings[0];
  }
  // The kind's abilities; units added afterwards get them.
  GameSettings::Units::AbilityUnitSettings& Ability(UnitTypeEnum type) { return *Row(type).Ability; }
  // The health argument overrides the Health of the kind. A kind set to 20 still gives a unit with
  // 10 unless the test passes 20 here as well.
  std::shared_ptr<Unit> Add(Player& owner, UnitTypeEnum type, Tile at, int health = 10) {
    auto u = b.AddUnit(owner, type, at);
    u->RealAttribute->Health = health;
    return u;
  }
  GameState& State() { return b.State(); }
};

}  // namespace CombatTests
