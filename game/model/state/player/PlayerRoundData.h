#pragma once
// The actions a player prepared in the planning phase that the turn engine carries out in the
// upkeep.
#include <memory>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/DestroyBuildingIntent.h"
#include "model/intents/items/DestroyCityIntent.h"
#include "model/intents/items/TerraformingIntent.h"

namespace Torvane::CommonsEntity::CoreGame {

class PlayerRoundData {
 public:
  std::vector<std::shared_ptr<Intents::Items::TerraformingIntent>> TerraformingTiles;
  std::vector<std::shared_ptr<Intents::Items::DestroyBuildingIntent>> DestroyBuildings;
  std::vector<std::shared_ptr<Intents::Items::CaptureIntent>> CapturesCity;
  std::vector<std::shared_ptr<Intents::Items::DestroyCityIntent>> DestroysCity;
  bool IsInspiration = false;
  // The seed of this turn's reward draws (ruins, inspiration), issued by the match's authority
  // when the turn's planning starts; the player's client previews with it, and the engine draws
  // with it whatever seed an intent carries.
  std::int32_t SeedReward = 0;

  // Empties the four lists (the same list objects) and resets IsInspiration; the seed stays
  // until the next one is issued.
  void Clear() {
    TerraformingTiles.clear();
    DestroyBuildings.clear();
    CapturesCity.clear();
    DestroysCity.clear();
    IsInspiration = false;
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("TerraformingTiles", &PlayerRoundData::TerraformingTiles);
    v.Field("DestroyBuildings", &PlayerRoundData::DestroyBuildings);
    v.Field("CapturesCity", &PlayerRoundData::CapturesCity);
    v.Field("DestroysCity", &PlayerRoundData::DestroysCity);
    v.Field("IsInspiration", &PlayerRoundData::IsInspiration);
    v.Field("SeedReward", &PlayerRoundData::SeedReward);
  }
};

TORVANE_RECORD(PlayerRoundData, void, "Torvane.CommonsEntity.CoreGame.PlayerRoundData", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame
