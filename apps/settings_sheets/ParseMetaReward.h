#pragma once
// The reward cell of a sheet: braced pieces such as {Gold,100}{BattleChest,2}{UnitShard Archer,3}.
#include <memory>
#include <string>

#include "model/meta_types/MetaReward.h"

namespace Torvane::CoreGameLogic::GameSettingsUpdater {

class ParseMetaReward {
 public:
  // The reward of a cell; none for an empty cell. Unknown kind names are ignored; a bad count or
  // unit name fails with "Can't parse metaReward <cell> \n" and the cause.
  static std::shared_ptr<CommonsEntity::MetaGame::MetaReward> Parse(const std::string& data);
  // The cell text of a reward (the fields a cell can hold), the inverse of Parse.
  static std::string Write(const CommonsEntity::MetaGame::MetaReward& reward);
};

}  // namespace Torvane::CoreGameLogic::GameSettingsUpdater
