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
#include "persistence/adapters/GameConverterTable.h"
#include "persistence/binary/ClassConverter.h"

namespace Torvane::Meta::Files {

namespace MG = CommonsEntity::MetaGame;
namespace GS = CommonsEntity::GameSettings;

// A record converter of std::shared_ptr<R> at layout version `Version`.
template <class R, std::uint8_t Version = 0>
class RecordConverter : public Persistence::ClassConverter<std::shared_ptr<R>> {
 public:
  using Ptr = std::shared_ptr<R>;
  std::uint8_t WriteVersion() const override { return Version; }
};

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
class PlayerMetaConverter final : public RecordConverter<MG::PlayerMeta, 2> {
 public:
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};
TORVANE_GAME_CONVERTER(PlayerMetaConverter, 9);

class MetaBuildingsEntityConverter final : public RecordConverter<MG::MetaBuildings::MetaBuildingsEntity> {
 public:
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};
TORVANE_GAME_CONVERTER(MetaBuildingsEntityConverter, 10);

class MetaBuildingConverter final : public RecordConverter<MG::MetaBuildings::MetaBuilding> {
 public:
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};
TORVANE_GAME_CONVERTER(MetaBuildingConverter, 11);

// Every field is read in every version; the version record and the tables are read as new ones.
class MetaGameSettingsConverter final : public RecordConverter<GS::Meta::MetaGameSettings, 3> {
 public:
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};
TORVANE_GAME_CONVERTER(MetaGameSettingsConverter, 12);

class ResearchTechnologyConverter final : public RecordConverter<MG::ResearchTechnology> {
 public:
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};
TORVANE_GAME_CONVERTER(ResearchTechnologyConverter, 13);

class MetaTechnologySettingsConverter final : public RecordConverter<GS::Meta::MetaTechnologySettings> {
 public:
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};
TORVANE_GAME_CONVERTER(MetaTechnologySettingsConverter, 14);

class MetaUnitSettingsConverter final : public RecordConverter<GS::Meta::MetaUnitSettings> {
 public:
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};
TORVANE_GAME_CONVERTER(MetaUnitSettingsConverter, 15);

class MetaTribesSettingsConverter final : public RecordConverter<GS::Meta::MetaTribesSettings> {
 public:
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};
TORVANE_GAME_CONVERTER(MetaTribesSettingsConverter, 16);

// A list of int32 as a record of its own; reading gives a new list.
class ListIntConverter final : public RecordConverter<std::vector<std::int32_t>> {
 public:
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};
TORVANE_GAME_CONVERTER(ListIntConverter, 17);

// The settings kind as a full int32 here, not as an int16; the update date is not stored.
class VersionSettingsDataConverter final : public RecordConverter<GS::VersionSettingsData> {
 public:
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};
TORVANE_GAME_CONVERTER(VersionSettingsDataConverter, 23);

class JourneyConverter final : public RecordConverter<MG::Journey> {
 public:
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};
TORVANE_GAME_CONVERTER(JourneyConverter, 34);

class JourneyLevelResultConverter final : public RecordConverter<MG::JourneyLevelResult> {
 public:
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};
TORVANE_GAME_CONVERTER(JourneyLevelResultConverter, 38);

// Fills the existing pool: its pending list, holders and slots.
class ChestPoolConverter final : public RecordConverter<MG::ChestPool> {
 public:
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};
TORVANE_GAME_CONVERTER(ChestPoolConverter, 39);

// Kind, opened flag and the two unlock times; a chest read back has the empty id and reward.
class ChestConverter final : public RecordConverter<CommonsEntity::RewardContainers::Chest> {
 public:
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};
TORVANE_GAME_CONVERTER(ChestConverter, 40);

class ShardsCollectionConverter final : public RecordConverter<MG::ShardsCollection> {
 public:
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};
TORVANE_GAME_CONVERTER(ShardsCollectionConverter, 44);

class UnitsLevelEntityConverter final : public RecordConverter<MG::UnitsLevelEntity> {
 public:
  void WriteObj(Persistence::BinaryDataWriter& writer, const Ptr& value) override;
  Ptr ReadObj(Persistence::BinaryDataReader& reader, Ptr populate) override;
};
TORVANE_GAME_CONVERTER(UnitsLevelEntityConverter, 45);

}  // namespace Torvane::Meta::Files
