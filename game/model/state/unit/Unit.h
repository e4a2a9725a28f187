#pragma once
// One figure on the map: type, owner, tile, supporting city, effective attributes for this
// match, what it did this round and its scripted actions. Owned by its player; every other
// link (owner, city) is an id.
#include <any>
#include <memory>

#include "data_keepers/Events.h"
#include "data_keepers/Guid.h"
#include "data_keepers/Holder.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/TileUnitPosition.h"
#include "model/enums/UnitEventType.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/PlayerId.h"
#include "model/state/Sentinel.h"
#include "model/state/Tile.h"
#include "model/state/unit/UnitAction.h"
#include "model/state/unit/UnitRoundData.h"
#include "model/state/unit/UnitTile.h"

namespace Torvane::CommonsEntity::CoreGame {

class Unit {
 public:
  Unit();  // out of line: its owned records are made in one source, not in every caller
  // As the default construction (with its IdClassObj draw) but without RoundData and
  // DefinedBehaviour, which a private copy makes itself.
  explicit Unit(Common::IO::Serialize::PrivateCopyTag);
  // The copy of a unit for a private copy of the state: the unit and the records it owns in one
  // allocation (see CopyBlock.h).
  static std::shared_ptr<Unit> PrivateCopy(const Unit& from, Common::IO::Serialize::CopyContext& c);
  using Flags = Common::IO::Serialize::Member;

  Common::Guid Id;
  CoreGame::PlayerId PlayerId;
  // Assigning it moves the unit in its player's index of units by tile (TileUnitIndex).
  UnitTile Position;
  CoreGameEnums::UnitTypeEnum UnitType = CoreGameEnums::UnitTypeEnum::None;
  Common::Guid CityId;
  CoreGameEnums::UnitTypeEnum OriginType = CoreGameEnums::UnitTypeEnum::None;
  // Live attributes of the current type, with the current health.
  std::shared_ptr<UnitAttribute> RealAttribute;
  // The live attributes of the origin type, kept while the unit is a water type.
  std::shared_ptr<UnitAttribute> OriginTypeRealAttribute;
  // Base attributes of the type at the owner's level; Health is the maximum health.
  std::shared_ptr<UnitAttribute> Attribute;
  std::shared_ptr<UnitRoundData> RoundData = Common::IO::Serialize::MakeRecord<UnitRoundData>();
  // A fresh random id per constructed object; distinguishes unit objects with equal Id.
  Common::Guid IdClassObj = Common::Guid::NewGuid();
  Common::DataKeepers::Holder<CoreGame::TileUnitPosition> TileUnitPosition{CoreGame::TileUnitPosition::Center};
  // Presentation events; never stored or copied.
  Common::DataKeepers::Events<UnitEventType, std::any> Events;
  std::shared_ptr<PreDefinedBehaviour> DefinedBehaviour = Common::IO::Serialize::MakeRecord<PreDefinedBehaviour>();

  // The shared unit with the empty id that stands for a missing unit (read-only, see Sentinel).
  static const std::shared_ptr<Unit>& None();

  template <class V>
  static void Reflect(V& v) {
    v.Field("Id", &Unit::Id);
    v.Field("PlayerId", &Unit::PlayerId);
    v.Field("Position", &Unit::Position);
    v.Field("UnitType", &Unit::UnitType);
    v.Field("CityId", &Unit::CityId);
    v.Field("OriginType", &Unit::OriginType);
    v.Field("RealAttribute", &Unit::RealAttribute);
    v.Field("OriginTypeRealAttribute", &Unit::OriginTypeRealAttribute);
    v.Field("Attribute", &Unit::Attribute);
    v.Field("RoundData", &Unit::RoundData);
    v.Field("IdClassObj", &Unit::IdClassObj);
    v.Field("TileUnitPosition", &Unit::TileUnitPosition);
    v.Field("DefinedBehaviour", &Unit::DefinedBehaviour);
  }
};

TORVANE_RECORD(Unit, void, "Torvane.CommonsEntity.CoreGame.Unit", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame

// The keepers of these members are compiled once, in Unit.cpp, rather than in every source that
// includes this header.
extern template class Common::DataKeepers::Holder<Torvane::CommonsEntity::CoreGame::TileUnitPosition>;
