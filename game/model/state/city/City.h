#pragma once
// A settlement on one tile: level, food, bonuses, walls and monument, claimed territory,
// supported units (by id), its buildings (owned) and the roads that start at it. Two city
// objects with the same Id are equal.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "data_keepers/Events.h"
#include "data_keepers/Guid.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/CityEventType.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "model/state/TileSet.h"
#include "model/state/city/Building.h"
#include "model/state/city/CityRoad.h"
#include "model/state/city/CityRoundData.h"

namespace Torvane::CommonsEntity::CoreGame {

class City {
 public:
  using Flags = Common::IO::Serialize::Member;

  // Out of line, like the destructor: the members' keepers are compiled in one source.
  City();
  // As the default construction but without RoundData, which a private copy makes itself.
  explicit City(Common::IO::Serialize::PrivateCopyTag);
  ~City();
  explicit City(const Tile& position) : City() { Position = position; }
  // Copies every member but the event channel; the copy owns its reward list, its round data,
  // its roads and its buildings (new objects equal to the original's).
  City(const City& other);
  City& operator=(const City&) = delete;

  // The seed of the city's look: the first 32-bit group of Id, set with Id.
  std::int32_t RandomStartIndex = 0;
  TileSet Territory;
  TileSet ExtendedTerritory;
  Tile Position;
  CoreGame::PlayerId PlayerId;
  std::vector<std::shared_ptr<CityRoad>> Roads;
  Common::DataKeepers::IntHolder Level;
  Common::DataKeepers::IntHolder BonusPopulation;
  Common::DataKeepers::IntHolder BonusCoins;
  Common::DataKeepers::IntHolder ConnectionsCount;
  Common::DataKeepers::IntHolder Food;
  Common::DataKeepers::ObsList<Common::Guid> Units;
  Common::DataKeepers::ObsDictionary<Common::Guid, std::shared_ptr<Building>> Buildings;
  // Levels reached whose reward is not chosen yet; its Owner is this city.
  Common::DataKeepers::ObsList<std::int32_t> UnReceivedRewardOnLevels;
  Common::DataKeepers::BoolHolder HasWalls;
  Common::DataKeepers::BoolHolder HasMonument;
  Common::DataKeepers::BoolHolder IsDestroy;
  std::shared_ptr<CityRoundData> RoundData = Common::IO::Serialize::MakeRecord<CityRoundData>();
  // Presentation events; never stored or copied.
  Common::DataKeepers::Events<CityEventType, std::any> Events;

  const Common::Guid& Id() const { return id_; }
  // Sets Id and RandomStartIndex with it.
  void SetId(const Common::Guid& id) {
    id_ = id;
    RandomStartIndex = HashOf(id);
  }

  // The shared city with the empty id that stands for a missing city.
  static const std::shared_ptr<City>& None();
  // The copy of a city for a private copy of the state: the city, its round data, roads and
  // buildings in one allocation (see CopyBlock.h).
  static std::shared_ptr<City> PrivateCopy(const City& from, Common::IO::Serialize::CopyContext& c);

  // The first four bytes of the id's byte form, read as a little-endian 32-bit integer.
  static std::int32_t HashOf(const Common::Guid& id);
  std::int32_t GetHashCode() const { return HashOf(id_); }
  bool Equals(const City& other) const { return id_ == other.id_; }
  friend bool operator==(const City& a, const City& b) { return a.Equals(b); }

  // After a read or a copy: the reward list's owner is this city again, and the territories
  // are indexed.
  void OnDeserialized() {
    UnReceivedRewardOnLevels.Owner = this;
    Territory.Reindex();
    ExtendedTerritory.Reindex();
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("RandomStartIndex", &City::RandomStartIndex);
    v.Field("Territory", &City::Territory);
    v.Field("ExtendedTerritory", &City::ExtendedTerritory);
    v.Field("Position", &City::Position);
    v.Field("PlayerId", &City::PlayerId);
    v.Field("Roads", &City::Roads);
    v.Field("Level", &City::Level);
    v.Field("BonusPopulation", &City::BonusPopulation);
    v.Field("BonusCoins", &City::BonusCoins);
    v.Field("ConnectionsCount", &City::ConnectionsCount);
    v.Field("Food", &City::Food);
    v.Field("Units", &City::Units);
    v.Field("Buildings", &City::Buildings);
    v.Field("UnReceivedRewardOnLevels", &City::UnReceivedRewardOnLevels);
    v.Field("HasWalls", &City::HasWalls);
    v.Field("HasMonument", &City::HasMonument);
    v.Field("IsDestroy", &City::IsDestroy);
    v.Field("RoundData", &City::RoundData);
    v.Field("Id", &City::id_);
  }

 private:
  Common::Guid id_;
};

TORVANE_RECORD(City, void, "Torvane.CommonsEntity.CoreGame.City", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame

// The keepers of these members are compiled once, in City.cpp, rather than in every source that
// includes this header.
extern template class Common::DataKeepers::OrderedDictionary<Common::Guid, std::shared_ptr<Torvane::CommonsEntity::CoreGame::Building>>;
extern template class Common::DataKeepers::ObsDictionary<Common::Guid, std::shared_ptr<Torvane::CommonsEntity::CoreGame::Building>>;
