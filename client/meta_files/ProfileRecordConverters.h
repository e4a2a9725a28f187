#pragma once
// The binary layouts of the profile's records: the player meta record and the records inside
// it or beside it in the profile file (identity, researches, buildings, shards, unit levels,
// chest slots, journey results), and the meta settings records. Each converter registers at its
// fixed position of the persistence service's list.
#include <cstdint>
#include <memory>
#include <vector>

#include "model/meta_types/Chest.h"
#include "model/meta_types/Journey.h"
#include "model/meta_types/MetaBuildingsEntity.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/ResearchTechnology.h"
#include "model/meta_types/ShardsCollection.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/VersionSettingsData.h"
#include "model/state/PlayerId.h"
#include "meta_files/RecordConverter.h"
#include "persistence/adapters/GameConverterTable.h"
#include "persistence/binary/ClassConverter.h"

namespace Torvane::Meta::Files {

namespace MG = CommonsEntity::MetaGame;
namespace GS = CommonsEntity::GameSettings;

// The text of the identity; read back with the number 0.
class PlayerIdConverter final : public Persistence::ClassConverter<CommonsEntity::CoreGame::PlayerId> {
 public:
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  void WriteObj(Persistence::BinaryDataWriter& writer, const PlayerId& value) override;
  PlayerId ReadObj(Persistence::BinaryDataReader& reader, PlayerId populate) override;
};
TORVANE_GAME_CONVERTER(PlayerIdConverter, 42);

// Version 2 adds shards and unit levels, version 1 the daily deals' end date. Reading makes a
// new record: the members the file does not hold keep their constructed values.
TORVANE_META_FILE_CONVERTER(PlayerMetaConverter, MG::PlayerMeta, 2, 9);

TORVANE_META_FILE_CONVERTER(MetaBuildingsEntityConverter, MG::MetaBuildings::MetaBuildingsEntity, 0, 10);

TORVANE_META_FILE_CONVERTER(MetaBuildingConverter, MG::MetaBuildings::MetaBuilding, 0, 11);

// Every field is read in every version; the version record and the tables are read as new ones.
TORVANE_META_FILE_CONVERTER(MetaGameSettingsConverter, GS::Meta::MetaGameSettings, 3, 12);

TORVANE_META_FILE_CONVERTER(ResearchTechnologyConverter, MG::ResearchTechnology, 0, 13);

TORVANE_META_FILE_CONVERTER(MetaTechnologySettingsConverter, GS::Meta::MetaTechnologySettings, 0, 14);

TORVANE_META_FILE_CONVERTER(MetaUnitSettingsConverter, GS::Meta::MetaUnitSettings, 0, 15);

TORVANE_META_FILE_CONVERTER(MetaTribesSettingsConverter, GS::Meta::MetaTribesSettings, 0, 16);

// A list of int32 as a record of its own; reading gives a new list.
TORVANE_META_FILE_CONVERTER(ListIntConverter, std::vector<std::int32_t>, 0, 17);

// The settings kind as a full int32 here, not as an int16; the update date is not stored.
TORVANE_META_FILE_CONVERTER(VersionSettingsDataConverter, GS::VersionSettingsData, 0, 23);

TORVANE_META_FILE_CONVERTER(JourneyConverter, MG::Journey, 0, 34);

TORVANE_META_FILE_CONVERTER(JourneyLevelResultConverter, MG::JourneyLevelResult, 0, 38);

// Fills the existing pool: its pending list, holders and slots.
TORVANE_META_FILE_CONVERTER(ChestPoolConverter, MG::ChestPool, 0, 39);

// Kind, opened flag and the two unlock times; a chest read back has the empty id and reward.
TORVANE_META_FILE_CONVERTER(ChestConverter, CommonsEntity::RewardContainers::Chest, 0, 40);

TORVANE_META_FILE_CONVERTER(ShardsCollectionConverter, MG::ShardsCollection, 0, 44);

TORVANE_META_FILE_CONVERTER(UnitsLevelEntityConverter, MG::UnitsLevelEntity, 0, 45);

}  // namespace Torvane::Meta::Files
