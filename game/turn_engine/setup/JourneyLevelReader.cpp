/*
 * Turns a level's JSON text into the start data that InitJourney takes; the shared JSON reader
 * does the parsing, and the level's content, such as its city lists, isn't checked here.
 */
#include "turn_engine/setup/JourneyLevelReader.h"

#include "data_keepers/serialize/JsonSerialization.h"
#include "model/start_data/InitialGameStateData.h"

namespace Torvane::CoreGameLogic::CoreRules::CoreGameController {

std::shared_ptr<CommonsEntity::ChallengeBattle::InitialGameStateData> JourneyLevelReader::GetChallengeBattleGameState(
    std::string_view json) {
  return Utils::Serializable::JsonSerialization::Deserialization<
      std::shared_ptr<CommonsEntity::ChallengeBattle::InitialGameStateData>>(json);
}

}  // namespace Torvane::CoreGameLogic::CoreRules::CoreGameController
