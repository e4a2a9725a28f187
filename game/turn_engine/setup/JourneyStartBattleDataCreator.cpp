/*
 * Fills a temporary player profile from the level's AI settings and one bot's entry, builds the
 * start data from that profile, then sets the start technologies and coin values on the result.
 * The profile is dropped when Create returns.
 */
#include "turn_engine/setup/JourneyStartBattleDataCreator.h"

#include <algorithm>
#include <vector>

#include "model/meta_types/PlayerMeta.h"
#include "model/settings/AISettingsEntity.h"
#include "model/start_data/BotInitialGameStateData.h"
#include "model/state/game/GameState.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "turn_engine/setup/BotUnitsDeckSelector.h"
#include "turn_engine/setup/StartCoreTechnologiesCalculator.h"

namespace Torvane::CoreGameLogic::DataForGameStateGenerator {

using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

JourneyStartBattleDataCreator::JourneyStartBattleDataCreator(
    const CommonsEntity::GameSettings::Core::AiStartSettings& startSettings,
    const CommonsEntity::CoreGame::GameState& gameState,
    const CommonsEntity::ChallengeBattle::BotInitialGameStateData& botData)
    : startSettings_(startSettings), gameState_(gameState), botData_(botData) {}

std::shared_ptr<CommonsEntity::CoreGame::PlayerStartBattleData> JourneyStartBattleDataCreator::Create() {
  CommonsEntity::MetaGame::PlayerMeta meta;
  meta.Technologies = startSettings_.AiTechStack;
  meta.Tribes.push_back(botData_.Tribe);
  meta.DefaultTribe = botData_.Tribe;
  meta.Champions.push_back(botData_.Champion);
  meta.DefaultChampion = botData_.Champion;
  std::vector<UnitTypeEnum> pool;
  // The pool handed to the deck selector holds just the level's units, in their listed order.
  for (const auto& unit : startSettings_.AiUnitsList) pool.push_back(unit->TypeUnit);
  BotUnitsDeckSelector(*gameState_.GameSettings->Units, pool).SelectUnitDeck(meta.DeckUnits);
  // Emptied first because Add refuses a type that is already held, so an entry present in a new
  // profile could clash with a listed one.
  meta.UnitsLevels->UnitsData.Clear();
  for (const auto& unit : startSettings_.AiUnitsList) {
    // Settings count levels from 1 and the record from 0: level 3 is stored as 2, and levels 1 and
    // 0 both as 0.
    meta.UnitsLevels->UnitsData.Add(unit->TypeUnit, std::max(unit->Level - 1, 0));
  }

  auto data = std::make_shared<CommonsEntity::CoreGame::PlayerStartBattleData>(meta);
  // Works on the technologies of the finished data, so it has to follow the construction from the
  // profile.
  data->StartCoreTechnologies =
      Calculators::StartCoreTechnologiesCalculator::GetStartCoreTechnologies(data->Technologies, meta.DefaultTribe);
  data->ExtraCoinPerTurn = startSettings_.AiGPT;
  data->ExtraCoinPerTurnIncreaseAmount = 0;
  data->IncreaseCoinsStepLength = 0;
  data->StartCoins = startSettings_.AiStartGold;
  return data;
}

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
