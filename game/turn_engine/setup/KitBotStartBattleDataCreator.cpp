/*
 * Builds a toolkit bot's start data from its description by way of a temporary profile: the tribe
 * is settled first, then technologies, opened units and deck are filled in, and the start
 * technologies and coins are set on the result. The description is held by value and the settings
 * are shared, so the creator doesn't depend on the caller keeping its own.
 */
#include "turn_engine/setup/KitBotStartBattleDataCreator.h"

#include <algorithm>
#include <vector>

#include "data_keepers/serialize/EnumInfo.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/player/StartProperties.h"
#include "turn_engine/setup/TribeForBotCalculator.h"

namespace Torvane::CoreGameLogic::DataForGameStateGenerator {

using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::MetaGame::Enums::DeckCellType;

KitBotStartBattleDataCreator::KitBotStartBattleDataCreator(
    CoreRules::CoreGameController::KitBotInitializeData initializeData,
    std::shared_ptr<CommonsEntity::GameSettings::GameStateSettings> settings)
    : data_(initializeData), settings_(std::move(settings)) {}

TribesEnum KitBotStartBattleDataCreator::SelectTribe() const {
  // Nothing is remembered between calls: with Non, two calls may give two different tribes.
  return data_.Tribe != TribesEnum::Non ? data_.Tribe : Calculators::TribeForBotCalculator::GetBotTribe(*settings_);
}

std::shared_ptr<CommonsEntity::CoreGame::PlayerStartBattleData> KitBotStartBattleDataCreator::Create() {
  CommonsEntity::MetaGame::PlayerMeta meta;
  // Settled once and reused below, so that the profile's tribe and the start technology belong
  // together even when the tribe is drawn.
  const TribesEnum tribe = SelectTribe();
  meta.Tribes.push_back(tribe);
  meta.DefaultTribe = tribe;
  for (const auto& entry : Common::IO::Serialize::EnumTypeOf<TechnologyEnum>().Entries) {
    if (entry.Value > TechnologyEnum::Default) meta.Technologies.push_back(entry.Value);
  }
  // Puts the technologies in enum value order, whatever order the enum's entries are listed in.
  std::sort(meta.Technologies.begin(), meta.Technologies.end());
  for (UnitTypeEnum unit : {data_.LightUnitType, data_.RangeUnitType, data_.HeavyUnitType, data_.SiegeUnitType,
                            data_.FreeUnitType}) {
    // Empty cells open nothing, but a type described in two cells is listed twice, since repeats
    // aren't filtered.
    if (unit != UnitTypeEnum::None) meta.OpenUnits.push_back(unit);
  }
  // All five cells are written, None included, so the deck mirrors the description and not what a
  // new profile holds.
  meta.DeckUnits.Set(DeckCellType::LightUnits, data_.LightUnitType);
  meta.DeckUnits.Set(DeckCellType::RangedUnits, data_.RangeUnitType);
  meta.DeckUnits.Set(DeckCellType::HeavyUnits, data_.HeavyUnitType);
  meta.DeckUnits.Set(DeckCellType::SiegeUnits, data_.SiegeUnitType);
  meta.DeckUnits.Set(DeckCellType::FreeUnitType, data_.FreeUnitType);

  auto data = std::make_shared<CommonsEntity::CoreGame::PlayerStartBattleData>(meta);
  data->StartCoreTechnologies = {TechnologyEnum::Default,
                                 CommonsEntity::CoreGame::Tribes::TribesStartProperties::GetStartProperties(tribe).Technology};
  data->StartCoins = data_.StartCoins;
  return data;
}

}  // namespace Torvane::CoreGameLogic::DataForGameStateGenerator
