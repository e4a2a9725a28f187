/*
 * Builds a conquest bot in two stages: a PlayerMeta is filled from the level's pools and turned
 * into the battle data, then coins and unit levels are drawn straight onto that data. The tribe is
 * drawn early because the core technologies depend on it. Reordering the draws would give a
 * different bot from the same run of random numbers.
 */
#include "turn_engine/setup/ConquestStartBattleDataCreator.h"

#include <algorithm>
#include <vector>

#include "app_base/RandomGenerator.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/ConquestSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "turn_engine/setup/BotUnitsDeckSelector.h"
#include "turn_engine/setup/StartCoreTechnologiesCalculator.h"

namespace Torvane::CoreGameLogic::DataForGameStateGenerator {

using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Core::RandomGenerator;

ConquestStartBattleDataCreator::ConquestStartBattleDataCreator(
    const CommonsEntity::GameSettings::ConquestDiffLevelSettings& conquestDiff,
    const CommonsEntity::CoreGame::GameState& gameState)
    : conquestDiff_(conquestDiff), gameState_(gameState) {}

std::shared_ptr<CommonsEntity::CoreGame::PlayerStartBattleData> ConquestStartBattleDataCreator::Create() {
  const auto& units = *gameState_.GameSettings->Units;
  CommonsEntity::MetaGame::PlayerMeta meta;
  const std::vector<TribesEnum> tribes{TribesEnum::Persians, TribesEnum::Europeans, TribesEnum::Japanese,
                                       TribesEnum::Tribal};
  // The 4 is the length of the list above and must change with it. With a fifth tribe the last
  // would never be drawn; with three the index could run past the end.
  const TribesEnum tribe = tribes[static_cast<std::size_t>(RandomGenerator::GetRandom(4))];
  meta.Tribes = tribes;
  meta.DefaultTribe = tribe;
  meta.DefaultChampion = RandomGenerator::GetRandomItem(conquestDiff_.AILeadersPool, UnitTypeEnum::Spearman);
  meta.Champions = conquestDiff_.AISummonsPool;
  // The summons pool serves three times: as the owned champions, as the champions deck, whose size
  // limit is set to fit the whole pool, and as the pool for the unit deck below.
  meta.ChampionsDeck->Deck = conquestDiff_.AISummonsPool;
  meta.ChampionsDeck->MaxSizeDeck = static_cast<std::int32_t>(conquestDiff_.AISummonsPool.size());
  meta.OpenUnits = {UnitTypeEnum::Spearman, UnitTypeEnum::Warrior, UnitTypeEnum::Archer, UnitTypeEnum::Guard,
                    UnitTypeEnum::JumpMage};
  // The deck comes from the summons pool, not from OpenUnits set just above.
  BotUnitsDeckSelector(units, conquestDiff_.AISummonsPool).SelectUnitDeck(meta.DeckUnits);
  meta.Technologies = conquestDiff_.AITechs;

  // The next statement reads the technologies back from data, so meta has to be filled before this
  // construction.
  auto data = std::make_shared<CommonsEntity::CoreGame::PlayerStartBattleData>(meta);
  data->StartCoreTechnologies =
      Calculators::StartCoreTechnologiesCalculator::GetStartCoreTechnologies(data->Technologies, tribe);
  data->StartCoins = conquestDiff_.StartGold->GetCurrentRandomValue();
  data->ExtraCoinPerTurn = conquestDiff_.ExtraGPT->GetCurrentRandomValue();
  data->ExtraCoinPerTurnIncreaseAmount = conquestDiff_.GPTincreaseamt->GetCurrentRandomValue();
  data->IncreaseCoinsStepLength = conquestDiff_.GPTincreasestep->GetCurrentRandomValue();
  std::vector<UnitTypeEnum> types;
  for (const auto& entry : Common::IO::Serialize::EnumTypeOf<UnitTypeEnum>().Entries) {
    // None stands for no unit, and the settings lookup below throws for a type that has no entry.
    if (entry.Value != UnitTypeEnum::None) types.push_back(entry.Value);
  }
  // Sorting by enum value fixes which type gets which draw, independent of the order in which the
  // entries are listed.
  std::sort(types.begin(), types.end());
  for (UnitTypeEnum type : types) {
    const auto& unitSettings = units.Settings.At(type);
    const UnitGroupEnum group = unitSettings->MetaSettings->Group;
    const auto& range = (group == UnitGroupEnum::Reinforcements || group == UnitGroupEnum::Champions)
                            ? conquestDiff_.ChampionLevels
                            : conquestDiff_.UnitLevels;
    // The level is stored one lower than drawn: a draw of 3 is kept as 2, a draw of 1 as 0.
    data->UnitsLevels->UnitsData.Set(type, range->GetCurrentRandomValue() - 1);
  }
  return data;
}

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
