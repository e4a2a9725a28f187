/*
 * Builds a bot's start data by filling a temporary PlayerMeta and converting it into
 * PlayerStartBattleData. Create works in a fixed order: difficulty row, tribe, champions,
 * technologies, deck, then the values derived from the finished profile. Each step reads what
 * earlier ones settled, so the tribe has to be known before champions and technologies, and the
 * technologies before the deck pool.
 */
#include "turn_engine/setup/DefaultBotStartBattleDataCreator.h"

#include <algorithm>
#include <stdexcept>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "turn_engine/setup/BotUnitsDeckSelector.h"
#include "turn_engine/setup/ChampionsForBotCalculator.h"
#include "turn_engine/setup/StartCoreTechnologiesCalculator.h"
#include "turn_engine/setup/TechnologyForBotCalculator.h"
#include "turn_engine/setup/TribeForBotCalculator.h"

namespace Torvane::CoreGameLogic::DataForGameStateGenerator {

using namespace Calculators;
using CommonsEntity::CoreGame::TribesEnum;

DefaultBotStartBattleDataCreator::DefaultBotStartBattleDataCreator(
    CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum difficulty, std::int32_t playerFame,
    TribesEnum botTribe, std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> settings, bool isSingleGame)
    : difficulty_(difficulty),
      playerFame_(playerFame),
      botTribe_(botTribe),
      settings_(std::move(settings)),
      isSingleGame_(isSingleGame) {}

std::vector<DefaultBotStartBattleDataCreator::UnitTypeEnum> DefaultBotStartBattleDataCreator::DeckPool(
    const std::vector<TechnologyEnum>& technologies) const {
  using CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
  std::vector<UnitTypeEnum> pool;
  for (const auto& [type, unit] : settings_->Units->Settings) {
    // Kinds without a settings object or without meta settings are passed over, since all later
    // tests read the meta settings.
    if (!unit || !unit->MetaSettings) continue;
    const auto& meta = *unit->MetaSettings;
    if (meta.Group != UnitGroupEnum::Common || !meta.AvailableAI) continue;
    if (std::find(meta.Tribes.begin(), meta.Tribes.end(), botTribe_) == meta.Tribes.end()) continue;
    // None and Default count as open without a lookup. A kind tied to another technology enters
    // the pool only if that technology is in the list, so an empty list still leaves the kinds
    // that need none.
    const bool opened = meta.TechnologyType == TechnologyEnum::None || meta.TechnologyType == TechnologyEnum::Default ||
                        std::find(technologies.begin(), technologies.end(), meta.TechnologyType) != technologies.end();
    if (opened) pool.push_back(type);
  }
  return pool;
}

std::shared_ptr<CommonsEntity::CoreGame::PlayerStartBattleData> DefaultBotStartBattleDataCreator::Create() {
  const auto* row = settings_->Meta->SingleGameDifficulty->DifficultyData.Find(difficulty_);
  // Both a missing row and a row that holds an empty pointer end here, which makes the double
  // dereference below valid.
  if (row == nullptr || !*row) throw std::runtime_error("Нет " + Common::IO::Serialize::EnumName(difficulty_));
  const auto& levelBotData = **row;
  // The result overwrites the member, so a second Create no longer finds Non and reuses the same
  // tribe.
  if (botTribe_ == TribesEnum::Non) botTribe_ = TribeForBotCalculator::GetBotTribe(*settings_);

  CommonsEntity::MetaGame::PlayerMeta meta;
  meta.Tribes.push_back(botTribe_);
  meta.DefaultTribe = botTribe_;
  auto [champions, defaultChampion] =
      ChampionsForBotCalculator::GetBotChampions(levelBotData, *settings_, isSingleGame_, botTribe_, difficulty_);
  meta.Champions = std::move(champions);
  meta.DefaultChampion = defaultChampion;
  const auto technologies = TechnologyForBotCalculator::GetBotMetaTecnologies(botTribe_, isSingleGame_, levelBotData,
                                                                              *settings_, playerFame_);
  meta.Technologies.insert(meta.Technologies.end(), technologies.begin(), technologies.end());

  // DeckPool reads the technologies appended just above; called earlier, it would miss the kinds
  // they open.
  BotUnitsDeckSelector(*settings_->Units, DeckPool(meta.Technologies)).SelectUnitDeck(meta.DeckUnits);

  auto data = std::make_shared<CommonsEntity::CoreGame::PlayerStartBattleData>(meta);
  // This reads the technologies from data, not from meta, so it has to follow the construction of
  // data.
  data->StartCoreTechnologies = StartCoreTechnologiesCalculator::GetStartCoreTechnologies(data->Technologies, botTribe_);
  data->StartCoins = levelBotData.StartCoins;
  data->ExtraCoinPerTurn = levelBotData.ExtraCoinsPerTurn;
  data->ExtraCoinPerTurnIncreaseAmount = levelBotData.ExtraCoinsPerTurnIncreaseAmount;
  data->IncreaseCoinsStepLength = levelBotData.IncreaseCoinsStepLength;
  return data;
}

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
