#pragma once
// The stored lands of the lands menu: each land model as packed JSON with type names; and the
// converters of the player's lands table (whose lands have no binary form, so only an empty
// table is stored) and of the deck adapter (which stores nothing).
#include <memory>

#include "data_keepers/ObsList.h"
#include "data_keepers/serialize/Record.h"
#include "meta_files/RecordConverter.h"
#include "model/meta_types/PlayerLand.h"
#include "model/meta_types/PlayerRaidLandPositionEnum.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::Lands {

// The lands menu's model of one land, as stored.
class LandModel {
 public:
  std::shared_ptr<MetaGame::PlayerLand> LandData;
  Enums::PlayerRaidLandPositionEnum LandPositionEnum = Enums::PlayerRaidLandPositionEnum::None;
  CoreGame::Tile LandPosition;
  bool IsNewLand = false;
  bool IsCacheLand = false;

  template <class V>
  static void Reflect(V& v) {
    v.Field("LandData", &LandModel::LandData);
    v.Field("LandPositionEnum", &LandModel::LandPositionEnum);
    v.Field("LandPosition", &LandModel::LandPosition);
    v.Field("IsNewLand", &LandModel::IsNewLand);
    v.Field("IsCacheLand", &LandModel::IsCacheLand);
  }
};
TORVANE_RECORD(LandModel, void, "Torvane.CommonsEntity.Lands.LandModel", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::Lands

namespace Torvane::Meta::Files {

struct LandGameFile {
  Common::DataKeepers::ObsList<std::shared_ptr<CommonsEntity::Lands::LandModel>> LandsList;
};

// The deck adapter's file: no field.
struct DeckFile {};

TORVANE_META_FILE_CONVERTER(PlayerLandsConverter, CommonsEntity::MetaGame::PlayerLands, 0, 29);
TORVANE_META_FILE_CONVERTER(LandGameFileConverter, LandGameFile, 0, 30);
TORVANE_META_FILE_CONVERTER(DeckFileConverter, DeckFile, 0, 31);
// A land text that cannot be unpacked or read as JSON fails with BinaryFormatError.
TORVANE_META_FILE_CONVERTER(LandModelConverter, CommonsEntity::Lands::LandModel, 0, 32);

}  // namespace Torvane::Meta::Files
