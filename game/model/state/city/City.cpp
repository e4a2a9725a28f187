/*
 * Constructs, copies and identifies cities, and manages the buildings filed under them. The reward
 * list's Owner must be the city that holds it, so each constructor sets it. The copy constructor
 * gives the new city its own round data, roads and buildings; PrivateCopy hands the same kinds of
 * object to a block copier instead. Buildings are keyed by Id, so finding one by tile means
 * walking the dictionary.
 */
#include "model/state/city/City.h"

#include "data_keepers/serialize/CopyBlock.h"
#include "model/state/Sentinel.h"
#include "model/state/city/CityExtension.h"

namespace Torvane::CommonsEntity::CoreGame {

namespace {
// Null stays null, so an empty slot in the source is an empty slot in the copy.
template <class T>
std::shared_ptr<T> CopyOf(const std::shared_ptr<T>& p) {
  return p ? std::make_shared<T>(*p) : nullptr;
}
}  // namespace

City::City() { UnReceivedRewardOnLevels.Owner = this; }

// The explicit nullptr overrides the member's default initializer, which would allocate a record
// here.
City::City(Common::IO::Serialize::PrivateCopyTag) : RoundData(nullptr) { UnReceivedRewardOnLevels.Owner = this; }

namespace {
// Room for a city, its round data and a few roads and buildings, with their control blocks;
// more take the heap.
constexpr std::size_t kCityCopyPieceBytes =
    sizeof(City) + sizeof(CityRoundData) + 6 * sizeof(CityRoad) + 6 * sizeof(Building) + 14 * 48;
}  // namespace

std::shared_ptr<City> City::PrivateCopy(const City& from, Common::IO::Serialize::CopyContext& c) {
  return Common::IO::Serialize::CopyInBlock<City, CityRoundData, CityRoad, Building>(from, c, kCityCopyPieceBytes);
}

City::~City() = default;

// Roads and Buildings start empty and are filled in the body, because copying them as members
// would copy only the shared pointers. A new field needs a line here as well as in Reflect, or
// copies lose it.
City::City(const City& o)
    : RandomStartIndex(o.RandomStartIndex),
      Territory(o.Territory),
      ExtendedTerritory(o.ExtendedTerritory),
      Position(o.Position),
      PlayerId(o.PlayerId),
      Level(o.Level),
      BonusPopulation(o.BonusPopulation),
      BonusCoins(o.BonusCoins),
      ConnectionsCount(o.ConnectionsCount),
      Food(o.Food),
      Units(o.Units),
      UnReceivedRewardOnLevels(o.UnReceivedRewardOnLevels),
      HasWalls(o.HasWalls),
      HasMonument(o.HasMonument),
      IsDestroy(o.IsDestroy),
      RoundData(CopyOf(o.RoundData)),
      id_(o.id_) {
  UnReceivedRewardOnLevels.Owner = this;
  // The city owns its roads and buildings: the copy gets its own.
  Roads.reserve(o.Roads.size());
  for (const auto& road : o.Roads) Roads.push_back(CopyOf(road));
  // The key comes from the source's entry, not from the building, so this works for a null
  // building too.
  for (const auto& [id, building] : o.Buildings) Buildings.Add(id, CopyOf(building));
}

const std::shared_ptr<City>& City::None() {
  // Made on the first call; CityExtension::IsNull compares with this address, so a copy of the
  // sentinel does not count as null.
  static const std::shared_ptr<City> none = Sentinel::Make<City>([](City&) {});
  return none;
}

std::int32_t City::HashOf(const Common::Guid& id) {
  const auto& b = id.ToByteArray();
  // Bytes 01 02 00 00 give 1 + 512 = 513, and four FF bytes give -1. Widening to unsigned first
  // keeps the shift by 24 out of the sign bit.
  const std::uint32_t v = std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
                          (std::uint32_t(b[3]) << 24);
  return static_cast<std::int32_t>(v);
}

void CityBuildingExtension::AddBuilding(City& city, const std::shared_ptr<Building>& building) {
  // Written before the add, so whoever is told of the new entry already finds the city's id in it.
  // The building must not be null.
  building->CityId = city.Id();
  city.Buildings.Add(building->Id, building);
}

void CityBuildingExtension::RemoveBuilding(City& city, const Common::Guid& buildingId) {
  city.Buildings.Remove(buildingId);
}

std::shared_ptr<Building> CityBuildingExtension::GetBuilding(const City& city, const Common::Guid& buildingId) {
  std::shared_ptr<Building> b;
  city.Buildings.TryGetValue(buildingId, b);
  return b;
}

std::shared_ptr<Building> CityBuildingExtension::GetBuilding(const City& city, const Tile& tile) {
  // Null entries are skipped.
  for (const auto& [id, b] : city.Buildings) {
    if (b && b->Position == tile) return b;
  }
  return nullptr;
}

}  // namespace Torvane::CommonsEntity::CoreGame

// These match the extern template declarations in City.h; without them, sources including that
// header would not link.
template class Common::DataKeepers::OrderedDictionary<Common::Guid, std::shared_ptr<Torvane::CommonsEntity::CoreGame::Building>>;
template class Common::DataKeepers::ObsDictionary<Common::Guid, std::shared_ptr<Torvane::CommonsEntity::CoreGame::Building>>;
