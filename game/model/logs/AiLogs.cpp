/*
 * Finds a player's note list by id and, on a miss, stores a new shared list before returning it.
 */
#include "model/logs/AiLogs.h"

#include "model/state/player/Player.h"

namespace Torvane::CommonsEntity::AiLogsEntities {

std::shared_ptr<AiLogList> AiLogs::GetLogForPlayer(const CoreGame::Player& player) {
  if (const auto* list = aiLogs.Find(player.Id)) return *list;
  auto list = std::make_shared<AiLogList>();
  aiLogs.Add(player.Id, list);
  return list;
}

}  // namespace Torvane::CommonsEntity::AiLogsEntities
