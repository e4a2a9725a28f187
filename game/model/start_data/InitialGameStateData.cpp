/*
 * Holds the constructor, which applies the default member initialisers declared in the header.
 */
#include "model/start_data/InitialGameStateData.h"

namespace Torvane::CommonsEntity::ChallengeBattle {
InitialGameStateData::InitialGameStateData() = default;
}  // namespace Torvane::CommonsEntity::ChallengeBattle
