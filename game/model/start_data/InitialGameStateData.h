#pragma once
// A prepared start situation of a journey level, read from the level's JSON file: the whole map,
// what the human player starts with, and one entry per bot.
#include <memory>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/start_data/BotInitialGameStateData.h"
#include "model/start_data/PlayerInitialGameStateData.h"
#include "model/state/map/MapData.h"

namespace Torvane::CommonsEntity::ChallengeBattle {

class InitialGameStateData {
 public:
  InitialGameStateData();  // out of line: its owned records are made in one source, not in every caller
  std::shared_ptr<::Torvane::CommonsEntity::Map::MapData> Map;
  std::shared_ptr<PlayerInitialGameStateData> PlayerData =
      Common::IO::Serialize::MakeRecord<PlayerInitialGameStateData>();
  std::vector<std::shared_ptr<BotInitialGameStateData>> BotsData;

  template <class V>
  static void Reflect(V& v) {
    v.Field("Map", &InitialGameStateData::Map);
    v.Field("PlayerData", &InitialGameStateData::PlayerData);
    v.Field("BotsData", &InitialGameStateData::BotsData);
  }
};

TORVANE_RECORD(InitialGameStateData, void, "Torvane.CommonsEntity.ChallengeBattle.InitialGameStateData",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::ChallengeBattle
