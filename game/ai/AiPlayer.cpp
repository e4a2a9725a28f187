/*
 * Answers technology checks from the bot's current record, which is null until the first planning
 * call sets it.
 */
#include "ai/AiPlayer.h"

namespace Torvane::CoreGameLogic::AILogic {

bool AiPlayerExtension::HasTechnology(const AiPlayer& player,
                                      CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum technology) {
  return player.Player->Technologies.Contains(technology);
}

}  // namespace Torvane::CoreGameLogic::AILogic
