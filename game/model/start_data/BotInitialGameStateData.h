#pragma once
// One bot of a scripted level: name, tribe, champion, start coins, cities, units and scripted
// behaviours. The tribe and champion become its only and default ones.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/start_data/UnitBotInitialGameStateData.h"
#include "model/state/Tile.h"
#include "model/state/player/PlayerPreDefinedBehaviour.h"

namespace Torvane::CommonsEntity::ChallengeBattle {

class BotInitialGameStateData {
 public:
  // The bot's display name.
  std::string Name;
  std::vector<CoreGame::Tile> Cities;
  CoreGame::TribesEnum Tribe{};
  CoreGame::CoreGameEnums::UnitTypeEnum Champion = CoreGame::CoreGameEnums::UnitTypeEnum::None;
  std::int32_t StartCoins = 0;
  std::vector<std::shared_ptr<UnitBotInitialGameStateData>> Units;
  std::vector<std::shared_ptr<CoreGame::PlayerPreDefinedBehaviour>> PlayerPreDefinedBehaviourCollection;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Name", &BotInitialGameStateData::Name);
    v.Field("Cities", &BotInitialGameStateData::Cities);
    v.Field("Tribe", &BotInitialGameStateData::Tribe);
    v.Field("Champion", &BotInitialGameStateData::Champion);
    v.Field("StartCoins", &BotInitialGameStateData::StartCoins);
    v.Field("Units", &BotInitialGameStateData::Units);
    v.Field("PlayerPreDefinedBehaviourCollection", &BotInitialGameStateData::PlayerPreDefinedBehaviourCollection);
  }
};

TORVANE_RECORD(BotInitialGameStateData, void, "Torvane.CommonsEntity.ChallengeBattle.BotInitialGameStateData",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::ChallengeBattle
