#pragma once
// The bots' decision notes of one match, one list per bot player. Kept in memory only.
#include <memory>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "model/logs/AiLog.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class Player;
}

namespace Torvane::CommonsEntity::AiLogsEntities {

using AiLogList = std::vector<std::shared_ptr<AiLog>>;

class AiLogs {
 public:
  // The lists by player id; each list is shared, so a list once answered stays the one kept here.
  Common::DataKeepers::OrderedDictionary<CoreGame::PlayerId, std::shared_ptr<AiLogList>> aiLogs;

  // The list stored under the player's Id, created empty and stored on first use; the same list
  // on every later call.
  std::shared_ptr<AiLogList> GetLogForPlayer(const CoreGame::Player& player);
};

}  // namespace Torvane::CommonsEntity::AiLogsEntities
