/*
 * Compiles the constructor that runs GameInfoEntity's member initialisers, Land's among them.
 */
#include "model/state/game/GameInfoEntity.h"

namespace Torvane::CommonsEntity::CoreGame {
GameInfoEntity::GameInfoEntity() = default;
}  // namespace Torvane::CommonsEntity::CoreGame
