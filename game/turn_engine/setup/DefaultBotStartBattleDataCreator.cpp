/*
 * Assembles a bot's start data from the settings row of its difficulty. The tribe is settled
 * first, because champions, technologies and the deck pool depend on it; these are gathered in a
 * PlayerMeta from which the battle data is made. Core technologies and coins are then written on
 * the data itself, with the deck's technologies added. The deck is drawn at random from the units
 * the tribe may field, without regard to tier. A tribe chosen here is kept in the object, so a
 * second Create reuses it.
 */
#include "turn_engine/setup/DefaultBotStartBattleDataCreator.h"

#include <algorithm>
#include <stdexcept>

#include "app_base/RandomGenerator.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/UnitExt.h"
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

// Needs botTribe_ to be settled: while it is still Non, only units that list Non among their
// tribes would pass. Create therefore calls this after choosing the tribe.
std::vector<DefaultBotStartBattleDataCreator::UnitTypeEnum> DefaultBotStartBattleDataCreator::DeckPool() const {
  using CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
  std::vector<UnitTypeEnum> pool;
  for (const auto& [type, unit] : settings_->Units->Settings) {
    if (!unit || !unit->MetaSettings) continue;
    const auto& meta = *unit->MetaSettings;
    if (meta.Group != UnitGroupEnum::Common || !meta.AvailableAI) continue;
    if (std::find(meta.Tribes.begin(), meta.Tribes.end(), botTribe_) == meta.Tribes.end()) continue;
    pool.push_back(type);
  }
  return pool;
}

// pool is taken by value because the picks are struck out of it, which leaves the caller's list as
// it was.
void DefaultBotStartBattleDataCreator::DrawDeck(std::vector<UnitTypeEnum> pool, Deck& deck) const {
  using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnumExtention;
  using CommonsEntity::MetaGame::Enums::DeckCellType;
  deck.Clear();
  // The free cell comes third and accepts any class. If it draws the only siege unit, the siege
  // cell finds nothing later.
  for (DeckCellType cell : {DeckCellType::LightUnits, DeckCellType::HeavyUnits, DeckCellType::FreeUnitType,
                            DeckCellType::RangedUnits, DeckCellType::SiegeUnits}) {
    std::vector<UnitTypeEnum> fits;
    for (UnitTypeEnum type : pool) {
      if (cell == DeckCellType::FreeUnitType || UnitTypeEnumExtention::GetDeckType(type, *settings_->Units) == cell) {
        fits.push_back(type);
      }
    }
    // None is the fallback for a cell that nothing fits. It is stored like a unit, so the deck has
    // its five cells, and Create skips it when adding technologies.
    const UnitTypeEnum pick = Core::RandomGenerator::GetRandomItem(fits, UnitTypeEnum::None);
    deck.Set(cell, pick);
    // Without this the free cell and a class cell could hold the same unit.
    if (auto it = std::find(pool.begin(), pool.end(), pick); it != pool.end()) pool.erase(it);
  }
}

std::shared_ptr<CommonsEntity::CoreGame::PlayerStartBattleData> DefaultBotStartBattleDataCreator::Create() {
  const auto* row = settings_->Meta->SingleGameDifficulty->DifficultyData.Find(difficulty_);
  // A missing row and a row with a null pointer both end here, before botTribe_ is changed or
  // anything is drawn.
  if (row == nullptr || !*row) throw std::runtime_error("Нет " + Common::IO::Serialize::EnumName(difficulty_));
  const auto& levelBotData = **row;
  // Non means the caller left the tribe open; a tribe given to the constructor is used unchanged.
  if (botTribe_ == TribesEnum::Non) botTribe_ = TribeForBotCalculator::GetBotTribe(*settings_);

  CommonsEntity::MetaGame::PlayerMeta meta;
  meta.Tribes.push_back(botTribe_);
  meta.DefaultTribe = botTribe_;
  auto [champions, defaultChampion] =
      ChampionsForBotCalculator::GetBotChampions(levelBotData, *settings_, isSingleGame_, botTribe_, difficulty_);
  meta.Champions = std::move(champions);
  meta.DefaultChampion = defaultChampion;
  // The player's fame enters here and nowhere else in this class.
  const auto technologies = TechnologyForBotCalculator::GetBotMetaTecnologies(botTribe_, isSingleGame_, levelBotData,
                                                                              *settings_, playerFame_);
  meta.Technologies.insert(meta.Technologies.end(), technologies.begin(), technologies.end());

  DrawDeck(DeckPool(), meta.DeckUnits);

  auto data = std::make_shared<CommonsEntity::CoreGame::PlayerStartBattleData>(meta);
  // The deck's technologies are appended to this list below, so it has to be assigned before the
  // loop.
  data->StartCoreTechnologies = StartCoreTechnologiesCalculator::GetStartCoreTechnologies(data->Technologies, botTribe_);
  // The bot owns the technologies of its deck from the start, as journey bots do: its research
  // follows its economy and would never reach most of them.
  for (const auto& [cell, type] : data->DeckUnits) {
    if (type == UnitTypeEnum::None) continue;
    const TechnologyEnum technology = settings_->Units->GetUnitMeta(type)->TechnologyType;
    // The search covers entries added by earlier cells too. If the deck needs A, B, A and the list
    // already holds B, A is appended once.
    if (std::find(data->StartCoreTechnologies.begin(), data->StartCoreTechnologies.end(), technology) ==
        data->StartCoreTechnologies.end()) {
      data->StartCoreTechnologies.push_back(technology);
    }
  }
  // The coin values are copied from the row as they stand, whereas a conquest bot draws its own
  // from ranges.
  data->StartCoins = levelBotData.StartCoins;
  data->ExtraCoinPerTurn = levelBotData.ExtraCoinsPerTurn;
  data->ExtraCoinPerTurnIncreaseAmount = levelBotData.ExtraCoinsPerTurnIncreaseAmount;
  data->IncreaseCoinsStepLength = levelBotData.IncreaseCoinsStepLength;
  return data;
}

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
