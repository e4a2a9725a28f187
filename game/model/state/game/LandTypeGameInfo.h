/*
 * Carries the raid context that GameInfoEntity holds as Land. GameInfoEntity makes one by default,
 * so having a Land does not by itself mean that a raid is on. Reflect passes the members by name
 * to a visitor.
 */
#pragma once
// The land under a raid: the raid, its bonus factor, the land's owner and position, and its
// statistics.
#include <memory>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"
#include "model/meta_types/LandStatistic.h"
#include "model/meta_types/PlayerRaidLandPositionEnum.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {

class LandTypeGameInfo {
 public:
  Common::Guid IdAttack;
  float LandResultBonus = 0.0f;
  PlayerId PlayerOwner;
  // The braces start the enum at its zero value; without them it would be indeterminate.
  Lands::Enums::PlayerRaidLandPositionEnum LandPosition{};
  // Null until assigned, so check it before reading.
  std::shared_ptr<Lands::LandStatistic> LandStatistic;

  template <class V>
  static void Reflect(V& v) {
    v.Field("IdAttack", &LandTypeGameInfo::IdAttack);
    v.Field("LandResultBonus", &LandTypeGameInfo::LandResultBonus);
    v.Field("PlayerOwner", &LandTypeGameInfo::PlayerOwner);
    v.Field("LandPosition", &LandTypeGameInfo::LandPosition);
    v.Field("LandStatistic", &LandTypeGameInfo::LandStatistic);
  }
};

TORVANE_RECORD(LandTypeGameInfo, void, "Torvane.CommonsEntity.CoreGame.LandTypeGameInfo", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame
