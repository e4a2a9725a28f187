#pragma once
// A small open board for the AI tests: a 10 x 10 grassland, a bot and its rivals who see the
// whole map, an archer kind (range 1..2) and a warrior kind.
#include <memory>

#include "model/intents/items/MoveIntent.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/RangeEntity.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/testing/TestStateBuilder.h"

namespace AiTests {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using CoreGameEnums::UnitTypeEnum;

struct AiScene {
  static constexpr int Size = 10;
  Testing::TestStateBuilder b{Size, Size};
  std::shared_ptr<Player> bot;

  AiScene() {
    b.UnitKind(UnitTypeEnum::Archer, {.Health = 10, .MeleeDamage = 1, .RangedDamage = 4});
    b.UnitKind(UnitTypeEnum::Warrior, {.Health = 10, .MeleeDamage = 2});
    auto& archer = *b.Settings().Units->Settings.At(UnitTypeEnum::Archer)->InitSettings[0];
    archer.Core->RangedManualDistance = std::make_shared<GameSettings::RangeEntity>(1, 2);
    archer.Ability->DamagePattern = Enums::DamagePatternEnum::Tile;
    bot = AddPlayer("Bot", TypePlayerEnum::Bot);
  }

  std::shared_ptr<Player> AddPlayer(const char* id, TypePlayerEnum type = TypePlayerEnum::User) {
    auto p = b.AddPlayer(PlayerId(id), type);
    for (int x = 0; x < Size; ++x) {
      for (int y = 0; y < Size; ++y) p->VisibleTerritory.Add(Tile(x, y));
    }
    return p;
  }
  std::shared_ptr<Unit> Add(Player& owner, UnitTypeEnum type, Tile at) { return b.AddUnit(owner, type, at); }
  // A move the engine would carry out: a fast warrior of `mover` set on `from`, queued onto
  // `target` (the bots count only moves that can happen).
  std::shared_ptr<Intents::Items::MoveIntent> MoveOnto(Player& mover, Tile from, Tile target) {
    auto unit = b.AddUnit(mover, UnitTypeEnum::Warrior, from);
    unit->RealAttribute->Speed = Size;
    auto move = std::make_shared<Intents::Items::MoveIntent>();
    move->PlayerId = mover.Id;
    move->UnitId = unit->Id;
    move->Target = target;
    return move;
  }
  ServerGameState& State() { return b.State(); }
};

}  // namespace AiTests
