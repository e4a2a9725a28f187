/*
 * Changes a player's units and cities while keeping the ids that are stored in several places in
 * step. A unit sits in the player's Units while its id may also stand in a city's Units, so
 * removing or clearing units goes through both. Ownership is written on the cities and units
 * themselves, which is why a new player id has to be copied down to them. The lookups here read
 * the same two collections.
 */
#include "model/state/player/Player.h"

#include "model/state/Sentinel.h"

namespace Torvane::CommonsEntity::CoreGame {

const std::shared_ptr<Player>& Player::None() {
  // Built on the first call and then the same object for good. PlayerExtensions::IsNull compares
  // addresses, so a copy of this player would not count as none.
  static const std::shared_ptr<Player> none = Sentinel::Make<Player>([](Player& p) { p.Id = PlayerId::Empty(); });
  return none;
}

std::string PlayerExtensions::GetLogName(const Player& player) {
  // A player without a name gives just the id in brackets, e.g. (5A3F).
  return player.PlayerName.value_or(std::string()) + "(" + player.Id.ToString() + ")";
}

void PlayerExtensions::ChangePlayerId(Player& player, const PlayerId& newId) {
  player.Id = newId;
  for (const auto& [id, city] : player.Cities) {
    if (city) city->PlayerId = newId;
  }
  for (const auto& [id, unit] : player.Units) {
    if (unit) unit->PlayerId = newId;
  }
}

void PlayersUnitsManagment::AddUnit(Player& player, const std::shared_ptr<Unit>& unit) {
  // The key is read from the unit, so the pointer must not be null and the Id must be set
  // beforehand. The unit's PlayerId stays as the caller left it.
  player.Units.Add(unit->Id, unit);
}

void PlayersUnitsManagment::RemoveUnit(Player& player, const Unit& unit) {
  const Common::Guid id = unit.Id;  // `unit` may be kept alive only by the dictionary
  player.Units.Remove(id);
  for (const auto& [cityId, city] : player.Cities) {
    if (city) city->Units.Remove(id);
  }
  // LostUnits is a plain list: a second call for the same id would record it twice.
  player.StatisticsManager->LostUnit(id);
}

void PlayersUnitsManagment::ClearUnits(Player& player) {
  player.Units.Clear();
  for (const auto& [cityId, city] : player.Cities) {
    if (city) city->Units.Clear();
  }
}

void PlayersCitiesManagment::AddCity(Player& player, const std::shared_ptr<City>& city) {
  city->PlayerId = player.Id;
  player.Cities.Add(city->Id(), city);
}

void PlayersCitiesManagment::AddCapital(Player& player, const std::shared_ptr<City>& city) {
  player.IdCapitalCity = city->Id();
  AddCity(player, city);
}

void PlayersCitiesManagment::RemoveCity(Player& player, const City& city) {
  // Copied first, because the reference may point into the entry that is about to be removed.
  const Common::Guid id = city.Id();
  player.Cities.Remove(id);
}

const std::shared_ptr<City>& PlayersCitiesManagment::GetCity(const Player& player, const Common::Guid& cityId) {
  return player.Cities.Get(cityId);
}

std::shared_ptr<City> PlayersCitiesManagment::GetCapitalCity(const Player& player) {
  std::shared_ptr<City> city;
  // The id alone proves nothing, since RemoveCity leaves it in place: after capital A is removed,
  // IdCapitalCity is still A, the lookup misses and None is the answer.
  if (player.Cities.TryGetValue(player.IdCapitalCity, city) && city) return city;
  return City::None();
}

std::vector<std::shared_ptr<Building>> PlayersBuildingManagment::GetAllBuildingOfType(
    const Player& player, CoreGameEnums::BuildingTypeEnum type) {
  std::vector<std::shared_ptr<Building>> result;
  for (const auto& [cityId, city] : player.Cities) {
    if (!city) continue;
    for (const auto& [buildingId, building] : city->Buildings) {
      // The pointer is shared with the city, so a change made through the result reaches the
      // city's building.
      if (building && building->TypeBuilding == type) result.push_back(building);
    }
  }
  return result;
}

Player::Player() = default;
Player::~Player() = default;
}  // namespace Torvane::CommonsEntity::CoreGame

// These lines pair with the extern declarations in the header; dropping one leaves its users
// without a definition at link time. OrderedDictionary has its own lines because instantiating
// ObsDictionary does not cover another class's members.
template class Common::DataKeepers::ObsList<Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum>;
template class Common::DataKeepers::OrderedDictionary<Common::Guid, std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit>>;
template class Common::DataKeepers::ObsDictionary<Common::Guid, std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit>>;
template class Common::DataKeepers::OrderedDictionary<Common::Guid, std::shared_ptr<Torvane::CommonsEntity::CoreGame::City>>;
template class Common::DataKeepers::ObsDictionary<Common::Guid, std::shared_ptr<Torvane::CommonsEntity::CoreGame::City>>;
