#pragma once
// What one shot did: who shot from where at which tile, the tiles it hit and the damage dealt to
// each unit hit, in hit order. The range-attack handler turns it into the shot's phase event.
#include <memory>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/results/RangeDamage.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "model/state/TileSet.h"

namespace Torvane::CoreGameLogic::CoreRules::RangeAttack {

class RangeAttackDetail {
 public:
  CommonsEntity::CoreGame::PlayerId PlayerId;
  Common::Guid UnitId;
  CommonsEntity::CoreGame::Tile TargetTile;
  // The tiles hit, in area order.
  CommonsEntity::CoreGame::TileSet AffectedTiles;
  CommonsEntity::CoreGame::Tile AttakerPositon;
  std::vector<std::shared_ptr<CommonsEntity::RangeAttack::RangeDamage>> Damages;
  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum UnitType =
      CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::None;

  void AddDamages(std::shared_ptr<CommonsEntity::RangeAttack::RangeDamage> damage) {
    Damages.push_back(std::move(damage));
  }
};

}  // namespace Torvane::CoreGameLogic::CoreRules::RangeAttack
