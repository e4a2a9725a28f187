/*
 * Carries one player's name, id, tribe, leader unit kind and rating as a plain record with
 * defaults for a player not yet filled in.
 */
#pragma once
// A player entering a match from the lobby.
#include <cstdint>
#include <optional>
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::Lobby {

class RoomPlayerData {
 public:
  // Optional, so an absent name stays distinct from an empty one.
  std::optional<std::string> Name;
  CoreGame::PlayerId PlayerId;
  // Non is this enum's spelling of the no-tribe default, unlike None on the leader below.
  CoreGame::TribesEnum Tribe = CoreGame::TribesEnum::Non;
  CoreGame::CoreGameEnums::UnitTypeEnum LeaderType = CoreGame::CoreGameEnums::UnitTypeEnum::None;
  std::int32_t OwnerElo = 0;

  // Names each member to the visitor, in declaration order.
  template <class V>
  static void Reflect(V& v) {
    v.Field("Name", &RoomPlayerData::Name);
    v.Field("PlayerId", &RoomPlayerData::PlayerId);
    v.Field("Tribe", &RoomPlayerData::Tribe);
    v.Field("LeaderType", &RoomPlayerData::LeaderType);
    v.Field("OwnerElo", &RoomPlayerData::OwnerElo);
  }
};
TORVANE_RECORD(RoomPlayerData, void, "Torvane.CommonsEntity.Lobby.RoomPlayerData", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Lobby
