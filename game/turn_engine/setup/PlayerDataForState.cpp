/*
 * Derives a human player's start data from a deep copy of the profile, mixing the player's own
 * progress with the gold table of the match's settings.
 */
#include "turn_engine/setup/PlayerDataForState.h"

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/state/game/GameState.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "turn_engine/setup/StartCoreTechnologiesCalculator.h"

namespace Torvane::CoreGameLogic::DataForGameStateGenerator {

using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::CoreGame::PlayerStartBattleData;

std::shared_ptr<PlayerStartBattleData> PlayerDataForState::GetDataForRoom(
    const std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta>& metaDataOrig, const CommonsEntity::CoreGame::GameState& gameState) {
  const auto copy = Utils::Serializable::BinarySerialization::GetCopy(metaDataOrig);
  auto data = std::make_shared<PlayerStartBattleData>(*copy);
  const auto& fortress = *gameState.GameSettings->MetaBuildings->Fortress;
  data->StartCoins = fortress.GetLevelSettings(copy->MetaBuildings->Fortress->Level)->StartGold;
  data->StartSummon = 0;
  // Added before the call below, which gets this list as its input. The addition goes to the new
  // data's list, not to the profile's.
  data->Technologies.push_back(TechnologyEnum::Default);
  data->StartCoreTechnologies =
      Calculators::StartCoreTechnologiesCalculator::GetStartCoreTechnologies(data->Technologies, copy->DefaultTribe);
  // Deck and levels come from the original, not the copy. UnitsLevels stays the profile's own
  // record, so a change made through the start data reaches the profile.
  data->DeckUnits = metaDataOrig->DeckUnits;
  data->UnitsLevels = metaDataOrig->UnitsLevels;
  return data;
}

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
